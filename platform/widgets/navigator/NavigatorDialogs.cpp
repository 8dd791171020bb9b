#include "platform/widgets/navigator/NavigatorDialogs.h"

#include "platform/data/DataSource.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ui {

namespace {

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbruch"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void addFields(QComboBox* combo, const data::DataSet& ds, bool writableOnly)
{
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const data::Field& f = ds.fieldAt(i);
        if (f.isBlob() || (writableOnly && f.isReadOnly()))
            continue;
        combo->addItem(f.displayLabel(), f.fieldName());
    }
}

} // namespace

SearchDialog::SearchDialog(const data::DataSet& ds, const QString& title, QWidget* parent)
    : QDialog(parent), m_field(new QComboBox(this)), m_value(new QLineEdit(this)),
      m_case(new QCheckBox(QStringLiteral("Groß-/Kleinschreibung nicht beachten"), this)),
      m_partial(new QCheckBox(QStringLiteral("Auch Feldanfang"), this))
{
    setWindowTitle(title);
    auto* layout = new QFormLayout(this);
    addFields(m_field, ds, false);
    layout->addRow(QStringLiteral("Feld:"), m_field);
    layout->addRow(QStringLiteral("Wert:"), m_value);
    layout->addRow(m_case);
    layout->addRow(m_partial);
    m_case->setChecked(true);
    m_partial->setChecked(true);
    layout->addRow(okCancel(this));
}

QString SearchDialog::fieldName() const { return m_field->currentData().toString(); }
void SearchDialog::setFieldName(const QString& name)
{
    const int index = m_field->findData(name, Qt::UserRole, Qt::MatchFixedString);
    if (index >= 0)
        m_field->setCurrentIndex(index);
}
QString SearchDialog::value() const { return m_value->text(); }
void SearchDialog::setValue(const QString& value) { m_value->setText(value); }
bool SearchDialog::caseInsensitive() const { return m_case->isChecked(); }
bool SearchDialog::partial() const { return m_partial->isChecked(); }

IndexChoiceDialog::IndexChoiceDialog(const QStringList& names, const QStringList& descriptions,
                                     const QString& current, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)), m_names(names)
{
    setWindowTitle(QStringLiteral("Index wählen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    for (int i = 0; i < names.size(); ++i) {
        m_list->addItem(descriptions.value(i, names[i]));
        if (names[i].compare(current, Qt::CaseInsensitive) == 0)
            m_list->setCurrentRow(i);
    }
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(okCancel(this));
}

QString IndexChoiceDialog::chosen() const
{
    const int row = m_list->currentRow();
    return row >= 0 ? m_names.value(row) : QString();
}

GlobalEditDialog::GlobalEditDialog(const data::DataSet& ds, const QString& title, QWidget* parent)
    : QDialog(parent), m_field(new QComboBox(this)), m_value(new QLineEdit(this))
{
    setWindowTitle(title);
    auto* layout = new QFormLayout(this);
    addFields(m_field, ds, true);
    layout->addRow(QStringLiteral("Feld:"), m_field);
    layout->addRow(QStringLiteral("Neuer Wert:"), m_value);
    layout->addRow(okCancel(this));
}

QString GlobalEditDialog::fieldName() const { return m_field->currentData().toString(); }
QString GlobalEditDialog::value() const { return m_value->text(); }

RecordViewDialog::RecordViewDialog(data::DataSource& source, const QString& title, const QString& exitWarning,
                                   QWidget* parent)
    : QDialog(parent), m_source(source), m_exitWarning(exitWarning)
{
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);
    auto* area = new QScrollArea(this);
    auto* form = new QWidget(area);
    auto* layout = new QFormLayout(form);
    if (data::DataSet* ds = source.dataSet())
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const data::Field& f = ds->fieldAt(i);
            if (f.isBlob() || !f.isVisible())
                continue;
            layout->addRow(f.displayLabel() + QLatin1Char(':'), new DBEdit(&source, f.fieldName(), form));
        }
    area->setWidget(form);
    area->setWidgetResizable(true);
    outer->addWidget(area);
    outer->addWidget(okCancel(this));
    resize(460, 520);
}

bool RecordViewDialog::confirmLeaving()
{
    data::DataSet* ds = m_source.dataSet();
    if (m_confirmed || !ds || !ds->isEditing())
        return true;
    try {
        ds->updateRecord();
        if (!ds->isModified()) {
            ds->cancel();
            return true;
        }
        const MessageButton answer = m_exitWarning.isEmpty()
            ? MessageButton::Yes
            : MessageService::show(MessageType::Confirmation, m_exitWarning,
                                   MessageButton::Yes | MessageButton::No | MessageButton::Cancel, MessageButton::Yes);
        if (answer == MessageButton::Cancel)
            return false;
        if (answer == MessageButton::Yes)
            ds->post();
        else
            ds->cancel();
    } catch (...) {
        reportException();
        return false;
    }
    m_confirmed = true;
    return true;
}

void RecordViewDialog::closeEvent(QCloseEvent* event)
{
    if (!confirmLeaving())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void RecordViewDialog::done(int result)
{
    if (confirmLeaving())
        QDialog::done(result);
}

} // namespace ui
