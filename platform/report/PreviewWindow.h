#pragma once

#include "platform/report/Document.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QAction;
class QLabel;
class QScrollArea;

namespace report {

class PageView;

// The preview of a page model: one page at a time, zoomed to the whole page,
// to 100 % or to the page width; page by page; printing on the current
// printer through the print dialog, printer set-up, export to the filters'
// files, closing.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    enum class Zoom { WholePage, Actual, PageWidth };

    explicit PreviewWindow(std::shared_ptr<const Document> document, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    const Document& document() const { return *m_document; }
    int currentPage() const { return m_page; }
    void showPage(int index);
    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);
    // Device pixels per millimetre of the page shown.
    double scale() const;
    QString pageText() const;

    // Closes the first preview window that is open; false when there is none.
    static bool closeFirstOpen();
    static void closeAll();

public slots:
    void printPages();
    void setUpPrinter();
    void exportPages();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updatePage();

    std::shared_ptr<const Document> m_document;
    int m_page = 0;
    Zoom m_zoom = Zoom::WholePage;
    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QAction* m_first = nullptr;
    QAction* m_prior = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QAction* m_zoomActions[3] = {};
};

} // namespace report
