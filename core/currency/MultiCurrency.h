#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QObject>
#include <QPointer>
#include <QString>

// A cover price that carries its currency in the value (see CurrencyCode.h).
// With the multi-currency switch on, the display text shows the currency of
// the value ("5,00 DM") and a typed amount keeps the currency of the amount
// it replaces. With the switch off it is a plain currency field. The edit
// text of a coded value shows its code digits ("5,00011") either way.
class TMCurrencyField : public data::FloatField
{
public:
    explicit TMCurrencyField(const QString &fieldName);

    bool ShowAsMulti() const { return m_showAsMulti; }
    void SetShowAsMulti(bool show);
    const QString &EuroSign() const { return m_euroSign; }
    void SetEuroSign(const QString &euroSign);

    // A blank and the symbol of the value's currency.
    QString GetCurrencySymbol() const;

    QString getText(bool displayText) const override;
    void setAsFloat(double value) override;

private:
    void redrawControls();
    bool m_showAsMulti = false;
    QString m_euroSign = QStringLiteral("€");
};

// Switches the coded display on or off for every TMCurrencyField of a
// dataset and changes the currency of a field's current value.
class TMultiCurrency : public QObject
{
    Q_OBJECT

public:
    explicit TMultiCurrency(QObject *owner = nullptr);

    data::DataSet *DataSet() const { return m_dataSet; }
    // Nothing is ignored.
    void SetDataSet(data::DataSet *dataSet);
    bool showAsMulti() const { return m_showAsMulti; }
    void SetShowAsMulti(bool show);
    const QString &EuroSign() const { return m_euroSign; }
    void SetEuroSign(const QString &euroSign);

    // Gives the field's current amount the currency of the constant (0.00011
    // DM ... 0.00061 SFR), putting the record into editing for it when it was
    // browsing and posting it then; a refused edit changes nothing. An error
    // of the change goes to the application's exception handling and cancels
    // such an edit.
    void SetFieldCurrency(const QString &fieldName, double currencyConstant);
    // "DM", "€", "$", "LI", "FR", "SFR" or the program's currency sign;
    // empty when there is no dataset.
    QString GetFieldCurrencySymbol(const QString &fieldName) const;
    // None when there is no dataset. Raises "Das Feld '%s' wurde nicht
    // gefunden" and, for a field of another class, "Wrong FieldClass : ...".
    TMCurrencyField *FindCurrencyField(const QString &fieldName) const;

private:
    template <typename Apply>
    void forEachCurrencyField(Apply apply) const;

    QPointer<data::DataSet> m_dataSet;
    bool m_showAsMulti = false;
    QString m_euroSign = QStringLiteral("€");
};
