#include "bench/generator/CollectionGenerator.h"

#include "bench/generator/CoverArt.h"

#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace bench {

namespace {

// SplitMix64: small, fast and the same on every machine and library version.
class Random {
public:
    explicit Random(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, size_t N> const T& pick(const std::array<T, N>& items) { return items[size_t(below(int(N)))]; }

private:
    quint64 m_state;
};

const std::array<const char*, 12> kTitleWords = {"Micky", "Fix und Foxi", "Sigurd", "Akim", "Tibor", "Prinz Eisenherz",
                                                 "Nick", "Falk", "Tarzan", "Pepito", "Lasso", "Größte Abenteuer"};
const std::array<const char*, 8> kTitleKinds = {"Magazin", "Sonderheft", "Album", "Piccolo", "Großband", "Taschenbuch",
                                                "Heft", "Extra"};
const std::array<const char*, 6> kGenres = {"Abenteuer", "Funny", "Western", "Science Fiction", "Krimi", "Märchen"};
const std::array<const char*, 7> kPublishers = {"Ehapa", "Lehning", "Bastei", "Carlsen", "Condor", "Semic", "Kauka"};
const std::array<const char*, 5> kConditions = {"130", "100", "60", "30", "10"};
const std::array<const char*, 4> kFormats = {"Piccolo", "Großband", "Album", "Heft"};
const std::array<const char*, 5> kLanguages = {"Deutsch", "Französisch", "Italienisch", "Englisch", "Dänisch"};
const std::array<const char*, 10> kSurnames = {"Barks", "Hergé", "Uderzo", "Wäscher", "Kauka", "Foster", "Rosa",
                                               "Franquin", "Moebius", "Jacobs"};
const std::array<const char*, 8> kFirstNames = {"Carl", "Hansrudi", "Albert", "Rolf", "Hal", "Don", "André", "Edgar"};

QDateTime day(QDate date)
{
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// One INSERT prepared once, run in transactions of a few thousand rows.
class Inserter {
public:
    Inserter(fb::Attachment& attachment, const QString& table, const QStringList& columns)
        : m_attachment(attachment), m_columns(columns.size())
    {
        m_sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
            + QStringLiteral(") VALUES (") + placeholders(int(columns.size())) + QStringLiteral(")");
        begin();
    }
    ~Inserter()
    {
        if (m_transaction && m_transaction->isActive())
            m_transaction->rollback();
    }

    void insert(const QVariantList& values)
    {
        for (int i = 0; i < m_columns; ++i)
            m_statement->setParam(i, values.value(i));
        m_statement->execute();
        if (++m_pending >= 5000) {
            m_statement.reset();
            m_transaction->commit();
            begin();
        }
    }
    void finish()
    {
        m_statement.reset();
        m_transaction->commit();
        m_transaction.reset();
    }

private:
    void begin()
    {
        m_transaction = std::make_unique<fb::Transaction>(m_attachment);
        m_statement = std::make_unique<fb::Statement>(m_attachment, *m_transaction, m_sql);
        m_pending = 0;
    }

    fb::Attachment& m_attachment;
    int m_columns;
    QString m_sql;
    std::unique_ptr<fb::Transaction> m_transaction;
    std::unique_ptr<fb::Statement> m_statement;
    int m_pending = 0;
};

struct Series {
    QString owner;
    QString title;
    QString publisher;
    QString subtitle;
    QDateTime from;
    int issues = 0;
};

// The covers of the issues, drawn and encoded on a few threads a batch
// ahead of the rows that take them, while those rows are written.
class CoverQueue {
public:
    explicit CoverQueue(std::vector<CoverPlan> plans) : m_plans(std::move(plans)) {}
    ~CoverQueue()
    {
        if (m_next.valid())
            m_next.wait();
    }

    QByteArray take(size_t index)
    {
        if (index < m_first || index >= m_first + m_ready.size()) {
            if (!m_next.valid() || m_nextFirst != index)
                m_next = launch(index);
            m_first = index;
            m_ready = m_next.get();
            if (m_first + m_ready.size() < m_plans.size()) {
                m_nextFirst = m_first + m_ready.size();
                m_next = launch(m_nextFirst);
            }
        }
        return std::move(m_ready[index - m_first]);
    }

private:
    std::future<std::vector<QByteArray>> launch(size_t first)
    {
        return std::async(std::launch::async, [this, first] {
            const size_t count = std::min<size_t>(kBatch, m_plans.size() - first);
            std::vector<QByteArray> covers(count);
            const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
            std::vector<std::thread> workers;
            for (unsigned t = 0; t < threads; ++t)
                workers.emplace_back([&, t] {
                    for (size_t i = t; i < count; i += threads)
                        covers[i] = MakeCover(m_plans[first + i]);
                });
            for (std::thread& worker : workers)
                worker.join();
            return covers;
        });
    }

    static constexpr size_t kBatch = 64;
    std::vector<CoverPlan> m_plans;
    size_t m_first = 0;
    std::vector<QByteArray> m_ready;
    size_t m_nextFirst = 0;
    std::future<std::vector<QByteArray>> m_next;
};

QByteArray richText(const QString& plain)
{
    return QByteArrayLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + plain.toLatin1()
        + QByteArrayLiteral("\\par }");
}

} // namespace

CollectionCounts fillCollection(fb::Attachment& attachment, const CollectionSize& size,
                                const std::function<void(const QString&, int)>& progress)
{
    Random random(size.seed);
    CollectionCounts counts;
    auto report = [&](const char* table, int rows) {
        if (progress)
            progress(QString::fromLatin1(table), rows);
    };

    // Series: the issues are spread over them, so each gets its share.
    const int perSeries = std::max(1, size.issuesPerSeries);
    const int seriesCount = std::max(1, (size.issues + perSeries - 1) / perSeries);
    std::vector<Series> series;
    series.reserve(size_t(seriesCount));
    {
        Inserter insert(attachment, QStringLiteral("SERIEN"),
                        {"OWNER", "TITEL", "GENRE", "VERLAG", "ANZAHLHEFTE", "VON", "BIS", "GESAMTSCHAETZWERT", "EXPORT",
                         "SATZVERSION", "SERIENUNTERTITEL", "ANZVARIANTCOVER", "KOMPLETT", "VONCOLOR", "BISCOLOR",
                         "SAMMELSERIE", "BESONDERHEITEN"});
        int remaining = size.issues;
        for (int s = 0; s < seriesCount; ++s) {
            Series one;
            one.owner = random.chance(90) ? QStringLiteral("0001") : QStringLiteral("0002");
            one.title = QStringLiteral("%1 %2 %3").arg(text(random.pick(kTitleWords)), text(random.pick(kTitleKinds))).arg(s + 1);
            one.publisher = text(random.pick(kPublishers));
            one.subtitle = random.chance(80) ? QStringLiteral(" ") : QStringLiteral("Sonderreihe");
            one.from = day(QDate(1950 + random.below(50), 1 + random.below(12), 1));
            one.issues = std::min(remaining, perSeries);
            remaining -= one.issues;
            insert.insert({one.owner, one.title, text(random.pick(kGenres)), one.publisher, one.issues, one.from,
                           one.from.addMonths(one.issues), 0.0, 0, 1, one.subtitle, 0, random.chance(20) ? 1 : 0, 0, 0,
                           random.chance(5) ? 1 : 0,
                           random.chance(10) ? QVariant(richText(QStringLiteral("Serie %1").arg(s + 1))) : QVariant()});
            series.push_back(one);
            ++counts.series;
        }
        insert.finish();
        report("SERIEN", counts.series);
    }

    // Issues, with their stories. Which issues get a cover is known before
    // they are written, so their covers can be drawn ahead.
    std::vector<CoverPlan> coverPlans;
    if (size.pictureEvery > 0) {
        int index = 0;
        for (const Series& one : series)
            for (int n = 1; n <= one.issues; ++n, ++index)
                if (index % size.pictureEvery == 0)
                    coverPlans.push_back(CoverFor(size.seed, index, one.title, n * 10));
    }
    CoverQueue covers(std::move(coverPlans));
    size_t coversTaken = 0;
    {
        Inserter issues(attachment, QStringLiteral("HEFTE"),
                        {"OWNER", "SERIENTITEL", "VERLAG", "HEFTNR", "ERSCHEINUNGSDATUM", "ERSCHEINUNGSJAHR",
                         "EINKAUFSPREIS", "KATALOGWERT", "AUFLAGE", "BILD", "EXPORT", "SATZVERSION", "ANZAHLSEITEN",
                         "ANZAHLGESCHICHTEN", "COLOR", "ZUSTAND", "FORMAT", "BEILAGE", "NRBEZ", "COVERPREIS",
                         "BESONDERHEITEN", "SERIENUNTERTITEL", "SERIENERSCHDATUM", "AUSGABE", "BEILAGEVORHANDEN",
                         "HEFTVORHANDEN", "HEFTTITEL", "HEFTGELESEN", "ISBN", "ERSCHDATUMCOLOR", "KPIMPORT",
                         "SAMMELSERIE"});
        Inserter stories(attachment, QStringLiteral("GESCHICHTEN"),
                         {"OWNER", "SERIENTITEL", "VERLAG", "GESCHICHTENTITEL", "HEFTNUMMER", "ORIGINALTITEL",
                          "GESCHICHTENNR", "ANZAHLGESCHICHTEN", "EXPORT", "SATZVERSION", "SPRACHE", "SEITENANZAHL",
                          "SERIENUNTERTITEL", "SERIENERSCHDATUM", "AUSGABE", "HEFTNRBEZ", "TEXTER", "ZEICHNER",
                          "BEMERKUNG"});
        for (const Series& one : series) {
            for (int n = 1; n <= one.issues; ++n) {
                const int number = n * 10;
                const QDateTime published = one.from.addMonths(n - 1);
                const double catalogue = double(1 + random.below(2000)) / 4.0;
                const bool withPicture = size.pictureEvery > 0 && (counts.issues % size.pictureEvery) == 0;
                const int storiesHere = std::max(0, size.storiesPerIssue);
                issues.insert({one.owner, one.title, one.publisher, number, published, published.date().year(),
                               double(random.below(1000)) / 4.0, catalogue, 1,
                               withPicture ? QVariant(covers.take(coversTaken++)) : QVariant(), 0, 1,
                               32 + random.below(64), std::max(1, storiesHere), 1 + random.below(3),
                               text(random.pick(kConditions)), text(random.pick(kFormats)), QStringLiteral("Keine Beilage"),
                               QString::number(number), double(1 + random.below(900)) / 100.0 + 0.00021,
                               random.chance(5) ? QVariant(richText(QStringLiteral("Heft %1").arg(number))) : QVariant(),
                               one.subtitle, one.from, QStringLiteral(" Standard"), 0, random.chance(70) ? 1 : 0,
                               QStringLiteral("Folge %1").arg(n), random.chance(40) ? 1 : 0, QString(), 0, 0, 0});
                ++counts.issues;
                for (int g = 1; g <= storiesHere; ++g) {
                    stories.insert({one.owner, one.title, one.publisher, QStringLiteral("Geschichte %1 aus Heft %2").arg(g).arg(number),
                                    number, QStringLiteral("Story %1").arg(g), g, storiesHere, 0, 1,
                                    text(random.pick(kLanguages)), 8 + random.below(40), one.subtitle, one.from,
                                    QStringLiteral(" Standard"), QString::number(number),
                                    QStringLiteral("%1, %2").arg(text(random.pick(kSurnames)), text(random.pick(kFirstNames))),
                                    QStringLiteral("%1, %2").arg(text(random.pick(kSurnames)), text(random.pick(kFirstNames))),
                                    // Every tenth story has a remark, for the searches in the memos.
                                    counts.stories % 10 == 0
                                        ? QVariant(QStringLiteral("Bemerkung zu Geschichte %1 aus Heft %2").arg(g).arg(number))
                                        : QVariant()});
                    ++counts.stories;
                }
                if (counts.issues % 10000 == 0)
                    report("HEFTE", counts.issues);
            }
        }
        issues.finish();
        stories.finish();
        report("HEFTE", counts.issues);
        report("GESCHICHTEN", counts.stories);
    }

    // Artists, heroes and accessories: a few of each.
    {
        Inserter insert(attachment, QStringLiteral("KUENSTLER"),
                        {"OWNER", "VORNAME", "NACHNAME", "KUENSTLERNAME", "NATIONALITAET", "EXPORT", "SATZVERSION",
                         "TEXTER", "ZEICHNER", "TUSCHER", "COLORIST", "UEBERSETZER"});
        for (int a = 0; a < size.artists; ++a) {
            insert.insert({QStringLiteral("0001"), text(random.pick(kFirstNames)),
                           QStringLiteral("%1 %2").arg(text(random.pick(kSurnames))).arg(a + 1), QStringLiteral(" "),
                           QStringLiteral("Deutsch"), 0, 1, random.below(2), random.below(2), 0, 0, 0});
            ++counts.artists;
        }
        insert.finish();
    }
    {
        Inserter insert(attachment, QStringLiteral("HELDEN"), {"OWNER", "NAME", "EXPORT", "SATZVERSION"});
        for (int h = 0; h < size.heroes; ++h) {
            insert.insert({QStringLiteral("0001"), QStringLiteral("Held %1").arg(h + 1), 0, 1});
            ++counts.heroes;
        }
        insert.finish();
    }
    {
        Inserter insert(attachment, QStringLiteral("ZUBEHOER"),
                        {"OWNER", "KATEGORIE", "COMICBEILAGE", "BEZEICHNUNG", "HERSTELLER", "KATALOGWERT", "ZUSTAND",
                         "VORHANDEN"});
        for (int z = 0; z < size.accessories; ++z) {
            insert.insert({QStringLiteral("0001"), QStringLiteral("Keine Kategorie"), random.below(2),
                           QStringLiteral("Beilage %1").arg(z + 1), text(random.pick(kPublishers)),
                           double(random.below(400)) / 4.0, 100, random.below(2)});
            ++counts.accessories;
        }
        insert.finish();
    }
    report("KUENSTLER", counts.artists);
    return counts;
}

} // namespace bench
