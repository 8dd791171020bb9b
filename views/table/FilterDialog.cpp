#include "views/table/FilterDialog.h"

#include "platform/data/DataSet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using tableview::FilterCriterion;
using tableview::TextMatch;

namespace {

QString matchText(TextMatch match)
{
    switch (match) {
    case TextMatch::Exact: return QStringLiteral("gleich");
    case TextMatch::Start: return QStringLiteral("beginnt mit");
    case TextMatch::Anywhere: return QStringLiteral("enthält");
    }
    return {};
}

} // namespace

TFilterDialog::TFilterDialog(data::DataSet &dataSet, const QString &table, QWidget *parent)
    : QDialog(parent), m_dataSet(&dataSet)
{
    setObjectName(QStringLiteral("wwFilterDialog"));
    setWindowTitle(QStringLiteral("Suche in ") + table.trimmed().toUpper());

    FieldList = new QListWidget(this);
    FieldList->setObjectName(QStringLiteral("FieldList"));
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        const data::Field &field = dataSet.fieldAt(i);
        if (!field.isVisible() || field.isBlob())
            continue;
        auto *item = new QListWidgetItem(field.displayLabel(), FieldList);
        item->setData(Qt::UserRole, field.fieldName());
    }

    EditValue = new QLineEdit(this);
    EditValue->setObjectName(QStringLiteral("EditValue"));
    EditUpTo = new QLineEdit(this);
    EditUpTo->setObjectName(QStringLiteral("EditUpTo"));
    LabelUpTo = new QLabel(QStringLiteral("bis"), this);

    auto *matchBox = new QGroupBox(QStringLiteral("Vergleich"), this);
    MatchExact = new QRadioButton(QStringLiteral("genau gleich"), matchBox);
    MatchStart = new QRadioButton(QStringLiteral("am Anfang des Feldes"), matchBox);
    MatchAnywhere = new QRadioButton(QStringLiteral("irgendwo im Feld"), matchBox);
    MatchStart->setChecked(true);
    CaseSensitive = new QCheckBox(QStringLiteral("Groß-/Kleinschreibung beachten"), matchBox);
    auto *matchLayout = new QVBoxLayout(matchBox);
    matchLayout->addWidget(MatchExact);
    matchLayout->addWidget(MatchStart);
    matchLayout->addWidget(MatchAnywhere);
    matchLayout->addWidget(CaseSensitive);

    auto *combineBox = new QGroupBox(QStringLiteral("Verknüpfung"), this);
    CombineAnd = new QRadioButton(QStringLiteral("Alle Bedingungen erfüllen (%1)").arg(tableview::andWord()), combineBox);
    CombineOr = new QRadioButton(QStringLiteral("Eine Bedingung erfüllen (%1)").arg(tableview::orWord()), combineBox);
    CombineAnd->setChecked(true);
    auto *combineLayout = new QVBoxLayout(combineBox);
    combineLayout->addWidget(CombineAnd);
    combineLayout->addWidget(CombineOr);

    auto *hint = new QLabel(QStringLiteral("Mehrere Werte mit „%1“ trennen; „%2“ sucht leere Felder.")
                                .arg(tableview::orWord(), tableview::nullWord()),
                            this);
    hint->setWordWrap(true);
    LabelSummary = new QLabel(this);
    LabelSummary->setObjectName(QStringLiteral("LabelSummary"));
    LabelSummary->setWordWrap(true);
    LabelSummary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    LabelSummary->setMinimumHeight(60);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
    QPushButton *clear = buttons->addButton(QStringLiteral("Alle löschen"), QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFilterDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFilterDialog::reject);
    connect(clear, &QPushButton::clicked, this, &TFilterDialog::clearAll);

    auto *valueLayout = new QGridLayout;
    valueLayout->addWidget(new QLabel(QStringLiteral("Suchwert"), this), 0, 0);
    valueLayout->addWidget(EditValue, 0, 1);
    valueLayout->addWidget(LabelUpTo, 1, 0);
    valueLayout->addWidget(EditUpTo, 1, 1);

    auto *right = new QVBoxLayout;
    right->addLayout(valueLayout);
    right->addWidget(matchBox);
    right->addWidget(combineBox);
    right->addWidget(hint);
    right->addStretch();

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Felder"), this));
    left->addWidget(FieldList);
    top->addLayout(left, 1);
    top->addLayout(right, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Bedingungen:"), this));
    layout->addWidget(LabelSummary);
    layout->addWidget(buttons);
    resize(620, 460);

    // Whatever is typed belongs to the column shown until another one is chosen.
    connect(FieldList, &QListWidget::currentRowChanged, this, [this](int row) {
        takeEdits();
        showField(row);
    });
    for (QLineEdit *edit : {EditValue, EditUpTo})
        connect(edit, &QLineEdit::textEdited, this, &TFilterDialog::takeEdits);
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(MatchExact), static_cast<QAbstractButton *>(MatchStart),
                                    static_cast<QAbstractButton *>(MatchAnywhere),
                                    static_cast<QAbstractButton *>(CaseSensitive)})
        connect(button, &QAbstractButton::toggled, this, &TFilterDialog::takeEdits);
    connect(CombineAnd, &QRadioButton::toggled, this, [this](bool on) {
        m_criteria.matchAll = on;
        updateSummary();
    });
    if (FieldList->count() > 0)
        FieldList->setCurrentRow(0);
    updateSummary();
}

void TFilterDialog::setCriteria(const tableview::FilterCriteria &criteria)
{
    m_criteria = criteria;
    (m_criteria.matchAll ? CombineAnd : CombineOr)->setChecked(true);
    showField(FieldList->currentRow());
    updateSummary();
}

QString TFilterDialog::currentField() const
{
    const QListWidgetItem *item = FieldList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void TFilterDialog::selectField(const QString &fieldName)
{
    for (int row = 0; row < FieldList->count(); ++row)
        if (FieldList->item(row)->data(Qt::UserRole).toString().compare(fieldName, Qt::CaseInsensitive) == 0)
            FieldList->setCurrentRow(row);
}

bool TFilterDialog::fieldIsText(const QString &fieldName) const
{
    const data::Field *field = m_dataSet ? m_dataSet->findField(fieldName) : nullptr;
    return field && field->isText();
}

void TFilterDialog::showField(int row)
{
    m_shownRow = row;
    const QListWidgetItem *item = row >= 0 ? FieldList->item(row) : nullptr;
    const QString field = item ? item->data(Qt::UserRole).toString() : QString();
    const FilterCriterion *criterion = m_criteria.find(field);
    const FilterCriterion shown = criterion ? *criterion : FilterCriterion{field};
    const bool text = fieldIsText(field);
    m_showing = true;
    EditValue->setText(shown.value);
    EditUpTo->setText(shown.upTo);
    EditUpTo->setVisible(!text);
    LabelUpTo->setVisible(!text);
    MatchExact->setEnabled(text);
    MatchStart->setEnabled(text);
    MatchAnywhere->setEnabled(text);
    CaseSensitive->setEnabled(text);
    (shown.match == TextMatch::Exact ? MatchExact : shown.match == TextMatch::Start ? MatchStart : MatchAnywhere)
        ->setChecked(true);
    CaseSensitive->setChecked(shown.caseSensitive);
    m_showing = false;
}

void TFilterDialog::takeEdits()
{
    if (m_showing || m_shownRow < 0 || m_shownRow >= FieldList->count())
        return;
    FilterCriterion criterion;
    criterion.field = FieldList->item(m_shownRow)->data(Qt::UserRole).toString();
    criterion.value = EditValue->text();
    criterion.upTo = fieldIsText(criterion.field) ? QString() : EditUpTo->text();
    criterion.match = MatchExact->isChecked() ? TextMatch::Exact
        : MatchAnywhere->isChecked()          ? TextMatch::Anywhere
                                              : TextMatch::Start;
    criterion.caseSensitive = CaseSensitive->isChecked();
    m_criteria.set(criterion);
    updateSummary();
}

void TFilterDialog::clearAll()
{
    m_criteria.items.clear();
    showField(FieldList->currentRow());
    updateSummary();
}

void TFilterDialog::accept()
{
    takeEdits();
    QDialog::accept();
}

void TFilterDialog::updateSummary()
{
    QStringList lines;
    for (const FilterCriterion &criterion : m_criteria.given()) {
        QString line = criterion.field + QStringLiteral(": ");
        if (!criterion.upTo.trimmed().isEmpty())
            line += criterion.value.trimmed() + QStringLiteral(" bis ") + criterion.upTo.trimmed();
        else if (fieldIsText(criterion.field))
            line += matchText(criterion.match) + QStringLiteral(" „") + criterion.value.trimmed() + QStringLiteral("“");
        else
            line += criterion.value.trimmed();
        lines.append(line);
    }
    LabelSummary->setText(lines.join(u' ' + (m_criteria.matchAll ? tableview::andWord() : tableview::orWord()) + u'\n'));
}
