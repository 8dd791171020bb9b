#pragma once

#include "mainwin/commands/CommandContext.h"

// The extras group: the options with their loop that keeps the program on a
// database that opens, the pick-list editor, the index choice, the
// calculator and the media player, which is not provided.
class TExtrasCommands
{
public:
    explicit TExtrasCommands(const CommandContext &context) : m_ctx(context) {}

    // The options dialog, again and again while its database path does not
    // open; a path that opens, or the old one, ends the loop.
    void ShowOptions();
    void EditPickLists();
    void ChooseIndex();
    void ShowCalculator();
    // "Funktion noch nicht implementiert." and a silent abort.
    void ShowMediaPlayer();

private:
    // Closes, connects and opens everything on the path of the settings
    // file; false after its error was shown.
    bool reconnect();

    CommandContext m_ctx;
};
