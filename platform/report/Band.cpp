#include "platform/report/Band.h"

#include "platform/report/Report.h"

#include <algorithm>

namespace report {

Band::Band(Report& report, BandType type, double height) : m_report(report), m_type(type), m_height(height)
{
}

Band::~Band() = default;

double Band::width() const
{
    return m_report.bandWidth();
}

Item& Band::addItem(std::unique_ptr<Item> item)
{
    item->m_band = this;
    m_items.push_back(std::move(item));
    return *m_items.back();
}

void Band::removeItem(Item* item)
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == item; });
    if (it != m_items.end())
        m_items.erase(it);
}

} // namespace report
