#include "mainwin/DialogLibrary.h"

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"

namespace {
DialogLibrary s_linked;
DialogLibrary *s_current = nullptr;

// The library's sound switch: 1 is on, anything else keeps it silent.
int32_t soundSwitch(bool sound)
{
    return sound ? 1 : 0;
}
} // namespace

bool DialogLibrary::ProgEndeDlg(bool sound)
{
    // The library's Boolean is tested on its low byte.
    return (::ProgEndeDlg(soundSwitch(sound)) & 0xff) != 0;
}

void DialogLibrary::ShowSkarbVersionsBox(bool sound)
{
    ::ShowSkarbVersionsBox(soundSwitch(sound));
}

int DialogLibrary::ShowStatistik(const QString &password, const QString &user, const QString &databasePath,
                                 const QString &owner)
{
    const skarbdlg::ShortString passwordString = skarbdlg::makeShortString(password);
    const skarbdlg::ShortString userString = skarbdlg::makeShortString(user);
    const skarbdlg::ShortString pathString = skarbdlg::makeShortString(databasePath);
    const skarbdlg::ShortString ownerString = skarbdlg::makeShortString(owner);
    return ::ShowStatistik(passwordString.data(), userString.data(), pathString.data(), ownerString.data());
}

void DialogLibrary::ShowProgOptionenFromDll(const QString &owner)
{
    const QByteArray text = owner.toUtf8();
    ::ShowProgOptionenFromDll(text.constData());
}

void DialogLibrary::ShowSkarbLookUpDialog(bool sound, const QString &databasePath)
{
    const skarbdlg::ShortString pathString = skarbdlg::makeShortString(databasePath);
    ::ShowSkarbLookUpDialog(soundSwitch(sound), pathString.data());
}

void DialogLibrary::ShowHelp(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    ::ShowHelp(bytes.constData());
}

DialogLibrary &CurrentDialogLibrary()
{
    return s_current ? *s_current : s_linked;
}

void SetDialogLibrary(DialogLibrary *library)
{
    s_current = library;
}
