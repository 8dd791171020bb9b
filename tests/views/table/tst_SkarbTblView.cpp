// The table view on a collection database: the selections and their counts,
// sorting by title clicks, the filter, the wait window for large results,
// the grid layouts in the registry, deleting (also what the server refuses),
// printing, the group moves, the jump and the call from the main window.
#include "tests/core/datamodule/DataModuleFixture.h"

#include "core/currency/MultiCurrency.h"
#include "core/datamodule/JobState.h"
#include "platform/data/CachedDataSet.h"
#include "platform/report/Export.h"
#include "platform/report/Preview.h"
#include "platform/system/RegistryStore.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "platform/widgets/navigator/DataSetAction.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "views/table/DataSetExport.h"
#include "views/table/FilterDialog.h"
#include "views/table/SkarbTblView.h"

#include "platform/widgets/ImageButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace tableview;
using ui::MessageButton;

namespace {

const QDateTime kVon = DataModuleFixture::date(1980, 1, 1);

QStringList column(data::DataSet &dataSet, const QString &field)
{
    QStringList values;
    dataSet.first();
    while (!dataSet.eof()) {
        values.append(dataSet.fieldByName(field).asString());
        dataSet.next();
    }
    dataSet.first();
    return values;
}

} // namespace

class TestSkarbTblView : public QObject
{
    Q_OBJECT

    DataModuleSession m_session;
    testsupport::RecordingExceptionHandler m_errors;
    std::unique_ptr<QTemporaryDir> m_registryFolder;
    std::unique_ptr<sys::RegistryStore> m_registry;

    std::unique_ptr<TFrmSkarbTblView> view()
    {
        auto form = std::make_unique<TFrmSkarbTblView>(nullptr, m_session.dm().SkarbSQLConnection);
        form->setRegistryStore(m_registry.get());
        form->setClosePause(0);
        return form;
    }

    void insertHelden(int count)
    {
        m_session.db().exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                                           "WHILE (I < %1) DO BEGIN "
                                           "INSERT INTO HELDEN (OWNER, NAME, EXPORT, SATZVERSION) "
                                           "VALUES ('0001', 'Held ' || :I, 0, 1); I = I + 1; END END")
                                .arg(count));
    }

private slots:
    void init()
    {
        m_session.begin();
        m_session.startModule();
        ui::ApplicationObject::current()->installExceptionHandler(&m_errors);
        m_errors.messages.clear();
        m_registryFolder = std::make_unique<QTemporaryDir>();
        m_registry = std::make_unique<sys::RegistryStore>(m_registryFolder->filePath(QStringLiteral("registry.ini")));
    }
    void cleanup()
    {
        m_registry.reset();
        m_registryFolder.reset();
        m_session.end();
    }

    void selectionsAndTheirCounts()
    {
        DataModuleFixture &db = m_session.db();
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Zorro"), kVon);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Asterix"), kVon);
        for (int number = 1; number <= 4; ++number)
            db.insertIssue(QStringLiteral("0001"), QStringLiteral("Asterix"), kVon, number);
        db.exec(QStringLiteral("UPDATE HEFTE SET BILD = ? WHERE HEFTNR = 1"), {QByteArray("BM fake picture")});
        db.exec(QStringLiteral("UPDATE HEFTE SET KPIMPORT = 1 WHERE HEFTNR = 2"));
        db.exec(QStringLiteral("UPDATE HEFTE SET KPIMPORT = 0 WHERE HEFTNR = 3"));
        db.exec(QStringLiteral("UPDATE HEFTE SET KPIMPORT = NULL, COVERPREIS = 5.00011 WHERE HEFTNR = 4"));
        auto form = view();

        // "Hefte ohne Bild": the issues without a cover, counted against all issues.
        form->OpenTable(7);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("3/4"));
        QStringList numbers = column(*form->QRY_Allgemein, QStringLiteral("HEFTNR"));
        numbers.sort();
        QCOMPARE(numbers, QStringList({"2", "3", "4"}));
        QVERIFY(!form->selectColumns().contains(QStringLiteral("BILD")));
        QVERIFY(!form->selectColumns().contains(QStringLiteral("BESONDERHEITEN")));
        QCOMPARE(form->layoutSectionName(), QStringLiteral("HEFTE"));
        // The cover price shows its currency.
        form->QRY_Allgemein->last();
        QVERIFY(dynamic_cast<TMCurrencyField *>(form->QRY_Allgemein->findField(QStringLiteral("COVERPREIS"))));
        QCOMPARE(form->QRY_Allgemein->fieldByName(QStringLiteral("COVERPREIS")).displayText(), QStringLiteral("5,00 DM"));
        QCOMPARE(form->QRY_Allgemein->fieldByName(QStringLiteral("KATALOGWERT")).displayText(), QStringLiteral("10,00 €"));

        // "Katalogpreis nicht importiert": an empty KPIMPORT does not satisfy kpimport<>1.
        form->OpenTable(12);
        numbers = column(*form->QRY_Allgemein, QStringLiteral("HEFTNR"));
        numbers.sort();
        QCOMPARE(numbers, QStringList({"1", "3"}));
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("2/4"));
        QCOMPARE(form->layoutSectionName(), QStringLiteral("HEFTE"));
        form->OpenTable(11);
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("HEFTNR")), QStringList({"2"}));

        // The plain table: the total alone, sorted by title.
        form->OpenTable(0);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("2"));
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("TITEL")), QStringList({"Asterix", "Zorro"}));
        QCOMPARE(form->RxLabelOwner->text(), QStringLiteral("0001"));
        QCOMPARE(form->RxLabelDBStatus->text(), QStringLiteral("ansehen"));
        QVERIFY(m_errors.messages.isEmpty());
    }

    void titleClicksSortDescendingThenAscending()
    {
        DataModuleFixture &db = m_session.db();
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Bessy"), kVon, QStringLiteral("Zeta"));
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Akim"), kVon, QStringLiteral("Beta"));
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Clever"), kVon, QStringLiteral("Alpha"));
        auto form = view();
        form->OpenTable(0);
        QCOMPARE(form->DBGridSkarbTblViewCalcTitleImage(QStringLiteral("TITEL")), 0);
        QCOMPARE(form->DBGridSkarbTblViewCalcTitleImage(QStringLiteral("VERLAG")), -1);

        form->DBGridSkarbTblViewTitleButtonClick(QStringLiteral("TITEL"));
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("TITEL")), QStringList({"Clever", "Bessy", "Akim"}));
        QVERIFY(form->currentSql().endsWith(QStringLiteral(" order by TITEL collate pxw_intl850 desc")));
        QCOMPARE(form->DBGridSkarbTblViewCalcTitleImage(QStringLiteral("TITEL")), 1);
        QCOMPARE(form->wwIncrementalSearch->searchField(), QStringLiteral("TITEL"));
        QCOMPARE(form->wwIncrementalSearch->toolTip(), QStringLiteral("Suche TITEL"));

        form->DBGridSkarbTblViewTitleButtonClick(QStringLiteral("VERLAG"));
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("VERLAG")), QStringList({"Alpha", "Beta", "Zeta"}));
        QCOMPARE(form->DBGridSkarbTblViewCalcTitleImage(QStringLiteral("VERLAG")), 0);
        QCOMPARE(form->DBGridSkarbTblViewCalcTitleImage(QStringLiteral("TITEL")), -1);

        // A number column sorts without collation.
        form->DBGridSkarbTblViewTitleButtonClick(QStringLiteral("SATZVERSION"));
        QVERIFY(form->currentSql().endsWith(QStringLiteral(" order by SATZVERSION desc")));

        // The header's clicks arrive here too.
        const int logical = [&] {
            for (int c = 0; c < form->DBGridSkarbTblView->gridModel()->columnCount(); ++c)
                if (form->DBGridSkarbTblView->gridModel()->fieldAt(c)->fieldName() == QLatin1String("TITEL"))
                    return c;
            return -1;
        }();
        emit form->DBGridSkarbTblView->horizontalHeader()->sectionClicked(logical);
        QVERIFY(form->currentSql().endsWith(QStringLiteral(" order by TITEL collate pxw_intl850")));
    }

    // The words of a title never reach the statement: an apostrophe and the
    // word "order" are found, and the source's condition and sort are gone.
    void filterTakesTheUsersTextLiterally()
    {
        DataModuleFixture &db = m_session.db();
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Border's order"), kVon);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Borderline"), kVon);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Ordnung"), kVon);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Äpfel € order"), kVon);
        db.exec(QStringLiteral("UPDATE SERIEN SET BILD = ? WHERE TITEL = 'Ordnung'"), {QByteArray("BM")});
        auto form = view();
        form->OpenTable(6);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("3/4"));

        FilterCriteria criteria;
        criteria.set({QStringLiteral("TITEL"), QStringLiteral("s ORDER"), {}, TextMatch::Anywhere, false});
        form->ApplyFilter(criteria);
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("TITEL")), QStringList({"Border's order"}));
        QVERIFY(!form->currentSql().contains(QStringLiteral("ORDER"), Qt::CaseSensitive));
        QVERIFY(!form->currentSql().contains(QStringLiteral("order by")));
        QVERIFY(!form->currentSql().contains(QStringLiteral("bild is null")));
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("1/4"));
        QCOMPARE(form->DBGridSkarbTblViewCalcTitleImage(QStringLiteral("TITEL")), -1);

        criteria.set({QStringLiteral("TITEL"), QStringLiteral("Border's order"), {}, TextMatch::Exact, true});
        form->ApplyFilter(criteria);
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("TITEL")), QStringList({"Border's order"}));

        // UPPER() of the column reads the euro sign; German letters match in either case.
        criteria.set({QStringLiteral("TITEL"), QStringLiteral("äpfel €"), {}, TextMatch::Start, false});
        form->ApplyFilter(criteria);
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("TITEL")), QStringList({"Äpfel € order"}));

        // Alternatives with "oder"; the picture of "Ordnung" no longer matters.
        criteria.set({QStringLiteral("TITEL"), QStringLiteral("ordnung oder borderl"), {}, TextMatch::Start, false});
        form->ApplyFilter(criteria);
        QCOMPARE(form->QRY_Allgemein->recordCount(), 2);

        // Nothing matches: the moves and the editing buttons are off.
        criteria.set({QStringLiteral("TITEL"), QStringLiteral("gibt es nicht"), {}, TextMatch::Start, false});
        form->ApplyFilter(criteria);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("0/4"));
        for (TfcImageBtn *button : {form->fcImageBtnFirst, form->fcImageBtnNextGroup, form->fcImageBtnDelete,
                                    form->fcImageBtnSave, form->fcImageBtnCancel})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(form->fcImageBtnRefresh->isEnabled());

        // No criteria: the whole table, without the source's condition.
        form->ApplyFilter(FilterCriteria());
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("4"));
        QVERIFY(m_errors.messages.isEmpty());
    }

    void filterDialogCollectsCriteria()
    {
        m_session.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Akim"), kVon);
        auto form = view();
        form->OpenTable(0);
        QPointer<TFilterDialog> dialog = form->filterDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Suche in SERIEN"));
        dialog->selectField(QStringLiteral("TITEL"));
        dialog->EditValue->setText(QStringLiteral("ak"));
        dialog->MatchAnywhere->setChecked(true);
        dialog->selectField(QStringLiteral("ANZAHLHEFTE"));
        QVERIFY(dialog->EditUpTo->isVisibleTo(dialog));
        QVERIFY(!dialog->MatchExact->isEnabled());
        dialog->EditValue->setText(QStringLiteral("0"));
        dialog->takeEdits();
        dialog->selectField(QStringLiteral("TITEL"));
        QCOMPARE(dialog->EditValue->text(), QStringLiteral("ak"));
        QVERIFY(dialog->MatchAnywhere->isChecked());
        QCOMPARE(dialog->criteria().given().size(), 2);
        // Switching the table gives a new dialog.
        form->OpenTable(1);
        QVERIFY(!dialog);
        QCOMPARE(form->filterDialog()->windowTitle(), QStringLiteral("Suche in HEFTE"));
    }

    void waitWindowAboveFiveThousandRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("shown");
        QTest::newRow("5000") << 5000 << false;
        QTest::newRow("5001") << 5001 << true;
    }
    void waitWindowAboveFiveThousandRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, shown);
        insertHelden(rows);
        auto form = view();
        form->OpenTable(5);
        QCOMPARE(form->RxLabelAnzRecs->text(), QString::number(rows));
        QSignalSpy busy(&JobState::instance(), &JobState::busyChanged);
        form->DBGridSkarbTblViewTitleButtonClick(QStringLiteral("NAME"));
        form->DataSetRefresh1Execute();
        QVERIFY(form->wwIncrementalSearchPerformCustomSearch(QStringLiteral("NAME"), QStringLiteral("held 4999")));
        // Reaching the last row reads all before it.
        form->DataSetLast1->trigger();
        QVERIFY(form->QRY_Allgemein->eof());
        QCOMPARE(busy.count(), shown ? 8 : 0);
        QVERIFY(!JobState::instance().isBusy());
    }

    void gridLayoutRoundTrip()
    {
        m_session.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Akim"), kVon);
        auto form = view();
        form->OpenTable(0);
        ui::DBGrid *grid = form->DBGridSkarbTblView;
        QHeaderView *header = grid->horizontalHeader();
        auto logicalOf = [&](const QString &field) {
            for (int c = 0; c < grid->gridModel()->columnCount(); ++c)
                if (grid->gridModel()->fieldAt(c)->fieldName() == field)
                    return c;
            return -1;
        };
        const int charWidth = grid->fontMetrics().horizontalAdvance(u'0');
        header->moveSection(header->visualIndex(logicalOf(QStringLiteral("VERLAG"))), 0);
        header->resizeSection(logicalOf(QStringLiteral("TITEL")), 20 * charWidth);
        form->QRY_Allgemein->fieldByName(QStringLiteral("VERLAG")).setDisplayLabel(QStringLiteral("Verlagshaus"));
        const QList<GridColumn> before = form->gridColumns();
        QCOMPARE(before.front().field, QStringLiteral("VERLAG"));

        // Switching the table stores the first one's layout.
        form->OpenTable(1);
        QVERIFY(m_registry->openKey(GridLayoutStore::keyOf(QStringLiteral("SERIEN")), false));
        QCOMPARE(m_registry->valueNames().front(), QStringLiteral("VERLAG"));
        QCOMPARE(m_registry->readString(QStringLiteral("VERLAG")).section(QStringLiteral(";;"), 1), QStringLiteral("Verlagshaus;;F"));
        QCOMPARE(m_registry->readString(QStringLiteral("TITEL")), QStringLiteral("20;;TITEL;;F"));
        m_registry->closeKey();

        form->OpenTable(0);
        QCOMPARE(form->gridColumns(), before);
        QCOMPARE(header->sectionSize(logicalOf(QStringLiteral("TITEL"))), 20 * charWidth);
        QCOMPARE(form->QRY_Allgemein->fieldByName(QStringLiteral("VERLAG")).displayLabel(), QStringLiteral("Verlagshaus"));
        // The incremental search takes the first stored column.
        QCOMPARE(form->wwIncrementalSearch->searchField(), QStringLiteral("VERLAG"));
        QCOMPARE(form->wwIncrementalSearch->toolTip(), QStringLiteral("Suche VERLAG"));

        // A group survives; closing the view stores the layout too.
        form->OpenTable(1);
        m_registry->openKey(GridLayoutStore::keyOf(QStringLiteral("SERIEN")), true);
        m_registry->writeString(QStringLiteral("VERLAG"), QStringLiteral("12;;Verlag;;T;;Herkunft"));
        m_registry->closeKey();
        form->OpenTable(6);
        form->fcImageBtnCloseClick();
        m_registry->openKey(GridLayoutStore::keyOf(QStringLiteral("SERIEN")), false);
        QCOMPARE(m_registry->readString(QStringLiteral("VERLAG")), QStringLiteral("12;;Verlag;;T;;Herkunft"));
        m_registry->closeKey();
    }

    void layoutWithoutDelimiterIsRefused()
    {
        m_registry->openKey(GridLayoutStore::keyOf(QStringLiteral("SERIEN")), true);
        m_registry->writeString(QStringLiteral("TITEL"), QStringLiteral("33;;Titel;;F"));
        m_registry->writeString(QStringLiteral("VERLAG"), QStringLiteral("24 Verlag"));
        m_registry->closeKey();
        auto form = view();
        form->OpenTable(0);
        QCOMPARE(m_session.messages().texts(), QStringList({QStringLiteral("Key Delimiter Not Found")}));
        // The grid keeps every field of the dataset.
        QCOMPARE(form->DBGridSkarbTblView->visibleColumnCount(), form->QRY_Allgemein->fieldCount());
        QCOMPARE(form->QRY_Allgemein->fieldByName(QStringLiteral("TITEL")).displayLabel(), QStringLiteral("TITEL"));
    }

    void deleteAsksAndCounts()
    {
        DataModuleFixture &db = m_session.db();
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Akim"), kVon);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Bessy"), kVon);
        auto form = view();
        form->OpenTable(0);
        m_session.messages().answer(MessageButton::No);
        form->DataSetDelete1->trigger();
        QCOMPARE(m_session.messages().texts(), QStringList({QStringLiteral("Datensatz löschen?")}));
        QCOMPARE(m_session.count(QStringLiteral("SELECT COUNT(*) FROM SERIEN")), 2);
        m_session.messages().answer(MessageButton::Yes);
        form->DataSetDelete1->trigger();
        QCOMPARE(m_session.count(QStringLiteral("SELECT COUNT(*) FROM SERIEN")), 1);
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("1"));
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("TITEL")), QStringList({"Bessy"}));
        QVERIFY(m_errors.messages.isEmpty());
    }

    void refusedDeleteIsReportedAndTheRowComesBack()
    {
        DataModuleFixture &db = m_session.db();
        insertHelden(3);
        db.exec(QStringLiteral("CREATE EXCEPTION HELD_BLEIBT 'Dieser Held bleibt.'"));
        db.exec(QStringLiteral("CREATE TRIGGER HELD_NICHT_LOESCHEN FOR HELDEN BEFORE DELETE AS BEGIN "
                               "IF (OLD.NAME = 'Held 1') THEN EXCEPTION HELD_BLEIBT; END"));
        auto form = view();
        form->OpenTable(5);
        QVERIFY(form->QRY_Allgemein->locate(QStringLiteral("NAME"), QVariant(QStringLiteral("Held 1"))));
        m_session.messages().answer(MessageButton::Yes);
        form->DataSetDelete1->trigger();
        QCOMPARE(m_errors.messages.size(), 1);
        QVERIFY2(m_errors.messages.front().contains(QStringLiteral("Dieser Held bleibt.")), qPrintable(m_errors.messages.front()));
        QCOMPARE(form->QRY_Allgemein->fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Held 1"));
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("NAME")), QStringList({"Held 0", "Held 1", "Held 2"}));
        QCOMPARE(form->RxLabelAnzRecs->text(), QStringLiteral("3"));
        // Another row still goes.
        form->QRY_Allgemein->locate(QStringLiteral("NAME"), QVariant(QStringLiteral("Held 2")));
        m_session.messages().answer(MessageButton::Yes);
        form->DataSetDelete1->trigger();
        QCOMPARE(column(*form->QRY_Allgemein, QStringLiteral("NAME")), QStringList({"Held 0", "Held 1"}));
        QCOMPARE(m_session.count(QStringLiteral("SELECT COUNT(*) FROM HELDEN")), 2);
    }

    void printAsksWithTheCount()
    {
        insertHelden(3);
        auto form = view();
        form->OpenTable(9);
        report::PreviewCapture capture;
        m_session.messages().answer(MessageButton::No);
        form->PrintBtnClick();
        QCOMPARE(m_session.messages().texts(), QStringList({QStringLiteral("3 Datensätze drucken?")}));
        QCOMPARE(capture.documents().size(), 0);
        m_session.messages().clear();
        m_session.messages().answer(MessageButton::Yes);
        form->PrintBtnClick();
        QCOMPARE(capture.documents().size(), 1);
        QVERIFY(capture.modalFlags().front());
        QVERIFY(form->PrintBtn->isEnabled());
        // An empty result prints nothing and asks nothing.
        m_session.db().exec(QStringLiteral("DELETE FROM HELDEN"));
        form->OpenTable(5);
        m_session.messages().clear();
        form->PrintBtnClick();
        QVERIFY(m_session.messages().texts().isEmpty());
        QCOMPARE(capture.documents().size(), 1);
    }

    void groupMovesOfTwentyThree()
    {
        insertHelden(60);
        auto form = view();
        form->OpenTable(5);
        QVERIFY(!form->DataSetPriorGroup->isEnabled());
        QVERIFY(form->DataSetNextGroup->isEnabled());
        QVERIFY(!form->fcImageBtnPriorGroup->isEnabled());
        form->DataSetNextGroup->trigger();
        QCOMPARE(form->QRY_Allgemein->recNo(), 24);
        QVERIFY(form->DataSetPriorGroup->isEnabled());
        form->DataSetNextGroup->trigger();
        form->DataSetNextGroup->trigger();
        QCOMPARE(form->QRY_Allgemein->recNo(), 60);
        QVERIFY(!form->DataSetNextGroup->isEnabled());
        form->DataSetPriorGroup->trigger();
        QCOMPARE(form->QRY_Allgemein->recNo(), 37);
        QVERIFY(!form->DataSetPost1->isEnabled());
        QVERIFY(!form->DataSetCancel1->isEnabled());
        QVERIFY(!form->fcImageBtnSave->isEnabled());
    }

    void jumpFromACataloguePriceSelectionReturnsHefte()
    {
        DataModuleFixture &db = m_session.db();
        db.insertIssue(QStringLiteral("0001"), QStringLiteral("Asterix"), kVon, 7);
        db.exec(QStringLiteral("UPDATE HEFTE SET KPIMPORT = 1"));
        auto form = view();
        form->OpenTable(11);
        form->ImgBtnJumpClick();
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(form->jumpTableName(), QStringLiteral("HEFTE"));
        QCOMPARE(form->jumpKeyFields(), QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNR;AUSGABE"));
        QCOMPARE(form->jumpKeyValues().size(), 7);
        QCOMPARE(form->jumpKeyValues().at(1).toString(), QStringLiteral("Asterix"));
        QCOMPARE(form->jumpKeyValues().at(5).toInt(), 7);
    }

    void calledFromTheMainWindow()
    {
        DataModuleFixture &db = m_session.db();
        for (const char *title : {"Akim", "Bessy", "Clever", "Donald"})
            db.insertSeries(QStringLiteral("0001"), QLatin1String(title), kVon);
        // Closed without a jump: the caller's values stay.
        QVariant values = QVariantList{QStringLiteral("0001"), QStringLiteral("Clever")};
        QString fields = QStringLiteral("OWNER;TITEL");
        QString table = QStringLiteral("serien");
        QString sqlSeen;
        QString titleSeen;
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TFrmSkarbTblView *>(QApplication::activeModalWidget());
            QVERIFY(form);
            form->setClosePause(0);
            sqlSeen = form->currentSql();
            titleSeen = form->QRY_Allgemein->fieldByName(QStringLiteral("TITEL")).asString();
            form->fcImageBtnCloseClick();
        });
        ShowSkarbTblView(values, fields, table, m_session.db().databasePath());
        QVERIFY(sqlSeen.endsWith(QStringLiteral(" order by OWNER, TITEL")));
        QCOMPARE(titleSeen, QStringLiteral("Clever"));
        QCOMPARE(table, QStringLiteral("serien"));
        QCOMPARE(fields, QStringLiteral("OWNER;TITEL"));
        QCOMPARE(values.toList().at(1).toString(), QStringLiteral("Clever"));

        // A jump hands back the row chosen.
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TFrmSkarbTblView *>(QApplication::activeModalWidget());
            QVERIFY(form);
            form->QRY_Allgemein->next();
            form->ImgBtnJumpClick();
        });
        ShowSkarbTblView(values, fields, table, m_session.db().databasePath());
        QCOMPARE(table, QStringLiteral("SERIEN"));
        QCOMPARE(fields, QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL"));
        QCOMPARE(values.toList().at(1).toString(), QStringLiteral("Donald"));

        // A table the combo does not know: nothing is opened.
        QString other = QStringLiteral("SKARBLOOKUP");
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TFrmSkarbTblView *>(QApplication::activeModalWidget());
            QVERIFY(form);
            QCOMPARE(form->ComboBoxTblChoice->currentIndex(), 0);
            QVERIFY(!form->QRY_Allgemein);
            form->reject();
        });
        ShowSkarbTblView(values, fields, other, m_session.db().databasePath());
        QCOMPARE(other, QStringLiteral("SKARBLOOKUP"));
        QVERIFY(m_errors.messages.isEmpty());
    }

    void enterOrEscapeCloses()
    {
        m_session.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Akim"), kVon);
        auto form = view();
        form->OpenTable(0);
        form->show();
        QTest::keyClick(form->DBGridSkarbTblView, Qt::Key_Return);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        auto again = view();
        again->show();
        QTest::keyClick(again.get(), Qt::Key_Escape);
        QVERIFY(!again->isVisible());
    }

    void exportWritesEveryColumn()
    {
        DataModuleFixture &db = m_session.db();
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Border's order"), kVon);
        db.insertSeries(QStringLiteral("0002"), QStringLiteral("Zorro"), kVon);
        auto form = view();
        form->OpenTable(0);
        QTemporaryDir folder;
        report::CsvExport csv;
        const QString path = folder.filePath(QStringLiteral("serien.csv"));
        ExportDataSetTo(*form->QRY_Allgemein, csv, path, QStringLiteral("Serien"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &name : form->selectColumns())
            QVERIFY2(text.contains(name), qPrintable(name));
        QVERIFY(text.contains(QStringLiteral("Border's order")));
        QVERIFY(text.contains(QStringLiteral("Zorro")));
    }
};

QTEST_MAIN(TestSkarbTblView)
#include "tst_SkarbTblView.moc"
