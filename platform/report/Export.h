#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace report {

class Document;

// Writes a page model to a file. The exporters of texts receive the items
// beyond the page as well; all of them raise ReportError when the file
// cannot be written.
class ExportFilter {
public:
    virtual ~ExportFilter() = default;
    // The file type as the save dialog names it ("PDF-Datei").
    virtual QString description() const = 0;
    // The file name's extension, without the dot.
    virtual QString extension() const = 0;
    virtual void write(const Document& document, const QString& path) = 0;

    // "PDF-Datei (*.pdf)"
    QString dialogFilter() const;
};

class PdfExport : public ExportFilter {
public:
    QString description() const override { return QStringLiteral("PDF-Datei"); }
    QString extension() const override { return QStringLiteral("pdf"); }
    void write(const Document& document, const QString& path) override;
};

// Plain text (UTF-8): the texts of each page on a grid of characters, 2 mm
// to a column, one line per printed line; pages are separated by a form feed.
class TextExport : public ExportFilter {
public:
    QString description() const override { return QStringLiteral("Textdatei"); }
    QString extension() const override { return QStringLiteral("txt"); }
    void write(const Document& document, const QString& path) override;
};

// One line per band, the band's texts in reading order separated by ",";
// texts with a comma, a quote or a line break are quoted. UTF-8, CR LF.
class CsvExport : public ExportFilter {
public:
    QString description() const override { return QStringLiteral("CSV-Datei"); }
    QString extension() const override { return QStringLiteral("csv"); }
    void write(const Document& document, const QString& path) override;
};

// One HTML file with every page and its texts, lines and pictures in place.
// The pictures go into a new private folder under the temporary folder.
class HtmlExport : public ExportFilter {
public:
    QString description() const override { return QStringLiteral("HTML-Datei"); }
    QString extension() const override { return QStringLiteral("html"); }
    void write(const Document& document, const QString& path) override;
    // The folder the last write put its pictures in; empty when it had none.
    const QString& pictureFolder() const { return m_pictureFolder; }

private:
    QString m_pictureFolder;
};

// Rich text: each printed line a paragraph with tab stops where its texts stand.
class RtfExport : public ExportFilter {
public:
    QString description() const override { return QStringLiteral("RTF-Datei"); }
    QString extension() const override { return QStringLiteral("rtf"); }
    void write(const Document& document, const QString& path) override;
};

// An Excel workbook: one row per band, one column per place texts start at.
class XlsxExport : public ExportFilter {
public:
    QString description() const override { return QStringLiteral("Excel-Arbeitsmappe"); }
    QString extension() const override { return QStringLiteral("xlsx"); }
    void write(const Document& document, const QString& path) override;
};

// Every filter, in the order the save dialog offers them.
std::vector<std::unique_ptr<ExportFilter>> exportFilters();

} // namespace report
