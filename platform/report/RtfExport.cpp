#include "platform/report/Export.h"

#include "platform/report/Document.h"
#include "platform/report/ExportLayout.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/Units.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

int twips(double mm)
{
    return int(std::lround(mm / kMmPerInch * 1440.0));
}

QString rtfText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t') {
            out += QStringLiteral("\\tab ");
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1?").arg(qint16(u));
        }
    }
    return out;
}

} // namespace

void RtfExport::write(const Document& document, const QString& path)
{
    const FontRegistry& fonts = FontRegistry::instance();
    const QSizeF paper = document.paperSize();
    const Margins& margins = document.margins;

    // Font and colour tables of what the pages use.
    QHash<int, int> fontIndex;
    QStringList fontTable;
    QHash<QRgb, int> colourIndex;
    QStringList colourTable;
    for (const Page& page : document.pages)
        for (const TextRun& run : page.texts) {
            const QString family = fonts.font(run.font).family();
            if (!fontIndex.contains(run.font)) {
                const int existing = int(fontTable.indexOf(family));
                fontIndex.insert(run.font, existing >= 0 ? existing : int(fontTable.size()));
                if (existing < 0)
                    fontTable.append(family);
            }
            const QRgb rgb = run.colour & 0xffffff;
            if (!colourIndex.contains(rgb)) {
                colourIndex.insert(rgb, int(colourTable.size()) + 1);
                colourTable.append(QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb)));
            }
        }

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl");
    for (qsizetype i = 0; i < fontTable.size(); ++i)
        out += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(rtfText(fontTable[i]));
    out += QStringLiteral("}\n{\\colortbl;") + colourTable.join(QString()) + QStringLiteral("}\n");
    out += QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6%7\n")
               .arg(twips(paper.width()))
               .arg(twips(paper.height()))
               .arg(twips(margins.left))
               .arg(twips(margins.right))
               .arg(twips(margins.top))
               .arg(twips(margins.bottom))
               .arg(document.orientation == QPageLayout::Landscape ? QStringLiteral("\\landscape") : QString());

    for (int p = 0; p < document.pageCount(); ++p) {
        const Page& page = document.pages[size_t(p)];
        double below = margins.top; // bottom of the last line written
        bool firstLine = true;
        for (const BandRun& band : page.bands)
            for (const ExportLine& line : bandLines(page, band)) {
                double height = 0;
                for (const TextRun* run : line.runs)
                    height = std::max(height, double(run->height));
                out += QStringLiteral("\\pard\\plain");
                if (p > 0 && firstLine)
                    out += QStringLiteral("\\pagebb");
                firstLine = false;
                out += QStringLiteral("\\sb%1\\sa0\\sl-%2\\slmult0").arg(std::max(0, twips(line.top - below))).arg(twips(height));
                // Tab stops where the texts stand, always to the right of the one before.
                QString runs;
                int lastStop = 0;
                for (const TextRun* run : line.runs) {
                    const double left = run->left - margins.left;
                    int stop = twips(left);
                    QString kind;
                    if (run->align == TextAlign::Right) {
                        stop = twips(left + run->width);
                        kind = QStringLiteral("\\tqr");
                    } else if (run->align == TextAlign::Center) {
                        stop = twips(left + run->width / 2);
                        kind = QStringLiteral("\\tqc");
                    }
                    const bool atMargin = stop <= 0 && runs.isEmpty();
                    if (!atMargin) {
                        stop = std::max(stop, lastStop + 20);
                        out += kind + QStringLiteral("\\tx%1").arg(stop);
                        lastStop = stop;
                        runs += QStringLiteral("\\tab");
                    }
                    const QFont& font = fonts.font(run->font);
                    runs += QStringLiteral("{\\f%1\\fs%2%3%4\\cf%5 %6}")
                                .arg(fontIndex.value(run->font))
                                .arg(int(std::lround(font.pointSizeF() * 2)))
                                .arg(font.bold() ? QStringLiteral("\\b") : QString())
                                .arg(font.italic() ? QStringLiteral("\\i") : QString())
                                .arg(colourIndex.value(run->colour & 0xffffff))
                                .arg(rtfText(run->text));
                }
                out += QLatin1Char(' ') + runs + QStringLiteral("\\par\n");
                below = line.top + height;
            }
    }
    out += QStringLiteral("}\n");
    writeFile(path, out.toLatin1());
}

} // namespace report
