#pragma once

#include <functional>

namespace dlg {

// Whether a window of the library may close: always while the library is
// terminating (it ends its windows without questions), else when its close
// query allows it. An error in the query is reported and keeps it open.
bool MayClose(const std::function<bool()> &closeQuery);

} // namespace dlg
