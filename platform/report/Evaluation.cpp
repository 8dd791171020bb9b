#include "platform/report/Evaluation.h"

#include "platform/report/FontRegistry.h"

namespace report {

void BandInstance::clear()
{
    height = 0;
    fills.clear();
    pictures.clear();
    lines.clear();
    texts.clear();
    pageNumbers.clear();
}

namespace {

// Appends the lines of one paragraph (no line breaks in it) wrapped at the width.
void wrapParagraph(QStringView paragraph, int fontId, double width, QStringList& lines)
{
    const FontRegistry& fonts = FontRegistry::instance();
    if (fonts.width(fontId, paragraph) <= width) {
        lines.append(paragraph.toString());
        return;
    }
    const double space = fonts.width(fontId, u" ");
    QString line;
    double lineWidth = 0;
    const auto flush = [&] {
        lines.append(line);
        line.clear();
        lineWidth = 0;
    };
    for (QStringView word : paragraph.split(u' ')) {
        const double wordWidth = fonts.width(fontId, word);
        if (!line.isEmpty() && lineWidth + space + wordWidth <= width) {
            line += QLatin1Char(' ');
            line += word;
            lineWidth += space + wordWidth;
            continue;
        }
        if (!line.isEmpty())
            flush();
        if (wordWidth <= width) {
            line = word.toString();
            lineWidth = wordWidth;
            continue;
        }
        // A word wider than the line breaks between its characters.
        for (const QChar c : word) {
            const double w = fonts.width(fontId, QStringView(&c, 1));
            if (!line.isEmpty() && lineWidth + w > width)
                flush();
            line += c;
            lineWidth += w;
        }
    }
    if (!line.isEmpty())
        flush();
}

} // namespace

QStringList breakLines(QStringView text, int fontId, double width)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    const auto paragraph = [&](qsizetype end) {
        const QStringView part = text.mid(start, end - start);
        if (width > 0)
            wrapParagraph(part, fontId, width, lines);
        else
            lines.append(part.toString());
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        paragraph(i);
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    paragraph(n);
    return lines;
}

} // namespace report
