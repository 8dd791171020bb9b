// The table converter: the files of each format read back (pxlib reads the
// Paradox table, the dBASE header and records, the ASCII schema file), the
// record count, the info box and when LastConvertCharSet is written.

#include "TransferTestSupport.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/transfer/TransferCommands.h"

#include "core/datamodule/WaitEnd.h"
#include "core/settings/ProgIni.h"
#include "platform/data/Query.h"
#include "platform/system/IniFile.h"
#include "platform/tables/TableExport.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

extern "C" {
#include <paradox.h>
}

using namespace transfertest;
using tables::TableType;

namespace {

const QString kMueller = QStringLiteral("Müller's Abenteuer");
const QByteArray kMuellerCp850 = QByteArrayLiteral("M\x81ller's Abenteuer");
const QByteArray kCover = QByteArrayLiteral("\xff\xd8\x00\x1a\x1a picture bytes \x00\xff\xd9");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A dBASE table as its header and descriptors describe it.
struct DbaseTable
{
    struct Field
    {
        QByteArray name;
        char type;
        int length;
        int decimals;
        int offset; // in the record, after the deletion mark
    };
    quint8 version = 0;
    quint8 languageDriver = 0;
    int records = 0;
    int headerLength = 0;
    int recordLength = 0;
    QList<Field> fields;
    QByteArray bytes;

    explicit DbaseTable(const QString &path) : bytes(readAll(path))
    {
        if (bytes.size() < 32)
            return;
        version = quint8(bytes[0]);
        records = int(qFromLittleEndian<quint32>(bytes.constData() + 4));
        headerLength = qFromLittleEndian<quint16>(bytes.constData() + 8);
        recordLength = qFromLittleEndian<quint16>(bytes.constData() + 10);
        languageDriver = quint8(bytes[29]);
        int offset = 1;
        for (int at = 32; at + 32 <= headerLength - 1 && bytes[at] != 0x0D; at += 32) {
            const QByteArray name = bytes.mid(at, 11);
            Field field{name.left(name.indexOf('\0')), bytes[at + 11], quint8(bytes[at + 16]), quint8(bytes[at + 17]), offset};
            offset += field.length;
            fields.append(field);
        }
    }
    const Field *field(const QByteArray &name) const
    {
        for (const Field &f : fields)
            if (f.name == name)
                return &f;
        return nullptr;
    }
    QByteArray value(int record, const QByteArray &name) const
    {
        const Field *f = field(name);
        return f ? bytes.mid(headerLength + record * recordLength + f->offset, f->length) : QByteArray();
    }
};

// The Paradox table as pxlib reads it: records of values by field name. The
// blob file is not opened: pxlib 0.6.8 breaks on every one of 4 kB blocks
// (it reads a block header into a smaller one); the blobs are looked for in
// the file itself.
struct ParadoxTable
{
    int records = -1;
    int codePage = 0;
    QStringList fieldNames;
    QList<char> fieldTypes;
    QList<QMap<QString, QVariant>> rows;
    // The records as stored, and each field's place in them.
    QList<QByteArray> raw;
    QMap<QString, std::pair<int, int>> places;

    explicit ParadoxTable(const QString &path)
    {
        pxdoc_t *doc = PX_new3([](pxdoc_t *, int, const char *, void *) {}, nullptr, nullptr, nullptr, nullptr);
        if (PX_open_file(doc, QFile::encodeName(path).constData()) < 0) {
            PX_delete(doc);
            return;
        }
        records = PX_get_num_records(doc);
        float value = 0;
        PX_get_value(doc, "codepage", &value);
        codePage = int(value);
        pxfield_t *fields = PX_get_fields(doc);
        const int count = PX_get_num_fields(doc);
        int offset = 0;
        for (int i = 0; i < count; ++i) {
            fieldNames.append(QString::fromLatin1(fields[i].px_fname));
            fieldTypes.append(fields[i].px_ftype);
            places.insert(fieldNames.back(), {offset, fields[i].px_flen});
            offset += fields[i].px_flen;
        }
        QByteArray record(PX_get_recordsize(doc), '\0');
        for (int r = 0; r < records; ++r) {
            pxval_t **values = PX_retrieve_record(doc, r);
            QMap<QString, QVariant> row;
            for (int i = 0; values && i < count; ++i) {
                const pxval_t *v = values[i];
                QVariant item;
                if (!v->isnull) {
                    switch (fields[i].px_ftype) {
                    case pxfAlpha: item = QByteArray(v->value.str.val, v->value.str.len); break;
                    case pxfMemoBLOb:
                    case pxfBLOb: item = QStringLiteral("<blob>"); break;
                    case pxfShort:
                    case pxfLong: item = qlonglong(v->value.lval); break;
                    case pxfTimestamp: {
                        int y = 0, m = 0, d = 0;
                        PX_SdnToGregorian(long(v->value.dval / 86400000.0) + 1721425, &y, &m, &d);
                        item = QDate(y, m, d);
                        break;
                    }
                    default: item = v->value.dval; break;
                    }
                }
                row.insert(fieldNames[i], item);
            }
            rows.append(row);
            raw.append(PX_get_record(doc, r, record.data()) ? record : QByteArray());
        }
        PX_close(doc);
        PX_delete(doc);
    }
};

} // namespace

class TestTransferConverter : public TransferTest
{
    Q_OBJECT

private:
    QString out(const QString &name) { return session.db().path(name); }

    void convert(TableType type, const QString &file, const QString &driver = QStringLiteral("intl850"), int count = 0)
    {
        DestTableSettings settings;
        settings.fileName = file;
        settings.type = type;
        settings.languageDriver = driver;
        settings.recordCount = count;
        host->destination = settings;
        commands->fcImageBtnOLBarTransferKonverterClick();
    }

    QString iniCharSet()
    {
        return sys::IniFile(session.db().iniPath())
            .readString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("LastConvertCharSet"), QStringLiteral("<none>"));
    }

private slots:
    void init()
    {
        beginSession([](DataModuleFixture &db) {
            db.insertSeries(QStringLiteral("0001"), kMueller, DataModuleFixture::date(1961, 3, 1));
            db.insertSeries(QStringLiteral("0001"), QStringLiteral("Zweite Serie"), DataModuleFixture::date(1975, 9, 1));
            db.insertSeries(QStringLiteral("0001"), QStringLiteral("Dritte €-Serie"), DataModuleFixture::date(1980, 1, 2));
            db.exec(QStringLiteral("UPDATE SERIEN SET GESAMTEINKAUFSPREIS = 12.5, BILD = ? WHERE TITEL = ?"), {kCover, kMueller});
            db.insertIssue(QStringLiteral("0001"), kMueller, DataModuleFixture::date(1961, 3, 1), 1);
            db.insertStory(QStringLiteral("0001"), kMueller, DataModuleFixture::date(1961, 3, 1), 1, 1);
            db.insertStory(QStringLiteral("0001"), kMueller, DataModuleFixture::date(1961, 3, 1), 1, 2);
            db.exec(QStringLiteral("UPDATE GESCHICHTEN SET BEMERKUNG = 'Eine Bemerkung über Rick' WHERE GESCHICHTENNR = 1"));
        });
        LastConvertCharSet = QStringLiteral("ascii");
        dm().TblSerien->first();
    }

    void cleanup() { endSession(); }

    void proposesTheTableAndTheLastDriver()
    {
        LastConvertCharSet = QStringLiteral("nordan");
        commands->fcImageBtnOLBarTransferKonverterClick();
        QCOMPARE(host->printOptionCaptions, QStringList{QStringLiteral("Filteroptionen-Exportkonverter")});
        QVERIFY2(host->proposed.fileName.endsWith(QStringLiteral("/SERIEN.db")), qPrintable(host->proposed.fileName));
        QCOMPARE(host->proposed.type, TableType::Paradox);
        QCOMPARE(host->proposed.recordCount, 0);
        QCOMPARE(host->proposed.languageDriver, QStringLiteral("nordan"));
    }

    void paradoxReadsBackWithPxlib()
    {
        const QString file = out(QStringLiteral("SERIEN.db"));
        convert(TableType::Paradox, file);
        QCOMPARE(session.messages().texts(),
                 QStringList{QStringLiteral("Tabelle SERIEN.db erfolgreich mit 3 Datensätzen erzeugt.")});
        QVERIFY(!FrmWaitEnd());

        const ParadoxTable table(file);
        QCOMPARE(table.records, 3);
        QCOMPARE(table.codePage, 850);
        QCOMPARE(table.fieldNames.size(), dm().TblSerien->fieldCount());
        QCOMPARE(table.fieldTypes[table.fieldNames.indexOf(QStringLiteral("TITEL"))], char(pxfAlpha));
        QCOMPARE(table.fieldTypes[table.fieldNames.indexOf(QStringLiteral("BILD"))], char(pxfBLOb));
        QMap<QString, QVariant> mueller;
        QByteArray muellerRecord;
        for (qsizetype r = 0; r < table.rows.size(); ++r)
            if (table.rows[r].value(QStringLiteral("TITEL")).toByteArray() == kMuellerCp850) {
                mueller = table.rows[r];
                muellerRecord = table.raw[r];
            }
        QVERIFY(!mueller.isEmpty());
        QCOMPARE(mueller.value(QStringLiteral("OWNER")).toByteArray(), QByteArray("0001"));
        QCOMPARE(mueller.value(QStringLiteral("VON")).toDate(), QDate(1961, 3, 1));
        QCOMPARE(mueller.value(QStringLiteral("GESAMTEINKAUFSPREIS")).toDouble(), 12.5);
        QCOMPARE(mueller.value(QStringLiteral("SATZVERSION")).toLongLong(), 1);
        QVERIFY(readAll(out(QStringLiteral("SERIEN.mb"))).contains(kCover));
        // Empty values are all zero bytes (pxlib's own reader mistakes them on 64 bits).
        const auto [at, length] = table.places.value(QStringLiteral("BIS"));
        QCOMPARE(muellerRecord.mid(at, length), QByteArray(8, '\0'));
    }

    void dbaseHeaderAndRecords()
    {
        const QString file = out(QStringLiteral("serien.dbf"));
        convert(TableType::DBase, file, QStringLiteral("ansi"));
        const DbaseTable table(file);
        QCOMPARE(table.version, quint8(0x03)); // no memo: the pictures are left out
        QCOMPARE(table.languageDriver, quint8(0x03));
        QCOMPARE(table.records, 3);
        QCOMPARE(table.headerLength, 32 + 32 * int(table.fields.size()) + 1);
        int length = 1;
        for (const DbaseTable::Field &f : table.fields)
            length += f.length;
        QCOMPARE(table.recordLength, length);
        QCOMPARE(table.bytes.size(), table.headerLength + 3 * table.recordLength + 1);
        QCOMPARE(table.bytes.back(), char(0x1A));
        QVERIFY(!table.field("BILD"));
        // Ten characters at most, and each name once.
        QVERIFY(table.field("GESAMTEINK"));
        QVERIFY(table.field("GESAMTSCHA"));
        QVERIFY(table.field("SERIENUNTE"));

        const DbaseTable::Field *titel = table.field("TITEL");
        QVERIFY(titel);
        QCOMPARE(titel->type, 'C');
        QCOMPARE(titel->length, 60);
        int mueller = -1;
        for (int r = 0; r < 3; ++r)
            if (table.value(r, "TITEL").startsWith("M\xfcller's"))
                mueller = r;
        QVERIFY(mueller >= 0);
        QCOMPARE(table.bytes[table.headerLength + mueller * table.recordLength], ' ');
        QCOMPARE(table.value(mueller, "TITEL"), QByteArray("M\xfcller's Abenteuer").leftJustified(60, ' '));
        QCOMPARE(table.value(mueller, "VON"), QByteArray("19610301"));
        QCOMPARE(table.field("GESAMTEINK")->type, 'N');
        QCOMPARE(table.value(mueller, "GESAMTEINK"), QByteArray("12.5000").rightJustified(19, ' '));
        QCOMPARE(table.value(mueller, "BIS"), QByteArray(8, ' '));
        QCOMPARE(table.value(mueller, "SATZVERSIO"), QByteArray("1").rightJustified(11, ' '));
    }

    void dbaseMemosGoToTheDbt()
    {
        host->setMaster(dm().TblGeschichten);
        const QString file = out(QStringLiteral("GESCHICHTEN.dbf"));
        convert(TableType::DBase, file, QStringLiteral("intl850"));
        const DbaseTable table(file);
        QCOMPARE(table.version, quint8(0x83));
        QCOMPARE(table.records, 2);
        QCOMPARE(table.field("BEMERKUNG")->type, 'M');
        const QByteArray memo = readAll(out(QStringLiteral("GESCHICHTEN.dbt")));
        QCOMPARE(memo.size(), 2 * 512);
        QCOMPARE(qFromLittleEndian<quint32>(memo.constData()), 2u);
        QVERIFY(memo.mid(512).startsWith(QByteArrayLiteral("Eine Bemerkung \x81""ber Rick\x1a\x1a")));
        QStringList references;
        for (int r = 0; r < 2; ++r)
            references.append(QString::fromLatin1(table.value(r, "BEMERKUNG")));
        references.sort();
        QCOMPARE(references, (QStringList{QString(10, u' '), QStringLiteral("         1")}));
    }

    void asciiWithItsSchema()
    {
        const QString file = out(QStringLiteral("SERIEN.txt"));
        convert(TableType::Ascii, file);
        const QList<QByteArray> schema = readAll(out(QStringLiteral("SERIEN.sch"))).split('\n');
        QCOMPARE(schema.mid(0, 7),
                 (QList<QByteArray>{"[SERIEN]\r", "FILETYPE=VARYING\r", "CHARSET=intl850\r", "DELIMITER=\"\r",
                                    "SEPARATOR=,\r", "Field1=OWNER,CHAR,4,00,00\r", "Field2=TITEL,CHAR,60,00,04\r"}));
        QVERIFY(schema.contains("Field6=VON,DATE,10,00,145\r"));
        QVERIFY(!readAll(out(QStringLiteral("SERIEN.sch"))).contains("BILD"));

        const QList<QByteArray> lines = readAll(file).split('\n');
        QCOMPARE(lines.size(), 4); // three records and the end after the last line break
        QByteArray mueller;
        for (const QByteArray &line : lines)
            if (line.startsWith("\"0001\",\"M\x81ller's Abenteuer\""))
                mueller = line;
        QVERIFY2(!mueller.isEmpty(), lines.join('|').constData());
        QVERIFY(mueller.contains(",01.03.1961,"));
        QVERIFY(mueller.contains(",12.5000,"));
        QVERIFY(mueller.endsWith("\r"));
        // A character the code page lacks is written the way iconv spells it.
        QVERIFY(readAll(file).contains("\"Dritte EUR-Serie\""));
        QCOMPARE(tables::TableRecordCount(file, TableType::Ascii), 3);
    }

    void firstRecordsFromTheCurrentOne()
    {
        dm().TblSerien->first();
        dm().TblSerien->next();
        const QString current = dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString();
        const QString file = out(QStringLiteral("eine.txt"));
        convert(TableType::Ascii, file, QStringLiteral("ansi"), 1);
        const QList<QByteArray> lines = readAll(file).split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].contains(current.toLatin1()));
        QCOMPARE(dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), current);
        QCOMPARE(session.messages().texts(),
                 QStringList{QStringLiteral("Tabelle eine.txt erfolgreich mit 1 Datensätzen erzeugt.")});
    }

    void charSetWrittenAfterRunAndCancelNotAfterError()
    {
        // Cancelled: the driver as it was goes into the settings file.
        LastConvertCharSet = QStringLiteral("nordan");
        commands->fcImageBtnOLBarTransferKonverterClick();
        QCOMPARE(iniCharSet(), QStringLiteral("nordan"));

        convert(TableType::Paradox, out(QStringLiteral("SERIEN.db")), QStringLiteral("ansi"));
        QCOMPARE(LastConvertCharSet, QStringLiteral("ansi"));
        QCOMPARE(iniCharSet(), QStringLiteral("ansi"));

        // A folder that does not exist: the error, no files, the wait window gone, the file unchanged.
        session.messages().clear();
        const QString missing = out(QStringLiteral("fehlt/SERIEN.dbf"));
        bool raised = false;
        try {
            convert(TableType::DBase, missing, QStringLiteral("intl"));
        } catch (const std::exception &) {
            raised = true;
        }
        QVERIFY(raised);
        QVERIFY(!FrmWaitEnd());
        QVERIFY(!QFile::exists(missing));
        QCOMPARE(iniCharSet(), QStringLiteral("ansi"));
        QVERIFY(session.messages().texts().isEmpty());
    }

    void printOptionsCancelledAsksNothing()
    {
        host->printOptionsAccepted = false;
        LastConvertCharSet = QStringLiteral("intl");
        commands->fcImageBtnOLBarTransferKonverterClick();
        QVERIFY(host->proposed.fileName.isEmpty());
        QCOMPARE(iniCharSet(), QStringLiteral("<none>"));
    }

    void closedQueryRaisesTheDataSetError()
    {
        data::Query query;
        query.setConnection(dm().DatabaseVuzure);
        query.setSql(QStringLiteral("SELECT * FROM SERIEN"));
        host->setMaster(&query);
        QString message;
        try {
            convert(TableType::Ascii, out(QStringLiteral("q.txt")));
        } catch (const std::exception &error) {
            message = ui::errorMessage(error);
        }
        QCOMPARE(message, QStringLiteral("Operation bei geschlossener Datenmenge nicht ausführbar"));
        QVERIFY(host->proposed.fileName.isEmpty());

        // Open, it is proposed as "Query".
        query.open();
        convert(TableType::Ascii, out(QStringLiteral("q.txt")));
        QVERIFY(host->proposed.fileName.endsWith(QStringLiteral("/Query.db")));
        QCOMPARE(tables::TableRecordCount(out(QStringLiteral("q.txt")), TableType::Ascii), 3);
    }
};

QTEST_MAIN(TestTransferConverter)
#include "tst_TransferConverter.moc"
