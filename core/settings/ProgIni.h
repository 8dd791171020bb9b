#pragma once

#include "platform/system/IniFile.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The program's settings file and its one settings object.
//
// Protocol: a routine that needs the file and finds it closed opens it with
// OpenIni and closes it again before it returns; callers that read several
// values open it first and close it at their end. Every read and write goes
// straight to the file, so the program and the dialog library, each with its
// own settings object, always see the same values.

namespace ini {
// Sections and keys of the settings file.
inline constexpr char ProgOptionen[] = "PROGOPTIONEN";
inline constexpr char SerienImage[] = "SERIENIMAGE";
inline constexpr char HefteImage[] = "HEFTEIMAGE";
inline constexpr char KuenstlerImage[] = "KUENSTLERIMAGE";
inline constexpr char HeldenImage[] = "HELDENIMAGE";
inline constexpr char ZubehoerImage[] = "ZUBEHOERIMAGE";
inline constexpr char SoundOnKey[] = "SOUNDON";
inline constexpr char SlideShowIntervall[] = "SLIDESHOWINTERVALL";
inline constexpr char StarField[] = "STARFIELD";
inline constexpr char BackgroundImageFileName[] = "BACKGROUNDIMAGEFILENAME";
inline constexpr char CopyImage[] = "COPYIMAGE";
inline constexpr char LastConvertCharSet[] = "LastConvertCharSet";
inline constexpr char SaveHistoryDataSet[] = "SAVEHISTORYDATASET";
inline constexpr char CopyDateIntervall[] = "COPYDATEINTERVALL";
inline constexpr char CopyDateIntervallWeek[] = "COPYDATEINTERVALLWEEK";
inline constexpr char SearchIncDelay[] = "SEARCHINCDELAY";
inline constexpr char PrimIdxLog[] = "PRIMIDXLOG";
inline constexpr char NoBackground[] = "NOBACKGROUND";
inline constexpr char BlackBackground[] = "BLACKBACKGROUND";
inline constexpr char LastBackupFileAndDate[] = "LASTBACKUPFILEANDDATE";

inline constexpr char DatabasePath[] = "DATABASEPATH";
inline constexpr char IbVuzure[] = "IBVUZURE";
inline constexpr char SysdbaPassword[] = "SYSDBAPASSWORD";
// The administrator password used where no other one is given.
inline constexpr char DefaultSysdbaPassword[] = "DEFAULTSYSDBAPASSWORD";

inline constexpr char Besitzer[] = "BESITZER";
inline constexpr char Owner[] = "OWNER";

// The last series record: section HISTORYDATASET_<component name of the
// series table>, keys "0", "1", ... and INDEXFIELDS.
inline constexpr char HistoryDataSetPrefix[] = "HISTORYDATASET";
inline constexpr char IndexFields[] = "INDEXFIELDS";
QString HistoryDataSetSection(const QString &tableName);

// Defaults the program and the options dialog share.
inline constexpr int DefaultSlideShowIntervall = 1000;
inline constexpr int DefaultSearchIncDelay = 1000;
inline constexpr int DefaultCopyDateIntervallWeek = 4;
inline constexpr char DefaultLastConvertCharSet[] = "ascii";
inline constexpr char OwnerMissing[] = "leer";
inline constexpr char BackupUnknown[] = "unbekannt";
} // namespace ini

// The sound switch of the main program: true at start, then from SOUNDON.
extern bool SoundOn;

// The settings file's name, formed once from the program's name (".INI").
const QString &IniFileName();
// For tests and tools: use this settings file instead.
void SetIniFileName(const QString &fileName);
// The open settings object, or none.
sys::IniFile *ProgIniFile();

// The program's file version text.
QString ProgramVersion();
// Default file name of the change-export database.
QString ExportDBName();

// Opens the settings file unless it is open already. A missing file is
// reported through the application's exception handler ("Datei %s kann
// nicht geöffnet werden"); then false.
bool OpenIni(const QString &fileName);
void CloseIni();

// Opens the settings file for one routine when it is closed, and closes it
// again at the routine's end only then.
class IniUse
{
public:
    explicit IniUse(const QString &fileName = IniFileName());
    ~IniUse();
    IniUse(const IniUse &) = delete;
    IniUse &operator=(const IniUse &) = delete;
    // The settings file is open (by this or by an outer routine).
    bool isOpen() const;

private:
    bool m_opened;
};

// Reads of PROGOPTIONEN; with the file closed: false, the default, unchanged.
bool ReadProgOptionBool(const QString &key, bool defaultValue);
int ReadProgOptionInteger(const QString &key, int defaultValue);
int ReadSearchIncDelay(int defaultValue);
void ReadBackgroundImageFileName(QString &fileName);

// DATABASEPATH/IBVUZURE; empty when the file is closed.
void ReadDatabasePath(QString &path);
// Writes DATABASEPATH/IBVUZURE when the file is open; true either way.
bool WriteDatabasePath(const QString &path);
// DATABASEPATH/SYSDBAPASSWORD, by default DefaultSysdbaPassword(); opens the
// file for the read when it is closed. Empty when the file cannot be opened.
void ReadSysdbaPassword(QString &password);
// The administrator password used where the program needs no particular one:
// DATABASEPATH/DEFAULTSYSDBAPASSWORD, else the built-in one. Never reports a
// missing settings file.
QString DefaultSysdbaPassword();

// The main program's routines.
// SOUNDON with the default true; opens the file for the read when closed; true when it cannot.
bool ReadSoundOn();
void ReadLastConvertCharSet(QString &charSet);
void WriteLastConvertCharSet(const QString &charSet);
// BESITZER/OWNER into owner. Raises "Fehler beim Lesen von ..." when the
// text is no integer, is -1 or is longer than the owner column (4
// characters); owner then holds the text read. False, owner unchanged,
// when the file is closed.
bool ReadOwner(QString &owner);
// Note the order: section, value, key. False when the file is closed.
bool WriteIniString(const QString &section, const QString &value, const QString &key);
// The section's "key=value" lines in file order; false when the file is
// closed, there is no list, or the section is missing or empty. Never raises.
bool TryReadIniSection(const QString &section, QStringList *lines);
// At least 1024 x 768 pixels with more than 256 colours.
bool IsScreenSufficient();
// The same test for a screen of that size and colour depth (bits per pixel).
bool IsScreenSufficient(const QSize &size, int colourDepth);
// Makes a write-protected file writable for its owner.
void ClearReadOnlyAttr(const QString &fileName);
// Appends date and time, the text and an empty line to the file in the
// program's folder. A file that cannot be opened is skipped silently; a
// failed write raises.
void AppendLogFile(const QString &fileName, const QString &text);

// The dialog library's routines.
void WriteProgOptionBool(const QString &key, bool value);
void WriteProgOptionInteger(const QString &key, int value);
void WriteSearchIncDelay(int value);
void WriteBackgroundImageFileName(const QString &fileName);
// "unbekannt" when empty or missing; unchanged when the file is closed.
void ReadLastBackupFileAndDate(QString &text);
void WriteLastBackupFileAndDate(const QString &text);
// The database's folder (server prefix kept) with the export database's file name.
void GetExportDBFileName(const QString &databasePath, QString &fileName);
