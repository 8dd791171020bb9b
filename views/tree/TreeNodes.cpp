#include "views/tree/TreeNodes.h"

#include "platform/data/GermanFormat.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace treeview {

namespace {

bool isPositive(const QVariant &value)
{
    return value.isValid() && !value.isNull() && value.toInt() > 0;
}

bool isYes(const QVariant &value)
{
    return value.isValid() && !value.isNull() && value.toInt() == 1;
}

QString text(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return data::german::formatDateTime(value.toDateTime());
    if (value.typeId() == QMetaType::Double)
        return data::german::formatGeneral(value.toDouble());
    return value.toString();
}

QString firstCharacters(const QVariant &value, int count)
{
    return text(value).left(count);
}

QString orEmptyWord(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("(leer)") : text;
}

} // namespace

bool seriesExpandable(const QVariant &anzahlHefte)
{
    return isPositive(anzahlHefte);
}

int seriesStateImage(const QVariant &anzahlHefte)
{
    return seriesExpandable(anzahlHefte) ? 0 : 1;
}

bool issueExpandable(const QVariant &anzahlGeschichten)
{
    return isPositive(anzahlGeschichten);
}

int issueStateImage(const QVariant &heftVorhanden, const QVariant &heftGelesen)
{
    const bool owned = isYes(heftVorhanden);
    const bool read = isYes(heftGelesen);
    if (owned)
        return read ? 2 : 3;
    return read ? 4 : 5;
}

QColor issueTextColour(bool expandable)
{
    // 15780518 as the old colour value: blue F0, green CA, red A6.
    return expandable ? nodeTextColour() : QColor(0xA6, 0xCA, 0xF0);
}

QColor nodeTextColour()
{
    return QColor(Qt::white);
}

QColor nodeBackground()
{
    return QColor(Qt::black);
}

QList<NodeColumn> seriesColumns(const QVariant &titel, const QVariant &serienUntertitel, const QVariant &verlag,
                                const QVariant &anzahlHefte)
{
    return {
        {firstCharacters(titel, 38), 33},
        {orEmptyWord(firstCharacters(serienUntertitel, 20)), 18},
        {firstCharacters(verlag, 28), 24},
        {text(anzahlHefte), 6},
    };
}

QList<NodeColumn> issueColumns(const QVariant &nrBez, const QVariant &anzahlGeschichten,
                               const QVariant &erscheinungsDatum, const QVariant &heftTitel)
{
    const QString stories = text(anzahlGeschichten);
    return {
        {firstCharacters(nrBez, 12), 10},
        {stories.isEmpty() ? QStringLiteral("0") : stories, 6},
        {text(erscheinungsDatum), 14},
        {text(heftTitel), 40},
    };
}

QList<NodeColumn> storyColumns(const QVariant &geschichtenNr, const QVariant &geschichtenTitel,
                               const QVariant &seitenAnzahl)
{
    return {
        {text(geschichtenNr), 10},
        {orEmptyWord(firstCharacters(geschichtenTitel, 46)), 40},
        {text(seitenAnzahl), 8},
    };
}

QString catalogueValueText(const QVariant &katalogWert, int grade)
{
    // As a currency amount (four fixed decimals), so that 12,35 at 130 % is
    // 16,055 and shows as 16,06 rather than the 16,05 of binary fractions.
    const double value = katalogWert.isValid() && !katalogWert.isNull() ? katalogWert.toDouble() : 0.0;
    const qint64 tenThousandths = std::llround(value * 10000.0);
    const qint64 scaled = tenThousandths * grade; // in millionths
    const qint64 cents = scaled >= 0 ? (scaled + 5000) / 10000 : (scaled - 5000) / 10000;
    return data::german::formatCurrency(double(cents) / 100.0, 2);
}

QString notFoundText()
{
    return QStringLiteral("Datensatz nicht gefunden") + u'\r' + QStringLiteral("Filter aktiv??");
}

QString noDataText()
{
    return QStringLiteral("Keine Daten zum gewählten Bereich vorhanden.");
}

QString helpText()
{
    const QStringList lines = {
        QStringLiteral("An dieser Stelle haben Sie die"),
        QStringLiteral("Möglichkeit den Datenbestand im"),
        QStringLiteral("Treeview zu durchlaufen."),
        QString(),
        QStringLiteral("Über den Druckknopf wird der jeweils"),
        QStringLiteral("markierte Datensatz im Detail zur"),
        QStringLiteral("Druckansicht gebracht."),
        QString(),
        QStringLiteral("Wenn Sie mehrere Datensätze detailiert"),
        QStringLiteral("sehen wollen, benutzen Sie bitte die"),
        QStringLiteral("rechte Maustaste im Treeview oder"),
        QStringLiteral("springen Sie direkt in die Bearbeitung."),
        QString(),
        QStringLiteral("Weiterhin steht in den Bildbereichen"),
        QStringLiteral("natürlich auch die rechte Maustaste"),
        QStringLiteral("zu Ihrer Verfügung."),
        QString(),
        QStringLiteral("Spalten in Serien"),
        QStringLiteral("Titel,Untertitel,Verlag,AnzahlHefte"),
        QStringLiteral("Spalten in Hefte"),
        QStringLiteral("Bez,Anz.Geschichten,Ersch.-D.,Hefttitel"),
        QStringLiteral("Spalten in Geschichten"),
        QStringLiteral("Geschichtennr,Geschichtentitel,Seitenanzahl"),
    };
    return lines.join(u'\r');
}

} // namespace treeview
