#pragma once

#include <QString>

namespace testsupport {

// Puts an empty collection database at the path, in place of any file there,
// readable and writable by its owner: a copy of one made from the schema once
// per test program, since making it takes far longer than copying it. False
// when the copy cannot be made.
bool copyCollectionTemplate(const QString &path);

} // namespace testsupport
