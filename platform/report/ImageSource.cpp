#include "platform/report/ImageSource.h"

#include <QString>

#include <algorithm>
#include <atomic>

namespace report {

namespace {

quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

} // namespace

std::shared_ptr<const ImageSource> ImageSource::fromData(QByteArray data, Decoder decoder, Resizer resizer)
{
    auto source = std::shared_ptr<ImageSource>(new ImageSource);
    source->m_serial = nextSerial();
    source->m_data = std::move(data);
    source->m_decoder = std::move(decoder);
    source->m_resizer = std::move(resizer);
    return source;
}

std::shared_ptr<const ImageSource> ImageSource::fromProducer(Producer producer, Resizer resizer)
{
    auto source = std::shared_ptr<ImageSource>(new ImageSource);
    source->m_serial = nextSerial();
    source->m_producer = std::move(producer);
    source->m_resizer = std::move(resizer);
    return source;
}

QImage ImageSource::decode() const
{
    if (m_producer)
        return m_producer();
    if (m_data.isEmpty())
        return {};
    if (m_decoder)
        return m_decoder(m_data);
    return QImage::fromData(m_data);
}

QString ImageSource::dataFormat() const
{
    if (m_data.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    if (m_data.startsWith("GIF87a") || m_data.startsWith("GIF89a"))
        return QStringLiteral("gif");
    if (m_data.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("png");
    if (m_data.startsWith("BM"))
        return QStringLiteral("bmp");
    return {};
}

QImage prescaled(const QImage& image, QSize target, const ImageSource::Resizer& resizer)
{
    if (image.isNull() || target.isEmpty())
        return image;
    // Whole multiples of the target; a direction in which the picture is smaller keeps the factor 1.
    const int a = std::max(1, image.width() / target.width());
    const int b = std::max(1, image.height() / target.height());
    if (a <= 1 && b <= 1)
        return image;
    const QSize reduced(target.width() * a, target.height() * b);
    if (resizer)
        return resizer(image, reduced);
    return image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureCache& PictureCache::instance()
{
    static PictureCache cache;
    return cache;
}

const QImage* PictureCache::find(quint64 serial, QSize target)
{
    const Key key{serial, target.width(), target.height()};
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Cached& c) { return c.key == key; });
    if (it == m_entries.end())
        return nullptr;
    // The most recently used goes last.
    std::rotate(it, it + 1, m_entries.end());
    return &m_entries.back().image;
}

void PictureCache::insert(quint64 serial, QSize target, const QImage& image)
{
    m_entries.push_back({Key{serial, target.width(), target.height()}, image});
    m_bytes += image.sizeInBytes();
    trim();
}

void PictureCache::trim()
{
    // Keep the newest entry even when it alone is over the limit.
    size_t drop = 0;
    while (m_bytes > m_limit && drop + 1 < m_entries.size()) {
        m_bytes -= m_entries[drop].image.sizeInBytes();
        ++drop;
    }
    m_entries.erase(m_entries.begin(), m_entries.begin() + qsizetype(drop));
}

QSize PictureCache::naturalSize(const ImageSource& source)
{
    // The decoded picture at its own size is cached under the empty target.
    if (const QImage* image = find(source.serial(), QSize()))
        return image->size();
    const QImage image = source.decode();
    insert(source.serial(), QSize(), image);
    return image.size();
}

QImage PictureCache::prepared(const ImageSource& source, QSize target)
{
    if (const QImage* image = find(source.serial(), target))
        return *image;
    QImage full;
    if (const QImage* decoded = find(source.serial(), QSize()))
        full = *decoded;
    else
        full = source.decode();
    const QImage image = prescaled(full, target, source.resizer());
    insert(source.serial(), target, image);
    return image;
}

void PictureCache::setLimit(qint64 bytes)
{
    m_limit = bytes;
    trim();
}

void PictureCache::clear()
{
    m_entries.clear();
    m_bytes = 0;
}

} // namespace report
