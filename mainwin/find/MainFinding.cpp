#include "mainwin/find/MainFinding.h"

#include "core/datamodule/DMSkarb.h"
#include "mainwin/SkarbMain.h"
#include "mainwin/find/IncrementalSearchSetup.h"
#include "mainwin/find/IssueNumberSearch.h"
#include "mainwin/find/LetterJump.h"
#include "mainwin/find/WebSearch.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/SilentAbort.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"

#include <QButtonGroup>
#include <QPainter>

namespace {

// The switches' pictures: a round plate with the letters of the search.
QPixmap switchGlyph(const QString& letters, const QColor& plate)
{
    QPixmap pixmap(26, 26);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(24, 22, 30), 1.5));
    p.setBrush(plate);
    p.drawEllipse(QRectF(1, 1, 24, 24));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(letters.size() > 1 ? 10 : 13);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 26, 26), Qt::AlignCenter, letters);
    return pixmap;
}

QString editStyle()
{
    return QStringLiteral("QLineEdit { color: #ffd630; border: 1px solid #1e1f26; padding: 1px 4px; }");
}

} // namespace

TMainFinding::TMainFinding(TFrmMain& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("MainFinding"));
    QWidget* place = window.SearchPlace;
    const int height = 22;
    const int top = (place->height() - height) / 2;

    wwIncrementalSearchForAktTabSheet = new ui::IncrementalSearchEdit(place);
    wwIncrementalSearchForAktTabSheet->setObjectName(QStringLiteral("wwIncrementalSearchForAktTabSheet"));
    wwIncrementalSearchForAktTabSheet->setCaseInsensitive(true);
    wwIncrementalSearchForAktTabSheet->setShowMatchText(true);
    wwIncrementalSearchForAktTabSheet->setStyleSheet(editStyle() + QStringLiteral("QLineEdit { background: #404040; }"));
    wwIncrementalSearchForAktTabSheet->onAfterSearch = [this](ui::IncrementalSearchEdit&, bool matchFound) {
        wwIncrementalSearchForAktTabSheetAfterSearch(matchFound);
    };

    CheckboxbtnSearch = new TfcImageBtn(switchGlyph(QStringLiteral("ES"), QColor(52, 100, 190)),
                                        ExtendedSearchHint(Page::Serien), place);
    CheckboxbtnSearch->setObjectName(QStringLiteral("CheckboxbtnSearch"));
    CheckboxbtnMemoSearch = new TfcImageBtn(switchGlyph(QStringLiteral("M"), QColor(196, 40, 40)), MemoSearchHint(), place);
    CheckboxbtnMemoSearch->setObjectName(QStringLiteral("CheckboxbtnMemoSearch"));
    m_switches = new SearchSwitches(CheckboxbtnSearch, CheckboxbtnMemoSearch, this);

    wwIncrementalSearchHeftNr = new ui::IncrementalSearchEdit(place);
    wwIncrementalSearchHeftNr->setObjectName(QStringLiteral("wwIncrementalSearchHeftNr"));
    wwIncrementalSearchHeftNr->setSearchField(QStringLiteral("NRBEZ"));
    wwIncrementalSearchHeftNr->setSearchDelay(500);
    wwIncrementalSearchHeftNr->setToolTip(QStringLiteral("Suche Heftnummer"));
    // Coloured through its palette (its base shows whether it can be used), so no style sheet here.
    QPalette numberColours = wwIncrementalSearchHeftNr->palette();
    numberColours.setColor(QPalette::Text, QColor(0xff, 0xd6, 0x30));
    wwIncrementalSearchHeftNr->setPalette(numberColours);
    wwIncrementalSearchHeftNr->onCustomSearch = [](ui::IncrementalSearchEdit&, data::DataSet& lookupTable,
                                                   const QString& searchField, const QString& searchValue,
                                                   bool& performLookup) {
        performLookup = false;
        auto* issues = dynamic_cast<data::Table*>(&lookupTable);
        return issues && IssueNumberSearch(*issues, searchValue, searchField);
    };
    if (DMSkarb)
        wwIncrementalSearchHeftNr->setDataSource(DMSkarb->DSHefte);

    // Left to right: the edit, the two switches, the issue number.
    const int numberWidth = 64;
    const int editWidth = qMax(80, place->width() - 2 * 28 - numberWidth - 16);
    wwIncrementalSearchForAktTabSheet->setGeometry(4, top, editWidth, height);
    CheckboxbtnSearch->move(8 + editWidth, (place->height() - 26) / 2);
    CheckboxbtnMemoSearch->move(8 + editWidth + 28, (place->height() - 26) / 2);
    wwIncrementalSearchHeftNr->setGeometry(place->width() - numberWidth - 2, top, numberWidth, height);
    SetIssueNumberSearch(false);
    ApplySearchDelay();

    connect(window.alphaGroup, &QButtonGroup::idClicked, this, [this](int id) {
        try {
            fcBtnGroupAlphaChange(id);
        } catch (...) {
            ui::reportException();
        }
    });
    connect(window.fcBtnWWW, &QAbstractButton::clicked, this, [this] {
        try {
            fcBtnWWWClick();
        } catch (...) {
            ui::reportException();
        }
    });
}

TMainFinding::~TMainFinding() = default;

void TMainFinding::ApplySearchDelay()
{
    wwIncrementalSearchForAktTabSheet->setSearchDelay(m_window.displaySettings().searchIncDelay);
}

void TMainFinding::SetupIncrementalSearch(const QString& tableName, const QString&, const QString&)
{
    if (!DMSkarb)
        return;
    const IncrementalSearchSetup setup = ::SetupIncrementalSearch(*DMSkarb, tableName);
    ui::IncrementalSearchEdit& edit = *wwIncrementalSearchForAktTabSheet;
    edit.clear();
    if (edit.dataSource() != setup.source)
        edit.setDataSource(setup.source);
    edit.setSearchField(setup.searchField);
    edit.setToolTip(setup.hint);
    CheckboxbtnSearch->setToolTip(setup.extendedSearchHint);
}

void TMainFinding::SetIssueNumberSearch(bool on)
{
    ::SetIssueNumberSearch(*wwIncrementalSearchHeftNr, on);
}

void TMainFinding::SetExtendedSearchHint(const QString& hint)
{
    CheckboxbtnSearch->setToolTip(hint);
}

bool TMainFinding::JumpHefteGroup(ui::NavFunction function, bool filterOn)
{
    if (!DMSkarb || currentPage() != Page::Hefte)
        return false;
    if (!m_groupJump)
        m_groupJump = std::make_unique<HefteGroupJump>(*DMSkarb, *this);
    m_groupJump->JumpHefteGroup(function == ui::NavFunction::NextGroup ? HefteGroupJump::NextGroup
                                                                       : HefteGroupJump::PriorGroup,
                                filterOn);
    m_window.setGroupJumpFound(m_groupJump->found());
    return true;
}

void TMainFinding::wwIncrementalSearchForAktTabSheetAfterSearch(bool matchFound)
{
    if (!DMSkarb)
        return;
    if (!m_search)
        m_search = std::make_unique<RecordSearch>(*DMSkarb, *this);
    // A search through the result grid replaces the step: it ends here, silently.
    if (m_search->AfterSearch(matchFound))
        throw ui::SilentAbort();
}

void TMainFinding::fcBtnGroupAlphaChange(int selected)
{
    if (DMSkarb)
        LetterJump(*DMSkarb, *this, selected);
}

void TMainFinding::fcBtnWWWClick()
{
    if (DMSkarb)
        WebSearch(*DMSkarb, *this);
}

Page TMainFinding::currentPage() const
{
    return m_window.currentPage();
}

bool TMainFinding::extendedSearchDown() const
{
    return m_switches->extendedDown();
}

bool TMainFinding::memoSearchDown() const
{
    return m_switches->memoDown();
}

QString TMainFinding::searchText() const
{
    return wwIncrementalSearchForAktTabSheet->typedText();
}

void TMainFinding::setSearchText(const QString& text)
{
    wwIncrementalSearchForAktTabSheet->setText(text);
}

void TMainFinding::refreshRecordDisplays()
{
    m_window.RefreshRecordDisplays();
}

void TMainFinding::updateLetterButton()
{
    m_window.UpdateLetterButton();
}

QWidget* TMainFinding::searchFormOwner()
{
    return &m_window;
}
