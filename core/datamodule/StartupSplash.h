#pragma once

// The start picture with its progress bar, on screen while the data module
// connects and opens its datasets. The program's start puts the real one in
// place; until then nothing shows.
class StartupSplash
{
public:
    virtual ~StartupSplash() = default;
    virtual void ShowSplash() {}
    // One step of the progress bar.
    virtual void StepSplash() {}
};

// The splash in place, or one that shows nothing.
StartupSplash &CurrentStartupSplash();
// Puts a splash in place (nullptr: none); the caller keeps it alive.
void SetStartupSplash(StartupSplash *splash);
