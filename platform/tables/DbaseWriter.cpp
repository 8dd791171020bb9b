// dBASE III tables: the .dbf file (header, field descriptors, fixed-width
// records) and, for memos, the .dbt file of 512-byte blocks.

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/tables/CodePage.h"
#include "platform/tables/LanguageDriver.h"
#include "platform/tables/TableWriter.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace tables {

namespace {

constexpr int kMaxNameLength = 10;
constexpr int kMaxCharLength = 254;
constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr int kMemoBlock = 512;
constexpr char kFieldTerminator = 0x0D;
constexpr char kFileEnd = 0x1A;

struct DbaseType
{
    char type;
    int length;
    int decimals;
};

// dBASE III has no type for bytes: blobs (pictures) are left out.
bool keeps(const data::Field &field)
{
    return field.dataType() != data::FieldType::Blob;
}

DbaseType dbaseTypeOf(const data::Field &field)
{
    switch (field.dataType()) {
    case data::FieldType::String:
    case data::FieldType::FixedChar: return {'C', std::clamp(field.size(), 1, kMaxCharLength), 0};
    case data::FieldType::SmallInt: return {'N', 6, 0};
    case data::FieldType::Integer: return {'N', 11, 0};
    case data::FieldType::Float: return {'N', 19, 4};
    case data::FieldType::DateTime: return {'D', 8, 0};
    case data::FieldType::Memo:
    case data::FieldType::Blob: break;
    }
    return {'M', 10, 0};
}

void putLe16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void putLe32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// A number right-aligned in its width; one that does not fit is all stars, as dBASE writes it.
QByteArray numberText(double value, const DbaseType &type)
{
    QByteArray text = QByteArray::number(value, 'f', type.decimals);
    if (text.size() > type.length)
        return QByteArray(type.length, '*');
    return QByteArray(type.length - int(text.size()), ' ') + text;
}

class DbaseWriter : public TableWriter
{
public:
    DbaseWriter(const LanguageDriver &driver, const CodePageEncoder &encoder) : m_driver(driver), m_encoder(encoder) {}

    QList<ExportColumn> columns(const data::DataSet &dataSet) const override
    {
        QStringList names;
        QList<ExportColumn> columns;
        for (int i = 0; i < dataSet.fieldCount(); ++i) {
            const data::Field &field = dataSet.fieldAt(i);
            if (!keeps(field))
                continue;
            columns.append({&field, QString()});
            names.append(field.fieldName().toUpper());
        }
        const QStringList stored = uniqueNames(names, kMaxNameLength);
        for (qsizetype i = 0; i < columns.size(); ++i)
            columns[i].name = stored[i];
        return columns;
    }

    void create(const QString &fileName, const QList<ExportColumn> &columns) override
    {
        m_columns = columns;
        m_file.setFileName(fileName);
        openForWriting(m_file, QIODevice::ReadWrite);
        m_recordLength = 1;
        bool memos = false;
        for (const ExportColumn &column : columns) {
            const DbaseType type = dbaseTypeOf(*column.field);
            m_types.append(type);
            m_recordLength += type.length;
            memos = memos || type.type == 'M';
        }
        writeAll(m_file, header(0, memos));
        for (qsizetype i = 0; i < columns.size(); ++i)
            writeAll(m_file, descriptor(columns[i].name, m_types[i]));
        writeAll(m_file, QByteArray(1, kFieldTerminator));
        if (memos) {
            m_memo.setFileName(siblingFile(fileName, QStringLiteral(".dbt")));
            openForWriting(m_memo, QIODevice::ReadWrite);
            m_nextBlock = 1;
            writeAll(m_memo, memoHeader());
        }
        m_hasMemos = memos;
    }

    void append() override
    {
        // Blanks stand for null values, for the rest of a short text and for "not deleted".
        m_record.fill(' ', m_recordLength);
        char *at = m_record.data() + 1;
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            putField(*m_columns[i].field, m_types[i], at);
            at += m_types[i].length;
        }
        writeAll(m_file, m_record);
        ++m_records;
    }

    void finish() override
    {
        writeAll(m_file, QByteArray(1, kFileEnd));
        m_file.seek(0);
        writeAll(m_file, header(m_records, m_hasMemos));
        m_file.close();
        if (m_hasMemos) {
            m_memo.seek(0);
            writeAll(m_memo, memoHeader());
            m_memo.close();
        }
    }

private:
    QByteArray header(quint32 records, bool memos) const
    {
        QByteArray bytes(kHeaderSize, '\0');
        bytes[0] = char(memos ? 0x83 : 0x03);
        const QDate today = QDate::currentDate();
        bytes[1] = char(today.year() - 1900);
        bytes[2] = char(today.month());
        bytes[3] = char(today.day());
        putLe32(bytes, 4, records);
        putLe16(bytes, 8, quint16(kHeaderSize + kDescriptorSize * m_columns.size() + 1));
        putLe16(bytes, 10, quint16(m_recordLength));
        bytes[29] = char(m_driver.dbaseId);
        return bytes;
    }

    static QByteArray descriptor(const QString &name, const DbaseType &type)
    {
        QByteArray bytes(kDescriptorSize, '\0');
        const QByteArray latin = name.toLatin1().left(kMaxNameLength);
        std::copy(latin.begin(), latin.end(), bytes.begin());
        bytes[11] = type.type;
        bytes[16] = char(quint8(type.length));
        bytes[17] = char(quint8(type.decimals));
        return bytes;
    }

    QByteArray memoHeader() const
    {
        QByteArray block(kMemoBlock, '\0');
        putLe32(block, 0, m_nextBlock);
        block[16] = 0x03;
        return block;
    }

    void putField(const data::Field &field, const DbaseType &type, char *at)
    {
        if (field.isNull())
            return;
        QByteArray bytes;
        switch (type.type) {
        case 'C':
            bytes = m_encoder.encode(field.asString()).left(type.length);
            break;
        case 'N':
            bytes = numberText(field.dataType() == data::FieldType::Float ? field.asFloat() : field.asInteger(), type);
            break;
        case 'D':
            putDate(field.asDateTime().date(), at);
            return;
        default:
            bytes = memoReference(m_encoder.encode(field.asString()));
            break;
        }
        std::copy(bytes.cbegin(), bytes.cend(), at);
    }

    // YYYYMMDD; a year beyond four digits cannot be stored and stays blank.
    static void putDate(const QDate &date, char *at)
    {
        if (!date.isValid() || date.year() < 0 || date.year() > 9999)
            return;
        const int digits[] = {date.year() / 1000, date.year() / 100 % 10, date.year() / 10 % 10, date.year() % 10,
                              date.month() / 10,  date.month() % 10,     date.day() / 10,       date.day() % 10};
        for (int digit : digits)
            *at++ = char('0' + digit);
    }

    // The memo goes into the next free blocks of the .dbt, ended by two end-of-file marks.
    QByteArray memoReference(QByteArray text)
    {
        if (text.isEmpty())
            return QByteArray(10, ' ');
        // The mark ends a memo: one inside the text would cut it short.
        text.replace(kFileEnd, ' ');
        text.append(kFileEnd);
        text.append(kFileEnd);
        const int blocks = int((text.size() + kMemoBlock - 1) / kMemoBlock);
        text.append(QByteArray(blocks * kMemoBlock - int(text.size()), '\0'));
        m_memo.seek(qint64(m_nextBlock) * kMemoBlock);
        writeAll(m_memo, text);
        const QByteArray number = QByteArray::number(m_nextBlock);
        m_nextBlock += quint32(blocks);
        return QByteArray(10 - int(number.size()), ' ') + number;
    }

    const LanguageDriver &m_driver;
    const CodePageEncoder &m_encoder;
    QList<ExportColumn> m_columns;
    QList<DbaseType> m_types;
    QByteArray m_record;
    QFile m_file;
    QFile m_memo;
    int m_recordLength = 1;
    quint32 m_records = 0;
    quint32 m_nextBlock = 1;
    bool m_hasMemos = false;
};

} // namespace

std::unique_ptr<TableWriter> makeDbaseWriter(const LanguageDriver &driver, const CodePageEncoder &encoder)
{
    return std::make_unique<DbaseWriter>(driver, encoder);
}

int dbaseRecordCount(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize)
        return -1;
    return int(qFromLittleEndian<quint32>(header.constData() + 4));
}

} // namespace tables
