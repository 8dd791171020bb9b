#pragma once

#include "platform/report/ReportItems.h"

#include <functional>
#include <memory>
#include <vector>

namespace report {

class Report;

// A band's height when it is added without one: 40 layout pixels.
inline constexpr double kDefaultBandHeight = pixelsToMm(40);

// A strip of a report printed as a whole: the title, a page header, the
// column header, one detail band per record and the page footer. Its items
// print in the order they were added.
class Band {
public:
    // Runs before the band is evaluated; `print` false leaves the band out.
    using BeforePrint = std::function<void(Band& band, bool& print)>;

    Band(Report& report, BandType type, double height);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandType type() const { return m_type; }
    Report& report() const { return m_report; }
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    // The report's printable width.
    double width() const;
    // The background; none by default.
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }
    // A line along the band's bottom edge.
    bool lineBelow() const { return m_lineBelow; }
    void setLineBelow(bool on) { m_lineBelow = on; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    BeforePrint beforePrint;

    template <typename T, typename... Args> T& add(Args&&... args)
    {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *item;
        addItem(std::move(item));
        return ref;
    }
    Item& addItem(std::unique_ptr<Item> item);
    // Takes the item out and deletes it.
    void removeItem(Item* item);
    const std::vector<std::unique_ptr<Item>>& items() const { return m_items; }

private:
    Report& m_report;
    BandType m_type;
    double m_height;
    QColor m_colour;
    bool m_lineBelow = false;
    bool m_enabled = true;
    std::vector<std::unique_ptr<Item>> m_items;
};

} // namespace report
