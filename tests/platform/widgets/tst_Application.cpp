#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/SilentAbort.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace ui;

namespace {

class RecordingHandler : public ExceptionHandler
{
public:
    QStringList messages;
    void handleException(const std::exception &error) override { messages.append(errorMessage(error)); }
};

class ThrowingHandler : public ExceptionHandler
{
public:
    void handleException(const std::exception &) override { throw std::runtime_error("im Handler"); }
};

enum class Throw { Runtime, Silent, Unknown };

// Throws from its event handler, as a slot or a timer handler of the program might.
class Thrower : public QObject
{
public:
    Throw kind = Throw::Runtime;
    static QEvent::Type type() { return static_cast<QEvent::Type>(QEvent::User + 1); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != type())
            return QObject::event(event);
        switch (kind) {
        case Throw::Runtime:
            throw std::runtime_error("Fehler im Ereignis");
        case Throw::Silent:
            throw SilentAbort();
        case Throw::Unknown:
            throw 42;
        }
        return true;
    }
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private:
    Application *app() { return Application::instance(); }

    void sendThrowingEvent(Throw kind)
    {
        Thrower thrower;
        thrower.kind = kind;
        QEvent event(Thrower::type());
        QCoreApplication::sendEvent(&thrower, &event);
    }

private slots:
    void isTheCurrentApplicationObject()
    {
        QVERIFY(app());
        QCOMPARE(ApplicationObject::current(), static_cast<ApplicationObject *>(app()));
        QCOMPARE(app()->title(), QString("Heftarchiv"));
    }

    void eventErrorsReachTheInstalledHandler_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("handled");
        QTest::newRow("error") << int(Throw::Runtime) << QStringList{"Fehler im Ereignis"};
        QTest::newRow("silent abort") << int(Throw::Silent) << QStringList{};
        QTest::newRow("not a std::exception") << int(Throw::Unknown) << QStringList{"Unbekannter Fehler"};
    }

    void eventErrorsReachTheInstalledHandler()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, handled);
        MessageScript script;
        RecordingHandler handler;
        app()->installExceptionHandler(&handler);
        sendThrowingEvent(static_cast<Throw>(kind));
        app()->removeExceptionHandler(&handler);
        QCOMPARE(handler.messages, handled);
        QVERIFY(script.messages().isEmpty());
    }

    void withoutHandlerTheErrorBoxShowsIt()
    {
        MessageScript script;
        QCOMPARE(app()->exceptionHandler(), nullptr);
        sendThrowingEvent(Throw::Runtime);
        sendThrowingEvent(Throw::Silent);
        QCOMPARE(script.messages().size(), 1);
        const Message &shown = script.messages().front();
        QCOMPARE(shown.type, MessageType::Error);
        QCOMPARE(shown.caption, QString("Heftarchiv"));
        QCOMPARE(shown.text, QString("Fehler im Ereignis"));
        QCOMPARE(shown.buttons, MessageButtons(MessageButton::Ok));
    }

    void anErrorInsideTheHandlerIsShown()
    {
        MessageScript script;
        ThrowingHandler handler;
        app()->installExceptionHandler(&handler);
        sendThrowingEvent(Throw::Runtime);
        app()->removeExceptionHandler(&handler);
        QCOMPARE(script.texts(), QStringList{"im Handler"});
    }

    void handlersStack()
    {
        RecordingHandler first, second, third;
        QCOMPARE(app()->installExceptionHandler(&first), nullptr);
        QCOMPARE(app()->installExceptionHandler(&second), &first);
        QCOMPARE(app()->exceptionHandler(), &second);
        app()->removeExceptionHandler(&second);
        QCOMPARE(app()->exceptionHandler(), &first);

        // A handler removed out of order leaves the active one in place.
        app()->installExceptionHandler(&second);
        app()->installExceptionHandler(&third);
        app()->removeExceptionHandler(&second);
        QCOMPARE(app()->exceptionHandler(), &third);
        app()->removeExceptionHandler(&third);
        QCOMPARE(app()->exceptionHandler(), &first);
        app()->removeExceptionHandler(&first);
        QCOMPARE(app()->exceptionHandler(), nullptr);
    }

    void reportExceptionFromACatchBlock()
    {
        RecordingHandler handler;
        app()->installExceptionHandler(&handler);
        try {
            throw std::runtime_error("Datei x kann nicht geöffnet werden");
        } catch (...) {
            reportException();
        }
        app()->removeExceptionHandler(&handler);
        QCOMPARE(handler.messages, QStringList{QString::fromUtf8("Datei x kann nicht geöffnet werden")});
    }

    void processMessagesRunsPendingEvents()
    {
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        Application::processMessages();
        QVERIFY(ran);
    }

    // Last: the application stays terminating.
    void terminateBeforeTheEventLoopRuns()
    {
        QVERIFY(!app()->isTerminating());
        app()->terminate();
        QVERIFY(app()->isTerminating());
        bool loopRan = false;
        QTimer::singleShot(0, this, [&] {
            loopRan = true;
            QCoreApplication::quit();
        });
        QCOMPARE(app()->run(), 0);
        QVERIFY(!loopRan);
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
