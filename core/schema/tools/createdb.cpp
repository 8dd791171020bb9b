// heftarchiv-createdb: creates the collection database of a new installation.
//
//   heftarchiv-createdb [--user NAME] [--password TEXT] [--settings FILE [--owner CODE]] DATABASE
//
// DATABASE is a local file (embedded engine) or host:/path on a Firebird
// server. A database that can already be opened is left as it is, so the
// set-up may call this on every run. The password comes from --password or
// from ISC_PASSWORD; the embedded engine does not check it.
//
// With --settings, a settings file that does not exist yet is written with the
// database path and the owner code (0001 unless --owner); an existing one is
// the user's and stays as it is.

#include "core/schema/CollectionDatabase.h"
#include "core/settings/ProgIni.h"

#include "platform/fb/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace {

bool isLocalPath(const QString &database)
{
    // "C:..." does not occur here; a colon before the first slash names a server.
    const qsizetype colon = database.indexOf(u':');
    const qsizetype slash = database.indexOf(u'/');
    return colon < 0 || (slash >= 0 && slash < colon);
}

// Makes a local path absolute (the settings file keeps it); true when the database is there.
bool databaseExists(fb::ConnectParams &params)
{
    if (isLocalPath(params.database)) {
        const QFileInfo file(params.database);
        params.database = file.absoluteFilePath();
        if (!file.exists())
            return false;
    } else {
        try {
            fb::Attachment::attach(params);
        } catch (const fb::Error &) {
            return false;
        }
    }
    std::printf("%s exists, left as it is\n", qPrintable(params.database));
    return true;
}

bool createDatabase(const fb::ConnectParams &params)
{
    if (isLocalPath(params.database))
        QDir().mkpath(QFileInfo(params.database).absolutePath());
    try {
        CreateCollectionDatabase(params);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "heftarchiv-createdb: %s\n", error.what());
        return false;
    }
    std::printf("%s created\n", qPrintable(params.database));
    return true;
}

// A new settings file naming the database and the owner; an existing one is the user's.
bool writeInitialSettings(const QString &settingsFile, const QString &database, const QString &owner)
{
    if (QFile::exists(settingsFile)) {
        std::printf("%s exists, left as it is\n", qPrintable(settingsFile));
        return true;
    }
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    QFile file(settingsFile);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        std::fprintf(stderr, "heftarchiv-createdb: cannot write %s\n", qPrintable(settingsFile));
        return false;
    }
    file.close();
    if (!OpenIni(settingsFile))
        return false;
    WriteDatabasePath(database);
    WriteIniString(QString::fromLatin1(ini::Besitzer), owner, QString::fromLatin1(ini::Owner));
    CloseIni();
    std::printf("%s written\n", qPrintable(settingsFile));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("heftarchiv-createdb"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates the collection database of a new installation."));
    parser.addHelpOption();
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("Database user (SYSDBA)."),
                                        QStringLiteral("name"), QStringLiteral("SYSDBA"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            QStringLiteral("Password of the user (default: ISC_PASSWORD)."),
                                            QStringLiteral("text"));
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
                                            QStringLiteral("Settings file to write when it does not exist."),
                                            QStringLiteral("file"));
    const QCommandLineOption ownerOption(QStringLiteral("owner"),
                                         QStringLiteral("Owner code written into a new settings file (0001)."),
                                         QStringLiteral("code"), QStringLiteral("0001"));
    parser.addOption(userOption);
    parser.addOption(passwordOption);
    parser.addOption(settingsOption);
    parser.addOption(ownerOption);
    parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("Database file or host:/path."));
    parser.process(app);

    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString owner = parser.value(ownerOption);
    if (!QRegularExpression(QStringLiteral("^[0-9]{1,4}$")).match(owner).hasMatch()) {
        std::fprintf(stderr, "heftarchiv-createdb: the owner code is a number of at most 4 digits\n");
        return 2;
    }

    fb::ConnectParams params;
    params.database = parser.positionalArguments().constFirst();
    params.user = parser.value(userOption);
    params.password = parser.isSet(passwordOption) ? parser.value(passwordOption)
                                                   : qEnvironmentVariable("ISC_PASSWORD");

    if (!databaseExists(params) && !createDatabase(params))
        return 1;
    if (parser.isSet(settingsOption) && !writeInitialSettings(parser.value(settingsOption), params.database, owner))
        return 1;
    return 0;
}
