#include "dialogs/statistics/StatistikArt.h"

#include "dialogs/art/DialogArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dlg::statart {

namespace {

// The sheet: 804 x 556 pixels at (40, 75).
constexpr QRect kSheet(40, 75, 804, 556);
constexpr int kLeftCaption = 80;
constexpr int kRightCaption = 470;
constexpr int kLeftValue = 230;
constexpr int kRightValue = 620;
constexpr int kValueWidth = 200;
constexpr int kValueHeight = 30;
constexpr int kFirstRow = 215;
constexpr int kRowStep = 56;

constexpr QRect valueAt(int left, int top)
{
    return QRect(left, top, kValueWidth, kValueHeight);
}

constexpr Figure left(const char *caption, int top)
{
    return Figure{caption, QPoint(kLeftCaption, top + 4), valueAt(kLeftValue, top)};
}

constexpr Figure right(const char *caption, int top)
{
    return Figure{caption, QPoint(kRightCaption, top + 4), valueAt(kRightValue, top)};
}

constexpr int row(int index)
{
    return kFirstRow + index * kRowStep;
}

const std::array<Figure, kFigureCount> kFigures = {
    left("Gesamtwert", 106),     right("Einkaufspreis", 106), left("Hefte", row(0)),
    right("gelesen", row(0)),    left("Serien", row(1)),      right("komplett", row(1)),
    left("Geschichten", row(2)), left("Künstler", row(3)),    left("Helden", row(4)),
    left("Zubehör", row(5)),     left("Gesamtwert", row(6)),  right("Einkaufspreis", row(6)),
};

} // namespace

const std::array<Figure, kFigureCount> &figures()
{
    return kFigures;
}

QRect sheetRect()
{
    return kSheet;
}

QRect headingStrip()
{
    return QRect(kSheet.left() + 12, 162, kSheet.width() - 24, 34);
}

QPixmap background(QSize size)
{
    return art::skinPicture(art::drawnPicture(size, [&](QPainter &p) {
        const QRectF window(QPointF(0, 0), QSizeF(size));

        // The panel: a dark green ground with a light rim.
        QPainterPath panel;
        panel.addRoundedRect(window.adjusted(2, 2, -2, -2), 30, 30);
        QLinearGradient ground(window.topLeft(), window.bottomRight());
        ground.setColorAt(0, QColor(22, 70, 52));
        ground.setColorAt(1, QColor(6, 24, 18));
        art::drawComicPanel(p, panel, ground, 4);
        p.setPen(QPen(art::comicYellow(), 2));
        p.drawRoundedRect(window.adjusted(8, 8, -8, -8), 24, 24);

        // The caption of the window.
        p.setPen(art::comicYellow());
        p.setFont(art::comicFont(26));
        p.drawText(QRect(kSheet.left(), 22, kSheet.width(), 40), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Vorschau Statistik"));

        // The sheet of figures with its painted captions.
        p.setPen(QPen(art::inkColour(), 3));
        p.setBrush(art::paperColour());
        p.drawRoundedRect(kSheet, 12, 12);
        p.fillRect(headingStrip(), QColor(22, 70, 52));
        p.setPen(QPen(QColor(190, 180, 150), 1, Qt::DotLine));
        for (int i = 0; i <= 6; ++i) {
            const int y = row(i) + kValueHeight + 10;
            p.drawLine(kSheet.left() + 24, y, kSheet.right() - 24, y);
        }
        p.setPen(art::inkColour());
        p.setFont(art::comicFont(20));
        for (const Figure &figure : kFigures)
            p.drawText(QRect(figure.captionAt, QSize(kLeftValue - kLeftCaption - 8, kValueHeight - 6)),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(figure.caption));
        p.setFont(art::comicFont(15, false));
        p.drawText(QRect(kLeftCaption, row(6) - 22, 300, 18), Qt::AlignLeft, QStringLiteral("davon Zubehör:"));

        // The status line under the sheet.
        p.setPen(art::paperColour());
        p.setFont(art::comicFont(17));
        p.drawText(QRect(kSheet.left() + 12, 648, 120, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Besitzer:"));
    }));
}

QPixmap printGlyph(int size)
{
    // A printer: its body, the sheet going in at the top and coming out below.
    return art::roundGlyph(size, art::comicBlue(), [](QPainter &p) {
        p.setPen(QPen(art::inkColour(), 3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(34, 22, 32, 22));
        p.setBrush(QColor(70, 70, 80));
        p.drawRoundedRect(QRectF(22, 40, 56, 24), 4, 4);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(32, 58, 36, 22));
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.drawLine(QPointF(38, 66), QPointF(62, 66));
        p.drawLine(QPointF(38, 72), QPointF(56, 72));
    });
}

QPixmap minimizeGlyph(int size)
{
    // A flat grey button, quieter than the round glyphs beside it.
    return art::drawnPicture(QSize(size, size), [&](QPainter &p) {
        p.setPen(QPen(art::inkColour(), qMax(2, size / 16)));
        p.setBrush(QColor(120, 130, 120));
        p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
        p.scale(size / 100.0, size / 100.0);
        p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 64), QPointF(68, 64));
    });
}

} // namespace dlg::statart
