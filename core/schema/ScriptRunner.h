#pragma once

#include "core/schema/SqlScript.h"

namespace fb {
class Attachment;
}

// Runs every statement of the script in order, each in a transaction of its
// own that is committed when it completes. The first failing statement stops
// the run with an fb::Error that names its line; what ran before stays.
void RunSqlScript(fb::Attachment &attachment, const SqlScript &script, const QString &scriptName);
