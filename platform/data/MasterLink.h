#pragma once

#include "platform/data/DataSource.h"

#include <optional>

namespace data {

// Follows the master data source of a detail dataset and tells the detail
// when the master's values of the linked fields changed.
class MasterLink : public DataLink {
public:
    explicit MasterLink(DataSet& detail) : m_detail(detail) {}

    // The next change reaches the detail whatever the values (after the detail opened).
    void forget() { m_last.reset(); }

protected:
    void activeChanged() override { check(true); }
    void recordChanged(Field* field) override;

private:
    void check(bool force);

    DataSet& m_detail;
    std::optional<QVariantList> m_last;
};

} // namespace data
