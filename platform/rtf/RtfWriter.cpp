#include "platform/rtf/RtfWriter.h"

#include "platform/fb/Cp1252.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace rtf {

namespace {

// A run's formatting as the RTF states it: fonts and colours as table indexes.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = 0;
    int halfPoints = 24;
    int colour = 0; // 0: automatic (the first colour-table entry is empty)
};

class Writer {
public:
    explicit Writer(const QTextDocument &document) : m_document(document), m_defaultFont(document.defaultFont()) {}

    QByteArray write()
    {
        QByteArray body;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
            writeBlock(block, body);
        // The table lists the fonts in use, in order; word processors want one even without text.
        if (m_fonts.isEmpty())
            fontIndex(familyOf(QTextCharFormat()));

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            m_needSpace = false;
            appendText(QString(m_fonts.at(i)).remove(QLatin1Char(';')), out);
            out += ";}";
        }
        out += "}\r\n{\\colortbl ;";
        for (const QColor &c : m_colours)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                + QByteArray::number(c.blue()) + ';';
        out += "}\r\n";
        out += body;
        out += "}\r\n";
        return out;
    }

private:
    void writeBlock(const QTextBlock &block, QByteArray &out)
    {
        out += "\\pard";
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignJustify)
            out += "\\qj";
        else if (align & Qt::AlignHCenter)
            out += "\\qc";
        else if (align & Qt::AlignRight)
            out += "\\qr";
        m_needSpace = true;

        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().isEmpty())
                continue;
            switchTo(formatOf(fragment.charFormat()), out);
            appendText(fragment.text(), out);
        }
        out += "\\par\r\n";
        m_needSpace = false;
    }

    void switchTo(const RunFormat &f, QByteArray &out)
    {
        auto word = [&](const char *name, int param, bool withParam = true) {
            out += '\\';
            out += name;
            if (withParam)
                out += QByteArray::number(param);
            m_needSpace = true;
        };
        if (!m_hasCurrent || f.font != m_current.font)
            word("f", f.font);
        if (!m_hasCurrent || f.halfPoints != m_current.halfPoints)
            word("fs", f.halfPoints);
        if (!m_hasCurrent || f.colour != m_current.colour)
            word("cf", f.colour);
        if (f.bold != m_current.bold || !m_hasCurrent)
            f.bold ? word("b", 0, false) : word("b", 0);
        if (f.italic != m_current.italic || !m_hasCurrent)
            f.italic ? word("i", 0, false) : word("i", 0);
        if (f.underline != m_current.underline || !m_hasCurrent)
            f.underline ? word("ul", 0, false) : word("ulnone", 0, false);
        m_current = f;
        m_hasCurrent = true;
    }

    void appendText(const QString &text, QByteArray &out)
    {
        for (const QChar qc : text) {
            const char16_t c = qc.unicode();
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += char(c);
                m_needSpace = false;
            } else if (c == '\t') {
                out += "\\tab";
                m_needSpace = true;
            } else if (c == QChar::LineSeparator) {
                out += "\\line";
                m_needSpace = true;
            } else if (c < 0x20 || c == QChar::ObjectReplacementCharacter || c == QChar::ParagraphSeparator
                       || c == 0xFDD0 || c == 0xFDD1) {
                continue; // control characters and the document's own markers are no text
            } else if (c < 0x7F) {
                if (m_needSpace)
                    out += ' ';
                out += char(c);
                m_needSpace = false;
            } else if (const QString one(qc); fb::cp1252::canEncode(one)) {
                out += "\\'" + fb::cp1252::encode(one).toHex();
                m_needSpace = false;
            } else {
                out += "\\u" + QByteArray::number(int(static_cast<qint16>(c))) + '?';
                m_needSpace = false;
            }
        }
    }

    RunFormat formatOf(const QTextCharFormat &format)
    {
        RunFormat f;
        f.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                              : m_defaultFont.weight() >= QFont::DemiBold;
        f.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : m_defaultFont.italic();
        if (format.hasProperty(QTextFormat::TextUnderlineStyle))
            f.underline = format.underlineStyle() != QTextCharFormat::NoUnderline;
        else if (format.hasProperty(QTextFormat::FontUnderline))
            f.underline = format.boolProperty(QTextFormat::FontUnderline);
        else
            f.underline = m_defaultFont.underline();
        f.font = fontIndex(familyOf(format));
        f.halfPoints = std::clamp(int(std::lround(pointSizeOf(format) * 2)), 2, 3276);
        if (format.foreground().style() != Qt::NoBrush)
            f.colour = colourIndex(format.foreground().color());
        return f;
    }

    QString familyOf(const QTextCharFormat &format) const
    {
        const QStringList families = format.fontFamilies().toStringList();
        for (const QString &family : families)
            if (!family.trimmed().isEmpty())
                return family.trimmed();
        const QString family = format.property(QTextFormat::FontFamily).toString().trimmed();
        if (!family.isEmpty())
            return family;
        return m_defaultFont.family().isEmpty() ? QStringLiteral("Arial") : m_defaultFont.family();
    }

    double pointSizeOf(const QTextCharFormat &format) const
    {
        if (format.fontPointSize() > 0)
            return format.fontPointSize();
        if (format.hasProperty(QTextFormat::FontPixelSize) && format.intProperty(QTextFormat::FontPixelSize) > 0)
            return format.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0;
        if (m_defaultFont.pointSizeF() > 0)
            return m_defaultFont.pointSizeF();
        if (m_defaultFont.pixelSize() > 0)
            return m_defaultFont.pixelSize() * 72.0 / 96.0;
        return 12;
    }

    int fontIndex(const QString &family)
    {
        qsizetype i = m_fonts.indexOf(family);
        if (i < 0) {
            i = m_fonts.size();
            m_fonts.append(family);
        }
        return int(i);
    }

    int colourIndex(const QColor &colour)
    {
        const QColor rgb = colour.toRgb();
        const auto found = std::find_if(m_colours.cbegin(), m_colours.cend(), [&](const QColor &c) {
            return c.red() == rgb.red() && c.green() == rgb.green() && c.blue() == rgb.blue();
        });
        if (found != m_colours.cend())
            return int(found - m_colours.cbegin()) + 1;
        m_colours.append(rgb);
        return int(m_colours.size());
    }

    const QTextDocument &m_document;
    const QFont m_defaultFont;
    QStringList m_fonts;
    QList<QColor> m_colours;
    RunFormat m_current;
    bool m_hasCurrent = false;
    bool m_needSpace = false;
};

} // namespace

QByteArray writeRtf(const QTextDocument &document)
{
    return Writer(document).write();
}

} // namespace rtf
