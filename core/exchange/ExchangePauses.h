#pragma once

// The fixed pauses of the change export and the catalogue-price exchange, in
// milliseconds. They let the user read the last state of a window; tests and
// benchmarks shorten them.
struct ExchangePauses {
    int startRun = 1000;          // from showing the progress window to the start of the run
    int afterCreate = 1000;       // after a new database file was created
    int onClose = 1000;           // when the progress window closes
    int afterDroppedTable = 1000; // after each emptied and dropped table
    int katalogExportDone = 1000; // the export's final text in the wait window
    int katalogImportDone = 3000; // the import's result text in the wait window
};

ExchangePauses &exchangePauses();
