// Delimited ASCII tables: one line per record, texts between double quotes,
// fields separated by commas, and beside it the schema file (.sch) that
// names the table's format, character set and fields.

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/tables/CodePage.h"
#include "platform/tables/LanguageDriver.h"
#include "platform/tables/TableWriter.h"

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
        QByteArray line;
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            if (i > 0)
                line.append(kSeparator);
            line.append(fieldText(*m_columns[i].field, m_types[i]));
        }
        line.append("\r\n");
        writeAll(m_file, line);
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
    QByteArray fieldText(const data::Field &field, const AsciiType &type) const
    {
        if (field.isNull())
            return {};
        switch (field.dataType()) {
        case data::FieldType::String:
        case data::FieldType::FixedChar: {
            QByteArray text = m_encoder.encode(field.asString()).left(type.width);
            text.replace(kDelimiter, QByteArray(2, kDelimiter));
            return kDelimiter + text + kDelimiter;
        }
        case data::FieldType::SmallInt:
        case data::FieldType::Integer: return QByteArray::number(field.asInteger());
        case data::FieldType::Float: return QByteArray::number(field.asFloat(), 'f', type.decimals);
        default: break;
        }
        return field.asDateTime().date().toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    }

    const LanguageDriver &m_driver;
    const CodePageEncoder &m_encoder;
    QList<ExportColumn> m_columns;
    QList<AsciiType> m_types;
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
