#pragma once

#include "platform/report/Document.h"

#include <QList>

#include <functional>

#include <memory>

namespace report {

// Where previews go. Without a sink, a preview window opens; tests install a
// capture that keeps the page models instead.
class PreviewSink {
public:
    virtual ~PreviewSink() = default;
    virtual void showPreview(const std::shared_ptr<const Document>& document, bool modal) = 0;
};

// Shows the pages: in the installed sink, or in a maximised preview window
// (modal, or with a message loop of its own until it is closed).
void showPreview(const std::shared_ptr<const Document>& document, bool modal);

// For tests: while it lives, previews are recorded instead of shown.
class PreviewCapture : public PreviewSink {
public:
    PreviewCapture();
    ~PreviewCapture() override;
    PreviewCapture(const PreviewCapture&) = delete;
    PreviewCapture& operator=(const PreviewCapture&) = delete;

    void showPreview(const std::shared_ptr<const Document>& document, bool modal) override;
    const QList<std::shared_ptr<const Document>>& documents() const { return m_documents; }
    const QList<bool>& modalFlags() const { return m_modal; }
    std::shared_ptr<const Document> last() const { return m_documents.isEmpty() ? nullptr : m_documents.last(); }

    // Runs when a preview arrives (after it was recorded), as the window would while shown.
    std::function<void(const Document&)> whileShown;

private:
    QList<std::shared_ptr<const Document>> m_documents;
    QList<bool> m_modal;
    PreviewSink* m_previous = nullptr;
};

} // namespace report
