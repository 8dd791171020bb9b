#pragma once

#include "platform/widgets/ApplicationObject.h"

#include <QPointer>
#include <QList>

#include <exception>
#include <memory>

class QDialog;
class TAppExceptionDBX;

namespace dlg {

// The dialog library's own application object: its title, its terminating
// state and its own error-log handler, which writes into the same error log
// as the program (the log's name is formed from the host program's name).
// The library's settings object is its own copy of the settings unit.
//
// It is made at the first call into the library, not when the library is
// loaded: by then the program's QApplication exists. It is freed when the
// QApplication ends.
class LibraryRuntime : public ui::ApplicationObject
{
public:
    ~LibraryRuntime() override;

    // The runtime object, made on first use. Raises when there is no QApplication.
    static LibraryRuntime &instance();
    // The runtime object when it has been made, else none.
    static LibraryRuntime *existing();
    // Frees the runtime object (at the end of the QApplication; tests call it too).
    static void release();

    TAppExceptionDBX &errorLog() { return *m_errorLog; }

    // Sets the terminating state and ends the library's modal dialogs, as a
    // quit request does while one of them is shown.
    void terminate() override;

    // Shows the dialog modally and returns its result. While it runs, a quit
    // request of the application makes the library terminating.
    int runModal(QDialog &dialog);

private:
    LibraryRuntime();

    class QuitWatch;
    std::unique_ptr<TAppExceptionDBX> m_errorLog;
    std::unique_ptr<QuitWatch> m_quitWatch;
    QList<QPointer<QDialog>> m_modal;
};

// Hands the error being handled to the library's own exception handling
// (logged and shown). Never raises.
void reportLibraryError(std::exception_ptr error = std::current_exception()) noexcept;

} // namespace dlg
