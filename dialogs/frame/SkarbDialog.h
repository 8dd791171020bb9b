#pragma once

#include <QDialog>

class QWidget;

namespace dlg {

// What every dialog of the library shares: an error in one of its event
// handlers goes to the library's own handling and the dialog stays open;
// hints stay up for five seconds.
class SkarbDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SkarbDialog(QWidget *parent = nullptr);

    // How long a hint of the library's dialogs stays up.
    static constexpr int kHintHidePause = 5000;
    static void setHint(QWidget *widget, const QString &hint);

protected:
    bool event(QEvent *event) override;
};

} // namespace dlg
