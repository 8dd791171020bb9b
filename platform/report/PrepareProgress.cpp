#include "platform/report/PrepareProgress.h"

#include "platform/report/Report.h"

#include <QApplication>
#include <QProgressDialog>

namespace report {

PrepareProgress::PrepareProgress(Report& report) : m_report(report), m_previous(report.onProgress)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    m_dialog = std::make_unique<QProgressDialog>(QStringLiteral("Bericht wird erstellt …"), QStringLiteral("Abbrechen"), 0, 100);
    m_dialog->setWindowTitle(report.title().isEmpty() ? QStringLiteral("Bericht") : report.title());
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(700);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setValue(0);
    QObject::connect(m_dialog.get(), &QProgressDialog::canceled, &report, [&report] { report.cancel(); });
    report.onProgress = [this](Report& r, int percent) {
        if (m_previous)
            m_previous(r, percent);
        // A modal progress window processes the program's events as it moves.
        m_dialog->setValue(percent);
    };
}

PrepareProgress::~PrepareProgress()
{
    m_report.onProgress = m_previous;
}

} // namespace report
