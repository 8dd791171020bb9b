#pragma once

#include "core/util/AppError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

namespace picture {

// A JPEG that libjpeg refused: "JPEG-Fehler #<libjpeg's message code>".
class JpegError : public AppError
{
public:
    JpegError(int code, const QString &detail);
    int code() const { return m_code; }
    // libjpeg's own words, for the log.
    const QString &detail() const { return m_detail; }

private:
    int m_code;
    QString m_detail;
};

enum class ProgressStage { Starting, Running, Ending };
using ProgressHandler = std::function<void(ProgressStage stage, int percentDone)>;

struct JpegInfo {
    QSize size;
    int components = 0;
    bool progressive = false;
};

struct JpegDecodeOptions {
    // Empty: the full size. Otherwise the smallest of libjpeg's DCT scales
    // (1/8 .. 8/8) whose result is at least this large in both directions.
    QSize atLeast;
    // 0: true colour (QImage::Format_RGB32). 2 .. 256: libjpeg's two-pass
    // quantiser with Floyd-Steinberg dithering (QImage::Format_Indexed8).
    int paletteColours = 0;
    // Larger pictures are refused before any memory is taken for them.
    qint64 maxPixels = 120'000'000;
    ProgressHandler progress;
};

// libjpeg's decompressor, kept for reuse. Its error manager never ends the
// program: every libjpeg error, and a file that ends before its last scan
// line, becomes a JpegError.
class JpegDecoder
{
public:
    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;

    // Raises JpegError.
    JpegInfo readInfo(QByteArrayView data);
    QImage decode(QByteArrayView data, const JpegDecodeOptions &options = {});
    // What the last readInfo() or decode() found in the file's header.
    JpegInfo lastInfo() const;

    // The numerator n of the DCT scale n/8 that decode() picks.
    static int scaleNumerator(QSize picture, QSize atLeast);

private:
    struct State;
    std::unique_ptr<State> d;
};

struct JpegEncodeOptions {
    int quality = 90;
    bool progressive = false;
};

// A JFIF file of the image (colour, baseline unless asked otherwise). Raises JpegError.
QByteArray EncodeJpeg(const QImage &image, const JpegEncodeOptions &options = {});

} // namespace picture
