#include "platform/widgets/dbcontrols/DBDateEdit.h"

#include "platform/widgets/dbcontrols/CachedFrameStyle.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/GermanFormat.h"
#include "platform/widgets/ApplicationObject.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace ui {

DBDateEdit::DBDateEdit(QWidget* parent)
    : QWidget(parent), DataControl(this), m_edit(new QLineEdit(this)), m_button(new QToolButton(this)),
      m_popup(new QFrame(this, Qt::Popup)), m_calendar(new QCalendarWidget(m_popup))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    CachedFrameStyle::applyTo(m_edit);
    layout->addWidget(m_button);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_edit->setMaxLength(10);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    watch(m_edit);

    m_popup->setFrameShape(QFrame::Box);
    auto* popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    popupLayout->addWidget(m_calendar);
    m_calendar->setGridVisible(true);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_popup->installEventFilter(this);

    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& typed) {
        userChanged([this, typed] { m_edit->setText(typed); });
        if (isModified())
            emit changed();
    });
    connect(m_button, &QToolButton::clicked, this, &DBDateEdit::showCalendar);
    connect(m_calendar, &QCalendarWidget::activated, this, &DBDateEdit::chosen);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DBDateEdit::chosen);
    refresh();
}

DBDateEdit::DBDateEdit(data::DataSource* source, const QString& fieldName, QWidget* parent) : DBDateEdit(parent)
{
    setDataSource(source);
    setDataField(fieldName);
}

DBDateEdit::~DBDateEdit() = default;

QString DBDateEdit::text() const
{
    return m_edit->text();
}

QDate DBDateEdit::date() const
{
    QDateTime value;
    if (m_edit->text().trimmed().isEmpty() || !data::german::parseDateTime(m_edit->text().trimmed(), value))
        return {};
    return value.date();
}

void DBDateEdit::setDate(const QDate& date)
{
    if (!beginEdit())
        return;
    const QString text = date.isValid() ? data::german::formatDate(date) : QString();
    m_edit->setText(text);
    userChanged([this, text] { m_edit->setText(text); });
    emit changed();
}

void DBDateEdit::setMinimumDate(const QDate& date)
{
    m_minimum = date;
    applyCalendarRange();
}

void DBDateEdit::setYearListStart(int year)
{
    m_yearStart = year;
    applyCalendarRange();
}

void DBDateEdit::applyCalendarRange()
{
    QDate earliest(1, 1, 1);
    if (m_yearStart > 0)
        earliest = QDate(m_yearStart, 1, 1);
    if (m_minimum.isValid() && m_minimum > earliest)
        earliest = m_minimum;
    m_calendar->setMinimumDate(earliest);
}

void DBDateEdit::setDateFont(bool bold, const QColor& colour)
{
    // Called on every record move: only a real change touches the edit (each resolves fonts and palettes anew).
    if (m_edit->font().bold() != bold) {
        QFont font = m_edit->font();
        font.setBold(bold);
        m_edit->setFont(font);
    }
    if (m_edit->palette().color(QPalette::Text) != colour) {
        QPalette palette = m_edit->palette();
        palette.setColor(QPalette::Text, colour);
        m_edit->setPalette(palette);
    }
}

bool DBDateEdit::isDateBold() const
{
    return m_edit->font().bold();
}

QColor DBDateEdit::dateColour() const
{
    return m_edit->palette().color(QPalette::Text);
}

bool DBDateEdit::isCalendarOpen() const
{
    return m_popup->isVisible();
}

void DBDateEdit::showCalendar()
{
    if (!beginEdit())
        return;
    try {
        if (onDropDown)
            onDropDown(*this);
        emit dropDown();
    } catch (...) {
        reportException();
        return;
    }
    const QDate shown = date();
    if (shown.isValid())
        m_calendar->setSelectedDate(shown);
    else if (m_yearStart > 0)
        m_calendar->setCurrentPage(m_yearStart, 1);
    else
        m_calendar->setSelectedDate(QDate::currentDate());
    m_popup->adjustSize();
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (place.y() + m_popup->height() > area.bottom())
            place.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
    }
    m_popup->move(place);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DBDateEdit::hideCalendar()
{
    if (m_popup->isVisible())
        m_popup->hide();
}

void DBDateEdit::chosen(const QDate& date)
{
    hideCalendar();
    setDate(date);
    m_edit->setFocus(Qt::PopupFocusReason);
}

bool DBDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup && event->type() == QEvent::Hide)
        emit closeUp();
    if (watched == m_popup && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        hideCalendar();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DBDateEdit::displayValue()
{
    const data::Field* f = field();
    if (!f || f->isNull()) {
        if (!m_edit->text().isEmpty())
            m_edit->clear();
        return;
    }
    const QDateTime value = f->asDateTime();
    const QString shown = value.isValid() ? data::german::formatDate(value.date()) : f->text();
    if (shown != m_edit->text())
        m_edit->setText(shown);
}

void DBDateEdit::writeValue(data::Field& field)
{
    const QString text = m_edit->text().trimmed();
    if (text.isEmpty()) {
        field.clear();
        return;
    }
    QDateTime value;
    if (!data::german::parseDateTime(text, value)) {
        field.setText(text); // the field's own message for text that is no date
        return;
    }
    if (m_minimum.isValid() && value.date() < m_minimum)
        throw data::DatabaseError(QStringLiteral("Das Datum darf nicht vor dem %1 liegen.")
                                      .arg(data::german::formatDate(m_minimum)));
    field.setAsDateTime(data::german::naive(value.date()));
}

void DBDateEdit::applyReadOnlyLook(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
    m_button->setEnabled(!readOnly);
    QPalette palette = m_edit->palette();
    const QPalette standard = QApplication::palette(m_edit);
    if (readOnly)
        palette.setBrush(QPalette::Base, standard.brush(QPalette::Window));
    else if (m_baseColour.isValid())
        palette.setColor(QPalette::Base, m_baseColour);
    else
        palette.setBrush(QPalette::Base, standard.brush(QPalette::Base));
    m_edit->setPalette(palette);
}

void DBDateEdit::setBaseColour(const QColor& colour)
{
    m_baseColour = colour;
    applyReadOnlyLook(m_edit->isReadOnly());
}

bool DBDateEdit::ownsWidget(const QWidget* widget) const
{
    return DataControl::ownsWidget(widget) || (widget && (widget == m_popup || m_popup->isAncestorOf(widget)));
}

} // namespace ui
