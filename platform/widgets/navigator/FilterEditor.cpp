#include "platform/widgets/navigator/FilterEditor.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/navigator/Navigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

namespace {

QString literal(const data::Field* field, const QString& value)
{
    if (field && field->isNumeric()) {
        bool number = false;
        QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
        if (number)
            return value;
    }
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

FilterEditor::FilterEditor(Navigator& navigator, data::DataSet& dataSet, QWidget* parent)
    : QDialog(parent), m_navigator(navigator), m_dataSet(dataSet), m_text(new QPlainTextEdit(this)),
      m_active(new QCheckBox(QStringLiteral("Filter an"), this)), m_field(new QComboBox(this)),
      m_operator(new QComboBox(this)), m_value(new QLineEdit(this)), m_count(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Filter bearbeiten"));
    resize(520, 320);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Bedingung:"), this), 0, 0, 1, 4);
    layout->addWidget(m_text, 1, 0, 1, 4);
    layout->addWidget(m_field, 2, 0);
    layout->addWidget(m_operator, 2, 1);
    layout->addWidget(m_value, 2, 2);
    auto* add = new QPushButton(QStringLiteral("Hinzufügen"), this);
    layout->addWidget(add, 2, 3);
    layout->addWidget(m_active, 3, 0, 1, 2);
    layout->addWidget(m_count, 3, 2, 1, 2, Qt::AlignRight);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbruch"));
    layout->addWidget(buttons, 4, 0, 1, 4);

    for (int i = 0; i < dataSet.fieldCount(); ++i)
        if (!dataSet.fieldAt(i).isBlob())
            m_field->addItem(dataSet.fieldAt(i).displayLabel(), dataSet.fieldAt(i).fieldName());
    m_operator->addItems({QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"),
                          QStringLiteral("<="), QStringLiteral(">=")});
    m_text->setPlainText(dataSet.filter());
    m_active->setChecked(dataSet.isFiltered() || dataSet.filter().isEmpty());
    m_count->setText(countText());

    connect(add, &QPushButton::clicked, this, [this] {
        addCondition(m_field->currentData().toString(), m_operator->currentText(), m_value->text());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &FilterEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FilterEditor::addCondition(const QString& fieldName, const QString& op, const QString& value)
{
    if (fieldName.isEmpty())
        return;
    const QString condition = fieldName + QLatin1Char(' ') + op + QLatin1Char(' ')
        + literal(m_dataSet.findField(fieldName), value);
    const QString current = m_text->toPlainText().trimmed();
    m_text->setPlainText(current.isEmpty() ? condition : QLatin1Char('(') + current + QStringLiteral(") AND ") + condition);
}

QString FilterEditor::countText() const
{
    return QStringLiteral("Datensätze: %1").arg(m_navigator.filteredRecordCount());
}

bool FilterEditor::apply()
{
    const QString text = m_text->toPlainText().trimmed();
    if (text.isEmpty() && m_active->isChecked() && !m_navigator.texts().filterNoCriteria.isEmpty())
        MessageService::information(m_navigator.texts().filterNoCriteria);
    try {
        m_navigator.setFilter(&m_dataSet, text, m_active->isChecked());
    } catch (...) {
        reportException();
        return false;
    }
    m_count->setText(countText());
    return true;
}

void FilterEditor::accept()
{
    if (apply())
        QDialog::accept();
}

} // namespace ui
