#include "platform/widgets/Image.h"

#include <QPainter>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
}

void TImage::setPicture(const QPixmap &picture, Qt::TransformationMode scaling)
{
    m_picture = picture;
    m_scaling = scaling;
    m_scaled = QPixmap();
    update();
}

void TImage::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    if (!m_stretch) {
        painter.fillRect(rect(), palette().window());
        painter.drawPixmap(0, 0, m_picture);
        return;
    }
    if (m_scaling == Qt::FastTransformation) {
        painter.drawPixmap(rect(), m_picture);
        return;
    }
    if (m_scaled.size() != size())
        m_scaled = m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(0, 0, m_scaled);
}
