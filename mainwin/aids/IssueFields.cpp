#include "mainwin/aids/IssueFields.h"

#include "mainwin/aids/AidSupport.h"
#include "mainwin/aids/AidsHost.h"

#include "core/currency/CurrencyCode.h"
#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"

#include <QAbstractButton>
#include <QMenu>

namespace {

const QString kNoSupplement = QStringLiteral("Keine Beilage");
// The page of the accessories, whose register button the supplement jump presses.
constexpr int kAccessoriesPage = 4;

} // namespace

TIssueFields::TIssueFields(TDMSkarb &module, AidsHost &host, QMenu *jumpMenu)
    : m_module(module)
    , m_host(host)
    , m_jumpMenu(jumpMenu)
{
    m_jumpMenu.addItem(QStringLiteral("JumpBeilage"), QStringLiteral("Sprung Beilage"), [this] { JumpBeilageClick(); });
}

void TIssueFields::attach(const Controls &controls)
{
    m_serientitel = controls.serientitel;
    m_erscheinungsdatum = controls.erscheinungsdatum;
    m_beilageVorhanden = controls.beilageVorhanden;
    m_beilage = controls.beilage;
    // The chosen row is applied after the list closed: queued, the handler sees it.
    if (m_serientitel)
        onSignal(m_serientitel.data(), &ui::DBLookupComboBox::closeUp, [this] { DBLookupCmBoxEditHefteSerientitelCloseUp(); },
           Qt::QueuedConnection);
    if (m_erscheinungsdatum) {
        onSignal(m_erscheinungsdatum->events(), &ui::DataControlEvents::entered, [this] { DBDateEditErschHefteEnter(); });
        onSignal(m_erscheinungsdatum.data(), &ui::DBDateEdit::changed, [this] { DBDateEditErschHefteChange(); });
        onSignal(m_erscheinungsdatum->events(), &ui::DataControlEvents::exited, [this] { DBDateEditErschHefteChange(); });
    }
    if (controls.coverpreis)
        onSignal(controls.coverpreis->events(), &ui::DataControlEvents::exited, [this] { DBEditCOVERPREISExit(); });
    if (controls.katalogwert)
        onSignal(controls.katalogwert->events(), &ui::DataControlEvents::exited, [this] { DBEditKATALOGWERTExit(); });
    if (controls.einkaufspreis)
        onSignal(controls.einkaufspreis->events(), &ui::DataControlEvents::exited, [this] { EditEINKAUFSPREISExit(); });
    if (controls.anzahlGeschichten)
        onSignal(controls.anzahlGeschichten->events(), &ui::DataControlEvents::exited,
           [this] { DBEditHefteANZAHLGESCHICHTENExit(); });
    if (m_beilageVorhanden)
        onSignal(m_beilageVorhanden.data(), &QAbstractButton::clicked, [this] { HefteBeilageVorhandenDBChkBoxClick(); });
    if (m_beilage)
        m_jumpMenu.attach(m_beilage);
}

bool TIssueFields::issueEditing() const
{
    return m_module.TblHefte->isEditing();
}

void TIssueFields::DBLookupCmBoxEditHefteSerientitelCloseUp()
{
    if (!m_serientitel || m_serientitel->shownText().isEmpty() || !issueEditing())
        return;
    // The choice becomes the issue's series title now, so that it is compared and kept.
    if (m_serientitel->isModified() && !m_serientitel->updateRecord())
        return;
    data::DataSet &issue = *m_module.TblHefte;
    data::DataSet &series = *m_module.TblSerien;
    const QString owner = textOf(series, "OWNER");
    const QString title = textOf(series, "TITEL");
    const QVariant von = fieldOf(series, "VON").value();
    const QString publisher = textOf(series, "VERLAG");
    const QString subtitle = textOf(series, "SERIENUNTERTITEL");
    if (issue.state() == data::DataSetState::Edit && textOf(issue, "OWNER") == owner
        && textOf(issue, "SERIENTITEL") == title && textOf(issue, "SERIENUNTERTITEL") == subtitle
        && textOf(issue, "VERLAG") == publisher && textOf(issue, "SERIENERSCHDATUM") == textOf(series, "VON"))
        return;
    fieldOf(issue, "VERLAG").setAsString(publisher);
    fieldOf(issue, "SERIENUNTERTITEL").setAsString(subtitle);
    fieldOf(issue, "SERIENERSCHDATUM").setAsVariant(von);
    int number = 0;
    QString format;
    m_module.GetNextHeftNr(owner, title, von, publisher, subtitle, fieldOf(issue, "HEFTNR").asInteger(), number, format);
    fieldOf(issue, "HEFTNR").setAsInteger(number);
    fieldOf(issue, "NRBEZ").setAsString(QString::number(number));
    fieldOf(issue, "FORMAT").setAsString(format);
    fieldOf(issue, "ERSCHEINUNGSDATUM").setAsVariant(von);
    if (m_erscheinungsdatum)
        m_erscheinungsdatum->setMinimumDate(von.toDateTime().date());
}

void TIssueFields::DBDateEditErschHefteEnter()
{
    const data::Field &seriesDate = fieldOf(*m_module.TblHefte, "SERIENERSCHDATUM");
    if (!m_erscheinungsdatum || seriesDate.isNull())
        return;
    const QDate date = seriesDate.asDateTime().date();
    m_erscheinungsdatum->setMinimumDate(date);
    m_erscheinungsdatum->setYearListStart(date.year());
}

void TIssueFields::DBDateEditErschHefteChange()
{
    if (!m_erscheinungsdatum || !issueEditing())
        return;
    const QDate date = m_erscheinungsdatum->date();
    if (date.isValid())
        fieldOf(*m_module.TblHefte, "ERSCHEINUNGSJAHR").setAsInteger(date.year());
}

void TIssueFields::DBEditCOVERPREISExit()
{
    data::DataSet &issue = *m_module.TblHefte;
    const data::Field &cover = fieldOf(issue, "COVERPREIS");
    data::Field &catalogue = fieldOf(issue, "KATALOGWERT");
    if (!issueEditing() || !catalogue.isNull() || cover.isNull())
        return;
    // The cover price carries its currency in the fourth and fifth decimals;
    // the catalogue value is an amount of two.
    catalogue.setAsFloat(RoundDecimals(2, cover.asFloat()));
}

void TIssueFields::DBEditKATALOGWERTExit()
{
    data::DataSet &issue = *m_module.TblHefte;
    if (issue.state() != data::DataSetState::Edit)
        return;
    data::Field &imported = fieldOf(issue, "KPIMPORT");
    if (imported.asInteger() != 1)
        return;
    // A catalogue value the user changed is no longer the imported one.
    const data::Field &catalogue = fieldOf(issue, "KATALOGWERT");
    const QVariant before = catalogue.oldValue();
    const bool changed = catalogue.isNull() != !before.isValid()
        || (!catalogue.isNull() && RoundDecimals(2, catalogue.asFloat()) != RoundDecimals(2, before.toDouble()));
    if (changed)
        imported.setAsInteger(0);
}

void TIssueFields::EditEINKAUFSPREISExit()
{
    data::DataSet &issue = *m_module.TblHefte;
    const data::Field &price = fieldOf(issue, "EINKAUFSPREIS");
    if (!issueEditing() || price.isNull())
        return;
    // Bought for something: the issue is in the collection.
    if (RoundDecimals(2, price.asFloat()) != 0.0)
        fieldOf(issue, "HEFTVORHANDEN").setAsInteger(1);
}

void TIssueFields::DBEditHefteANZAHLGESCHICHTENExit()
{
    data::Field &stories = fieldOf(*m_module.TblHefte, "ANZAHLGESCHICHTEN");
    if (issueEditing() && (stories.isNull() || stories.asInteger() == 0))
        stories.setAsInteger(1);
}

void TIssueFields::HefteBeilageVorhandenDBChkBoxClick()
{
    if (!m_beilageVorhanden || !m_beilage || m_module.TblHefte->state() == data::DataSetState::Browse)
        return;
    // Without a supplement there is none to have.
    if (m_beilage->shownText().trimmed() == kNoSupplement && m_beilageVorhanden->isChecked())
        m_beilageVorhanden->setChecked(false);
}

void TIssueFields::JumpBeilageClick()
{
    if (issueEditing())
        return;
    const QString supplement = textOf(*m_module.TblHefte, "BEILAGE");
    m_module.TblZubehoer->locate(QStringLiteral("BEZEICHNUNG"), QVariant(supplement));
    m_host.pressRegisterButton(kAccessoriesPage);
}
