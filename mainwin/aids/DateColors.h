#pragma once

#include "mainwin/aids/FieldMenu.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

class QMenu;

namespace ui {
class DBDateEdit;
}

// The colour marks of the dates VON, BIS and ERSCHEINUNGSDATUM: a flag column
// of the record holds 1 for a date marked red. The date menu marks and
// unmarks a date and saves the record at once (a new record keeps the mark
// until it is saved); the pickers show a marked date bold and red.
class TDateColors
{
public:
    explicit TDateColors(QMenu *menu);

    FieldMenu &fieldMenu() { return m_menu; }
    // A picker with the column of its flag and the colour of an unmarked date.
    void addPicker(ui::DBDateEdit *picker, const QString &flagColumn, const QColor &normalColour);

    // Writes the picker's flag (1 red, 0 normal) unless it holds it already.
    void SetDateColorFlag(ui::DBDateEdit *picker, int value);
    // Bold and red for flag 1, else plain in the picker's own colour.
    void SetDateFont(ui::DBDateEdit *picker, int flag);
    // Every picker's font from its record's flag.
    void RefreshDateColors();

    // "Farbe rot" and "Farbe normal" on the picker the menu was opened on.
    void MarkRed() { markPopupPicker(1); }
    void MarkNormal() { markPopupPicker(0); }

    static QColor markedColour() { return QColor(255, 0, 0); }

private:
    struct Picker
    {
        QPointer<ui::DBDateEdit> picker;
        QString flagColumn;
        QColor normalColour;
    };
    const Picker *find(const ui::DBDateEdit *picker) const;
    void markPopupPicker(int value);

    FieldMenu m_menu;
    QList<Picker> m_pickers;
};
