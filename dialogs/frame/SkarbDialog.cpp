#include "dialogs/frame/SkarbDialog.h"

#include "dialogs/frame/LibraryRuntime.h"

#include <QEvent>
#include <QWidget>

namespace dlg {

SkarbDialog::SkarbDialog(QWidget *parent)
    : QDialog(parent)
{
}

void SkarbDialog::setHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(hint);
    widget->setToolTipDuration(kHintHidePause);
}

bool SkarbDialog::event(QEvent *event)
{
    try {
        return QDialog::event(event);
    } catch (...) {
        reportLibraryError();
        return true;
    }
}

} // namespace dlg
