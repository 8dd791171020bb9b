#include "mainwin/MainSkin.h"

#include "platform/widgets/RawPicture.h"

#include <QDataStream>
#include <QFile>

namespace skin {

namespace {

QPixmap resource(const QString &name)
{
    return QPixmap::fromImage(pix::ReadRawPicture(QStringLiteral(":/skarb/art/%1.pix").arg(name)));
}

} // namespace

QSize glyphSize(Glyph which)
{
    switch (which) {
    case Glyph::Minimize:
    case Glyph::Close:
        return {30, 30};
    case Glyph::Www:
        return {26, 26};
    case Glyph::Filler:
        return {14, 14};
    default:
        return {148, 40};
    }
}

QString skinName()
{
    return QStringLiteral("skin");
}

QString skinShapeName()
{
    return QStringLiteral("skin.shape");
}

QString glyphName(Glyph which)
{
    static const char *const names[] = {"Minimize", "Close", "DruckListen", "DruckDetail", "Transfer",
                                        "Ansicht",  "Extras", "Hilfe",      "Www",         "Filler"};
    return QStringLiteral("glyph-") + QLatin1String(names[int(which)]);
}

QString letterName(QChar letter)
{
    return QStringLiteral("letter-") + letter;
}

QString trayName(int frame)
{
    return QStringLiteral("tray-%1").arg(frame);
}

QPixmap mainSkin()
{
    return resource(skinName());
}

QRegion mainSkinShape()
{
    QFile file(QStringLiteral(":/skarb/art/") + skinShapeName());
    QRegion shape;
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in >> shape;
        if (in.status() != QDataStream::Ok)
            shape = QRegion();
    }
    return shape;
}

QPixmap glyph(Glyph which)
{
    return resource(glyphName(which));
}

QPixmap letterButton(QChar letter)
{
    return resource(letterName(letter));
}

QList<QIcon> trayPictures()
{
    QList<QIcon> pictures;
    for (int frame = 0; frame < TrayFrames; ++frame)
        pictures.append(QIcon(resource(trayName(frame))));
    return pictures;
}

} // namespace skin
