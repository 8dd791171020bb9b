#include "platform/report/FontRegistry.h"

#include "platform/report/Units.h"

#include <QFontMetricsF>
#include <QImage>

#include <array>
#include <cmath>

namespace report {

namespace {

// A paint device at the reference resolution for the font metrics.
const QImage& referenceDevice()
{
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = int(std::lround(kReferenceDpi / 0.0254));
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return image;
}

constexpr double kDotsPerMm = kReferenceDpi / kMmPerInch;

} // namespace

struct FontRegistry::Entry {
    explicit Entry(const QFont& f) : font(f), metrics(f, &referenceDevice()) {}
    QFont font;
    QFontMetricsF metrics;
    double ascent = 0;
    double descent = 0;
    double lineSpacing = 0;
    // Advances of the characters met so far (in reference dots), 256 per block; NaN: not measured yet.
    mutable std::array<std::unique_ptr<float[]>, 256> advances;
};

FontRegistry::FontRegistry() = default;
FontRegistry::~FontRegistry() = default;

FontRegistry& FontRegistry::instance()
{
    static FontRegistry registry;
    return registry;
}

QString printedFamily(const QString& family)
{
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return family;
}

QFont reportFont(const QString& family, double pointSize, bool bold, bool italic)
{
    QFont font(printedFamily(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int FontRegistry::intern(const QFont& requested)
{
    QFont font = requested;
    font.setFamily(printedFamily(requested.family()));
    // A height in pixels means layout pixels (1/96 inch), whatever the device.
    if (requested.pixelSize() > 0)
        font.setPointSizeF(requested.pixelSize() * kPointsPerInch / 96.0);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QString key = font.key();
    if (auto it = m_byKey.constFind(key); it != m_byKey.constEnd())
        return it.value();
    auto entry = std::make_unique<Entry>(font);
    entry->ascent = entry->metrics.ascent() / kDotsPerMm;
    entry->descent = entry->metrics.descent() / kDotsPerMm;
    entry->lineSpacing = entry->metrics.lineSpacing() / kDotsPerMm;
    const int id = int(m_entries.size());
    m_entries.push_back(std::move(entry));
    m_byKey.insert(key, id);
    return id;
}

const QFont& FontRegistry::font(int id) const
{
    return m_entries[size_t(id)]->font;
}

double FontRegistry::ascent(int id) const
{
    return m_entries[size_t(id)]->ascent;
}

double FontRegistry::descent(int id) const
{
    return m_entries[size_t(id)]->descent;
}

double FontRegistry::lineSpacing(int id) const
{
    return m_entries[size_t(id)]->lineSpacing;
}

double FontRegistry::width(int id, QStringView text) const
{
    const Entry& entry = *m_entries[size_t(id)];
    double dots = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters that combine with their neighbours are measured with the whole text.
        if (c.isSurrogate() || (u >= 0x300 && c.isMark()))
            return entry.metrics.horizontalAdvance(text.toString()) / kDotsPerMm;
        std::unique_ptr<float[]>& block = entry.advances[u >> 8];
        if (!block) {
            block = std::make_unique<float[]>(256);
            std::fill_n(block.get(), 256, std::nanf(""));
        }
        float& advance = block[u & 0xff];
        if (std::isnan(advance))
            advance = float(entry.metrics.horizontalAdvance(c));
        dots += advance;
    }
    return dots / kDotsPerMm;
}

} // namespace report
