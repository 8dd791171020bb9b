#include "dialogs/api/ShortString.h"

#include <QTest>

#include <cstring>

using skarbdlg::ShortString;

class TestShortString : public QObject
{
    Q_OBJECT

private slots:
    void inString_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        QTest::newRow("length 0") << QByteArray("ignored") << 0 << QString();
        QTest::newRow("length 255") << QByteArray(255, 'x') << 255 << QString(255, u'x');
        QTest::newRow("bytes after the length") << QByteArray("abcdef") << 3 << QStringLiteral("abc");
        QTest::newRow("umlauts and euro") << QByteArray("Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac") << 11
                                          << QStringLiteral("Grüße €");
        QTest::newRow("embedded zero byte") << QByteArray("a\0b", 3) << 3 << QString::fromUtf8("a\0b", 3);
    }

    void inString()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        QFETCH(QString, text);
        ShortString s;
        s.bytes[0] = static_cast<unsigned char>(length);
        std::memcpy(s.data() + 1, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), 255)));
        QCOMPARE(skarbdlg::fromShortString(s.data()), text);
    }

    void noBufferReadsEmpty() { QCOMPARE(skarbdlg::fromShortString(nullptr), QString()); }

    void outString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLen");
        QTest::addColumn<QString>("stored");
        QTest::newRow("fits") << QStringLiteral("heft.fdb") << 255 << QStringLiteral("heft.fdb");
        QTest::newRow("empty") << QString() << 255 << QString();
        QTest::newRow("maximum below the length") << QStringLiteral("abcdef") << 3 << QStringLiteral("abc");
        QTest::newRow("maximum 0") << QStringLiteral("abc") << 0 << QString();
        QTest::newRow("negative maximum") << QStringLiteral("abc") << -5 << QString();
        QTest::newRow("255 bytes whole") << QString(255, u'a') << 255 << QString(255, u'a');
        QTest::newRow("too large maximum cuts at 255") << QString(300, u'a') << 100000 << QString(255, u'a');
        QTest::newRow("umlaut not split") << QStringLiteral("aÄ") << 2 << QStringLiteral("a");
        QTest::newRow("umlaut whole") << QStringLiteral("aÄ") << 3 << QStringLiteral("aÄ");
        QTest::newRow("euro not split 1") << QStringLiteral("ab€") << 3 << QStringLiteral("ab");
        QTest::newRow("euro not split 2") << QStringLiteral("ab€") << 4 << QStringLiteral("ab");
        QTest::newRow("euro whole") << QStringLiteral("ab€") << 5 << QStringLiteral("ab€");
        QTest::newRow("umlauts over 255 bytes") << QString(200, u'ü') << 255 << QString(127, u'ü');
        QTest::newRow("euros over 255 bytes") << QString(100, u'€') << 1000 << QString(85, u'€');
        QTest::newRow("four-byte character") << QStringLiteral("x\U0001F4DA") << 4 << QStringLiteral("x");
    }

    void outString()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLen);
        QFETCH(QString, stored);
        ShortString s;
        s.bytes.fill(0xEE);
        skarbdlg::toShortString(text, maxLen, s.data());
        QCOMPARE(s.text(), stored);
        QCOMPARE(s.length(), int(stored.toUtf8().size()));
        QVERIFY(s.length() <= 255);
        // Nothing is written past the stored text.
        if (s.length() < 255)
            QCOMPARE(s.bytes[size_t(s.length()) + 1], static_cast<unsigned char>(0xEE));
    }

    void clearEmpties()
    {
        ShortString s = skarbdlg::makeShortString(QStringLiteral("alt"));
        skarbdlg::clearShortString(s.data());
        QCOMPARE(s.length(), 0);
        QCOMPARE(s.text(), QString());
        skarbdlg::clearShortString(nullptr);
    }

    void makeShortStringRoundTrip()
    {
        const QString text = QStringLiteral("/home/sammler/Hefte/Übersicht €.fdb");
        QCOMPARE(skarbdlg::makeShortString(text).text(), text);
    }
};

QTEST_APPLESS_MAIN(TestShortString)
#include "tst_ShortString.moc"
