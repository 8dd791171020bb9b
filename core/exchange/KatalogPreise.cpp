#include "core/exchange/KatalogPreise.h"

#include "core/connection/FieldDefs.h"
#include "core/connection/RowCopy.h"
#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/WaitEnd.h"
#include "core/dbserver/CreateDatabase.h"
#include "core/exchange/ExchangeConnection.h"
#include "core/exchange/ExchangePauses.h"
#include "core/sql/SqlMetadata.h"
#include "core/sql/SqlText.h"
#include "core/util/AppError.h"
#include "core/util/UiHelpers.h"

#include "platform/data/Connection.h"
#include "platform/data/DataSetTableModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/fb/Catalogue.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/SilentAbort.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QDate s_today;               // set by tests; invalid: the real day
QString s_prefix = QStringLiteral("Export"); // "Export" or "Import", for the progress texts

const QString generatorName = QString::fromUtf8(katalogmsg::Generator);

// The hourglass for the whole command.
class WaitCursor {
public:
    WaitCursor() { StartWait(); }
    ~WaitCursor() { StopWait(); }
};

// The wait window, hidden again when the command ends in any way.
class WaitWindow {
public:
    explicit WaitWindow(const QString &text)
    {
        if (katalogPreisView().showWait)
            katalogPreisView().showWait(text);
    }
    ~WaitWindow()
    {
        if (katalogPreisView().hideWait)
            katalogPreisView().hideWait();
    }
    void setText(const QString &text) const
    {
        if (katalogPreisView().waitText)
            katalogPreisView().waitText(text);
    }
};

void KatalogProgress(int current, int total, const QString &table)
{
    if (katalogPreisView().waitText)
        katalogPreisView().waitText(KatalogProgressText(s_prefix, current, total, table));
    const int every = total > 1000 ? 100 : 10;
    if (current % every == 0 && QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void requireKatalogDatabase(fb::Attachment &side)
{
    if (!GeneratorExists(side, generatorName))
        throw AppError(QString::fromUtf8(katalogmsg::NotSuitable));
}

bool canPrepare(fb::Attachment &db, const QString &sql)
{
    try {
        fb::Transaction tr(db, fb::Transaction::ReadOnly);
        const fb::Statement statement(db, tr, sql);
        return true;
    } catch (const fb::Error &) {
        return false;
    }
}

// HEFTE of the side database with the columns of the export statement, read on the collection.
void createSideHefte(fb::Attachment &collection, fb::Attachment &side, const QString &select)
{
    QVector<FieldDef> fields;
    {
        fb::Transaction tr(collection, fb::Transaction::ReadOnly);
        const fb::Statement statement(collection, tr, select);
        fields = FieldDefsOf(statement.columns());
    }
    fb::executeAutocommit(side, QStringLiteral("CREATE TABLE HEFTE ( ") + FieldDefsToIBColumns(fields, 1)
                                    + QStringLiteral(")"));
}

void CreateKatalogDatabase(data::SqlConnection &side)
{
    CreateIBDatabase(side.param(QStringLiteral("Database")), QStringLiteral("WIN1252"),
                     side.param(QStringLiteral("User_Name")), side.param(QStringLiteral("Password")),
                     QStringLiteral("4096"), 1);
}

std::unique_ptr<data::SqlConnection> createSideConnection(const QString &collectionPath)
{
    std::unique_ptr<data::SqlConnection> side = CreateExchangeConnection(
        KatalogDatabasePath(collectionPath), QStringLiteral("TEMPIBSQLSkarbKPConnection"), false);
    if (!side)
        throw ui::SilentAbort();
    return side;
}

// The plain grid, for a program that put no search grid in place.
void showUnmatchedInGrid(data::SqlConnection &collection, const QString &sql)
{
    data::Query query;
    query.setConnection(&collection);
    query.setSql(sql);
    query.open();
    data::DataSource source(&query);
    data::DataSetTableModel model;
    model.setDataSource(&source);

    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Katalogpreise ohne Zuordnung"));
    auto *view = new QTableView(&dialog);
    view->setModel(&model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(view);
    dialog.resize(800, 500);
    dialog.exec();
}

void ShowUnmatchedKatalogRows(data::SqlConnection &collection, const QString &importSql)
{
    const int unmatched = CountRecords(collection.attachment(), QStringLiteral("HEFTE"),
                                       QStringLiteral("where kpimport=0"));
    if (unmatched == 0)
        return;
    ui::MessageService::information(
        QStringLiteral("Es wurden [") + QString::number(CopyUpdateCount) + QStringLiteral("] Datensätze upgedated.")
        + u'\r' + QStringLiteral("Leider konnte der Katalogpreis für [") + QString::number(unmatched)
        + QStringLiteral("] Datensätze nicht upgedated werden.") + u'\r'
        + QStringLiteral("Das ist immer dann der Fall wenn die Daten unterschiedlich erfasst wurden.") + u'\r'
        + QStringLiteral("Wenn Sie hierzu fragen haben schicken Sie uns eine Mail.") + QStringLiteral("\r\r")
        + QStringLiteral("In der folgenden Ansicht werden die nicht zuordnungsfähigen Daten angezeigt."));
    const QString sql = importSql + QStringLiteral(" where kpimport=0");
    if (katalogPreisView().showUnmatched)
        katalogPreisView().showUnmatched(collection, sql);
    else
        showUnmatchedInGrid(collection, sql);
}

} // namespace

KatalogPreisView &katalogPreisView()
{
    static KatalogPreisView view{
        .showWait = [](const QString &text) { ShowWaitEnd(false, text, true); },
        .waitText =
            [](const QString &text) {
                if (TFrmWaitEnd *wait = FrmWaitEnd())
                    wait->LabelInfoTxt->setText(text);
            },
        .hideWait = [] { HideWaitEnd(); },
        .refreshHefte =
            [] {
                if (DMSkarb && DMSkarb->TblHefte->isActive())
                    DMSkarb->TblHefte->refresh();
            },
        .showUnmatched = {},
    };
    return view;
}

int TodayAsKatalogDate()
{
    const QDate today = s_today.isValid() ? s_today : QDate::currentDate();
    return (QString::number(today.year()) + QString::number(today.month()).rightJustified(2, u'0')
            + QString::number(today.day()).rightJustified(2, u'0'))
        .toInt();
}

void SetKatalogToday(const QDate &day)
{
    s_today = day;
}

QString KatalogDateText(int date)
{
    const QString digits = QString::number(date);
    return digits.mid(6, 2) + u'.' + digits.mid(4, 2) + u'.' + digits.left(4);
}

QString KatalogDatabasePath(const QString &collectionPath)
{
    return ExtractDBFilePath(collectionPath) + QString::fromUtf8(katalogmsg::SideDatabaseName);
}

QString BuildKatalogSelect(fb::Attachment &collection)
{
    const QStringList keys = SplitKeyFields(GetPrimaryKeyFields(collection, QStringLiteral("HEFTE"), true));
    if (keys.isEmpty())
        return {};
    QString sql = QStringLiteral("select ");
    for (const QString &key : keys)
        sql += fb::catalogue::checkedName(key) + u',';
    return sql + QStringLiteral(" KATALOGWERT,KPIMPORT from hefte");
}

QString KatalogProgressText(const QString &prefix, int current, int total, const QString &table)
{
    const QString head = prefix + QStringLiteral(" Katalogpreise Tabelle: ") + table;
    if (current == 0)
        return head + QStringLiteral("  Bitte warten...");
    const QString totalText = QString::number(total);
    return head + QStringLiteral("  Status: ") + QString::number(current).rightJustified(totalText.size(), u'0')
           + QStringLiteral(" / ") + totalText;
}

void ExportKatalogPreise(data::SqlConnection &collection)
{
    const WaitCursor waitCursor;
    fb::Attachment &db = collection.attachment();
    const std::unique_ptr<data::SqlConnection> sideConnection =
        createSideConnection(collection.param(QStringLiteral("Database")));
    bool created = false;
    try {
        sideConnection->open();
    } catch (const std::exception &) {
        try {
            CreateKatalogDatabase(*sideConnection);
            Delay(exchangePauses().afterCreate);
            sideConnection->open();
        } catch (...) {
            ui::reportException();
            throw ui::SilentAbort();
        }
        created = true;
    }
    fb::Attachment &side = sideConnection->attachment();
    if (created)
        CreateGenerator(side, generatorName, TodayAsKatalogDate());
    requireKatalogDatabase(side);

    const QString select = BuildKatalogSelect(db);
    if (!canPrepare(side, select))
        createSideHefte(db, side, select);
    fb::executeAutocommit(side, QStringLiteral("delete from hefte"));

    const WaitWindow wait(QStringLiteral("Katalogpreis Export wird vorbereitet.Bitte warten..."));
    s_prefix = QStringLiteral("Export");
    CopyTableData(collection, *sideConnection, select, KatalogProgress, QString(), true);
    SetGeneratorValue(side, generatorName, TodayAsKatalogDate());
    fb::executeAutocommit(side, QStringLiteral("Update hefte set kpimport=1"));
    wait.setText(s_prefix + QStringLiteral(" Katalogpreise wurde durchgeführt."));
    Delay(exchangePauses().katalogExportDone);
}

void ImportKatalogPreise(data::SqlConnection &collection, const QString &owner)
{
    const WaitCursor waitCursor;
    fb::Attachment &db = collection.attachment();
    std::unique_ptr<data::SqlConnection> sideConnection =
        createSideConnection(collection.param(QStringLiteral("Database")));
    try {
        sideConnection->open();
    } catch (...) {
        ui::reportException();
        return;
    }
    fb::Attachment &side = sideConnection->attachment();
    requireKatalogDatabase(side);

    const QString question = QStringLiteral("Katalogpreisdaten sind vom ")
                             + KatalogDateText(int(GetGeneratorValue(side, generatorName))) + u'.' + u'\r'
                             + QStringLiteral("Trotzdem durchführen?");
    if (ui::MessageService::show(ui::MessageType::Confirmation, question,
                                 ui::MessageButton::Yes | ui::MessageButton::Abort)
        == ui::MessageButton::Abort)
        return;

    QString importSql;
    {
        const WaitWindow wait(QStringLiteral("Katalogpreis Import wird vorbereitet.Bitte warten..."));
        struct NoInsert {
            NoInsert() { CopyNoInsert = true; }
            ~NoInsert() { CopyNoInsert = false; }
        };
        fb::executeAutocommit(side, QStringLiteral("Update hefte set owner=?"), {owner});
        fb::executeAutocommit(db, QStringLiteral("Update hefte set kpimport=0 where kpimport<>0"));
        const NoInsert noInsert;
        s_prefix = QStringLiteral("Import");
        // Only the key and the catalogue columns: a side file with more columns
        // must not overwrite anything else of the matched issues.
        importSql = BuildKatalogSelect(db);
        CopyTableData(*sideConnection, collection, importSql, KatalogProgress, QString(), false);

        wait.setText(s_prefix + QStringLiteral(" Katalogpreise wird beendet.Bitte warten..."));
        if (katalogPreisView().refreshHefte)
            katalogPreisView().refreshHefte();
        wait.setText(s_prefix + QStringLiteral(" Katalogpreise wurde durchgeführt.") + u'\r'
                     + QStringLiteral("Es wurden [") + QString::number(CopyUpdateCount)
                     + QStringLiteral("] Datensätze upgedated."));
        Delay(exchangePauses().katalogImportDone);
    }
    sideConnection.reset();
    ShowUnmatchedKatalogRows(collection, importSql);
}
