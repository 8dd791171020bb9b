// The pages of the real main window (offscreen) on a generated collection of
// 100,000 issues and 400,000 stories, against the keyed selects of the rows
// the pages show, run bare on the Firebird layer in the same run:
//   page_switch  from the series page to the stories page and back, from a
//                series half-way through the collection; the bare side
//                selects the story with its memo and its issue's cover, then
//                the series with its picture and memos;
//   move_<page>  the next record on each page with its controls shown; the
//                bare side selects each record the page showed, by its key,
//                with its blobs (the stories with their issue's cover).
// Prints "ratio <name> <window / bare> goal <goal>" lines.
//   bench_pages [--database existing.fdb | host:/path] [--password P] [--issues N] [--moves N]
#include "bench/generator/CollectionGenerator.h"
#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/WaitEnd.h"
#include "core/schema/CollectionDatabase.h"
#include "core/settings/ProgIni.h"
#include "mainwin/SkarbMain.h"
#include "platform/fb/Fb.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/navigator/DataSetAction.h"
#include "platform/widgets/navigator/Navigator.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

void ratio(const QString &name, double window, double bare, const char *goal)
{
    std::printf("%-18s window %9.3f ms  bare %9.3f ms\n", qPrintable(name), window * 1000.0, bare * 1000.0);
    std::printf("ratio %s %.2f goal %s\n", qPrintable(name), window / bare, goal);
    std::fflush(stdout);
}

QVariant sink;

// One keyed select: the statement and the values of its key.
struct KeyedSelect
{
    QString sql;
    QVariantList key;
};

KeyedSelect selectByKey(const QString &table, const QString &columns, const QStringList &fields, const QVariantList &values)
{
    QStringList conditions;
    for (const QString &field : fields)
        conditions.append(field + QStringLiteral(" = ?"));
    return {QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ")
                + conditions.join(QStringLiteral(" AND ")),
            values};
}

// The record a page shows, by its table's key, with every column.
KeyedSelect shownRecord(const data::Table &table)
{
    const QStringList key = table.recordKeyFields();
    return selectByKey(table.tableName(), QStringLiteral("*"), key, table.fieldValues(key.join(u';')));
}

// The cover of the current story's issue.
KeyedSelect storyCover(const data::Table &stories)
{
    const QStringList issueKey = {QStringLiteral("OWNER"), QStringLiteral("SERIENTITEL"), QStringLiteral("SERIENERSCHDATUM"),
                                  QStringLiteral("VERLAG"), QStringLiteral("SERIENUNTERTITEL"), QStringLiteral("HEFTNR"),
                                  QStringLiteral("AUSGABE")};
    const QVariantList values = stories.fieldValues(
        QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNUMMER;AUSGABE"));
    return selectByKey(QStringLiteral("HEFTE"), QStringLiteral("BILD"), issueKey, values);
}

// What a page shows of the current record.
QList<KeyedSelect> shownBy(TDMSkarb &dm, Page page)
{
    data::Table &table = *pageTable(dm, page);
    QList<KeyedSelect> selects{shownRecord(table)};
    if (page == Page::Geschichten)
        selects.append(storyCover(table));
    return selects;
}

void runBare(fb::Attachment &attachment, const QList<KeyedSelect> &selects)
{
    for (const KeyedSelect &select : selects) {
        fb::Transaction transaction(attachment, fb::Transaction::ReadOnly);
        fb::Statement statement(attachment, transaction, select.sql);
        for (int p = 0; p < select.key.size(); ++p)
            statement.setParam(p, select.key[p]);
        fb::ResultSet cursor = statement.openCursor();
        while (cursor.next())
            for (int c = 0; c < cursor.columnCount(); ++c)
                sink = cursor.value(c);
        cursor.close();
        transaction.commit();
    }
}

const char *pageName(Page page)
{
    static const char *const names[] = {"serien", "hefte", "geschichten", "kuenstler", "zubehoer", "helden"};
    return names[pageIndex(page)];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv, QStringLiteral("Heftarchiv"));
    QCommandLineParser parser;
    const QCommandLineOption databaseOption(QStringLiteral("database"), QStringLiteral("use this generated database"),
                                            QStringLiteral("path"));
    const QCommandLineOption issuesOption(QStringLiteral("issues"), QStringLiteral("issues to generate"),
                                          QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption movesOption(QStringLiteral("moves"), QStringLiteral("moves on each page"),
                                         QStringLiteral("N"), QStringLiteral("60"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("password of SYSDBA (for a server)"),
                                            QStringLiteral("P"));
    parser.addOptions({databaseOption, issuesOption, movesOption, passwordOption});
    parser.addHelpOption();
    parser.process(app);
    const int moves = parser.value(movesOption).toInt();

    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    ui::MessageScript messages; // no box stops the run
    fb::ConnectParams params;
    params.password = parser.isSet(passwordOption) ? parser.value(passwordOption) : DefaultSysdbaPassword();
    try {
        if (parser.isSet(databaseOption)) {
            params.database = parser.value(databaseOption);
        } else {
            params.database = folder.filePath(QStringLiteral("collection.fdb"));
            bench::CollectionSize size;
            size.issues = parser.value(issuesOption).toInt();
            size.storiesPerIssue = 4;
            size.pictureEvery = 0;
            fb::Attachment attachment = CreateCollectionDatabase(params);
            const bench::CollectionCounts counts = bench::fillCollection(attachment, size);
            attachment.detach();
            std::printf("generated %d series, %d issues, %d stories\n", counts.series, counts.issues, counts.stories);
        }
        SetIniFileName(folder.filePath(QStringLiteral("skarb.INI")));
        {
            sys::IniFile ini(IniFileName());
            ini.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), params.database);
            ini.writeString(QStringLiteral("BESITZER"), QStringLiteral("OWNER"), QStringLiteral("0001"));
            ini.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("NOBACKGROUND"), QStringLiteral("1"));
            ini.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("SOUNDON"), QStringLiteral("0"));
            if (parser.isSet(passwordOption))
                for (const char *key : {ini::SysdbaPassword, ini::DefaultSysdbaPassword})
                    ini.writeString(QStringLiteral("DATABASEPATH"), QString::fromLatin1(key), params.password);
        }
        auto dm = std::make_unique<TDMSkarb>();
        dm->setScreenFactsSource([] { return ScreenFacts{QSize(1920, 1080), 32}; });
        if (!dm->DMSkarbCreate())
            throw std::runtime_error("the data module did not start");
        auto main = std::make_unique<TFrmMain>();
        main->FormCreate();
        if (!main->created())
            throw std::runtime_error("the main window did not start");
        main->show();
        ui::Application::processMessages();

        // A series half-way through the collection, with its issues in step.
        data::Table &series = *dm->TblSerien;
        series.setIndexName(QStringLiteral("SERIEN_TITEL_ED_VERLAG_UT"));
        series.setRecNo(std::max(1, series.recordCount() / 2));
        dm->SyncHefte(false);
        ui::Application::processMessages();
        std::printf("series %s of %d\n", qPrintable(series.fieldByName(QStringLiteral("TITEL")).asString()),
                    series.recordCount());
        fb::Attachment attachment = fb::Attachment::attach(params);

        // ---- page switch: series page to stories page and back
        QList<KeyedSelect> switchShown;
        auto roundTrip = [&] {
            main->SelectPageButton(Page::Geschichten);
            ui::Application::processMessages();
            main->SelectPageButton(Page::Serien);
            ui::Application::processMessages();
        };
        roundTrip(); // the rows and statements once read, as a second visit finds them
        {
            main->SelectPageButton(Page::Geschichten);
            switchShown = shownBy(*dm, Page::Geschichten);
            main->SelectPageButton(Page::Serien);
            switchShown += shownBy(*dm, Page::Serien);
            ui::Application::processMessages();
        }
        double window = 1e30;
        double bare = 1e30;
        for (int run = 0; run < 7; ++run) {
            window = std::min(window, seconds(roundTrip));
            bare = std::min(bare, seconds([&] { runBare(attachment, switchShown); }));
        }
        if (main->currentPage() != Page::Serien)
            std::fprintf(stderr, "the switch did not come back to the series page\n");
        ratio(QStringLiteral("page_switch"), window, bare, "3");

        // ---- the next record on each page
        for (Page page : AllPages) {
            main->GotoPage(page);
            ui::Application::processMessages();
            data::Table &table = *pageTable(*dm, page);
            const data::Bookmark start = table.bookmark();
            QList<QList<KeyedSelect>> shown;
            auto walk = [&](bool record) {
                table.gotoBookmark(start);
                ui::Application::processMessages();
                return seconds([&] {
                    for (int i = 0; i < moves && main->DataSetNext1->isEnabled(); ++i) {
                        main->DataSetNext1->trigger();
                        ui::Application::processMessages();
                        if (record)
                            shown.append(shownBy(*dm, page));
                    }
                });
            };
            walk(true); // records what the page showed, and reads the rows once
            double windowMoves = 1e30;
            double bareMoves = 1e30;
            for (int run = 0; run < 5; ++run) {
                windowMoves = std::min(windowMoves, walk(false));
                bareMoves = std::min(bareMoves, seconds([&] {
                                         for (const QList<KeyedSelect> &selects : shown)
                                             runBare(attachment, selects);
                                     }));
            }
            const int count = std::max<int>(1, int(shown.size()));
            ratio(QStringLiteral("move_") + QString::fromLatin1(pageName(page)), windowMoves / count, bareMoves / count, "2");
        }
        attachment.detach();
        if (!messages.texts().isEmpty())
            std::fprintf(stderr, "messages: %s\n", qPrintable(messages.texts().join(u'\n')));
        main.reset();
        CloseIni();
        dm.reset();
        HideWaitEnd();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
