// Insert and fetch 100,000 issue-shaped rows through our Firebird layer and
// through the bare OO API in the same run, and print the ratios ours / bare.
#include "platform/fb/Api.h"
#include "platform/fb/Fb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <ibase.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

const int kRows = qEnvironmentVariableIntValue("HEFT_BENCH_ROWS") > 0 ? qEnvironmentVariableIntValue("HEFT_BENCH_ROWS") : 100000;

// The issue table's shape: 35 columns, two of them blobs that stay null here.
const char *const kCreate =
    "CREATE TABLE HEFTE (OWNER CHAR(4) NOT NULL, SERIENTITEL VARCHAR(60) NOT NULL, VERLAG VARCHAR(40) NOT NULL, "
    "HEFTNR SMALLINT NOT NULL, ERSCHEINUNGSDATUM DATE NOT NULL, ERSCHEINUNGSJAHR INTEGER, EINKAUFSPREIS FLOAT, "
    "KATALOGWERT FLOAT NOT NULL, SCHAETZWERT FLOAT, AUFLAGE SMALLINT, BILDNAME VARCHAR(60), BILD BLOB SUB_TYPE 0, "
    "EXPORT SMALLINT, SATZVERSION INTEGER, ANZAHLSEITEN SMALLINT, ANZAHLGESCHICHTEN SMALLINT, COLOR SMALLINT, "
    "ZUSTAND VARCHAR(30) NOT NULL, FORMAT VARCHAR(30), BEILAGE VARCHAR(30), NRBEZ VARCHAR(12), COVERPREIS DOUBLE PRECISION, "
    "BESONDERHEITEN BLOB SUB_TYPE 1, TEST INTEGER, SERIENUNTERTITEL VARCHAR(50) NOT NULL, SERIENERSCHDATUM DATE NOT NULL, "
    "AUSGABE VARCHAR(20), BEILAGEVORHANDEN INTEGER, HEFTVORHANDEN SMALLINT, HEFTTITEL VARCHAR(60), HEFTGELESEN SMALLINT, "
    "ISBN VARCHAR(20), ERSCHDATUMCOLOR SMALLINT, KPIMPORT SMALLINT, SAMMELSERIE SMALLINT)";

const char *const kColumns =
    "OWNER, SERIENTITEL, VERLAG, HEFTNR, ERSCHEINUNGSDATUM, ERSCHEINUNGSJAHR, EINKAUFSPREIS, KATALOGWERT, SCHAETZWERT, "
    "AUFLAGE, BILDNAME, BILD, EXPORT, SATZVERSION, ANZAHLSEITEN, ANZAHLGESCHICHTEN, COLOR, ZUSTAND, FORMAT, BEILAGE, NRBEZ, "
    "COVERPREIS, BESONDERHEITEN, TEST, SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, BEILAGEVORHANDEN, HEFTVORHANDEN, "
    "HEFTTITEL, HEFTGELESEN, ISBN, ERSCHDATUMCOLOR, KPIMPORT, SAMMELSERIE";
constexpr int kColumnCount = 35;

// Titles are made once, so that the timed loops measure the layer and not the making of texts.
const QVector<QString> &titles()
{
    static const QVector<QString> t = [] {
        QVector<QString> v;
        for (int i = 0; i < 977; ++i)
            v.append(QStringLiteral("Titel Nr. %1 Größe").arg(i));
        return v;
    }();
    return t;
}

const QVector<QByteArray> &titleBytes()
{
    static const QVector<QByteArray> t = [] {
        QVector<QByteArray> v;
        for (const QString &s : titles())
            v.append(fb::cp1252::encode(s));
        return v;
    }();
    return t;
}

// The value of column c in row r, deterministic; every column a native value.
QVariant valueOf(int r, int c, const fb::Column &col)
{
    switch (col.kind) {
    case fb::ValueKind::Text:
        return QStringLiteral("0001");
    case fb::ValueKind::Varying:
        return col.charLength >= 20 ? titles().at(r % 977) : QStringLiteral("Nr. 1");
    case fb::ValueKind::Short:
        return (r + c) % 30000;
    case fb::ValueKind::Long:
        return r + c;
    case fb::ValueKind::Float:
    case fb::ValueKind::Double:
        return (r % 1000) / 4.0 + 0.00021;
    case fb::ValueKind::Timestamp:
        return QDateTime(QDate(1950, 1, 1).addDays(r % 20000), QTime(0, 0), Qt::UTC);
    default:
        return {};
    }
}

void bareFill(const QVector<fb::Column> &cols, unsigned char *buf, int r)
{
    for (int c = 0; c < cols.size(); ++c) {
        const fb::Column &col = cols.at(c);
        unsigned char *p = buf + col.offset;
        auto *null = reinterpret_cast<short *>(buf + col.nullOffset);
        *null = 0;
        switch (col.kind) {
        case fb::ValueKind::Text:
            std::memcpy(p, "0001", 4);
            break;
        case fb::ValueKind::Varying: {
            const QByteArray text = col.charLength >= 20 ? titleBytes().at(r % 977) : QByteArray("Nr. 1");
            *reinterpret_cast<unsigned short *>(p) = static_cast<unsigned short>(text.size());
            std::memcpy(p + 2, text.constData(), size_t(text.size()));
            break;
        }
        case fb::ValueKind::Short:
            *reinterpret_cast<short *>(p) = short((r + c) % 30000);
            break;
        case fb::ValueKind::Long:
            *reinterpret_cast<ISC_LONG *>(p) = r + c;
            break;
        case fb::ValueKind::Float:
            *reinterpret_cast<float *>(p) = float((r % 1000) / 4.0 + 0.00021);
            break;
        case fb::ValueKind::Double:
            *reinterpret_cast<double *>(p) = (r % 1000) / 4.0 + 0.00021;
            break;
        case fb::ValueKind::Timestamp: {
            auto *ts = reinterpret_cast<ISC_TIMESTAMP *>(p);
            ts->timestamp_date = ISC_DATE(QDate(1950, 1, 1).addDays(r % 20000).toJulianDay() - fb::kEpochJulianDay);
            ts->timestamp_time = 0;
            break;
        }
        default:
            *null = -1;
            break;
        }
    }
}

double timeIt(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

void reset(fb::Attachment &db)
{
    fb::executeAutocommit(db, QStringLiteral("DELETE FROM HEFTE"));
    // Sweep the deleted versions so that both runs insert into the same state.
    fb::Transaction tr(db);
    fb::Statement st(db, tr, QStringLiteral("SELECT COUNT(*) FROM HEFTE"));
    fb::ResultSet rs = st.openCursor();
    rs.next();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    fb::ConnectParams params;
    params.database = dir.filePath(QStringLiteral("bench.fdb"));
    params.password = QStringLiteral("masterkey");
    fb::Attachment db = fb::Attachment::create(params);
    fb::executeAutocommit(db, QString::fromLatin1(kCreate));
    const QString insertSql = QStringLiteral("INSERT INTO HEFTE (%1) VALUES (%2)")
                                  .arg(QString::fromLatin1(kColumns), QStringList(kColumnCount, QStringLiteral("?")).join(QLatin1Char(',')));
    const QString selectSql = QStringLiteral("SELECT %1 FROM HEFTE").arg(QString::fromLatin1(kColumns));

    double oursInsert = 1e18, bareInsert = 1e18, oursFetch = 1e18, bareFetch = 1e18;
    long long checksumOurs = 0, checksumBare = 0;
    for (int round = 0; round < 3; ++round) {
        reset(db);
        bareInsert = std::min(bareInsert, timeIt([&] {
            fb::Transaction tr(db);
            fb::Statement st(db, tr, insertSql); // only for its prepared handle's metadata
            fb::detail::Status status;
            Firebird::IStatement *raw = nullptr;
            const QByteArray text = insertSql.toLatin1();
            raw = db.handle()->prepare(&status, tr.handle(), unsigned(text.size()), text.constData(), 1,
                                       Firebird::IStatement::PREPARE_PREFETCH_METADATA);
            status.check();
            Firebird::IMessageMetadata *meta = raw->getInputMetadata(&status);
            QVector<fb::Column> cols;
            for (int i = 0; i < st.paramCount(); ++i)
                cols.append(st.param(i));
            QByteArray buffer(int(meta->getMessageLength(&status)), '\0');
            auto *buf = reinterpret_cast<unsigned char *>(buffer.data());
            for (int r = 0; r < kRows; ++r) {
                bareFill(cols, buf, r);
                raw->execute(&status, tr.handle(), meta, buf, nullptr, nullptr);
                status.check();
            }
            meta->release();
            raw->free(&status);
            tr.commit();
        }));
        reset(db);
        oursInsert = std::min(oursInsert, timeIt([&] {
            fb::Transaction tr(db);
            fb::Statement st(db, tr, insertSql);
            for (int r = 0; r < kRows; ++r) {
                for (int c = 0; c < kColumnCount; ++c)
                    st.setParam(c, valueOf(r, c, st.param(c)));
                st.execute();
            }
            tr.commit();
        }));

    }
    // Fetch only once the table holds its final rows and old versions are gone.
    reset(db);
    {
        fb::Transaction tr(db);
        fb::Statement st(db, tr, insertSql);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumnCount; ++c)
                st.setParam(c, valueOf(r, c, st.param(c)));
            st.execute();
        }
        tr.commit();
    }
    fb::executeAutocommit(db, QStringLiteral("SELECT COUNT(*) FROM HEFTE"));
    for (int round = 0; round < 5; ++round) {
        oursFetch = std::min(oursFetch, timeIt([&] {
            fb::Transaction tr(db, fb::Transaction::ReadOnly);
            fb::Statement st(db, tr, selectSql);
            fb::ResultSet rs = st.openCursor();
            long long sum = 0;
            while (rs.next()) {
                for (int c = 0; c < kColumnCount; ++c) {
                    const QVariant v = rs.value(c);
                    if (!v.isValid())
                        continue;
                    // Each value read as the type it has, as the bare loop reads the buffer.
                    switch (v.typeId()) {
                    case QMetaType::QString: sum += static_cast<const QString *>(v.constData())->size(); break;
                    case QMetaType::Int: sum += *static_cast<const int *>(v.constData()); break;
                    case QMetaType::Double: sum += (long long)*static_cast<const double *>(v.constData()); break;
                    case QMetaType::QDateTime: sum += static_cast<const QDateTime *>(v.constData())->date().day(); break;
                    default: break;
                    }
                }
            }
            checksumOurs = sum;
        }));
        bareFetch = std::min(bareFetch, timeIt([&] {
            fb::Transaction tr(db, fb::Transaction::ReadOnly);
            fb::detail::Status status;
            const QByteArray text = selectSql.toLatin1();
            Firebird::IStatement *raw = db.handle()->prepare(&status, tr.handle(), unsigned(text.size()), text.constData(), 1,
                                                             Firebird::IStatement::PREPARE_PREFETCH_METADATA);
            status.check();
            fb::Statement described(db, tr, selectSql);
            const QVector<fb::Column> cols = described.columns();
            Firebird::IMessageMetadata *meta = raw->getOutputMetadata(&status);
            QByteArray buffer(int(meta->getMessageLength(&status)), '\0');
            auto *buf = reinterpret_cast<unsigned char *>(buffer.data());
            Firebird::IResultSet *rs = raw->openCursor(&status, tr.handle(), nullptr, nullptr, meta, 0);
            long long sum = 0;
            // The same work as the layer: every value read into its native Qt type.
            while (rs->fetchNext(&status, buf) == Firebird::IStatus::RESULT_OK) {
                for (const fb::Column &col : cols) {
                    if (*reinterpret_cast<short *>(buf + col.nullOffset))
                        continue;
                    const char *p = reinterpret_cast<const char *>(buf + col.offset);
                    switch (col.kind) {
                    case fb::ValueKind::Text: sum += fb::cp1252::decode(p, col.length).size(); break;
                    case fb::ValueKind::Varying:
                        sum += fb::cp1252::decode(p + 2, *reinterpret_cast<const unsigned short *>(p)).size();
                        break;
                    case fb::ValueKind::Short: sum += *reinterpret_cast<const short *>(p); break;
                    case fb::ValueKind::Long: sum += *reinterpret_cast<const ISC_LONG *>(p); break;
                    case fb::ValueKind::Float: sum += (long long)*reinterpret_cast<const float *>(p); break;
                    case fb::ValueKind::Double: sum += (long long)*reinterpret_cast<const double *>(p); break;
                    case fb::ValueKind::Timestamp: {
                        const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(p);
                        sum += QDateTime(QDate::fromJulianDay(ts->timestamp_date + fb::kEpochJulianDay),
                                         QTime::fromMSecsSinceStartOfDay(int(ts->timestamp_time / 10)), Qt::UTC)
                                   .date()
                                   .day();
                        break;
                    }
                    default: break;
                    }
                }
            }
            rs->close(&status);
            meta->release();
            raw->free(&status);
            checksumBare = sum;
        }));
    }
    if (checksumOurs != checksumBare)
        std::fprintf(stderr, "warning: checksums differ (%lld vs %lld)\n", checksumOurs, checksumBare);
    std::printf("insert %d rows: ours %.0f ms, bare %.0f ms\n", kRows, oursInsert, bareInsert);
    std::printf("fetch %d rows: ours %.0f ms, bare %.0f ms\n", kRows, oursFetch, bareFetch);
    std::printf("ratio fb_insert %.2f goal 1.10\n", oursInsert / bareInsert);
    std::printf("ratio fb_fetch %.2f goal 1.10\n", oursFetch / bareFetch);
    return 0;
}
