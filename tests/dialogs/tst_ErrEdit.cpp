// The error-file editor: loading, its save and close rules, its menus.

#include "dialogs/erredit/FrmErrEdit.h"
#include "dialogs/erredit/GradientCaption.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "platform/widgets/MessageService.h"

#include "DialogTestSupport.h"

#include "dialogs/common/FrameAnimator.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>

using dlg::TFrmErrEdit;
using ui::MessageButton;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Answers the next file dialog with that file name, or cancels it (empty name).
void answerFileDialog(const QString &fileName, QStringList *filters = nullptr, QString *selectedFilter = nullptr)
{
    dlgtest::whenModal([=](QDialog &shown) {
        auto *dialog = qobject_cast<QFileDialog *>(&shown);
        if (!dialog)
            qFatal("no file dialog");
        if (filters)
            *filters = dialog->nameFilters();
        if (selectedFilter)
            *selectedFilter = dialog->selectedNameFilter();
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        // As typed by the user: selectFile() leaves a name field that has the focus alone.
        if (auto *typed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            typed->setText(fileName);
        else
            dialog->selectFile(fileName);
        shown.accept();
    });
}

// A change the read-only editor allows: the paragraph's alignment.
void changeSomething(TFrmErrEdit &editor)
{
    editor.AlignRightItem->trigger();
    QVERIFY(editor.Editor->document()->isModified());
}

} // namespace

class TestErrEdit : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    QString m_log;
    const QByteArray m_logText = "User: SAMMLER\n01.02.2024 10:11:12\nApplication: \n[/opt/skarb] \nFehler\n\n";

    QString file(const QString &name) const { return m_data.path() + u'/' + name; }

private slots:
    void init()
    {
        m_log = file(QStringLiteral("skarb.ERR"));
        QFile log(m_log);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(m_logText);
    }
    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void startsEmptyAndUntitled()
    {
        TFrmErrEdit editor;
        QCOMPARE(editor.windowTitle(), QStringLiteral("Untitled"));
        QCOMPARE(editor.FileName(), QStringLiteral("Untitled"));
        QVERIFY(editor.Editor->isReadOnly());
        QCOMPARE(editor.Editor->lineWrapMode(), QTextEdit::WidgetWidth);
        QVERIFY(editor.AlignLeftItem->isChecked());
        QVERIFY(editor.WordWrapItem->isChecked());
        QVERIFY(editor.Animation->animate());
    }

    void loadsPlainAndRichFiles()
    {
        TFrmErrEdit editor;
        editor.LoadErrorFile(m_log);
        QCOMPARE(editor.windowTitle(), QStringLiteral("skarb.ERR"));
        QCOMPARE(editor.RxGradientCaption1->caption(), QStringLiteral("skarb.ERR"));
        QCOMPARE(editor.FileName(), m_log);
        QCOMPARE(editor.Editor->toPlainText().toUtf8(), m_logText);
        QCOMPARE(editor.Editor->textCursor().position(), 0);
        QVERIFY(!editor.Editor->document()->isModified());

        const QString rich = file(QStringLiteral("notiz.rtf"));
        QFile out(rich);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("{\\rtf1\\ansi {\\b Fett} mager\\par}");
        out.close();
        editor.LoadErrorFile(rich);
        QCOMPARE(editor.Editor->toPlainText().trimmed(), QStringLiteral("Fett mager"));
        QVERIFY(editor.Editor->document()->firstBlock().begin().fragment().charFormat().font().bold());
    }

    void aMissingFileIsAnError()
    {
        TFrmErrEdit editor;
        QVERIFY_THROWS_EXCEPTION(std::exception, editor.LoadErrorFile(file(QStringLiteral("fehlt.ERR"))));
        QCOMPARE(editor.FileName(), QStringLiteral("Untitled"));
    }

    // Saving the log keeps it plain text, so that the program can go on appending to it.
    void saveWritesPlainTextUnlessRtf_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("rtf");
        QTest::newRow("the log itself") << "" << false;
        QTest::newRow("as .txt") << "kopie.txt" << false;
        QTest::newRow("as .rtf") << "kopie.rtf" << true;
        QTest::newRow("as .RTF") << "KOPIE.RTF" << true;
    }

    void saveWritesPlainTextUnlessRtf()
    {
        QFETCH(QString, target);
        QFETCH(bool, rtf);
        ui::MessageScript messages;
        TFrmErrEdit editor;
        editor.LoadErrorFile(m_log);
        changeSomething(editor);
        QString written = m_log;
        if (target.isEmpty()) {
            QVERIFY(editor.FileSave());
        } else {
            written = file(target);
            answerFileDialog(written);
            QVERIFY(editor.FileSaveAs());
            QCOMPARE(editor.FileName(), written);
            QCOMPARE(editor.windowTitle(), target);
        }
        QVERIFY(!editor.Editor->document()->isModified());
        const QByteArray bytes = readAll(written);
        if (rtf) {
            QVERIFY(bytes.startsWith("{\\rtf"));
            QVERIFY(bytes.contains("Fehler"));
        } else {
            QCOMPARE(bytes, m_logText);
        }
        QVERIFY(messages.messages().isEmpty());
    }

    void saveOfANeverSavedTextAsksForAName()
    {
        TFrmErrEdit editor;
        QStringList filters;
        answerFileDialog(QString(), &filters);
        QVERIFY(!editor.FileSave());
        QCOMPARE(filters, TFrmErrEdit::SaveFilters());
        // A new name is welcome.
        const QString target = file(QStringLiteral("neu.txt"));
        answerFileDialog(target);
        QVERIFY(editor.FileSave());
        QVERIFY(QFile::exists(target));
        QCOMPARE(editor.FileName(), target);
    }

    void newForgetsTheFile()
    {
        TFrmErrEdit editor;
        editor.LoadErrorFile(m_log);
        editor.FileNewItem->trigger();
        QVERIFY(editor.Editor->toPlainText().isEmpty());
        QCOMPARE(editor.FileName(), QStringLiteral("Untitled"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Untitled"));
        // Saving the empty text never goes over the log.
        answerFileDialog(QString());
        QVERIFY(!editor.FileSave());
        QCOMPARE(readAll(m_log), m_logText);
    }

    void savingOverAnotherFileAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Ja") << int(MessageButton::Yes);
        QTest::newRow("Nein") << int(MessageButton::No);
    }

    void savingOverAnotherFileAsksFirst()
    {
        QFETCH(int, answer);
        const QString other = file(QStringLiteral("andere.txt"));
        QFile out(other);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("behalten");
        out.close();
        ui::MessageScript messages;
        messages.answer(MessageButton(answer));
        TFrmErrEdit editor;
        editor.LoadErrorFile(m_log);
        answerFileDialog(other);
        QCOMPARE(editor.FileSaveAs(), answer == int(MessageButton::Yes));
        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral("Die Datei %1 existiert bereits.\rSoll sie ersetzt werden?").arg(other)});
        QCOMPARE(messages.messages().at(0).defaultButton, MessageButton::No);
        QCOMPARE(readAll(other), answer == int(MessageButton::Yes) ? m_logText : QByteArray("behalten"));
        QCOMPARE(editor.FileName(), answer == int(MessageButton::Yes) ? other : m_log);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("untitled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs");   // the name given in the save dialog; empty: cancelled
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("unmodified: no question") << false << false << 0 << "" << true << false;
        QTest::newRow("Abbrechen keeps it open") << true << false << int(MessageButton::Cancel) << "" << false << false;
        QTest::newRow("Nein closes unsaved") << true << false << int(MessageButton::No) << "" << true << false;
        QTest::newRow("Ja saves and closes") << true << false << int(MessageButton::Yes) << "" << true << true;
        QTest::newRow("Ja, untitled, named") << true << true << int(MessageButton::Yes) << "neu.rtf" << true << true;
        QTest::newRow("Ja, untitled, no name: stays open") << true << true << int(MessageButton::Yes) << "" << false
                                                           << false;
    }

    void closing()
    {
        QFETCH(bool, modified);
        QFETCH(bool, untitled);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        ui::MessageScript messages;
        if (answer)
            messages.answer(MessageButton(answer));
        TFrmErrEdit editor;
        editor.LoadErrorFile(m_log);
        if (untitled) {
            const QString text = editor.Editor->toHtml();
            editor.FileNewItem->trigger();
            editor.Editor->setHtml(text);
        }
        if (modified)
            changeSomething(editor);
        const QString target = saveAs.isEmpty() ? QString() : file(saveAs);
        if (untitled && answer == int(MessageButton::Yes))
            answerFileDialog(target);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.FileExitItem->trigger();
        dlgtest::spin(20);
        QCOMPARE(!editor.isVisible(), closed);
        if (modified) {
            QCOMPARE(messages.texts(),
                     QStringList{QStringLiteral("Save changes to %1?").arg(untitled ? "Untitled" : m_log)});
            QCOMPARE(messages.messages().at(0).buttons, MessageButton::Yes | MessageButton::No | MessageButton::Cancel);
        } else {
            QVERIFY(messages.messages().isEmpty());
        }
        if (untitled)
            QCOMPARE(saved, !target.isEmpty() && readAll(target).startsWith("{\\rtf"));
        else
            QCOMPARE(editor.Editor->document()->isModified(), !saved && modified);
        // The log is never turned into RTF.
        QCOMPARE(readAll(m_log), m_logText);
    }

    void editItemsFollowClipboardAndSelection()
    {
        TFrmErrEdit editor;
        editor.LoadErrorFile(m_log);
        QApplication::clipboard()->setText(QStringLiteral("etwas"));
        emit editor.PopupMenu1->aboutToShow();
        QVERIFY(editor.PopupPasteItem->isEnabled());
        QVERIFY(editor.EditPasteItem->isEnabled());
        QVERIFY(!editor.EditCopyItem->isEnabled());
        QVERIFY(!editor.PopupCutItem->isEnabled());
        editor.EditSelectAllItem->trigger();
        emit editor.PopupMenu1->aboutToShow();
        QVERIFY(editor.EditCopyItem->isEnabled());
        QVERIFY(editor.EditDeleteItem->isEnabled());
        QVERIFY(editor.PopupCutItem->isEnabled());
        // The log stays as it is: cutting, pasting and deleting change nothing.
        editor.EditCutItem->trigger();
        editor.EditPasteItem->trigger();
        editor.EditDeleteItem->trigger();
        QCOMPARE(editor.Editor->toPlainText().toUtf8(), m_logText);
        QVERIFY(!editor.Editor->document()->isModified());
        editor.EditCopyItem->trigger();
        QCOMPARE(QApplication::clipboard()->text().toUtf8(), m_logText);
    }

    void formatItems()
    {
        TFrmErrEdit editor;
        editor.LoadErrorFile(m_log);
        editor.AlignCenterItem->trigger();
        QVERIFY(editor.AlignCenterItem->isChecked());
        QVERIFY(!editor.AlignLeftItem->isChecked());
        QCOMPARE(editor.Editor->alignment(), Qt::AlignHCenter);
        editor.WordWrapItem->trigger();
        QVERIFY(!editor.WordWrapItem->isChecked());
        QCOMPARE(editor.Editor->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(editor.Editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        editor.WordWrapItem->trigger();
        QCOMPARE(editor.Editor->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(editor.Editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

QTEST_MAIN(TestErrEdit)
#include "tst_ErrEdit.moc"
