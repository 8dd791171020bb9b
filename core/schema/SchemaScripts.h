#pragma once

#include "core/schema/SqlScript.h"

// The scripts built into the program from resources/sql.

// Every object of a collection database at the current schema version.
const SqlScript &CollectionSchemaScript();
// The entries every collection database holds from the start.
const SqlScript &CollectionSeedScript();
