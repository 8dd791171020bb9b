#include "views/search/BaseSearchFrm.h"
#include "views/search/SearchQuery.h"

#include "platform/data/DataSetTableModel.h"
#include "platform/report/Export.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "tests/core/datamodule/DataModuleFixture.h"

#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kSeriesSelect = QStringLiteral(
    "select TITEL, VON, VERLAG, SERIENUNTERTITEL, OWNER from serien  where UPPER(titel) like :MUSTER or "
    "UPPER(serienuntertitel) like :MUSTER order by 1");

QVariantMap pattern(const QString& text)
{
    return {{QStringLiteral("MUSTER"), QString(QLatin1Char('%') + text + QLatin1Char('%'))}};
}

QStringList comboItems(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

QStringList column(data::DataSet& dataSet, const QString& field)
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

class TestBaseSearch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_session.begin();
        DataModuleFixture& db = m_session.db();
        const QDateTime von = DataModuleFixture::date(1990, 1, 1);
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Border Town"), von, QStringLiteral("Carlsen"));
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Abenteuer"), von, QStringLiteral("Bastei"), QStringLiteral("Border-Reihe"));
        db.insertSeries(QStringLiteral("0002"), QStringLiteral("O'Neil's Order"), von, QStringLiteral("Arboris"));
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Zack"), von, QStringLiteral("Koralle"));
        m_session.startModule();
    }

    void cleanup() { m_session.end(); }

    // The series search: the date column VON is not offered; VERLAG sorts by the third column.
    void seriesSelectOffersAllButDates()
    {
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(kSeriesSelect, 0, pattern(QStringLiteral("ORDER")));
        QCOMPARE(comboItems(*form.ComboBoxSearchField),
                 QStringList({"TITEL", "VERLAG", "SERIENUNTERTITEL", "OWNER"}));
        QVERIFY(form.QrySearch->isActive());
        QVERIFY(form.QrySearch->sql().endsWith(QStringLiteral(" order by 1")));
        QCOMPARE(column(*form.QrySearch, QStringLiteral("TITEL")),
                 QStringList({"Abenteuer", "Border Town", "O'Neil's Order"}));
        QCOMPARE(form.wwIncrementalSearch->searchField(), QStringLiteral("TITEL"));

        form.wwIncrementalSearch->setText(QStringLiteral("stale"));
        form.ComboBoxSearchField->setCurrentIndex(1);
        form.ComboBoxSearchFieldChange();
        QVERIFY2(form.QrySearch->sql().endsWith(QStringLiteral("or UPPER(serienuntertitel) like :MUSTER order by 3")),
                 qPrintable(form.QrySearch->sql()));
        QCOMPARE(column(*form.QrySearch, QStringLiteral("VERLAG")), QStringList({"Arboris", "Bastei", "Carlsen"}));
        QCOMPARE(form.wwIncrementalSearch->searchField(), QStringLiteral("VERLAG"));
        QCOMPARE(form.wwIncrementalSearch->toolTip(), QStringLiteral("Suche VERLAG"));
        QVERIFY(form.wwIncrementalSearch->text().isEmpty());
    }

    // A literal with "order" in it and no clause of its own: the statement still opens and sorts.
    void orderInsideLiteralAndMissingClause()
    {
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(QStringLiteral("select TITEL, VERLAG from serien where titel = 'Border Town' or titel containing 'order'"), 0);
        QVERIFY(form.QrySearch->sql().endsWith(QStringLiteral("containing 'order' order by 1")));
        QCOMPARE(column(*form.QrySearch, QStringLiteral("TITEL")), QStringList({"Border Town", "O'Neil's Order"}));
        form.ComboBoxSearchField->setCurrentIndex(1);
        form.ComboBoxSearchFieldChange();
        QCOMPARE(column(*form.QrySearch, QStringLiteral("VERLAG")), QStringList({"Arboris", "Carlsen"}));
    }

    // The typed text is a parameter: its apostrophe neither breaks nor changes the statement.
    void apostropheInParameter()
    {
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(kSeriesSelect, 0, pattern(QStringLiteral("O'NEIL")));
        QCOMPARE(column(*form.QrySearch, QStringLiteral("TITEL")), QStringList({"O'Neil's Order"}));
        form.SetSearchSQL(kSeriesSelect, 0, pattern(QStringLiteral("X' OR 1=1 OR TITEL LIKE '")));
        QVERIFY(form.QrySearch->isEmpty());
    }

    void wrongStatementReachesCaller()
    {
        TFrmBaseSearch form(nullptr);
        bool raised = false;
        try {
            form.SetSearchSQL(QStringLiteral("select NOSUCHCOLUMN from serien order by 1"), 0);
        } catch (const std::exception&) {
            raised = true;
        }
        QVERIFY(raised);
    }

    // Several hundred rows come 100 at a time as the grid asks for more.
    void fetchesInStepsOf100()
    {
        DataModuleFixture& db = m_session.db();
        for (int i = 0; i < 346; ++i)
            db.insertSeries(QStringLiteral("0001"), QStringLiteral("Serie %1").arg(i, 3, 10, QLatin1Char('0')),
                            DataModuleFixture::date(1980, 1, 1));
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(QStringLiteral("select TITEL, VERLAG from serien order by 1"), 0);
        QCOMPARE(form.QrySearch->fetchedRecordCount(), 100);
        QCOMPARE(form.GridModel->rowCount(), 100);
        QList<int> steps;
        while (form.GridModel->canFetchMore(QModelIndex())) {
            form.GridModel->fetchMore(QModelIndex());
            steps.append(form.GridModel->rowCount());
        }
        QCOMPARE(steps, QList<int>({200, 300, 350}));
    }

    // Floats show as currency; integers and texts as they are.
    void floatsShowAsCurrency()
    {
        m_session.db().exec(QStringLiteral("UPDATE SERIEN SET GESAMTSCHAETZWERT = 1234.5, ANZAHLHEFTE = 12"));
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(QStringLiteral("select TITEL, GESAMTSCHAETZWERT, ANZAHLHEFTE from serien order by 1"), 0);
        const QModelIndex first = form.GridModel->index(0, 0);
        QCOMPARE(form.GridModel->data(first).toString(), QStringLiteral("Abenteuer"));
        QCOMPARE(form.GridModel->data(first.siblingAtColumn(1)).toString(), QStringLiteral("1.234,50 €"));
        QCOMPARE(form.GridModel->data(first.siblingAtColumn(2)).toString(), QStringLiteral("12"));
        // Still so after another sort.
        form.ComboBoxSearchField->setCurrentIndex(1);
        form.ComboBoxSearchFieldChange();
        QCOMPARE(form.GridModel->data(form.GridModel->index(0, 1)).toString(), QStringLiteral("1.234,50 €"));
        QCOMPARE(form.GridModel->data(form.GridModel->index(0, 0), Qt::ToolTipRole).toString(),
                 form.GridModel->data(form.GridModel->index(0, 0)).toString());
    }

    // "Übernehmen" and a double click return the value and leave the query on the row.
    void takeOver_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Übernehmen") << false;
        QTest::newRow("double click") << true;
    }

    void takeOver()
    {
        QFETCH(bool, doubleClick);
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(QStringLiteral("select VERLAG, TITEL, OWNER from serien order by 1"), 1);
        form.open();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ui::DBGrid& grid = *form.DBGridSkarbTblSearch;
        const QRect cell = grid.visualRect(form.GridModel->index(2, 0));
        if (doubleClick) {
            // A real double click: the first press, then the double click.
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            form.fcImageBtnSave->click();
        }
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
        QCOMPARE(form.ResultValue, QStringLiteral("Border Town"));
        QVERIFY(form.QrySearch->isActive());
        QCOMPARE(form.QrySearch->fieldByName(QStringLiteral("VERLAG")).asString(), QStringLiteral("Carlsen"));
        QCOMPARE(form.QrySearch->fieldByName(QStringLiteral("OWNER")).asString(), QStringLiteral("0001"));
    }

    // Esc, Enter and both close buttons end without a value.
    void closesWithoutValue_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Enter in the search edit") << "enter-edit";
        QTest::newRow("Dialog abbrechen") << "cancel";
        QTest::newRow("Schließen") << "close";
    }

    void closesWithoutValue()
    {
        QFETCH(QString, how);
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(kSeriesSelect, 0, pattern(QString()));
        form.open();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.GridModel->setCurrentRow(1);
        if (how == u"esc")
            QTest::keyClick(form.DBGridSkarbTblSearch, Qt::Key_Escape);
        else if (how == u"enter")
            QTest::keyClick(form.DBGridSkarbTblSearch, Qt::Key_Return);
        else if (how == u"enter-edit")
            QTest::keyClick(form.wwIncrementalSearch, Qt::Key_Enter);
        else if (how == u"cancel")
            form.fcImageBtnCancel->click();
        else
            form.fcImageBtnClose->click();
        QVERIFY(!form.isVisible());
        QVERIFY(form.result() != int(QDialog::Accepted));
        QVERIFY(form.ResultValue.isEmpty());
    }

    // Taking over from an empty list is no choice.
    void emptyListTakesNothing()
    {
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(kSeriesSelect, 0, pattern(QStringLiteral("NICHTS DA")));
        form.open();
        form.fcImageBtnSave->click();
        QVERIFY(form.result() != int(QDialog::Accepted));
        QVERIFY(form.ResultValue.isEmpty());
    }

    // Typing searches the chosen field without regard to case and completes the text.
    void incrementalSearch()
    {
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(QStringLiteral("select TITEL, VERLAG from serien order by 1"), 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ui::IncrementalSearchEdit& edit = *form.wwIncrementalSearch;
        QCOMPARE(edit.searchDelay(), 500);
        QVERIFY(edit.isCaseInsensitive());
        QSignalSpy searched(&edit, &ui::IncrementalSearchEdit::searched);
        QTest::keyClicks(&edit, QStringLiteral("bor"));
        QVERIFY(edit.isSearchPending());
        QVERIFY(searched.wait(2000));
        QCOMPARE(searched.takeFirst().at(0).toBool(), true);
        QCOMPARE(form.QrySearch->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Border Town"));
        QCOMPARE(edit.text(), QStringLiteral("border Town"));
        QCOMPARE(edit.selectedText(), QStringLiteral("der Town"));
        QCOMPARE(form.GridModel->currentRow(), 1);
        // Typing on replaces the completion.
        QTest::keyClicks(&edit, QStringLiteral("x"));
        QCOMPARE(edit.text(), QStringLiteral("borx"));
        QVERIFY(!edit.performSearch());
        QCOMPARE(form.QrySearch->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Border Town"));

        form.ComboBoxSearchField->setCurrentIndex(1);
        form.ComboBoxSearchFieldChange();
        edit.setText(QStringLiteral("KOR"));
        QVERIFY(edit.performSearch());
        QCOMPARE(form.QrySearch->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Zack"));
    }

    // The export writes the list; the query stays on its row.
    void exportWritesList()
    {
        TFrmBaseSearch form(nullptr);
        form.SetSearchSQL(QStringLiteral("select TITEL, VERLAG from serien order by 1"), 0);
        form.GridModel->setCurrentRow(2);
        const QString path = m_session.db().path(QStringLiteral("liste.csv"));
        int asked = 0;
        TFrmBaseSearch::exportChooser() = [&](QWidget*, QString& file, int& filterIndex) {
            ++asked;
            file = path;
            filterIndex = 0;
            const auto filters = report::exportFilters();
            for (size_t i = 0; i < filters.size(); ++i)
                if (filters[i]->extension() == u"csv")
                    filterIndex = int(i);
            return true;
        };
        form.fcImageBtnExport->click();
        TFrmBaseSearch::exportChooser() = nullptr;
        QCOMPARE(asked, 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char* title : {"Abenteuer", "Border Town", "O'Neil's Order", "Zack", "Koralle"})
            QVERIFY2(text.contains(QLatin1String(title)), title);
        QCOMPARE(form.QrySearch->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("O'Neil's Order"));
    }

    // The window: skin, hints, eyes, minimise button that does nothing.
    void windowParts()
    {
        TFrmBaseSearch form(nullptr);
        QCOMPARE(form.windowTitle(), QStringLiteral("Search Dialog"));
        QCOMPARE(form.size(), QSize(800, 600));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.ResultColumn, 0);
        QVERIFY(form.ResultValue.isEmpty());
        QCOMPARE(form.fcImageBtnSave->toolTip(), QStringLiteral("Übernehmen"));
        QCOMPARE(form.fcImageBtnCancel->toolTip(), QStringLiteral("Dialog abbrechen"));
        QCOMPARE(form.fcImageBtnClose->toolTip(), QStringLiteral("Schließen"));
        QCOMPARE(form.fcImageBtnExport->toolTip(), QStringLiteral("Export"));
        QCOMPARE(form.ComboBoxSearchField->toolTip(), QStringLiteral("Wählen Sie das Suchfeld"));
        QCOMPARE(form.ComboBoxSearchField->maxVisibleItems(), 11);
        QVERIFY(!form.fcImageBtnMinimize->isEnabled());
        QVERIFY(form.FunEyes->active());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The corners are cut away.
        QVERIFY(!form.mask().isEmpty());
        QVERIFY(!form.mask().contains(QPoint(1, 1)));
        QVERIFY(form.mask().contains(QPoint(400, 300)));
    }

private:
    DataModuleSession m_session;
};

QTEST_MAIN(TestBaseSearch)
#include "tst_BaseSearch.moc"
