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

    // The navigator's buttons, in the order they stand on it.
    enum class NavigatorButton {
        First,
        PriorSet,
        Prior,
        Next,
        NextSet,
        Last,
        Insert,
        Delete,
        Edit,
        Post,
        Cancel,
        Refresh,
        SaveBookmark,
        RestoreBookmark,
        RecordView,
        Locate,
        Filter,
        Search,
    };

    // The delete question and the hints of the navigator's buttons; %d is the
    // number of records a set move skips.
    struct Navigator
    {
        QString DeleteConfirmation = QStringLiteral("Datensatz löschen?");
        QString FirstRecordHint = QStringLiteral("Erster Datensatz");
        QString PriorSetHint = QStringLiteral("%d Datensätze zurück");
        QString PriorRecordHint = QStringLiteral("Vorheriger Datensatz");
        QString NextRecordHint = QStringLiteral("Nächster Datensatz");
        QString NextSetHint = QStringLiteral("%d Datensätze vorwärts");
        QString LastRecordHint = QStringLiteral("Letzter Datensatz");
        QString InsertRecordHint = QStringLiteral("Datensatz einfügen");
        QString DeleteRecordHint = QStringLiteral("Datensatz löschen");
        QString EditRecordHint = QStringLiteral("Datensatz bearbeiten");
        QString PostHint = QStringLiteral("Übernehmen");
        QString CancelHint = QStringLiteral("Bearbeiten abbrechen");
        QString RefreshHint = QStringLiteral("Daten aktualisieren");
        QString SaveBookmarkHint = QStringLiteral("Lesezeichen setzen");
        QString RestoreBookmarkHint = QStringLiteral("Zum Lesezeichen springen");
        QString RecordViewHint = QStringLiteral("Datensatz in der Einzelansicht");
        QString LocateHint = QStringLiteral("Wert in einem Feld suchen");
        QString FilterHint = QStringLiteral("Datensätze filtern");
        QString SearchHint = QStringLiteral("Datensatz suchen");

        const QString &hint(NavigatorButton button) const
        {
            switch (button) {
            case NavigatorButton::First: return FirstRecordHint;
            case NavigatorButton::PriorSet: return PriorSetHint;
            case NavigatorButton::Prior: return PriorRecordHint;
            case NavigatorButton::Next: return NextRecordHint;
            case NavigatorButton::NextSet: return NextSetHint;
            case NavigatorButton::Last: return LastRecordHint;
            case NavigatorButton::Insert: return InsertRecordHint;
            case NavigatorButton::Delete: return DeleteRecordHint;
            case NavigatorButton::Edit: return EditRecordHint;
            case NavigatorButton::Post: return PostHint;
            case NavigatorButton::Cancel: return CancelHint;
            case NavigatorButton::Refresh: return RefreshHint;
            case NavigatorButton::SaveBookmark: return SaveBookmarkHint;
            case NavigatorButton::RestoreBookmark: return RestoreBookmarkHint;
            case NavigatorButton::RecordView: return RecordViewHint;
            case NavigatorButton::Locate: return LocateHint;
            case NavigatorButton::Filter: return FilterHint;
            case NavigatorButton::Search: return SearchHint;
            }
            return FirstRecordHint;
        }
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
