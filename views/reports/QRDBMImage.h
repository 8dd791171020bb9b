#pragma once

#include "platform/report/ReportItems.h"
#include "views/picture/JpegCodec.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

// The printable twin of the picture control: placed on a report band, it
// prints the picture held in a blob column of the report's current record.
// The picture is recognised by its first bytes as the picture control does
// (bitmap, GIF, JPEG, placeable metafile); a JPEG is decoded to 8-bit
// palette pixels. Stretched, a large scan is first reduced with the Bell
// filter to the largest whole multiples of its box in device pixels and
// then stretched into the box; at its own size it is centred when asked and
// cut at the box. The export filters write each printed picture to a file
// of its own, numbered across the whole report (EXPORTIMG1, EXPORTIMG2, …).
//
// A blob that holds no picture prints the box's background (stretched) or
// nothing; a JPEG that cannot be decoded is reported through the
// application's exception handling when it prints, and the record prints
// without its picture. A missing field or one that is not a blob prints the
// frame alone.
class TQRDBMImage : public report::Image
{
public:
    TQRDBMImage();
    ~TQRDBMImage() override;

    const QString &dataField() const { return fieldName(); }
    void setDataField(const QString &name) { setFieldName(name); }
    // The field found when the report was prepared; none outside a run.
    data::Field *field() const { return m_field; }

protected:
    void prepare(report::Report &report) override;
    void unprepare() override;

private:
    std::shared_ptr<const report::ImageSource> pictureSource();

    data::Field *m_field = nullptr;
    // Checks every JPEG as it prints, so that a broken one is reported once, with its record.
    picture::JpegDecoder m_jpegCheck;
};

// The bitmap as it goes to the printer for a rectangle of that size in device
// pixels: at least twice as large in a direction, it is resampled with the
// Bell filter to the largest whole multiples of the rectangle (a direction in
// which it is smaller counts 1); otherwise it is left as it is.
QImage PrescaleForPrinting(const QImage &bitmap, QSize rectangle);
// The picture a blob holds, as reports print it: recognised by its first
// bytes, a JPEG in at most 256 colours, a metafile rendered on white. Null
// when there is none or it cannot be read; never raises.
QImage DecodeReportPicture(const QByteArray &blob);
