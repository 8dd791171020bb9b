#include "platform/report/Export.h"

#include "platform/report/Document.h"
#include "platform/report/ExportLayout.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/ReportError.h"
#include "platform/report/Units.h"

#include <QBuffer>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

namespace report {

namespace {

QString mm(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

QString cssColour(QRgb rgba)
{
    return QColor::fromRgba(rgba).name(QColor::HexRgb);
}

QString fontRule(int id)
{
    const FontRegistry& fonts = FontRegistry::instance();
    const QFont& font = fonts.font(id);
    return QStringLiteral(".f%1{font-family:'%2',sans-serif;font-size:%3pt;font-weight:%4;font-style:%5;line-height:%6}\n")
        .arg(id)
        .arg(font.family())
        .arg(number(font.pointSizeF()))
        .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
        .arg(mm(fonts.lineSpacing(id)));
}

const char* alignName(TextAlign align)
{
    switch (align) {
    case TextAlign::Left: break;
    case TextAlign::Center: return "center";
    case TextAlign::Right: return "right";
    }
    return "left";
}

// Writes the pictures into one new private folder, each under a name of its own.
class PictureFiles {
public:
    // The address of the picture's file; empty when it has no picture.
    QString store(const ImageSource& source)
    {
        QByteArray bytes = source.data();
        QString format = source.dataFormat();
        if (format.isEmpty()) {
            const QImage image = source.decode();
            if (image.isNull())
                return {};
            bytes.clear();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            format = QStringLiteral("png");
        }
        if (!m_dir) {
            m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("heftarchiv-html-XXXXXX")));
            if (!m_dir->isValid())
                throw ReportError(QStringLiteral("Der Ordner für die Bilder kann nicht angelegt werden."));
            m_dir->setAutoRemove(false);
        }
        const QString file = m_dir->filePath(QStringLiteral("EXPORTIMG%1.%2").arg(++m_count).arg(format));
        writeFile(file, bytes);
        return QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    }
    QString folder() const { return m_dir ? m_dir->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_count = 0;
};

} // namespace

void HtmlExport::write(const Document& document, const QString& path)
{
    m_pictureFolder.clear();
    const QSizeF paper = document.paperSize();
    QString body;
    QSet<int> fontsUsed;
    PictureFiles pictures;
    for (const Page& page : document.pages) {
        body += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n").arg(mm(paper.width()), mm(paper.height()));
        for (const FillRun& fill : page.fills)
            body += QStringLiteral("<div style=\"position:absolute;left:%1;top:%2;width:%3;height:%4;background:%5\"></div>\n")
                        .arg(mm(fill.left), mm(fill.top), mm(fill.width), mm(fill.height), cssColour(fill.colour));
        for (const PictureRun& picture : page.pictures) {
            if (!picture.source)
                continue;
            const QString address = pictures.store(*picture.source);
            if (address.isEmpty())
                continue;
            const QString fit = picture.stretch ? QStringLiteral("object-fit:fill")
                                : picture.center ? QStringLiteral("object-fit:none;object-position:center")
                                                 : QStringLiteral("object-fit:none;object-position:left top");
            body += QStringLiteral("<img src=\"%1\" alt=\"\" style=\"position:absolute;left:%2;top:%3;width:%4;height:%5;%6\"/>\n")
                        .arg(address.toHtmlEscaped(), mm(picture.left), mm(picture.top), mm(picture.width), mm(picture.height), fit);
        }
        if (!page.lines.empty()) {
            body += QStringLiteral("<svg class=\"lines\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">\n")
                        .arg(mm(paper.width()), mm(paper.height()), number(paper.width()), number(paper.height()));
            for (const LineRun& line : page.lines)
                body += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
                            .arg(number(line.x1), number(line.y1), number(line.x2), number(line.y2), cssColour(line.colour),
                                 number(line.width));
            body += QStringLiteral("</svg>\n");
        }
        for (const TextRun& text : page.texts) {
            if (text.text.isEmpty())
                continue;
            fontsUsed.insert(text.font);
            QString style = QStringLiteral("left:%1;top:%2;width:%3;height:%4")
                                .arg(mm(text.left), mm(text.top), mm(text.width), mm(text.height));
            if (text.align != TextAlign::Left)
                style += QStringLiteral(";text-align:") + QLatin1String(alignName(text.align));
            if ((text.colour & 0xffffff) != 0)
                style += QStringLiteral(";color:") + cssColour(text.colour);
            body += QStringLiteral("<div class=\"t f%1\" style=\"%2\">%3</div>\n").arg(text.font).arg(style, text.text.toHtmlEscaped());
        }
        body += QStringLiteral("</div>\n");
    }

    QString out = QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>")
                  + document.title.toHtmlEscaped() + QStringLiteral("</title>\n<style>\n");
    out += QStringLiteral("body{background:#808080;margin:0;padding:8mm 0}\n"
                          ".page{position:relative;margin:0 auto 8mm auto;background:#ffffff;overflow:visible}\n"
                          ".t{position:absolute;white-space:pre;overflow:hidden}\n"
                          ".lines{position:absolute;left:0;top:0;overflow:visible}\n");
    QList<int> ids = fontsUsed.values();
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        out += fontRule(id);
    out += QStringLiteral("</style>\n</head>\n<body>\n") + body + QStringLiteral("</body>\n</html>\n");
    writeFile(path, out.toUtf8());
    m_pictureFolder = pictures.folder();
}

} // namespace report
