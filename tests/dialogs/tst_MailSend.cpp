// Mailing the error log: the mail functions with a recording transport, and
// the error-file editor's mail commands.

#include "dialogs/erredit/FrmErrEdit.h"
#include "dialogs/erredit/MailSend.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "platform/fb/Cp1252.h"
#include "platform/widgets/MessageService.h"

#include "DialogTestSupport.h"
#include "RecordingMail.h"

#include <QTextEdit>
#include <QToolButton>

using dlg::TFrmErrEdit;

class TestMailSend : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_data.path() + u'/' + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }

private slots:
    void init() { m_data.clearErrorLog(); }
    void cleanup() { dlg::LibraryRuntime::release(); }

    void textReachesTheTransport()
    {
        dlgtest::RecordingMail mail;
        ui::MessageScript messages;
        QVERIFY(dlg::SendMailText(QStringLiteral("a@b.example"), QStringLiteral("Betreff"), QStringLiteral("Text"),
                                  true, false));
        QCOMPARE(mail.sent.size(), 1);
        QCOMPARE(mail.sent[0].message.recipient, QStringLiteral("a@b.example"));
        QCOMPARE(mail.sent[0].message.subject, QStringLiteral("Betreff"));
        QCOMPARE(mail.sent[0].message.body, QStringLiteral("Text"));
        QVERIFY(mail.sent[0].withDialog);
        QVERIFY(!mail.sent[0].message.receiptRequested);
        QVERIFY(messages.messages().isEmpty());
        QCOMPARE(m_data.reportCount(), 0);
    }

    void failureCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("cancelled in the mail program, or no mail program") << 1;
        QTest::newRow("failure") << 2;
        QTest::newRow("text too large") << 18;
    }

    void failureCodes()
    {
        QFETCH(int, code);
        dlgtest::RecordingMail mail;
        mail.answer = code;
        ui::MessageScript messages;
        QVERIFY(!dlg::SendMailText(dlg::ErrorMailAddress(), dlg::ErrorMailSubject(), QStringLiteral("x"), false, true));
        const QString text = QStringLiteral("Mail konnte nicht gesendet werden. MAPI-FehlerNr: %1").arg(code);
        // Logged and shown by the library's handling.
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().at(0).type, ui::MessageType::Error);
        QVERIFY(messages.texts().at(0).endsWith(text));
        QCOMPARE(m_data.reportCount(), 1);
        QVERIFY(m_data.errorLog().contains(text));
        QVERIFY(!dlg::CheckMapiError(0));
    }

    void fileOfTheMail_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("body");
        QTest::newRow("the log in UTF-8") << "skarb.ERR" << QByteArray("User: X\nFehler: Gr\xc3\xb6\xc3\x9f" "e\n")
                                          << QString::fromUtf8("User: X\nFehler: Größe\n");
        QTest::newRow("an old log in Windows-1252") << "alt.ERR" << QByteArray("Gr\xf6\xdf" "e") << QString::fromUtf8("Größe");
        QTest::newRow("an RTF file gives its text") << "notiz.rtf"
                                                    << QByteArray("{\\rtf1\\ansi {\\b Fett} und mager\\par}")
                                                    << QStringLiteral("Fett und mager");
    }

    void fileOfTheMail()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, body);
        dlgtest::RecordingMail mail;
        ui::MessageScript messages;
        QVERIFY(dlg::SendMailFile(dlg::ErrorMailAddress(), dlg::ErrorMailSubject(), writeFile(name, content), false,
                                  true));
        QCOMPARE(mail.sent.size(), 1);
        QCOMPARE(mail.sent[0].message.body.trimmed(), body.trimmed());
        QVERIFY(mail.sent[0].message.receiptRequested);
        QVERIFY(messages.messages().isEmpty());
    }

    void missingFileIsNamed()
    {
        dlgtest::RecordingMail mail;
        ui::MessageScript messages;
        const QString missing = m_data.path() + QStringLiteral("/fehlt.ERR");
        QVERIFY(!dlg::SendMailFile(dlg::ErrorMailAddress(), dlg::ErrorMailSubject(), missing, false, true));
        QVERIFY(mail.sent.isEmpty());
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Ungültiger Dateiname - ") + missing});
        // A folder is no file either.
        QVERIFY(!dlg::SendMailFile(dlg::ErrorMailAddress(), dlg::ErrorMailSubject(), m_data.path(), false, true));
        QVERIFY(mail.sent.isEmpty());
    }

    void editorMailCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("withDialog");
        QTest::addColumn<QStringList>("told");
        const QString done = QStringLiteral("Nachricht wurde korrekt an ") + dlg::ErrorMailAddress()
                             + QStringLiteral(" übermittelt.");
        QTest::newRow("with info") << "info" << 0 << true << QStringList();
        QTest::newRow("at once") << "once" << 0 << false << QStringList{done};
        QTest::newRow("mail button") << "button" << 0 << false << QStringList{done};
        QTest::newRow("at once, failed") << "once" << 2 << false
                                         << QStringList{QStringLiteral("Mail konnte nicht gesendet werden. MAPI-FehlerNr: 2")};
    }

    void editorMailCommands()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, withDialog);
        QFETCH(QStringList, told);
        dlgtest::RecordingMail mail;
        mail.answer = answer;
        ui::MessageScript messages;
        TFrmErrEdit editor;
        editor.LoadErrorFile(writeFile(QStringLiteral("skarb.ERR"), "User: X\nAbsturz\n"));
        if (command == "info")
            editor.MailWithInfoItem->trigger();
        else if (command == "once")
            editor.MailAtOnceItem->trigger();
        else
            editor.SpeedBtnMail->click();
        QCOMPARE(mail.sent.size(), 1);
        QCOMPARE(mail.sent[0].withDialog, withDialog);
        QCOMPARE(mail.sent[0].message.recipient, dlg::ErrorMailAddress());
        QCOMPARE(mail.sent[0].message.subject, QStringLiteral("Skarb-Errordatei"));
        QVERIFY(mail.sent[0].message.body.startsWith(QStringLiteral("User: X\nAbsturz")));
        QVERIFY(mail.sent[0].message.receiptRequested);
        QCOMPARE(messages.texts().size(), told.size());
        for (int i = 0; i < told.size(); ++i)
            QVERIFY2(messages.texts().at(i).endsWith(told.at(i)), qPrintable(messages.texts().at(i)));
    }

    void emptyEditorSendsNothing()
    {
        dlgtest::RecordingMail mail;
        ui::MessageScript messages;
        TFrmErrEdit editor;
        QCOMPARE(editor.SpeedBtnMail->toolTip(), QStringLiteral("Senden der Datei zu ") + dlg::ErrorMailAddress());
        editor.MailAtOnceItem->trigger();
        editor.MailWithInfoItem->trigger();
        QVERIFY(mail.sent.isEmpty());
        QCOMPARE(messages.texts(), QStringList(2, QStringLiteral("Keine Information zum verschicken vorhanden.")));
    }
};

QTEST_MAIN(TestMailSend)
#include "tst_MailSend.moc"
