// Paradox tables through pxlib: a non-indexed .db file with the language
// driver's code page in its header, memos and blobs in the .mb file beside it.
// pxlib reads and seeks the table file for every record it adds; the table is
// therefore built in memory and written to its file once it is complete.

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/tables/CodePage.h"
#include "platform/tables/LanguageDriver.h"
#include "platform/tables/TableWriter.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

// pxlib's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace tables {

namespace {

constexpr int kMaxNameLength = 25;
constexpr int kMaxAlphaLength = 255;
// A blob field's length in the record: the 10 bytes of its reference and one byte of the value.
constexpr int kBlobFieldLength = 11;
// Days from 1 January of the year 1 to the start of the Julian day count.
constexpr long kParadoxDayOffset = 1721425;

void bootPxlib()
{
    static std::once_flag booted;
    std::call_once(booted, [] { PX_boot(); });
}

// The last error pxlib reported for a document.
struct PxErrors
{
    QString last;
};

void collectError(pxdoc_t *, int, const char *message, void *data)
{
    static_cast<PxErrors *>(data)->last = QString::fromLocal8Bit(message);
}

struct ParadoxType
{
    char type;
    int length;
};

ParadoxType paradoxTypeOf(const data::Field &field)
{
    switch (field.dataType()) {
    case data::FieldType::String:
    case data::FieldType::FixedChar:
        return {pxfAlpha, std::clamp(field.size(), 1, kMaxAlphaLength)};
    case data::FieldType::SmallInt: return {pxfShort, 2};
    case data::FieldType::Integer: return {pxfLong, 4};
    case data::FieldType::Float: {
        const auto *number = dynamic_cast<const data::FloatField *>(&field);
        return {number && number->isCurrency() ? char(pxfCurrency) : char(pxfNumber), 8};
    }
    case data::FieldType::DateTime: return {pxfTimestamp, 8};
    case data::FieldType::Memo: return {pxfMemoBLOb, kBlobFieldLength};
    case data::FieldType::Blob: break;
    }
    return {pxfBLOb, kBlobFieldLength};
}

// Milliseconds since the start of the year 1, as Paradox keeps a timestamp.
double paradoxTimestamp(const QDateTime &value)
{
    const QDate day = value.date();
    const long days = PX_GregorianToSdn(day.year(), day.month(), day.day()) - kParadoxDayOffset;
    return (double(days) * 86400.0 + double(value.time().msecsSinceStartOfDay()) / 1000.0) * 1000.0;
}

// A stdio stream over a growing buffer, which pxlib takes for a file.
class MemoryFile
{
public:
    MemoryFile()
    {
        cookie_io_functions_t io{&MemoryFile::read, &MemoryFile::write, &MemoryFile::seek, nullptr};
        m_stream = fopencookie(this, "w+", io);
    }
    ~MemoryFile()
    {
        if (m_stream)
            fclose(m_stream);
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    FILE *stream() const { return m_stream; }
    // The bytes written so far.
    const QByteArray &bytes()
    {
        fflush(m_stream);
        return m_bytes;
    }

private:
    static ssize_t read(void *cookie, char *buffer, size_t size)
    {
        auto *file = static_cast<MemoryFile *>(cookie);
        const qsizetype available = std::max<qsizetype>(0, file->m_bytes.size() - file->m_position);
        const qsizetype count = std::min(available, qsizetype(size));
        memcpy(buffer, file->m_bytes.constData() + file->m_position, size_t(count));
        file->m_position += count;
        return count;
    }
    static ssize_t write(void *cookie, const char *buffer, size_t size)
    {
        auto *file = static_cast<MemoryFile *>(cookie);
        const qsizetype end = file->m_position + qsizetype(size);
        if (end > file->m_bytes.size())
            file->m_bytes.resize(end, '\0');
        memcpy(file->m_bytes.data() + file->m_position, buffer, size);
        file->m_position = end;
        return ssize_t(size);
    }
    static int seek(void *cookie, off64_t *offset, int whence)
    {
        auto *file = static_cast<MemoryFile *>(cookie);
        const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->m_position : file->m_bytes.size();
        if (base + *offset < 0)
            return -1;
        file->m_position = qsizetype(base + *offset);
        *offset = file->m_position;
        return 0;
    }

    FILE *m_stream = nullptr;
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

class ParadoxWriter : public TableWriter
{
public:
    ParadoxWriter(const LanguageDriver &driver, const CodePageEncoder &encoder) : m_driver(driver), m_encoder(encoder)
    {
    }
    ~ParadoxWriter() override { closeDocument(); }

    QList<ExportColumn> columns(const data::DataSet &dataSet) const override
    {
        QStringList names;
        QList<ExportColumn> columns;
        for (int i = 0; i < dataSet.fieldCount(); ++i) {
            columns.append({&dataSet.fieldAt(i), QString()});
            names.append(dataSet.fieldAt(i).fieldName());
        }
        const QStringList stored = uniqueNames(names, kMaxNameLength);
        for (qsizetype i = 0; i < columns.size(); ++i)
            columns[i].name = stored[i];
        return columns;
    }

    void create(const QString &fileName, const QList<ExportColumn> &columns) override
    {
        bootPxlib();
        m_fileName = fileName;
        m_columns = columns;
        m_doc = PX_new3(collectError, nullptr, nullptr, nullptr, &m_errors);
        if (!m_doc)
            fail();
        const int count = int(columns.size());
        // pxlib takes the definitions over and frees them with the document.
        auto *fields = static_cast<pxfield_t *>(m_doc->malloc(m_doc, size_t(std::max(1, count)) * sizeof(pxfield_t),
                                                              "field definitions"));
        bool blobs = false;
        for (int i = 0; i < count; ++i) {
            const ParadoxType type = paradoxTypeOf(*columns[i].field);
            fields[i].px_fname = strdup(columns[i].name.toLatin1().constData());
            fields[i].px_ftype = type.type;
            fields[i].px_flen = type.length;
            fields[i].px_fdc = 0;
            m_types.push_back(type);
            blobs = blobs || type.type == pxfMemoBLOb || type.type == pxfBLOb;
        }
        m_table = std::make_unique<MemoryFile>();
        if (!m_table->stream() || PX_create_fp(m_doc, fields, count, m_table->stream(), pxfFileTypNonIndexDB) < 0)
            fail();
        PX_set_value(m_doc, "codepage", float(m_driver.dosCodePage));
        PX_set_tablename(m_doc, QFileInfo(fileName).completeBaseName().toLatin1().constData());
        if (blobs) {
            m_blob = PX_new_blob(m_doc);
            if (!m_blob || PX_create_blob_file(m_blob, QFile::encodeName(siblingFile(fileName, QStringLiteral(".mb"))).constData()) < 0)
                fail();
        }
        m_record.assign(size_t(PX_get_recordsize(m_doc)), '\0');
    }

    void append() override
    {
        std::fill(m_record.begin(), m_record.end(), '\0');
        char *at = m_record.data();
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            const ParadoxType &type = m_types[size_t(i)];
            put(*m_columns[i].field, type, at);
            at += type.length;
        }
        if (PX_put_record(m_doc, m_record.data()) < 0)
            fail();
    }

    // The blob file ends where its last blob does, as pxlib writes it: its
    // own reader takes no other (it breaks on a last block filled up to 4 kB).
    void finish() override
    {
        closeDocument();
        QFile file(m_fileName);
        openForWriting(file);
        writeAll(file, m_table->bytes());
        file.close();
        m_table.reset();
    }

private:
    // A null value stays all zero bytes, which Paradox reads as empty.
    void put(const data::Field &field, const ParadoxType &type, char *at)
    {
        if (field.isNull())
            return;
        switch (type.type) {
        case pxfAlpha: {
            QByteArray text = m_encoder.encode(field.asString()).left(type.length);
            PX_put_data_alpha(m_doc, at, type.length, text.data());
            break;
        }
        case pxfShort: PX_put_data_short(m_doc, at, type.length, short(field.asInteger())); break;
        case pxfLong: PX_put_data_long(m_doc, at, type.length, field.asInteger()); break;
        case pxfNumber:
        case pxfCurrency: PX_put_data_double(m_doc, at, type.length, field.asFloat()); break;
        case pxfTimestamp: PX_put_data_double(m_doc, at, type.length, paradoxTimestamp(field.asDateTime())); break;
        case pxfMemoBLOb:
        case pxfBLOb: {
            QByteArray bytes = type.type == pxfMemoBLOb ? m_encoder.encode(field.asString()) : field.asBytes();
            if (!bytes.isEmpty() && PX_put_data_blob(m_doc, at, type.length, bytes.data(), int(bytes.size())) < 0)
                fail();
            break;
        }
        }
    }

    [[noreturn]] void fail()
    {
        const QString reason = m_errors.last;
        throw data::DatabaseError(QStringLiteral("Die Paradox-Tabelle %1 kann nicht geschrieben werden: %2")
                                      .arg(m_fileName, reason.isEmpty() ? QStringLiteral("unbekannter Fehler") : reason));
    }

    void closeDocument()
    {
        if (m_blob) {
            PX_close_blob(m_blob);
            m_blob = nullptr;
        }
        if (m_doc) {
            PX_close(m_doc);
            PX_delete(m_doc);
            m_doc = nullptr;
        }
    }

    const LanguageDriver &m_driver;
    const CodePageEncoder &m_encoder;
    QString m_fileName;
    QList<ExportColumn> m_columns;
    std::vector<ParadoxType> m_types;
    std::vector<char> m_record;
    PxErrors m_errors;
    pxdoc_t *m_doc = nullptr;
    pxblob_t *m_blob = nullptr;
    std::unique_ptr<MemoryFile> m_table;
};

} // namespace

std::unique_ptr<TableWriter> makeParadoxWriter(const LanguageDriver &driver, const CodePageEncoder &encoder)
{
    return std::make_unique<ParadoxWriter>(driver, encoder);
}

int paradoxRecordCount(const QString &fileName)
{
    bootPxlib();
    PxErrors errors;
    pxdoc_t *doc = PX_new3(collectError, nullptr, nullptr, nullptr, &errors);
    if (!doc)
        return -1;
    int count = -1;
    if (PX_open_file(doc, QFile::encodeName(fileName).constData()) >= 0) {
        count = PX_get_num_records(doc);
        PX_close(doc);
    }
    PX_delete(doc);
    return count;
}

} // namespace tables
