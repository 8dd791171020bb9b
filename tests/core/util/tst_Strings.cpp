#include "core/util/Strings.h"

#include <QTest>

class TestStrings : public QObject
{
    Q_OBJECT

private slots:
    void padding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("padLeft");
        QTest::addColumn<QString>("zeroPad");
        QTest::newRow("blank and 7") << " 7" << 3 << "x 7" << "007";
        QTest::newRow("longer stays") << "12345" << 3 << "12345" << "12345";
        QTest::newRow("exact") << "123" << 3 << "123" << "123";
        QTest::newRow("empty") << "" << 2 << "xx" << "00";
        QTest::newRow("trailing blanks trimmed") << "7  " << 4 << "x7  " << "0007";
        QTest::newRow("zero length") << "5" << 0 << "5" << "5";
    }

    void padding()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, padLeft);
        QFETCH(QString, zeroPad);
        QCOMPARE(PadLeft(text, u'x', length), padLeft);
        QCOMPARE(ZeroPad(text, length), zeroPad);
    }

    void capitalizeFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "superman" << "Superman";
        QTest::newRow("blanks") << "  ärger  " << QString::fromUtf8("Ärger");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only blanks") << "   " << "";
        QTest::newRow("already") << "Fix und Foxi" << "Fix und Foxi";
    }

    void capitalizeFirst()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CapitalizeFirst(text), expected);
    }

    void charRoutines()
    {
        QCOMPARE(ReplaceChar("OWNER,TITEL,VON", u',', u';'), QString("OWNER;TITEL;VON"));
        QCOMPARE(ReplaceChar("", u',', u';'), QString());
        QCOMPARE(ReplicateChar(u'-', 4), QString("----"));
        QCOMPARE(ReplicateChar(u'-', 0), QString());
        QCOMPARE(ReplicateChar(u'-', -2), QString());
    }

    void extractFilePathSlash_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folder");
        QTest::newRow("backslashes") << "C:\\Daten\\skarb.fdb" << "C:\\Daten\\";
        QTest::newRow("forward slashes") << "/home/hefte/skarb.fdb" << "/home/hefte/";
        QTest::newRow("server and slashes") << "server:/data/skarb.fdb" << "server:/data/";
        QTest::newRow("server only") << "server:skarb.fdb" << "server:";
        QTest::newRow("mixed: slashes win") << "C:\\Daten/sub\\x.fdb" << "C:/Daten/sub/";
        QTest::newRow("no folder") << "skarb.fdb" << "";
        QTest::newRow("empty") << "" << "";
    }

    void extractFilePathSlash()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QCOMPARE(ExtractFilePathSlash(fileName), folder);
    }

    void validDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ordinary") << QDate(1954, 3, 1) << true;
        QTest::newRow("leap day") << QDate(2000, 2, 29) << true;
        QTest::newRow("null") << QDate() << false;
        QTest::newRow("year 0 and before") << QDate(-5, 1, 1) << false;
        QTest::newRow("year 10000") << QDate(10000, 1, 1) << false;
        QTest::newRow("first") << QDate(1, 1, 1) << true;
    }

    void validDates()
    {
        QFETCH(QDate, date);
        QFETCH(bool, valid);
        QCOMPARE(IsValidDateValue(date), valid);
        QCOMPARE(IsValidDateValue(QDateTime(date, QTime(12, 0))), valid);
    }
};

QTEST_GUILESS_MAIN(TestStrings)
#include "tst_Strings.moc"
