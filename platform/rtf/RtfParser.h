#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

namespace rtf {

// The character formatting of a run of text, with the font and colour tables
// already looked up. Empty family, size 0 and an invalid colour mean "not
// given": the reader's default applies.
struct CharStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString family;
    int halfPoints = 0;
    QColor colour;

    friend bool operator==(const CharStyle &, const CharStyle &) = default;
};

struct ParagraphStyle {
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Receives the visible content of an RTF document in reading order. A line
// break inside a paragraph arrives as QChar::LineSeparator, a tab as '\t';
// every other control character has been dropped already.
class ContentHandler {
public:
    virtual ~ContentHandler() = default;
    virtual void text(QStringView run, const CharStyle &style) = 0;
    // Ends the paragraph that the text since the previous end belongs to.
    virtual void paragraphEnd(const ParagraphStyle &style) = 0;
};

// Reads RTF text and hands its content to a handler. Any input is accepted:
// the parser never recurses, skips groups nested deeper than it keeps state
// for, and stops at the end of the text or of the outermost group, so garbage
// and truncated documents give whatever content could be recognised.
//
// \'hh bytes are Windows-1252, whatever code page the header names.
void parseRtf(QStringView rtf, ContentHandler &handler);

} // namespace rtf
