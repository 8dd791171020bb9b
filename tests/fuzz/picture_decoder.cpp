// Feeds arbitrary bytes to the picture formats as a picture column holds
// them: the recogniser, the decoders (libjpeg at full size, at an eighth and
// in 256 colours; bitmap and GIF through Qt), the graphic-field fallback,
// the metafile player, and the resampling and turning of what they give.

#include "views/picture/JpegCodec.h"
#include "views/picture/Metafile.h"
#include "views/picture/Picture.h"
#include "views/picture/PictureFormat.h"
#include "views/picture/PictureGeometry.h"
#include "views/picture/PictureLoader.h"
#include "views/picture/Resampler.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

// The control hands JPEG errors to the application's exception handling; here
// they are expected and dropped.
namespace ui {
void reportException(std::exception_ptr)
{
}
} // namespace ui

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "picture_decoder: %s\n", what);
        std::abort();
    }
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

void exercise(const picture::Picture &p)
{
    if (p.isEmpty())
        return;
    require(!p.storedBytes().isEmpty(), "a picture without stored bytes");
    if (p.kind() != picture::PictureKind::Bitmap)
        require(p.storedBytes() == p.sourceBytes(), "stored bytes differ from the source");
    if (const picture::Metafile *metafile = p.metafile()) {
        QImage canvas(64, 64, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // Font faces a metafile names are looked up once and kept by
        // fontconfig for the process's life: not a leak of ours.
        __lsan::ScopedDisabler fontCaches;
        metafile->play(painter, QRectF(0, 0, 64, 64));
        return;
    }
    QImage small = p.imageAtLeast(QSize(24, 36));
    if (small.isNull())
        return;
    const QImage stretched = picture::Resample(small, QSize(24, 36));
    require(stretched.size() == QSize(24, 36), "the resampler missed its size");
    QImage turned = small.width() * small.height() <= 4096 ? small : stretched;
    const QSize before = turned.size();
    picture::RotateBitmap90(turned);
    require(turned.size() == before.transposed(), "the turn did not swap the sides");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QImageReader::setAllocationLimit(16);
    static int count = 1;
    static char name[] = "picture_decoder";
    static char *args[] = {name, nullptr};
    new QGuiApplication(count, args);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray blob(reinterpret_cast<const char *>(data), qsizetype(size));
    static picture::JpegDecoder decoder;

    const picture::PictureKind kind = picture::RecognisePictureFormat(blob);
    for (const QSize shown : {QSize(), QSize(24, 36)}) {
        picture::PictureLoadOptions options;
        options.displaySize = shown;
        options.maxPixels = 4'000'000;
        try {
            const picture::Picture p = picture::LoadPictureFromBytes(blob, decoder, options);
            require(p.isEmpty() || p.kind() == kind, "a picture of another kind than recognised");
            exercise(p);
        } catch (const AppError &) {
            require(kind == picture::PictureKind::Metafile || kind == picture::PictureKind::Jpeg, "an error for a silent format");
        }
    }
    if (kind == picture::PictureKind::Jpeg) {
        picture::JpegDecodeOptions palette;
        palette.paletteColours = 256;
        palette.maxPixels = 4'000'000;
        try {
            const QImage image = decoder.decode(blob, palette);
            require(image.format() == QImage::Format_Indexed8 && image.colorCount() <= 256, "more than 256 colours");
        } catch (const picture::JpegError &) {
        }
    }
    try {
        exercise(picture::LoadBitmapFallback(blob));
    } catch (const AppError &) {
    }
    return 0;
}
