#pragma once

#include "dialogs/frame/LibraryRuntime.h"

#include <utility>

namespace dlg {

// The edge of every exported call: no C++ exception leaves the library. An
// error that reaches the edge is logged and shown once by the library's
// handling, and the call gives its failure value (its out-strings were
// emptied at entry and stay so).
template <typename Body>
void exportCall(Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        reportLibraryError();
    }
}

template <typename Result, typename Body>
Result exportCall(Result failure, Body &&body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        reportLibraryError();
        return failure;
    }
}

// Wraps a slot of a library dialog: an error in it goes to the library's
// handling (logged and shown) and the dialog stays open.
template <typename Slot>
auto guarded(Slot slot)
{
    return [slot = std::move(slot)]() {
        try {
            slot();
        } catch (...) {
            reportLibraryError();
        }
    };
}

} // namespace dlg
