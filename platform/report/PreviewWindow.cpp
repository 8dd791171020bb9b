#include "platform/report/PreviewWindow.h"

#include "platform/report/Export.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Printing.h"
#include "platform/report/Units.h"
#include "platform/widgets/ApplicationObject.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace report {

// Paints the current page, rendered once per page and zoom.
class PageView : public QWidget {
public:
    explicit PageView(const Document& document) : m_document(document) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void showPage(int page, double pixelsPerMm)
    {
        if (page == m_page && pixelsPerMm == m_pixelsPerMm)
            return;
        m_page = page;
        m_pixelsPerMm = pixelsPerMm;
        const QSizeF paper = m_document.paperSize();
        m_pageSize = QSize(int(std::lround(paper.width() * pixelsPerMm)), int(std::lround(paper.height() * pixelsPerMm)));
        m_image = QImage();
        setFixedSize(m_pageSize + QSize(2 * kBorder, 2 * kBorder));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        const qreal ratio = devicePixelRatioF();
        if (m_image.isNull()) {
            // Rendered at the screen's own pixels, fonts at the zoom's resolution.
            m_image = QImage(m_pageSize * ratio, QImage::Format_RGB32);
            const double dpi = m_pixelsPerMm * ratio * kMmPerInch;
            m_image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
            m_image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
            m_image.fill(Qt::white);
            QPainter page(&m_image);
            page.setRenderHint(QPainter::Antialiasing);
            page.setRenderHint(QPainter::TextAntialiasing);
            page.setRenderHint(QPainter::SmoothPixmapTransform);
            paintPage(page, m_document, m_page, dpi);
            page.end();
            m_image.setDevicePixelRatio(ratio);
        }
        painter.fillRect(QRect(QPoint(kBorder + 4, kBorder + 4), m_pageSize), QColor(64, 64, 64));
        painter.drawImage(QPoint(kBorder, kBorder), m_image);
    }

private:
    static constexpr int kBorder = 12;
    const Document& m_document;
    int m_page = -1;
    double m_pixelsPerMm = 0;
    QSize m_pageSize;
    QImage m_image;
};

namespace {

QList<PreviewWindow*>& openWindows()
{
    static QList<PreviewWindow*> windows;
    return windows;
}

} // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<const Document> document, QWidget* parent)
    : QDialog(parent), m_document(std::move(document))
{
    setWindowTitle(m_document->title.isEmpty() ? QStringLiteral("Vorschau") : m_document->title);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* zooms = new QActionGroup(this);
    const auto zoomAction = [&](const QString& text, Zoom zoom) {
        QAction* action = toolbar->addAction(text);
        action->setCheckable(true);
        action->setChecked(zoom == m_zoom);
        action->setActionGroup(zooms);
        connect(action, &QAction::triggered, this, [this, zoom] { setZoom(zoom); });
        m_zoomActions[int(zoom)] = action;
    };
    zoomAction(QStringLiteral("Ganze Seite"), Zoom::WholePage);
    zoomAction(QStringLiteral("100 %"), Zoom::Actual);
    zoomAction(QStringLiteral("Seitenbreite"), Zoom::PageWidth);
    toolbar->addSeparator();
    m_first = toolbar->addAction(QStringLiteral("Erste Seite"), this, [this] { showPage(0); });
    m_prior = toolbar->addAction(QStringLiteral("Vorige Seite"), this, [this] { showPage(m_page - 1); });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setMinimumWidth(110);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    toolbar->addWidget(m_pageLabel);
    m_next = toolbar->addAction(QStringLiteral("Nächste Seite"), this, [this] { showPage(m_page + 1); });
    m_last = toolbar->addAction(QStringLiteral("Letzte Seite"), this, [this] { showPage(m_document->pageCount() - 1); });
    toolbar->addSeparator();
    toolbar->addAction(QStringLiteral("Drucken …"), this, &PreviewWindow::printPages);
    toolbar->addAction(QStringLiteral("Drucker einrichten …"), this, &PreviewWindow::setUpPrinter);
    toolbar->addAction(QStringLiteral("Exportieren …"), this, &PreviewWindow::exportPages);
    toolbar->addSeparator();
    toolbar->addAction(QStringLiteral("Schließen"), this, &QDialog::accept);

    m_view = new PageView(*m_document);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_view);
    m_scroll->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_scroll, 1);
    resize(900, 700);
    openWindows().append(this);
    // A preview still open when the program ends is closed.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QDialog::reject);
    updatePage();
}

PreviewWindow::~PreviewWindow()
{
    openWindows().removeAll(this);
}

bool PreviewWindow::closeFirstOpen()
{
    if (openWindows().isEmpty())
        return false;
    openWindows().first()->reject();
    return true;
}

void PreviewWindow::closeAll()
{
    for (PreviewWindow* window : openWindows())
        window->reject();
}

void PreviewWindow::showPage(int index)
{
    const int count = m_document->pageCount();
    m_page = std::clamp(index, 0, std::max(0, count - 1));
    updatePage();
}

void PreviewWindow::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    m_zoomActions[int(zoom)]->setChecked(true);
    updatePage();
}

double PreviewWindow::scale() const
{
    const double actual = logicalDpiX() / kMmPerInch;
    if (m_zoom == Zoom::Actual)
        return actual;
    const QSizeF paper = m_document->paperSize();
    const QSize room = m_scroll->viewport()->size() - QSize(30, 30);
    const double byWidth = std::max(1, room.width()) / paper.width();
    if (m_zoom == Zoom::PageWidth)
        return byWidth;
    return std::min(byWidth, std::max(1, room.height()) / paper.height());
}

QString PreviewWindow::pageText() const
{
    return QStringLiteral("Seite %1 von %2").arg(m_document->pageCount() ? m_page + 1 : 0).arg(m_document->pageCount());
}

void PreviewWindow::updatePage()
{
    const int count = m_document->pageCount();
    m_pageLabel->setText(pageText());
    m_first->setEnabled(m_page > 0);
    m_prior->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
    m_view->showPage(m_page, scale());
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The zoom to the page or its width follows the room the page has.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_zoom != Zoom::Actual)
        m_view->showPage(m_page, scale());
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: showPage(m_page + 1); return;
    case Qt::Key_PageUp: showPage(m_page - 1); return;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            showPage(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            showPage(m_document->pageCount() - 1);
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

void PreviewWindow::printPages()
{
    try {
        QPrinter& printer = currentPrinter();
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Drucken"));
        dialog.setMinMax(1, std::max(1, m_document->pageCount()));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        if (dialog.exec() == QDialog::Accepted)
            printDocument(*m_document, printer);
    } catch (...) {
        ui::reportException();
    }
}

void PreviewWindow::setUpPrinter()
{
    try {
        QPageSetupDialog dialog(&currentPrinter(), this);
        dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
        dialog.exec();
    } catch (...) {
        ui::reportException();
    }
}

void PreviewWindow::exportPages()
{
    try {
        const std::vector<std::unique_ptr<ExportFilter>> filters = exportFilters();
        QStringList names;
        for (const auto& filter : filters)
            names.append(filter->dialogFilter());
        QString chosen = names.front();
        QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exportieren"), QString(),
                                                    names.join(QStringLiteral(";;")), &chosen);
        if (path.isEmpty())
            return;
        ExportFilter* filter = filters[size_t(std::max<qsizetype>(0, names.indexOf(chosen)))].get();
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + filter->extension();
        filter->write(*m_document, path);
    } catch (...) {
        ui::reportException();
    }
}

} // namespace report
