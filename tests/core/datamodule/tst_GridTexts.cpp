#include "core/datamodule/GridTexts.h"

#include <QSet>
#include <QTest>

using Button = TwwIntl::NavigatorButton;

class TestGridTexts : public QObject
{
    Q_OBJECT

private slots:
    // Every button of the navigator has a German hint of its own.
    void everyNavigatorButtonHasItsOwnHint()
    {
        const TwwIntl texts;
        QSet<QString> seen{texts.Navigator.DeleteConfirmation};
        for (int i = int(Button::First); i <= int(Button::Search); ++i) {
            const QString &hint = texts.Navigator.hint(static_cast<Button>(i));
            QVERIFY2(!hint.trimmed().isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(!seen.contains(hint), qPrintable(hint));
            seen.insert(hint);
        }
        // The delete question and the eighteen button hints.
        QCOMPARE(seen.size(), 19);
        QCOMPARE(texts.Navigator.hint(Button::First), QStringLiteral("Erster Datensatz"));
        QCOMPARE(texts.Navigator.hint(Button::Insert), QStringLiteral("Datensatz einfügen"));
        QCOMPARE(texts.Navigator.hint(Button::Post), QStringLiteral("Übernehmen"));
        QCOMPARE(texts.Navigator.hint(Button::Cancel), QStringLiteral("Bearbeiten abbrechen"));
        // The set moves name the number of records they skip.
        QCOMPARE(texts.Navigator.hint(Button::NextSet), QStringLiteral("%d Datensätze vorwärts"));
        QCOMPARE(texts.Navigator.hint(Button::PriorSet).count(QLatin1String("%d")), 1);
        QCOMPARE(texts.Navigator.DeleteConfirmation, QStringLiteral("Datensatz löschen?"));
    }
};

QTEST_APPLESS_MAIN(TestGridTexts)
#include "tst_GridTexts.moc"
