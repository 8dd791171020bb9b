#include "platform/system/RegistryStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using sys::RegistryStore;

class TestRegistryStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_count = 0;

    QString freshFile() { return m_dir.filePath(QStringLiteral("registry%1.ini").arg(++m_count)); }

private slots:
    void openedKeyExistsOnlyOnceItHoldsAValue()
    {
        RegistryStore store(freshFile());
        QVERIFY(!store.openKey("Software\\VarnekDrosta\\Skarb\\PreviewPos", false));
        QVERIFY(!store.hasOpenKey());

        QVERIFY(store.openKey("\\Software\\VarnekDrosta\\Skarb\\PreviewPos", true));
        QCOMPARE(store.currentKey(), QString("Software\\VarnekDrosta\\Skarb\\PreviewPos"));
        QVERIFY(!store.keyExists("Software\\VarnekDrosta\\Skarb\\PreviewPos"));

        store.writeString("Left", "120");
        QVERIFY(store.keyExists("software\\varnekdrosta\\skarb\\previewpos\\"));
        QVERIFY(store.keyExists("Software\\VarnekDrosta")); // a parent of a key with values

        RegistryStore other(store.fileName());
        QVERIFY(other.openKey("Software\\VarnekDrosta\\Skarb\\PreviewPos", false));
        QCOMPARE(other.readString("left"), QString("120"));
        QCOMPARE(other.readString("Top", "7"), QString("7"));
    }

    void deleteKeyRemovesSubKeysButNotNeighbours()
    {
        RegistryStore store(freshFile());
        for (const char *table : {"SERIEN", "HEFTE"}) {
            QVERIFY(store.openKey(QString("Software\\VarnekDrosta\\Skarb\\Grids\\") + table, true));
            store.writeString("TITEL", "120;;Titel;;F");
        }
        QVERIFY(store.openKey("Software\\VarnekDrosta\\Skarb\\GridsOld", true));
        store.writeString("X", "1");
        QVERIFY(store.openKey("Software\\VarnekDrosta\\Skarb\\Grids\\HEFTE", false));

        QVERIFY(store.deleteKey("\\Software\\VarnekDrosta\\Skarb\\Grids"));
        QVERIFY(!store.keyExists("Software\\VarnekDrosta\\Skarb\\Grids"));
        QVERIFY(!store.keyExists("Software\\VarnekDrosta\\Skarb\\Grids\\SERIEN"));
        QVERIFY(!store.hasOpenKey()); // the open key was deleted with its parent
        QVERIFY(store.keyExists("Software\\VarnekDrosta\\Skarb\\GridsOld"));

        QVERIFY(!store.deleteKey("Software\\VarnekDrosta\\Skarb\\Grids"));
    }

    void valuesOfTheOpenKey()
    {
        RegistryStore store(freshFile());
        QCOMPARE(store.readString("A", "none"), QString("none"));
        QVERIFY(store.valueNames().isEmpty());
        QVERIFY_THROWS_EXCEPTION(sys::IniFileError, store.writeString("A", "1"));

        QVERIFY(store.openKey("Software\\Test", true));
        store.writeString("B", "2");
        store.writeString("A", "1");
        QCOMPARE(store.valueNames(), QStringList({"B", "A"}));
        QVERIFY(store.valueExists("a"));
        store.deleteValue("B");
        QCOMPARE(store.valueNames(), QStringList({"A"}));
        QVERIFY(!store.valueExists("B"));
    }

    void fileIsCreatedWithItsFolder()
    {
        const QString fileName = m_dir.filePath("sub/folder/registry.ini");
        RegistryStore store(fileName);
        QVERIFY(store.openKey("Software\\Test", true));
        store.writeString("A", "1");
        QVERIFY(QFile::exists(fileName));
    }
};

QTEST_GUILESS_MAIN(TestRegistryStore)
#include "tst_RegistryStore.moc"
