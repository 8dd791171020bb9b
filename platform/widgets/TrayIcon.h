#pragma once

#include <QBasicTimer>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

// The program's icon in the system tray: animated through its pictures, with
// a hint, a balloon and a popup menu. Where the desktop has no tray the icon
// simply stays away: showing it does nothing and reports nothing.
class TTrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TTrayIcon(QObject *parent = nullptr);
    ~TTrayIcon() override;

    void setIcons(const QList<QIcon> &pictures);
    int animateInterval() const { return m_interval; }
    void setAnimateInterval(int milliseconds);
    void setHint(const QString &hint);
    QString hint() const { return m_hint; }
    void setBalloon(const QString &title, const QString &text, int timeoutMs);
    QString balloonTitle() const { return m_balloonTitle; }
    QString balloonHint() const { return m_balloonText; }
    int balloonTimeout() const { return m_balloonTimeout; }
    void setPopupMenu(QMenu *menu);

    bool animate() const { return m_animate; }
    void setAnimate(bool on);
    // The still picture: the first one.
    void showStill();
    int currentPicture() const { return m_frame; }

    // Shows or hides the icon; with no tray on the desktop it stays hidden.
    void setIconVisible(bool visible);
    bool iconVisible() const;
    static bool trayAvailable();
    void showBalloon();

signals:
    void doubleClicked();
    void popupAboutToShow();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void showFrame(int frame);

    QSystemTrayIcon *m_icon = nullptr;
    QList<QIcon> m_pictures;
    QBasicTimer m_timer;
    int m_interval = 500;
    int m_frame = 0;
    bool m_animate = false;
    QString m_hint;
    QString m_balloonTitle;
    QString m_balloonText;
    int m_balloonTimeout = 1000;
    QMenu *m_menu = nullptr;
};
