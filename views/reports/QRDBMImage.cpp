#include "views/reports/QRDBMImage.h"

#include "platform/data/DataSet.h"
#include "platform/report/ImageSource.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/picture/Metafile.h"
#include "views/picture/PictureFormat.h"
#include "views/picture/QtCodecs.h"
#include "views/picture/Resampler.h"

namespace {

constexpr int kReportColours = 256;
// A new picture is 105 × 105 layout pixels.
constexpr double kDefaultSize = report::pixelsToMm(105);

picture::JpegDecoder &outputDecoder()
{
    static picture::JpegDecoder decoder;
    return decoder;
}

QImage bellResize(const QImage &image, QSize size)
{
    return picture::Resample(image, size, picture::ResampleFilter::Bell);
}

} // namespace

TQRDBMImage::TQRDBMImage()
{
    setStretch(false);
    setCenter(true);
    setColour(Qt::white);
    setGeometry(0, 0, kDefaultSize, kDefaultSize);
    sourceProvider = [this](report::Image &) { return pictureSource(); };
}

TQRDBMImage::~TQRDBMImage() = default;

void TQRDBMImage::prepare(report::Report &report)
{
    report::Image::prepare(report);
    data::DataSet *ds = dataSet() ? dataSet() : report.dataSet();
    m_field = ds && !fieldName().isEmpty() ? ds->findField(fieldName()) : nullptr;
    if (m_field && m_field->dataType() != data::FieldType::Blob)
        m_field = nullptr;
}

void TQRDBMImage::unprepare()
{
    m_field = nullptr;
    report::Image::unprepare();
}

std::shared_ptr<const report::ImageSource> TQRDBMImage::pictureSource()
{
    if (!m_field || m_field->isNull())
        return nullptr;
    QByteArray blob;
    try {
        blob = m_field->asBytes();
    } catch (...) {
        ui::reportException();
        return nullptr;
    }
    const picture::PictureKind kind = picture::RecognisePictureFormat(blob);
    if (kind == picture::PictureKind::None)
        return nullptr;
    if (kind == picture::PictureKind::Jpeg) {
        try {
            // The smallest scale reads the whole file but spares the pixels.
            picture::JpegDecodeOptions check;
            check.atLeast = QSize(1, 1);
            m_jpegCheck.decode(blob, check);
        } catch (...) {
            ui::reportException();
            return nullptr;
        }
    }
    // Decoded only when an output draws it, and reduced for its device.
    return report::ImageSource::fromData(std::move(blob), DecodeReportPicture, bellResize);
}

QImage PrescaleForPrinting(const QImage &bitmap, QSize rectangle)
{
    return report::prescaled(bitmap, rectangle, bellResize);
}

QImage DecodeReportPicture(const QByteArray &blob)
{
    try {
        switch (picture::RecognisePictureFormat(blob)) {
        case picture::PictureKind::Bitmap: return picture::DecodeBitmap(blob);
        case picture::PictureKind::Gif: return picture::DecodeGif(blob).first;
        case picture::PictureKind::Jpeg: {
            picture::JpegDecodeOptions options;
            options.paletteColours = kReportColours;
            return outputDecoder().decode(blob, options);
        }
        case picture::PictureKind::Metafile: return picture::Metafile(blob).render();
        case picture::PictureKind::None: break;
        }
    } catch (...) {
        // Reported when the record printed; an output draws no picture.
    }
    return {};
}
