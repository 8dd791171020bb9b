#include "platform/system/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using sys::IniFile;

class TestIniFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        file.write(bytes);
        return path;
    }

    QByteArray readFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private slots:
    void parseInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "0001" << true << 1;
        QTest::newRow("negative") << "-1" << true << -1;
        QTest::newRow("plus") << "+12" << true << 12;
        QTest::newRow("dollar hex") << "$FF" << true << 255;
        QTest::newRow("0x hex") << "0x1f" << true << 31;
        QTest::newRow("negative hex") << "-$10" << true << -16;
        QTest::newRow("hex wraps to -1") << "$FFFFFFFF" << true << -1;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("hex too large") << "$100000000" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("prefix only") << "$" << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
        QTest::newRow("trailing text") << "12a" << false << 0;
        QTest::newRow("hex digits without prefix") << "1F" << false << 0;
    }

    void parseInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const auto parsed = sys::parseInteger(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void readsWithWindowsProfileRules()
    {
        const QString path = writeFile("rules.ini",
                                       "; comment\n"
                                       "outside=ignored\n"
                                       "[ProgOptionen]\n"
                                       "  SoundOn =  0  \n"
                                       "Quoted=\"  spaced  \"\n"
                                       "Name=Wert mit = Zeichen\n"
                                       "Count=$10\n"
                                       "Flag=2\n"
                                       "NotANumber=abc\n"
                                       "[DatabasePath]\n"
                                       "IBVUZURE=/data/skarb.fdb\n");
        const IniFile ini(path);
        QCOMPARE(ini.readString("PROGOPTIONEN", "soundon"), QString("0"));
        QCOMPARE(ini.readString("progoptionen", "QUOTED"), QString("  spaced  "));
        QCOMPARE(ini.readString("PROGOPTIONEN", "NAME"), QString("Wert mit = Zeichen"));
        QCOMPARE(ini.readInteger("PROGOPTIONEN", "COUNT", 7), 16);
        QCOMPARE(ini.readInteger("PROGOPTIONEN", "NOTANUMBER", 7), 7);
        QCOMPARE(ini.readInteger("PROGOPTIONEN", "MISSING", 7), 7);
        QCOMPARE(ini.readBool("PROGOPTIONEN", "SOUNDON", true), false);
        QCOMPARE(ini.readBool("PROGOPTIONEN", "FLAG", false), true);
        QCOMPARE(ini.readBool("PROGOPTIONEN", "NOTANUMBER", true), true);
        QCOMPARE(ini.readString("", "outside", "none"), QString("none"));
        QCOMPARE(ini.readString("DATABASEPATH", "ibvuzure"), QString("/data/skarb.fdb"));
        QCOMPARE(ini.readString("NOSECTION", "IBVUZURE", "fallback"), QString("fallback"));
        QVERIFY(ini.sectionExists("databasepath"));
        QVERIFY(!ini.sectionExists("BESITZER"));
        QVERIFY(ini.valueExists("progoptionen", "flag"));
        QVERIFY(!ini.valueExists("progoptionen", "outside"));
        QCOMPARE(ini.readSections(), QStringList({"ProgOptionen", "DatabasePath"}));
    }

    void missingFileReadsDefaults()
    {
        const IniFile ini(m_dir.filePath("does-not-exist.ini"));
        QVERIFY(!ini.exists());
        QCOMPARE(ini.readString("A", "B", "d"), QString("d"));
        QCOMPARE(ini.readBool("A", "B", true), true);
        QVERIFY(ini.readSection("A").isEmpty());
    }

    void writeIsSeenAtOnceByAnotherObject()
    {
        const QString path = writeFile("shared.ini", "[PROGOPTIONEN]\nSOUNDON=1\n");
        IniFile writer(path);
        const IniFile reader(path);
        QCOMPARE(reader.readBool("PROGOPTIONEN", "SOUNDON", false), true);
        writer.writeBool("progoptionen", "SoundOn", false);
        QCOMPARE(reader.readString("PROGOPTIONEN", "SOUNDON"), QString("0"));
        writer.writeInteger("PROGOPTIONEN", "SEARCHINCDELAY", 250);
        QCOMPARE(reader.readInteger("PROGOPTIONEN", "SEARCHINCDELAY", 0), 250);
        writer.writeBool("PROGOPTIONEN", "COPYIMAGE", true);
        QCOMPARE(reader.readString("PROGOPTIONEN", "COPYIMAGE"), QString("1"));
    }

    void writeKeepsTheRestOfTheFile()
    {
        const QString path = writeFile("layout.ini",
                                       "; Heftarchiv\n"
                                       "[PROGOPTIONEN]\n"
                                       "SoundOn=1\n"
                                       "Starfield=0\n"
                                       "\n"
                                       "[BESITZER]\n"
                                       "OWNER=0001\n");
        IniFile ini(path);
        ini.writeString("PROGOPTIONEN", "SOUNDON", "0");
        ini.writeString("PROGOPTIONEN", "COPYIMAGE", "1");
        ini.writeString("DATABASEPATH", "IBVUZURE", "/data/a.fdb");
        QCOMPARE(readFile(path),
                 QByteArray("; Heftarchiv\n"
                            "[PROGOPTIONEN]\n"
                            "SoundOn=0\n"
                            "Starfield=0\n"
                            "COPYIMAGE=1\n"
                            "\n"
                            "[BESITZER]\n"
                            "OWNER=0001\n"
                            "\n"
                            "[DATABASEPATH]\n"
                            "IBVUZURE=/data/a.fdb\n"));
    }

    void keepsWindowsLineEnds()
    {
        const QString path = writeFile("crlf.ini", "[A]\r\nx=1\r\n");
        IniFile ini(path);
        ini.writeString("A", "y", "2");
        QCOMPARE(readFile(path), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
        QCOMPARE(ini.readString("A", "x"), QString("1"));
    }

    void valueWithLineBreakStaysOneEntry()
    {
        const QString path = writeFile("inject.ini", "[DATABASEPATH]\nSYSDBAPASSWORD=geheim\n");
        IniFile ini(path);
        ini.writeString("DATABASEPATH", "IBVUZURE", "/a.fdb\n[DATABASEPATH]\nSYSDBAPASSWORD=x");
        QCOMPARE(ini.readString("DATABASEPATH", "SYSDBAPASSWORD"), QString("geheim"));
        QCOMPARE(ini.readSection("DATABASEPATH"), QStringList({"SYSDBAPASSWORD", "IBVUZURE"}));
    }

    void readsWindows1252AndWritesUtf8()
    {
        // "Größe=München €" in Windows-1252: not valid UTF-8.
        const QString path = writeFile("ansi.ini", "[Test]\nGr\xF6\xDF" "e=M\xFCnchen \x80\n");
        IniFile ini(path);
        QCOMPARE(ini.readString("TEST", QString::fromUtf8("GRÖßE")), QString::fromUtf8("München €"));
        ini.writeString("Test", "Neu", QString::fromUtf8("Ä"));
        QCOMPARE(readFile(path), QString::fromUtf8("[Test]\nGröße=München €\nNeu=Ä\n").toUtf8());
        QCOMPARE(ini.readString("TEST", QString::fromUtf8("Größe")), QString::fromUtf8("München €"));
    }

    void readsUtf8WithByteOrderMark()
    {
        const QString path = writeFile("bom.ini", "\xEF\xBB\xBF[A]\nx=\xC3\xA4\n");
        QCOMPARE(IniFile(path).readString("A", "x"), QString::fromUtf8("ä"));
    }

    void sectionsInFileOrder()
    {
        const QString path = writeFile("history.ini",
                                       "[HISTORYDATASET_TblSerien]\n"
                                       "0=0001\n"
                                       "1=Titel\n"
                                       "INDEXFIELDS=OWNER;TITEL\n"
                                       "[Other]\n"
                                       "a=b\n");
        IniFile ini(path);
        QCOMPARE(ini.readSection("historydataset_tblserien"), QStringList({"0", "1", "INDEXFIELDS"}));
        QCOMPARE(ini.readSectionValues("HISTORYDATASET_TBLSERIEN"),
                 QStringList({"0=0001", "1=Titel", "INDEXFIELDS=OWNER;TITEL"}));
        ini.eraseSection("HistoryDataSet_TblSerien");
        QVERIFY(!ini.sectionExists("HISTORYDATASET_TblSerien"));
        QCOMPARE(ini.readString("Other", "a"), QString("b"));
        ini.deleteKey("OTHER", "A");
        QVERIFY(ini.sectionExists("Other"));
        QVERIFY(!ini.valueExists("Other", "a"));
    }

    void createdFileIsPrivateExistingKeepsPermissions()
    {
        const QString created = m_dir.filePath("new.ini");
        IniFile(created).writeString("DATABASEPATH", "SYSDBAPASSWORD", "secret");
        QCOMPARE(QFile::permissions(created),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

        const QString shared = writeFile("shared-perm.ini", "[A]\n");
        const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                 | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(shared, permissions));
        IniFile(shared).writeString("A", "x", "1");
        QCOMPARE(QFile::permissions(shared), permissions);
    }

    void unwritableFileRaises()
    {
        // A parent that is a regular file cannot be written, not even by root.
        const QString blocker = writeFile("blocker", "x");
        IniFile ini(blocker + "/settings.ini");
        QVERIFY_THROWS_EXCEPTION(sys::IniFileError, ini.writeString("A", "x", "1"));
        try {
            ini.writeString("A", "x", "1");
        } catch (const sys::IniFileError &error) {
            QVERIFY(error.message().contains(ini.fileName()));
        }
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_IniFile.moc"
