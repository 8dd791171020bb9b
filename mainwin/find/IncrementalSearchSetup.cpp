#include "mainwin/find/IncrementalSearchSetup.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/fb/Catalogue.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

const QString kHintHead = QStringLiteral("ES-Erweiterte Suche: \r\nWenn gesetzt wird ");

void openWhenClosed(data::DataSet& dataSet)
{
    if (!dataSet.isActive())
        dataSet.open();
}

} // namespace

QString ExtendedSearchHint(Page page)
{
    switch (page) {
    case Page::Serien:
    case Page::Hefte:
    case Page::Geschichten: return kHintHead + QStringLiteral("im Titel und im Untertitel gesucht.");
    case Page::Kuenstler: return kHintHead + QStringLiteral("im Namen und im Künstlernamen gesucht.");
    case Page::Helden: return kHintHead + QStringLiteral("im Namen gesucht.");
    case Page::Zubehoer: return kHintHead + QStringLiteral("in der Bezeichnung gesucht.");
    }
    return QString();
}

QString IncrementalSearchField(Page page)
{
    switch (page) {
    case Page::Kuenstler: return QStringLiteral("NACHNAME");
    case Page::Helden: return QStringLiteral("NAME");
    case Page::Zubehoer: return QStringLiteral("BEZEICHNUNG");
    default: return QStringLiteral("TITEL");
    }
}

QString MemoSearchHint()
{
    return kHintHead + QStringLiteral("in den jeweiligen Bemerkungsfeldern gesucht.");
}

IncrementalSearchSetup SetupIncrementalSearch(TDMSkarb& dm, const QString& tableName)
{
    const QString table = tableName.trimmed().toUpper();
    Page page;
    if (!pageOfTable(table, page))
        throw std::invalid_argument("SetupIncrementalSearch: a table without a page");
    IncrementalSearchSetup setup;
    setup.page = page;
    setup.extendedSearchHint = ExtendedSearchHint(page);
    setup.searchField = IncrementalSearchField(page);
    if (IsTitlePage(page)) {
        openWhenClosed(*dm.SDS_SearchIncTitel);
        setup.source = dm.DSBDECDS_SearchIncTitel;
        setup.hint = QStringLiteral("Suche Serientitel");
        return setup;
    }
    // The name is a table of the data module; checked all the same, since it goes into SQL text.
    const QString& name = fb::catalogue::checkedName(table);
    switch (page) {
    case Page::Kuenstler:
        dm.SDS_KHZ_Search->setCommandText(
            QStringLiteral("select NACHNAME from kuenstler group by nachname order by NACHNAME collate pxw_intl850"));
        setup.hint = QStringLiteral("Suche Name");
        break;
    case Page::Helden:
        dm.SDS_KHZ_Search->setCommandText(QStringLiteral("select Distinct(NAME) from ") + name
                                          + QStringLiteral(" order by NAME"));
        setup.hint = QStringLiteral("Suche Name");
        break;
    default:
        dm.SDS_KHZ_Search->setCommandText(QStringLiteral("select BEZEICHNUNG from ") + name
                                          + QStringLiteral(" order by BEZEICHNUNG collate pxw_intl850"));
        setup.hint = QStringLiteral("Suche Bezeichnung");
        break;
    }
    openWhenClosed(*dm.SDS_KHZ_Search);
    setup.source = dm.DSBDECDS_KH_Search;
    return setup;
}

void SetIssueNumberSearch(QWidget& edit, bool on)
{
    if (!on)
        if (auto* line = qobject_cast<QLineEdit*>(&edit))
            line->clear();
    edit.setEnabled(on);
    QPalette palette = edit.palette();
    const QColor colour(QRgb(on ? IssueNumberOnColour : IssueNumberOffColour));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    edit.setPalette(palette);
}

SearchSwitches::SearchSwitches(QAbstractButton* extended, QAbstractButton* memo, QObject* parent)
    : QObject(parent), m_extended(extended), m_memo(memo)
{
    for (QAbstractButton* button : {extended, memo})
        button->setCheckable(true);
    connect(extended, &QAbstractButton::toggled, this, [this](bool down) {
        if (down && m_memo)
            m_memo->setChecked(false);
    });
    connect(memo, &QAbstractButton::toggled, this, [this](bool down) {
        if (down && m_extended)
            m_extended->setChecked(false);
    });
}

bool SearchSwitches::extendedDown() const
{
    return m_extended && m_extended->isChecked();
}

bool SearchSwitches::memoDown() const
{
    return m_memo && m_memo->isChecked();
}
