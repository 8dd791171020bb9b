#include "platform/system/TextFile.h"

#include "platform/fb/Cp1252.h"

#include <QFile>
#include <QStringDecoder>

namespace sys {

QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fb::cp1252::decode(bytes);
}

std::optional<QString> readTextFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeText(file.readAll());
}

} // namespace sys
