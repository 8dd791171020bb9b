#pragma once

class QPrinter;
class QString;

namespace report {

class Document;

// The program's one printer: the print options set it up, previews and
// reports print on it.
QPrinter& currentPrinter();

// Prints the pages on the printer in the document's paper size and
// orientation (the printer's page range and copies apply). Raises
// ReportError when the printer cannot be opened.
void printDocument(const Document& document, QPrinter& printer);

// Writes the pages as a PDF file. Raises ReportError when the file cannot be written.
void writePdf(const Document& document, const QString& path);

} // namespace report
