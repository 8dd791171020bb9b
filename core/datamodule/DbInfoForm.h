#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

// The database-activity form: counts the rows a move writes (one INSERT
// statement per row in the statement trace), shows the percentage of the
// expected rows and lets the user ask the move to stop. It is not modal and
// never takes the focus; while it is shown the job state is busy (JobState.h).
class Tfmdbinfo : public QDialog
{
public:
    static QString baseCaption();

    explicit Tfmdbinfo(QWidget *parent = nullptr);

    QLabel *LabelProzent;
    QProgressBar *SkarbDBProgressBar;
    QPushButton *BitBtnCancel;
    QStatusBar *SkarbDBStatusBar;

    bool cancelled() const { return m_cancel; }
    void setCancelled(bool cancelled) { m_cancel = cancelled; }
    int expectedRows() const { return m_expected; }
    void setExpectedRows(int rows) { m_expected = rows; }
    int countedRows() const { return m_counted; }
    bool traceActive() const { return m_traceActive; }
    // Starts listening to the statement trace.
    void activateProgress() { m_traceActive = true; }

    // One message of the statement trace.
    void SkarbDBProgressTrace(const QString &message);
    // Asked by a running move at each of its steps: true to stop it.
    bool SkarbDBProgressProgress() const { return m_cancel; }
    void BitBtnCancelClick();

    // The second status panel (the counted rows).
    QString countPanelText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_messagePanel;
    QLabel *m_countPanel;
    bool m_cancel = false;
    int m_expected = 0;
    int m_counted = 0;
    bool m_traceActive = false;
};

// Shows the activity form for a move of `expected` rows (0 or less: nothing
// is counted). Freed with its owner at the latest. Never raises.
void ShowDbInfoForm(QObject *owner, int expected, const QString &caption);
// Shows the final state for two seconds and frees the form.
void CloseDbInfoForm();
// The shown activity form, or nullptr.
Tfmdbinfo *fmdbinfo();
