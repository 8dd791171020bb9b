#include "core/currency/CurrencyCode.h"

#include <QTest>

class TestCurrencyCode : public QObject
{
    Q_OBJECT

private slots:
    void roundDecimals_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 2 << 2.345 << 2.35;
        QTest::newRow("below half") << 2 << 2.344 << 2.34;
        QTest::newRow("negative half: away from zero") << 2 << -2.345 << -2.35;
        QTest::newRow("negative below half") << 2 << -2.344 << -2.34;
        QTest::newRow("code dropped") << 2 << 12.34021 << 12.34;
        QTest::newRow("cents kept") << 2 << 123456.78 << 123456.78;
        QTest::newRow("whole") << 0 << 7.5 << 8.0;
        QTest::newRow("tiny positive becomes 0") << 9 << 0.00000001 << 0.0;
        QTest::newRow("tiny negative becomes 0") << 9 << -0.00000001 << 0.0;
        QTest::newRow("just above the limit") << 9 << 0.000000011 << 0.000000011;
        QTest::newRow("rounds to zero") << 2 << 0.004 << 0.0;
    }

    void roundDecimals()
    {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(double, expected);
        const double result = RoundDecimals(decimals, value);
        QCOMPARE(result, expected);
        if (expected == 0.0)
            QVERIFY(!std::signbit(result)); // exactly 0, not -0
    }

    // Old value, new value typed over it, stored value, its digit.
    void takeOverCurrency_data()
    {
        QTest::addColumn<double>("oldValue");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("digit");
        QTest::newRow("5 over DM") << 3.50011 << 5.0 << 5.00011 << 1;
        QTest::newRow("over euro") << 0.00021 << 2.5 << 2.50021 << 2;
        QTest::newRow("over Swiss franc") << 9.99061 << 1.25 << 1.25061 << 6;
        // A third decimal makes a value count as coded: it is stored as typed.
        QTest::newRow("three decimals") << 9.99061 << 1.234 << 1.234 << 0;
        QTest::newRow("over an uncoded value") << 3.5 << 5.0 << 5.0 << 0;
        QTest::newRow("coded value kept") << 3.50011 << 7.00031 << 7.00031 << 3;
        QTest::newRow("cents of a large amount") << 1.00021 << 123456.78 << 123456.78021 << 2;
        QTest::newRow("negative over DM") << 3.50011 << -5.0 << -5.00011 << 1;
        QTest::newRow("over a negative dollar value") << -2.00031 << 4.0 << 4.00031 << 3;
        QTest::newRow("over an empty value") << 0.0 << 4.0 << 4.0 << 0;
    }

    void takeOverCurrency()
    {
        QFETCH(double, oldValue);
        QFETCH(double, typed);
        QFETCH(double, stored);
        QFETCH(int, digit);
        const double result = TakeOverCurrency(oldValue, typed);
        QCOMPARE(result, stored);
        QCOMPARE(CurrencyDigit(result), digit);
        QCOMPARE(RoundDecimals(2, result), RoundDecimals(2, typed));
    }

    void switchCurrency_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("expected");
        QTest::newRow("euro to dollar") << 12.34021 << int(CurrencyCode::Dollar) << 12.34031;
        QTest::newRow("euro of 0") << 0.0 << int(CurrencyCode::Euro) << 0.00021;
        QTest::newRow("uncoded to DM") << 5.0 << int(CurrencyCode::DM) << 5.00011;
        QTest::newRow("cents kept") << 123456.78 << int(CurrencyCode::Euro) << 123456.78021;
        QTest::newRow("negative to lira") << -3.2 << int(CurrencyCode::Lira) << -3.20041;
        QTest::newRow("to franc") << 1.99011 << int(CurrencyCode::Franc) << 1.99051;
        QTest::newRow("to none") << 12.34021 << int(CurrencyCode::None) << 12.34;
    }

    void switchCurrency()
    {
        QFETCH(double, value);
        QFETCH(int, code);
        QFETCH(double, expected);
        const double result = AddCurrencyCode(CurrencyConstant(static_cast<CurrencyCode>(code)), value);
        QCOMPARE(result, expected);
        QCOMPARE(CurrencyDigit(result), code);
        QCOMPARE(IsCurrencyCoded(result), code != 0);
    }

    void codeDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digit");
        QTest::addColumn<bool>("coded");
        QTest::newRow("euro") << 12.34021 << 2 << true;
        QTest::newRow("plain") << 12.34 << 0 << false;
        QTest::newRow("third decimal only") << 12.345 << 0 << true;
        QTest::newRow("digit 9") << 1.00091 << 9 << true;
        QTest::newRow("whole") << 7.0 << 0 << false;
        QTest::newRow("almost whole") << 6.9999999 << 0 << false;
        QTest::newRow("negative DM") << -5.00011 << 1 << true;
        QTest::newRow("large") << 98765432.10061 << 6 << true;
    }

    void codeDigits()
    {
        QFETCH(double, value);
        QFETCH(int, digit);
        QFETCH(bool, coded);
        QCOMPARE(CurrencyDigit(value), digit);
        QCOMPARE(IsCurrencyCoded(value), coded);
    }

    void symbols_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("euroSign");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("none") << 0 << "€" << QString::fromUtf8("€");
        QTest::newRow("DM") << 1 << "€" << "DM";
        QTest::newRow("euro") << 2 << "EUR" << "EUR";
        QTest::newRow("empty euro sign") << 2 << "" << QString::fromUtf8("€");
        QTest::newRow("dollar") << 3 << "€" << "$";
        QTest::newRow("lira") << 4 << "€" << "LI";
        QTest::newRow("franc") << 5 << "€" << "FR";
        QTest::newRow("Swiss franc") << 6 << "€" << "SFR";
        QTest::newRow("outside") << 8 << "€" << QString::fromUtf8("€");
    }

    void symbols()
    {
        QFETCH(int, digit);
        QFETCH(QString, euroSign);
        QFETCH(QString, symbol);
        QCOMPARE(CurrencySymbol(digit, euroSign), symbol);
    }
};

QTEST_GUILESS_MAIN(TestCurrencyCode)
#include "tst_CurrencyCode.moc"
