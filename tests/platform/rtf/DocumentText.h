#pragma once

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// A memo document's text the way the plain-text conversion gives it:
// paragraphs and line breaks joined by "\r\n".
inline QString documentText(const QTextDocument &doc)
{
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks << b.text().replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return blocks.join(QLatin1String("\r\n"));
}
