// The mail transport: which program it starts, with which arguments and
// input, and what it makes of their answers.

#include "platform/system/MailTransport.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records each start and answers with the exit code it is given.
class FakeRunner : public sys::ProcessRunner
{
public:
    QSet<QString> executables{QStringLiteral("/usr/bin/xdg-email"), QStringLiteral("/usr/sbin/sendmail")};
    QString program;
    QStringList arguments;
    QByteArray input;
    int starts = 0;
    bool startFails = false;
    bool stillRunning = false;
    int exitCode = 0;

    sys::ProcessResult run(const QString &p, const QStringList &a, int, Mode) override
    {
        return answer(p, a, {});
    }
    sys::ProcessResult runWithInput(const QString &p, const QStringList &a, const QByteArray &in, int) override
    {
        return answer(p, a, in);
    }
    bool processRunning(const QString &) override { return false; }
    bool isExecutable(const QString &path) override { return executables.contains(path); }
    void sleep(int) override {}

private:
    sys::ProcessResult answer(const QString &p, const QStringList &a, const QByteArray &in)
    {
        ++starts;
        program = p;
        arguments = a;
        input = in;
        if (startFails)
            return {};
        if (stillRunning)
            return {true, false, sys::StillActiveExitCode, {}};
        return {true, true, exitCode, {}};
    }
};

sys::MailMessage logMail(const QString &body = QStringLiteral("Fehler 1\r\nFehler 2"))
{
    return {QStringLiteral("fehler@heftarchiv.example"), QStringLiteral("Skarb-Errordatei"), body, true};
}

} // namespace

class TestMailTransport : public QObject
{
    Q_OBJECT

private slots:
    void theMailProgramGetsTheMailAsArguments()
    {
        FakeRunner runner;
        sys::SystemMailTransport transport(runner);
        // A body that a shell would have taken apart is one argument here.
        const QString body = QStringLiteral("--cc x@y; $(rm -rf ~) 'ä'\n-- Ende");
        QCOMPARE(transport.send(logMail(body), true), sys::mailcode::Success);
        QCOMPARE(runner.program, QStringLiteral("/usr/bin/xdg-email"));
        QCOMPARE(runner.arguments, QStringList({"--utf8", "--subject", "Skarb-Errordatei", "--body", body,
                                                "fehler@heftarchiv.example"}));
        QVERIFY(runner.input.isEmpty());
    }

    void sendingAtOnceFeedsSendmail()
    {
        FakeRunner runner;
        sys::SystemMailTransport transport(runner);
        sys::MailMessage mail = logMail(QStringLiteral("Zeile 1\r\n.\r\nZeile 3 mit ü"));
        mail.subject = QStringLiteral("Fehler\r\nBcc: alle@example.org");
        QCOMPARE(transport.send(mail, false), sys::mailcode::Success);
        QCOMPARE(runner.program, QStringLiteral("/usr/sbin/sendmail"));
        // The recipient comes from the arguments only, never from the headers.
        QCOMPARE(runner.arguments, QStringList({"-i", "--", "fehler@heftarchiv.example"}));
        const QByteArray input = runner.input;
        QVERIFY2(input.startsWith("To: fehler@heftarchiv.example\nSubject: Fehler  Bcc: alle@example.org\n"),
                 input.constData());
        QVERIFY(!input.contains("\nBcc:"));
        QVERIFY(input.contains("Content-Type: text/plain; charset=UTF-8\n"));
        QVERIFY(input.endsWith("\n\nZeile 1\n.\nZeile 3 mit \xc3\xbc\n"));
    }

    void theReadReceiptGoesToTheSender()
    {
        const QByteArray asked = sys::SystemMailTransport::sendmailInput(logMail(), QStringLiteral("sammler"));
        QVERIFY(asked.contains("\nDisposition-Notification-To: sammler\n"));
        sys::MailMessage mail = logMail();
        mail.receiptRequested = false;
        QVERIFY(!sys::SystemMailTransport::sendmailInput(mail, QStringLiteral("sammler")).contains("Disposition"));
    }

    void answers_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("code");
        for (const bool dialog : {true, false}) {
            const char *way = dialog ? "mail program: " : "sendmail: ";
            QTest::addRow("%sdone", way) << dialog << "exit 0" << sys::mailcode::Success;
            QTest::addRow("%sfailed", way) << dialog << "exit 4" << sys::mailcode::Failure;
            QTest::addRow("%snot installed", way) << dialog << "missing" << sys::mailcode::UserAbort;
            QTest::addRow("%sdoes not start", way) << dialog << "no start" << sys::mailcode::UserAbort;
        }
        QTest::newRow("mail program: finds no mail client") << true << "exit 3" << sys::mailcode::UserAbort;
        QTest::newRow("mail program: window still open") << true << "running" << sys::mailcode::Success;
        QTest::newRow("sendmail: hangs and is stopped") << false << "running" << sys::mailcode::Failure;
    }

    void answers()
    {
        QFETCH(bool, dialog);
        QFETCH(QString, situation);
        QFETCH(int, code);
        FakeRunner runner;
        if (situation == "missing")
            runner.executables.clear();
        runner.startFails = situation == "no start";
        runner.stillRunning = situation == "running";
        if (situation.startsWith("exit "))
            runner.exitCode = situation.mid(5).toInt();
        sys::SystemMailTransport transport(runner);
        QCOMPARE(transport.send(logMail(), dialog), code);
        QCOMPARE(runner.starts, situation == "missing" ? 0 : 1);
    }

    void aLogTooLongForTheMailProgramIsRefused()
    {
        FakeRunner runner;
        sys::SystemMailTransport transport(runner);
        // The mail program gets the mail as one address, percent-encoded.
        const QString body(50 * 1024, u'ä');
        QVERIFY(sys::SystemMailTransport::composerAddress(logMail(body)).size()
                > sys::SystemMailTransport::kMaxArgumentBytes);
        QCOMPARE(transport.send(logMail(body), true), sys::mailcode::TextTooLarge);
        QCOMPARE(runner.starts, 0);
        // sendmail reads it from its input: no limit there.
        QCOMPARE(transport.send(logMail(body), false), sys::mailcode::Success);
        QCOMPARE(runner.starts, 1);
    }

    void theRealRunnerFeedsTheInput()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("mail.txt"));
        const QByteArray input = QByteArray("To: x\n\n") + QByteArray(300 * 1024, 'a');
        const sys::ProcessResult result =
            sys::systemProcessRunner().runWithInput(QStringLiteral("/usr/bin/tee"), {file}, input, 10000);
        QVERIFY(result.started);
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), input);
        QVERIFY(!sys::systemProcessRunner()
                     .runWithInput(QStringLiteral("/nonexistent/sendmail"), {}, input, 1000)
                     .started);
    }
};

QTEST_GUILESS_MAIN(TestMailTransport)
#include "tst_MailTransport.moc"
