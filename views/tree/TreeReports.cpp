#include "views/tree/TreeReports.h"

#include "platform/report/Printing.h"
#include "views/report/PreviewDataSet.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

QString captionOf(TreeReports::Kind kind)
{
    switch (kind) {
    case TreeReports::Kind::Series: return QStringLiteral("Serien");
    case TreeReports::Kind::Issues: return QStringLiteral("Hefte");
    case TreeReports::Kind::Stories: return QStringLiteral("Geschichten");
    case TreeReports::Kind::Gallery: return QStringLiteral("Bilder ( Hefte )");
    }
    return {};
}

// The program's prints. The detail reports and the cover gallery come with
// the report forms; until then each set of rows is shown as a list.
class ProgramTreeReports : public TreeReports
{
public:
    void preview(Kind kind, QObject *owner, data::DataSet &rows) override
    {
        PreviewDataSet(owner, &rows, 10, captionOf(kind), true);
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
