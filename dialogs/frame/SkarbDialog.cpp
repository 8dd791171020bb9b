#include "dialogs/frame/SkarbDialog.h"

#include "dialogs/frame/LibraryRuntime.h"

#include <QEvent>
#include <QIcon>
#include <QToolButton>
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

QToolButton *SkarbDialog::imageButton(QWidget *parent, const QString &name, const QPixmap &glyph, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(glyph));
    button->setIconSize(glyph.size());
    button->setCursor(Qt::PointingHandCursor);
    setHint(button, hint);
    return button;
}

bool SkarbDialog::event(QEvent *event)
{
    try {
        if (event->type() == QEvent::WindowActivate)
            FormActivate();
        return QDialog::event(event);
    } catch (...) {
        reportLibraryError();
        return true;
    }
}

} // namespace dlg
