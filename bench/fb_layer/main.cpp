// Insert and fetch issue-shaped rows through our Firebird layer and through the
// bare OO API in the same run, and print the ratios ours / bare.
//
// Both sides do the same work: the same rows of native Qt values (QString, int,
// double, QDateTime) go in, each value read back comes out as its native Qt value,
// in one transaction of the same mode, one prepared statement, the same number of
// rows. Only the layer's own work (binding, conversion checks, the message it
// keeps) is on our side alone.
//
// Times: one untimed run of each side, then the best of several rounds, the two
// sides taking turns, since other work on the machine slows either. The ratios
// compare the process's CPU time, which holds the embedded engine's work too and
// not the waits for a processor (against a server: the wall clock); the wall-clock
// ratios are printed beside them. Instructions: the same regions counted by
// callgrind on a smaller table (HEFT_BENCH_INSTRUCTION_ROWS, 2,000 rows), which
// does not depend on the machine's load; the benchmark runs itself under
// valgrind for that when valgrind is installed (--no-instructions skips it).
//   bench_fb_layer [--no-instructions] [--server]
// HEFT_BENCH_ROWS sets the rows of the timed run (100,000). --server runs against
// the server in HEFT_TEST_SERVER (with HEFT_TEST_SERVER_PASSWORD), in a database
// it creates in HEFT_TEST_SERVER_DIR and drops at the end; instructions are not
// counted then, since the server's work is not in this process.
#include "platform/fb/Api.h"
#include "platform/fb/Fb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ibase.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define HEFT_HAVE_CALLGRIND 1
#else
#define HEFT_HAVE_CALLGRIND 0
#define RUNNING_ON_VALGRIND 0
#endif

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

int envRows(const char *name, int fallback)
{
    const int n = qEnvironmentVariableIntValue(name);
    return n > 0 ? n : fallback;
}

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

// ---- the rows: native Qt values, made the same way for both sides ----------

// Which value a column gets, decided once per column from its SQL type.
enum class Gen { Code, Title, Label, Short, Int, Real, Date, Null };

Gen genOf(unsigned sqlType, unsigned length)
{
    switch (sqlType) {
    case SQL_TEXT: return Gen::Code;
    case SQL_VARYING: return length >= 20 ? Gen::Title : Gen::Label; // WIN1252: one byte a character
    case SQL_SHORT: return Gen::Short;
    case SQL_LONG: return Gen::Int;
    case SQL_FLOAT: case SQL_DOUBLE: return Gen::Real;
    case SQL_TIMESTAMP: return Gen::Date;
    default: return Gen::Null; // the blobs stay null
    }
}

// Titles are made once, so that the timed loops measure the layers and not the making of texts.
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

const QString &textOf(Gen g, int r)
{
    static const QString code = QStringLiteral("0001");
    static const QString label = QStringLiteral("Nr. 1");
    return g == Gen::Code ? code : g == Gen::Title ? titles().at(r % 977) : label;
}
int intOf(Gen g, int r, int c) { return g == Gen::Short ? (r + c) % 30000 : r + c; }
double realOf(int r) { return (r % 1000) / 4.0 + 0.00021; }
QDateTime dateOf(int r) { return QDateTime(QDate(1950, 1, 1).addDays(r % 20000), QTime(0, 0), Qt::UTC); }

QVariant variantOf(Gen g, int r, int c)
{
    switch (g) {
    case Gen::Code: case Gen::Title: case Gen::Label: return textOf(g, r);
    case Gen::Short: case Gen::Int: return intOf(g, r, c);
    case Gen::Real: return realOf(r);
    case Gen::Date: return dateOf(r);
    case Gen::Null: break;
    }
    return {};
}

std::vector<Gen> gensOf(const fb::Statement &st)
{
    std::vector<Gen> gens;
    for (int c = 0; c < st.paramCount(); ++c)
        gens.push_back(genOf(st.param(c).sqlType, st.param(c).length));
    return gens;
}

// What both fetch loops do with each value they read.
struct Checksum {
    long long sum = 0;
    void add(const QString &s) { sum += s.size(); }
    void add(int n) { sum += n; }
    void add(qint64 n) { sum += n; }
    void add(double d) { sum += (long long)d; }
    void add(const QDateTime &dt) { sum += dt.date().day(); }
};

// ---- bare: the OO API and nothing of the layer but its code page ------------

struct BareColumn {
    unsigned type = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    Gen gen = Gen::Null;
};

std::vector<BareColumn> describeBare(Firebird::IMessageMetadata *meta)
{
    fb::detail::Status status;
    std::vector<BareColumn> cols(meta->getCount(&status));
    for (unsigned i = 0; i < cols.size(); ++i) {
        BareColumn &c = cols[i];
        c.type = meta->getType(&status, i) & ~1u;
        c.length = meta->getLength(&status, i);
        c.offset = meta->getOffset(&status, i);
        c.nullOffset = meta->getNullOffset(&status, i);
        c.gen = genOf(c.type, c.length);
    }
    status.check();
    return cols;
}

Firebird::IStatement *prepareBare(fb::Attachment &db, fb::Transaction &tr, const QString &sql)
{
    fb::detail::Status status;
    const QByteArray text = sql.toLatin1();
    Firebird::IStatement *raw = db.handle()->prepare(&status, tr.handle(), unsigned(text.size()), text.constData(),
                                                     unsigned(db.dialect()), Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    status.check();
    return raw;
}

void bareFill(const std::vector<BareColumn> &cols, unsigned char *buf, int r)
{
    for (int c = 0; c < int(cols.size()); ++c) {
        const BareColumn &col = cols[size_t(c)];
        unsigned char *p = buf + col.offset;
        auto *null = reinterpret_cast<short *>(buf + col.nullOffset);
        *null = 0;
        switch (col.type) {
        case SQL_TEXT: {
            const qsizetype n = fb::cp1252::encodeInto(textOf(col.gen, r), reinterpret_cast<char *>(p), col.length);
            if (n < 0)
                throw fb::Error(QStringLiteral("zu lang"));
            std::memset(p + n, ' ', col.length - size_t(n));
            break;
        }
        case SQL_VARYING: {
            const qsizetype n = fb::cp1252::encodeInto(textOf(col.gen, r), reinterpret_cast<char *>(p + 2), col.length);
            if (n < 0)
                throw fb::Error(QStringLiteral("zu lang"));
            *reinterpret_cast<unsigned short *>(p) = static_cast<unsigned short>(n);
            break;
        }
        case SQL_SHORT: *reinterpret_cast<short *>(p) = short(intOf(col.gen, r, c)); break;
        case SQL_LONG: *reinterpret_cast<ISC_LONG *>(p) = intOf(col.gen, r, c); break;
        case SQL_FLOAT: *reinterpret_cast<float *>(p) = float(realOf(r)); break;
        case SQL_DOUBLE: *reinterpret_cast<double *>(p) = realOf(r); break;
        case SQL_TIMESTAMP: {
            const QDateTime dt = dateOf(r);
            auto *ts = reinterpret_cast<ISC_TIMESTAMP *>(p);
            ts->timestamp_date = ISC_DATE(dt.date().toJulianDay() - fb::kEpochJulianDay);
            ts->timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10u;
            break;
        }
        default: *null = -1; break;
        }
    }
}

// A statement prepared bare, with the buffer and columns of its input or output message.
struct BareStatement {
    enum Side { Input, Output };

    BareStatement(fb::Attachment &db, fb::Transaction &tr, const QString &sql, Side side) : raw(prepareBare(db, tr, sql))
    {
        fb::detail::Status status;
        meta = side == Input ? raw->getInputMetadata(&status) : raw->getOutputMetadata(&status);
        status.check();
        cols = describeBare(meta);
        buffer.resize(meta->getMessageLength(&status));
        status.check();
    }
    ~BareStatement()
    {
        fb::detail::Status status;
        meta->release();
        raw->free(&status);
    }
    BareStatement(const BareStatement &) = delete;
    BareStatement &operator=(const BareStatement &) = delete;

    Firebird::IStatement *raw;
    Firebird::IMessageMetadata *meta = nullptr;
    std::vector<BareColumn> cols;
    std::vector<unsigned char> buffer;
};

void bareInsert(fb::Attachment &db, const QString &sql, int rows)
{
    fb::Transaction tr(db); // the layer's transaction on both sides: the same mode by construction
    {
        BareStatement st(db, tr, sql, BareStatement::Input);
        fb::detail::Status status;
        for (int r = 0; r < rows; ++r) {
            bareFill(st.cols, st.buffer.data(), r);
            st.raw->execute(&status, tr.handle(), st.meta, st.buffer.data(), nullptr, nullptr);
            status.check();
        }
    }
    tr.commit();
}

long long bareFetch(fb::Attachment &db, const QString &sql)
{
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    BareStatement st(db, tr, sql, BareStatement::Output);
    const std::vector<BareColumn> &cols = st.cols;
    unsigned char *buf = st.buffer.data();
    fb::detail::Status status;
    Firebird::IResultSet *rs = st.raw->openCursor(&status, tr.handle(), nullptr, nullptr, st.meta, 0);
    status.check();
    Checksum sum;
    while (rs->fetchNext(&status, buf) == Firebird::IStatus::RESULT_OK) {
        for (const BareColumn &col : cols) {
            if (*reinterpret_cast<short *>(buf + col.nullOffset))
                continue;
            const char *p = reinterpret_cast<const char *>(buf + col.offset);
            switch (col.type) {
            case SQL_TEXT: sum.add(fb::cp1252::decode(p, col.length)); break;
            case SQL_VARYING: sum.add(fb::cp1252::decode(p + 2, *reinterpret_cast<const unsigned short *>(p))); break;
            case SQL_SHORT: sum.add(int(*reinterpret_cast<const short *>(p))); break;
            case SQL_LONG: sum.add(int(*reinterpret_cast<const ISC_LONG *>(p))); break;
            case SQL_FLOAT: sum.add(double(*reinterpret_cast<const float *>(p))); break;
            case SQL_DOUBLE: sum.add(*reinterpret_cast<const double *>(p)); break;
            case SQL_TIMESTAMP: {
                const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(p);
                sum.add(QDateTime(QDate::fromJulianDay(ts->timestamp_date + fb::kEpochJulianDay),
                                  QTime::fromMSecsSinceStartOfDay(int(ts->timestamp_time / 10)), Qt::UTC));
                break;
            }
            default: break;
            }
        }
    }
    status.check();
    rs->close(&status);
    return sum.sum;
}

// ---- ours: the layer as the program uses it ---------------------------------

void oursInsert(fb::Attachment &db, const QString &sql, int rows)
{
    fb::Transaction tr(db);
    fb::Statement st(db, tr, sql);
    const std::vector<Gen> gens = gensOf(st);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumnCount; ++c)
            st.setParam(c, variantOf(gens[size_t(c)], r, c));
        st.execute();
    }
    tr.commit();
}

long long oursFetch(fb::Attachment &db, const QString &sql)
{
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    fb::Statement st(db, tr, sql);
    fb::ResultSet rs = st.openCursor();
    Checksum sum;
    while (rs.next()) {
        for (int c = 0; c < kColumnCount; ++c) {
            const QVariant v = rs.value(c);
            switch (v.typeId()) {
            case QMetaType::QString: sum.add(*static_cast<const QString *>(v.constData())); break;
            case QMetaType::Int: sum.add(*static_cast<const int *>(v.constData())); break;
            case QMetaType::Double: sum.add(*static_cast<const double *>(v.constData())); break;
            case QMetaType::QDateTime: sum.add(*static_cast<const QDateTime *>(v.constData())); break;
            default: break; // null
            }
        }
    }
    return sum.sum;
}

// ---- measuring ---------------------------------------------------------------

bool underValgrind() { return RUNNING_ON_VALGRIND != 0; }

// The CPU time of the whole process, the embedded engine's threads included.
double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Wall-clock and CPU times of a region's rounds; under callgrind each round is
// dumped under its name.
class Regions {
public:
    enum Clock { Wall, Cpu };

    template <typename Work> void run(const char *name, Work &&work)
    {
#if HEFT_HAVE_CALLGRIND
        CALLGRIND_ZERO_STATS;
#endif
        const double cpu = processCpuMs();
        QElapsedTimer t;
        t.start();
        work();
        const double wall = double(t.nsecsElapsed()) / 1e6;
        const double cpuUsed = processCpuMs() - cpu;
#if HEFT_HAVE_CALLGRIND
        CALLGRIND_DUMP_STATS_AT(name);
#endif
        m_times[Wall][QByteArray(name)].push_back(wall);
        m_times[Cpu][QByteArray(name)].push_back(cpuUsed);
    }
    double best(Clock clock, const char *name) const
    {
        const std::vector<double> t = m_times[clock].value(QByteArray(name));
        return t.empty() ? 0.0 : *std::min_element(t.begin(), t.end());
    }
    double median(Clock clock, const char *name) const
    {
        std::vector<double> t = m_times[clock].value(QByteArray(name));
        if (t.empty())
            return 0.0;
        std::sort(t.begin(), t.end());
        return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
    }

private:
    QMap<QByteArray, std::vector<double>> m_times[2];
};

// The database's pages go to the file system without waiting for the disk: a
// commit then costs both sides the same, rather than a wait on the disk that
// other work on the machine makes longer or shorter.
void writeWithoutSync(const fb::ConnectParams &params)
{
    fb::detail::Xpb dpb(Firebird::IXpbBuilder::DPB);
    dpb.tag(isc_dpb_utf8_filename);
    dpb.string(isc_dpb_user_name, params.user.toUtf8());
    dpb.string(isc_dpb_password, params.password.toUtf8());
    dpb.integer(isc_dpb_force_write, 0);
    fb::detail::Status status;
    const QByteArray name = params.database.toUtf8();
    Firebird::IAttachment *raw = fb::detail::dispatcher()->attachDatabase(&status, name.constData(), dpb.length(), dpb.buffer());
    status.check();
    raw->detach(&status);
    status.check();
}

// A new, empty table for every run. Deleting the rows instead left old record
// versions for the engine's garbage collector, whose work then fell into the
// next timed run of either side (up to a tenth more instructions, at random).
void reset(fb::Attachment &db)
{
    fb::executeAutocommit(db, QStringLiteral("DROP TABLE HEFTE"));
    fb::executeAutocommit(db, QString::fromLatin1(kCreate));
}

// Runs this benchmark under callgrind on a smaller table and returns the fewest
// instructions each region took, or nothing when valgrind is not there.
QMap<QByteArray, qint64> countInstructions(const QString &program)
{
    QMap<QByteArray, qint64> fewest;
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty() || !HEFT_HAVE_CALLGRIND)
        return fewest;
    QTemporaryDir out;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HEFT_BENCH_ROWS"), QString::number(envRows("HEFT_BENCH_INSTRUCTION_ROWS", 2000)));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(valgrind, {QStringLiteral("-q"), QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + out.filePath(QStringLiteral("cg.%p")),
                           program, QStringLiteral("--no-instructions")});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "callgrind run failed\n");
        return fewest;
    }
    // Each dump names its region in its trigger line and gives its total.
    const QStringList files = QDir(out.path()).entryList(QDir::Files);
    for (const QString &name : files) {
        QFile f(out.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QByteArray region;
        while (!f.atEnd()) {
            const QByteArray line = f.readLine().trimmed();
            if (line.startsWith("desc: Trigger: Client Request: "))
                region = line.mid(int(std::strlen("desc: Trigger: Client Request: ")));
            else if (line.startsWith("summary: ") && !region.isEmpty()) {
                const qint64 n = line.mid(9).toLongLong();
                if (!fewest.contains(region) || n < fewest.value(region))
                    fewest.insert(region, n);
                break;
            }
        }
    }
    return fewest;
}

// Times both sides on a database made for it; the ratio lines go to stdout.
void measure(const fb::ConnectParams &params, int rows, int insertRounds, int fetchRounds, bool onServer)
{
    fb::Attachment::create(params).detach();
    writeWithoutSync(params);
    fb::Attachment db = fb::Attachment::attach(params);
    fb::executeAutocommit(db, QString::fromLatin1(kCreate));
    const QString insertSql = QStringLiteral("INSERT INTO HEFTE (%1) VALUES (%2)")
                                  .arg(QString::fromLatin1(kColumns), QStringList(kColumnCount, QStringLiteral("?")).join(QLatin1Char(',')));
    const QString selectSql = QStringLiteral("SELECT %1 FROM HEFTE").arg(QString::fromLatin1(kColumns));

    Regions regions;
    // One untimed run of each side first: the engine's caches, the page cache and
    // the allocator are then in the same state for every timed round.
    reset(db);
    bareInsert(db, insertSql, rows);
    reset(db);
    oursInsert(db, insertSql, rows);
    for (int round = 0; round < insertRounds; ++round) {
        // The sides take turns at going first.
        for (int side = 0; side < 2; ++side) {
            reset(db);
            if ((round + side) % 2 == 0)
                regions.run("bare_insert", [&] { bareInsert(db, insertSql, rows); });
            else
                regions.run("ours_insert", [&] { oursInsert(db, insertSql, rows); });
        }
    }
    // Fetch from a table that holds only its final rows.
    reset(db);
    oursInsert(db, insertSql, rows);
    long long checksumBare = bareFetch(db, selectSql), checksumOurs = oursFetch(db, selectSql); // warm-up
    for (int round = 0; round < fetchRounds; ++round) {
        for (int side = 0; side < 2; ++side) {
            if ((round + side) % 2 == 0)
                regions.run("bare_fetch", [&] { checksumBare = bareFetch(db, selectSql); });
            else
                regions.run("ours_fetch", [&] { checksumOurs = oursFetch(db, selectSql); });
        }
    }
    if (checksumOurs != checksumBare)
        std::fprintf(stderr, "warning: checksums differ (%lld vs %lld)\n", checksumOurs, checksumBare);

    auto times = [&](const char *what, const char *ours, const char *bare, int rounds) {
        std::printf("%s %d rows, best of %d: CPU ours %.0f ms, bare %.0f ms; wall ours %.0f ms, bare %.0f ms "
                    "(medians CPU %.0f and %.0f ms, wall %.0f and %.0f ms)\n",
                    what, rows, rounds, regions.best(Regions::Cpu, ours), regions.best(Regions::Cpu, bare),
                    regions.best(Regions::Wall, ours), regions.best(Regions::Wall, bare), regions.median(Regions::Cpu, ours),
                    regions.median(Regions::Cpu, bare), regions.median(Regions::Wall, ours), regions.median(Regions::Wall, bare));
    };
    times("insert", "ours_insert", "bare_insert", insertRounds);
    times("fetch", "ours_fetch", "bare_fetch", fetchRounds);
    // The embedded engine works in this process, so its CPU time is the work both
    // sides did, without the waits for a processor that other work on the machine
    // causes. A server's work is elsewhere: there the wall clock is the measure.
    const Regions::Clock clock = onServer ? Regions::Wall : Regions::Cpu;
    std::printf("ratio fb_insert %.2f goal 1.10\n", regions.best(clock, "ours_insert") / regions.best(clock, "bare_insert"));
    std::printf("ratio fb_fetch %.2f goal 1.10\n", regions.best(clock, "ours_fetch") / regions.best(clock, "bare_fetch"));
    std::printf("ratio fb_insert_wall %.2f goal 1.10\n", regions.best(Regions::Wall, "ours_insert") / regions.best(Regions::Wall, "bare_insert"));
    std::printf("ratio fb_fetch_wall %.2f goal 1.10\n", regions.best(Regions::Wall, "ours_fetch") / regions.best(Regions::Wall, "bare_fetch"));
    std::fflush(stdout);
    if (onServer)
        db.dropDatabase();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool onServer = app.arguments().contains(QStringLiteral("--server"));
    const bool withInstructions = !app.arguments().contains(QStringLiteral("--no-instructions")) && !underValgrind() && !onServer;
    const int rows = envRows("HEFT_BENCH_ROWS", 100000);
    // Under callgrind a few runs after a warm-up say it all; the clock needs more under load.
    const int insertRounds = underValgrind() ? 3 : 5;
    const int fetchRounds = underValgrind() ? 3 : 9;

    QTemporaryDir dir;
    fb::ConnectParams params;
    params.database = dir.filePath(QStringLiteral("bench.fdb"));
    params.password = QStringLiteral("masterkey");
    if (onServer) {
        const QString host = qEnvironmentVariable("HEFT_TEST_SERVER");
        const QString serverDir = qEnvironmentVariable("HEFT_TEST_SERVER_DIR");
        if (host.isEmpty() || serverDir.isEmpty()) {
            std::fprintf(stderr, "--server needs HEFT_TEST_SERVER, HEFT_TEST_SERVER_PASSWORD and HEFT_TEST_SERVER_DIR\n");
            return 2;
        }
        params.database = host + u':' + serverDir + QStringLiteral("/bench-fb-layer.fdb");
        params.password = qEnvironmentVariable("HEFT_TEST_SERVER_PASSWORD");
        std::printf("through the server %s\n", qPrintable(host));
    }
    try {
        measure(params, rows, insertRounds, fetchRounds, onServer);
    } catch (const fb::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }

    if (withInstructions) {
        const QMap<QByteArray, qint64> ir = countInstructions(QCoreApplication::applicationFilePath());
        if (ir.isEmpty()) {
            std::printf("instructions not counted (valgrind missing)\n");
        } else {
            const int small = envRows("HEFT_BENCH_INSTRUCTION_ROWS", 2000);
            auto line = [&](const char *what, const char *ours, const char *bare) {
                const double o = double(ir.value(ours)), b = double(ir.value(bare));
                std::printf("%s %d rows: ours %.1f M instructions, bare %.1f M\n", what, small, o / 1e6, b / 1e6);
                return o / b;
            };
            const double insert = line("insert", "ours_insert", "bare_insert");
            const double fetch = line("fetch", "ours_fetch", "bare_fetch");
            std::printf("ratio fb_insert_instructions %.3f goal 1.10\n", insert);
            std::printf("ratio fb_fetch_instructions %.3f goal 1.10\n", fetch);
        }
    }
    return 0;
}
