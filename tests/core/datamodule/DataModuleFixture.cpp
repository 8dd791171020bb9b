#include "DataModuleFixture.h"

#include "core/datamodule/WaitEnd.h"
#include "core/settings/ProgIni.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"
#include "tests/support/CollectionTemplate.h"

#include <QTest>

DataModuleFixture::DataModuleFixture()
{
    qputenv("XDG_CONFIG_HOME", m_folder.path(QStringLiteral("config")).toLocal8Bit());
    SetIniFileName(iniPath());
    CurrentOwner = QStringLiteral("0001");
    ClearRowCountCache();
}

DataModuleFixture::~DataModuleFixture()
{
    HideWaitEnd();
    if (m_attachment.isAttached())
        m_attachment.detach();
}

void DataModuleFixture::createDatabase()
{
    if (m_attachment.isAttached())
        m_attachment.detach();
    QVERIFY(testsupport::copyCollectionTemplate(databasePath()));
}

void DataModuleFixture::writeSettings(const QString &path)
{
    sys::IniFile ini(iniPath());
    ini.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("SOUNDON"), QStringLiteral("0"));
    if (!path.isEmpty())
        ini.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), path);
}

std::unique_ptr<TDMSkarb> DataModuleFixture::start()
{
    auto module = std::make_unique<TDMSkarb>();
    module->setScreenFactsSource([] { return ScreenFacts{QSize(1280, 1024), 32}; });
    if (!module->DMSkarbCreate())
        qWarning() << "start failed:" << messages.texts();
    return module;
}

void DataModuleFixture::finish(std::unique_ptr<TDMSkarb> &module)
{
    module.reset();
    HideWaitEnd();
}

void DataModuleFixture::exec(const QString &sql, const QVariantList &params)
{
    if (!m_attachment.isAttached())
        m_attachment = fb::Attachment::attach(testsupport::embeddedParams(databasePath()));
    fb::Transaction transaction(m_attachment);
    fb::Statement statement(m_attachment, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params[i]);
    statement.execute();
    transaction.commit();
}

QVariant DataModuleFixture::value(const QString &sql, const QVariantList &params)
{
    if (!m_attachment.isAttached())
        m_attachment = fb::Attachment::attach(testsupport::embeddedParams(databasePath()));
    fb::Transaction transaction(m_attachment, fb::Transaction::ReadOnly);
    fb::Statement statement(m_attachment, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params[i]);
    fb::ResultSet rows = statement.openCursor();
    QVariant result = rows.next() ? rows.value(0) : QVariant();
    rows.close();
    transaction.commit();
    return result;
}

void DataModuleFixture::insertSeries(const QString &owner, const QString &title, const QDateTime &von,
                                     const QString &publisher, const QString &subtitle)
{
    exec(QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, GENRE, VERLAG, VON, SERIENUNTERTITEL, EXPORT, SATZVERSION) "
                        "VALUES (?, ?, 'Abenteuer', ?, ?, ?, 0, 1)"),
         {owner, title, publisher, von, subtitle});
}

void DataModuleFixture::insertIssue(const QString &owner, const QString &title, const QDateTime &von, int number,
                                    const QString &edition, const QString &publisher, const QString &subtitle,
                                    int stories)
{
    exec(QStringLiteral("INSERT INTO HEFTE (OWNER, SERIENTITEL, VERLAG, HEFTNR, ERSCHEINUNGSDATUM, KATALOGWERT, ZUSTAND, "
                        "SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, NRBEZ, ANZAHLGESCHICHTEN, FORMAT, EXPORT, SATZVERSION) "
                        "VALUES (?, ?, ?, ?, ?, 10, '100', ?, ?, ?, ?, ?, 'Heft', 0, 1)"),
         {owner, title, publisher, number, von.addMonths(number), subtitle, von, edition, QString::number(number), stories});
}

void DataModuleFixture::insertStory(const QString &owner, const QString &title, const QDateTime &von, int issueNumber,
                                    int storyNumber, const QString &edition, const QString &publisher,
                                    const QString &subtitle)
{
    exec(QStringLiteral("INSERT INTO GESCHICHTEN (OWNER, SERIENTITEL, VERLAG, GESCHICHTENTITEL, HEFTNUMMER, GESCHICHTENNR, "
                        "ANZAHLGESCHICHTEN, SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, HEFTNRBEZ, EXPORT, SATZVERSION) "
                        "VALUES (?, ?, ?, ?, ?, ?, 3, ?, ?, ?, ?, 0, 1)"),
         {owner, title, publisher, QStringLiteral("Geschichte %1").arg(storyNumber), issueNumber, storyNumber, subtitle,
          von, edition, QString::number(issueNumber)});
}

QDateTime DataModuleFixture::date(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

void DataModuleSession::begin()
{
    m_application = std::make_unique<ui::ApplicationObject>(QStringLiteral("Heftarchiv"));
    m_fixture = std::make_unique<DataModuleFixture>();
    m_fixture->createDatabase();
    m_fixture->writeSettings(m_fixture->databasePath());
}

void DataModuleSession::end()
{
    if (m_module)
        DataModuleFixture::finish(m_module);
    m_fixture.reset();
    m_application.reset();
}

void DataModuleSession::startModule()
{
    m_module = m_fixture->start();
    QVERIFY(m_module->TblSerien->isActive());
    messages().clear();
}

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const data::AbortException &) {
        return QStringLiteral("<abort>");
    } catch (const std::exception &error) {
        return ui::errorMessage(error);
    }
    return QString();
}

void RecordingSplash::StepSplash()
{
    QStringList open;
    if (m_module)
        for (data::DataSet *dataSet : m_module->startDataSets())
            if (dataSet->isActive())
                open.append(dataSet->objectName());
    openAtStep.append(open.join(u','));
}
