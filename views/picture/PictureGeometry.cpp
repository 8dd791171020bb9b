#include "views/picture/PictureGeometry.h"

namespace picture {

void RotateBitmap90(QImage &image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return;
    const QImage old = image.convertToFormat(QImage::Format_RGB32);
    const int oldWidth = old.width(), oldHeight = old.height();
    QImage turned(oldHeight, oldWidth, QImage::Format_RGB888);
    if (turned.isNull())
        return;
    // New row y takes column y of the old picture, read from its bottom row up.
    for (int y = 0; y < oldWidth; ++y) {
        uchar *out = turned.scanLine(y);
        for (int x = 0; x < oldHeight; ++x) {
            const QRgb p = reinterpret_cast<const QRgb *>(old.constScanLine(oldHeight - 1 - x))[y];
            out[x * 3] = uchar(qRed(p));
            out[x * 3 + 1] = uchar(qGreen(p));
            out[x * 3 + 2] = uchar(qBlue(p));
        }
    }
    image = turned;
}

QSizeF FitPictureToPage(double w, double h, double pageWidth, double pageHeight)
{
    double width = w, height = h;
    if (w <= 0 || h <= 0)
        return QSizeF(0, 0);
    const double ratio = w / h;
    if (pageWidth > width && pageHeight > height) {
        if (height <= width) {
            width = pageWidth;
            height = width / ratio;
        } else {
            height = pageHeight;
            width = height * ratio;
        }
    }
    if (pageWidth < width) {
        width = pageWidth;
        height = width / ratio;
    }
    if (pageHeight < height) {
        height = pageHeight;
        width = height * ratio;
    }
    return QSizeF(width, height);
}

QRect NaturalPictureRect(QSize picture, QSize client, bool center)
{
    QRect rect(QPoint(0, 0), picture);
    if (center)
        rect.translate((client.width() - picture.width()) / 2, (client.height() - picture.height()) / 2);
    return rect;
}

} // namespace picture
