#include "platform/widgets/Image.h"

#include <QPainter>

namespace {

// The colour of a small picture that has only one; none for any other.
std::optional<QColor> plainColour(const QPixmap &picture)
{
    if (picture.isNull() || picture.width() * picture.height() > 32 * 32)
        return std::nullopt;
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb first = image.pixel(0, 0);
    if (qAlpha(first) != 255)
        return std::nullopt;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return std::nullopt;
    return QColor::fromRgb(first);
}

} // namespace

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
}

void TImage::setPicture(const QPixmap &picture, Qt::TransformationMode scaling)
{
    m_picture = picture;
    m_scaling = scaling;
    m_scaled = QPixmap();
    m_plain = plainColour(picture);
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
    if (m_plain) {
        painter.fillRect(rect(), *m_plain);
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
