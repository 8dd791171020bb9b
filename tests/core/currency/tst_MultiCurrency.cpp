#include "core/currency/CurrencyCode.h"
#include "core/currency/MultiCurrency.h"
#include "core/util/AppError.h"
#include "platform/data/GermanFormat.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"

#include <QTest>

#include <stdexcept>

namespace {

// The issues table in small: a title and the cover price.
struct Issues
{
    data::MemDataSet dataSet;
    TMCurrencyField *price = nullptr;
    TMultiCurrency multi;

    explicit Issues(const QVariant &value, bool showAsMulti = true)
    {
        dataSet.addFieldDef("TITEL", data::FieldType::String, 40);
        price = &dataSet.addField<TMCurrencyField>(QStringLiteral("COVERPREIS"));
        dataSet.setRows({{QStringLiteral("Heft 1"), value}});
        dataSet.open();
        multi.SetDataSet(&dataSet);
        multi.SetShowAsMulti(showAsMulti);
    }
};

} // namespace

class TestMultiCurrency : public QObject
{
    Q_OBJECT

private slots:
    void displayText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("euroSign");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("edit");
        QTest::newRow("DM") << QVariant(5.00011) << true << "€" << "5,00 DM" << "5,00011";
        QTest::newRow("switch off") << QVariant(5.00011) << false << "€" << QString::fromUtf8("5,00 €") << "5,00011";
        QTest::newRow("euro of 0") << QVariant(0.00021) << true << "€" << QString::fromUtf8("0,00 €") << "0,00021";
        QTest::newRow("own euro sign") << QVariant(0.00021) << true << "EUR" << "0,00 EUR" << "0,00021";
        QTest::newRow("dollar") << QVariant(12.34031) << true << "€" << "12,34 $" << "12,34031";
        QTest::newRow("Swiss franc") << QVariant(1.5006) << true << "€" << "1,50 SFR" << "1,5006";
        QTest::newRow("cents of a large amount") << QVariant(123456.78021) << true << "€"
                                                 << QString::fromUtf8("123.456,78 €") << "123456,78021";
        QTest::newRow("large, switch off") << QVariant(123456.78) << false << "€"
                                           << QString::fromUtf8("123.456,78 €") << "123456,78";
        QTest::newRow("negative DM") << QVariant(-5.00011) << true << "€" << "-5,00 DM" << "-5,00011";
        QTest::newRow("not coded") << QVariant(7.5) << true << "€" << QString::fromUtf8("7,50 €") << "7,50";
        QTest::newRow("empty") << QVariant() << true << "€" << "" << "";
    }

    void displayText()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, multi);
        QFETCH(QString, euroSign);
        QFETCH(QString, display);
        QFETCH(QString, edit);
        Issues issues(value, multi);
        issues.multi.SetEuroSign(euroSign);
        QCOMPARE(issues.price->displayText(), display);
        QCOMPARE(issues.price->text(), edit);
        // The edit text written back as it stands keeps the value and its currency.
        if (value.isValid()) {
            issues.dataSet.edit();
            issues.price->setText(edit);
            QCOMPARE(issues.price->asFloat(), value.toDouble());
            QCOMPARE(issues.price->displayText(), display);
            issues.dataSet.cancel();
        }
    }

    // Typing over the old value, as an edit control does.
    void typing_data()
    {
        QTest::addColumn<QVariant>("oldValue");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("display");
        QTest::newRow("5 over DM") << QVariant(3.50011) << "5" << true << 5.00011 << "5,00 DM";
        QTest::newRow("switch off: as typed") << QVariant(3.50011) << "5" << false << 5.0 << QString::fromUtf8("5,00 €");
        QTest::newRow("over an uncoded value") << QVariant(3.5) << "5" << true << 5.0 << QString::fromUtf8("5,00 €");
        QTest::newRow("code digits typed") << QVariant(3.50011) << "5,00031" << true << 5.00031 << "5,00 $";
        QTest::newRow("over an empty value") << QVariant() << "4" << true << 4.0 << QString::fromUtf8("4,00 €");
        QTest::newRow("negative over euro") << QVariant(1.00021) << "-2,5" << true << -2.50021 << QString::fromUtf8("-2,50 €");
        QTest::newRow("thousands over lira") << QVariant(1.00041) << "123.456,78" << true << 123456.78041
                                             << "123.456,78 LI";
    }

    void typing()
    {
        QFETCH(QVariant, oldValue);
        QFETCH(QString, typed);
        QFETCH(bool, multi);
        QFETCH(double, stored);
        QFETCH(QString, display);
        Issues issues(oldValue, multi);
        issues.dataSet.edit();
        issues.price->setText(typed);
        QCOMPARE(issues.price->asFloat(), stored);
        QCOMPARE(issues.price->displayText(), display);
        issues.dataSet.post();
        QCOMPARE(issues.price->asFloat(), stored);
    }

    void setFieldCurrencyFromBrowsing()
    {
        Issues issues(12.34021);
        issues.multi.SetFieldCurrency("coverpreis", CurrencyConstant(CurrencyCode::Dollar));
        QCOMPARE(issues.dataSet.state(), data::DataSetState::Browse);
        QCOMPARE(issues.dataSet.rows().front().at(1).toDouble(), 12.34031);
        QCOMPARE(issues.multi.GetFieldCurrencySymbol("COVERPREIS"), QString("$"));
    }

    void setFieldCurrencyWhileEditing()
    {
        Issues issues(0.0);
        issues.dataSet.edit();
        issues.multi.SetFieldCurrency("COVERPREIS", CurrencyConstant(CurrencyCode::Euro));
        QCOMPARE(issues.dataSet.state(), data::DataSetState::Edit);
        QCOMPARE(issues.price->asFloat(), 0.00021);
        QCOMPARE(issues.multi.GetFieldCurrencySymbol("COVERPREIS"), QString::fromUtf8("€"));
    }

    void failedChangeIsReportedAndCancelled()
    {
        ui::MessageScript script;
        Issues issues(3.50011);
        issues.price->onValidate = [](data::Field &) { throw std::runtime_error("Preis gesperrt"); };
        issues.multi.SetFieldCurrency("COVERPREIS", CurrencyConstant(CurrencyCode::Franc));
        QCOMPARE(script.texts(), QStringList{"Preis gesperrt"});
        QCOMPARE(issues.dataSet.state(), data::DataSetState::Browse);
        QCOMPARE(issues.price->asFloat(), 3.50011);
    }

    void findCurrencyField()
    {
        Issues issues(1.0);
        QCOMPARE(issues.multi.FindCurrencyField("CoverPreis"), issues.price);
        try {
            issues.multi.FindCurrencyField("PREIS");
            QFAIL("no error");
        } catch (const AppError &error) {
            QCOMPARE(error.message(), QString("Das Feld 'PREIS' wurde nicht gefunden"));
        }
        try {
            issues.multi.SetFieldCurrency("TITEL", CurrencyConstant(CurrencyCode::DM));
            QFAIL("no error");
        } catch (const AppError &error) {
            QCOMPARE(error.message(), QString("Wrong FieldClass : TITEL\r Only TMultiCurrency allowed."));
        }
    }

    void withoutDataSet()
    {
        TMultiCurrency multi;
        multi.SetDataSet(nullptr);
        QCOMPARE(multi.DataSet(), nullptr);
        QCOMPARE(multi.FindCurrencyField("COVERPREIS"), nullptr);
        QCOMPARE(multi.GetFieldCurrencySymbol("COVERPREIS"), QString());
        multi.SetFieldCurrency("COVERPREIS", CurrencyConstant(CurrencyCode::DM));
        multi.SetShowAsMulti(true);
        QVERIFY(multi.showAsMulti());

        // A dataset that goes away leaves the component without one.
        auto *dataSet = new data::MemDataSet;
        multi.SetDataSet(dataSet);
        multi.SetDataSet(nullptr); // ignored
        QCOMPARE(multi.DataSet(), dataSet);
        delete dataSet;
        QCOMPARE(multi.DataSet(), nullptr);
    }

    void switchReachesEveryCurrencyField()
    {
        Issues issues(5.00011, false);
        QVERIFY(!issues.price->ShowAsMulti());
        issues.multi.SetShowAsMulti(true);
        QVERIFY(issues.price->ShowAsMulti());
        issues.multi.SetEuroSign("EUR");
        QCOMPARE(issues.price->EuroSign(), QString("EUR"));
    }

    void switchRedrawsTheControls()
    {
        Issues issues(5.00011, false);
        data::DataSource source;
        source.setDataSet(&issues.dataSet);
        int redraws = 0;
        source.onDataChange = [&](data::DataSource &, data::Field *) { ++redraws; };
        issues.multi.SetShowAsMulti(true);
        QVERIFY(redraws > 0);
        QCOMPARE(issues.price->displayText(), QString("5,00 DM"));
    }
};

int main(int argc, char **argv)
{
    ui::Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestMultiCurrency test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MultiCurrency.moc"
