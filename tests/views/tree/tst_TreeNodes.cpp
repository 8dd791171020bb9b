// What a node of the tree view shows, without a database: whether it opens,
// its state image and colour, its column texts with their cuts and their
// widths, the catalogue values at the four grades and the fixed texts.
#include "views/tree/StateImages.h"
#include "views/tree/TreeNodeDelegate.h"
#include "views/tree/TreeNodes.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

using namespace treeview;

Q_DECLARE_METATYPE(QList<treeview::NodeColumn>)

class TestTreeNodes : public QObject
{
    Q_OBJECT

private slots:
    void issueStateImages_data()
    {
        QTest::addColumn<QVariant>("vorhanden");
        QTest::addColumn<QVariant>("gelesen");
        QTest::addColumn<int>("image");
        QTest::newRow("owned, read") << QVariant(1) << QVariant(1) << 2;
        QTest::newRow("owned, unread") << QVariant(1) << QVariant(0) << 3;
        QTest::newRow("not owned, read") << QVariant(0) << QVariant(1) << 4;
        QTest::newRow("neither") << QVariant(0) << QVariant(0) << 5;
        QTest::newRow("owned, read empty") << QVariant(1) << QVariant() << 3;
        QTest::newRow("both empty") << QVariant() << QVariant() << 5;
        QTest::newRow("2 is no yes") << QVariant(2) << QVariant(2) << 5;
    }
    void issueStateImages()
    {
        QFETCH(QVariant, vorhanden);
        QFETCH(QVariant, gelesen);
        QFETCH(int, image);
        QCOMPARE(issueStateImage(vorhanden, gelesen), image);
        QVERIFY(!stateImage(image).isNull());
    }

    void expandability_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<bool>("expandable");
        QTest::newRow("empty") << QVariant() << false;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("negative") << QVariant(-2) << false;
        QTest::newRow("3") << QVariant(3) << true;
    }
    void expandability()
    {
        QFETCH(QVariant, count);
        QFETCH(bool, expandable);
        QCOMPARE(seriesExpandable(count), expandable);
        QCOMPARE(seriesStateImage(count), expandable ? 0 : 1);
        QCOMPARE(issueExpandable(count), expandable);
        // An issue that cannot be opened is drawn light blue (15780518).
        QCOMPARE(issueTextColour(issueExpandable(count)), expandable ? QColor(Qt::white) : QColor(166, 202, 240));
    }

    void columnTexts_data()
    {
        QTest::addColumn<QList<NodeColumn>>("columns");
        QTest::addColumn<QList<NodeColumn>>("expected");
        const QString fifty = QStringLiteral("Die unglaublichen Abenteuer des Kapitän Sternschnuppe").left(50);
        QTest::newRow("series")
            << seriesColumns(fifty, QStringLiteral("Eine Untertitelzeile die zu lang ist"),
                             QStringLiteral("Verlagsgesellschaft für Comics GmbH"), 12)
            << QList<NodeColumn>{{fifty.left(38), 33}, {QStringLiteral("Eine Untertitelzeile"), 18},
                                 {QStringLiteral("Verlagsgesellschaft für Comi"), 24}, {QStringLiteral("12"), 6}};
        QTest::newRow("series, blank subtitle")
            << seriesColumns(QStringLiteral("Akim"), QStringLiteral(" "), QStringLiteral("Lehning"), QVariant())
            << QList<NodeColumn>{{QStringLiteral("Akim"), 33}, {QStringLiteral("(leer)"), 18}, {QStringLiteral("Lehning"), 24},
                                 {QString(), 6}};
        QTest::newRow("issue")
            << issueColumns(QStringLiteral("Sonderband 12a"), 4, QDateTime(QDate(1980, 5, 1), QTime(0, 0)),
                            QStringLiteral("Die Rückkehr"))
            << QList<NodeColumn>{{QStringLiteral("Sonderband 1"), 10}, {QStringLiteral("4"), 6},
                                 {QStringLiteral("01.05.1980"), 14}, {QStringLiteral("Die Rückkehr"), 40}};
        QTest::newRow("issue without stories")
            << issueColumns(QStringLiteral("7"), QVariant(), QDateTime(QDate(1980, 5, 1), QTime(0, 0)), QVariant())
            << QList<NodeColumn>{{QStringLiteral("7"), 10}, {QStringLiteral("0"), 6}, {QStringLiteral("01.05.1980"), 14},
                                 {QString(), 40}};
        QTest::newRow("story")
            << storyColumns(3, QStringLiteral("Die Geschichte vom Mann, der zu viele Worte in seinem Titel trug"), 46)
            << QList<NodeColumn>{{QStringLiteral("3"), 10},
                                 {QStringLiteral("Die Geschichte vom Mann, der zu viele Worte in"), 40},
                                 {QStringLiteral("46"), 8}};
        QTest::newRow("story, blank title") << storyColumns(1, QStringLiteral("  "), QVariant())
                                            << QList<NodeColumn>{{QStringLiteral("1"), 10}, {QStringLiteral("(leer)"), 40},
                                                                 {QString(), 8}};
    }
    void columnTexts()
    {
        QFETCH(QList<NodeColumn>, columns);
        QFETCH(QList<NodeColumn>, expected);
        QCOMPARE(columns, expected);
    }

    // A column is as wide as that many "A" in the font; a text that does not fit ends in an ellipsis.
    void columnWidthsAreRunsOfA()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        font.setBold(true);
        const QFontMetrics metrics(font);
        QCOMPARE(TreeNodeDelegate::columnWidth(font, 33), metrics.horizontalAdvance(QString(33, u'A')));
        const QString title = seriesColumns(QString(50, u'W'), {}, {}, {}).front().text;
        QCOMPARE(title.size(), 38);
        const QString drawn = metrics.elidedText(title, Qt::ElideRight, TreeNodeDelegate::columnWidth(font, 33));
        QVERIFY(drawn.endsWith(QChar(0x2026)));
        QVERIFY(drawn.size() < 38);
    }

    void catalogueGradeValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("10,00") << QVariant(10.0) << QStringList{"13,00 €", "10,00 €", "6,00 €", "2,00 €"};
        QTest::newRow("FLOAT 12,35") << QVariant(double(12.35f)) << QStringList{"16,06 €", "12,35 €", "7,41 €", "2,47 €"};
        QTest::newRow("thousands") << QVariant(1500.0) << QStringList{"1.950,00 €", "1.500,00 €", "900,00 €", "300,00 €"};
        QTest::newRow("empty") << QVariant() << QStringList{"0,00 €", "0,00 €", "0,00 €", "0,00 €"};
    }
    void catalogueGradeValues()
    {
        QFETCH(QVariant, value);
        QFETCH(QStringList, texts);
        QStringList shown;
        for (int grade : catalogueGrades())
            shown.append(catalogueValueText(value, grade));
        QCOMPARE(shown, texts);
    }

    void fixedTexts()
    {
        // Two lines in the message box.
        QCOMPARE(notFoundText(), QStringLiteral("Datensatz nicht gefunden\rFilter aktiv??"));
        QCOMPARE(noDataText(), QStringLiteral("Keine Daten zum gewählten Bereich vorhanden."));
        const QStringList help = helpText().split(u'\r');
        QCOMPARE(help.size(), 23);
        QCOMPARE(help.front(), QStringLiteral("An dieser Stelle haben Sie die"));
        QCOMPARE(help[3], QString());
        QCOMPARE(help.back(), QStringLiteral("Geschichtennr,Geschichtentitel,Seitenanzahl"));
    }
};

QTEST_MAIN(TestTreeNodes)
#include "tst_TreeNodes.moc"
