#pragma once

#include <QString>

namespace rtf {

// The text a memo prints: an RTF document's visible text with its paragraphs
// and line breaks joined by "\r\n"; text that is not RTF comes back as it is,
// and text of nothing but blanks gives an empty string. Never raises.
QString RtfToPlainText(const QString &text) noexcept;

} // namespace rtf
