#include "core/errorlog/AppExceptionDBX.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/SilentAbort.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

class OtherHandler : public ui::ExceptionHandler
{
public:
    void handleException(const std::exception &) override {}
};

// Raises from an event handler, the way errors reach the application's handling.
class Thrower : public QObject
{
public:
    QString message;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (message.isEmpty())
            throw ui::SilentAbort();
        throw std::runtime_error(message.toStdString());
    }
};

void raiseInEvent(const QString &message)
{
    Thrower thrower;
    thrower.message = message;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
}

} // namespace

class TestAppExceptionDBX : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_tempDir;

    QStringList readLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n');
    }

    QString blockedPath(const QString &name)
    {
        // Below a regular file nothing can be written, not even by root.
        QFile blocker(m_dir.filePath("blocker"));
        if (!blocker.exists() && blocker.open(QIODevice::WriteOnly))
            blocker.close();
        return m_dir.filePath("blocker/" + name);
    }

    static QString programLine() { return "[" + QCoreApplication::applicationFilePath() + "] "; }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_tempDir = m_dir.filePath("tmp");
        QDir().mkpath(m_tempDir);
        qputenv("TMPDIR", m_tempDir.toLocal8Bit());
    }

    void twoErrorsGiveTwoReportsInOrder()
    {
        ui::MessageScript script;
        TAppExceptionDBX log;
        log.SetErrorLog(m_dir.filePath("skarb.ERR"));
        log.SetUserName("HEFTLER");
        log.Install();
        raiseInEvent("Erster Fehler");
        raiseInEvent(QString::fromUtf8("Zweiter Fehler\nüber zwei Zeilen"));
        raiseInEvent(QString()); // a silent abort is neither logged nor shown

        const QStringList lines = readLines(log.ErrorLog());
        const QRegularExpression dateTime(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}( \\d\\d:\\d\\d:\\d\\d)?$"));
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[0], QString("User: HEFTLER"));
        QVERIFY2(dateTime.match(lines[1]).hasMatch(), qPrintable(lines[1]));
        QCOMPARE(lines.mid(2, 4), QStringList({"Application: ", programLine(), "Erster Fehler", ""}));
        QCOMPARE(lines[6], QString("User: HEFTLER"));
        QVERIFY(dateTime.match(lines[7]).hasMatch());
        QCOMPARE(lines.mid(8, 6), QStringList({"Application: ", programLine(), "Zweiter Fehler",
                                               QString::fromUtf8("über zwei Zeilen"), "", ""}));

        QCOMPARE(script.messages().size(), 2);
        const ui::Message &shown = script.messages().front();
        QCOMPARE(shown.text, "Application: \r\n" + programLine() + "\r\nErster Fehler");
        QCOMPARE(shown.caption, QString("Heftarchiv"));
        QCOMPARE(shown.type, ui::MessageType::Error);
        QCOMPARE(shown.buttons, ui::MessageButtons(ui::MessageButton::Ok));
    }

    void noUserNoUserLine()
    {
        ui::MessageScript script;
        TAppExceptionDBX log;
        log.SetErrorLog(m_dir.filePath("anonym.ERR"));
        log.Install();
        raiseInEvent("Fehler");
        const QStringList lines = readLines(log.ErrorLog());
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[1], QString("Application: "));
    }

    void notShownWhenSwitchedOff()
    {
        ui::MessageScript script;
        TAppExceptionDBX log;
        log.SetErrorLog(m_dir.filePath("service.ERR"));
        log.SetShowExcep(false);
        log.Install();
        raiseInEvent("Im Dienst");
        QVERIFY(script.messages().isEmpty());
        QVERIFY(readLines(log.ErrorLog()).contains("Im Dienst"));
    }

    void fallsBackToTheTemporaryFolderAndStaysThere()
    {
        ui::MessageScript script;
        TAppExceptionDBX log;
        log.SetErrorLog(blockedPath("skarb.ERR"));
        log.Install();
        raiseInEvent("Erster");
        const QString fallback = m_tempDir + "/skarb.ERR";
        QCOMPARE(log.ErrorLog(), fallback);
        // Even once the first place could be written again, the reports stay in the temporary folder.
        raiseInEvent("Zweiter");
        const QStringList lines = readLines(fallback);
        QVERIFY(lines.contains("Erster"));
        QVERIFY(lines.contains("Zweiter"));
        QCOMPARE(script.messages().size(), 2);
    }

    void shownWhenNoFileCanBeWritten()
    {
        ui::MessageScript script;
        qputenv("TMPDIR", blockedPath("tmp").toLocal8Bit());
        TAppExceptionDBX log;
        log.SetErrorLog(blockedPath("skarb.ERR"));
        log.Install();
        raiseInEvent("Trotzdem sichtbar");
        QCOMPARE(script.messages().size(), 1);
        QVERIFY(script.texts().front().endsWith("Trotzdem sichtbar"));
    }

    void relativeLogNameUsesTheCurrentFolder()
    {
        ui::MessageScript script;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        {
            TAppExceptionDBX log;
            log.SetErrorLog("skarb.ERR");
            log.Install();
            raiseInEvent("relativ");
        }
        QDir::setCurrent(previous);
        QVERIFY(readLines(m_dir.filePath("skarb.ERR")).contains("relativ"));
    }

    void destroyingRestoresThePreviousHandler()
    {
        auto *app = ui::Application::instance();
        OtherHandler before;
        app->installExceptionHandler(&before);
        {
            TAppExceptionDBX main;
            main.Install();
            QCOMPARE(app->exceptionHandler(), &main);
            {
                TAppExceptionDBX progressForm;
                progressForm.Install();
                QCOMPARE(app->exceptionHandler(), &progressForm);
            }
            QCOMPARE(app->exceptionHandler(), &main);
        }
        QCOMPARE(app->exceptionHandler(), &before);
        {
            TAppExceptionDBX neverInstalled;
        }
        QCOMPARE(app->exceptionHandler(), &before);
        app->removeExceptionHandler(&before);
        QCOMPARE(app->exceptionHandler(), nullptr);
    }

    void ownedByItsOwner()
    {
        auto *app = ui::Application::instance();
        auto *owner = new QObject;
        auto *log = new TAppExceptionDBX(owner);
        log->Install();
        QCOMPARE(app->exceptionHandler(), log);
        delete owner;
        QCOMPARE(app->exceptionHandler(), nullptr);
    }
};

int main(int argc, char **argv)
{
    ui::Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestAppExceptionDBX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_AppExceptionDBX.moc"
