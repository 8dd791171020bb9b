#pragma once

// What both picture hosts share: the folder the pictures go to, the real
// program's settings file, and the report of what was saved and what failed.

#include "GuiDriver.h"

#include "core/settings/ProgIni.h"
#include "core/util/DataFiles.h"
#include "mainwin/SkarbProgram.h"

#include <QDir>
#include <QImage>
#include <QStringList>

#include <cstdio>

class ShotsHost
{
public:
    // The folder is the first argument; without it the usage is printed.
    bool start(int argc, char *argv[])
    {
        if (argc < 2) {
            std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
            return false;
        }
        m_folder = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(m_folder);
        // The real program's settings file, not one named after this tool.
        SetIniFileName(GetCommonAppDataDir() + QStringLiteral("skarb.INI"));
        return true;
    }

    void save(const QString &name, const QImage &image)
    {
        const QString path = m_folder + u'/' + name;
        if (!image.isNull() && image.save(path))
            m_saved.append(path);
        else
            std::fprintf(stderr, "no picture of %s\n", qPrintable(name));
    }

    // Runs the program under the armed driver, then names the pictures and
    // the steps that failed.
    int run(int argc, char *argv[])
    {
        const int status = SkarbMain(argc > 0 ? 1 : 0, argv);
        for (const QString &path : m_saved)
            std::printf("%s\n", qPrintable(path));
        const QStringList &failures = GuiDriver::instance().failures;
        for (const QString &failure : failures)
            std::fprintf(stderr, "%s\n", qPrintable(failure));
        return failures.isEmpty() ? status : 1;
    }

private:
    QString m_folder;
    QStringList m_saved;
};
