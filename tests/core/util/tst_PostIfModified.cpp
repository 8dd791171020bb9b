#include "core/util/DataSetEdit.h"
#include "platform/data/MemDataSet.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"

#include <QTest>

#include <stdexcept>

class TestPostIfModified : public QObject
{
    Q_OBJECT

private:
    data::MemDataSet m_dataSet;

private slots:
    void init()
    {
        m_dataSet.close();
        if (m_dataSet.fieldCount() == 0)
            m_dataSet.addFieldDef("TITEL", data::FieldType::String, 40);
        m_dataSet.beforePost = nullptr;
        m_dataSet.onPostError = nullptr;
        m_dataSet.setRows({{QStringLiteral("alt")}});
        m_dataSet.open();
    }

    void nothingPending()
    {
        ui::MessageScript script;
        QVERIFY(PostIfModified(m_dataSet));
        m_dataSet.edit();
        QVERIFY(PostIfModified(m_dataSet));
        QCOMPARE(m_dataSet.state(), data::DataSetState::Edit);
        QVERIFY(script.messages().isEmpty());
    }

    void savesAChange()
    {
        m_dataSet.edit();
        m_dataSet.fieldByName("TITEL").setAsString("neu");
        QVERIFY(PostIfModified(m_dataSet));
        QCOMPARE(m_dataSet.state(), data::DataSetState::Browse);
        QCOMPARE(m_dataSet.rows().front().front().toString(), QString("neu"));
    }

    void failureIsShownAndReturnsFalse()
    {
        ui::MessageScript script;
        m_dataSet.beforePost = [](data::DataSet &) { throw std::runtime_error("Titel fehlt"); };
        m_dataSet.edit();
        m_dataSet.fieldByName("TITEL").setAsString("neu");
        QVERIFY(!PostIfModified(m_dataSet));
        QCOMPARE(script.texts(), QStringList{"Titel fehlt"});
        QCOMPARE(m_dataSet.state(), data::DataSetState::Edit);
    }

    void silentAbortIsNotShown()
    {
        ui::MessageScript script;
        m_dataSet.fieldByName("TITEL").setRequired(true);
        m_dataSet.onPostError = [](data::DataSet &, const data::DatabaseError &, data::DataAction &action) {
            action = data::DataAction::Abort;
        };
        m_dataSet.edit();
        m_dataSet.fieldByName("TITEL").clear();
        QVERIFY(!PostIfModified(m_dataSet));
        QVERIFY(script.messages().isEmpty());
        m_dataSet.cancel();
        m_dataSet.fieldByName("TITEL").setRequired(false);
    }
};

int main(int argc, char **argv)
{
    ui::Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestPostIfModified test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PostIfModified.moc"
