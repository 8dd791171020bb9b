#include "dialogs/backup/FormIBXBackup.h"

#include "dialogs/backup/FileChoice.h"
#include "dialogs/backup/FrmVerbose.h"
#include "dialogs/backup/ServiceOptions.h"
#include "dialogs/backup/ServiceRun.h"
#include "dialogs/backup/StringGrid.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "core/settings/ProgIni.h"
#include "core/util/AppError.h"
#include "core/util/UiHelpers.h"
#include "platform/data/GermanFormat.h"
#include "platform/widgets/MessageService.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dlg {

namespace {

constexpr int kNameColumnWidth = 170;
constexpr int kValueColumnWidth = 120;
constexpr int kSizeColumnWidth = 90;
const QColor kValueColour(0, 0, 255);

const QList<ServiceOptionRow> &rowsOf(const StringGrid *grid, const StringGrid *backupGrid)
{
    return grid == backupGrid ? BackupOptionRows() : RestoreOptionRows();
}

QString now()
{
    return data::german::formatDateTime(QDateTime::currentDateTime());
}

// The hourglass from here to the end of the scope.
struct Hourglass
{
    Hourglass() { StartWait(); }
    ~Hourglass() { StopWait(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

} // namespace

bool ServiceConnection::isLocal() const
{
    return protocol == QLatin1String("Local");
}

QString ServiceConnection::host() const
{
    return isLocal() ? QString() : serverName;
}

TFormIBXBackup::TFormIBXBackup(QWidget *owner)
    : SkarbDialog(owner)
{
    setObjectName(QStringLiteral("FormIBXBackup"));
    setWindowTitle(QStringLiteral("Interbase Backup-Restore"));
    // A single border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    PageControlBR = new QTabWidget(this);
    PageControlBR->setObjectName(QStringLiteral("PageControlBR"));
    TabSheetBackup = makeBackupPage();
    TabSheetRestore = makeRestorePage();
    PageControlBR->addTab(TabSheetBackup, QStringLiteral("Backup"));
    PageControlBR->addTab(TabSheetRestore, QStringLiteral("Restore"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(PageControlBR);
    setFixedSize(720, 430);

    // The editors start over the first option of each grid.
    placeEditor(sgBackupOptions, 0);
    placeEditor(sgRestoreOptions, 0);
    PageControlBR->setCurrentWidget(TabSheetBackup);
    SetConnection(QStringLiteral("localhost"), QStringLiteral("Local"), QStringLiteral("SYSDBA"),
                  DefaultSysdbaPassword());
}

TFormIBXBackup::~TFormIBXBackup() = default;

TfrmVerbose *TFormIBXBackup::VerboseWindow() const
{
    return m_verbose;
}

StringGrid *TFormIBXBackup::makeOptionGrid(QWidget *parent, const QString &name,
                                           const QList<ServiceOptionRow> &options, QLabel *&panel,
                                           const QString &panelName, QComboBox *&combo, const QString &comboName)
{
    auto *grid = new StringGrid({}, 2, parent);
    grid->setObjectName(name);
    grid->setRows(options.size());
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setColumnWidth(0, kNameColumnWidth);
    grid->setColumnWidth(1, kValueColumnWidth);
    grid->setFixedWidth(kNameColumnWidth + kValueColumnWidth + 2 * grid->frameWidth());
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < options.size(); ++row) {
        grid->setText(row, 0, options[row].name);
        grid->setText(row, 1, options[row].defaultValue);
        // The values in blue; the selection's own colours when selected.
        grid->item(row, 1)->setForeground(kValueColour);
    }

    // The editor laid over the selected row: its name, and a drop-down for its value.
    panel = new QLabel(grid->viewport());
    panel->setObjectName(panelName);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    combo = new QComboBox(grid->viewport());
    combo->setObjectName(comboName);
    combo->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    // The rows are as high as the drop-down laid over them.
    grid->verticalHeader()->setDefaultSectionSize(combo->sizeHint().height());
    grid->setFixedHeight(grid->verticalHeader()->defaultSectionSize() * options.size() + 2 * grid->frameWidth());

    connect(grid, &QTableWidget::currentCellChanged, this,
            [this, grid](int row, int, int, int) { guarded([this, grid, row] { SelectOptionRow(grid, row); })(); });
    connect(combo, &QComboBox::activated, this,
            [this, c = combo](int) { guarded([this, c] { writeBackEditor(c); })(); });
    return grid;
}

StringGrid *TFormIBXBackup::makeFileGrid(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *grid = new StringGrid(headers, headers.size(), parent);
    grid->setObjectName(name);
    grid->setMovesOn(true);
    // A long path keeps its file name in sight.
    grid->setTextElideMode(Qt::ElideLeft);
    // The file names take the room; a size or page count needs little.
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (headers.size() > 1)
        grid->setColumnWidth(1, kSizeColumnWidth);
    return grid;
}

QWidget *TFormIBXBackup::makeBackupPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetBackup"));

    auto *nameLabel = new QLabel(QStringLiteral("Database Name"), page);
    edtBackupName = new QLineEdit(page);
    edtBackupName->setObjectName(QStringLiteral("edtBackupName"));
    btnDatabaseLookup = new QPushButton(QStringLiteral("..."), page);
    btnDatabaseLookup->setObjectName(QStringLiteral("btnDatabaseLookup"));
    btnDatabaseLookup->setFixedWidth(32);

    sgBackupOptions = makeOptionGrid(page, QStringLiteral("sgBackupOptions"), BackupOptionRows(), pnlBackupOption,
                                     QStringLiteral("pnlBackupOption"), cbBackupOptions,
                                     QStringLiteral("cbBackupOptions"));
    sgBackupFiles = makeFileGrid(page, QStringLiteral("sgBackupFiles"),
                                 {QStringLiteral("Filename(s)"), QStringLiteral("Size(Bytes)")});

    btnBackup = new QPushButton(QStringLiteral("Backup"), page);
    btnBackup->setObjectName(QStringLiteral("btnBackup"));

    auto *grid = new QGridLayout(page);
    grid->addWidget(nameLabel, 0, 0);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(edtBackupName, 1);
    nameRow->addWidget(btnDatabaseLookup);
    grid->addLayout(nameRow, 0, 1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(sgBackupOptions, 0, Qt::AlignTop);
    middle->addWidget(sgBackupFiles, 1);
    grid->addLayout(middle, 1, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnBackup);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(btnBackup, &QPushButton::clicked, this, guarded([this] { backupExecute(); }));
    connect(btnDatabaseLookup, &QPushButton::clicked, this, guarded([this] { btnDatabaseLookupClick(); }));
    return page;
}

QWidget *TFormIBXBackup::makeRestorePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetRestore"));

    sgRestoreFiles = makeFileGrid(page, QStringLiteral("sgRestoreFiles"), {QStringLiteral("Filename(s)")});
    // A double click browses instead of editing.
    sgRestoreFiles->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                    | QAbstractItemView::SelectedClicked);
    setHint(sgRestoreFiles, QStringLiteral("Double Click to browse"));
    sgRestoreOptions = makeOptionGrid(page, QStringLiteral("sgRestoreOptions"), RestoreOptionRows(),
                                      pnlRestoreOptionName, QStringLiteral("pnlRestoreOptionName"), cbRestoreOptions,
                                      QStringLiteral("cbRestoreOptions"));
    sgRestore = makeFileGrid(page, QStringLiteral("sgRestore"), {QStringLiteral("Filename(s)"), QStringLiteral("Pages")});

    BtnRestore = new QPushButton(QStringLiteral("Restore"), page);
    BtnRestore->setObjectName(QStringLiteral("BtnRestore"));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(sgRestoreFiles, 1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(sgRestoreOptions, 0, Qt::AlignTop);
    middle->addWidget(sgRestore, 1);
    layout->addLayout(middle);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnRestore);
    layout->addLayout(buttons);

    connect(BtnRestore, &QPushButton::clicked, this, guarded([this] { RestoreExecute(); }));
    connect(sgRestoreFiles, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { guarded([this] { sgRestoreFilesDblClick(); })(); });
    return page;
}

void TFormIBXBackup::SetConnection(const QString &serverName, const QString &protocol, const QString &user,
                                   const QString &password)
{
    for (ServiceConnection *service : {&srvBackup, &srvRestore}) {
        service->serverName = serverName;
        service->protocol = protocol;
        service->user = user;
        service->password = password;
    }
}

void TFormIBXBackup::placeEditor(StringGrid *grid, int row)
{
    QLabel *panel = grid == sgBackupOptions ? pnlBackupOption : pnlRestoreOptionName;
    QComboBox *combo = grid == sgBackupOptions ? cbBackupOptions : cbRestoreOptions;
    if (row < 0 || row >= grid->rows())
        return;
    const ServiceOptionRow *option = nullptr;
    const QList<ServiceOptionRow> &options = rowsOf(grid, sgBackupOptions);
    if (row < options.size())
        option = &options[row];

    combo->clear();
    if (option)
        combo->addItems(option->choices);
    combo->setCurrentIndex(combo->findText(grid->text(row, 1)));
    combo->setProperty("optionRow", row);
    panel->setText(QLatin1Char(' ') + grid->text(row, 0));
    panel->setGeometry(grid->visualRect(grid->model()->index(row, 0)));
    combo->setGeometry(grid->visualRect(grid->model()->index(row, 1)));
    panel->show();
    combo->show();
}

void TFormIBXBackup::SelectOptionRow(StringGrid *grid, int row)
{
    QComboBox *combo = grid == sgBackupOptions ? cbBackupOptions : cbRestoreOptions;
    placeEditor(grid, row);
    combo->setFocus();
}

void TFormIBXBackup::writeBackEditor(QComboBox *combo)
{
    StringGrid *grid = combo == cbBackupOptions ? sgBackupOptions : sgRestoreOptions;
    const int row = combo->property("optionRow").toInt();
    if (combo->currentIndex() >= 0 && row >= 0 && row < grid->rows())
        grid->setText(row, 1, combo->currentText());
}

bool TFormIBXBackup::eventFilter(QObject *watched, QEvent *event)
{
    // The editor stays over its row when the grid is laid out anew.
    if (event->type() == QEvent::Resize) {
        for (StringGrid *grid : {sgBackupOptions, sgRestoreOptions}) {
            QComboBox *combo = grid == sgBackupOptions ? cbBackupOptions : cbRestoreOptions;
            if (grid && watched == grid->viewport() && combo)
                guarded([this, grid, combo] { placeEditor(grid, combo->property("optionRow").toInt()); })();
        }
    }
    // A drop-down hands its choice to its row when it loses the focus.
    if (event->type() == QEvent::FocusOut && (watched == cbBackupOptions || watched == cbRestoreOptions)) {
        guarded([this, watched] { writeBackEditor(static_cast<QComboBox *>(watched)); })();
    }
    return SkarbDialog::eventFilter(watched, event);
}

QStringList TFormIBXBackup::OptionValues(const StringGrid &grid)
{
    QStringList values;
    for (int row = 0; row < grid.rows(); ++row)
        values.append(grid.text(row, 1));
    return values;
}

namespace {

// Each line of the service into its output window, with the count of lines,
// while the window is open.
fb::ServiceManager::LineCallback intoWindow(const QPointer<TfrmVerbose> &output)
{
    return [output](const QString &line) {
        if (!output)
            return;
        output->AddLine(line);
        output->ShowLineCount();
    };
}

} // namespace

TfrmVerbose *TFormIBXBackup::openVerboseWindow(const QString &caption)
{
    auto *window = new TfrmVerbose(this);
    window->setWindowTitle(caption);
    window->setWindowIcon(windowIcon());
    window->show();
    m_verbose = window;
    return window;
}

template <typename Job>
void TFormIBXBackup::running(Job job)
{
    if (m_running)
        return;
    Hourglass hourglass;
    m_running = true;
    struct End
    {
        TFormIBXBackup &form;
        ~End()
        {
            form.m_running = false;
            if (form.m_closeAfterRun) {
                form.m_closeAfterRun = false;
                QMetaObject::invokeMethod(&form, [&f = form] { f.reject(); }, Qt::QueuedConnection);
            }
        }
    } end{*this};
    job();
}

void TFormIBXBackup::backupExecute()
{
    bool completed = false;
    running([this, &completed] {
        const fb::BackupOptions options = BackupOptionsFromValues(OptionValues(*sgBackupOptions));
        QStringList files;
        bool sized = false;
        for (int row = 1; row < sgBackupFiles->rows(); ++row) {
            if (sgBackupFiles->text(row, 0).isEmpty())
                continue;
            files.append(sgBackupFiles->text(row, 0));
            sized = sized || !sgBackupFiles->text(row, 1).isEmpty();
        }
        // A backup in several files needs their sizes, which the service
        // layer does not pass on: one file, written to the end.
        if (sized || files.size() > 1)
            throw AppError(QStringLiteral("Das Backup wird in genau eine Datei geschrieben.\r"
                                          "Bitte nur eine Datei und keine Größe angeben."));
        const QString database = edtBackupName->text();

        QPointer<TfrmVerbose> output;
        if (options.verbose) {
            output = openVerboseWindow(QStringLiteral("Database backup"));
            output->AddLine(QStringLiteral("Service started at ") + now());
            output->AddLine(QStringLiteral(" "));
        }
        ServiceRun::run(
            srvBackup.host(), srvBackup.user, srvBackup.password,
            [&](fb::ServiceManager &services, const fb::ServiceManager::LineCallback &onLine) {
                services.backup(database, files, options, onLine);
            },
            intoWindow(output));
        if (output)
            output->AddLine(QStringLiteral("Service ended at ") + now());
        m_backupCompleted = completed = true;
    });
    if (completed)
        ui::MessageService::information(QStringLiteral("Database backup completed."));
}

void TFormIBXBackup::RestoreExecute()
{
    bool completed = false;
    running([this, &completed] {
        const fb::RestoreOptions options = RestoreOptionsFromValues(OptionValues(*sgRestoreOptions));
        QStringList backupFiles;
        for (int row = 1; row < sgRestoreFiles->rows(); ++row) {
            if (!sgRestoreFiles->text(row, 0).isEmpty())
                backupFiles.append(sgRestoreFiles->text(row, 0));
        }
        QList<fb::RestoreFile> databaseFiles;
        for (int row = 1; row < sgRestore->rows(); ++row) {
            const QString file = sgRestore->text(row, 0);
            const QString pages = sgRestore->text(row, 1);
            if (file.isEmpty())
                continue;
            fb::RestoreFile target{file, 0};
            if (!pages.isEmpty()) {
                bool number = false;
                target.pages = pages.trimmed().toInt(&number);
                if (!number || target.pages < 0)
                    throw AppError(QStringLiteral("\"%1\" ist keine gültige Seitenzahl für %2.").arg(pages, file));
            }
            databaseFiles.append(target);
        }

        QPointer<TfrmVerbose> output;
        if (options.verbose) {
            output = openVerboseWindow(QStringLiteral("Database restore"));
            output->AddLine(QStringLiteral("Service started at ") + now());
        }
        ServiceRun::run(
            srvRestore.host(), srvRestore.user, srvRestore.password,
            [&](fb::ServiceManager &services, const fb::ServiceManager::LineCallback &onLine) {
                services.restore(backupFiles, databaseFiles, options, onLine);
            },
            intoWindow(output));
        if (output) {
            output->AddLine(QStringLiteral("Service ended at ") + now());
            output->AddLine(QStringLiteral(" "));
            output->ToStart();
        }
        completed = true;
    });
    if (completed)
        ui::MessageService::information(QStringLiteral("Database restore completed."));
}

void TFormIBXBackup::btnDatabaseLookupClick()
{
    FileRequest request;
    request.kind = FileRequest::Kind::File;
    request.title = QStringLiteral("Öffnen");
    request.start = edtBackupName->text();
    request.defaultSuffix = QStringLiteral("fdb");
    request.filters = {QStringLiteral("(*.fdb) FireBird DataBase (*.fdb)"),
                       QStringLiteral("(*.gdb) InterBase Database (*.gdb)"),
                       QStringLiteral("(*.*) All Files (*)")};
    const QStringList chosen = ChooseFiles(this, request);
    if (!chosen.isEmpty())
        edtBackupName->setText(chosen.first());
}

void TFormIBXBackup::sgRestoreFilesDblClick()
{
    if (!srvRestore.isLocal()) {
        ui::MessageService::warning(QStringLiteral("Can Only browse local machine"));
        return;
    }
    FileRequest request;
    request.kind = FileRequest::Kind::Files;
    request.title = QStringLiteral("Öffnen");
    request.start = QFileInfo(sgRestoreFiles->text(1, 0)).path();
    request.filters = {QStringLiteral("Backup files (*.gbk)"), QStringLiteral("All files (*)")};
    const QStringList chosen = ChooseFiles(this, request);
    if (chosen.isEmpty())
        return;
    if (sgRestoreFiles->rows() < chosen.size() + 1)
        sgRestoreFiles->setRows(chosen.size() + 1);
    for (int i = 0; i < chosen.size(); ++i)
        sgRestoreFiles->setText(i + 1, 0, chosen[i]);
}

void TFormIBXBackup::reject()
{
    // A run is not left half done: the window closes when it has ended.
    if (m_running) {
        m_closeAfterRun = true;
        return;
    }
    SkarbDialog::reject();
}

void TFormIBXBackup::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        m_closeAfterRun = true;
        event->ignore();
        return;
    }
    SkarbDialog::closeEvent(event);
}

namespace {

// The service window for one run button of the small dialogs: made, set up,
// shown and freed; true when a backup of it ran to its end.
template <typename Prefill>
bool runServiceWindow(QWidget *owner, const QString &serverName, const QString &protocol, const QString &user,
                      const QString &password, Prefill prefill)
{
    LibraryRuntime &runtime = LibraryRuntime::instance();
    TFormIBXBackup form(owner);
    form.SetConnection(serverName, protocol, user, password);
    prefill(form);
    runtime.runModal(form);
    return form.BackupCompleted();
}

} // namespace

bool RunIbxBackupDialog(QWidget *owner, const QString &serverName, const QString &protocol,
                        const QString &databasePath, const QString &backupFile, const QString &user,
                        const QString &password)
{
    return runServiceWindow(owner, serverName, protocol, user, password, [&](TFormIBXBackup &form) {
        form.edtBackupName->setText(databasePath);
        form.sgBackupFiles->setText(1, 0, backupFile);
        form.PageControlBR->setCurrentWidget(form.TabSheetBackup);
    });
}

void RunIbxRestoreDialog(QWidget *owner, const QString &serverName, const QString &protocol,
                         const QString &databasePath, const QString &backupFile, const QString &user,
                         const QString &password)
{
    runServiceWindow(owner, serverName, protocol, user, password, [&](TFormIBXBackup &form) {
        form.edtBackupName->setText(databasePath);
        form.sgRestoreFiles->setText(1, 0, backupFile);
        form.sgRestore->setText(1, 0, databasePath);
        form.PageControlBR->setCurrentWidget(form.TabSheetRestore);
    });
}

} // namespace dlg
