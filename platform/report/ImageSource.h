#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace report {

// A picture of a page model as it came from the report: the bytes of a blob
// or a callback that draws it. It is decoded only when an output needs it.
class ImageSource {
public:
    using Decoder = std::function<QImage(const QByteArray& data)>;
    using Producer = std::function<QImage()>;
    // Resamples a picture to exactly that size.
    using Resizer = std::function<QImage(const QImage& image, QSize size)>;

    // Bytes decoded by the decoder, or by Qt's image readers when there is
    // none; reduced by the resizer, or by Qt's smooth scaling.
    static std::shared_ptr<const ImageSource> fromData(QByteArray data, Decoder decoder = {}, Resizer resizer = {});
    static std::shared_ptr<const ImageSource> fromProducer(Producer producer, Resizer resizer = {});

    // Names the source in caches; unique for the program's run.
    quint64 serial() const { return m_serial; }
    const QByteArray& data() const { return m_data; }
    // No bytes and no callback: nothing to show.
    bool isEmpty() const { return m_data.isEmpty() && !m_producer; }
    // Decodes anew; a null image when there is no picture or it cannot be read.
    QImage decode() const;
    // The file type of the bytes by their first bytes ("jpg", "gif", "png", "bmp"), empty otherwise.
    QString dataFormat() const;
    const Resizer& resizer() const { return m_resizer; }

private:
    ImageSource() = default;
    quint64 m_serial = 0;
    QByteArray m_data;
    Decoder m_decoder;
    Producer m_producer;
    Resizer m_resizer;
};

// Decoded pictures ready for one target size in device pixels. A picture is
// decoded once, and one at least twice the target in a direction is reduced
// once to the largest whole multiples of the target, so that outputs stretch
// a small bitmap. The cache is bounded: long reports keep sources, not
// bitmaps.
class PictureCache {
public:
    static PictureCache& instance();

    // The picture's own size in pixels; empty when it cannot be read.
    QSize naturalSize(const ImageSource& source);
    // The picture reduced for a target of that size; null when it cannot be read.
    QImage prepared(const ImageSource& source, QSize target);

    qint64 cachedBytes() const { return m_bytes; }
    void setLimit(qint64 bytes);
    void clear();

private:
    PictureCache() = default;
    void insert(quint64 serial, QSize target, const QImage& image);
    const QImage* find(quint64 serial, QSize target);
    void trim();

    struct Key {
        quint64 serial;
        int width;
        int height;
        bool operator==(const Key&) const = default;
    };
    struct Cached {
        Key key;
        QImage image;
    };
    std::vector<Cached> m_entries; // most recent last
    qint64 m_bytes = 0;
    qint64 m_limit = 64ll * 1024 * 1024;
};

// Reduces a picture for a target size by whole multiples (see PictureCache),
// with the resizer when there is one.
QImage prescaled(const QImage& image, QSize target, const ImageSource::Resizer& resizer = {});

} // namespace report
