#pragma once

#include "platform/fb/Attachment.h"

// A collection of issues in the shape of the HEFTE table (its columns, its
// unique key), made the same way on every run: series of up to 50 issues,
// the edition mostly empty (a NULL key part), a cover picture on every tenth
// issue and prices carrying their currency code.
namespace bench {

void createIssueTable(fb::Attachment &db);
void fillIssues(fb::Attachment &db, int count);

} // namespace bench
