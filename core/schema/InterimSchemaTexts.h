#pragma once

#include <QString>

// Trigger and procedure texts that older upgrade steps install and later
// steps replace by the final ones of the schema script. A database that
// stops between those steps runs with them until its next start.
namespace InterimSchemaTexts {

// Step 2 to 3: the series' issue count before a delete.
QString beforeDeleteHefteV3();
// Step 3 to 4.
QString updateSerienV4();
QString beforeUpdateHefteV4();
QString afterUpdateHefteV4();
// Step 4 to 5.
QString afterDeleteHefteV5();
// Step 7 to 8.
QString statisticsV8();
QString updateSerienV8();

} // namespace InterimSchemaTexts
