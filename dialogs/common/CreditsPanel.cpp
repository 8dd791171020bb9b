#include "dialogs/common/CreditsPanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimerEvent>

namespace dlg {

namespace {
constexpr int kSpacing = 6;
}

CreditsPanel::CreditsPanel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    QFont font = this->font();
    font.setPixelSize(15);
    setFont(font);
}

void CreditsPanel::setEntries(QList<Entry> entries)
{
    m_entries = std::move(entries);
    update();
}

void CreditsPanel::setInterval(int milliseconds)
{
    m_interval = qMax(1, milliseconds);
    if (m_timer.isActive())
        m_timer.start(m_interval, Qt::PreciseTimer, this);
}

void CreditsPanel::setActive(bool active)
{
    if (active == isActive())
        return;
    if (active) {
        m_offset = height();
        m_timer.start(m_interval, Qt::PreciseTimer, this);
        update();
        emit started();
    } else {
        m_timer.stop();
        emit stopped();
    }
}

int CreditsPanel::entryHeight(const Entry &entry) const
{
    if (!entry.picture.isNull())
        return entry.picture.height() + kSpacing;
    QFont font = this->font();
    font.setBold(entry.heading);
    return QFontMetrics(font).height() + kSpacing;
}

int CreditsPanel::contentHeight() const
{
    int total = 0;
    for (const Entry &entry : m_entries)
        total += entryHeight(entry);
    return total;
}

void CreditsPanel::step()
{
    --m_offset;
    update();
    if (m_offset + contentHeight() <= 0)
        setActive(false);
}

void CreditsPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    int y = m_offset;
    for (const Entry &entry : m_entries) {
        const int h = entryHeight(entry);
        if (y + h >= 0 && y <= height()) {
            if (!entry.picture.isNull()) {
                p.drawPixmap((width() - entry.picture.width()) / 2, y, entry.picture);
            } else {
                QFont font = this->font();
                font.setBold(entry.heading);
                p.setFont(font);
                p.setPen(entry.heading ? QColor(255, 214, 48) : QColor(Qt::white));
                p.drawText(QRect(0, y, width(), h), Qt::AlignHCenter | Qt::AlignTop, entry.text);
            }
        }
        y += h;
    }
}

void CreditsPanel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        step();
    else
        QWidget::timerEvent(event);
}

void CreditsPanel::mousePressEvent(QMouseEvent *)
{
    setActive(false);
}

} // namespace dlg
