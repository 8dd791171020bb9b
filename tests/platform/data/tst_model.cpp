#include "platform/data/DataSetTableModel.h"
#include "platform/data/MemDataSet.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace data;

// The grid model: lazy rows, texts of the fields, editing, the new record.
class TestModel : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MemDataSet> issues(int rows)
    {
        auto ds = std::make_unique<MemDataSet>();
        ds->addFieldDef(QStringLiteral("NR"), FieldType::Integer);
        auto& price = dynamic_cast<FloatField&>(ds->addFieldDef(QStringLiteral("PREIS"), FieldType::Float));
        price.setCurrency(true);
        price.setDisplayLabel(QStringLiteral("Preis"));
        ds->addFieldDef(QStringLiteral("INTERN"), FieldType::Integer).setVisible(false);
        ds->addFieldDef(QStringLiteral("BILD"), FieldType::Blob);
        QList<QVariantList> data;
        for (int i = 1; i <= rows; ++i)
            data.append({i, i * 1.5, 0, QVariant()});
        ds->setRows(data);
        return ds;
    }

private slots:
    void lazyRowsAndTexts()
    {
        auto ds = issues(2000);
        DataSource source(ds.get());
        DataSetTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDataSource(&source);
        QCOMPARE(model.rowCount(), 0);
        ds->open();
        QCOMPARE(model.columnCount(), 3); // INTERN is hidden
        const int first = model.rowCount();
        QVERIFY(first > 0 && first < 2000);
        QVERIFY(model.canFetchMore(QModelIndex()));
        model.fetchMore(QModelIndex());
        QVERIFY(model.rowCount() > first);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Preis"));
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("3,00 €"));
        QCOMPARE(model.data(model.index(1, 1), Qt::EditRole).toString(), QStringLiteral("3,00"));
        QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("(blob)"));
        QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        // Moving the dataset past the rows shown makes them appear.
        ds->last();
        QCOMPARE(model.rowCount(), 2000);
        QCOMPARE(model.currentRow(), 1999);
    }

    void editingThroughTheModel()
    {
        auto ds = issues(5);
        DataSource source(ds.get());
        DataSetTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDataSource(&source);
        ds->open();
        QSignalSpy current(&model, &DataSetTableModel::currentRowChanged);
        QVERIFY(model.setData(model.index(2, 1), QStringLiteral("7,25")));
        QCOMPARE(ds->recNo(), 3);
        QCOMPARE(ds->state(), DataSetState::Edit);
        QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("7,25 €"));
        ds->post();
        QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("7,25 €"));
        QVERIFY(current.count() > 0);
        QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable)); // blobs are not edited in a grid

        // The record being inserted stands at its place.
        ds->setRecNo(2);
        ds->insert();
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.currentRow(), 1);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QString());
        QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("2"));
        ds->cancel();
        QCOMPARE(model.rowCount(), 5);
        model.setCurrentRow(4);
        QCOMPARE(ds->recNo(), 5);
        ds->close();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
