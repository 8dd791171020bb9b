#pragma once

#include <QWidget>

class QLabel;
class QStatusBar;
class QTextEdit;

namespace dlg {

// The output of a verbose backup or restore: the service's lines, and the
// number of lines in the status bar. Closing the window frees it.
class TfrmVerbose : public QWidget
{
    Q_OBJECT

public:
    // A window of its own, owned by the service window.
    explicit TfrmVerbose(QWidget *owner);

    void AddLine(const QString &line);
    // "Zeile :" with the number of lines so far, in the first panel.
    void ShowLineCount();
    int LineCount() const;
    QStringList Lines() const;
    // The caret to the first line (shown from the top).
    void ToStart();

    QStatusBar *stbStatusBar = nullptr;
    QLabel *StatusPanels[3] = {};
    QTextEdit *edOutput = nullptr;
};

} // namespace dlg
