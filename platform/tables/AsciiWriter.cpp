// Delimited ASCII tables: one line per record, texts between double quotes,
// fields separated by commas, and beside it the schema file (.sch) that
// names the table's format, character set and fields.

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/tables/CodePage.h"
#include "platform/tables/LanguageDriver.h"
#include "platform/tables/TableWriter.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace tables {

namespace {

constexpr char kDelimiter = '"';
constexpr char kSeparator = ',';

struct AsciiType
{
    const char *name;
    int width;
    int decimals;
};

// The text format has no blobs: memos and pictures are left out.
bool keeps(const data::Field &field)
{
    return !field.isBlob();
}

AsciiType asciiTypeOf(const data::Field &field)
{
    switch (field.dataType()) {
    case data::FieldType::String:
    case data::FieldType::FixedChar: return {"CHAR", std::max(1, field.size()), 0};
    case data::FieldType::SmallInt: return {"LONGINT", 6, 0};
    case data::FieldType::Integer: return {"LONGINT", 11, 0};
    case data::FieldType::Float: return {"FLOAT", 20, 4};
    case data::FieldType::DateTime:
    case data::FieldType::Memo:
    case data::FieldType::Blob: break;
    }
    return {"DATE", 10, 0};
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

class AsciiWriter : public TableWriter
{
public:
    AsciiWriter(const LanguageDriver &driver, const CodePageEncoder &encoder) : m_driver(driver), m_encoder(encoder) {}

    QList<ExportColumn> columns(const data::DataSet &dataSet) const override
    {
        QList<ExportColumn> columns;
        for (int i = 0; i < dataSet.fieldCount(); ++i)
            if (keeps(dataSet.fieldAt(i)))
                columns.append({&dataSet.fieldAt(i), dataSet.fieldAt(i).fieldName()});
        return columns;
    }

    void create(const QString &fileName, const QList<ExportColumn> &columns) override
    {
        m_columns = columns;
        for (const ExportColumn &column : columns)
            m_types.append(asciiTypeOf(*column.field));
        const QFileInfo info(fileName);
        QFile schema(siblingFile(fileName, QStringLiteral(".sch")));
        openForWriting(schema);
        writeAll(schema, m_encoder.encode(schemaText(info.completeBaseName())));
        schema.close();
        m_file.setFileName(fileName);
        openForWriting(m_file);
    }

    void append() override
    {
        m_line.clear(); // keeps its room for the next record
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            if (i > 0)
                m_line.append(kSeparator);
            appendField(*m_columns[i].field, m_types[i]);
        }
        m_line.append("\r\n");
        writeAll(m_file, m_line);
    }

    void finish() override { m_file.close(); }

private:
    QString schemaText(const QString &tableName) const
    {
        QString text = QStringLiteral("[%1]\r\nFILETYPE=VARYING\r\nCHARSET=%2\r\nDELIMITER=%3\r\nSEPARATOR=%4\r\n")
                           .arg(tableName, m_driver.name, QString(QLatin1Char(kDelimiter)), QString(QLatin1Char(kSeparator)));
        int offset = 0;
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            const AsciiType &type = m_types[i];
            text += QStringLiteral("Field%1=%2,%3,%4,%5,%6\r\n")
                        .arg(i + 1)
                        .arg(m_columns[i].name, QLatin1String(type.name))
                        .arg(type.width)
                        .arg(twoDigits(type.decimals), twoDigits(offset));
            offset += type.width;
        }
        return text;
    }

    // Texts between the delimiters (one inside doubled), numbers with a
    // decimal point, since the comma separates the fields; nothing for null.
    void appendField(const data::Field &field, const AsciiType &type)
    {
        if (field.isNull())
            return;
        switch (field.dataType()) {
        case data::FieldType::String:
        case data::FieldType::FixedChar: {
            QByteArray text = m_encoder.encode(field.asString()).left(type.width);
            text.replace(kDelimiter, QByteArray(2, kDelimiter));
            m_line.append(kDelimiter).append(text).append(kDelimiter);
            return;
        }
        case data::FieldType::SmallInt:
        case data::FieldType::Integer: m_line.append(QByteArray::number(field.asInteger())); return;
        case data::FieldType::Float: m_line.append(QByteArray::number(field.asFloat(), 'f', type.decimals)); return;
        default: break;
        }
        appendDate(field.asDateTime().date());
    }

    // dd.MM.yyyy; a year beyond four digits cannot be written and stays empty.
    void appendDate(const QDate &date)
    {
        if (!date.isValid() || date.year() < 0 || date.year() > 9999)
            return;
        const int y = date.year();
        const char text[] = {char('0' + date.day() / 10),   char('0' + date.day() % 10), '.',
                             char('0' + date.month() / 10), char('0' + date.month() % 10), '.',
                             char('0' + y / 1000),          char('0' + y / 100 % 10),    char('0' + y / 10 % 10),
                             char('0' + y % 10)};
        m_line.append(text, sizeof text);
    }

    const LanguageDriver &m_driver;
    const CodePageEncoder &m_encoder;
    QList<ExportColumn> m_columns;
    QList<AsciiType> m_types;
    QByteArray m_line;
    QFile m_file;
};

} // namespace

std::unique_ptr<TableWriter> makeAsciiWriter(const LanguageDriver &driver, const CodePageEncoder &encoder)
{
    return std::make_unique<AsciiWriter>(driver, encoder);
}

int asciiRecordCount(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int lines = 0;
    while (!file.atEnd())
        if (!file.readLine().trimmed().isEmpty())
            ++lines;
    return lines;
}

} // namespace tables
