#pragma once

#include "core/exchange/ExportRun.h"

#include <QDialog>
#include <QIcon>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class TAppExceptionDBX;

// The progress window of the change export: starts the run a moment after
// it is shown, shows each table's progress and lets the user stop the run.
// While the run goes on, closing the window only asks it to stop; the window
// closes once the run has returned. The dialog's result is Accepted when the
// run finished without being stopped.
class TVDBXEXPORT : public QDialog, private ExportRunObserver {
    Q_OBJECT

public:
    TVDBXEXPORT(QWidget *owner, ExportRunSettings settings, const QString &caption, bool modal = true);
    ~TVDBXEXPORT() override;

    // The copy's progress callback.
    void ExportProgress(int current, int total, const QString &table);

    bool stopped() const { return m_stopped; }
    bool finished() const { return m_finished; }
    bool running() const { return m_running; }
    const ExportRun &run() const { return m_run; }

    QLabel *LblTabellenName;
    QLabel *LBLAnzDatenSaetze;
    QLabel *LblAktuellerDatensatz;
    QLabel *LblDFUE;
    QLabel *ProzentLabel;
    QProgressBar *ProgressBar;
    QPushButton *BitBtnCancel;
    QTimer *ProgTimer;
    TAppExceptionDBX *AppException1;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BitBtnCancelClick();
    void ProgTimerTimer();
    void requestClose();

    void copyProgress(int current, int total, const QString &table) override { ExportProgress(current, total, table); }
    void deletingTable(int index, int count, const QString &table) override;
    bool stopRequested() const override { return m_stopped; }

    QString m_caption;
    ExportRun m_run;
    bool m_stopped = false;
    bool m_finished = false;
    bool m_running = false;
    bool m_closing = false;
};
