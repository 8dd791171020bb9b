#pragma once

#include <QFont>
#include <QHash>
#include <QStringView>

#include <memory>
#include <vector>

namespace report {

// The fonts of all reports, each measured once at the reference resolution;
// a font's id names it in page models. Measures are in millimetres. Kerning
// and hinting are off, so a text's width is the sum of its characters'
// advances at any resolution and every output reproduces the measured layout.
// Used on the user-interface thread only.
class FontRegistry {
public:
    static FontRegistry& instance();

    // The id of the font (added on first use). A font sized in pixels is
    // sized in layout pixels (1/96 inch).
    int intern(const QFont& font);
    const QFont& font(int id) const;
    double ascent(int id) const;
    double descent(int id) const;
    // Distance from one line's top to the next.
    double lineSpacing(int id) const;
    double width(int id, QStringView text) const;

private:
    FontRegistry();
    ~FontRegistry();
    struct Entry;
    std::vector<std::unique_ptr<Entry>> m_entries;
    QHash<QString, int> m_byKey;
};

// Measures of one report font.
class FontMetrics {
public:
    explicit FontMetrics(const QFont& font) : m_id(FontRegistry::instance().intern(font)) {}
    int id() const { return m_id; }
    double width(QStringView text) const { return FontRegistry::instance().width(m_id, text); }
    double ascent() const { return FontRegistry::instance().ascent(m_id); }
    double lineSpacing() const { return FontRegistry::instance().lineSpacing(m_id); }

private:
    int m_id;
};

// A report font. Arial, Times New Roman and Courier New are printed with
// their metric twins from the Liberation family.
QFont reportFont(const QString& family, double pointSize, bool bold = false, bool italic = false);
// The family that prints a requested family.
QString printedFamily(const QString& family);

} // namespace report
