#include "EventLog.h"

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"

#include <QtTest>

#include <memory>

using namespace data;

namespace {

QDateTime at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// Four people with a unique ID, a name, a price and a date.
std::unique_ptr<MemDataSet> people()
{
    auto ds = std::make_unique<MemDataSet>();
    ds->addFieldDef(QStringLiteral("ID"), FieldType::Integer).setRequired(true);
    ds->addFieldDef(QStringLiteral("NAME"), FieldType::String, 20);
    ds->addFieldDef(QStringLiteral("PRICE"), FieldType::Float);
    ds->addFieldDef(QStringLiteral("DATUM"), FieldType::DateTime);
    ds->setKeyFields(QStringLiteral("ID"));
    ds->setIndexFieldNames(QStringLiteral("ID"));
    ds->setRows({{1, QStringLiteral("Anna"), 2.5, at(2003, 2, 1)},
                 {2, QStringLiteral("Bert"), 10.0, at(2003, 1, 31)},
                 {3, QStringLiteral("Carl"), QVariant(), QVariant()},
                 {4, QStringLiteral("dora"), 1.0, at(2010, 12, 24)}});
    return ds;
}

QList<int> ids(DataSet& ds)
{
    QList<int> out;
    ds.first();
    while (!ds.eof()) {
        out.append(ds.fieldByName(QStringLiteral("ID")).asInteger());
        ds.next();
    }
    return out;
}

int currentId(DataSet& ds)
{
    return ds.fieldByName(QStringLiteral("ID")).asInteger();
}

// A link that writes down the row events it hears.
class RowEventLink : public DataLink {
public:
    QStringList events;
    QString take()
    {
        const QString text = events.join(QLatin1Char(' '));
        events.clear();
        return text;
    }

protected:
    void dataSetChanged() override { events.append(QStringLiteral("rows")); }
    void dataSetScrolled(int distance) override { events.append(QStringLiteral("moved:%1").arg(distance)); }
    void layoutChanged() override { events.append(QStringLiteral("layout")); }
    void rowInserted(int row) override { events.append(QStringLiteral("inserted:%1").arg(row)); }
    void rowRemoved(int row) override { events.append(QStringLiteral("removed:%1").arg(row)); }
    void rowChanged(int row) override { events.append(QStringLiteral("changed:%1").arg(row)); }
    void recordChanged(Field* field) override
    {
        events.append(field ? QStringLiteral("field:") + field->fieldName() : QStringLiteral("record"));
    }
};

} // namespace

// The dataset base over rows in memory: state machine and event order, moves,
// locate, filters, bookmarks, keys, ranges, master-detail and data links.
class TestDataSet : public QObject {
    Q_OBJECT

private slots:
    void openAndCloseEventOrder()
    {
        auto ds = people();
        DataSource source;
        EventLog log;
        log.attach(*ds, source);
        ds->open();
        QCOMPARE(log.take(), QStringLiteral("beforeOpen state:Browse afterOpen afterScroll"));
        QCOMPARE(ds->stateName(), QStringLiteral("Browse"));
        ds->edit();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Anja"));
        log.take();
        ds->close();
        // Closing drops the pending edit without cancel events.
        QCOMPARE(log.take(), QStringLiteral("beforeClose state:Inactive afterClose"));
        QCOMPARE(ds->stateName(), QStringLiteral("Inactive"));
        ds->open();
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Anna"));

        MemDataSet empty;
        empty.addFieldDef(QStringLiteral("A"), FieldType::Integer);
        DataSource emptySource;
        log.attach(empty, emptySource);
        log.take();
        empty.open();
        QCOMPARE(log.take(), QStringLiteral("beforeOpen state:Browse afterOpen"));
        QVERIFY(empty.bof() && empty.eof() && empty.isEmpty());
    }

    void insertEventOrderAndModified()
    {
        auto ds = people();
        DataSource source;
        EventLog log;
        log.attach(*ds, source);
        ds->open();
        ds->edit();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Anja"));
        log.take();

        // Writes in the state listener and in OnNewRecord do not count as a change ...
        source.onStateChange = [&](DataSource& s) {
            log.entries.append(QStringLiteral("state:") + DataSet::stateName(s.state()));
            if (s.state() == DataSetState::Insert)
                ds->fieldByName(QStringLiteral("PRICE")).setAsFloat(1.0);
        };
        ds->onNewRecord = [&](DataSet& d) {
            log.entries.append(QStringLiteral("onNewRecord"));
            QVERIFY(d.isModified());
            d.fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("neu"));
        };
        ds->insert();
        QCOMPARE(log.take(), QStringLiteral("beforePost state:Browse afterPost beforeInsert beforeScroll state:Insert "
                                            "onNewRecord afterInsert afterScroll"));
        QVERIFY(!ds->isModified());
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("neu"));
        // ... so moving away drops the new record again.
        ds->next();
        QCOMPARE(ds->recordCount(), 4);
        ds->first();
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Anja"));

        // A write in AfterInsert is a change, and moving away posts it.
        ds->afterInsert = [](DataSet& d) { d.fieldByName(QStringLiteral("ID")).setAsInteger(9); };
        ds->insert();
        QVERIFY(ds->isModified());
        ds->next();
        QCOMPARE(ds->recordCount(), 5);
        QVERIFY(ds->locate(QStringLiteral("ID"), 9));
    }

    void editEventOrder()
    {
        auto ds = people();
        DataSource source;
        EventLog log;
        log.attach(*ds, source);
        ds->open();
        log.take();
        ds->edit();
        QCOMPARE(log.take(), QStringLiteral("beforeEdit state:Edit afterEdit"));
        QCOMPARE(ds->stateName(), QStringLiteral("Edit"));
        QVERIFY(!ds->isModified());
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Anja"));
        QVERIFY(ds->isModified());
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).oldValue(), QVariant(QStringLiteral("Anna")));
        ds->post();
        QCOMPARE(log.take(), QStringLiteral("beforePost state:Browse afterPost"));

        // BeforeEdit may refuse: the record stays in browse state.
        ds->beforeEdit = [](DataSet&) { throw DatabaseError(QStringLiteral("nicht bearbeitbar")); };
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds->edit());
        QCOMPARE(ds->state(), DataSetState::Browse);

        // Edit on an empty dataset starts a new record.
        MemDataSet empty;
        empty.addFieldDef(QStringLiteral("A"), FieldType::Integer);
        empty.open();
        empty.edit();
        QCOMPARE(empty.state(), DataSetState::Insert);
    }

    void cancelFromInsideTheEditNotification()
    {
        auto ds = people();
        DataSource source;
        EventLog log;
        log.attach(*ds, source);
        ds->open();
        ds->next();
        log.take();
        source.onStateChange = [&](DataSource& s) {
            log.entries.append(QStringLiteral("state:") + DataSet::stateName(s.state()));
            if (s.state() == DataSetState::Edit) {
                ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("fremd"));
                ds->cancel();
            }
        };
        ds->edit();
        QCOMPARE(log.take(), QStringLiteral("beforeEdit state:Edit beforeCancel state:Browse afterCancel"));
        QCOMPARE(ds->state(), DataSetState::Browse);
        QCOMPARE(source.state(), DataSetState::Browse);
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Bert"));
        QCOMPARE(currentId(*ds), 2);

        // Fields written in the notification stay when it does not cancel.
        source.onStateChange = [&](DataSource& s) {
            if (s.state() == DataSetState::Edit)
                ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Berta"));
        };
        ds->edit();
        QVERIFY(ds->isModified());
        ds->next();
        ds->prior();
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Berta"));
    }

    void postErrors_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("fail raises the error") << int(DataAction::Fail);
        QTest::newRow("abort ends silently") << int(DataAction::Abort);
        QTest::newRow("retry posts again") << int(DataAction::Retry);
    }

    void postErrors()
    {
        QFETCH(int, action);
        auto ds = people();
        DataSource source;
        EventLog log;
        log.attach(*ds, source);
        ds->open();
        int errors = 0;
        ds->onPostError = [&](DataSet& d, const DatabaseError& e, DataAction& a) {
            log.entries.append(QStringLiteral("postError %1").arg(e.errorCode()));
            ++errors;
            a = DataAction(action);
            if (a == DataAction::Retry)
                d.fieldByName(QStringLiteral("ID")).setAsInteger(99);
        };
        ds->insert();
        ds->fieldByName(QStringLiteral("ID")).setAsInteger(1); // taken
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Zweite Anna"));
        log.take();
        bool raised = false;
        bool aborted = false;
        try {
            ds->post();
        } catch (const AbortException&) {
            aborted = true;
        } catch (const DatabaseError& e) {
            raised = true;
            QCOMPARE(e.errorCode(), DatabaseError::KeyViolation);
        }
        QCOMPARE(raised, DataAction(action) == DataAction::Fail);
        QCOMPARE(aborted, DataAction(action) == DataAction::Abort);
        if (DataAction(action) == DataAction::Retry) {
            QCOMPARE(log.take(), QStringLiteral("beforePost postError 9729 state:Browse afterPost"));
            QCOMPARE(errors, 1);
            QCOMPARE(ds->recordCount(), 5);
            QCOMPARE(ids(*ds), QList<int>({99, 1, 2, 3, 4})); // inserted before the current record
        } else {
            // The record keeps its state and the user's values.
            QCOMPARE(log.take(), QStringLiteral("beforePost postError 9729"));
            QCOMPARE(ds->state(), DataSetState::Insert);
            QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Zweite Anna"));
            ds->cancel();
            QCOMPARE(ds->recordCount(), 4);
        }
    }

    void requiredAndRangeChecksAtPost()
    {
        auto ds = people();
        ds->fieldByName(QStringLiteral("ID")).setDisplayLabel(QStringLiteral("Nummer"));
        Field& price = ds->fieldByName(QStringLiteral("PRICE"));
        price.setMinValue(1);
        price.setMaxValue(99);
        ds->open();
        QString seen;
        ds->onPostError = [&](DataSet&, const DatabaseError& e, DataAction&) { seen = e.message(); };
        ds->insert();
        try {
            ds->post();
            QFAIL("posted without the required field");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Feld 'Nummer' muß einen Wert haben"));
        }
        QCOMPARE(seen, QStringLiteral("Feld 'Nummer' muß einen Wert haben"));
        ds->fieldByName(QStringLiteral("ID")).setAsInteger(5);
        price.setAsFloat(0); // out of range, but only checked when the record is saved
        try {
            ds->post();
            QFAIL("posted a value out of range");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("0 ist kein gültiger Wert für das Feld 'PRICE'. Der zulässige Bereich ist 1 bis 99"));
        }
        QCOMPARE(ds->state(), DataSetState::Insert);
        price.setAsFloat(99);
        ds->post();
        QCOMPARE(ds->recordCount(), 5);
    }

    void cancelEventOrder()
    {
        auto ds = people();
        DataSource source;
        EventLog log;
        log.attach(*ds, source);
        ds->open();
        ds->edit();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("x"));
        log.take();
        ds->cancel();
        QCOMPARE(log.take(), QStringLiteral("beforeCancel state:Browse afterCancel"));
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Anna"));
        ds->last();
        ds->insert();
        log.take();
        ds->cancel();
        QCOMPARE(log.take(), QStringLiteral("beforeCancel beforeScroll state:Browse afterCancel afterScroll"));
        QCOMPARE(currentId(*ds), 4);
        QCOMPARE(ds->recordCount(), 4);
    }

    void deleteEventOrderAndPosition()
    {
        auto ds = people();
        DataSource source;
        EventLog log;
        log.attach(*ds, source);
        ds->open();
        ds->next();
        log.take();
        ds->deleteRecord();
        QCOMPARE(log.take(), QStringLiteral("beforeDelete beforeScroll afterDelete afterScroll"));
        QCOMPARE(currentId(*ds), 3); // the next record
        ds->last();
        ds->deleteRecord();
        QCOMPARE(currentId(*ds), 3); // the last one left
        QCOMPARE(ids(*ds), QList<int>({1, 3}));

        // In insert state a delete is a cancel.
        ds->insert();
        log.take();
        ds->deleteRecord();
        QCOMPARE(log.take(), QStringLiteral("beforeCancel beforeScroll state:Browse afterCancel afterScroll"));

        // A failing delete goes to OnDeleteError.
        ds->beforeDelete = [](DataSet&) {};
        int calls = 0;
        ds->onDeleteError = [&](DataSet&, const DatabaseError&, DataAction& a) {
            ++calls;
            a = DataAction::Abort;
        };
        ds->deleteRecord();
        ds->deleteRecord();
        QVERIFY(ds->isEmpty());
        try {
            ds->deleteRecord();
            QFAIL("deleted in an empty dataset");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Operation bei leerer Datenmenge nicht ausführbar"));
        }
        QCOMPARE(calls, 0);
    }

    void bofAndEof()
    {
        auto ds = people();
        ds->open();
        QVERIFY(ds->bof());
        QVERIFY(!ds->eof());
        QCOMPARE(ds->recNo(), 1);
        QCOMPARE(ds->moveBy(3), 3);
        QCOMPARE(ds->recNo(), 4);
        QVERIFY(!ds->eof()); // on the last record, not beyond it
        ds->next();
        QVERIFY(ds->eof());
        QCOMPARE(ds->recNo(), 4); // next on the last record does not move
        ds->prior();
        QVERIFY(!ds->eof());
        QCOMPARE(ds->recNo(), 3);
        QCOMPARE(ds->moveBy(-10), -2);
        QVERIFY(ds->bof());
        QCOMPARE(ds->recNo(), 1);
        ds->last();
        QVERIFY(ds->eof());
        ds->setRecNo(2);
        QCOMPARE(currentId(*ds), 2);
        QVERIFY(!ds->bof() && !ds->eof());
    }

    void locate_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("caseInsensitive");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<int>("expected"); // ID, 0 when not found
        QTest::newRow("exact") << "NAME" << QVariantList{"Carl"} << false << false << 3;
        QTest::newRow("case matters") << "NAME" << QVariantList{"carl"} << false << false << 0;
        QTest::newRow("case insensitive") << "name" << QVariantList{"DORA"} << true << false << 4;
        QTest::newRow("partial key") << "NAME" << QVariantList{"Be"} << false << true << 2;
        QTest::newRow("partial key needs the whole key without it") << "NAME" << QVariantList{"Be"} << false << false << 0;
        QTest::newRow("partial and case insensitive") << "NAME" << QVariantList{"DO"} << true << true << 4;
        QTest::newRow("trailing blanks") << "NAME" << QVariantList{"Anna  "} << false << false << 1;
        QTest::newRow("two fields") << "ID;NAME" << QVariantList{3, "Carl"} << false << false << 3;
        QTest::newRow("two fields, one differs") << "ID;NAME" << QVariantList{3, "Anna"} << false << false << 0;
        QTest::newRow("null finds null") << "PRICE" << QVariantList{QVariant()} << false << false << 3;
        QTest::newRow("number given as text") << "PRICE" << QVariantList{"2,5"} << false << false << 1;
        QTest::newRow("date given as text") << "DATUM" << QVariantList{"31.01.2003"} << false << false << 2;
    }

    void locate()
    {
        QFETCH(QString, fields);
        QFETCH(QVariantList, values);
        QFETCH(bool, caseInsensitive);
        QFETCH(bool, partial);
        QFETCH(int, expected);
        auto ds = people();
        ds->open();
        ds->last();
        const bool found = ds->locate(fields, values, LocateOptions{caseInsensitive, partial});
        QCOMPARE(found, expected != 0);
        QCOMPARE(currentId(*ds), expected != 0 ? expected : 4); // a failed locate stays put
    }

    void locateAndLookupErrors()
    {
        auto ds = people();
        ds->open();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds->locate(QStringLiteral("ID;NAME"), QVariantList{1}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds->locate(QStringLiteral("NOPE"), 1));
        QCOMPARE(ds->lookup(QStringLiteral("ID"), {3}, QStringLiteral("NAME")), QVariant(QStringLiteral("Carl")));
        QCOMPARE(ds->lookup(QStringLiteral("ID"), {2}, QStringLiteral("NAME;PRICE")),
                 QVariant(QVariantList{QStringLiteral("Bert"), 10.0}));
        QVERIFY(!ds->lookup(QStringLiteral("ID"), {7}, QStringLiteral("NAME")).isValid());
        QCOMPARE(currentId(*ds), 1); // lookup does not move
    }

    void filters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("comparison") << "ID > 2" << QList<int>{3, 4, 5};
        QTest::newRow("field names without case") << "name = 'Anna'" << QList<int>{1};
        QTest::newRow("values with case") << "NAME = 'anna'" << QList<int>{};
        QTest::newRow("trailing blanks ignored") << "NAME = 'Anna   '" << QList<int>{1};
        QTest::newRow("and, or, parentheses") << "(ID = 1 or ID = 4) and PRICE < 2" << QList<int>{4};
        QTest::newRow("not") << "not (ID = 1) and ID <= 3" << QList<int>{2, 3};
        QTest::newRow("null never matches") << "PRICE <> 2,5" << QList<int>{2, 4};
        QTest::newRow("not of a null is no match either") << "not (PRICE = 1)" << QList<int>{1, 2};
        QTest::newRow("decimal point number") << "PRICE >= 2.5" << QList<int>{1, 2};
        QTest::newRow("text literal for a number") << "ID = '2'" << QList<int>{2};
        QTest::newRow("quoted German date") << "DATUM >= '01.02.2003'" << QList<int>{1, 4};
        QTest::newRow("plain German date") << "DATUM < 01.02.2003" << QList<int>{2};
        QTest::newRow("doubled quote") << "NAME = 'O''Neil'" << QList<int>{5};
        QTest::newRow("unequal text") << "NAME <> 'Anna' and ID < 3" << QList<int>{2};
        QTest::newRow("empty filter") << "" << QList<int>{1, 2, 3, 4, 5};
    }

    void filters()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, expected);
        auto ds = people();
        ds->appendValues({5, QStringLiteral("O'Neil"), QVariant(), QVariant()});
        ds->setFilter(filter);
        ds->setFiltered(true);
        ds->open();
        QCOMPARE(ids(*ds), expected);
        QCOMPARE(ds->recordCount(), expected.size());
    }

    void filterChangesAndCallback()
    {
        auto ds = people();
        ds->open();
        ds->setFilter(QStringLiteral("ID >= 2"));
        QCOMPARE(ds->recordCount(), 4); // not filtered yet
        ds->setFiltered(true);
        QCOMPARE(ds->recordCount(), 3);
        QCOMPARE(currentId(*ds), 2);
        ds->onFilterRecord = [](DataSet& d, bool& accept) {
            accept = d.fieldByName(QStringLiteral("NAME")).asString().at(0).isUpper();
        };
        ds->refilter();
        QCOMPARE(ids(*ds), QList<int>({2, 3}));
        ds->setFilterCaseInsensitive(true);
        ds->setFilter(QStringLiteral("name = 'BERT'"));
        QCOMPARE(ids(*ds), QList<int>({2}));
        ds->setFiltered(false);
        QCOMPARE(ds->recordCount(), 4);

        try {
            ds->setFilter(QStringLiteral("ID >"));
            ds->setFiltered(true);
            QFAIL("a broken filter was taken");
        } catch (const DatabaseError&) {
        }
        try {
            ds->setFilter(QStringLiteral("FOO = 1"));
            ds->setFiltered(true);
            QFAIL("an unknown field was taken");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Das Feld 'FOO' wurde nicht gefunden"));
        }
    }

    void bookmarksFollowTheKey()
    {
        auto ds = people();
        ds->open();
        ds->locate(QStringLiteral("ID"), 3);
        const Bookmark mark = ds->bookmark();
        QVERIFY(mark.isValid());
        ds->setFilter(QStringLiteral("ID <> 2"));
        ds->setFiltered(true);
        ds->gotoBookmark(mark);
        QCOMPARE(currentId(*ds), 3);
        ds->first();
        ds->refresh();
        ds->gotoBookmark(mark);
        QCOMPARE(currentId(*ds), 3);

        // The same record in another dataset over the same rows.
        auto other = people();
        other->open();
        QVERIFY(other->bookmarkValid(mark));
        other->gotoBookmark(mark);
        QCOMPARE(currentId(*other), 3);
        other->deleteRecord();
        QVERIFY(!other->bookmarkValid(mark));
        try {
            other->gotoBookmark(mark);
            QFAIL("went to a deleted record");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Datensatz nicht gefunden"));
        }
    }

    void refreshKeepsThePosition()
    {
        auto ds = people();
        ds->open();
        ds->locate(QStringLiteral("ID"), 3);
        ds->refresh();
        QCOMPARE(currentId(*ds), 3);
        // The record is gone: the next one takes its place.
        QList<QVariantList> rows = {{1, QStringLiteral("Anna"), 2.5, QVariant()},
                                    {2, QStringLiteral("Bert"), 10.0, QVariant()},
                                    {4, QStringLiteral("dora"), 1.0, QVariant()}};
        ds->setRows(rows);
        QCOMPARE(currentId(*ds), 4);
    }

    void refreshPostsAPendingEdit()
    {
        auto ds = people();
        DataSource source;
        EventLog log;
        log.attach(*ds, source);
        ds->open();
        ds->edit();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Anja"));
        log.take();
        ds->refresh();
        QCOMPARE(log.take(), QStringLiteral("beforeRefresh beforePost state:Browse afterPost afterRefresh"));
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Anja"));
    }

    void disableControlsIsNested()
    {
        auto ds = people();
        DataSource source(ds.get());
        int changes = 0;
        QStringList states;
        source.onDataChange = [&](DataSource&, Field*) { ++changes; };
        source.onStateChange = [&](DataSource& s) { states.append(DataSet::stateName(s.state())); };
        ds->open();
        states.clear();
        changes = 0;
        ds->disableControls();
        ds->disableControls();
        ds->next();
        ds->edit();
        ds->cancel();
        ds->edit();
        ds->enableControls();
        QCOMPARE(changes, 0);
        QVERIFY(states.isEmpty());
        ds->enableControls();
        QCOMPARE(states, QStringList({"Edit"}));
        QCOMPARE(changes, 1);
        QVERIFY(!ds->controlsDisabled());
    }

    void keysAndRanges()
    {
        auto ds = people();
        ds->setIndexFieldNames(QStringLiteral("NAME"));
        ds->open();
        QCOMPARE(ids(*ds), QList<int>({1, 2, 3, 4}));
        ds->setKey();
        QCOMPARE(ds->stateName(), QStringLiteral("SetKey"));
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Bz"));
        ds->gotoNearest();
        QCOMPARE(currentId(*ds), 3);
        ds->setKey();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Bert"));
        QVERIFY(ds->gotoKey());
        QCOMPARE(currentId(*ds), 2);
        ds->setKey();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Bz"));
        QVERIFY(!ds->gotoKey());
        QCOMPARE(currentId(*ds), 2);

        ds->setRange({QStringLiteral("B")}, {QStringLiteral("D")});
        QCOMPARE(ids(*ds), QList<int>({2, 3}));
        QCOMPARE(ds->recordCount(), 2);
        ds->cancelRange();
        QCOMPARE(ds->recordCount(), 4);
    }

    void masterDetailOnTheClient()
    {
        auto master = people();
        MemDataSet detail;
        detail.addFieldDef(QStringLiteral("PERSON"), FieldType::Integer);
        detail.addFieldDef(QStringLiteral("ITEM"), FieldType::String, 10);
        detail.setIndexFieldNames(QStringLiteral("PERSON;ITEM"));
        detail.setRows({{1, QStringLiteral("b")}, {2, QStringLiteral("x")}, {1, QStringLiteral("a")}});
        DataSource masterSource(master.get());
        detail.setMasterSource(&masterSource);
        detail.setMasterFields(QStringLiteral("ID"));
        master->open();
        detail.open();
        QCOMPARE(detail.recordCount(), 2);
        QCOMPARE(detail.fieldByName(QStringLiteral("ITEM")).asString(), QStringLiteral("a"));
        int scrolls = 0;
        detail.afterScroll = [&](DataSet&) { ++scrolls; };
        master->next();
        QCOMPARE(detail.recordCount(), 1);
        QCOMPARE(detail.fieldByName(QStringLiteral("ITEM")).asString(), QStringLiteral("x"));
        QCOMPARE(scrolls, 1);
        master->next();
        QVERIFY(detail.isEmpty());
        master->insert(); // no key yet: no details
        QVERIFY(detail.isEmpty());
    }

    void fieldDataLink()
    {
        auto ds = people();
        DataSource source(ds.get());
        FieldDataLink link;
        QString shown;
        QString typed;
        int editingChanges = 0;
        link.onDataChange = [&] { shown = link.field() ? link.field()->displayText() : QString(); };
        link.onUpdateData = [&] { link.field()->setText(typed); };
        link.onEditingChange = [&] { ++editingChanges; };
        link.setFieldName(QStringLiteral("NAME"));
        link.setDataSource(&source);
        QVERIFY(!link.field());
        ds->open();
        QVERIFY(link.field());
        QCOMPARE(shown, QStringLiteral("Anna"));
        ds->next();
        QCOMPARE(shown, QStringLiteral("Bert"));

        // The control's pending text is written when the record is posted.
        QVERIFY(link.canModify());
        QVERIFY(link.edit());
        QVERIFY(link.isEditing());
        typed = QStringLiteral("Bertram");
        link.modified();
        ds->post();
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Bertram"));
        QVERIFY(editingChanges >= 2);

        // Reset drops the pending text and shows the value again.
        ds->edit();
        typed = QStringLiteral("verworfen");
        link.modified();
        link.reset();
        QVERIFY(!link.isModified());
        ds->post();
        QCOMPARE(ds->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Bertram"));

        // A field change from elsewhere shows in the control.
        ds->edit();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Bea"));
        QCOMPARE(shown, QStringLiteral("Bea"));
        ds->cancel();
        QCOMPARE(shown, QStringLiteral("Bertram"));

        ds->fieldByName(QStringLiteral("NAME")).setReadOnly(true);
        QVERIFY(!link.canModify());
        source.setAutoEdit(false);
        ds->fieldByName(QStringLiteral("NAME")).setReadOnly(false);
        QVERIFY(!link.edit());
        ds->close();
        QVERIFY(!link.field());
    }

    // Each operation tells the links what happened to which row; only changes of
    // the rows as a whole say so.
    void fineEvents_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("events");
        QTest::newRow("next") << "next" << "moved:1";
        QTest::newRow("locate") << "locate" << "moved:0";
        QTest::newRow("last") << "last" << "moved:0";
        QTest::newRow("edit") << "edit" << "record";
        QTest::newRow("write a field") << "field" << "record field:NAME";
        QTest::newRow("post an edit") << "post" << "record field:NAME changed:1";
        QTest::newRow("cancel an edit") << "cancel" << "record field:NAME changed:1";
        QTest::newRow("insert") << "insert" << "inserted:1 record";
        QTest::newRow("post an insert") << "postInsert" << "inserted:1 record field:ID changed:1";
        QTest::newRow("cancel an insert") << "cancelInsert" << "inserted:1 record removed:1";
        QTest::newRow("delete") << "delete" << "removed:1 moved:0";
        QTest::newRow("refresh") << "refresh" << "rows";
        QTest::newRow("filter") << "filter" << "rows";
        QTest::newRow("hide a field") << "hide" << "layout";
    }

    void fineEvents()
    {
        QFETCH(QString, operation);
        QFETCH(QString, events);
        auto ds = people();
        DataSource source(ds.get());
        RowEventLink link;
        link.setDataSource(&source);
        ds->open();
        ds->next();
        link.take();
        Field& name = ds->fieldByName(QStringLiteral("NAME"));
        if (operation == QLatin1String("next")) {
            ds->next();
        } else if (operation == QLatin1String("locate")) {
            QVERIFY(ds->locate(QStringLiteral("ID"), 4));
        } else if (operation == QLatin1String("last")) {
            ds->last();
        } else if (operation == QLatin1String("edit")) {
            ds->edit();
        } else if (operation == QLatin1String("field")) {
            ds->edit();
            name.setAsString(QStringLiteral("Berta"));
        } else if (operation == QLatin1String("post") || operation == QLatin1String("cancel")) {
            ds->edit();
            name.setAsString(QStringLiteral("Berta"));
            operation == QLatin1String("post") ? ds->post() : ds->cancel();
        } else if (operation == QLatin1String("insert")) {
            ds->insert();
        } else if (operation == QLatin1String("postInsert")) {
            ds->insert();
            ds->fieldByName(QStringLiteral("ID")).setAsInteger(9);
            ds->post();
        } else if (operation == QLatin1String("cancelInsert")) {
            ds->insert();
            ds->cancel();
        } else if (operation == QLatin1String("delete")) {
            ds->deleteRecord();
        } else if (operation == QLatin1String("refresh")) {
            ds->refresh();
        } else if (operation == QLatin1String("filter")) {
            ds->setFilter(QStringLiteral("ID > 1"));
            ds->setFiltered(true);
        } else if (operation == QLatin1String("hide")) {
            name.setVisible(false);
        }
        QCOMPARE(link.take(), events);
    }

    // Any number of links and connections follow one source, and each hears every event.
    void everySubscriberHearsEveryEvent()
    {
        auto ds = people();
        DataSource source(ds.get());
        QStringList first;
        QStringList second;
        for (QStringList* log : {&first, &second}) {
            QObject::connect(&source, &DataSource::stateChanged, [log, &source] {
                log->append(QStringLiteral("state:") + DataSet::stateName(source.state()));
            });
            QObject::connect(&source, &DataSource::activeChanged, [log](bool on) { log->append(on ? "active" : "inactive"); });
            QObject::connect(&source, &DataSource::editingChanged, [log](bool on) { log->append(on ? "editing" : "browsing"); });
            QObject::connect(&source, &DataSource::dataChanged, [log](Field* f) {
                log->append(f ? QStringLiteral("data:") + f->fieldName() : QStringLiteral("data"));
            });
            QObject::connect(&source, &DataSource::scrolled, [log] { log->append(QStringLiteral("scrolled")); });
            QObject::connect(&source, &DataSource::layoutChanged, [log] { log->append(QStringLiteral("layout")); });
        }
        RowEventLink linkA;
        RowEventLink linkB;
        linkA.setDataSource(&source);
        linkB.setDataSource(&source);
        ds->open();
        ds->next();
        ds->edit();
        ds->fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Berta"));
        ds->post();
        ds->fieldByName(QStringLiteral("PRICE")).setDisplayLabel(QStringLiteral("Preis"));
        ds->close();
        QCOMPARE(first.join(u' '), QStringLiteral("state:Browse active data scrolled state:Edit editing data data:NAME "
                                                  "state:Browse browsing data layout state:Inactive inactive"));
        QCOMPARE(second, first);
        QCOMPARE(linkA.events, linkB.events);
        QVERIFY(linkA.events.contains(QStringLiteral("changed:1")));
    }

    // The master's source goes while the detail lives: the detail forgets it and
    // opens again without it.
    void deletedMasterSource()
    {
        auto master = people();
        MemDataSet detail;
        detail.addFieldDef(QStringLiteral("PERSON"), FieldType::Integer);
        detail.setIndexFieldNames(QStringLiteral("PERSON"));
        detail.setRows({{1}, {2}});
        auto source = std::make_unique<DataSource>(master.get());
        detail.setMasterSource(source.get());
        detail.setMasterFields(QStringLiteral("ID"));
        master->open();
        detail.open();
        QCOMPARE(detail.recordCount(), 1);
        source.reset();
        QVERIFY(!detail.masterSource());
        detail.close();
        detail.open();
        master->next();
        QVERIFY(detail.recordCount() <= 1);
        detail.refresh();
    }

    void readOnlyDataSet()
    {
        auto ds = people();
        ds->setReadOnly(true);
        ds->open();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds->edit());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds->insert());
        QCOMPARE(ds->state(), DataSetState::Browse);
    }
};

QTEST_GUILESS_MAIN(TestDataSet)
#include "tst_dataset.moc"
