#include "dialogs/frame/LibraryRuntime.h"

#include "core/errorlog/AppExceptionDBX.h"
#include "core/settings/ProgIni.h"
#include "core/util/DataFiles.h"
#include "core/util/SystemInfo.h"
#include "views/picture/DBMImage.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <cstdio>
#include <stdexcept>

namespace dlg {

namespace {

const char *const kTitle = "Heftarchiv";

// The runtime object lives here, so that a library unloaded before the
// application's end still frees it.
struct RuntimeHolder
{
    std::unique_ptr<LibraryRuntime> runtime;
    ~RuntimeHolder();
};

RuntimeHolder s_holder;

void releaseAtApplicationEnd()
{
    s_holder.runtime.reset();
}

RuntimeHolder::~RuntimeHolder()
{
    if (runtime && QCoreApplication::instance())
        qRemovePostRoutine(releaseAtApplicationEnd);
    runtime.reset();
}

} // namespace

// A quit request of the application while one of the library's dialogs is
// shown is the library's own quit request: from then on it is terminating.
class LibraryRuntime::QuitWatch : public QObject
{
public:
    explicit QuitWatch(LibraryRuntime &runtime) : m_runtime(runtime) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit && watched == qApp && !m_runtime.m_modal.isEmpty())
            m_runtime.ApplicationObject::terminate();
        return false;
    }

private:
    LibraryRuntime &m_runtime;
};

LibraryRuntime::LibraryRuntime()
    : ApplicationObject(QString::fromLatin1(kTitle))
{
    // The same log file as the program: its name comes from the host program's name.
    m_errorLog = std::make_unique<TAppExceptionDBX>(nullptr, this);
    m_errorLog->SetErrorLog(GetDataFileName(QStringLiteral(".ERR")));
    m_errorLog->SetShowExcep(true);
    m_errorLog->SetUserName(GetNetUserName());
    m_errorLog->Install();
    m_quitWatch = std::make_unique<QuitWatch>(*this);
    // The library's own picture controls keep their preview's place under the same key.
    PreviewPosKey = kPreviewPosRegistryPath;
}

LibraryRuntime::~LibraryRuntime()
{
    m_quitWatch.reset();
    m_errorLog.reset();
    // The library's settings object closes with it.
    CloseIni();
}

LibraryRuntime &LibraryRuntime::instance()
{
    if (!s_holder.runtime) {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            throw std::logic_error("skarbdlg: called before the application object exists");
        s_holder.runtime.reset(new LibraryRuntime);
        qAddPostRoutine(releaseAtApplicationEnd);
    }
    return *s_holder.runtime;
}

LibraryRuntime *LibraryRuntime::existing()
{
    return s_holder.runtime.get();
}

void LibraryRuntime::release()
{
    if (!s_holder.runtime)
        return;
    qRemovePostRoutine(releaseAtApplicationEnd);
    s_holder.runtime.reset();
}

void LibraryRuntime::terminate()
{
    ApplicationObject::terminate();
    // A terminating application ends its modal dialogs as cancelled.
    const QList<QPointer<QDialog>> open = m_modal;
    for (const QPointer<QDialog> &dialog : open) {
        if (dialog)
            dialog->reject();
    }
}

int LibraryRuntime::runModal(QDialog &dialog)
{
    if (isTerminating())
        return QDialog::Rejected;
    m_modal.append(QPointer<QDialog>(&dialog));
    struct Pop
    {
        QList<QPointer<QDialog>> &list;
        ~Pop() { list.removeLast(); }
    } pop{m_modal};
    return dialog.exec();
}

void reportLibraryError(std::exception_ptr error) noexcept
{
    try {
        LibraryRuntime::instance().handleException(error);
        return;
    } catch (...) {
    }
    // No application object to show it with: the error at least reaches stderr.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "skarbdlg: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "skarbdlg: unknown error\n");
    }
}

} // namespace dlg
