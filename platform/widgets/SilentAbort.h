#pragma once

#include "platform/data/DatabaseError.h"

namespace ui {

// Ends an operation whose error has already been reported. Exception
// handlers never show it; callers treat it as a failure and stop. It is the
// dataset layer's abort, so there is one silent abort in the program.
using SilentAbort = data::AbortException;

} // namespace ui
