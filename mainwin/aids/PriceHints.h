#pragma once

#include <QPointer>
#include <QString>

class AidsHost;
class QWidget;

namespace data {
class Field;
}

namespace ui {
class DBEdit;
class DBLabel;
} // namespace ui

// One euro in Deutsche Mark, the fixed conversion rate.
inline constexpr double EuroInDM = 1.95583;

// The Deutsche Mark hint of a price field ("  Betrag in DM: 19,56 " for
// 10,00 €); empty unless the field is a price shown in euro. euroSign is the
// sign the currency component gives the coded prices.
QString GetEuroAsDMText(const data::Field &field, const QString &euroSign = QStringLiteral("€"));

// The DM hints of the issues page: the purchase price, the catalogue value
// and the estimated value show their amount in DM while the issues page is
// the working page.
class TPriceHints
{
public:
    struct Controls
    {
        ui::DBEdit *einkaufspreis = nullptr; // EINKAUFSPREIS
        ui::DBEdit *katalogwert = nullptr;   // KATALOGWERT
        ui::DBLabel *schaetzwert = nullptr;  // SCHAETZWERT, read-only
        ui::DBEdit *coverpreis = nullptr;    // COVERPREIS
    };

    TPriceHints(AidsHost &host, const QString &euroSign);
    void attach(const Controls &controls);
    // The record moved, its state changed or the page switched.
    void UpdatePriceHints();

private:
    AidsHost &m_host;
    QString m_euroSign;
    QPointer<ui::DBEdit> m_einkaufspreis;
    QPointer<ui::DBEdit> m_katalogwert;
    QPointer<ui::DBLabel> m_schaetzwert;
    QPointer<ui::DBEdit> m_coverpreis;
};
