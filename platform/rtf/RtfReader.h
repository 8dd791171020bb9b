#pragma once

#include <QStringView>

class QTextDocument;

namespace rtf {

// Whether the text is an RTF document: "{\rtf" after optional blanks.
bool isRtf(QStringView text);

// Replaces the document's content by the content of the RTF text:
// paragraphs with their alignment, and runs with bold, italic, underline,
// font family, size and colour. Never fails: garbage gives what could be read.
// A blob's bytes are RTF text once decoded as Windows-1252 (the blob field's
// asString() does that).
void readRtf(QStringView rtf, QTextDocument &document);

// What a rich-text memo shows: an RTF text as rich text, any other text as
// plain text.
void loadRichText(QStringView text, QTextDocument &document);

} // namespace rtf
