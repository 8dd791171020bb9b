// The calculator of the extras group: key sequences and what the display
// shows after them, and the window's keys and keyboard.
#include "mainwin/commands/Calculator.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestCommandsCalculator : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("start") << "" << "0";
        QTest::newRow("leading zeros") << "007" << "7";
        QTest::newRow("decimal comma") << "12,5" << "12,5";
        QTest::newRow("point types a comma") << "3.25" << "3,25";
        QTest::newRow("one comma only") << "1,,2,3" << "1,23";
        QTest::newRow("comma first") << ",5" << "0,5";
        QTest::newRow("sum") << "12+7=" << "19";
        QTest::newRow("left to right") << "2+3*4=" << "20";
        QTest::newRow("running result") << "2+3*" << "5";
        QTest::newRow("operator replaced") << "9+-4=" << "5";
        QTest::newRow("decimals") << "0,1+0,2=" << "0,3";
        QTest::newRow("division") << "1/4=" << "0,25";
        QTest::newRow("negative result") << "3-5=" << "-2";
        QTest::newRow("division by zero") << "7/0=" << "Fehler";
        QTest::newRow("error holds") << "7/0=5+1=" << "Fehler";
        QTest::newRow("clear after error") << "7/0=C4" << "4";
        QTest::newRow("new number after result") << "2+2=7" << "7";
        QTest::newRow("per cent of the first operand") << "200+10%=" << "220";
        QTest::newRow("per cent alone") << "50%" << "0,5";
        QTest::newRow("product of per cent") << "80*25%=" << "20";
        QTest::newRow("fifteen digits at most") << "12345678901234567" << "123456789012345";
        QTest::newRow("big product") << "99999999*99999999=" << "9,9999998E15";
    }
    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        TCalculatorEngine engine;
        for (QChar c : keys)
            QVERIFY(engine.key(c));
        QCOMPARE(engine.display(), display);
    }

    void signAndCorrections()
    {
        TCalculatorEngine engine;
        engine.changeSign();
        QCOMPARE(engine.display(), QStringLiteral("0"));
        for (QChar c : QStringLiteral("125"))
            engine.key(c);
        engine.changeSign();
        QCOMPARE(engine.display(), QStringLiteral("-125"));
        engine.backspace();
        QCOMPARE(engine.display(), QStringLiteral("-12"));
        engine.backspace();
        engine.backspace();
        QCOMPARE(engine.display(), QStringLiteral("0"));
        // CE clears the entry and keeps the sum begun.
        for (QChar c : QStringLiteral("5+8"))
            engine.key(c);
        engine.clearEntry();
        engine.key(u'2');
        engine.key(u'=');
        QCOMPARE(engine.display(), QStringLiteral("7"));
        QCOMPARE(engine.value(), 7.0);
        QVERIFY(!engine.key(u'x'));
    }

    void window()
    {
        TFrmCalculator calculator;
        QCOMPARE(calculator.windowTitle(), QStringLiteral("Rechner"));
        QTest::keyClicks(&calculator, QStringLiteral("6*7"));
        QTest::keyClick(&calculator, Qt::Key_Return);
        QCOMPARE(calculator.Display->text(), QStringLiteral("42"));
        // The keys on the window type the same.
        const QList<QPushButton *> keys = calculator.findChildren<QPushButton *>();
        auto press = [&](const QString &text) {
            for (QPushButton *key : keys)
                if (key->text() == text)
                    return key->click();
            QFAIL(qPrintable(text));
        };
        press(QStringLiteral("C"));
        press(QStringLiteral("9"));
        press(QStringLiteral("\u00f7"));
        press(QStringLiteral("2"));
        press(QStringLiteral("="));
        QCOMPARE(calculator.Display->text(), QStringLiteral("4,5"));
        press(QStringLiteral("\u00b1"));
        QCOMPARE(calculator.Display->text(), QStringLiteral("-4,5"));
    }
};

QTEST_MAIN(TestCommandsCalculator)
#include "tst_CommandsCalculator.moc"
