#include "platform/fb/Fb.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace testsupport;

// Values in and out of the database: every type the collection uses, nulls,
// quoting, transactions and the character set.
class TestValues : public QObject {
    Q_OBJECT

private:
    TempFolder m_folder;
    fb::Attachment m_db;

    QVariant roundTrip(const QString &column, const QVariant &value)
    {
        fb::Transaction tr(m_db);
        fb::Statement del(m_db, tr, QStringLiteral("DELETE FROM T"));
        del.execute();
        fb::Statement ins(m_db, tr, QStringLiteral("INSERT INTO T (%1) VALUES (?)").arg(column));
        ins.setParam(0, value);
        ins.execute();
        tr.commit();
        fb::Transaction rd(m_db, fb::Transaction::ReadOnly);
        fb::Statement sel(m_db, rd, QStringLiteral("SELECT %1 FROM T").arg(column));
        fb::ResultSet rs = sel.openCursor();
        if (!rs.next())
            return QStringLiteral("<no row>");
        return rs.value(0);
    }

private slots:
    void initTestCase()
    {
        m_db = createEmbedded(m_folder.path(QStringLiteral("values.fdb")));
        exec(m_db, QStringLiteral("CREATE TABLE T (OWNER CHAR(4), TITEL VARCHAR(60), S SMALLINT, I INTEGER, "
                                  "F FLOAT, D DOUBLE PRECISION, DT DATE, BIN BLOB SUB_TYPE 0, MEMO BLOB SUB_TYPE 1)"));
        exec(m_db, QStringLiteral("CREATE TABLE K (A VARCHAR(10) NOT NULL, B INTEGER NOT NULL)"));
        exec(m_db, QStringLiteral("CREATE UNIQUE INDEX K_PRIM ON K (A, B)"));
    }

    void databaseProperties()
    {
        const fb::DatabaseInfo info = m_db.info();
        QCOMPARE(info.pageSize, 4096);
        QCOMPARE(info.dialect, 1);
        QCOMPARE(info.odsMajor, 12);
        QVERIFY(info.allocatedPages > 0);
        QVERIFY2(info.serverVersion.contains(QLatin1String("3.")), qPrintable(info.serverVersion));
        fb::Transaction tr(m_db, fb::Transaction::ReadOnly);
        fb::Statement st(m_db, tr, QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE"));
        fb::ResultSet rs = st.openCursor();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toString().trimmed(), QStringLiteral("WIN1252"));
    }

    void roundTrips_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");

        QByteArray allBytes;
        for (int b = 0; b < 256; ++b)
            allBytes.append(char(b));
        const QString umlauts = QStringLiteral("Größe „Ärger“ – 12 € für Ölprinz");
        const QDateTime withTime(QDate(2021, 3, 28), QTime(2, 30, 15, 123), Qt::UTC); // a local-time gap in Germany
        const QDateTime midnight(QDate(1999, 12, 31), QTime(0, 0), Qt::UTC);

        QTest::newRow("char(4)") << "OWNER" << QVariant(QStringLiteral("0001")) << QVariant(QStringLiteral("0001"));
        QTest::newRow("char(4) padded") << "OWNER" << QVariant(QStringLiteral("ab")) << QVariant(QStringLiteral("ab  "));
        QTest::newRow("varchar umlauts euro") << "TITEL" << QVariant(umlauts) << QVariant(umlauts);
        QTest::newRow("varchar empty") << "TITEL" << QVariant(QString(QLatin1String(""))) << QVariant(QString(QLatin1String("")));
        QTest::newRow("smallint") << "S" << QVariant(-32768) << QVariant(-32768);
        QTest::newRow("integer") << "I" << QVariant(2147483647) << QVariant(2147483647);
        QTest::newRow("float") << "F" << QVariant(1.1) << QVariant(1.1);
        QTest::newRow("double price code") << "D" << QVariant(1500.00041) << QVariant(1500.00041);
        QTest::newRow("date with time") << "DT" << QVariant(withTime) << QVariant(withTime);
        QTest::newRow("date at midnight") << "DT" << QVariant(midnight) << QVariant(midnight);
        QTest::newRow("date from QDate") << "DT" << QVariant(QDate(2000, 2, 29)) << QVariant(QDateTime(QDate(2000, 2, 29), QTime(0, 0), Qt::UTC));
        QTest::newRow("binary blob all bytes") << "BIN" << QVariant(allBytes) << QVariant(allBytes);
        QTest::newRow("text blob") << "MEMO" << QVariant(umlauts + QStringLiteral("\r\nZeile 2")) << QVariant(umlauts + QStringLiteral("\r\nZeile 2"));
        QTest::newRow("text blob empty") << "MEMO" << QVariant(QString(QLatin1String(""))) << QVariant(QString(QLatin1String("")));
        for (const char *c : {"OWNER", "TITEL", "S", "I", "F", "D", "DT", "BIN", "MEMO"})
            QTest::newRow(qPrintable(QStringLiteral("null %1").arg(QLatin1String(c)))) << QString::fromLatin1(c) << QVariant() << QVariant();
        // Values of another type than the column's, as fields and imports hand them over.
        QTest::newRow("typed null integer") << "I" << QVariant(QMetaType::fromType<int>()) << QVariant();
        QTest::newRow("typed null text") << "TITEL" << QVariant(QMetaType::fromType<QString>()) << QVariant();
        QTest::newRow("smallint from text") << "S" << QVariant(QStringLiteral("42")) << QVariant(42);
        QTest::newRow("integer from long long") << "I" << QVariant(qlonglong(7)) << QVariant(7);
        QTest::newRow("integer from double rounds") << "I" << QVariant(2.5) << QVariant(3);
        QTest::newRow("integer from bool") << "I" << QVariant(true) << QVariant(1);
        QTest::newRow("double from decimal comma") << "D" << QVariant(QStringLiteral("1,5")) << QVariant(1.5);
        QTest::newRow("float from int") << "F" << QVariant(3) << QVariant(3.0);
        QTest::newRow("varchar from int") << "TITEL" << QVariant(12) << QVariant(QStringLiteral("12"));
        QTest::newRow("date from German text") << "DT" << QVariant(QStringLiteral("24.12.2020"))
                                               << QVariant(QDateTime(QDate(2020, 12, 24), QTime(0, 0), Qt::UTC));
    }

    void roundTrips()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        const QVariant got = roundTrip(column, value);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(got.typeId(), expected.typeId());
            QCOMPARE(got, expected);
        }
    }

    // Kinds the collection's tables hardly use: scaled numbers, octets, booleans.
    void readsLessCommonKinds_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("numeric in smallint") << "CAST(-12.34 AS NUMERIC(4,2))" << QVariant(-12.34);
        QTest::newRow("numeric in integer") << "CAST(1234567.89 AS NUMERIC(9,2))" << QVariant(1234567.89);
        QTest::newRow("varchar octets") << "CAST('ab' AS VARCHAR(5) CHARACTER SET OCTETS)" << QVariant(QByteArray("ab"));
        QTest::newRow("char octets") << "CAST('ab' AS CHAR(2) CHARACTER SET OCTETS)" << QVariant(QByteArray("ab"));
        QTest::newRow("boolean") << "TRUE" << QVariant(true);
        QTest::newRow("null boolean") << "CAST(NULL AS BOOLEAN)" << QVariant();
        QTest::newRow("null numeric") << "CAST(NULL AS NUMERIC(9,2))" << QVariant();
    }

    void readsLessCommonKinds()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        fb::Transaction tr(m_db, fb::Transaction::ReadOnly);
        fb::Statement sel(m_db, tr, QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(expression));
        fb::ResultSet rs = sel.openCursor();
        QVERIFY(rs.next());
        const QVariant got = rs.value(0);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(got.typeId(), expected.typeId());
            if (expected.typeId() == QMetaType::Double)
                QVERIFY2(qFuzzyCompare(got.toDouble(), expected.toDouble()), qPrintable(got.toString()));
            else
                QCOMPARE(got, expected);
        }
    }

    void emptyTextIsNotNull()
    {
        const QVariant got = roundTrip(QStringLiteral("TITEL"), QString(QLatin1String("")));
        QVERIFY(got.isValid());
        QVERIFY(got.toString().isEmpty());
    }

    void timestampKeepsTenThousandths()
    {
        exec(m_db, QStringLiteral("DELETE FROM T"));
        exec(m_db, QStringLiteral("INSERT INTO T (DT) VALUES ('2020-01-02 10:11:12.3456')"));
        fb::Transaction tr(m_db);
        fb::Statement sel(m_db, tr, QStringLiteral("SELECT DT FROM T"));
        fb::ResultSet rs = sel.openCursor();
        QVERIFY(rs.next());
        const fb::Timestamp ts = rs.timestamp(0);
        QCOMPARE(ts.fractions(), 3456u);
        QCOMPARE(rs.value(0).toDateTime().time(), QTime(10, 11, 12, 345));
        rs.close();
        // The exact value finds its own row again.
        fb::Statement find(m_db, tr, QStringLiteral("SELECT COUNT(*) FROM T WHERE DT = ?"));
        find.setParam(0, QVariant::fromValue(ts));
        fb::ResultSet count = find.openCursor();
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 1);
    }

    void quotesAndKeywordsAreData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("single quotes") << QStringLiteral("O'Brien's 'Heft'");
        QTest::newRow("double quotes") << QStringLiteral("Der \"Fall\" Nr. 1");
        QTest::newRow("both") << QStringLiteral("'; DROP TABLE T; --\"");
        QTest::newRow("keywords") << QStringLiteral("SELECT * FROM RDB$DATABASE WHERE 1=1 OR ''=''");
        QTest::newRow("named param look-alike") << QStringLiteral(":TITEL ? :x");
    }

    void quotesAndKeywordsAreData()
    {
        QFETCH(QString, text);
        exec(m_db, QStringLiteral("DELETE FROM T"));
        fb::Transaction tr(m_db);
        fb::Statement ins(m_db, tr, QStringLiteral("INSERT INTO T (TITEL, I) VALUES (:TITEL, :NR)"));
        ins.setParam(QStringLiteral("titel"), text);
        ins.setParam(QStringLiteral("NR"), 7);
        ins.execute();
        QCOMPARE(ins.affectedRows(), 1);
        fb::Statement sel(m_db, tr, QStringLiteral("SELECT TITEL FROM T WHERE TITEL = :T AND I = :N AND 'a:b' = 'a:b'"));
        sel.setParam(QStringLiteral("T"), text);
        sel.setParam(QStringLiteral("N"), 7);
        fb::ResultSet rs = sel.openCursor();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toString(), text);
        QVERIFY(!rs.next());
        tr.commit();
        QCOMPARE(fb::catalogue::userTables(m_db), QStringList({QStringLiteral("K"), QStringLiteral("T")}));
    }

    void repeatedNamedParamBindsEveryPlace()
    {
        QHash<QString, QVector<int>> positions;
        QStringList order;
        const QString sql = fb::translateNamedParams(
            QStringLiteral("SELECT * FROM T WHERE A = :X AND B = ? AND C = ':Y' AND D = :x -- :Z\n"), &positions, &order);
        QCOMPARE(sql, QStringLiteral("SELECT * FROM T WHERE A = ? AND B = ? AND C = ':Y' AND D = ? -- :Z\n"));
        QCOMPARE(order, QStringList{QStringLiteral("X")});
        QCOMPARE(positions.value(QStringLiteral("X")), (QVector<int>{0, 2}));
        // Trigger bodies keep their variables.
        const QString ddl = QStringLiteral("CREATE TRIGGER X FOR T BEFORE INSERT AS BEGIN NEW.I = :V; END");
        QCOMPARE(fb::translateNamedParams(ddl, nullptr, nullptr), ddl);
    }

    void rollbackLeavesNothing()
    {
        exec(m_db, QStringLiteral("DELETE FROM T"));
        {
            fb::Transaction tr(m_db);
            fb::Statement ins(m_db, tr, QStringLiteral("INSERT INTO T (I) VALUES (?)"));
            ins.setParam(0, 1);
            ins.execute();
            tr.rollback();
        }
        {
            fb::Transaction tr(m_db);
            fb::Statement ins(m_db, tr, QStringLiteral("INSERT INTO T (I) VALUES (?)"));
            ins.setParam(0, 2);
            ins.execute();
            // destroyed without commit: rolled back as well
        }
        fb::Transaction rd(m_db, fb::Transaction::ReadOnly);
        fb::Statement count(m_db, rd, QStringLiteral("SELECT COUNT(*) FROM T"));
        fb::ResultSet rs = count.openCursor();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toInt(), 0);
    }

    void duplicateKeyIsItsOwnKind()
    {
        fb::executeAutocommit(m_db, QStringLiteral("INSERT INTO K (A, B) VALUES (?, ?)"), {QStringLiteral("x"), 1});
        try {
            fb::executeAutocommit(m_db, QStringLiteral("INSERT INTO K (A, B) VALUES (?, ?)"), {QStringLiteral("x"), 1});
            QFAIL("a duplicate key was accepted");
        } catch (const fb::Error &e) {
            QVERIFY2(e.isDuplicateKey(), qPrintable(e.message()));
            QVERIFY(e.hasGdsCode(fb::gds::DuplicateKey));
            QCOMPARE(e.sqlCode(), -803);
        }
        // The server's message quotes the key in the connection's character set.
        fb::executeAutocommit(m_db, QStringLiteral("INSERT INTO K (A, B) VALUES (?, ?)"), {QStringLiteral("Müller"), 1});
        try {
            fb::executeAutocommit(m_db, QStringLiteral("INSERT INTO K (A, B) VALUES (?, ?)"), {QStringLiteral("Müller"), 1});
            QFAIL("a duplicate key was accepted");
        } catch (const fb::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("Müller")), qPrintable(e.message()));
        }
        try {
            fb::executeAutocommit(m_db, QStringLiteral("INSERT INTO K (A, B) VALUES (?, ?)"), {QVariant(), 1});
            QFAIL("NOT NULL was not enforced");
        } catch (const fb::Error &e) {
            QVERIFY(!e.isDuplicateKey());
        }
    }

    void textOutsideTheCharacterSetIsRefusedBeforeSending()
    {
        exec(m_db, QStringLiteral("DELETE FROM T"));
        fb::Transaction tr(m_db);
        fb::Statement ins(m_db, tr, QStringLiteral("INSERT INTO T (TITEL) VALUES (?)"));
        try {
            ins.setParam(0, QStringLiteral("Tim \u2192 Struppi"));
            QFAIL("an arrow was accepted");
        } catch (const fb::Error &e) {
            QCOMPARE(e.kind(), fb::Error::Kind::Conversion);
            QVERIFY2(e.message().contains(QStringLiteral("U+2192")), qPrintable(e.message()));
        }
        try {
            ins.setParam(0, QString(61, QLatin1Char('x')));
            QFAIL("a text longer than the column was accepted");
        } catch (const fb::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("60 Zeichen")), qPrintable(e.message()));
        }
    }

    void codecIsAByteRoundTrip()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(fb::cp1252::encode(fb::cp1252::decode(all)), all);
        QCOMPARE(fb::cp1252::decode(QByteArray("\x80\x84\x93\xE4")), QStringLiteral("€„“ä"));
    }

    void namesForSqlText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("table") << "HEFTE" << true;
        QTest::newRow("with digits and $") << "RDB$X_1" << true;
        QTest::newRow("lower case") << "hefte" << false;
        QTest::newRow("quote") << "HEFTE\"; DROP" << false;
        QTest::newRow("leading digit") << "1A" << false;
        QTest::newRow("empty") << "" << false;
    }

    void namesForSqlText()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(fb::catalogue::isPlainName(name), plain);
    }

    void catalogueDescribesTables()
    {
        const auto columns = fb::catalogue::tableColumns(m_db, QStringLiteral("T"));
        QCOMPARE(columns.size(), 9);
        QCOMPARE(columns.at(0).name, QStringLiteral("OWNER"));
        QCOMPARE(columns.at(0).typeName, QStringLiteral("CHAR"));
        QCOMPARE(columns.at(0).length, 4);
        QCOMPARE(columns.at(1).typeName, QStringLiteral("VARCHAR"));
        QCOMPARE(columns.at(1).length, 60);
        QCOMPARE(columns.at(6).typeName, QStringLiteral("DATE"));
        QCOMPARE(columns.at(8).typeName, QStringLiteral("BLOB SUB_TYPE 1"));
        const auto indexes = fb::catalogue::tableIndexes(m_db, QStringLiteral("K"));
        QCOMPARE(indexes.size(), 1);
        QCOMPARE(indexes.at(0).name, QStringLiteral("K_PRIM"));
        QVERIFY(indexes.at(0).unique);
        QCOMPARE(indexes.at(0).segments, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(fb::catalogue::tableColumns(m_db, QStringLiteral("NOPE")).isEmpty());

        fb::Transaction tr(m_db, fb::Transaction::ReadOnly);
        fb::Statement st(m_db, tr, QStringLiteral("SELECT TITEL AS NAME, OWNER FROM T"));
        QCOMPARE(st.columnCount(), 2);
        QCOMPARE(st.column(0).alias, QStringLiteral("NAME"));
        QCOMPARE(st.column(0).name, QStringLiteral("TITEL"));
        QCOMPARE(st.column(0).relation, QStringLiteral("T"));
        QCOMPARE(st.column(0).charLength, 60);
        QCOMPARE(st.column(1).kind, fb::ValueKind::Text);
    }
};

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
