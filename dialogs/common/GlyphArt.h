#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

// Button pictures and small animations of the pick-list editor, the options
// dialog and the error-file editor, drawn by code in the library's comic look.
namespace dlg::art {

enum class Symbol {
    Plus,     // insert
    Minus,    // delete
    Cross,    // cancel the change
    Tick,     // take the change
    Pencil,   // edit
    Copy,     // copy the record
    Printer,  // print
    Exit,     // leave the dialog
    Folder,   // choose a file
    Database, // choose the database
    Document, // show the error log
    Envelope, // mail the error log
};

// A round button: a white symbol on a face of that colour, lit from the top left.
QPixmap symbolGlyph(Symbol symbol, int size, const QColor &face);

// A letter in its envelope, for tool buttons.
QPixmap envelopeIcon(int size);

// The bug that crawls over the error-file editor's bar (frames 0 to count-1).
int bugFrameCount();
QPixmap bugFrame(int frame, QSize size);

} // namespace dlg::art
