#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Drives the program's own entry from inside: a timer, started as the
// program creates its application object, runs one step after the other;
// each step waits until its condition holds (or gives up after its time)
// and then acts. The timer fires in every nested event loop of the program
// too (the splash's pauses, modal dialogs), so every window can be reached.
class GuiDriver
{
public:
    struct Step
    {
        QString name;
        std::function<bool()> ready;
        std::function<void()> act;
        int timeoutMs = 30000;
    };

    static GuiDriver &instance()
    {
        static GuiDriver driver;
        return driver;
    }

    void add(const QString &name, std::function<bool()> ready, std::function<void()> act, int timeoutMs = 30000)
    {
        m_steps.append({name, std::move(ready), std::move(act), timeoutMs});
    }

    // Call before the program's entry: the steps start with its application object.
    void arm() { qAddPreRoutine(&GuiDriver::start); }

    QStringList failures;
    QStringList done;

    // The program's window that is neither of the given ones and is shown modally.
    static QWidget *modalWindow()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->isModal() || w->windowModality() != Qt::NonModal))
                return w;
        return nullptr;
    }

    // The dialog library's closing question while it is shown modally, else none.
    static QWidget *closingQuestion()
    {
        QWidget *modal = modalWindow();
        return modal && modal->objectName() == QLatin1String("Programmende") ? modal : nullptr;
    }

    // The closing question's OK button ("Programm wirklich beenden?") once it can be pressed.
    static QAbstractButton *closingQuestionOk()
    {
        QWidget *question = closingQuestion();
        auto *ok = question ? question->findChild<QAbstractButton *>(QStringLiteral("Roundflat")) : nullptr;
        return ok && ok->isVisible() && ok->isEnabled() ? ok : nullptr;
    }

    // Ends the closing question with its OK button.
    static bool answerYes()
    {
        QAbstractButton *ok = closingQuestionOk();
        if (!ok)
            return false;
        ok->click();
        return true;
    }

    // What the X server shows of a window (with the windows around it).
    static QImage screenShot(const QRect &area = {})
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return {};
        const QRect r = area.isNull() ? screen->geometry() : area;
        return screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    }

private:
    static void start()
    {
        GuiDriver &d = instance();
        d.m_timer = new QTimer(qApp);
        d.m_timer->setInterval(40);
        QObject::connect(d.m_timer, &QTimer::timeout, qApp, [] { instance().tick(); });
        d.m_clock.start();
        d.m_timer->start();
    }

    void tick()
    {
        if (m_busy || m_current >= m_steps.size())
            return;
        m_busy = true;
        Step &step = m_steps[m_current];
        if (step.ready()) {
            ++m_current;
            m_clock.restart();
            done.append(step.name);
            // Outside this tick: the act may open a modal window, whose loop the later steps need.
            QTimer::singleShot(0, qApp, step.act);
        } else if (m_clock.elapsed() > step.timeoutMs) {
            failures.append(QStringLiteral("%1: not reached").arg(step.name));
            m_current = m_steps.size();
        }
        m_busy = false;
    }

    QList<Step> m_steps;
    qsizetype m_current = 0;
    bool m_busy = false;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_clock;
};
