#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ui;

Q_DECLARE_METATYPE(ui::MessageButtons)
Q_DECLARE_METATYPE(ui::MessageButton)

class TestMessageService : public QObject
{
    Q_OBJECT

private slots:
    void scriptAnswersInOrderThenByDefault()
    {
        MessageScript script;
        script.answer(MessageButton::No).answer(MessageButton::Abort);
        QCOMPARE(MessageService::confirm("Frage 1"), false);
        QCOMPARE(MessageService::show(MessageType::Confirmation, "Frage 2", MessageButton::Yes | MessageButton::Abort),
                 MessageButton::Abort);
        QCOMPARE(script.pendingAnswers(), 0);
        // Nothing queued: the default button, else the first one offered.
        QCOMPARE(MessageService::confirm("Frage 3"), true);
        QCOMPARE(MessageService::show(MessageType::Warning, "Frage 4", MessageButton::Abort | MessageButton::Yes),
                 MessageButton::Yes);
        MessageService::information("Hinweis");
        QCOMPARE(script.texts(), QStringList({"Frage 1", "Frage 2", "Frage 3", "Frage 4", "Hinweis"}));
        QCOMPARE(script.messages().back().type, MessageType::Information);
        QCOMPARE(script.messages().back().buttons, MessageButtons(MessageButton::Ok));
    }

    void nestedScriptsRestoreTheOuterOne()
    {
        MessageScript outer;
        {
            MessageScript inner;
            MessageService::warning("innen");
            QCOMPARE(inner.texts(), QStringList{"innen"});
        }
        MessageService::error("außen");
        QCOMPARE(outer.texts(), QStringList{QString::fromUtf8("außen")});
    }

    void captions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::newRow("warning") << int(MessageType::Warning) << "Warnung";
        QTest::newRow("error") << int(MessageType::Error) << "Fehler";
        QTest::newRow("information") << int(MessageType::Information) << "Information";
        QTest::newRow("confirmation") << int(MessageType::Confirmation) << QString::fromUtf8("Bestätigen");
        QTest::newRow("custom: the title") << int(MessageType::Custom) << "Heftarchiv";
    }

    void captions()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        QCOMPARE(MessageService::defaultCaption(static_cast<MessageType>(type)), caption);
    }

    // The real box, on the offscreen platform: German buttons, the chosen one is returned.
    void realBox_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QString>("click"); // empty: close the box
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<MessageButton>("result");
        QTest::newRow("yes") << MessageButtons(MessageButton::Yes | MessageButton::No) << "&Ja"
                             << QStringList({"&Ja", "&Nein"}) << MessageButton::Yes;
        QTest::newRow("no") << MessageButtons(MessageButton::Yes | MessageButton::No) << "&Nein"
                            << QStringList({"&Ja", "&Nein"}) << MessageButton::No;
        QTest::newRow("closed yes/no") << MessageButtons(MessageButton::Yes | MessageButton::No) << ""
                                       << QStringList({"&Ja", "&Nein"}) << MessageButton::No;
        QTest::newRow("closed yes/abort") << MessageButtons(MessageButton::Yes | MessageButton::Abort) << ""
                                          << QStringList({"&Ja", "&Abbrechen"}) << MessageButton::Abort;
        QTest::newRow("ok/cancel") << MessageButtons(MessageButton::Ok | MessageButton::Cancel) << "OK"
                                   << QStringList({"OK", "Abbrechen"}) << MessageButton::Ok;
        QTest::newRow("closed ok") << MessageButtons(MessageButton::Ok) << "" << QStringList({"OK"})
                                   << MessageButton::Ok;
    }

    void realBox()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(QString, click);
        QFETCH(QStringList, labels);
        QFETCH(MessageButton, result);
        QStringList seen;
        QString seenText;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seenText = box->text();
            for (QAbstractButton *button : box->buttons())
                seen.append(button->text());
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == click) {
                    button->click();
                    return;
                }
            }
            box->reject();
        });
        QCOMPARE(MessageService::show(MessageType::Confirmation, "Zeile 1\rZeile 2", buttons), result);
        seen.sort();
        labels.sort();
        QCOMPARE(seen, labels);
        QCOMPARE(seenText, QString("Zeile 1\nZeile 2"));
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestMessageService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MessageService.moc"
