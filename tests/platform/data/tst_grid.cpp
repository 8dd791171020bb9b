#include "platform/data/Connection.h"
#include "platform/data/DataSetTableModel.h"
#include "platform/data/Table.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace data;
using namespace testsupport;

// A grid over a table as a page shows it: a QTableView whose current row
// follows the dataset and the other way round, with the model tester watching
// every change the model announces.
class TestGrid : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempFolder> m_folder;
    QString m_path;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<ui::ApplicationObject> m_application;
    RecordingExceptionHandler m_errors;
    QStringList m_trace;

    struct Grid {
        Table table;
        DataSource source;
        DataSetTableModel model;
        QTableView view;
        std::unique_ptr<QAbstractItemModelTester> tester;
        QSignalSpy resets{&model, &QAbstractItemModel::modelReset};

        Grid()
        {
            source.setDataSet(&table);
            model.setErrorHandler([](std::exception_ptr error) { ui::reportException(error); });
            tester = std::make_unique<QAbstractItemModelTester>(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            model.setDataSource(&source);
            view.setModel(&model);
            model.followSelection(view.selectionModel());
            view.resize(600, 400);
            view.show();
        }
        int column(const char* name) const
        {
            for (int c = 0; c < model.columnCount(); ++c)
                if (model.fieldAt(c)->fieldName() == QLatin1String(name))
                    return c;
            return -1;
        }
        // A cell as the view shows it, placeholders read as a paint makes them come.
        QVariant value(int row, const char* name, int role = Qt::DisplayRole)
        {
            const QModelIndex cell = model.index(row, column(name));
            if (model.isPlaceholder(row)) {
                model.data(cell);
                model.fillPendingRows();
            }
            return model.data(cell, role);
        }
        QString cell(int row, const char* name) { return value(row, name).toString(); }
        // The view's current row, which is also the one row selected.
        int currentRow() const
        {
            const QModelIndexList selected = view.selectionModel()->selectedIndexes();
            if (selected.size() != 1 || selected.front().row() != view.currentIndex().row())
                return -2;
            return view.currentIndex().row();
        }
        Field& field(const char* name) { return table.fieldByName(QString::fromLatin1(name)); }
        // What a user does: click a cell.
        void click(int row, const char* name) { view.setCurrentIndex(model.index(row, column(name))); }
    };

    void fill(int rows)
    {
        fb::Attachment att = fb::Attachment::attach(embeddedParams(m_path));
        exec(att, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                 "INSERT INTO LISTE (ID, WERT, PREIS, DA) VALUES (:I * 10, 'Wert ' || :I, :I, MOD(:I, 2)); "
                                 "I = I + 1; END END")
                      .arg(rows));
    }

    std::unique_ptr<Grid> grid(int packet = 20)
    {
        auto g = std::make_unique<Grid>();
        g->table.setDatabase(m_db.get());
        g->table.setTableName(QStringLiteral("LISTE"));
        g->table.setPacketRecords(packet);
        return g;
    }

private slots:
    void initTestCase()
    {
        m_application = std::make_unique<ui::ApplicationObject>(QStringLiteral("Heftarchiv"));
        m_application->installExceptionHandler(&m_errors);
    }

    void init()
    {
        m_folder = std::make_unique<TempFolder>();
        m_path = m_folder->path(QStringLiteral("grid.fdb"));
        {
            fb::Attachment att = createEmbedded(m_path);
            exec(att, QStringLiteral("CREATE TABLE LISTE (ID INTEGER NOT NULL, WERT VARCHAR(30), PREIS FLOAT, DA SMALLINT)"));
            exec(att, QStringLiteral("CREATE UNIQUE INDEX LISTE_ID ON LISTE (ID)"));
        }
        m_db = std::make_unique<Database>();
        m_db->setConnectParams(embeddedParams(m_path));
        m_trace.clear();
        m_db->traceHook = [this](const QString& sql) { m_trace.append(sql); };
        m_errors.messages.clear();
    }

    void cleanup()
    {
        m_db.reset();
        m_folder.reset();
    }

    // Moves, locate, insert, post, delete and cancel keep the view's current row on
    // the dataset's record; nothing resets the model after the open.
    void theViewFollowsWithoutResets()
    {
        fill(200);
        auto g = grid();
        g->table.open();
        const int resetsAfterOpen = int(g->resets.count());
        QCOMPARE(g->model.rowCount(), 200); // counted by the server
        g->table.moveBy(5);
        QCOMPARE(g->currentRow(), 5);
        QVERIFY(g->table.locate(QStringLiteral("ID"), 1500));
        QCOMPARE(g->currentRow(), 150);
        g->click(152, "WERT");
        QCOMPARE(g->field("ID").asInteger(), 1520);
        g->table.insert();
        QCOMPARE(g->model.rowCount(), 201);
        QCOMPARE(g->currentRow(), 152);
        g->field("ID").setAsInteger(5);
        g->field("WERT").setAsString(QStringLiteral("neu"));
        g->table.post();
        QCOMPARE(g->model.rowCount(), 201);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->cell(1, "WERT"), QStringLiteral("neu"));
        QCOMPARE(g->cell(2, "WERT"), QStringLiteral("Wert 1"));
        g->table.deleteRecord();
        QCOMPARE(g->model.rowCount(), 200);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->field("ID").asInteger(), 10);
        g->table.insert();
        g->table.cancel();
        QCOMPARE(g->model.rowCount(), 200);
        QCOMPARE(g->currentRow(), 1);
        g->table.last();
        QCOMPARE(g->currentRow(), 199);
        QCOMPARE(g->resets.count(), resetsAfterOpen);
        QVERIFY2(m_errors.messages.isEmpty(), qPrintable(m_errors.messages.join(u'\n')));
        // A new order is a change of the rows as a whole.
        g->model.sort(g->column("WERT"), Qt::DescendingOrder);
        QVERIFY(g->resets.count() > resetsAfterOpen);
        QCOMPARE(g->cell(0, "WERT"), QStringLiteral("Wert 99"));
    }

    // Text typed into a cell is posted once when the user moves on, and stays.
    void anEditPostsOnceAndSurvivesTheMove()
    {
        fill(50);
        auto g = grid();
        g->table.open();
        int posts = 0;
        g->table.afterPost = [&](DataSet&) { ++posts; };
        const QModelIndex cell = g->model.index(3, g->column("WERT"));
        g->click(3, "WERT");
        QVERIFY(g->model.setData(cell, QStringLiteral("getippt")));
        QCOMPARE(g->table.state(), DataSetState::Edit);
        QCOMPARE(g->currentRow(), 3);
        g->click(7, "WERT");
        QCOMPARE(posts, 1);
        QCOMPARE(g->currentRow(), 7);
        QCOMPARE(g->cell(3, "WERT"), QStringLiteral("getippt"));
        QCOMPARE(m_trace.filter(QStringLiteral("UPDATE")).size(), 1);
        QCOMPARE(column(m_path, QStringLiteral("SELECT WERT FROM LISTE WHERE ID = 30")), QVariantList{QStringLiteral("getippt")});
        // Typing into a row away from the current one moves there first.
        QVERIFY(g->model.setData(g->model.index(9, g->column("WERT")), QStringLiteral("zwei")));
        QCOMPARE(g->currentRow(), 9);
        g->table.post();
        QCOMPARE(posts, 2);
    }

    // A bad value gives the message through the application's handler; the row
    // stays in edit with the value it had.
    void aBadValueKeepsTheRowInEdit()
    {
        fill(20);
        auto g = grid();
        g->table.open();
        g->click(2, "PREIS");
        QVERIFY(!g->model.setData(g->model.index(2, g->column("PREIS")), QStringLiteral("zwölf")));
        QCOMPARE(m_errors.messages.size(), 1);
        QVERIFY2(m_errors.messages.front().contains(QStringLiteral("zwölf")), qPrintable(m_errors.messages.front()));
        QCOMPARE(g->table.state(), DataSetState::Edit);
        QCOMPARE(g->field("PREIS").asFloat(), 2.0);
        QCOMPARE(g->currentRow(), 2);
        // A required field left empty: the move does not take, the view stays on the row.
        g->field("ID").setRequired(true);
        g->field("ID").clear();
        g->click(5, "WERT");
        QCOMPARE(m_errors.messages.size(), 2);
        QCOMPARE(g->table.state(), DataSetState::Edit);
        QCOMPARE(g->currentRow(), 2);
        g->table.cancel();
    }

    // Far down a long table the grid counts the rows on the server, shows the rows
    // at the record and reads the rows around it as they come into view.
    void farDownTheRowsComeInPackets()
    {
        fill(3000);
        auto g = grid(1000);
        g->table.open();
        QVERIFY(g->table.locate(QStringLiteral("ID"), 28000));
        m_trace.clear();
        g->view.scrollTo(g->model.index(2800, 0), QAbstractItemView::PositionAtCenter);
        QCOMPARE(g->model.rowCount(), 3000);
        QCOMPARE(g->currentRow(), 2800);
        QCOMPARE(g->cell(2800, "WERT"), QStringLiteral("Wert 2800"));
        QVERIFY(g->model.isPlaceholder(2790));
        QCoreApplication::processEvents(); // the view paints, the rows it asked for follow
        g->model.fillPendingRows();
        QCOMPARE(g->cell(2790, "WERT"), QStringLiteral("Wert 2790"));
        QVERIFY(!g->model.isPlaceholder(2790));
        QVERIFY2(g->table.fetchedRecordCount() < 100, qPrintable(QString::number(g->table.fetchedRecordCount())));
        QVERIFY2(m_trace.size() <= 8, qPrintable(m_trace.join(u'\n')));
        // A row far away, then a click on it.
        g->view.scrollTo(g->model.index(1200, 0), QAbstractItemView::PositionAtTop);
        g->model.fillPendingRows();
        g->model.data(g->model.index(1200, 0));
        g->model.fillPendingRows();
        QCOMPARE(g->cell(1200, "WERT"), QStringLiteral("Wert 1200"));
        QCOMPARE(g->cell(1201, "WERT"), QStringLiteral("Wert 1201"));
        g->click(1201, "WERT");
        QCOMPARE(g->field("ID").asInteger(), 12010);
        QCOMPARE(g->table.recNo(), 1202);
        QVERIFY2(m_errors.messages.isEmpty(), qPrintable(m_errors.messages.join(u'\n')));
    }

    // The roles a page uses: check boxes, raw values, widths, and colours and tips from a hook.
    void rolesOfTheCells()
    {
        fill(5);
        auto g = grid();
        g->table.open();
        Field& yes = g->field("DA");
        yes.setBoolean(true);
        yes.setDisplayWidth(3);
        const QModelIndex check = g->model.index(1, g->column("DA"));
        QCOMPARE(g->value(1, "DA", Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(g->value(2, "DA", Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(g->model.flags(check) & Qt::ItemIsUserCheckable);
        QVERIFY(g->model.setData(check, int(Qt::Unchecked), Qt::CheckStateRole));
        g->table.post();
        QCOMPARE(column(m_path, QStringLiteral("SELECT DA FROM LISTE WHERE ID = 10")), QVariantList{0});
        QCOMPARE(g->value(3, "PREIS", DataSetTableModel::RawValueRole).toDouble(), 3.0);
        g->model.setCharacterWidth(10);
        QCOMPARE(g->model.headerData(g->column("DA"), Qt::Horizontal, Qt::SizeHintRole).toSize().width(), 50);
        g->model.setCellHook([](int row, const Field& field, int role) -> QVariant {
            if (role == Qt::ToolTipRole && field.fieldName() == QLatin1String("WERT"))
                return QStringLiteral("Zeile %1").arg(row + 1);
            return QVariant();
        });
        QCOMPARE(g->model.data(g->model.index(4, g->column("WERT")), Qt::ToolTipRole).toString(), QStringLiteral("Zeile 5"));
        // A hidden field takes its column away without a reset.
        const int resets = int(g->resets.count());
        g->field("PREIS").setVisible(false);
        QCOMPARE(g->model.columnCount(), 3);
        g->field("PREIS").setVisible(true);
        QCOMPARE(g->model.columnCount(), 4);
        QCOMPARE(g->resets.count(), resets);
    }
};

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
