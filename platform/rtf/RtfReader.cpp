#include "platform/rtf/RtfReader.h"

#include "platform/rtf/RtfParser.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace rtf {

namespace {

QTextCharFormat toCharFormat(const CharStyle &style)
{
    QTextCharFormat format;
    if (style.bold)
        format.setFontWeight(QFont::Bold);
    if (style.italic)
        format.setFontItalic(true);
    if (style.underline)
        format.setFontUnderline(true);
    if (!style.family.isEmpty())
        format.setFontFamilies({style.family});
    if (style.halfPoints > 0)
        format.setFontPointSize(style.halfPoints / 2.0);
    if (style.colour.isValid())
        format.setForeground(style.colour);
    return format;
}

// Builds the document block by block; a block is opened only when content
// for it arrives, so the document ends with the last paragraph read.
class DocumentBuilder : public ContentHandler {
public:
    explicit DocumentBuilder(QTextDocument &document) : m_cursor(&document) {}

    void text(QStringView run, const CharStyle &style) override
    {
        openBlock();
        m_cursor.insertText(run.toString(), toCharFormat(style));
    }

    void paragraphEnd(const ParagraphStyle &style) override
    {
        openBlock();
        QTextBlockFormat format;
        format.setAlignment(style.alignment);
        m_cursor.setBlockFormat(format);
        m_blockPending = true;
    }

private:
    void openBlock()
    {
        if (m_blockPending) {
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            m_blockPending = false;
        }
    }

    QTextCursor m_cursor;
    bool m_blockPending = false;
};

// Loading is not an edit the user could undo.
class UndoPause {
public:
    explicit UndoPause(QTextDocument &document) : m_document(document), m_enabled(document.isUndoRedoEnabled())
    {
        m_document.setUndoRedoEnabled(false);
    }
    ~UndoPause() { m_document.setUndoRedoEnabled(m_enabled); }

private:
    QTextDocument &m_document;
    bool m_enabled;
};

} // namespace

bool isRtf(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].unicode() <= ' ')
        ++i;
    return text.sliced(i).startsWith(u"{\\rtf");
}

void readRtf(QStringView rtf, QTextDocument &document)
{
    const UndoPause pause(document);
    document.clear();
    DocumentBuilder builder(document);
    parseRtf(rtf, builder);
}

void loadRichText(QStringView text, QTextDocument &document)
{
    if (isRtf(text)) {
        readRtf(text, document);
    } else {
        const UndoPause pause(document);
        document.setPlainText(text.toString());
    }
}

} // namespace rtf
