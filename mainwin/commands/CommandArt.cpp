#include "mainwin/commands/CommandArt.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>

namespace commandart {

namespace {

const QColor kGold(250, 196, 48);

QPixmap drawCommand(const QString &label)
{
    QImage picture(CommandSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(1, 1, CommandSize.width() - 2, CommandSize.height() - 2);
    QLinearGradient face(0, 0, 0, CommandSize.height());
    face.setColorAt(0, QColor(70, 78, 120));
    face.setColorAt(1, QColor(28, 32, 60));
    p.setPen(QPen(QColor(250, 196, 48, 160), 1.2));
    p.setBrush(face);
    p.drawRoundedRect(plate, 7, 7);
    // A gold dot in front of the label, like a bullet of a menu.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(12, plate.center().y()), 3, 3);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    const QRectF text = plate.adjusted(22, 0, -6, 0);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font).elidedText(label, Qt::ElideRight, int(text.width())));
    p.end();
    return QPixmap::fromImage(picture);
}

} // namespace

QPixmap commandGlyph(const QString &label)
{
    static QHash<QString, QPixmap> drawn;
    auto found = drawn.constFind(label);
    if (found != drawn.constEnd())
        return *found;
    return *drawn.insert(label, drawCommand(label));
}

} // namespace commandart
