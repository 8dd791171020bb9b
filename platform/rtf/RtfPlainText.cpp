#include "platform/rtf/RtfPlainText.h"

#include "platform/rtf/RtfParser.h"
#include "platform/rtf/RtfReader.h"

#include <algorithm>

namespace rtf {

namespace {

class PlainTextCollector : public ContentHandler {
public:
    void text(QStringView run, const CharStyle &) override
    {
        separate();
        for (const QChar c : run) {
            if (c == QChar::LineSeparator)
                m_out += QLatin1String("\r\n");
            else
                m_out += c;
        }
    }

    void paragraphEnd(const ParagraphStyle &) override
    {
        separate();
        m_separatorPending = true;
    }

    QString result() const { return m_out; }

private:
    void separate()
    {
        if (m_separatorPending) {
            m_out += QLatin1String("\r\n");
            m_separatorPending = false;
        }
    }

    QString m_out;
    bool m_separatorPending = false;
};

} // namespace

QString RtfToPlainText(const QString &text) noexcept
{
    try {
        if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= ' '; }))
            return QString();
        if (!isRtf(text))
            return text;
        PlainTextCollector collector;
        parseRtf(text, collector);
        return collector.result();
    } catch (...) {
        // Only running out of memory gets here; the memo then prints as stored.
        return text;
    }
}

} // namespace rtf
