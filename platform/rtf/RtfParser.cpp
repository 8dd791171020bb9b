#include "platform/rtf/RtfParser.h"

#include "platform/fb/Cp1252.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rtf {

namespace {

// Real documents nest a handful of groups; anything deeper is garbage and is
// skipped whole, which bounds the state kept per group.
constexpr int kMaxDepth = 256;
constexpr qsizetype kMaxFonts = 4096;
constexpr qsizetype kMaxColours = 4096;
constexpr qsizetype kMaxFontName = 256;
constexpr int kMaxHalfPoints = 3276;
constexpr qsizetype kMaxWordLength = 32;

enum class Destination : quint8 { Text, Skip, FontTable, ColourTable };

// Character properties as the document states them; fonts and colours are
// table indexes here and are looked up when a run is handed on.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1; // -1: the default font (\deff)
    int halfPoints = 0;
    int colour = -1; // -1: automatic

    friend bool operator==(const CharProps &, const CharProps &) = default;
};

struct GroupState {
    CharProps chr;
    ParagraphStyle para;
    Destination dest = Destination::Text;
    int unicodeSkip = 1; // \uc: characters that stand in for each \u
};

enum class Word : quint8 {
    Paragraph, Char,
    Bold, Italic, Underline, UnderlineNone, Plain, ParagraphDefault,
    Font, FontSize, Colour,
    AlignLeft, AlignCentre, AlignRight, AlignJustify,
    Unicode, UnicodeSkip, Binary, DefaultFont,
    FontTable, ColourTable, Red, Green, Blue,
    SkipDestination,
};

struct WordInfo {
    Word word;
    char16_t ch = 0;
};

using WordTable = std::unordered_map<std::string_view, WordInfo>;

const WordTable &wordTable()
{
    static const WordTable table = [] {
        WordTable t{
            {"par", {Word::Paragraph}}, {"page", {Word::Paragraph}}, {"sect", {Word::Paragraph}},
            {"row", {Word::Paragraph}}, {"nestrow", {Word::Paragraph}},
            {"line", {Word::Char, QChar::LineSeparator}},
            {"tab", {Word::Char, '\t'}}, {"cell", {Word::Char, '\t'}}, {"nestcell", {Word::Char, '\t'}},
            {"emdash", {Word::Char, 0x2014}}, {"endash", {Word::Char, 0x2013}},
            {"bullet", {Word::Char, 0x2022}},
            {"lquote", {Word::Char, 0x2018}}, {"rquote", {Word::Char, 0x2019}},
            {"ldblquote", {Word::Char, 0x201C}}, {"rdblquote", {Word::Char, 0x201D}},
            {"emspace", {Word::Char, 0x2003}}, {"enspace", {Word::Char, 0x2002}},
            {"qmspace", {Word::Char, 0x2005}},
            {"b", {Word::Bold}}, {"i", {Word::Italic}},
            {"ulnone", {Word::UnderlineNone}},
            {"plain", {Word::Plain}}, {"pard", {Word::ParagraphDefault}},
            {"f", {Word::Font}}, {"fs", {Word::FontSize}}, {"cf", {Word::Colour}},
            {"ql", {Word::AlignLeft}}, {"qc", {Word::AlignCentre}}, {"qr", {Word::AlignRight}},
            {"qj", {Word::AlignJustify}}, {"qd", {Word::AlignJustify}},
            {"u", {Word::Unicode}}, {"uc", {Word::UnicodeSkip}}, {"bin", {Word::Binary}},
            {"deff", {Word::DefaultFont}},
            {"fonttbl", {Word::FontTable}}, {"colortbl", {Word::ColourTable}},
            {"red", {Word::Red}}, {"green", {Word::Green}}, {"blue", {Word::Blue}},
        };
        // Every kind of underline is shown as a plain one.
        for (const char *w : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash",
                              "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                              "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, WordInfo{Word::Underline});
        // Groups whose text is not part of the visible document. Unknown
        // destinations marked with \* are skipped as well.
        for (const char *w : {"stylesheet", "info", "pict", "object", "objdata", "fldinst", "header",
                              "headerf", "headerl", "headerr", "footer", "footerf", "footerl", "footerr",
                              "footnote", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
                              "annotation", "atnid", "atnauthor", "author", "buptim", "comment",
                              "creatim", "doccomm", "keywords", "operator", "printim", "revtim",
                              "subject", "title", "tc", "txe", "xe", "rxe", "bkmkstart", "bkmkend",
                              "listtable", "listoverridetable", "listtext", "pntext", "pntxta",
                              "pntxtb", "pn", "revtbl", "rsidtbl", "generator", "filetbl", "template",
                              "nextfile", "nonshppict", "shp", "shpinst", "sp", "sn", "sv", "falt",
                              "panose", "fontemb", "fontfile", "themedata", "colorschememapping",
                              "latentstyles", "datastore", "xmlnstbl", "userprops", "docvar",
                              "background", "fchars", "lchars", "private", "datafield"})
            t.emplace(w, WordInfo{Word::SkipDestination});
        return t;
    }();
    return table;
}

bool isAsciiLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QChar fromWindows1252(int byte)
{
    const char b = static_cast<char>(byte);
    return fb::cp1252::decode(&b, 1).at(0);
}

class Parser {
public:
    Parser(QStringView in, ContentHandler &handler) : m_in(in), m_handler(handler) {}

    void run()
    {
        const qsizetype n = m_in.size();
        while (m_pos < n) {
            const char16_t c = m_in[m_pos].unicode();
            if (m_depth == 0 && m_started)
                break; // the outermost group has closed: the document ends here
            ++m_pos;
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                closeGroup();
            } else if (m_depth == 0) {
                continue; // nothing counts before the first group
            } else if (c == '\\') {
                control();
            } else {
                plainChar(c);
            }
        }
        finish();
    }

private:
    // --- groups -----------------------------------------------------------

    void openGroup()
    {
        m_pendingSkip = 0;
        m_started = true;
        if (m_overflow > 0 || m_depth >= kMaxDepth) {
            ++m_overflow;
            return;
        }
        m_stack.push_back(m_state);
        ++m_depth;
    }

    void closeGroup()
    {
        m_pendingSkip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_depth == 0)
            return;
        if (m_state.dest == Destination::FontTable)
            commitFont();
        m_state = m_stack.back();
        m_stack.pop_back();
        --m_depth;
    }

    bool active() const { return m_overflow == 0; }

    // Characters that stand in for the last \u are dropped; every token counts as one.
    bool consumeSkip()
    {
        if (m_pendingSkip <= 0)
            return false;
        --m_pendingSkip;
        return true;
    }

    // --- tokens -----------------------------------------------------------

    void plainChar(char16_t c)
    {
        if (c == '\r' || c == '\n')
            return; // line ends in the file carry no meaning
        if (consumeSkip() || !active())
            return;
        switch (m_state.dest) {
        case Destination::Text:
            emitChar(c);
            break;
        case Destination::FontTable:
            if (c == ';')
                commitFont();
            else if (m_fontName.size() < kMaxFontName)
                m_fontName += QChar(c);
            break;
        case Destination::ColourTable:
            if (c == ';')
                commitColour();
            break;
        case Destination::Skip:
            break;
        }
    }

    // After a backslash: a control symbol or a control word with its parameter.
    void control()
    {
        const qsizetype n = m_in.size();
        if (m_pos >= n)
            return;
        const char16_t c = m_in[m_pos].unicode();
        if (!isAsciiLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }

        char word[kMaxWordLength + 1];
        qsizetype length = 0;
        while (m_pos < n && isAsciiLetter(m_in[m_pos].unicode())) {
            if (length <= kMaxWordLength)
                word[length] = static_cast<char>(m_in[m_pos].unicode());
            ++length;
            ++m_pos;
        }
        bool hasParam = false;
        bool negative = false;
        long long value = 0;
        if (m_pos + 1 < n && m_in[m_pos] == QLatin1Char('-') && isDigit(m_in[m_pos + 1].unicode())) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < n && isDigit(m_in[m_pos].unicode())) {
            hasParam = true;
            value = std::min<long long>(value * 10 + (m_in[m_pos].unicode() - '0'), 1LL << 32);
            ++m_pos;
        }
        if (m_pos < n && m_in[m_pos] == QLatin1Char(' '))
            ++m_pos; // the delimiting space belongs to the word
        if (negative)
            value = -value;
        const int param = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));

        const WordTable &table = wordTable();
        const auto it = length <= kMaxWordLength ? table.find(std::string_view(word, size_t(length))) : table.end();
        if (it == table.end()) {
            consumeSkip();
            return;
        }
        const WordInfo info = it->second;
        if (info.word == Word::Binary) {
            // Raw bytes follow, in any destination; they must never be read as RTF.
            consumeSkip();
            const qsizetype count = hasParam && param > 0 ? param : 0;
            m_pos += std::min(count, n - m_pos);
            return;
        }
        if (consumeSkip() || !active())
            return;
        applyWord(info, hasParam, param);
    }

    void controlSymbol(char16_t c)
    {
        if (c == '\'') {
            int byte = 0;
            int digits = 0;
            while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos].unicode()) >= 0) {
                byte = byte * 16 + hexValue(m_in[m_pos].unicode());
                ++digits;
                ++m_pos;
            }
            if (consumeSkip() || !active() || digits == 0)
                return;
            textChar(fromWindows1252(byte).unicode());
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            if (consumeSkip() || !active())
                return;
            textChar(c);
            return;
        }
        if (c == '\r' || c == '\n') {
            // A backslash before a line end is an old spelling of \par.
            if (consumeSkip() || !active())
                return;
            if (m_state.dest == Destination::Text)
                endParagraph();
            return;
        }
        if (consumeSkip() || !active())
            return;
        switch (c) {
        case '*':
            m_state.dest = Destination::Skip;
            break;
        case '~':
            textChar(0x00A0);
            break;
        case '_':
            textChar(0x2011);
            break;
        case '\t':
            textChar('\t');
            break;
        default:
            break; // \- (optional hyphen), \:, \| and unknown symbols show nothing
        }
    }

    // A character that the document spells out (\'hh, \uN, \{): text in the
    // body, part of a name in the font table.
    void textChar(char16_t c)
    {
        if (m_state.dest == Destination::Text)
            emitChar(c);
        else if (m_state.dest == Destination::FontTable && m_fontName.size() < kMaxFontName)
            m_fontName += QChar(c);
    }

    void applyWord(const WordInfo &info, bool hasParam, int param)
    {
        GroupState &s = m_state;
        if (info.word == Word::SkipDestination) {
            s.dest = Destination::Skip;
            return;
        }
        if (s.dest == Destination::Skip)
            return;
        if (s.dest == Destination::FontTable) {
            if (info.word == Word::Font)
                m_fontNumber = param;
            else if (info.word == Word::Unicode && hasParam)
                unicode(param);
            return;
        }
        if (s.dest == Destination::ColourTable) {
            const int component = std::clamp(param, 0, 255);
            if (info.word == Word::Red)
                m_red = component;
            else if (info.word == Word::Green)
                m_green = component;
            else if (info.word == Word::Blue)
                m_blue = component;
            else
                return;
            m_hasComponent = true;
            return;
        }

        const bool on = !hasParam || param != 0;
        switch (info.word) {
        case Word::Paragraph:
            endParagraph();
            break;
        case Word::Char:
            emitChar(info.ch);
            break;
        case Word::Bold:
            s.chr.bold = on;
            break;
        case Word::Italic:
            s.chr.italic = on;
            break;
        case Word::Underline:
            s.chr.underline = on;
            break;
        case Word::UnderlineNone:
            s.chr.underline = false;
            break;
        case Word::Plain:
            s.chr = CharProps();
            break;
        case Word::ParagraphDefault:
            s.para = ParagraphStyle();
            break;
        case Word::Font:
            s.chr.font = hasParam ? param : -1;
            break;
        case Word::FontSize:
            s.chr.halfPoints = hasParam && param > 0 ? std::min(param, kMaxHalfPoints) : 24;
            break;
        case Word::Colour:
            s.chr.colour = hasParam ? param : -1;
            break;
        case Word::AlignLeft:
            s.para.alignment = Qt::AlignLeft;
            break;
        case Word::AlignCentre:
            s.para.alignment = Qt::AlignHCenter;
            break;
        case Word::AlignRight:
            s.para.alignment = Qt::AlignRight;
            break;
        case Word::AlignJustify:
            s.para.alignment = Qt::AlignJustify;
            break;
        case Word::Unicode:
            if (hasParam)
                unicode(param);
            break;
        case Word::UnicodeSkip:
            s.unicodeSkip = std::max(param, 0);
            break;
        case Word::DefaultFont:
            m_defaultFont = param;
            break;
        case Word::FontTable:
            s.dest = Destination::FontTable;
            m_fontNumber = -1;
            m_fontName.clear();
            break;
        case Word::ColourTable:
            s.dest = Destination::ColourTable;
            m_hasComponent = false;
            m_red = m_green = m_blue = 0;
            break;
        case Word::Red:
        case Word::Green:
        case Word::Blue:
        case Word::Binary:
        case Word::SkipDestination:
            break;
        }
    }

    // \uN: a signed 16-bit code unit, followed by \uc stand-ins for older readers.
    void unicode(int value)
    {
        if (value < 0)
            value += 0x10000;
        if (value < 0 || value > 0xFFFF)
            return; // no character: nothing stands in for it either
        m_pendingSkip = m_state.unicodeSkip;
        textChar(char16_t(value));
    }

    // --- tables -----------------------------------------------------------

    void commitFont()
    {
        const QString name = m_fontName.trimmed();
        m_fontName.clear();
        if (name.isEmpty() || m_fontNumber < 0)
            return;
        if (m_fonts.size() < kMaxFonts || m_fonts.contains(m_fontNumber))
            m_fonts.insert(m_fontNumber, name);
        m_fontNumber = -1;
    }

    void commitColour()
    {
        if (qsizetype(m_colours.size()) < kMaxColours)
            m_colours.push_back(m_hasComponent ? QColor(m_red, m_green, m_blue) : QColor());
        m_hasComponent = false;
        m_red = m_green = m_blue = 0;
    }

    CharStyle resolve(const CharProps &p) const
    {
        CharStyle style;
        style.bold = p.bold;
        style.italic = p.italic;
        style.underline = p.underline;
        style.halfPoints = p.halfPoints;
        const auto font = m_fonts.constFind(p.font >= 0 ? p.font : m_defaultFont);
        if (font != m_fonts.constEnd())
            style.family = *font;
        else
            style.family = m_fonts.value(m_defaultFont);
        if (p.colour >= 0 && p.colour < qsizetype(m_colours.size()))
            style.colour = m_colours[size_t(p.colour)];
        return style;
    }

    // --- content ----------------------------------------------------------

    // Every visible character passes here: control characters and the code
    // points a text document reserves for itself are dropped, surrogates are
    // paired or replaced, so the handler only sees well-formed text.
    void emitChar(char16_t c)
    {
        if (m_state.dest != Destination::Text)
            return;
        if (QChar::isLowSurrogate(c)) {
            if (m_highSurrogate) {
                appendToRun(m_highSurrogate);
                appendToRun(c);
                m_highSurrogate = 0;
            } else {
                appendToRun(QChar::ReplacementCharacter);
            }
            return;
        }
        dropLoneSurrogate();
        if (QChar::isHighSurrogate(c)) {
            m_highSurrogate = c;
            return;
        }
        if (c == QChar::ParagraphSeparator) {
            endParagraph();
            return;
        }
        if ((c < 0x20 && c != '\t') || c == 0xFDD0 || c == 0xFDD1 || c == QChar::ObjectReplacementCharacter
            || c == 0xFFFE || c == 0xFFFF)
            return;
        appendToRun(c);
    }

    void dropLoneSurrogate()
    {
        if (m_highSurrogate) {
            m_highSurrogate = 0;
            appendToRun(QChar::ReplacementCharacter);
        }
    }

    void appendToRun(char16_t c)
    {
        if (!m_run.isEmpty() && !(m_runProps == m_state.chr))
            flushRun();
        if (m_run.isEmpty())
            m_runProps = m_state.chr;
        m_run += QChar(c);
        m_paragraphHasText = true;
        m_lastParagraph = m_state.para;
    }

    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        m_handler.text(m_run, resolve(m_runProps));
        m_run.clear();
    }

    void endParagraph()
    {
        dropLoneSurrogate();
        flushRun();
        m_handler.paragraphEnd(m_state.para);
        m_paragraphHasText = false;
    }

    void finish()
    {
        dropLoneSurrogate();
        flushRun();
        // A last paragraph without its \par still counts when it holds text.
        if (m_paragraphHasText)
            m_handler.paragraphEnd(m_lastParagraph);
    }

    QStringView m_in;
    ContentHandler &m_handler;
    qsizetype m_pos = 0;

    GroupState m_state;
    std::vector<GroupState> m_stack;
    int m_depth = 0;
    int m_overflow = 0;
    bool m_started = false;
    int m_pendingSkip = 0;

    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontNumber = -1;
    QString m_fontName;

    std::vector<QColor> m_colours;
    bool m_hasComponent = false;
    int m_red = 0, m_green = 0, m_blue = 0;

    QString m_run;
    CharProps m_runProps;
    char16_t m_highSurrogate = 0;
    bool m_paragraphHasText = false;
    ParagraphStyle m_lastParagraph;
};

} // namespace

void parseRtf(QStringView rtf, ContentHandler &handler)
{
    Parser(rtf, handler).run();
}

} // namespace rtf
