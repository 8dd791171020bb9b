#pragma once

#include <functional>
#include <memory>

class QProgressDialog;

namespace report {

class Report;

// While it lives, a long run of the report shows a progress window with
// "Abbrechen" (which cancels the run) and keeps the program's windows alive.
class PrepareProgress {
public:
    explicit PrepareProgress(Report& report);
    ~PrepareProgress();
    PrepareProgress(const PrepareProgress&) = delete;
    PrepareProgress& operator=(const PrepareProgress&) = delete;

private:
    Report& m_report;
    std::function<void(Report&, int)> m_previous;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace report
