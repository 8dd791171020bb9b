// heftarchiv-createdb: creates the collection database of a new installation.
//
//   heftarchiv-createdb [--user NAME] [--password TEXT] [--settings FILE] DATABASE
//
// With --settings, a settings file that does not exist yet is written with the
// database path and the owner code "0001"; an existing one is left alone.
// DATABASE is a local file (embedded engine) or host:/path on a Firebird
// server. A database that can already be opened is left as it is, so the
// set-up may call this on every run. The password comes from --password or
// from ISC_PASSWORD; the embedded engine does not check it.

#include "core/schema/CollectionDatabase.h"

#include "platform/fb/Error.h"
#include "platform/system/IniFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

bool isLocalPath(const QString &database)
{
    // "C:..." does not occur here; a colon before the first slash names a server.
    const qsizetype colon = database.indexOf(u':');
    const qsizetype slash = database.indexOf(u'/');
    return colon < 0 || (slash >= 0 && slash < colon);
}

// The first settings of an installation: where its collection is and whose it is.
void writeFirstSettings(const QString &settingsFile, const QString &database)
{
    if (QFileInfo::exists(settingsFile))
        return;
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    sys::IniFile ini(settingsFile);
    ini.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), database);
    ini.writeString(QStringLiteral("BESITZER"), QStringLiteral("OWNER"), QStringLiteral("0001"));
    std::printf("%s written\n", qPrintable(settingsFile));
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
    parser.addOption(userOption);
    parser.addOption(passwordOption);
    parser.addOption(settingsOption);
    parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("Database file or host:/path."));
    parser.process(app);

    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    fb::ConnectParams params;
    params.database = parser.positionalArguments().constFirst();
    params.user = parser.value(userOption);
    params.password = parser.isSet(passwordOption) ? parser.value(passwordOption)
                                                   : qEnvironmentVariable("ISC_PASSWORD");

    if (isLocalPath(params.database)) {
        const QFileInfo file(params.database);
        params.database = file.absoluteFilePath();
        if (file.exists()) {
            std::printf("%s exists, left as it is\n", qPrintable(params.database));
            if (parser.isSet(settingsOption))
                writeFirstSettings(parser.value(settingsOption), params.database);
            return 0;
        }
        QDir().mkpath(file.absolutePath());
    } else {
        try {
            fb::Attachment::attach(params);
            std::printf("%s exists, left as it is\n", qPrintable(params.database));
            if (parser.isSet(settingsOption))
                writeFirstSettings(parser.value(settingsOption), params.database);
            return 0;
        } catch (const fb::Error &) {
            // Not there yet: create it below.
        }
    }

    try {
        CreateCollectionDatabase(params);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "heftarchiv-createdb: %s\n", error.what());
        return 1;
    }
    std::printf("%s created\n", qPrintable(params.database));
    if (parser.isSet(settingsOption))
        writeFirstSettings(parser.value(settingsOption), params.database);
    return 0;
}
