#include "core/dbserver/BdeAlias.h"

#include "platform/system/AliasStore.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

namespace {

// A store this user may read but not change.
class ReadOnlyStore : public sys::AliasStore
{
public:
    using sys::AliasStore::AliasStore;
    bool canWrite() const override { return false; }
};

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString alias = QStringLiteral("IBVUZURE");

} // namespace

class TestBdeAlias : public QObject {
    Q_OBJECT

private slots:
    void newAliasGetsTheFourParameters();
    void existingAliasIsRepointed();
    void rights_data();
    void rights();
    void writeAccessIsTheRight();
    void sessionAliasIsNotStored();

private:
    QString storeFile(const QString &name) const { return m_folder.path(name + QStringLiteral("/aliases.ini")); }
    testsupport::TempFolder m_folder;
};

void TestBdeAlias::newAliasGetsTheFourParameters()
{
    sys::AliasStore store(storeFile(QStringLiteral("new")));
    QCOMPARE(GetAliasServerName(alias, store), QString());
    SetupBdeAlias(alias, QStringLiteral("/data/Skarb.fdb"), QStringLiteral("SYSDBA"), true, store);
    QCOMPARE(store.driverName(alias), QStringLiteral("INTRBASE"));
    QCOMPARE(store.aliasParams(alias),
             QStringList({QStringLiteral("SERVER NAME=/data/Skarb.fdb"), QStringLiteral("USER NAME=SYSDBA"),
                          QStringLiteral("LANGDRIVER=intl850"), QStringLiteral("ENABLE SCHEMA CACHE=FALSE")}));
    QCOMPARE(GetAliasServerName(QStringLiteral("ibvuzure"), sys::AliasStore(store.fileName())),
             QStringLiteral("/data/Skarb.fdb"));
}

void TestBdeAlias::existingAliasIsRepointed()
{
    sys::AliasStore store(storeFile(QStringLiteral("existing")));
    store.writeAlias(alias, QStringLiteral("INTRBASE"),
                     {QStringLiteral("SERVER NAME=/old.fdb"), QStringLiteral("USER NAME=SYSDBA"),
                      QStringLiteral("SQLQRYMODE=SERVER")});
    SetupBdeAlias(alias, QStringLiteral("srv:/new.fdb"), QStringLiteral("OTHER"), true, store);
    QCOMPARE(store.aliasParams(alias),
             QStringList({QStringLiteral("USER NAME=SYSDBA"), QStringLiteral("SQLQRYMODE=SERVER"),
                          QStringLiteral("SERVER NAME=srv:/new.fdb")}));
}

void TestBdeAlias::rights_data()
{
    QTest::addColumn<QString>("storedPath");   // empty: no alias yet
    QTest::addColumn<QString>("newPath");
    QTest::addColumn<bool>("refused");
    QTest::newRow("same path needs no rights") << "/data/Skarb.fdb" << "/data/Skarb.fdb" << false;
    QTest::newRow("other path") << "/data/Skarb.fdb" << "/data/Neu.fdb" << true;
    QTest::newRow("path in other case is another file") << "/data/Skarb.fdb" << "/data/skarb.fdb" << true;
    QTest::newRow("new alias") << "" << "/data/Skarb.fdb" << true;
}

void TestBdeAlias::rights()
{
    QFETCH(QString, storedPath);
    QFETCH(QString, newPath);
    QFETCH(bool, refused);
    const QString fileName = storeFile(QStringLiteral("rights-") + QTest::currentDataTag());
    if (!storedPath.isEmpty()) {
        sys::AliasStore writable(fileName);
        SetupBdeAlias(alias, storedPath, QStringLiteral("SYSDBA"), true, writable);
    }
    const QByteArray before = contents(fileName);

    ReadOnlyStore store(fileName);
    QVERIFY(!IsAdmin(store));
    if (!refused) {
        SetupBdeAlias(alias, newPath, QStringLiteral("SYSDBA"), true, store);
    } else {
        try {
            SetupBdeAlias(alias, newPath, QStringLiteral("SYSDBA"), true, store);
            QFAIL("the change went through without rights");
        } catch (const AliasRightsError &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("BDE Datenbankpfad kann nur mit ADMIN Rechten gesetzt werden.\r\n"
                                    "Bitte das Programm 1x ( rechte Maustaste) als Administrator ausführen"));
        }
    }
    QCOMPARE(contents(fileName), before);
}

void TestBdeAlias::writeAccessIsTheRight()
{
    // A folder that cannot be created, not even by root: its parent is a file.
    const QString blocker = m_folder.path(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    sys::AliasStore blocked(blocker + QStringLiteral("/Heftarchiv/aliases.ini"));
    QVERIFY(!IsAdmin(blocked));
    QVERIFY_THROWS_EXCEPTION(AliasRightsError,
                             SetupBdeAlias(alias, QStringLiteral("/x.fdb"), QStringLiteral("SYSDBA"), true, blocked));

    sys::AliasStore fresh(storeFile(QStringLiteral("not/yet/there")));
    QVERIFY(IsAdmin(fresh));

    if (geteuid() == 0)
        return; // root may write any file; the part below needs an ordinary user
    sys::AliasStore store(storeFile(QStringLiteral("readonly")));
    store.writeAlias(alias, QStringLiteral("INTRBASE"), {QStringLiteral("SERVER NAME=/a.fdb")});
    QVERIFY(QFile::setPermissions(store.fileName(), QFile::ReadOwner));
    QVERIFY(!IsAdmin(store));
}

void TestBdeAlias::sessionAliasIsNotStored()
{
    sys::AliasStore store(storeFile(QStringLiteral("session")));
    SetupBdeAlias(QStringLiteral("SESSIONALIAS"), QStringLiteral("/tmp/s.fdb"), QStringLiteral("SYSDBA"), false, store);
    QVERIFY(!store.aliasExists(QStringLiteral("SESSIONALIAS")));
    QCOMPARE(GetAliasServerName(QStringLiteral("SESSIONALIAS"), store), QStringLiteral("/tmp/s.fdb"));
}

QTEST_GUILESS_MAIN(TestBdeAlias)
#include "tst_dbpath_alias.moc"
