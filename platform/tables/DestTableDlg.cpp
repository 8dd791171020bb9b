#include "platform/tables/DestTableDlg.h"

#include "platform/tables/LanguageDriver.h"
#include "platform/widgets/MessageService.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using tables::TableType;

namespace {

QString filterOf(TableType type)
{
    switch (type) {
    case TableType::Paradox: return QStringLiteral("Paradox-Tabelle (*.db)");
    case TableType::DBase: return QStringLiteral("dBASE-Tabelle (*.dbf)");
    case TableType::Ascii: break;
    }
    return QStringLiteral("ASCII-Textdatei (*.txt)");
}

} // namespace

TDestTableDlg::TDestTableDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DestTableDlg"));
    setWindowTitle(QStringLiteral("Destination Table Properties"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);

    auto *nameRow = new QHBoxLayout;
    auto *nameLabel = new QLabel(QStringLiteral("&Zieltabelle:"), this);
    EditTableName = new QLineEdit(this);
    EditTableName->setObjectName(QStringLiteral("EditTableName"));
    EditTableName->setMinimumWidth(320);
    nameLabel->setBuddy(EditTableName);
    BtnBrowse = new QPushButton(QStringLiteral("&Durchsuchen..."), this);
    BtnBrowse->setObjectName(QStringLiteral("BtnBrowse"));
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(EditTableName, 1);
    nameRow->addWidget(BtnBrowse);
    layout->addLayout(nameRow);

    auto *columns = new QHBoxLayout;
    auto *typeBox = new QGroupBox(QStringLiteral("Tabellentyp"), this);
    auto *typeLayout = new QVBoxLayout(typeBox);
    RadioParadox = new QRadioButton(QStringLiteral("&Paradox"), typeBox);
    RadioDBase = new QRadioButton(QStringLiteral("d&BASE"), typeBox);
    RadioAscii = new QRadioButton(QStringLiteral("&ASCII (mit Trennzeichen)"), typeBox);
    m_types = new QButtonGroup(this);
    m_types->addButton(RadioParadox, int(TableType::Paradox));
    m_types->addButton(RadioDBase, int(TableType::DBase));
    m_types->addButton(RadioAscii, int(TableType::Ascii));
    for (QRadioButton *radio : {RadioParadox, RadioDBase, RadioAscii})
        typeLayout->addWidget(radio);
    RadioParadox->setObjectName(QStringLiteral("RadioParadox"));
    RadioDBase->setObjectName(QStringLiteral("RadioDBase"));
    RadioAscii->setObjectName(QStringLiteral("RadioAscii"));
    RadioParadox->setChecked(true);
    columns->addWidget(typeBox);

    auto *recordBox = new QGroupBox(QStringLiteral("Datensätze"), this);
    auto *recordLayout = new QVBoxLayout(recordBox);
    RadioAllRecords = new QRadioButton(QStringLiteral("A&lle Datensätze"), recordBox);
    RadioAllRecords->setObjectName(QStringLiteral("RadioAllRecords"));
    RadioFirstRecords = new QRadioButton(QStringLiteral("Die &ersten"), recordBox);
    RadioFirstRecords->setObjectName(QStringLiteral("RadioFirstRecords"));
    SpinRecordCount = new QSpinBox(recordBox);
    SpinRecordCount->setObjectName(QStringLiteral("SpinRecordCount"));
    SpinRecordCount->setRange(1, 999999999);
    SpinRecordCount->setValue(100);
    auto *firstRow = new QHBoxLayout;
    firstRow->addWidget(RadioFirstRecords);
    firstRow->addWidget(SpinRecordCount);
    firstRow->addWidget(new QLabel(QStringLiteral("ab dem aktuellen Datensatz"), recordBox));
    firstRow->addStretch();
    recordLayout->addWidget(RadioAllRecords);
    recordLayout->addLayout(firstRow);
    recordLayout->addStretch();
    RadioAllRecords->setChecked(true);
    SpinRecordCount->setEnabled(false);
    columns->addWidget(recordBox, 1);
    layout->addLayout(columns);

    auto *driverRow = new QFormLayout;
    ComboLanguageDriver = new QComboBox(this);
    ComboLanguageDriver->setObjectName(QStringLiteral("ComboLanguageDriver"));
    for (const tables::LanguageDriver &driver : tables::LanguageDrivers())
        ComboLanguageDriver->addItem(driver.name + QStringLiteral(" – ") + driver.description, driver.name);
    driverRow->addRow(QStringLiteral("&Sprachtreiber:"), ComboLanguageDriver);
    layout->addLayout(driverRow);

    auto *buttons = new QDialogButtonBox(this);
    BtnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TDestTableDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TDestTableDlg::reject);
    connect(m_types, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            typeChanged();
    });
    connect(RadioFirstRecords, &QRadioButton::toggled, SpinRecordCount, &QSpinBox::setEnabled);
    connect(BtnBrowse, &QPushButton::clicked, this, &TDestTableDlg::browse);
    connect(EditTableName, &QLineEdit::textChanged, this,
            [this](const QString &text) { BtnOK->setEnabled(!text.trimmed().isEmpty()); });
}

TableType TDestTableDlg::chosenType() const
{
    return TableType(std::max(0, m_types->checkedId()));
}

void TDestTableDlg::setSettings(const DestTableSettings &settings)
{
    // The type first: its change must not touch the name given.
    {
        const QSignalBlocker blocker(m_types);
        m_types->button(int(settings.type))->setChecked(true);
    }
    EditTableName->setText(settings.fileName);
    if (settings.recordCount > 0) {
        RadioFirstRecords->setChecked(true);
        SpinRecordCount->setValue(settings.recordCount);
    } else {
        RadioAllRecords->setChecked(true);
    }
    const int driver = ComboLanguageDriver->findData(settings.languageDriver.trimmed().toLower());
    ComboLanguageDriver->setCurrentIndex(std::max(0, driver));
}

DestTableSettings TDestTableDlg::settings() const
{
    DestTableSettings settings;
    settings.fileName = EditTableName->text().trimmed();
    settings.type = chosenType();
    settings.recordCount = RadioFirstRecords->isChecked() ? SpinRecordCount->value() : 0;
    settings.languageDriver = ComboLanguageDriver->currentData().toString();
    return settings;
}

void TDestTableDlg::typeChanged()
{
    const QString name = EditTableName->text().trimmed();
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    const QString stem = info.suffix().isEmpty() ? name : name.left(name.size() - info.suffix().size() - 1);
    EditTableName->setText(stem + tables::tableExtension(chosenType()));
}

void TDestTableDlg::browse()
{
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Zieltabelle"), EditTableName->text(),
                                                        filterOf(chosenType()), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty())
        EditTableName->setText(QFileInfo(chosen).suffix().isEmpty() ? chosen + tables::tableExtension(chosenType())
                                                                   : chosen);
}

void TDestTableDlg::accept()
{
    QString name = EditTableName->text().trimmed();
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty()) {
        name += tables::tableExtension(chosenType());
        EditTableName->setText(name);
    }
    if (QFileInfo(name).isDir()) {
        ui::MessageService::warning(QStringLiteral("%1 ist ein Verzeichnis.").arg(name));
        return;
    }
    if (QFileInfo::exists(name)
        && ui::MessageService::show(ui::MessageType::Confirmation,
                                    QStringLiteral("Die Datei %1 ist bereits vorhanden.\rÜberschreiben?").arg(name),
                                    ui::MessageButton::Yes | ui::MessageButton::No)
               != ui::MessageButton::Yes)
        return;
    QDialog::accept();
}

bool ShowDestTableDialog(QWidget *parent, DestTableSettings &settings)
{
    TDestTableDlg dialog(parent);
    dialog.setSettings(settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.settings();
    return true;
}
