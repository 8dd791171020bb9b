#include "platform/widgets/ImageButton.h"

#include <QPainter>

TfcImageBtn::TfcImageBtn(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

TfcImageBtn::TfcImageBtn(const QPixmap &picture, const QString &hint, QWidget *parent)
    : TfcImageBtn(parent)
{
    setPicture(picture);
    setToolTip(hint);
}

void TfcImageBtn::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    if (!picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
    updateGeometry();
    update();
}

QSize TfcImageBtn::sizeHint() const
{
    return m_picture.isNull() ? QSize(24, 24) : m_picture.deviceIndependentSize().toSize();
}

void TfcImageBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (!isEnabled())
        painter.setOpacity(0.4);
    painter.drawPixmap(offset, m_picture);
    if (isEnabled() && (m_hot || isChecked())) {
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.setOpacity(isChecked() ? 0.25 : 0.18);
        QPixmap glow = m_picture;
        glow.fill(Qt::transparent);
        QPainter mask(&glow);
        mask.drawPixmap(0, 0, m_picture);
        mask.setCompositionMode(QPainter::CompositionMode_SourceIn);
        mask.fillRect(glow.rect(), Qt::white);
        mask.end();
        painter.drawPixmap(offset, glow);
    }
}

void TfcImageBtn::enterEvent(QEnterEvent *event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TfcImageBtn::leaveEvent(QEvent *event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}
