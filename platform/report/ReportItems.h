#pragma once

#include "platform/report/Document.h"
#include "platform/report/ImageSource.h"
#include "platform/report/Units.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {
class DataSet;
class Field;
} // namespace data

namespace report {

class Band;
class Engine;
class Report;
struct BandInstance;
struct EvalContext;

// The lines drawn around an item's box.
struct FrameLines {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    double width = kLayoutPixelMm;
    QColor colour = Qt::black;

    bool any() const { return left || top || right || bottom; }
    static FrameLines all();
    static FrameLines bottomLine();
};

// Something printed on a band. Geometry in millimetres from the band's top
// left corner. An item whose left edge lies at or beyond the band's right
// edge stands beyond the page: only the exporters of texts receive it.
class Item {
public:
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    QRectF geometry() const { return m_geometry; }
    void setGeometry(const QRectF& geometry) { m_geometry = geometry; }
    void setGeometry(double left, double top, double width, double height) { m_geometry = QRectF(left, top, width, height); }
    double left() const { return m_geometry.left(); }
    double top() const { return m_geometry.top(); }
    double width() const { return m_geometry.width(); }
    double height() const { return m_geometry.height(); }
    double right() const { return m_geometry.right(); }
    void setLeft(double left) { m_geometry.moveLeft(left); }
    void setTop(double top) { m_geometry.moveTop(top); }
    void setWidth(double width) { m_geometry.setWidth(width); }
    void setHeight(double height) { m_geometry.setHeight(height); }

    // A disabled item prints nothing; print events may switch items of the
    // same band that come after them.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    const FrameLines& frame() const { return m_frame; }
    void setFrame(const FrameLines& frame) { m_frame = frame; }
    // The background; none (transparent) by default.
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }

    Band* band() const { return m_band; }
    Report* report() const;

protected:
    Item() = default;

    // Before a run (fields and fonts are resolved) and after it.
    virtual void prepare(Report& report) {}
    virtual void unprepare() {}
    // Adds what the item prints to the band; returns the bottom of what it
    // printed (its box's bottom, or lower when it stretched).
    virtual double print(EvalContext& context, BandInstance& band) = 0;

    // The background and the frame lines of a box.
    void addBackground(const QRectF& box, quint8 flags, BandInstance& band) const;
    void addFrame(const QRectF& box, quint8 flags, BandInstance& band) const;
    static quint8 placementFlags(const QRectF& box, const EvalContext& context);

private:
    friend class Band;
    friend class Engine;

    Band* m_band = nullptr;
    QString m_name;
    QRectF m_geometry = QRectF(0, 0, 20, 5);
    bool m_enabled = true;
    FrameLines m_frame;
    QColor m_colour;
};

// An item that prints text: one line, or several at line breaks and (with
// word wrap) between words. The text is printed at the top of its box; a
// stretching item grows to hold all its lines, any other is cut at its box.
class TextItem : public Item {
public:
    // Runs once when the item prints; may change the text.
    using PrintHandler = std::function<void(TextItem& item, QString& text)>;

    // The item's own font; without one it prints in the report's font.
    void setFont(const QFont& font) { m_font = font; }
    bool hasOwnFont() const { return m_font.has_value(); }
    QFont font() const;
    QColor textColour() const { return m_textColour; }
    void setTextColour(const QColor& colour) { m_textColour = colour; }

    TextAlign alignment() const { return m_alignment; }
    void setAlignment(TextAlign alignment) { m_alignment = alignment; }
    // Placed at the band's left edge, centre or right edge by the alignment.
    bool alignToBand() const { return m_alignToBand; }
    void setAlignToBand(bool on) { m_alignToBand = on; }
    // The width follows the text (the edge opposite the alignment stays).
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on) { m_wordWrap = on; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool on) { m_stretch = on; }

    PrintHandler onPrint;

    // The text as the item printed it last (after the print event).
    const QString& printedText() const { return m_printedText; }

protected:
    TextItem() = default;
    // The text to print; a page number in it is marked by its position and length.
    virtual QString printText(EvalContext& context, int& pageNumberAt, int& pageNumberLength) = 0;

    void prepare(Report& report) override;
    double print(EvalContext& context, BandInstance& band) override;

private:
    std::optional<QFont> m_font;
    QColor m_textColour = Qt::black;
    TextAlign m_alignment = TextAlign::Left;
    bool m_alignToBand = false;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_stretch = false;
    int m_fontId = -1;
    QString m_printedText;
};

// A fixed caption.
class Label : public TextItem {
public:
    explicit Label(QString caption = {}) : m_caption(std::move(caption)) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

protected:
    QString printText(EvalContext& context, int& at, int& length) override;

private:
    QString m_caption;
};

// The display text of a field of the current record. A display mask such as
// "#,##0.00" formats numbers with thousands separators and fixed decimals.
class FieldText : public TextItem {
public:
    explicit FieldText(QString fieldName = {}) : m_fieldName(std::move(fieldName)) {}
    // The dataset read; without one, the report's.
    data::DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(data::DataSet* dataSet) { m_dataSet = dataSet; }
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name) { m_fieldName = name; }
    const QString& displayMask() const { return m_displayMask; }
    void setDisplayMask(const QString& mask) { m_displayMask = mask; }

protected:
    void prepare(Report& report) override;
    void unprepare() override { m_field = nullptr; }
    QString printText(EvalContext& context, int& at, int& length) override;

private:
    data::DataSet* m_dataSet = nullptr;
    QString m_fieldName;
    QString m_displayMask;
    data::Field* m_field = nullptr;
};

// Parts joined by "+": literals in single quotes ('it''s'), fields as [NAME],
// NAME or Table.NAME (read from the item's dataset, else the report's, whatever
// the table name says), numbers, PAGENUMBER, DATE and TIME.
class Expr : public TextItem {
public:
    // Raises ReportError for an expression it cannot read.
    explicit Expr(const QString& expression = {});
    const QString& expression() const { return m_expression; }
    void setExpression(const QString& expression);
    data::DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(data::DataSet* dataSet) { m_dataSet = dataSet; }

    struct Part {
        enum Kind { Literal, Field, PageNumber, Date, Time } kind = Literal;
        QString text; // the literal or the field name
        data::Field* field = nullptr;
    };

protected:
    void prepare(Report& report) override;
    void unprepare() override;
    QString printText(EvalContext& context, int& at, int& length) override;

private:
    QString m_expression;
    std::vector<Part> m_parts;
    data::DataSet* m_dataSet = nullptr;
};

// Lines of text, word-wrapped by default.
class Memo : public TextItem {
public:
    Memo();
    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }
    void setText(const QString& text);

protected:
    QString printText(EvalContext& context, int& at, int& length) override;

private:
    QStringList m_lines;
};

enum class SysDataKind { Date, Time, DateTime, PageNumber, ReportTitle };

// A value of the run: the print date and time, the page number or the
// report's title, after a fixed text.
class SysData : public TextItem {
public:
    explicit SysData(SysDataKind kind = SysDataKind::PageNumber, QString text = {})
        : m_kind(kind), m_text(std::move(text)) {}
    SysDataKind kind() const { return m_kind; }
    void setKind(SysDataKind kind) { m_kind = kind; }
    // Printed before the value ("Seite : ").
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

protected:
    QString printText(EvalContext& context, int& at, int& length) override;

private:
    SysDataKind m_kind;
    QString m_text;
};

// The texts SysData prints for a run's date and time.
QString printedDate(const QDateTime& printed);
QString printedTime(const QDateTime& printed);
QString printedDateTime(const QDateTime& printed);

// A picture from a blob field of the current record, or from a source that
// a callback hands out as the item prints. Stretched into its box, or at
// its own size (1/96 inch per pixel), centred when asked and cut at the box.
class Image : public Item {
public:
    using SourceProvider = std::function<std::shared_ptr<const ImageSource>(Image& item)>;

    Image() = default;
    data::DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(data::DataSet* dataSet) { m_dataSet = dataSet; }
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name) { m_fieldName = name; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool on) { m_stretch = on; }
    bool center() const { return m_center; }
    void setCenter(bool on) { m_center = on; }
    // Decodes the field's bytes (Qt's readers when there is none).
    void setDecoder(ImageSource::Decoder decoder) { m_decoder = std::move(decoder); }
    // Reduces large pictures before they are drawn (Qt's smooth scaling when there is none).
    void setResizer(ImageSource::Resizer resizer) { m_resizer = std::move(resizer); }
    // Replaces the field as the picture's origin.
    SourceProvider sourceProvider;

protected:
    void prepare(Report& report) override;
    void unprepare() override { m_field = nullptr; }
    double print(EvalContext& context, BandInstance& band) override;

private:
    data::DataSet* m_dataSet = nullptr;
    QString m_fieldName;
    bool m_stretch = false;
    bool m_center = true;
    ImageSource::Decoder m_decoder;
    ImageSource::Resizer m_resizer;
    data::Field* m_field = nullptr;
};

enum class ShapeKind { HorizontalLine, VerticalLine, Rectangle };

// A line through the middle of its box, or a rectangle around it.
class Shape : public Item {
public:
    explicit Shape(ShapeKind kind = ShapeKind::HorizontalLine) : m_kind(kind) {}
    ShapeKind kind() const { return m_kind; }
    void setKind(ShapeKind kind) { m_kind = kind; }
    double penWidth() const { return m_penWidth; }
    void setPenWidth(double width) { m_penWidth = width; }
    QColor penColour() const { return m_penColour; }
    void setPenColour(const QColor& colour) { m_penColour = colour; }

protected:
    double print(EvalContext& context, BandInstance& band) override;

private:
    ShapeKind m_kind;
    double m_penWidth = kLayoutPixelMm;
    QColor m_penColour = Qt::black;
};

} // namespace report
