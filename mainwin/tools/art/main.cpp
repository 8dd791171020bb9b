// Draws the pictures of the main window at build time and writes each into
// the given folder as NAME.pix, ready to be built into the program's
// resources: the skin, the glyphs of the buttons, the letters and the tray
// icon's frames, and the skin's shape: every red pixel of the skin is cut
// out of the window.
//   skarb-art <folder>
#include "mainwin/MainSkin.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/RawPicture.h"

#include <QDataStream>
#include <QFile>
#include <QDir>
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace skin {

namespace {

const QColor kGold(250, 196, 48);
const QColor kDeep(16, 22, 48);
const QColor kPanel(30, 40, 78);

QPainterPath bodyOutline()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(2, 2, Width - 4, Height - 4), 34, 34);
    // A notch in the top edge between title and eyes.
    QPainterPath notch;
    notch.addRoundedRect(QRectF(560, -20, 200, 34), 14, 14);
    return path.subtracted(notch);
}

void star(QPainter &p, const QPointF &centre, double outer, double inner, double turn)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = turn + i * M_PI / 5.0 - M_PI / 2.0;
        points << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.drawPolygon(points);
}

QImage drawSkin()
{
    QImage pixmap(Width, Height, QImage::Format_RGB32);
    pixmap.fill(CutOut);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPainterPath body = bodyOutline();
    QLinearGradient metal(0, 0, 0, Height);
    metal.setColorAt(0.0, QColor(58, 70, 120));
    metal.setColorAt(0.08, QColor(34, 44, 88));
    metal.setColorAt(1.0, QColor(20, 26, 56));
    p.fillPath(body, metal);
    p.setPen(QPen(kGold, 4));
    p.drawPath(body);

    p.setRenderHint(QPainter::Antialiasing, true);
    // Title band.
    QLinearGradient band(0, 10, 0, 66);
    band.setColorAt(0, QColor(90, 104, 170));
    band.setColorAt(1, QColor(40, 50, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(QRectF(20, 16, 530, 46), 20, 20);
    p.setBrush(kGold);
    star(p, QPointF(52, 39), 17, 7, 0.2);
    QFont title(QStringLiteral("Liberation Sans"), 22, QFont::Black);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRectF(82, 18, 400, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Heftarchiv"));
    p.setPen(kGold);
    p.drawText(QRectF(80, 16, 400, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Heftarchiv"));

    // Inset panels for the pages, the outlook bar, the letters and the status.
    auto inset = [&p](const QRectF &r, int radius) {
        p.setPen(QPen(QColor(8, 10, 24), 2));
        p.setBrush(kDeep);
        p.drawRoundedRect(r.adjusted(-4, -4, 4, 4), radius, radius);
    };
    inset(PageArea, 12);
    inset(OutlookArea, 12);
    inset(LetterBar, 8);
    inset(StatusArea, 8);
    // Rivets along the frame.
    p.setPen(Qt::NoPen);
    for (int y = 110; y < 640; y += 48) {
        QRadialGradient rivet(QPointF(10, y), 5);
        rivet.setColorAt(0, QColor(255, 240, 180));
        rivet.setColorAt(1, QColor(150, 110, 20));
        p.setBrush(rivet);
        p.drawEllipse(QPointF(11, y), 4, 4);
        p.drawEllipse(QPointF(Width - 12, y), 4, 4);
    }
    return pixmap;
}

// An empty picture to draw a glyph on: transparent where nothing is drawn.
QImage transparentPicture(const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

QImage drawGlyph(Glyph which)
{
    const QSize size = glyphSize(which);
    QImage pixmap = transparentPicture(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    const bool round = which == Glyph::Minimize || which == Glyph::Close || which == Glyph::Www || which == Glyph::Filler;
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, which == Glyph::Close ? QColor(230, 80, 60) : QColor(96, 112, 180));
    face.setColorAt(1, which == Glyph::Close ? QColor(140, 30, 20) : QColor(40, 50, 100));
    p.setPen(QPen(kGold, 2));
    p.setBrush(face);
    if (round)
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    else
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
    const QPointF c = r.center();
    const double s = qMin(r.width(), r.height()) / 2.0 - 6;
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (which) {
    case Glyph::Minimize:
        p.drawLine(c + QPointF(-s * 0.6, s * 0.4), c + QPointF(s * 0.6, s * 0.4));
        break;
    case Glyph::Close:
        p.drawLine(c + QPointF(-s * 0.55, -s * 0.55), c + QPointF(s * 0.55, s * 0.55));
        p.drawLine(c + QPointF(s * 0.55, -s * 0.55), c + QPointF(-s * 0.55, s * 0.55));
        break;
    case Glyph::DruckListen: // a printer with a list
        p.drawRect(QRectF(c.x() - s, c.y() - s * 0.2, 2 * s, s * 0.9));
        p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s, 1.2 * s, s * 0.8));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(c.x() - s * 0.4, c.y() - s * 0.8 + i * s * 0.22), QPointF(c.x() + s * 0.4, c.y() - s * 0.8 + i * s * 0.22));
        break;
    case Glyph::DruckDetail: // a page with a picture
        p.drawRect(QRectF(c.x() - s * 0.7, c.y() - s, 1.4 * s, 2 * s));
        p.drawEllipse(QPointF(c.x(), c.y() - s * 0.3), s * 0.35, s * 0.35);
        p.drawLine(QPointF(c.x() - s * 0.4, c.y() + s * 0.5), QPointF(c.x() + s * 0.4, c.y() + s * 0.5));
        break;
    case Glyph::Transfer: // two arrows
        p.drawLine(c + QPointF(-s, -s * 0.35), c + QPointF(s, -s * 0.35));
        p.drawLine(c + QPointF(s, -s * 0.35), c + QPointF(s * 0.6, -s * 0.7));
        p.drawLine(c + QPointF(s, s * 0.35), c + QPointF(-s, s * 0.35));
        p.drawLine(c + QPointF(-s, s * 0.35), c + QPointF(-s * 0.6, s * 0.7));
        break;
    case Glyph::Ansicht: // an eye
        p.drawEllipse(c, s, s * 0.55);
        p.setBrush(Qt::white);
        p.drawEllipse(c, s * 0.25, s * 0.25);
        break;
    case Glyph::Extras: // a spanner
        p.drawLine(c + QPointF(-s * 0.7, s * 0.7), c + QPointF(s * 0.2, -s * 0.2));
        p.drawArc(QRectF(c.x() - s * 0.1, c.y() - s, s, s), 200 * 16, 250 * 16);
        break;
    case Glyph::Hilfe: {
        QFont f(QStringLiteral("Liberation Sans"), int(s * 1.3), QFont::Black);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Www: // a globe
        p.drawEllipse(c, s, s);
        p.drawEllipse(c, s * 0.45, s);
        p.drawLine(c + QPointF(-s, 0), c + QPointF(s, 0));
        break;
    case Glyph::Filler:
        p.setBrush(QColor(250, 196, 48, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, s * 0.5, s * 0.5);
        break;
    }
    return pixmap;
}

QImage drawLetter(QChar letter)
{
    QImage pixmap = transparentPicture(LetterSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 24);
    face.setColorAt(0, QColor(96, 112, 180));
    face.setColorAt(1, QColor(40, 50, 100));
    p.setPen(QPen(QColor(250, 196, 48), 1.5));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1, 1, 24, 22), 6, 6);
    QFont f(QStringLiteral("Liberation Sans"), 10, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 26, 24), Qt::AlignCenter, QString(letter));
    return pixmap;
}

QImage drawTrayFrame(int frame)
{
    QImage pixmap = transparentPicture(TraySize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A comic book with a star that turns.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(QRectF(5, 3, 22, 27));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(QRectF(8, 7, 16, 10));
    p.setBrush(kGold);
    p.setPen(QPen(Qt::black, 1));
    star(p, QPointF(16, 23), 6.5, 2.8, frame * M_PI / 10.0);
    return pixmap;
}

} // namespace

} // namespace skin

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    auto write = [&](const QImage &picture, const QString &name) {
        const QString file = folder.filePath(name + QStringLiteral(".pix"));
        if (!pix::WriteRawPicture(picture, file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            written = false;
        }
    };
    const QImage skinPicture = skin::drawSkin();
    write(skinPicture, skin::skinName());
    // The skin's shape goes with it, so that the program need not work it out at start.
    QFile shape(folder.filePath(skin::skinShapeName()));
    if (shape.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QDataStream out(&shape);
        out << TfcImageForm::opaqueRegion(QPixmap::fromImage(skinPicture), skin::CutOut);
    }
    if (shape.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(shape.fileName()));
        written = false;
    }
    for (skin::Glyph which : skin::AllGlyphs)
        write(skin::drawGlyph(which), skin::glyphName(which));
    for (char c = 'A'; c <= 'Z'; ++c)
        write(skin::drawLetter(QChar(c)), skin::letterName(QChar(c)));
    for (int frame = 0; frame < skin::TrayFrames; ++frame)
        write(skin::drawTrayFrame(frame), skin::trayName(frame));
    return written ? 0 : 1;
}
