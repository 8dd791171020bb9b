#pragma once

#include "platform/report/ImageSource.h"

#include <QColor>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

namespace report {

enum class BandType { Title, PageHeader, ColumnHeader, Detail, PageFooter };
enum class TextAlign : quint8 { Left, Center, Right };

struct Margins {
    double left = 10;
    double top = 10;
    double right = 10;
    double bottom = 10;
};

// Flags of the elements of a page.
enum ElementFlag : quint8 {
    // The text is wider than its box: outputs show the characters inside the box.
    Clipped = 1,
    // Placed beyond the band's right edge: only the exporters of texts receive it.
    OffPage = 2,
    // A further line of the same item as the text before it.
    Continued = 4,
    // The line reaches below its item's box: outputs cut it at the box.
    ClippedBelow = 8,
};

// One line of text in its box; all measures in millimetres from the paper's
// top left corner. The text's width was measured once (FontRegistry).
struct TextRun {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float textWidth = 0;
    quint16 font = 0;
    TextAlign align = TextAlign::Left;
    quint8 flags = 0;
    QRgb colour = 0xff000000;
    QString text;

    // Where the text starts: its box's left edge moved by the alignment.
    double textLeft() const
    {
        switch (align) {
        case TextAlign::Left: break;
        case TextAlign::Center: return left + (width - textWidth) / 2.0;
        case TextAlign::Right: return left + width - textWidth;
        }
        return left;
    }
    bool isOffPage() const { return flags & OffPage; }
};

struct LineRun {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    float width = 0; // pen width
    QRgb colour = 0xff000000;
    quint8 flags = 0;
};

struct FillRun {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    QRgb colour = 0xffffffff;
};

// A picture: its box, how it fills the box, and where it comes from.
struct PictureRun {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool stretch = false;
    bool center = true;
    quint8 flags = 0;
    QRgb background = 0; // 0: none
    std::shared_ptr<const ImageSource> source;
};

// A band as it was placed: its kind, its place on the page and the texts and
// pictures that came from it (index ranges into the page's lists).
struct BandRun {
    BandType type = BandType::Detail;
    float top = 0;
    float height = 0;
    quint32 firstText = 0;
    quint32 endText = 0;
    quint32 firstPicture = 0;
    quint32 endPicture = 0;
};

struct Page {
    std::vector<FillRun> fills;
    std::vector<PictureRun> pictures;
    std::vector<LineRun> lines;
    std::vector<TextRun> texts;
    std::vector<BandRun> bands;
};

// The page model of a report run: what preview, printer, PDF and the
// exporters show. Fonts are ids of the FontRegistry.
class Document {
public:
    QString title;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    Margins margins;
    std::vector<Page> pages;
    // The run was cancelled; the pages hold what was printed until then.
    bool cancelled = false;

    int pageCount() const { return int(pages.size()); }
    // Paper size in millimetres, turned by the orientation.
    QSizeF paperSize() const;
    QPageLayout pageLayout() const;
};

} // namespace report
