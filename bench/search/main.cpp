// The extended search over the stories and the memo searches of a generated
// collection (100,000 issues and 400,000 stories by default) through the
// search-result grid, against the same statement run bare on the Firebird
// layer in the same run: the whole result, and the first rows on the screen
// against the whole result read bare. Prints "ratio <name> <value> goal <goal>".
//   bench_search [--issues N] [--stories-per-issue N] [--database existing.fdb] [--runs N]
#include "bench/generator/CollectionGenerator.h"
#include "bench/generator/CollectionOptions.h"
#include "bench/generator/Timing.h"
#include "core/schema/CollectionDatabase.h"
#include "mainwin/find/SearchStatements.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSetTableModel.h"
#include "platform/fb/Fb.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "views/search/BaseSearchFrm.h"
#include "views/search/SearchQuery.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using bench::bestOf;
using bench::seconds;

struct Search {
    const char* name;
    SearchKind kind;
    Page page;
    QString typed;
};

} // namespace

int main(int argc, char* argv[])
{
    // The grid is drawn, but no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const bench::CollectionOptions collection;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("runs of each measurement"),
                                        QStringLiteral("N"), QStringLiteral("5"));
    parser.addOptions(collection.options() << runsOption);
    parser.addHelpOption();
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    QTemporaryDir folder;
    fb::ConnectParams params;
    params.password = QStringLiteral("masterkey");
    try {
        bench::CollectionSize size;
        size.pictureEvery = 0;
        collection.prepare(parser, params, folder.filePath(QStringLiteral("collection.fdb")), size);

        data::Connection connection;
        connection.setConnectParams(params);
        connection.open();
        fb::Attachment raw = fb::Attachment::attach(params);

        const Search searches[] = {
            {"extended_story_search", SearchKind::Extended, Page::Geschichten, QStringLiteral("micky")},
            {"memo_story_search", SearchKind::Memo, Page::Geschichten, QStringLiteral("aus heft 2")},
            {"memo_issue_search", SearchKind::Memo, Page::Hefte, QStringLiteral("heft 2")},
        };
        for (const Search& search : searches) {
            const SearchStatement statement = *BuildSearchStatement(search.kind, search.page, search.typed);

            // Bare: the same statement, every value of every row read.
            int rawRows = 0;
            QVariant sink;
            const double rawAll = bestOf(runs, [&] {
                rawRows = 0;
                fb::Transaction transaction(raw, fb::Transaction::ReadOnly);
                fb::Statement select(raw, transaction, statement.sql);
                for (auto it = statement.params.begin(); it != statement.params.end(); ++it)
                    select.setParam(it.key(), it.value());
                fb::ResultSet rows = select.openCursor();
                while (rows.next()) {
                    for (int c = 0; c < rows.columnCount(); ++c)
                        sink = rows.value(c);
                    ++rawRows;
                }
                transaction.commit();
            });

            // The grid: the window shown with its first rows, then every row fetched as scrolling would.
            int ourRows = 0;
            int onFirstScreen = 0;
            double firstPage = 1e30;
            const double oursAll = bestOf(runs, [&] {
                TFrmBaseSearch form(nullptr, &connection);
                firstPage = std::min(firstPage, seconds([&] {
                    form.SetSearchSQL(statement.sql, 0, statement.params);
                    form.show();
                    form.DBGridSkarbTblSearch->viewport()->repaint();
                }));
                onFirstScreen = form.QrySearch->fetchedRecordCount();
                while (form.GridModel->canFetchMore(QModelIndex()))
                    form.GridModel->fetchMore(QModelIndex());
                ourRows = form.GridModel->rowCount();
                for (int f = 0; f < form.QrySearch->fieldCount(); ++f)
                    sink = form.QrySearch->fieldAt(f).value();
                form.hide();
            });
            if (ourRows != rawRows)
                std::fprintf(stderr, "%s: the grid shows %d rows, the bare statement gave %d\n", search.name, ourRows,
                             rawRows);
            std::printf("%s: %d rows, %d of them read when the window first shows\n", search.name, rawRows,
                        onFirstScreen);
            bench::printRatio(search.name, oursAll, rawAll, "1.30");
            const QByteArray firstName = QByteArray(search.name) + "_first_rows";
            bench::printRatio(firstName.constData(), firstPage, rawAll, "1.00");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
