#include "dialogs/common/CloseQuery.h"

#include "dialogs/frame/LibraryRuntime.h"

namespace dlg {

bool MayClose(const std::function<bool()> &closeQuery)
{
    if (LibraryRuntime::instance().isTerminating())
        return true;
    try {
        return closeQuery();
    } catch (...) {
        reportLibraryError();
    }
    return false;
}

} // namespace dlg
