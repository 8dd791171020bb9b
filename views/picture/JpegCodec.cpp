#include "views/picture/JpegCodec.h"

#include <QtGlobal>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg reports errors through a callback that must not return. Ours jumps
// back to the setjmp of the call that started the work. A longjmp skips C++
// destructors, so the functions that call setjmp below keep every object
// with a destructor outside their own frame (in the State structs).

namespace picture {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int code = 0;
    char text[JMSG_LENGTH_MAX] = {};
};

struct ProgressMonitor {
    jpeg_progress_mgr pub;
    const ProgressHandler *handler = nullptr;
    int lastPercent = -1;
};

extern "C" {

static void onErrorExit(j_common_ptr cinfo)
{
    auto *error = reinterpret_cast<ErrorManager *>(cinfo->err);
    error->code = cinfo->err->msg_code;
    (*cinfo->err->format_message)(cinfo, error->text);
    std::longjmp(error->jump, 1);
}

static void onEmitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return; // trace messages
    // A file that ends before its last scan line is a broken picture: libjpeg
    // would fill the rest with grey and call it a warning.
    if (cinfo->err->msg_code == JWRN_JPEG_EOF)
        onErrorExit(cinfo);
    ++cinfo->err->num_warnings;
}

static void onOutputMessage(j_common_ptr) {}

static void onProgress(j_common_ptr cinfo)
{
    auto *monitor = reinterpret_cast<ProgressMonitor *>(cinfo->progress);
    const jpeg_progress_mgr &p = monitor->pub;
    const long passes = std::max(1, p.total_passes);
    const long within = p.pass_limit > 0 ? p.pass_counter * 100 / p.pass_limit : 0;
    const int percent = int(std::clamp((p.completed_passes * 100 + within) / passes, 0L, 100L));
    if (percent == monitor->lastPercent || !monitor->handler || !*monitor->handler)
        return;
    monitor->lastPercent = percent;
    // Nothing may unwind through libjpeg's frames.
    try {
        (*monitor->handler)(ProgressStage::Running, percent);
    } catch (...) {
    }
}

} // extern "C"

void installErrorManager(ErrorManager &error)
{
    jpeg_std_error(&error.pub);
    error.pub.error_exit = onErrorExit;
    error.pub.emit_message = onEmitMessage;
    error.pub.output_message = onOutputMessage;
}

[[noreturn]] void raise(const ErrorManager &error)
{
    throw JpegError(error.code, QString::fromLatin1(error.text));
}

void notify(const ProgressHandler &handler, ProgressStage stage, int percent)
{
    if (handler)
        handler(stage, percent);
}

const long kMaxMemory = 512L * 1024 * 1024;

} // namespace

JpegError::JpegError(int code, const QString &detail)
    : AppError(QStringLiteral("JPEG-Fehler #%1").arg(code)), m_code(code), m_detail(detail)
{
}

// ---------------------------------------------------------------- decoding

struct JpegDecoder::State {
    jpeg_decompress_struct cinfo;
    ErrorManager error;
    ProgressMonitor monitor;
    bool created = false;
    std::vector<JSAMPLE> cmykRow;
    JpegInfo info;

    State()
    {
        cinfo.err = nullptr;
        installErrorManager(error);
        cinfo.err = &error.pub;
        monitor.pub.progress_monitor = onProgress;
        create();
    }
    ~State()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }

    void create()
    {
        if (setjmp(error.jump))
            return;
        jpeg_create_decompress(&cinfo);
        cinfo.mem->max_memory_to_use = kMaxMemory;
        created = true;
    }

    bool run(QByteArrayView data, const JpegDecodeOptions &options, QImage *out);
    void applyColourMap(QImage &out) const;
    bool startDcOutput();
    void readRows(QImage &out);
    void setUpOutput(const JpegDecodeOptions &options);
    [[noreturn]] void fail(int code)
    {
        cinfo.err->msg_code = code;
        (*cinfo.err->error_exit)(reinterpret_cast<j_common_ptr>(&cinfo));
        std::abort(); // error_exit does not return
    }
};

void JpegDecoder::State::setUpOutput(const JpegDecodeOptions &options)
{
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    const bool gray = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    if (cmyk)
        cinfo.out_color_space = JCS_CMYK;
    else if (options.paletteColours > 0)
        cinfo.out_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    else
        cinfo.out_color_space = JCS_EXT_BGRX; // the bytes of QImage::Format_RGB32
    if (options.paletteColours > 0 && !cmyk) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = std::clamp(options.paletteColours, 8, 256);
        cinfo.two_pass_quantize = TRUE;
        cinfo.dither_mode = JDITHER_FS;
    }
    if (options.atLeast.isValid() && !options.atLeast.isEmpty()) {
        cinfo.scale_num = unsigned(scaleNumerator(QSize(int(cinfo.image_width), int(cinfo.image_height)), options.atLeast));
        cinfo.scale_denom = 8;
    }
    jpeg_calc_output_dimensions(&cinfo);
    if (qint64(cinfo.output_width) * qint64(cinfo.output_height) > options.maxPixels)
        fail(JERR_IMAGE_TOO_BIG);
}

void JpegDecoder::State::readRows(QImage &out)
{
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    const int width = int(cinfo.output_width);
    if (cmyk)
        cmykRow.resize(size_t(width) * 4);
    uchar *bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION y = cinfo.output_scanline;
        if (!cmyk) {
            JSAMPROW rows[8];
            const JDIMENSION count = std::min<JDIMENSION>(8, cinfo.output_height - y);
            for (JDIMENSION i = 0; i < count; ++i)
                rows[i] = bits + qsizetype(y + i) * stride;
            jpeg_read_scanlines(&cinfo, rows, count);
            continue;
        }
        JSAMPROW row = cmykRow.data();
        jpeg_read_scanlines(&cinfo, &row, 1);
        auto *target = reinterpret_cast<QRgb *>(bits + qsizetype(y) * stride);
        const bool inverted = cinfo.saw_Adobe_marker; // Adobe writes CMYK inverted
        for (int x = 0; x < width; ++x) {
            const JSAMPLE *p = row + x * 4;
            int c = p[0], m = p[1], yy = p[2], k = p[3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                yy = 255 - yy;
                k = 255 - k;
            }
            target[x] = qRgb(c * k / 255, m * k / 255, yy * k / 255);
        }
    }
}

// Reads the scans before the first AC scan and starts the output pass on
// them; false when a component has no DC value by then.
bool JpegDecoder::State::startDcOutput()
{
    bool wholeFile = false;
    for (;;) {
        const int status = jpeg_consume_input(&cinfo);
        if (status == JPEG_REACHED_EOI) {
            wholeFile = true;
            break;
        }
        if (status == JPEG_SUSPENDED)
            fail(JERR_INPUT_EMPTY);
        if (status == JPEG_REACHED_SOS && cinfo.Ss > 0)
            break;
    }
    for (int c = 0; c < cinfo.num_components; ++c)
        if (cinfo.coef_bits[c][0] < 0)
            return false;
    // The output shows the scans read completely, not the one just begun.
    const int scan = wholeFile ? cinfo.input_scan_number : cinfo.input_scan_number - 1;
    jpeg_start_output(&cinfo, std::max(1, scan));
    return true;
}

void JpegDecoder::State::applyColourMap(QImage &out) const
{
    QList<QRgb> colours;
    colours.reserve(cinfo.actual_number_of_colors);
    for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
        if (cinfo.out_color_components == 1)
            colours.append(qRgb(cinfo.colormap[0][i], cinfo.colormap[0][i], cinfo.colormap[0][i]));
        else
            colours.append(qRgb(cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]));
    }
    out.setColorTable(colours);
}

bool JpegDecoder::State::run(QByteArrayView data, const JpegDecodeOptions &options, QImage *out)
{
    // No object with a destructor lives in this frame (see the top of the file).
    if (setjmp(error.jump)) {
        jpeg_abort_decompress(&cinfo);
        cinfo.progress = nullptr;
        return false;
    }
    error.code = 0;
    error.text[0] = '\0';
    cinfo.progress = nullptr;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.data()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    info.size = QSize(int(cinfo.image_width), int(cinfo.image_height));
    info.components = cinfo.num_components;
    info.progressive = cinfo.progressive_mode;
    if (!out) {
        jpeg_abort_decompress(&cinfo);
        return true;
    }
    setUpOutput(options);
    if (options.progress) {
        monitor.handler = &options.progress;
        monitor.lastPercent = -1;
        cinfo.progress = &monitor.pub;
    }
    // At 1/8 each block becomes one pixel, its DC value: a progressive file's
    // first scans give all of it, the rest of the file is not read.
    // A file that does not end in its end marker is read through, so that a
    // cut one fails here as it would at any other scale.
    const bool endsWell = data.size() >= 2 && quint8(data[data.size() - 2]) == 0xFF && quint8(data[data.size() - 1]) == 0xD9;
    const bool dcOnly = endsWell && cinfo.progressive_mode && cinfo.scale_num == 1 && cinfo.scale_denom == 8
        && !cinfo.quantize_colors;
    cinfo.buffered_image = dcOnly ? TRUE : FALSE;
    if (dcOnly)
        cinfo.do_block_smoothing = FALSE; // it estimates AC values the 1/8 scale does not use
    jpeg_start_decompress(&cinfo);
    if (dcOnly && !startDcOutput()) {
        // Some component's DC comes late in this file: everything is read.
        while (jpeg_consume_input(&cinfo) != JPEG_REACHED_EOI) {
        }
        jpeg_start_output(&cinfo, cinfo.input_scan_number);
    }
    const bool palette = cinfo.quantize_colors;
    *out = QImage(int(cinfo.output_width), int(cinfo.output_height), palette ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (out->isNull())
        fail(JERR_OUT_OF_MEMORY);
    if (palette)
        applyColourMap(*out);
    readRows(*out);
    if (dcOnly) {
        jpeg_finish_output(&cinfo);
        jpeg_abort_decompress(&cinfo);
    } else {
        jpeg_finish_decompress(&cinfo);
    }
    cinfo.progress = nullptr;
    return true;
}

JpegDecoder::JpegDecoder()
    : d(std::make_unique<State>())
{
}

JpegDecoder::~JpegDecoder() = default;

JpegInfo JpegDecoder::readInfo(QByteArrayView data)
{
    if (!d->created)
        raise(d->error);
    if (!d->run(data, {}, nullptr))
        raise(d->error);
    return d->info;
}

QImage JpegDecoder::decode(QByteArrayView data, const JpegDecodeOptions &options)
{
    if (!d->created)
        raise(d->error);
    notify(options.progress, ProgressStage::Starting, 0);
    QImage image;
    if (!d->run(data, options, &image)) {
        notify(options.progress, ProgressStage::Ending, 0);
        raise(d->error);
    }
    if (options.paletteColours > 0 && image.format() != QImage::Format_Indexed8)
        image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    notify(options.progress, ProgressStage::Ending, 100);
    return image;
}

JpegInfo JpegDecoder::lastInfo() const
{
    return d->info;
}

int JpegDecoder::scaleNumerator(QSize picture, QSize atLeast)
{
    for (int n = 1; n < 8; ++n) {
        const qint64 w = (qint64(picture.width()) * n + 7) / 8;
        const qint64 h = (qint64(picture.height()) * n + 7) / 8;
        if (w >= atLeast.width() && h >= atLeast.height())
            return n;
    }
    return 8;
}

// ---------------------------------------------------------------- encoding

namespace {

struct CompressState {
    jpeg_compress_struct cinfo;
    ErrorManager error;
    bool created = false;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;

    CompressState()
    {
        installErrorManager(error);
        cinfo.err = &error.pub;
        create();
    }
    ~CompressState()
    {
        if (created)
            jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
    void create()
    {
        if (setjmp(error.jump))
            return;
        jpeg_create_compress(&cinfo);
        created = true;
    }

    bool run(const QImage &image, const JpegEncodeOptions &options)
    {
        // No object with a destructor lives in this frame (see the top of the file).
        if (setjmp(error.jump)) {
            jpeg_abort_compress(&cinfo);
            return false;
        }
        jpeg_mem_dest(&cinfo, &buffer, &size);
        cinfo.image_width = JDIMENSION(image.width());
        cinfo.image_height = JDIMENSION(image.height());
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_EXT_BGRX;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, std::clamp(options.quality, 1, 100), TRUE);
        if (options.progressive)
            jpeg_simple_progression(&cinfo);
        jpeg_start_compress(&cinfo, TRUE);
        while (cinfo.next_scanline < cinfo.image_height) {
            auto row = const_cast<JSAMPROW>(image.constScanLine(int(cinfo.next_scanline)));
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
        return true;
    }
};

} // namespace

QByteArray EncodeJpeg(const QImage &image, const JpegEncodeOptions &options)
{
    if (image.isNull())
        throw JpegError(JERR_EMPTY_IMAGE, QStringLiteral("empty image"));
    const QImage rgb = image.hasAlphaChannel()
        ? [&] {
              // Transparent parts become white, as on the printed page.
              QImage flat(image.size(), QImage::Format_RGB32);
              flat.fill(Qt::white);
              QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
              for (int y = 0; y < flat.height(); ++y) {
                  const auto *src = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
                  auto *dst = reinterpret_cast<QRgb *>(flat.scanLine(y));
                  for (int x = 0; x < flat.width(); ++x) {
                      const int a = qAlpha(src[x]);
                      dst[x] = qRgb(qRed(src[x]) + 255 - a, qGreen(src[x]) + 255 - a, qBlue(src[x]) + 255 - a);
                  }
              }
              return flat;
          }()
        : image.convertToFormat(QImage::Format_RGB32);
    CompressState state;
    if (!state.created || !state.run(rgb, options))
        raise(state.error);
    return QByteArray(reinterpret_cast<const char *>(state.buffer), qsizetype(state.size));
}

} // namespace picture
