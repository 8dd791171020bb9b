#include "platform/widgets/TrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimerEvent>

TTrayIcon::TTrayIcon(QObject *parent)
    : QObject(parent)
{
}

TTrayIcon::~TTrayIcon()
{
    delete m_icon;
}

bool TTrayIcon::trayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::setIcons(const QList<QIcon> &pictures)
{
    m_pictures = pictures;
    showFrame(0);
}

void TTrayIcon::setAnimateInterval(int milliseconds)
{
    m_interval = qMax(10, milliseconds);
    if (m_timer.isActive())
        m_timer.start(m_interval, this);
}

void TTrayIcon::setHint(const QString &hint)
{
    m_hint = hint;
    if (m_icon)
        m_icon->setToolTip(hint);
}

void TTrayIcon::setBalloon(const QString &title, const QString &text, int timeoutMs)
{
    m_balloonTitle = title;
    m_balloonText = text;
    m_balloonTimeout = timeoutMs;
}

void TTrayIcon::setPopupMenu(QMenu *menu)
{
    m_menu = menu;
    if (m_icon)
        m_icon->setContextMenu(menu);
    if (menu)
        connect(menu, &QMenu::aboutToShow, this, &TTrayIcon::popupAboutToShow, Qt::UniqueConnection);
}

void TTrayIcon::setAnimate(bool on)
{
    m_animate = on;
    if (on)
        m_timer.start(m_interval, this);
    else
        m_timer.stop();
}

void TTrayIcon::showStill()
{
    showFrame(0);
}

void TTrayIcon::showFrame(int frame)
{
    m_frame = m_pictures.isEmpty() ? 0 : frame % int(m_pictures.size());
    if (m_icon && !m_pictures.isEmpty())
        m_icon->setIcon(m_pictures.at(m_frame));
}

void TTrayIcon::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    showFrame(m_frame + 1);
}

void TTrayIcon::setIconVisible(bool visible)
{
    if (!visible) {
        if (m_icon)
            m_icon->hide();
        return;
    }
    if (!trayAvailable())
        return;
    if (!m_icon) {
        m_icon = new QSystemTrayIcon;
        m_icon->setToolTip(m_hint);
        if (m_menu)
            m_icon->setContextMenu(m_menu);
        connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::DoubleClick)
                emit doubleClicked();
        });
        showFrame(m_frame);
    }
    m_icon->show();
}

bool TTrayIcon::iconVisible() const
{
    return m_icon && m_icon->isVisible();
}

void TTrayIcon::showBalloon()
{
    if (iconVisible())
        m_icon->showMessage(m_balloonTitle, m_balloonText, QSystemTrayIcon::Information, m_balloonTimeout);
}
