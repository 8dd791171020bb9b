#include "dialogs/exchange/FrmImpSkarbDBTreeView.h"

#include "dialogs/api/SkarbDlg.h"
#include "dialogs/art/DialogArt.h"
#include "dialogs/exchange/ExchangeArt.h"
#include "dialogs/exchange/ExchangeFiles.h"
#include "dialogs/exchange/ExchangeWidgets.h"
#include "dialogs/exchange/FormCheckimportDlg.h"
#include "dialogs/exchange/ImportPruning.h"
#include "dialogs/exchange/ImportTreeModel.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "core/connection/ConnectionFactory.h"
#include "core/util/UiHelpers.h"

#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"
#include "views/picture/DBMImage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QTimer>
#include <QTreeView>

namespace dlg {

namespace {

constexpr int kGlyph = 48;
constexpr int kMargin = 32;
constexpr int kSearchDelay = 200;
constexpr int kPictureLeft = 608;

// "select BILD from T where" each key column NULL-safe equal to its parameter.
QString pictureSelect(int level)
{
    const dlg::ImportLevel &def = dlg::importLevel(level);
    QStringList conditions;
    for (const QString &column : def.keyColumns)
        conditions.append(column + QStringLiteral(" IS NOT DISTINCT FROM :") + column);
    return QStringLiteral("select BILD from ") + def.table + QStringLiteral(" where ")
           + conditions.join(QStringLiteral(" and "));
}

// Marking walks whole series; the hourglass shows while it does.
struct WaitCursor
{
    WaitCursor() { StartWait(); }
    ~WaitCursor() { StopWait(); }
};

} // namespace

TFrmImpSkarbDBTreeView::TFrmImpSkarbDBTreeView(QWidget *parent)
    : SkarbDialog(parent)
{
    setObjectName(QStringLiteral("FrmImpSkarbDBTreeView"));
    setWindowTitle(QStringLiteral("Skarb-Import-TreeView"));
    setSkin(art::importTreeBackground(kSize));
    captionLabel(this, windowTitle(), QRect(kMargin, 22, 400, 30));

    FunEyes = new TEyes(this);
    FunEyes->setObjectName(QStringLiteral("FunEyes"));
    FunEyes->setGeometry(kSize.width() - 130, 18, 84, 42);
    setHint(FunEyes, QStringLiteral("Ich sehe alles"));
    FunEyes->setActive(true);

    wwIncrementalSearchDS = new QLineEdit(this);
    wwIncrementalSearchDS->setObjectName(QStringLiteral("wwIncrementalSearchDS"));
    wwIncrementalSearchDS->setGeometry(kMargin, 66, 300, 26);
    setHint(wwIncrementalSearchDS, QStringLiteral("Suche Serientitel\r\nGroß/Kleinschreibung beachten."));
    SearchTimer = new QTimer(this);
    SearchTimer->setObjectName(QStringLiteral("SearchTimer"));
    SearchTimer->setSingleShot(true);
    SearchTimer->setInterval(kSearchDelay);

    RxLabelOwner = skinLabel(this, QStringLiteral("RxLabelOwner"), QRect(kMargin + 316, 66, 90, 26));
    RxLabelAnzRecs = skinLabel(this, QStringLiteral("RxLabelAnzRecs"), QRect(kMargin + 416, 66, 120, 26));

    fcDBTreeViewSkarb = new QTreeView(this);
    fcDBTreeViewSkarb->setObjectName(QStringLiteral("fcDBTreeViewSkarb"));
    fcDBTreeViewSkarb->setGeometry(kMargin, 104, 560, kSize.height() - 104 - kGlyph - 46);
    fcDBTreeViewSkarb->setHeaderHidden(true);
    fcDBTreeViewSkarb->setUniformRowHeights(true);
    fcDBTreeViewSkarb->setSelectionBehavior(QAbstractItemView::SelectRows);
    fcDBTreeViewSkarb->setSelectionMode(QAbstractItemView::SingleSelection);
    fcDBTreeViewSkarb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fcDBTreeViewSkarb->setContextMenuPolicy(Qt::CustomContextMenu);
    // White bold text on black; a marked node shows red.
    QPalette treeColours = fcDBTreeViewSkarb->palette();
    treeColours.setColor(QPalette::Base, Qt::black);
    treeColours.setColor(QPalette::Text, Qt::white);
    treeColours.setColor(QPalette::WindowText, Qt::white);
    treeColours.setColor(QPalette::Highlight, art::comicBlue());
    treeColours.setColor(QPalette::HighlightedText, Qt::white);
    fcDBTreeViewSkarb->setPalette(treeColours);
    QFont treeFont = fcDBTreeViewSkarb->font();
    treeFont.setBold(true);
    fcDBTreeViewSkarb->setFont(treeFont);

    QrySerienBild = new data::Query(this);
    QrySerienBild->setObjectName(QStringLiteral("QrySerienBild"));
    QrySerienBild->setSql(pictureSelect(SeriesLevel));
    DSSerienBild = new data::DataSource(QrySerienBild, this);
    DSSerienBild->setObjectName(QStringLiteral("DSSerienBild"));
    QryHefteBild = new data::Query(this);
    QryHefteBild->setObjectName(QStringLiteral("QryHefteBild"));
    QryHefteBild->setSql(pictureSelect(IssueLevel));
    DSHefte = new data::DataSource(QryHefteBild, this);
    DSHefte->setObjectName(QStringLiteral("DSHefte"));

    const int pictureWidth = kSize.width() - kMargin - kPictureLeft;
    const int treeBottom = fcDBTreeViewSkarb->geometry().bottom();
    DBMImageBildSerien = new TDBMImage(this);
    DBMImageBildSerien->setObjectName(QStringLiteral("DBMImageBildSerien"));
    DBMImageBildSerien->setGeometry(kPictureLeft, 104, pictureWidth, 150);
    DBMImageBildSerien->setDataSource(DSSerienBild);
    DBMImageBildSerien->setDataField(QStringLiteral("BILD"));
    DBMImageBildSerien->setEnabled(false);
    DBMImageShow = new TDBMImage(this);
    DBMImageShow->setObjectName(QStringLiteral("DBMImageShow"));
    DBMImageShow->setGeometry(kPictureLeft, 266, pictureWidth, treeBottom - 266 + 1);
    DBMImageShow->setDataSource(DSHefte);
    DBMImageShow->setDataField(QStringLiteral("BILD"));
    DBMImageShow->setReadOnly(true);
    DBMImageShow->setStretch(true);
    DBMImageShow->setPreviewNavigator(true);
    DBMImageShow->setPopupOptions(mipoPopupPreviewLabel | mipoPopupSaveToFile | mipoPopupToPrinter
                                  | mipoPopupCopyToClipBoard);
    // Loading a picture reports no progress here.
    DBMImageBildSerien->onProgress = nullptr;
    DBMImageShow->onProgress = nullptr;

    PopupMenuImport = new QMenu(this);
    PopupMenuImport->setObjectName(QStringLiteral("PopupMenuImport"));
    MenuMarkAll = PopupMenuImport->addAction(QStringLiteral("Alle markieren"));
    MenuUnmark = PopupMenuImport->addAction(QStringLiteral("Markierung aufheben"));
    SetXPMenuColors(PopupMenuImport);

    const int buttonTop = kSize.height() - kGlyph - 30;
    fcImageBtnClearData = imageButton(this, QStringLiteral("fcImageBtnClearData"), art::scissorsGlyph(kGlyph),
                                      QStringLiteral("Entfernt die nicht gewünschten Daten"));
    fcImageBtnClearData->move(kMargin, buttonTop);
    fcImageBtnHelp = imageButton(this, QStringLiteral("fcImageBtnHelp"), art::helpGlyph(kGlyph),
                                 QStringLiteral("Was geht hier ab?"));
    fcImageBtnHelp->move(kMargin + kGlyph + 16, buttonTop);
    fcImageBtnClose = imageButton(this, QStringLiteral("fcImageBtnClose"), art::cancelGlyph(kGlyph),
                                  QStringLiteral("Schließen"));
    fcImageBtnClose->move(kSize.width() - kMargin - kGlyph, buttonTop);

    connect(fcDBTreeViewSkarb, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint &at) { showPopup(at); });
    connect(MenuMarkAll, &QAction::triggered, this, guarded([this] { MarkCurrent(true); }));
    connect(MenuUnmark, &QAction::triggered, this, guarded([this] { MarkCurrent(false); }));
    connect(wwIncrementalSearchDS, &QLineEdit::textEdited, SearchTimer, qOverload<>(&QTimer::start));
    connect(SearchTimer, &QTimer::timeout, this, guarded([this] { IncrementalSearch(); }));
    connect(fcImageBtnClearData, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnClearDataClick(); }));
    connect(fcImageBtnHelp, &TfcImageBtn::clicked, this, guarded([this] { fcImageBtnHelpClick(); }));
    connect(fcImageBtnClose, &TfcImageBtn::clicked, this, &QDialog::reject);

    CenterForm(this);
}

TFrmImpSkarbDBTreeView::~TFrmImpSkarbDBTreeView()
{
    FunEyes->setActive(false);
    // The tree and the pictures let go before the model and the connection go.
    fcDBTreeViewSkarb->setModel(nullptr);
    DBMImageShow->setDataSource(nullptr);
    DBMImageBildSerien->setDataSource(nullptr);
    delete QryHefteBild;
    delete QrySerienBild;
}

int TFrmImpSkarbDBTreeView::Load(const QString &fileName)
{
    const QString password = ConfiguredSysdbaPassword();
    m_connection =
        CreateIBSQLConnection(fileName, QStringLiteral("SYSDBA"), password, QStringLiteral("DBIMPVUZURE"), false);
    if (!m_connection)
        return 0;
    m_model = std::make_unique<ImportTreeModel>(*m_connection);
    const int levels = m_model->load();
    QrySerienBild->setConnection(m_connection.get());
    QryHefteBild->setConnection(m_connection.get());
    fcDBTreeViewSkarb->setModel(m_model.get());
    connect(fcDBTreeViewSkarb->selectionModel(), &QItemSelectionModel::currentChanged, this,
            guarded([this] { CurrentNodeChanged(); }));
    return levels;
}

void TFrmImpSkarbDBTreeView::showPopup(const QPoint &at)
{
    const QModelIndex index = fcDBTreeViewSkarb->indexAt(at);
    if (!index.isValid())
        return;
    fcDBTreeViewSkarb->setCurrentIndex(index);
    PopupMenuImport->popup(fcDBTreeViewSkarb->viewport()->mapToGlobal(at));
}

void TFrmImpSkarbDBTreeView::MarkCurrent(bool mark)
{
    if (!m_model)
        return;
    WaitCursor wait;
    m_model->markNode(fcDBTreeViewSkarb->currentIndex(), mark);
}

void TFrmImpSkarbDBTreeView::CurrentNodeChanged()
{
    if (LibraryRuntime::instance().isTerminating() || !m_model)
        return;
    const QModelIndex current = fcDBTreeViewSkarb->currentIndex();
    QModelIndex series = current;
    while (series.parent().isValid())
        series = series.parent();
    RxLabelOwner->setText(m_model->columnText(series, QStringLiteral("OWNER")));
    showPicture(QrySerienBild, SeriesLevel, m_model->keyValues(series));
    QModelIndex issue = current;
    while (issue.isValid() && m_model->level(issue) > IssueLevel)
        issue = issue.parent();
    showPicture(QryHefteBild, IssueLevel,
                m_model->level(issue) == IssueLevel ? m_model->keyValues(issue) : QVariantList());
    switch (m_model->level(current)) {
    case SeriesLevel:
        if (m_seriesCount < 0)
            m_seriesCount = m_model->rowCount();
        RxLabelAnzRecs->setText(QString::number(m_seriesCount));
        break;
    case IssueLevel:
    case StoryLevel:
        RxLabelAnzRecs->setText(QString::number(m_model->rowCount(current.parent())));
        break;
    default:
        break;
    }
}

void TFrmImpSkarbDBTreeView::showPicture(data::Query *query, int level, const QVariantList &key)
{
    const QStringList &columns = importLevel(level).keyColumns;
    bool same = query->isActive() && !key.isEmpty();
    for (int i = 0; same && i < columns.size(); ++i)
        same = query->param(columns[i]) == key.value(i);
    if (same)
        return;
    query->close();
    if (key.isEmpty())
        return;
    for (int i = 0; i < columns.size(); ++i)
        query->setParam(columns[i], key.value(i));
    query->open();
}

void TFrmImpSkarbDBTreeView::IncrementalSearch()
{
    if (!m_model)
        return;
    const QModelIndex found = m_model->findSeriesTitle(wwIncrementalSearchDS->text());
    if (!found.isValid())
        return;
    fcDBTreeViewSkarb->setCurrentIndex(found);
    fcDBTreeViewSkarb->scrollTo(found, QAbstractItemView::PositionAtTop);
    wwIncrementalSearchDS->setFocus();
}

void TFrmImpSkarbDBTreeView::fcImageBtnClearDataClick()
{
    if (!m_model)
        return;
    const int marks = m_model->markCount();
    if (marks == 0) {
        ui::MessageService::show(ui::MessageType::Confirmation,
                                 QStringLiteral("Es wurde keine Daten markiert.\r\r"
                                                "Wenn Sie alle Daten übernehmen wollen\r"
                                                "beenden Sie den Dialog und importieren."),
                                 ui::MessageButton::Ok);
        return;
    }
    const QString question = QString::number(marks)
                             + QStringLiteral(" Datensätze wurden markiert.\rNur die gewählten Daten für den Import "
                                              "behalten?\r\rAlle anderen werden verworfen!");
    if (ui::MessageService::show(ui::MessageType::Confirmation, question,
                                 ui::MessageButton::Yes | ui::MessageButton::No)
        != ui::MessageButton::Yes)
        return;
    QCoreApplication::processEvents();
    {
        WaitCursor wait;
        PruneImportFile(*m_connection, m_model->markedKeys(IssueLevel), m_model->markedKeys(StoryLevel),
                        m_model->levelCount() > IssueLevel, m_model->levelCount() > StoryLevel);
    }
    reject();
}

QString TFrmImpSkarbDBTreeView::HelpText()
{
    return QStringLiteral("An dieser Stelle haben Sie die\rMöglichkeit den Datenbestand der\rImportdatei zu "
                          "korrigieren.\r\rTIP:\rMit der rechten Maustaste können Sie\ralle Einträge im akt. "
                          "Bereich anwählen.");
}

void TFrmImpSkarbDBTreeView::fcImageBtnHelpClick()
{
    ::ShowHelp(HelpText().toUtf8().constData());
}

void TFrmImpSkarbDBTreeView::keyPressEvent(QKeyEvent *event)
{
    // "Schließen" is the default button as well as the cancel button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        reject();
        return;
    }
    SkarbDialog::keyPressEvent(event);
}

void ShowImportTreeView(QWidget *dialog, const QString &fileName)
{
    TFrmImpSkarbDBTreeView view(dialog);
    if (view.Load(fileName) > 0)
        LibraryRuntime::instance().runModal(view);
}

} // namespace dlg
