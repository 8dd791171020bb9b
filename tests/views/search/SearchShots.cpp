// Saves pictures of the search-result window on a collection: the series
// search for a text, sorted by the publisher, with an incremental search
// under way; and the story search, the window as the user first sees it.
//   views_search_shots DATABASE OUTPUT-FOLDER [TEXT]   (run under xvfb-run)
#include "views/search/BaseSearchFrm.h"
#include "views/search/SearchQuery.h"

#include "core/datamodule/DMSkarb.h"
#include "core/settings/ProgIni.h"
#include "platform/data/DataSetTableModel.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

void save(QWidget& window, const QString& path)
{
    QTest::qWait(400);
    // The whole screen around the window, so that its shape shows.
    const QRect area = window.frameGeometry().adjusted(-20, -20, 20, 20);
    QScreen* screen = window.screen();
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!picture.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: views_search_shots DATABASE OUTPUT-FOLDER [TEXT]\n");
        return 2;
    }
    const QString database = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString text = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("MICKY");
    QDir().mkpath(out);

    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString ini = config.filePath(QStringLiteral("skarb.INI"));
    SetIniFileName(ini);
    {
        sys::IniFile file(ini);
        file.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("SOUNDON"), QStringLiteral("0"));
        file.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), database);
    }
    ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
    TDMSkarb module;
    module.setScreenFactsSource([] { return ScreenFacts{QSize(1280, 1024), 32}; });
    if (!module.DMSkarbCreate())
        return 1;

    try {
        {
            TFrmBaseSearch form(nullptr);
            form.SetSearchSQL(QStringLiteral("select TITEL, VON, VERLAG, SERIENUNTERTITEL, OWNER from serien  where "
                                             "UPPER(titel) like CAST(:MUSTER AS VARCHAR(32765)) or UPPER(serienuntertitel) "
                                             "like CAST(:MUSTER AS VARCHAR(32765)) order by 1"),
                              0, {{QStringLiteral("MUSTER"), QString(QLatin1Char('%') + text + QLatin1Char('%'))}});
            form.ComboBoxSearchField->setCurrentIndex(1);
            form.ComboBoxSearchFieldChange();
            form.show();
            (void)QTest::qWaitForWindowExposed(&form);
            form.wwIncrementalSearch->setFocus();
            QTest::keyClicks(form.wwIncrementalSearch, QStringLiteral("kau"));
            form.wwIncrementalSearch->performSearch();
            save(form, out + QStringLiteral("/search-series.png"));
        }
        {
            TFrmBaseSearch form(nullptr);
            form.SetSearchSQL(QStringLiteral("select SERIENTITEL, SERIENERSCHDATUM, VERLAG, SERIENUNTERTITEL, HEFTNUMMER, "
                                             "AUSGABE, GESCHICHTENNR,OWNER from Geschichten  where UPPER(serientitel) like "
                                             "CAST(:MUSTER AS VARCHAR(32765)) order by 1"),
                              0, {{QStringLiteral("MUSTER"), QString(QLatin1Char('%') + text + QLatin1Char('%'))}});
            form.show();
            (void)QTest::qWaitForWindowExposed(&form);
            save(form, out + QStringLiteral("/search-stories.png"));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", qPrintable(ui::errorMessage(error)));
        return 1;
    }
    return 0;
}
