#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

// What the tree view shows of a node, apart from the widgets: whether it
// can be opened, its state image, its colour, the texts of its columns, the
// catalogue values at the four condition grades, and the view's fixed texts.
namespace treeview {

enum class Level { Series = 0, Issue = 1, Story = 2 };

// A series can be opened when it has issues (ANZAHLHEFTE not null and above 0).
bool seriesExpandable(const QVariant &anzahlHefte);
// 0 when the series can be opened, 1 when not.
int seriesStateImage(const QVariant &anzahlHefte);
// An issue can be opened when it has stories (ANZAHLGESCHICHTEN not null and above 0).
bool issueExpandable(const QVariant &anzahlGeschichten);
// 2 owned and read, 3 owned and unread, 4 not owned but read, 5 neither
// (a value counts as yes when it is exactly 1).
int issueStateImage(const QVariant &heftVorhanden, const QVariant &heftGelesen);
// White, or light blue for an issue that cannot be opened.
QColor issueTextColour(bool expandable);
QColor nodeTextColour();
QColor nodeBackground();

// One column of a node: its text and its width as a run of that many "A".
struct NodeColumn
{
    QString text;
    int widthInA = 0;

    bool operator==(const NodeColumn &other) const = default;
};

// Texts as the columns print them: the first characters only, "(leer)" for a
// blank text where the column says so, "0" for no number of stories.
QList<NodeColumn> seriesColumns(const QVariant &titel, const QVariant &serienUntertitel, const QVariant &verlag,
                                const QVariant &anzahlHefte);
QList<NodeColumn> issueColumns(const QVariant &nrBez, const QVariant &anzahlGeschichten,
                               const QVariant &erscheinungsDatum, const QVariant &heftTitel);
QList<NodeColumn> storyColumns(const QVariant &geschichtenNr, const QVariant &geschichtenTitel,
                               const QVariant &seitenAnzahl);
// Story columns start this many pixels further left.
inline constexpr int kStoryShift = 2;

// The catalogue value at a condition grade (130, 100, 60 or 20 per cent),
// in the currency format: 10,00 gives 13,00 €, 10,00 €, 6,00 € and 2,00 €.
inline const QList<int> &catalogueGrades()
{
    static const QList<int> grades = {130, 100, 60, 20};
    return grades;
}
QString catalogueValueText(const QVariant &katalogWert, int grade);

// The message when the main window cannot show the chosen record.
QString notFoundText();
// The message when a print has nothing to print.
QString noDataText();
// The help text of the view, its lines separated by carriage returns.
QString helpText();

} // namespace treeview
