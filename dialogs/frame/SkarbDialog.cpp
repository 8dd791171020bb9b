#include "dialogs/frame/SkarbDialog.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"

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

TfcImageBtn *SkarbDialog::imageButton(QWidget *parent, const QString &name, const QPixmap &glyph, const QString &hint)
{
    auto *button = new TfcImageBtn(glyph, hint, parent);
    button->setObjectName(name);
    setHint(button, hint);
    return button;
}

void SkarbDialog::setSkin(const QPixmap &picture)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(picture.deviceIndependentSize().toSize());
    m_skin = new TfcImageForm(this);
    m_skin->setGeometry(rect());
    m_skin->setTransparentColor(art::cutOutColour());
    m_skin->setPicture(art::skinPicture(picture));
    m_skin->lower();
    m_skin->applyShape();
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
