#pragma once

#include <QSize>

#include <functional>

// What the start-up asks of the screen the program runs on.
struct ScreenFacts
{
    QSize size;
    int colourDepth = 0; // bits per pixel
};

// The primary screen as Qt reports it; an empty size without a screen.
ScreenFacts PrimaryScreenFacts();

// Where the facts come from: the primary screen, or what a test gives.
using ScreenFactsSource = std::function<ScreenFacts()>;
