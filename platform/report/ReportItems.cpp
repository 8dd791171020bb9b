#include "platform/report/ReportItems.h"

#include "platform/data/DataSet.h"
#include "platform/data/GermanFormat.h"
#include "platform/report/Band.h"
#include "platform/report/Evaluation.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double kEpsilon = 1e-6;

QRgb rgba(const QColor& colour)
{
    return colour.isValid() ? colour.rgba() : 0;
}

bool isVisibleColour(const QColor& colour)
{
    return colour.isValid() && colour.alpha() > 0;
}

} // namespace

FrameLines FrameLines::all()
{
    FrameLines frame;
    frame.left = frame.top = frame.right = frame.bottom = true;
    return frame;
}

FrameLines FrameLines::bottomLine()
{
    FrameLines frame;
    frame.bottom = true;
    return frame;
}

// ---- Item

Item::~Item() = default;

Report* Item::report() const
{
    return m_band ? &m_band->report() : nullptr;
}

quint8 Item::placementFlags(const QRectF& box, const EvalContext& context)
{
    return box.left() >= context.bandWidth - kEpsilon ? quint8(OffPage) : quint8(0);
}

void Item::addBackground(const QRectF& box, quint8 flags, BandInstance& band) const
{
    if (isVisibleColour(m_colour) && !(flags & OffPage))
        band.fills.push_back({float(box.left()), float(box.top()), float(box.width()), float(box.height()), m_colour.rgba()});
}

void Item::addFrame(const QRectF& box, quint8 flags, BandInstance& band) const
{
    if (!m_frame.any())
        return;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        band.lines.push_back({float(x1), float(y1), float(x2), float(y2), float(m_frame.width), m_frame.colour.rgba(), flags});
    };
    if (m_frame.top)
        line(box.left(), box.top(), box.right(), box.top());
    if (m_frame.bottom)
        line(box.left(), box.bottom(), box.right(), box.bottom());
    if (m_frame.left)
        line(box.left(), box.top(), box.left(), box.bottom());
    if (m_frame.right)
        line(box.right(), box.top(), box.right(), box.bottom());
}

// ---- TextItem

QFont TextItem::font() const
{
    if (m_font)
        return *m_font;
    if (const Report* r = report())
        return r->font();
    return reportFont(QStringLiteral("Arial"), 10);
}

void TextItem::prepare(Report&)
{
    m_fontId = FontRegistry::instance().intern(font());
}

double TextItem::print(EvalContext& context, BandInstance& band)
{
    int pageAt = -1;
    int pageLength = 0;
    QString text = printText(context, pageAt, pageLength);
    if (onPrint) {
        const QString before = text;
        onPrint(*this, text);
        if (text != before)
            pageAt = -1;
    }
    m_printedText = text;
    if (m_fontId < 0)
        prepare(context.report);

    const FontRegistry& fonts = FontRegistry::instance();
    const double lineHeight = fonts.lineSpacing(m_fontId);
    QRectF box = geometry();
    const QStringList lines = breakLines(text, m_fontId, m_wordWrap && !m_autoSize ? box.width() : 0.0);
    std::vector<double> widths;
    widths.reserve(size_t(lines.size()));
    double widest = 0;
    for (const QString& line : lines) {
        widths.push_back(fonts.width(m_fontId, line));
        widest = std::max(widest, widths.back());
    }
    if (m_autoSize) {
        switch (m_alignment) {
        case TextAlign::Left: break;
        case TextAlign::Center: box.moveLeft(box.center().x() - widest / 2.0); break;
        case TextAlign::Right: box.moveLeft(box.right() - widest); break;
        }
        box.setWidth(widest);
    }
    if (m_alignToBand) {
        switch (m_alignment) {
        case TextAlign::Left: box.moveLeft(0); break;
        case TextAlign::Center: box.moveLeft((context.bandWidth - box.width()) / 2.0); break;
        case TextAlign::Right: box.moveLeft(context.bandWidth - box.width()); break;
        }
    }
    if (m_stretch)
        box.setHeight(std::max(box.height(), lines.size() * lineHeight));

    const quint8 flags = placementFlags(box, context);
    addBackground(box, flags, band);
    addFrame(box, flags, band);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double top = box.top() + double(i) * lineHeight;
        const bool overflows = top + lineHeight > box.bottom() + kEpsilon;
        // Lines below the box are cut off; the first one is always printed.
        if (i > 0 && overflows)
            break;
        TextRun run;
        run.left = float(box.left());
        run.top = float(top);
        run.width = float(box.width());
        run.height = float(lineHeight);
        run.textWidth = float(widths[size_t(i)]);
        run.font = quint16(m_fontId);
        run.align = m_alignment;
        run.flags = flags;
        if (i > 0)
            run.flags |= Continued;
        // The only line, taller than the box: its box ends with the item's.
        if (overflows) {
            run.flags |= ClippedBelow;
            run.height = float(std::max(0.0, box.bottom() - top));
        }
        if (widths[size_t(i)] > box.width() + 1e-4)
            run.flags |= Clipped;
        run.colour = m_textColour.rgba();
        run.text = lines[i];
        if (pageAt >= 0 && lines.size() == 1)
            band.pageNumbers.push_back({band.texts.size(), pageAt, pageLength});
        band.texts.push_back(std::move(run));
    }
    return box.bottom();
}

// ---- Label

QString Label::printText(EvalContext&, int&, int&)
{
    return m_caption;
}

// ---- FieldText

namespace {

// A mask such as "#,##0.00": thousands separators when it has a comma, the
// decimals it shows after its point.
QString formatByMask(double value, const QString& mask)
{
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (point >= 0)
        for (qsizetype i = point + 1; i < mask.size() && (mask[i] == QLatin1Char('0') || mask[i] == QLatin1Char('#')); ++i)
            ++decimals;
    return mask.contains(QLatin1Char(',')) ? data::german::formatNumber(value, decimals)
                                           : data::german::formatFixed(value, decimals);
}

QString fieldText(const data::Field& field, const QString& mask)
{
    if (field.isNull())
        return {};
    if (!mask.isEmpty() && field.isNumeric())
        return formatByMask(field.asFloat(), mask);
    if (field.dataType() == data::FieldType::Memo)
        return field.asString();
    return field.displayText();
}

} // namespace

void FieldText::prepare(Report& report)
{
    TextItem::prepare(report);
    data::DataSet* ds = m_dataSet ? m_dataSet : report.dataSet();
    // A field the dataset does not have prints nothing.
    m_field = ds ? ds->findField(m_fieldName) : nullptr;
}

QString FieldText::printText(EvalContext&, int&, int&)
{
    return m_field ? fieldText(*m_field, m_displayMask) : QString();
}

// ---- Expr

namespace {

[[noreturn]] void badExpression(const QString& expression)
{
    throw ReportError(QStringLiteral("Ungültiger Ausdruck: %1").arg(expression));
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

std::vector<Expr::Part> parseExpression(const QString& text)
{
    std::vector<Expr::Part> parts;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && text[i].isSpace())
            ++i;
    };
    skipBlanks();
    if (i == n)
        return parts;
    for (;;) {
        skipBlanks();
        if (i == n)
            badExpression(text);
        Expr::Part part;
        const QChar c = text[i];
        if (c == QLatin1Char('\'')) {
            ++i;
            for (;;) {
                if (i == n)
                    badExpression(text);
                if (text[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('\'')) {
                        part.text += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                part.text += text[i++];
            }
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = text.indexOf(QLatin1Char(']'), i);
            if (close < 0)
                badExpression(text);
            part.kind = Expr::Part::Field;
            part.text = text.mid(i + 1, close - i - 1).trimmed();
            if (part.text.isEmpty())
                badExpression(text);
            i = close + 1;
        } else if (c.isDigit()) {
            const qsizetype start = i;
            while (i < n && (text[i].isDigit() || text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')))
                ++i;
            part.text = text.mid(start, i - start);
        } else if (isNameChar(c)) {
            qsizetype start = i;
            while (i < n && isNameChar(text[i]))
                ++i;
            QString name = text.mid(start, i - start);
            if (i < n && text[i] == QLatin1Char('.')) {
                // Table.FIELD: the table's name is not used, the field is read from the bound dataset.
                start = ++i;
                while (i < n && isNameChar(text[i]))
                    ++i;
                name = text.mid(start, i - start);
                if (name.isEmpty())
                    badExpression(text);
                part.kind = Expr::Part::Field;
            } else if (name.compare(QLatin1String("PAGENUMBER"), Qt::CaseInsensitive) == 0) {
                part.kind = Expr::Part::PageNumber;
            } else if (name.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0) {
                part.kind = Expr::Part::Date;
            } else if (name.compare(QLatin1String("TIME"), Qt::CaseInsensitive) == 0) {
                part.kind = Expr::Part::Time;
            } else {
                part.kind = Expr::Part::Field;
            }
            part.text = name;
        } else {
            badExpression(text);
        }
        parts.push_back(std::move(part));
        skipBlanks();
        if (i == n)
            break;
        if (text[i] != QLatin1Char('+'))
            badExpression(text);
        ++i;
    }
    return parts;
}

} // namespace

Expr::Expr(const QString& expression)
{
    setExpression(expression);
}

void Expr::setExpression(const QString& expression)
{
    m_parts = parseExpression(expression);
    m_expression = expression;
}

void Expr::prepare(Report& report)
{
    TextItem::prepare(report);
    data::DataSet* ds = m_dataSet ? m_dataSet : report.dataSet();
    for (Part& part : m_parts) {
        if (part.kind != Part::Field)
            continue;
        if (!ds)
            throw ReportError(QStringLiteral("Der Ausdruck %1 braucht eine Datenmenge.").arg(m_expression));
        part.field = &ds->fieldByName(part.text);
    }
}

void Expr::unprepare()
{
    for (Part& part : m_parts)
        part.field = nullptr;
}

QString Expr::printText(EvalContext& context, int& at, int& length)
{
    QString text;
    for (const Part& part : m_parts) {
        switch (part.kind) {
        case Part::Literal: text += part.text; break;
        case Part::Field:
            if (part.field)
                text += fieldText(*part.field, QString());
            break;
        case Part::PageNumber: {
            const QString number = QString::number(context.pageNumber);
            at = int(text.size());
            length = int(number.size());
            text += number;
            break;
        }
        case Part::Date: text += printedDate(context.printed); break;
        case Part::Time: text += printedTime(context.printed); break;
        }
    }
    return text;
}

// ---- Memo

Memo::Memo()
{
    setWordWrap(true);
}

void Memo::setText(const QString& text)
{
    m_lines = text.isEmpty() ? QStringList() : QStringList{text};
}

QString Memo::printText(EvalContext&, int&, int&)
{
    return m_lines.join(QLatin1Char('\n'));
}

// ---- SysData

QString printedDate(const QDateTime& printed)
{
    return data::german::formatDate(printed.date());
}

QString printedTime(const QDateTime& printed)
{
    return printed.time().toString(QStringLiteral("hh:mm:ss"));
}

QString printedDateTime(const QDateTime& printed)
{
    return printedDate(printed) + QLatin1Char(' ') + printedTime(printed);
}

QString SysData::printText(EvalContext& context, int& at, int& length)
{
    switch (m_kind) {
    case SysDataKind::Date: return m_text + printedDate(context.printed);
    case SysDataKind::Time: return m_text + printedTime(context.printed);
    case SysDataKind::DateTime: return m_text + printedDateTime(context.printed);
    case SysDataKind::ReportTitle: return m_text + context.report.title();
    case SysDataKind::PageNumber: {
        const QString number = QString::number(context.pageNumber);
        at = int(m_text.size());
        length = int(number.size());
        return m_text + number;
    }
    }
    return m_text;
}

// ---- Image

void Image::prepare(Report& report)
{
    data::DataSet* ds = m_dataSet ? m_dataSet : report.dataSet();
    m_field = ds && !m_fieldName.isEmpty() ? ds->findField(m_fieldName) : nullptr;
    // Only a blob holds a picture; anything else prints the frame alone.
    if (m_field && m_field->dataType() != data::FieldType::Blob)
        m_field = nullptr;
}

double Image::print(EvalContext& context, BandInstance& band)
{
    std::shared_ptr<const ImageSource> source;
    if (sourceProvider)
        source = sourceProvider(*this);
    else if (m_field && !m_field->isNull())
        source = ImageSource::fromData(m_field->asBytes(), m_decoder, m_resizer);
    const QRectF box = geometry();
    const quint8 flags = placementFlags(box, context);
    PictureRun run;
    run.left = float(box.left());
    run.top = float(box.top());
    run.width = float(box.width());
    run.height = float(box.height());
    run.stretch = m_stretch;
    run.center = m_center;
    run.flags = flags;
    run.background = rgba(isVisibleColour(colour()) ? colour() : QColor());
    run.source = source && !source->isEmpty() ? std::move(source) : nullptr;
    band.pictures.push_back(std::move(run));
    // The background goes with the picture.
    addFrame(box, flags, band);
    return box.bottom();
}

// ---- Shape

double Shape::print(EvalContext& context, BandInstance& band)
{
    const QRectF box = geometry();
    const quint8 flags = placementFlags(box, context);
    addBackground(box, flags, band);
    addFrame(box, flags, band);
    const auto line = [&](double x1, double y1, double x2, double y2) {
        band.lines.push_back({float(x1), float(y1), float(x2), float(y2), float(m_penWidth), m_penColour.rgba(), flags});
    };
    switch (m_kind) {
    case ShapeKind::HorizontalLine: line(box.left(), box.center().y(), box.right(), box.center().y()); break;
    case ShapeKind::VerticalLine: line(box.center().x(), box.top(), box.center().x(), box.bottom()); break;
    case ShapeKind::Rectangle:
        line(box.left(), box.top(), box.right(), box.top());
        line(box.left(), box.bottom(), box.right(), box.bottom());
        line(box.left(), box.top(), box.left(), box.bottom());
        line(box.right(), box.top(), box.right(), box.bottom());
        break;
    }
    return box.bottom();
}

} // namespace report
