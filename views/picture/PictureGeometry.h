#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace picture {

// Turns the image by 90 degrees clockwise in place; the result has 24-bit
// pixels (QImage::Format_RGB888). An empty image stays as it is.
void RotateBitmap90(QImage &image);

// The print size of a picture of w × h on a page of the given size: the
// picture is enlarged to fill the page's width or height when it is smaller
// than the page both ways, then reduced until it fits, keeping its proportions.
QSizeF FitPictureToPage(double w, double h, double pageWidth, double pageHeight);

// Where a picture of natural size is drawn in a client area: at the top left,
// or moved by (client − picture) div 2 when centred (div truncates toward zero,
// so a picture larger than the area is shifted left and up).
QRect NaturalPictureRect(QSize picture, QSize client, bool center);

} // namespace picture
