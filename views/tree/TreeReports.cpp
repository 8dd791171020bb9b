#include "views/tree/TreeReports.h"

#include "platform/report/Printing.h"
#include "views/reports/PrintHefte.h"
#include "views/reports/PrnGeschichten.h"
#include "views/reports/QuickReportHefteBilder.h"
#include "views/reports/SerienDruck.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

template <typename DetailReport> void previewDetailReport(QObject *owner, data::DataSet &rows)
{
    DetailReport report(owner, &rows);
    report.BindDataSet(&rows);
    report.setDataSet(&rows);
    report.preview(true);
}

// The program's prints: the detail reports and the cover gallery,
// each bound to the view's rows, previewed modally and freed.
class ProgramTreeReports : public TreeReports
{
public:
    void preview(Kind kind, QObject *owner, data::DataSet &rows) override
    {
        switch (kind) {
        case Kind::Series: previewDetailReport<TSerienDruck>(owner, rows); break;
        case Kind::Issues: previewDetailReport<TPRINTHEFTE>(owner, rows); break;
        case Kind::Stories: previewDetailReport<TPrnGeschichten>(owner, rows); break;
        case Kind::Gallery: {
            TQuickReportHefteBilder gallery(owner);
            gallery.SetDataSet(&rows);
            gallery.QuickRepPictures.preview(true);
            break;
        }
        }
    }

    void printWindow(QWidget *window) override
    {
        const QPixmap picture = window->grab();
        QPrinter &printer = report::currentPrinter();
        QPrintDialog dialog(&printer, window);
        dialog.setWindowTitle(QStringLiteral("Drucken"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        QPainter painter(&printer);
        const QRect page = painter.viewport();
        const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(page.x(), page.y(), size.width(), size.height());
        painter.setWindow(picture.rect());
        painter.drawPixmap(0, 0, picture);
    }
};

TreeReports *g_reports = nullptr;

} // namespace

TreeReports &CurrentTreeReports()
{
    static ProgramTreeReports program;
    return g_reports ? *g_reports : program;
}

void SetTreeReports(TreeReports *reports)
{
    g_reports = reports;
}
