#pragma once

#include <QByteArray>

class QTextDocument;

namespace rtf {

// The document as RTF that readRtf() and common word processors read: a
// Windows-1252 header with font and colour tables, one \par per block with its
// alignment, bold, italic, underline, font, size and colour per run.
// Characters outside ASCII are written as \'hh where Windows-1252 holds them,
// else as \uN with "?" for readers without Unicode, so the result is ASCII.
QByteArray writeRtf(const QTextDocument &document);

} // namespace rtf
