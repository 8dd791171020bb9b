#include "core/settings/ProgIni.h"
#include "core/util/AppError.h"
#include "core/util/SystemInfo.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestProgIni : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_iniName;

    void writeIni(const QByteArray &bytes)
    {
        QFile file(m_iniName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        CloseIni();
        m_iniName = m_dir.filePath("skarb.INI");
        QFile::remove(m_iniName);
        SetIniFileName(m_iniName);
    }

    void cleanup() { CloseIni(); }

    void readOwner_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("owner");
        QTest::newRow("0001") << QByteArray("[BESITZER]\nOWNER=0001\n") << true << "0001";
        QTest::newRow("blanks trimmed") << QByteArray("[besitzer]\nowner =  42 \n") << true << "42";
        QTest::newRow("abc") << QByteArray("[BESITZER]\nOWNER=abc\n") << false << "abc";
        QTest::newRow("-1") << QByteArray("[BESITZER]\nOWNER=-1\n") << false << "-1";
        QTest::newRow("missing key") << QByteArray("[BESITZER]\n") << false << "leer";
        QTest::newRow("missing section") << QByteArray("[PROGOPTIONEN]\nOWNER=0002\n") << false << "leer";
        QTest::newRow("longer than the column") << QByteArray("[BESITZER]\nOWNER=00001\n") << false << "00001";
    }

    void readOwner()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, valid);
        QFETCH(QString, owner);
        writeIni(file);
        QVERIFY(OpenIni(IniFileName()));
        QString code = "0001";
        if (valid) {
            QVERIFY(ReadOwner(code));
        } else {
            try {
                ReadOwner(code);
                QFAIL("no error raised");
            } catch (const AppError &error) {
                QCOMPARE(error.message(), "Fehler beim Lesen von " + m_iniName + " [SECTION] BESITZER: " + owner);
            }
        }
        QCOMPARE(code, owner);
    }

    void missingFileIsReportedAndReadsDefaults()
    {
        ui::MessageScript script;
        QVERIFY(!OpenIni(IniFileName()));
        QCOMPARE(script.texts(), QStringList{QString::fromUtf8("Datei %1 kann nicht geöffnet werden").arg(m_iniName)});
        QCOMPARE(ProgIniFile(), nullptr);

        QString owner = "0001";
        QVERIFY(!ReadOwner(owner));
        QCOMPARE(owner, QString("0001"));
        QCOMPARE(ReadProgOptionBool(ini::CopyImage, true), false);
        QCOMPARE(ReadProgOptionInteger(ini::SlideShowIntervall, 1000), 1000);
        QCOMPARE(ReadSearchIncDelay(750), 750);
        QString background = "unchanged";
        ReadBackgroundImageFileName(background);
        QCOMPARE(background, QString("unchanged"));
        QString charSet = "unchanged";
        ReadLastConvertCharSet(charSet);
        QCOMPARE(charSet, QString("unchanged"));
        QString path = "old";
        ReadDatabasePath(path);
        QCOMPARE(path, QString());
        QVERIFY(WriteDatabasePath("/x.fdb"));
        QVERIFY(!WriteIniString("A", "v", "k"));
        QStringList lines;
        QVERIFY(!TryReadIniSection("A", &lines));
        QVERIFY(!QFile::exists(m_iniName));
    }

    void openIniKeepsAnOpenFile()
    {
        writeIni("[PROGOPTIONEN]\n");
        QVERIFY(OpenIni(IniFileName()));
        sys::IniFile *open = ProgIniFile();
        QVERIFY(OpenIni(m_dir.filePath("other.INI")));
        QCOMPARE(ProgIniFile(), open);
        QCOMPARE(open->fileName(), m_iniName);
    }

    void soundOn_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("mainProgram");
        QTest::addColumn<bool>("optionsDialog");
        QTest::newRow("missing") << QByteArray("[PROGOPTIONEN]\n") << true << false;
        QTest::newRow("on") << QByteArray("[PROGOPTIONEN]\nSOUNDON=1\n") << true << true;
        QTest::newRow("off") << QByteArray("[progoptionen]\nSoundOn=0\n") << false << false;
        QTest::newRow("not a number") << QByteArray("[PROGOPTIONEN]\nSOUNDON=ja\n") << true << false;
    }

    void soundOn()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, mainProgram);
        QFETCH(bool, optionsDialog);
        writeIni(file);
        QCOMPARE(ReadSoundOn(), mainProgram);
        QCOMPARE(ProgIniFile(), nullptr); // opened for the read only
        QVERIFY(OpenIni(IniFileName()));
        QCOMPARE(ReadSoundOn(), mainProgram);
        QVERIFY(ProgIniFile()); // left open by its opener
        QCOMPARE(ReadProgOptionBool(ini::SoundOnKey, false), optionsDialog);
    }

    void soundOnWithoutFile()
    {
        ui::MessageScript script;
        QCOMPARE(ReadSoundOn(), true);
        QCOMPARE(script.messages().size(), 1);
    }

    void savingTheOptionsWritesZero()
    {
        writeIni("[PROGOPTIONEN]\n");
        QVERIFY(OpenIni(IniFileName()));
        WriteProgOptionBool(ini::SoundOnKey, ReadProgOptionBool(ini::SoundOnKey, false));
        WriteSearchIncDelay(300);
        QCOMPARE(readFile(m_iniName), QByteArray("[PROGOPTIONEN]\nSOUNDON=0\nSEARCHINCDELAY=300\n"));
    }

    void writesOfTheLibraryAreSeenAtOnce()
    {
        writeIni("[PROGOPTIONEN]\nSLIDESHOWINTERVALL=1000\n");
        QVERIFY(OpenIni(IniFileName()));
        sys::IniFile library(m_iniName);
        library.writeInteger("PROGOPTIONEN", "SLIDESHOWINTERVALL", 2500);
        QCOMPARE(ReadProgOptionInteger(ini::SlideShowIntervall, 1000), 2500);
        QVERIFY(WriteIniString("ProgOptionen", "/bild.jpg", ini::BackgroundImageFileName));
        QCOMPARE(library.readString("PROGOPTIONEN", "BACKGROUNDIMAGEFILENAME"), QString("/bild.jpg"));
    }

    void windows1252FileIsRead()
    {
        writeIni("[PROGOPTIONEN]\nBACKGROUNDIMAGEFILENAME=/bilder/M\xFC" "nchen.jpg\n");
        QVERIFY(OpenIni(IniFileName()));
        QString fileName;
        ReadBackgroundImageFileName(fileName);
        QCOMPARE(fileName, QString::fromUtf8("/bilder/München.jpg"));
    }

    void sysdbaPassword_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("fixedDefault");
        QTest::newRow("built in") << QByteArray("[DATABASEPATH]\n") << "plumbvine" << "plumbvine";
        QTest::newRow("own default") << QByteArray("[DATABASEPATH]\nDEFAULTSYSDBAPASSWORD=anders\n") << "anders"
                                     << "anders";
        QTest::newRow("set") << QByteArray("[DATABASEPATH]\nSYSDBAPASSWORD=geheim\n") << "geheim" << "plumbvine";
    }

    void sysdbaPassword()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, password);
        QFETCH(QString, fixedDefault);
        writeIni(file);
        QString read = "stale";
        ReadSysdbaPassword(read);
        QCOMPARE(read, password);
        QCOMPARE(ProgIniFile(), nullptr);
        QCOMPARE(DefaultSysdbaPassword(), fixedDefault);
        QVERIFY(OpenIni(IniFileName()));
        QCOMPARE(DefaultSysdbaPassword(), fixedDefault);
    }

    void passwordWithoutFile()
    {
        ui::MessageScript script;
        QString read = "stale";
        ReadSysdbaPassword(read);
        QCOMPARE(read, QString());
        QCOMPARE(script.messages().size(), 1);
        QVERIFY(!script.texts().front().contains("plumbvine"));
        script.clear();
        QCOMPARE(DefaultSysdbaPassword(), QString("plumbvine"));
        QVERIFY(script.messages().isEmpty());
    }

    void databasePath()
    {
        writeIni("[DATABASEPATH]\nIBVUZURE=localhost:/data/skarb.fdb\n");
        QVERIFY(OpenIni(IniFileName()));
        QString path;
        ReadDatabasePath(path);
        QCOMPARE(path, QString("localhost:/data/skarb.fdb"));
        QVERIFY(WriteDatabasePath("/data/neu.fdb"));
        ReadDatabasePath(path);
        QCOMPARE(path, QString("/data/neu.fdb"));
    }

    void tryReadIniSection()
    {
        writeIni("[HISTORYDATASET_TblSerien]\n0=0001\n1=Titel\nINDEXFIELDS=OWNER;TITEL\n[LEER]\n");
        QStringList lines{"stale"};
        QVERIFY(!TryReadIniSection("X", &lines));
        QVERIFY(OpenIni(IniFileName()));
        QVERIFY(!TryReadIniSection("X", nullptr));
        QVERIFY(!TryReadIniSection("MISSING", &lines));
        QVERIFY(!TryReadIniSection("LEER", &lines));
        QVERIFY(TryReadIniSection(ini::HistoryDataSetSection("TblSerien"), &lines));
        QCOMPARE(lines, QStringList({"0=0001", "1=Titel", "INDEXFIELDS=OWNER;TITEL"}));
    }

    void lastBackupAndConvertCharSet()
    {
        writeIni("[PROGOPTIONEN]\nLASTBACKUPFILEANDDATE=\n");
        QVERIFY(OpenIni(IniFileName()));
        QString text;
        ReadLastBackupFileAndDate(text);
        QCOMPARE(text, QString("unbekannt"));
        WriteLastBackupFileAndDate("/b/skarb.gbk 1024 01.02.2024");
        ReadLastBackupFileAndDate(text);
        QCOMPARE(text, QString("/b/skarb.gbk 1024 01.02.2024"));

        ReadLastConvertCharSet(text);
        QCOMPARE(text, QString("ascii"));
        WriteLastConvertCharSet("ansi");
        ReadLastConvertCharSet(text);
        QCOMPARE(text, QString("ansi"));
    }

    void exportDBFileName_data()
    {
        QTest::addColumn<QString>("databasePath");
        QTest::addColumn<QString>("exportFile");
        QTest::newRow("server") << "server:/data/skarb.fdb" << "server:/data/skarbexport.fdb";
        QTest::newRow("local") << "/home/x/skarb.fdb" << "/home/x/skarbexport.fdb";
        QTest::newRow("no folder") << "skarb.fdb" << "skarbexport.fdb";
    }

    void exportDBFileName()
    {
        QFETCH(QString, databasePath);
        QFETCH(QString, exportFile);
        QString fileName;
        GetExportDBFileName(databasePath, fileName);
        QCOMPARE(fileName, exportFile);
    }

    void exportDBNameOnOlderSystems()
    {
        QCOMPARE(ExportDBName(), QString("skarbexport.fdb"));
        SystemVersion old;
        old.vista = false;
        ScopedSystemVersion scoped(old);
        QCOMPARE(ExportDBName(), QString("skarbexport.gdb"));
    }

    void appendLogFile()
    {
        const QString log = m_dir.filePath("skarbprimidx.Log");
        QFile::remove(log);
        AppendLogFile(log, "SERIEN: Schlüssel geändert");
        AppendLogFile(log, "zweiter");
        const QStringList lines = QString::fromUtf8(readFile(log)).split(u'\n');
        QCOMPARE(lines.size(), 7);
        const QRegularExpression dateTime(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}( \\d\\d:\\d\\d:\\d\\d)?$"));
        QVERIFY2(dateTime.match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QCOMPARE(lines[1], QString::fromUtf8("SERIEN: Schlüssel geändert"));
        QCOMPARE(lines[2], QString());
        QVERIFY(dateTime.match(lines[3]).hasMatch());
        QCOMPARE(lines[4], QString("zweiter"));
        QCOMPARE(lines[5], QString());

        // A log that cannot be opened is skipped without a word.
        ui::MessageScript script;
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AppendLogFile(m_dir.filePath("blocker/x.Log"), "text");
        QVERIFY(script.messages().isEmpty());
    }

    void clearReadOnlyAttr()
    {
        writeIni("[A]\n");
        QVERIFY(QFile::setPermissions(m_iniName, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        ClearReadOnlyAttr(m_iniName);
        QVERIFY(QFile::permissions(m_iniName) & QFileDevice::WriteOwner);
        ClearReadOnlyAttr(m_dir.filePath("missing")); // nothing happens
    }

    void historySectionName() { QCOMPARE(ini::HistoryDataSetSection("TblSerien"), QString("HISTORYDATASET_TblSerien")); }
};

int main(int argc, char **argv)
{
    ui::Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestProgIni test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProgIni.moc"
