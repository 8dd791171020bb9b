#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"

#include <QtTest>

using namespace data;

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

} // namespace

// Field texts in the program's fixed German formats, conversions and the
// messages fields raise.
class TestFields : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("currency");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("editText");
        QTest::addColumn<QString>("displayText");
        const int f = int(FieldType::Float);
        const int d = int(FieldType::DateTime);
        const int i = int(FieldType::Integer);
        QTest::newRow("float with decimal comma") << f << false << QVariant(12.5) << "12,5" << "12,5";
        QTest::newRow("float keeps its digits") << f << false << QVariant(12.34021) << "12,34021" << "12,34021";
        QTest::newRow("whole float") << f << false << QVariant(3.0) << "3" << "3";
        QTest::newRow("currency") << f << true << QVariant(1234.5) << "1234,50" << "1.234,50 €";
        QTest::newRow("negative currency") << f << true << QVariant(-3.0) << "-3,00" << "-3,00 €";
        QTest::newRow("currency rounds") << f << true << QVariant(0.00021) << "0,00" << "0,00 €";
        QTest::newRow("date at midnight leaves the time out") << d << false << QVariant(at(2003, 2, 1)) << "01.02.2003"
                                                              << "01.02.2003";
        QTest::newRow("date with time") << d << false << QVariant(at(2003, 2, 1, 14, 5, 9)) << "01.02.2003 14:05:09"
                                        << "01.02.2003 14:05:09";
        QTest::newRow("integer") << i << false << QVariant(-42) << "-42" << "-42";
        QTest::newRow("null") << f << true << QVariant() << "" << "";
    }

    void texts()
    {
        QFETCH(int, type);
        QFETCH(bool, currency);
        QFETCH(QVariant, value);
        QFETCH(QString, editText);
        QFETCH(QString, displayText);
        auto field = Field::create(QStringLiteral("F"), FieldType(type));
        if (auto* f = dynamic_cast<FloatField*>(field.get()))
            f->setCurrency(currency);
        field->setValue(value);
        QCOMPARE(field->text(), editText);
        QCOMPARE(field->displayText(), displayText);
    }

    void parsing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("error");
        const int f = int(FieldType::Float);
        const int d = int(FieldType::DateTime);
        const int i = int(FieldType::SmallInt);
        const int s = int(FieldType::String);
        QTest::newRow("decimal comma") << f << "12,5" << QVariant(12.5) << "";
        QTest::newRow("thousands") << f << "1.234,56" << QVariant(1234.56) << "";
        QTest::newRow("point is no decimal separator") << f << "12.5" << QVariant() << "'12.5' ist kein gültiger Gleitkommawert für das Feld 'F'";
        QTest::newRow("empty number is null") << f << "  " << QVariant() << "";
        QTest::newRow("date") << d << "1.2.2003" << QVariant(at(2003, 2, 1)) << "";
        QTest::newRow("two-digit year") << d << "01.02.03" << QVariant(at(2003, 2, 1)) << "";
        QTest::newRow("date and time") << d << "01.02.2003 7:30" << QVariant(at(2003, 2, 1, 7, 30)) << "";
        QTest::newRow("no such day") << d << "31.02.2003" << QVariant() << "'31.02.2003' ist kein gültiges Datum und Uhrzeit für das Feld 'F'";
        QTest::newRow("integer") << i << " 17 " << QVariant(17) << "";
        QTest::newRow("not an integer") << i << "1x" << QVariant() << "'1x' ist kein gültiger Integerwert für das Feld 'F'";
        QTest::newRow("beyond smallint") << i << "40000" << QVariant()
                                         << "40000 ist kein gültiger Wert für das Feld 'F'. Der zulässige Bereich ist -32768 bis 32767";
        QTest::newRow("empty text is null") << s << "" << QVariant() << "";
        QTest::newRow("a blank stays") << s << " " << QVariant(QStringLiteral(" ")) << "";
        QTest::newRow("cut to the size") << s << "abcdefgh" << QVariant(QStringLiteral("abcde")) << "";
    }

    void parsing()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        QFETCH(QString, error);
        auto field = Field::create(QStringLiteral("F"), FieldType(type), 5);
        try {
            field->setText(text);
            QVERIFY2(error.isEmpty(), "no error raised");
            QCOMPARE(field->value(), expected);
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), error);
        }
    }

    void rangeMessageUsesTheDisplayName()
    {
        IntegerField field(QStringLiteral("GESCHICHTENNR"), FieldType::SmallInt);
        field.setDisplayLabel(QStringLiteral("Nr."));
        field.setMinValue(1);
        field.setMaxValue(99);
        field.setAsInteger(0);
        try {
            field.checkRange();
            QFAIL("no range error");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("0 ist kein gültiger Wert für das Feld 'Nr.'. Der zulässige Bereich ist 1 bis 99"));
        }
        field.setMaxValue(2.5);
        field.setAsInteger(3);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, field.checkRange());
        field.setAsInteger(2);
        field.checkRange();
    }

    void validateRunsBeforeAndChangeAfterTheValueIsStored()
    {
        MemDataSet ds;
        Field& name = ds.addFieldDef(QStringLiteral("NAME"), FieldType::String, 20);
        ds.open();
        QStringList log;
        name.onValidate = [&](Field& f) {
            log.append(QStringLiteral("validate %1 (old %2)").arg(f.asString(), f.oldValue().toString()));
            if (f.asString() == QLatin1String("bad"))
                throw DatabaseError(QStringLiteral("nein"));
        };
        name.onChange = [&](Field& f) { log.append(QStringLiteral("change %1").arg(f.asString())); };
        ds.insert();
        name.setAsString(QStringLiteral("good"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, name.setAsString(QStringLiteral("bad")));
        QCOMPARE(name.asString(), QStringLiteral("good"));
        QCOMPARE(log, QStringList({"validate good (old )", "change good", "validate bad (old )"}));
    }

    void writingOutsideEditingFails()
    {
        MemDataSet ds;
        Field& name = ds.addFieldDef(QStringLiteral("NAME"), FieldType::String, 20);
        ds.appendValues({QStringLiteral("a")});
        QVERIFY_THROWS_EXCEPTION(DatabaseError, name.setAsString(QStringLiteral("x")));
        ds.open();
        try {
            name.setAsString(QStringLiteral("x"));
            QFAIL("wrote in browse state");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Datenmenge befindet sich nicht im Bearbeitungs- oder Einfügemodus"));
        }
        name.setReadOnly(true);
        ds.edit();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, name.setAsString(QStringLiteral("x")));
        QCOMPARE(name.asString(), QStringLiteral("a"));
    }

    void conversionsBetweenTypes()
    {
        MemDataSet ds;
        Field& n = ds.addFieldDef(QStringLiteral("N"), FieldType::SmallInt);
        Field& p = ds.addFieldDef(QStringLiteral("P"), FieldType::Float);
        Field& d = ds.addFieldDef(QStringLiteral("D"), FieldType::DateTime);
        Field& m = ds.addFieldDef(QStringLiteral("M"), FieldType::Memo);
        ds.open();
        ds.insert();
        n.setAsString(QStringLiteral("7"));
        p.setAsInteger(3);
        d.setAsVariant(QDate(2001, 5, 6));
        m.setAsString(QStringLiteral("Größe"));
        QCOMPARE(n.asFloat(), 7.0);
        QCOMPARE(n.asString(), QStringLiteral("7"));
        QCOMPARE(p.value(), QVariant(3.0));
        QCOMPARE(d.asDateTime(), at(2001, 5, 6));
        QCOMPARE(d.asString(), QStringLiteral("06.05.2001"));
        QCOMPARE(m.displayText(), QStringLiteral("(MEMO)"));
        QCOMPARE(m.asBytes(), QByteArray("Gr\xf6\xdf" "e"));
        m.clear();
        QCOMPARE(m.displayText(), QStringLiteral("(memo)"));
        QVERIFY(m.isNull());
    }

    void defaultsOfPresentation()
    {
        StringField s(QStringLiteral("titel"), 60);
        IntegerField i(QStringLiteral("NR"));
        FloatField f(QStringLiteral("PREIS"));
        QCOMPARE(s.fieldName(), QStringLiteral("TITEL"));
        QCOMPARE(s.displayWidth(), 60);
        QCOMPARE(s.alignment(), Alignment::Left);
        QCOMPARE(i.alignment(), Alignment::Right);
        QCOMPARE(f.displayWidth(), 10);
        s.setDisplayLabel(QStringLiteral("Titel"));
        QCOMPARE(s.displayName(), QStringLiteral("Titel"));
    }
};

QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
