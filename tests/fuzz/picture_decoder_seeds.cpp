// Seeds for the picture fuzzer: one small file of every kind the picture
// column holds, whole and cut, written by our own encoders.
#include "tests/views/picture/PictureFixtures.h"

#include "bench/generator/CoverArt.h"
#include "views/picture/JpegCodec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: picture_decoder_seeds <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int written = 0;
    const auto seed = [&](const char *name, const QByteArray &bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            ++written;
    };
    const QSize size(24, 36);
    const QByteArray bmp = fixtures::bmp(size);
    const QByteArray jpeg = fixtures::jpeg(size);
    const QByteArray progressive = fixtures::jpeg(QSize(64, 96), true);
    const QByteArray wmf = fixtures::wmf();
    seed("cover.bmp", bmp);
    seed("cover.jpg", jpeg);
    seed("cover-progressive.jpg", progressive);
    seed("cover-exif.jpg", fixtures::exifJpeg(size));
    seed("cover87a.gif", fixtures::gif(size, 1, true));
    seed("cover-animated.gif", fixtures::gif(QSize(8, 8), 3));
    seed("cover.wmf", wmf);
    seed("cover-small.jpg", picture::EncodeJpeg(fixtures::patternImage(QSize(3, 2))));
    seed("cover-cut.jpg", jpeg.left(jpeg.size() / 2));
    seed("cover-cut.bmp", bmp.left(bmp.size() / 2));
    seed("cover-cut.wmf", wmf.left(wmf.size() - 30));
    seed("cover-cut-progressive.jpg", progressive.left(progressive.size() * 2 / 3));
    QByteArray graphicField("\x01\x00\x00\x01", 4);
    for (int i = 0; i < 4; ++i)
        graphicField.append(char(quint32(bmp.size()) >> (8 * i) & 0xff));
    seed("graphic-field.bin", graphicField + bmp);
    std::printf("%d seeds\n", written);
    return written == 13 ? 0 : 1;
}
