#include "dialogs/api/SkarbDlg.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/help/FrmHelp.h"

#include "platform/widgets/ImageButton.h"

#include "DialogTestSupport.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <optional>

class TestHelp : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;

    // Shows the help with the text and returns what the label held.
    QString shownText(const char *text)
    {
        std::optional<QString> shown;
        dlgtest::whenModal([&](QDialog &dialog) {
            auto *help = qobject_cast<dlg::TFrmHelp *>(&dialog);
            QVERIFY(help);
            QCOMPARE(dlg::FrmHelp, help);
            shown = help->LabelHelptext->text();
            help->fcImageBtnCancel->click();
        });
        ShowHelp(text);
        // Freed before the call returns.
        [] { QCOMPARE(dlg::FrmHelp, nullptr); }();
        return shown.value_or(QStringLiteral("<not shown>"));
    }

private slots:
    void cleanup() { dlgtest::cancelPendingModal(); }
    void cleanupTestCase() { dlg::LibraryRuntime::release(); }

    void text_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one line") << QByteArray("Suchen mit F3") << QStringLiteral("Suchen mit F3");
        QTest::newRow("carriage returns break lines")
            << QByteArray("Zeile 1\rZeile 2\r\nZeile 3") << QStringLiteral("Zeile 1\nZeile 2\nZeile 3");
        QTest::newRow("umlauts") << QByteArray("F\xc3\xbcr \xc3\x84nderungen: \xe2\x82\xac")
                                 << QStringLiteral("Für Änderungen: €");
        QTest::newRow("empty text, empty label") << QByteArray("") << QString();
    }

    void text()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        QCOMPARE(shownText(text.constData()), shown);
    }

    void noTextShowsTheDefault() { QCOMPARE(shownText(nullptr), QStringLiteral("Keine Hilfe vorhanden!")); }

    void fixedWindowWithItsHint()
    {
        dlg::TFrmHelp help;
        help.SetHelpText(QString(5000, u'x'));
        help.adjustSize();
        QCOMPARE(help.size(), dlg::TFrmHelp::kSize);
        QCOMPARE(help.minimumSize(), help.maximumSize());
        QCOMPARE(help.fcImageBtnCancel->toolTip(), QStringLiteral("Hilfe verlassen"));
        // A long text keeps the text's place and size.
        const QRect place = help.ScrollHelptext->geometry();
        help.SetHelpText(QString(20000, u'y'));
        QCOMPARE(help.ScrollHelptext->geometry(), place);
    }

    // Short texts show at the full font without a scroll bar; a text too long
    // even at the smallest font can be scrolled to its last line.
    void longTextsStayReadable()
    {
        dlg::TFrmHelp help;
        help.SetHelpText(QStringLiteral("Eine Zeile\rNoch eine"));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.LabelHelptext->font().pixelSize(), 14);
        QCOMPARE(help.ScrollHelptext->verticalScrollBar()->maximum(), 0);

        QStringList lines;
        for (int i = 1; i <= 40; ++i)
            lines << QStringLiteral("Zeile %1").arg(i);
        help.SetHelpText(lines.join(u'\r'));
        QCoreApplication::processEvents();
        QScrollBar *bar = help.ScrollHelptext->verticalScrollBar();
        QCOMPARE(help.LabelHelptext->font().pixelSize(), 11);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->maximum() + help.ScrollHelptext->viewport()->height(), help.LabelHelptext->height());
        QVERIFY(help.LabelHelptext->height() >= help.LabelHelptext->heightForWidth(help.LabelHelptext->width()));
    }

    void escapeCloses()
    {
        bool shown = false;
        dlgtest::whenModal([&](QDialog &dialog) {
            shown = true;
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        ShowHelp("Esc schließt");
        QVERIFY(shown);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_Help.moc"
