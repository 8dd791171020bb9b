#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

namespace dlg {

class SmartMessageWindow;

// The library's fading message box: notices slide into a stack at the top
// left of the screen, stay for their time without taking the focus, fade
// and leave room for the ones below. One box serves the whole library; its
// messages outlive the dialog that gave them.
class SmartMessageBox : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QPoint margins{10, 5};
        int minimumDuration = 2000;
        int maximumDuration = 10000;
        double opacity = 240 / 255.0;
        QColor fontColour = Qt::black;
        int fontPointSize = 11;
    };

    // The box, made on first use (after the application object exists) and
    // freed with the application.
    static SmartMessageBox &instance();
    static SmartMessageBox *existing();

    const Settings &settings() const { return m_settings; }

    // Shows a message at once; it stays at least minimumDuration ms (longer
    // texts longer, up to the box's maximum) and then fades.
    void add(const QString &html, int minimumDuration);

    // A message on the screen.
    struct Shown
    {
        QString html;
        int duration = 0; // ms it stays before it fades
        QWidget *window = nullptr;
    };
    // The messages on the screen, the oldest first.
    QList<Shown> shown() const;
    // Takes every message off the screen at once.
    void clear();

    // How long a message of that text stays: longer texts longer, within the limits.
    int durationFor(const QString &html, int minimumDuration) const;

private:
    SmartMessageBox();
    ~SmartMessageBox() override;
    friend struct SmartMessageHolder;
    friend class SmartMessageWindow;

    void removed(SmartMessageWindow *window);
    void arrange(bool animated);

    Settings m_settings;
    QList<QPointer<SmartMessageWindow>> m_windows;
};

// A notice of the library: the title over a line over the text (both may
// carry simple HTML; a text with a link stays longer).
void ShowSmartMessage(const QString &title, const QString &text);

} // namespace dlg
