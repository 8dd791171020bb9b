#include "dialogs/erredit/MailSend.h"

#include "dialogs/frame/LibraryRuntime.h"

#include "core/util/AppError.h"
#include "platform/rtf/RtfPlainText.h"
#include "platform/system/MailTransport.h"
#include "platform/system/TextFile.h"
#include "platform/widgets/MessageService.h"

#include <QFileInfo>

namespace dlg {

QString ErrorMailAddress()
{
    return QStringLiteral("fehler@heftarchiv.example");
}

QString ErrorMailSubject()
{
    return QStringLiteral("Skarb-Errordatei");
}

bool CheckMapiError(int code)
{
    if (code == sys::mailcode::Success)
        return false;
    try {
        throw AppError(QStringLiteral("Mail konnte nicht gesendet werden. MAPI-FehlerNr: %1").arg(code));
    } catch (...) {
        reportLibraryError();
    }
    return true;
}

bool SendMailText(const QString &recipient, const QString &subject, const QString &body, bool dialog, bool receipt)
{
    const sys::MailMessage message{recipient, subject, body, receipt};
    return !CheckMapiError(sys::mailTransport().send(message, dialog));
}

bool SendMailFile(const QString &recipient, const QString &subject, const QString &fileName, bool dialog,
                  bool receipt)
{
    const std::optional<QString> text = QFileInfo(fileName).isFile() ? sys::readTextFile(fileName) : std::nullopt;
    if (!text) {
        ui::MessageService::show(ui::MessageType::Custom, QStringLiteral("Ungültiger Dateiname - %1").arg(fileName),
                                 ui::MessageButton::Ok);
        return false;
    }
    return SendMailText(recipient, subject, rtf::RtfToPlainText(*text), dialog, receipt);
}

} // namespace dlg
