#include "platform/report/Preview.h"

#include "platform/report/PreviewWindow.h"

#include <QEventLoop>

namespace report {

namespace {

PreviewSink*& installedSink()
{
    static PreviewSink* sink = nullptr;
    return sink;
}

} // namespace

void showPreview(const std::shared_ptr<const Document>& document, bool modal)
{
    if (PreviewSink* sink = installedSink()) {
        sink->showPreview(document, modal);
        return;
    }
    PreviewWindow window(document);
    window.setWindowState(Qt::WindowMaximized);
    if (modal) {
        window.exec();
        return;
    }
    // Not modal: the other windows stay usable, the caller waits until the preview is closed.
    QEventLoop loop;
    QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
}

PreviewCapture::PreviewCapture() : m_previous(installedSink())
{
    installedSink() = this;
}

PreviewCapture::~PreviewCapture()
{
    installedSink() = m_previous;
}

void PreviewCapture::showPreview(const std::shared_ptr<const Document>& document, bool modal)
{
    m_documents.append(document);
    m_modal.append(modal);
    if (whileShown)
        whileShown(*document);
}

} // namespace report
