#include "core/currency/MultiCurrency.h"

#include "core/currency/CurrencyCode.h"
#include "core/util/AppError.h"
#include "platform/data/DataSet.h"
#include "platform/data/GermanFormat.h"
#include "platform/widgets/ApplicationObject.h"

TMCurrencyField::TMCurrencyField(const QString &fieldName)
    : FloatField(fieldName)
{
    setCurrency(true);
}

void TMCurrencyField::SetShowAsMulti(bool show)
{
    m_showAsMulti = show;
    redrawControls();
}

void TMCurrencyField::SetEuroSign(const QString &euroSign)
{
    m_euroSign = euroSign;
    redrawControls();
}

void TMCurrencyField::redrawControls()
{
    // The stored value is unchanged; only its text is, so the controls show it anew.
    if (data::DataSet *ds = dataSet(); ds && ds->isActive())
        ds->notifyDataSetChanged();
}

QString TMCurrencyField::GetCurrencySymbol() const
{
    return u' ' + CurrencySymbol(CurrencyDigit(asFloat()), m_euroSign);
}

QString TMCurrencyField::getText(bool displayText) const
{
    if (!displayText) {
        // Editing a coded price shows its code digits, so that the amount
        // written back unchanged keeps its currency.
        const QVariant stored = value();
        if (stored.isValid() && IsCurrencyCoded(stored.toDouble()))
            return data::german::formatGeneral(stored.toDouble(), precision());
        return FloatField::getText(false);
    }
    const QString text = FloatField::getText(displayText);
    if (!displayText || !m_showAsMulti || text.isEmpty())
        return text;
    // "5,00 €" of a value coded as DM becomes "5,00 DM".
    return text.left(text.indexOf(u' ')) + GetCurrencySymbol();
}

void TMCurrencyField::setAsFloat(double value)
{
    if (m_showAsMulti && isCurrency())
        value = TakeOverCurrency(asFloat(), value);
    FloatField::setAsFloat(value);
}

TMultiCurrency::TMultiCurrency(QObject *owner)
    : QObject(owner)
{
}

template <typename Apply>
void TMultiCurrency::forEachCurrencyField(Apply apply) const
{
    if (!m_dataSet)
        return;
    for (int i = 0; i < m_dataSet->fieldCount(); ++i) {
        if (auto *field = dynamic_cast<TMCurrencyField *>(&m_dataSet->fieldAt(i)))
            apply(*field);
    }
}

void TMultiCurrency::SetDataSet(data::DataSet *dataSet)
{
    if (dataSet)
        m_dataSet = dataSet;
}

void TMultiCurrency::SetShowAsMulti(bool show)
{
    m_showAsMulti = show;
    forEachCurrencyField([show](TMCurrencyField &field) { field.SetShowAsMulti(show); });
}

void TMultiCurrency::SetEuroSign(const QString &euroSign)
{
    m_euroSign = euroSign;
    forEachCurrencyField([&euroSign](TMCurrencyField &field) { field.SetEuroSign(euroSign); });
}

TMCurrencyField *TMultiCurrency::FindCurrencyField(const QString &fieldName) const
{
    if (!m_dataSet)
        return nullptr;
    data::Field *field = m_dataSet->findField(fieldName);
    if (!field)
        throw AppError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(fieldName));
    auto *currencyField = dynamic_cast<TMCurrencyField *>(field);
    if (!currencyField)
        throw AppError(QStringLiteral("Wrong FieldClass : ") + fieldName + QStringLiteral("\r Only TMultiCurrency allowed."));
    return currencyField;
}

QString TMultiCurrency::GetFieldCurrencySymbol(const QString &fieldName) const
{
    const TMCurrencyField *field = FindCurrencyField(fieldName);
    return field ? field->GetCurrencySymbol().trimmed() : QString();
}

void TMultiCurrency::SetFieldCurrency(const QString &fieldName, double currencyConstant)
{
    TMCurrencyField *field = FindCurrencyField(fieldName);
    if (!field)
        return;
    data::DataSet *dataSet = field->dataSet();
    bool startedEdit = false;
    try {
        if (dataSet && dataSet->state() == data::DataSetState::Browse) {
            dataSet->edit();
            // A refused edit (another owner's record not taken over) changes nothing.
            if (!dataSet->isEditing())
                return;
            startedEdit = true;
        }
        field->setAsFloat(AddCurrencyCode(currencyConstant, field->asFloat()));
    } catch (...) {
        ui::reportException();
        if (startedEdit)
            dataSet->cancel();
        return;
    }
    if (startedEdit)
        dataSet->post();
}
