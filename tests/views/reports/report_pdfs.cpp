// Writes the detail reports, the cover gallery and the statistics sheet of a
// collection database as PDF files, the way the program prints them (the data
// module's tables), and says how long each took.
//   report_pdfs <database> <folder> [--filter TABLE=FILTER ...] [--only NAME ...]
// A filter such as "HEFTE=SERIENTITEL='Abenteuer 1'" narrows that table as
// the print options would; --only writes the reports named (serien, hefte,
// geschichten, kuenstler, helden, zubehoer, galerie, statistik) alone.

#include "core/datamodule/DMSkarb.h"
#include "core/settings/ProgIni.h"
#include "platform/report/Export.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/reports/Kuenstlerdruck.h"
#include "views/reports/PRNStatistik.h"
#include "views/reports/PrintHefte.h"
#include "views/reports/PrintHelden.h"
#include "views/reports/PrintZubehoer.h"
#include "views/reports/PrnGeschichten.h"
#include "views/reports/QuickReportHefteBilder.h"
#include "views/reports/SerienDruck.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// The bare reading the report cannot do without: every record of its data
// set with the display text of each field and the bytes of each blob.
double readAll(data::DataSet &dataSet)
{
    QElapsedTimer timer;
    timer.start();
    qsizetype bytes = 0;
    for (dataSet.first(); !dataSet.eof(); dataSet.next())
        for (int i = 0; i < dataSet.fieldCount(); ++i) {
            const data::Field &field = dataSet.fieldAt(i);
            bytes += field.isBlob() ? field.asBytes().size() : field.displayText().size();
        }
    return bytes >= 0 ? double(timer.elapsed()) / 1000.0 : 0.0;
}

// Runs the report into its pages, then writes them: the two times apart, and
// the run against the bare reading of its records.
void writePdf(const char *name, report::Report &report, data::DataSet *dataSet, const QString &file)
{
    const double bare = dataSet ? readAll(*dataSet) : 0.0;
    QElapsedTimer timer;
    timer.start();
    const std::shared_ptr<const report::Document> document = report.prepare();
    const double prepared = double(timer.restart()) / 1000.0;
    report::PdfExport().write(*document, file);
    std::printf("%-12s %6d pages  run %7.1f s  PDF %7.1f s", name, document->pageCount(), prepared,
                double(timer.elapsed()) / 1000.0);
    if (bare > 0.05)
        std::printf("  reading alone %6.1f s (run / reading %.2f)", bare, prepared / bare);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: report_pdfs <database> <folder> [--filter TABLE=FILTER ...]\n");
        return 2;
    }
    const QString database = QFileInfo(args[1]).absoluteFilePath();
    const QDir out(args[2]);
    QDir().mkpath(out.path());
    QHash<QString, QString> filters;
    QStringList only;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--filter"))
            filters.insert(args[i + 1].section(u'=', 0, 0), args[i + 1].section(u'=', 1));
        else if (args[i] == QLatin1String("--only"))
            only.append(args[i + 1]);
    }

    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    SetIniFileName(config.filePath(QStringLiteral("skarb.INI")));
    {
        sys::IniFile ini(config.filePath(QStringLiteral("skarb.INI")));
        ini.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("SOUNDON"), QStringLiteral("0"));
        ini.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), database);
    }
    ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
    TDMSkarb dm;
    dm.setScreenFactsSource([] { return ScreenFacts{QSize(1280, 1024), 32}; });
    if (!dm.DMSkarbCreate())
        return 1;
    for (data::Table *table : {dm.TblSerien, dm.TblHefte, dm.TblGeschichten, dm.TblKuenstler, dm.TblHelden, dm.TblZubehoer})
        if (filters.contains(table->tableName())) {
            table->setFilter(filters.value(table->tableName()));
            table->setFiltered(true);
        }

    const auto write = [&](const char *name, report::Report &report, data::DataSet *dataSet) {
        if (!only.isEmpty() && !only.contains(QLatin1String(name)))
            return;
        writePdf(name, report, dataSet, out.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf")));
    };
    TSerienDruck serien;
    write("serien", serien, serien.dataSet());
    TPRINTHEFTE hefte;
    write("hefte", hefte, hefte.dataSet());
    TPrnGeschichten geschichten;
    write("geschichten", geschichten, geschichten.dataSet());
    TKuenstlerdruck kuenstler;
    write("kuenstler", kuenstler, kuenstler.dataSet());
    TPrintHelden helden;
    write("helden", helden, helden.dataSet());
    TPrintZubehoer zubehoer;
    write("zubehoer", zubehoer, zubehoer.dataSet());
    TQuickReportHefteBilder galerie;
    galerie.SetDataSet(dm.TblHefte);
    write("galerie", galerie.QuickRepPictures, dm.TblHefte);
    TPRNStatistik statistik;
    if (!statistik.FillStatistik(database, CurrentOwner, AdminPassword, QStringLiteral("SYSDBA")))
        return 1;
    write("statistik", statistik, nullptr);
    return 0;
}
