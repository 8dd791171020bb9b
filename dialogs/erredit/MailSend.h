#pragma once

#include <QString>

namespace dlg {

// Where the program's error log is mailed to, and the subject of those mails.
QString ErrorMailAddress();
QString ErrorMailSubject();

// Sends the text as a mail to the recipient, with the user's mail program
// (dialog) or at once. True when the mail went off; a failure is reported
// through the library's handling ("Mail konnte nicht gesendet werden.
// MAPI-FehlerNr: %d") and gives false.
bool SendMailText(const QString &recipient, const QString &subject, const QString &body, bool dialog, bool receipt);
// The same with the text of a file (an RTF file's visible text). A missing
// file shows "Ungültiger Dateiname - %s" and gives false.
bool SendMailFile(const QString &recipient, const QString &subject, const QString &fileName, bool dialog,
                  bool receipt);
// True when the mail's result code reports a failure, after reporting it.
bool CheckMapiError(int code);

} // namespace dlg
