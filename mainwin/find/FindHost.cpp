#include "mainwin/find/FindHost.h"

#include "views/search/BaseSearchFrm.h"

#include <QDesktopServices>
#include <QUrl>

bool FindHost::runSearchForm(TFrmBaseSearch& form)
{
    return form.exec() == QDialog::Accepted;
}

void FindHost::openAddress(const QString& address)
{
    // The address is already encoded; what the desktop makes of it is not reported.
    QDesktopServices::openUrl(QUrl::fromEncoded(address.toLatin1()));
}
