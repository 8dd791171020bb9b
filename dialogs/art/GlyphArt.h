#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// The pictures of the pick-list editor, the options dialog and the error-file
// editor: their steel panel, their round symbol buttons, the envelope and the
// bug that crawls over the error-file editor's bar.
namespace dlg::art {

// A text that a background carries: a heading or the label of a control.
struct BackgroundLabel
{
    QString text;
    QRect place;
    bool heading = false;
};

// A dialog's background: a framed steel panel with its title on a banner and
// the labels of its controls; fields and grids lie in dark wells at the given places.
QPixmap steelPanelBackground(QSize size, const QString &title, const QList<BackgroundLabel> &labels,
                             const QList<QRect> &wells);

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

// A round button: a white symbol on a glossy face of that colour, lit from
// the top left with a highlight on its rim (a look of its own, beside the
// other dialogs' roundGlyph).
QPixmap symbolGlyph(Symbol symbol, int size, const QColor &face);

// A letter in its envelope, for tool buttons.
QPixmap envelopeIcon(int size);

// The bug that crawls over the error-file editor's bar.
QList<QPixmap> bugFrames(QSize size);

} // namespace dlg::art
