#include "mainwin/pages/PageSheet.h"

#include "mainwin/pages/PageArt.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBLabel.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"
#include "platform/widgets/dbcontrols/DBRichEdit.h"
#include "views/picture/DBMImage.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

TPageSheet::TPageSheet(Page page, TDMSkarb &module, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_module(module)
    , m_source(pageSource(module, page))
{
    setObjectName(QString::fromLatin1(pageInfo(page).tabSheet));
    resize(Size);
    // The background is painted by the page; the controls keep their own look.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageSheet::paintEvent(QPaintEvent *event)
{
    if (m_background.size() != size())
        m_background = pageart::pageBackground(pageIndex(m_page), size());
    QPainter painter(this);
    if (m_background.devicePixelRatio() != 1.0) {
        painter.drawPixmap(0, 0, m_background);
        return;
    }
    // A record move exposes only the strips behind the changed controls: copy those.
    for (const QRect &exposed : event->region())
        painter.drawPixmap(exposed.topLeft(), m_background, exposed);
}

void TPageSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background = QPixmap();
}

QLabel *TPageSheet::caption(const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, this);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, pageart::LabelText);
    label->setPalette(palette);
    return label;
}

QRect TPageSheet::row(Column &column, const QString &text, int width, int height)
{
    if (!text.isEmpty())
        caption(text, QRect(column.x, column.y, column.captionWidth - 4, 22));
    const QRect place(column.x + column.captionWidth, column.y, width, height);
    column.y += std::max(height, 22) + column.rowHeight - 22;
    return place;
}

void TPageSheet::placeWidget(QWidget *widget, const QString &name, const QRect &place)
{
    if (widget->parentWidget() != this)
        widget->setParent(this);
    widget->setObjectName(name);
    widget->setGeometry(place);
}

void setHint(QWidget *widget, const QString &hint)
{
    QString text = hint;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    widget->setToolTip(text);
}

void TPageSheet::bind(ui::DataControl *control, const QString &field)
{
    control->setDataSource(m_source);
    control->setDataField(field);
    m_controls.append(control);
}

ui::DBEdit *TPageSheet::edit(const QString &name, const QString &field, const QRect &place, int maxChars)
{
    auto *control = new ui::DBEdit(this);
    placeWidget(control, name, place);
    if (maxChars > 0)
        control->setMaxChars(maxChars);
    bind(control, field);
    return control;
}

ui::DBLabel *TPageSheet::readOnlyText(const QString &name, const QString &field, const QRect &place)
{
    auto *control = new ui::DBLabel(this);
    placeWidget(control, name, place);
    control->setFrameShape(QFrame::Panel);
    control->setFrameShadow(QFrame::Sunken);
    control->setIndent(4);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, pageart::Gold);
    control->setPalette(palette);
    bind(control, field);
    return control;
}

ui::DBCheckBox *TPageSheet::checkBox(const QString &name, const QString &field, const QString &text, const QRect &place)
{
    auto *control = new ui::DBCheckBox(this);
    placeWidget(control, name, place);
    control->setText(text);
    control->setValueChecked(QStringLiteral("1"));
    control->setValueUnchecked(QStringLiteral("0"));
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, pageart::LabelText);
    control->setPalette(palette);
    bind(control, field);
    return control;
}

ui::DBDateEdit *TPageSheet::dateEdit(const QString &name, const QString &field, const QRect &place)
{
    auto *control = new ui::DBDateEdit(this);
    // The dates are written yellow, white or red (a marked date): on a dark ground.
    control->setBaseColour(QColor(22, 30, 70));
    control->setDateFont(false, Qt::white);
    placeWidget(control, name, place);
    bind(control, field);
    return control;
}

ui::DBLookupComboBox *TPageSheet::pickList(const QString &name, const QString &field, const QRect &place)
{
    return lookupCombo(name, field, m_module.DSLookup, QStringLiteral("LOOKUPVALUE"), QStringLiteral("LOOKUPVALUE"),
                       place);
}

ui::DBLookupComboBox *TPageSheet::lookupCombo(const QString &name, const QString &field, data::DataSource *list,
                                              const QString &keyField, const QString &listFields, const QRect &place)
{
    ui::DBLookupComboBox *control = listFields.contains(u';') ? new ui::DBLookupGridCombo(this)
                                                              : new ui::DBLookupComboBox(this);
    placeWidget(control, name, place);
    control->setLookupSource(list);
    control->setKeyField(keyField);
    control->setListFields(listFields);
    bind(control, field);
    return control;
}

ui::DBRichEdit *TPageSheet::memo(const QString &name, const QString &field, const QString &title, const QRect &place)
{
    if (!title.isEmpty())
        caption(title, QRect(place.x(), place.y() - 20, place.width(), 18));
    auto *control = new ui::DBRichEdit(this);
    placeWidget(control, name, place);
    // Editable once the window shows (its first showing switches the memos on).
    control->setReadOnly(true);
    bind(control, field);
    m_memos.append(control);
    return control;
}

TDBMImage *TPageSheet::picture(const QString &name, const QString &field, const QRect &place)
{
    auto *control = new TDBMImage(this);
    placeWidget(control, name, place);
    control->setDataSource(m_source);
    control->setDataField(field);
    m_pictures.append(control);
    return control;
}
