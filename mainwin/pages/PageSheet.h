#pragma once

#include "mainwin/pages/PageIndex.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QLabel;
class TDBMImage;
class TDMSkarb;

namespace data {
class DataSource;
}

namespace ui {
class DataControl;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBLabel;
class DBLookupComboBox;
class DBRichEdit;
} // namespace ui

// Gives a widget a hint written with the program's line breaks ("\r\n" or "\r").
void setHint(QWidget *widget, const QString &hint);

// One page of the main window: the data-aware controls of one table of the
// data module on the page's background picture. The controls are public
// members under their form names, so that the units that add to a page (the
// editing aids, finding records) reach them; a page holds no behaviour of
// its own beyond showing its table.
class TPageSheet : public QWidget
{
    Q_OBJECT

public:
    // The room a page has under the toolbar and the register buttons.
    static constexpr QSize Size{742, 502};

    TPageSheet(Page page, TDMSkarb &module, QWidget *parent = nullptr);

    Page page() const { return m_page; }
    TDMSkarb &module() const { return m_module; }
    // The page's data source (the page table's).
    data::DataSource *source() const { return m_source; }

    // The page's rich-text memos and picture controls.
    const QList<ui::DBRichEdit *> &memos() const { return m_memos; }
    const QList<TDBMImage *> &pictures() const { return m_pictures; }
    // Every data-aware control of the page, in the order they were placed.
    const QList<ui::DataControl *> &controls() const { return m_controls; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // ---- Placing controls on the page's grid of captions and fields.
    // A column of captioned rows, from a top left corner down.
    struct Column
    {
        int x;
        int y;
        int captionWidth;
        int rowHeight = 25;
    };
    QLabel *caption(const QString &text, const QRect &place);
    // A widget of the page under its name at its place.
    void placeWidget(QWidget *widget, const QString &name, const QRect &place);
    // The next row of a column: the caption, then the control of this width
    // and height; returns the control's place.
    QRect row(Column &column, const QString &text, int width, int height = 22);

    ui::DBEdit *edit(const QString &name, const QString &field, const QRect &place, int maxChars = 0);
    ui::DBLabel *readOnlyText(const QString &name, const QString &field, const QRect &place);
    ui::DBCheckBox *checkBox(const QString &name, const QString &field, const QString &text, const QRect &place);
    ui::DBDateEdit *dateEdit(const QString &name, const QString &field, const QRect &place);
    // A combo over a pick list of the data module (filtered to one list by the editing aids).
    ui::DBLookupComboBox *pickList(const QString &name, const QString &field, const QRect &place);
    ui::DBLookupComboBox *lookupCombo(const QString &name, const QString &field, data::DataSource *list,
                                      const QString &keyField, const QString &listFields, const QRect &place);
    ui::DBRichEdit *memo(const QString &name, const QString &field, const QString &title, const QRect &place);
    TDBMImage *picture(const QString &name, const QString &field, const QRect &place);

private:
    void bind(ui::DataControl *control, const QString &field);

    Page m_page;
    TDMSkarb &m_module;
    data::DataSource *m_source;
    QPixmap m_background;
    QList<ui::DataControl *> m_controls;
    QList<ui::DBRichEdit *> m_memos;
    QList<TDBMImage *> m_pictures;
};
