#pragma once

#include <QString>

// The German texts of the grids, the navigator and their search, filter and
// rich-text dialogs, as the data module sets them for the whole program.
struct TwwIntl
{
    bool OKCancelBitmapped = true;
    QString BtnOKCaption = QStringLiteral("&OK");
    QString BtnCancelCaption = QStringLiteral("Abbruch");
    bool CheckBoxInGridStyleAuto = true;
    int FilterMemoSize = 65536;

    struct Navigator
    {
        QString DeleteConfirmation = QStringLiteral("Datensatz löschen?");
        QString FirstRecordHint = QStringLiteral("Erster Datensatz");
        QString InsertRecordHint = QStringLiteral("Datensatz einfügen");
        QString PostHint = QStringLiteral("Übernehmen");
        QString CancelHint = QStringLiteral("Bearbeiten abbrechen");
        QString NextSetHint = QStringLiteral("%d Datensätze vorwärts");
    } Navigator;

    struct UserMessages
    {
        QString wwDBGridDiscardChanges = QStringLiteral("Änderungen an diesem Datensatz verwerfen ?");
        QString PictureValidateError = QStringLiteral("Ungültige Zeichen ! Feld : ");
        QString LocateNoMatches = QStringLiteral("Keine Übereinstimmung gefunden");
        QString LocateNoMoreMatches = QStringLiteral("Keine weiteren Übereinstimmungen gefunden");
        QString MemoChangesWarning = QStringLiteral("Es wurden Änderungen vorgenommen! Sollen sie verworfen werden ?");
        QString RichEditExitWarning = QStringLiteral("Sollen die Änderungen gesichert werden ?");
        QString RichEditClearWarning = QStringLiteral("Soll der ganze Text gelöscht werden ?");
        QString RichEditSpellCheckComplete = QStringLiteral("Rechtschreibeprüfung fertig");
        QString RichEditMSWordNotFound = QStringLiteral("Microsoft Word's Rechtschreibeprüfung kann nicht gestartet werden");
        QString FilterDlgNoCriteria = QStringLiteral("Es wurden keine Suchkriterien ausgewählt");
        QString RecordViewExitWarning = QStringLiteral("Änderungen speichern ?");
    } UserMessages;
};
