#include "dialogs/lookup/FrmSkarbLookupN.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/art/GlyphArt.h"
#include "dialogs/common/CloseQuery.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"
#include "dialogs/lookup/LookupArt.h"
#include "dialogs/lookup/LookupLists.h"
#include "dialogs/sound/DialogSound.h"

#include "core/connection/ConnectionFactory.h"
#include "core/dbserver/DatabasePath.h"
#include "core/settings/ProgIni.h"
#include "core/util/AppError.h"
#include "core/util/UiHelpers.h"
#include "platform/data/CachedDataSet.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/ScreenCursor.h"
#include "platform/widgets/dbcontrols/DBCtrlGrid.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "views/report/PreviewDataSet.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace dlg {

TFrmSkarbLookupN *FrmSkarbLookupN = nullptr;

namespace {

const QString kIdField = QStringLiteral("LOOKUPID");
const QString kValueField = QStringLiteral("LOOKUPVALUE");

constexpr QSize kListButton{200, 36};
constexpr int kListButtonStep = 44;
constexpr QPoint kFirstListButton{34, 92};
constexpr QPoint kGridPlace{258, 96};
constexpr int kGlyph = 46;
constexpr int kExitGlyph = 54;
constexpr int kCommandLeft = 520;
constexpr int kCommandStep = 64;
constexpr int kDeleteBlink = 500;
// The rim of the current panel around its value edit, in the selected colour.
constexpr int kPanelRim = 2;

const QRect kSearchField(kGridPlace.x(), 396, 232, 24);

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QString valueText(const data::DataSet &dataSet)
{
    return dataSet.fieldByName(kValueField).text();
}

} // namespace

bool IsLookupKeyViolation(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const data::DatabaseError &e) {
        return e.isKeyViolation();
    } catch (const fb::Error &e) {
        return data::DatabaseError(e).isKeyViolation();
    } catch (...) {
    }
    return false;
}

QString TFrmSkarbLookupN::StateText(int state)
{
    switch (data::DataSetState(state)) {
    case data::DataSetState::Inactive: return QStringLiteral("geschlossen");
    case data::DataSetState::Browse: return QStringLiteral("ansehen");
    case data::DataSetState::Edit: return QStringLiteral("bearbeiten");
    case data::DataSetState::Insert: return QStringLiteral("einfügen");
    default: break;
    }
    return {};
}

TFrmSkarbLookupN::TFrmSkarbLookupN(int sound, QWidget *parent)
    : SkarbDialog(parent)
    , m_sound(sound)
{
    setObjectName(QStringLiteral("FrmSkarbLookupN"));
    setWindowTitle(QStringLiteral("Bearbeiten der Lookupfelder"));

    SQLCDSSkarbLookup = new data::CachedDataSet(this);
    SQLCDSSkarbLookup->setObjectName(QStringLiteral("SQLCDSSkarbLookup"));
    // Fields of their own, so that controls keep them across the lists.
    SQLCDSSkarbLookup->addFieldDef(kIdField, data::FieldType::SmallInt);
    SQLCDSSkarbLookup->addFieldDef(kValueField, data::FieldType::String, 60);
    SQLCDSSkarbLookup->setCommandText(
        QStringLiteral("select * from SKARBLOOKUP where LOOKUPID = :LOOKUPID ORDER BY LOOKUPVALUE, LOOKUPID"));
    DSLookup = new data::DataSource(SQLCDSSkarbLookup, this);
    DSLookup->setObjectName(QStringLiteral("DSLookup"));

    DBCtrlGrid1 = new ui::DBCtrlGrid(this);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setRowCount(kPanelRows);
    DBCtrlGrid1->setPanelSize(kPanel);
    DBCtrlGrid1->setPanelColor(PanelColour());
    DBCtrlGrid1->setSelectedColor(Qt::white);
    DBCtrlGrid1->setTextColor(Qt::white);
    DBEditValue = DBCtrlGrid1->addField(
        kValueField, QRect(kPanelRim, kPanelRim, kPanel.width() - 2 * kPanelRim, kPanel.height() - 2 * kPanelRim));
    DBEditValue->setObjectName(QStringLiteral("DBEditValue"));
    // White on dark grey inside the current panel's rim.
    DBEditValue->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(97, 97, 97); color: white; border: none; }"));
    DBEditValue->setReadOnly(true);
    DBCtrlGrid1->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgb(67, 67, 67); width: 14px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgb(150, 150, 150); min-height: 20px; border-radius: 4px; margin: 2px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    DBCtrlGrid1->setDataSource(DSLookup);
    DBCtrlGrid1->setGeometry(QRect(kGridPlace, DBCtrlGrid1->sizeHint()));

    QList<art::BackgroundLabel> labels{
        {QStringLiteral("Listen"), QRect(kFirstListButton.x(), 70, 200, 20), true},
        {QStringLiteral("Werte"), QRect(kGridPlace.x(), 70, 200, 20), true},
        {QStringLiteral("Befehle"), QRect(kCommandLeft, 70, 130, 20), true},
        {QStringLiteral("Suchen"), QRect(kSearchField.x(), kSearchField.y() - 26, 200, 20), true},
    };
    setSkin(art::steelPanelBackground(kSize, windowTitle(), labels, {DBCtrlGrid1->geometry(), kSearchField}));

    m_listGroup = new QButtonGroup(this);
    m_listGroup->setExclusive(true);
    int place = 0;
    for (const LookupList &list : LookupLists()) {
        auto *button = new TfcImageBtn(this);
        button->setObjectName(list.buttonName);
        // The label is drawn on the picture; as the caption it names the list when printed.
        button->setText(list.label);
        button->setPicture(art::listButtonPicture(list.label, kListButton, false));
        button->setCheckable(true);
        button->move(kFirstListButton + QPoint(0, place++ * kListButtonStep));
        button->installEventFilter(this);
        const QString label = list.label;
        connect(button, &TfcImageBtn::toggled, button, [button, label](bool down) {
            button->setPicture(art::listButtonPicture(label, kListButton, down));
        });
        const int code = list.code;
        connect(button, &TfcImageBtn::clicked, this, guarded([this, code] { LoadLookupList(code); }));
        m_listGroup->addButton(button, code);
        ListButtons.insert(code, button);
    }

    auto command = [this](const char *name, art::Symbol symbol, const QColor &face, const char *hint, int column,
                          int row) {
        auto *button = imageButton(this, QString::fromLatin1(name), art::symbolGlyph(symbol, kGlyph, face),
                                   QString::fromUtf8(hint));
        button->move(kCommandLeft + column * kCommandStep, kGridPlace.y() + row * kCommandStep);
        return button;
    };
    const QColor green(40, 160, 70);
    const QColor grey(110, 110, 130);
    AddRecBtn = command("AddRecBtn", art::Symbol::Plus, green, "Einfügen", 0, 0);
    PostBtn = command("PostBtn", art::Symbol::Tick, green, "Übernehmen", 1, 0);
    BtnRecCopy = command("BtnRecCopy", art::Symbol::Copy, art::comicBlue(), "Datensatz kopieren", 0, 1);
    EditCancelBtn = command("EditCancelBtn", art::Symbol::Cross, art::comicRed(), "Abbrechen", 1, 1);
    EditBtn = command("EditBtn", art::Symbol::Pencil, art::comicBlue(), "Bearbeiten", 0, 2);
    PrintBtn = command("PrintBtn", art::Symbol::Printer, grey, "Drucken", 1, 2);
    BtnDelete = command("BtnDelete", art::Symbol::Minus, art::comicRed(), "Löschen", 0, 3);
    BtnCancel = imageButton(this, QStringLiteral("BtnCancel"),
                            art::symbolGlyph(art::Symbol::Exit, kExitGlyph, art::comicRed()),
                            QStringLiteral("Bearbeitung beenden"));
    BtnCancel->move(kSize.width() - kExitGlyph - 40, kSize.height() - kExitGlyph - 34);

    wwIncrementalSearchField = new ui::IncrementalSearchEdit(this);
    wwIncrementalSearchField->setObjectName(QStringLiteral("wwIncrementalSearchField"));
    wwIncrementalSearchField->setGeometry(kSearchField);
    wwIncrementalSearchField->setFrame(false);
    wwIncrementalSearchField->setStyleSheet(
        QStringLiteral("QLineEdit { background: rgb(97, 97, 97); color: white; border: none; }"));
    wwIncrementalSearchField->setDataSource(DSLookup);
    wwIncrementalSearchField->setSearchField(kValueField);
    wwIncrementalSearchField->setSearchDelay(100);
    wwIncrementalSearchField->setShowMatchText(true);
    wwIncrementalSearchField->installEventFilter(this);
    setHint(wwIncrementalSearchField, QStringLiteral("Geben Sie hier den Suchbegriff ein"));

    fcLabelStatus = plainLabel(this, QStringLiteral("fcLabelStatus"),
                               QStringLiteral("color: white; background: transparent; font-weight: bold;"));
    fcLabelStatus->setGeometry(kFirstListButton.x(), kSize.height() - 70, 200, 22);
    fcLblAktion = plainLabel(this, QStringLiteral("fcLblAktion"),
                             QStringLiteral("color: red; background: transparent; font-weight: bold;"));
    fcLblAktion->setText(QStringLiteral("Speichern. Bitte warten.."));
    fcLblAktion->setGeometry(kGridPlace.x(), kSearchField.bottom() + 14, 240, 22);

    DeleteTimer = new QTimer(this);
    DeleteTimer->setObjectName(QStringLiteral("DeleteTimer"));
    DeleteTimer->setInterval(kDeleteBlink);

    connect(AddRecBtn, &TfcImageBtn::clicked, this, guarded([this] { DataSetInsert1Execute(); }));
    connect(EditBtn, &TfcImageBtn::clicked, this, guarded([this] { DataSetEdit1Execute(); }));
    connect(PostBtn, &TfcImageBtn::clicked, this, guarded([this] { DataSetPost1Execute(); }));
    connect(EditCancelBtn, &TfcImageBtn::clicked, this, guarded([this] { DataSetCancel1Execute(); }));
    connect(BtnDelete, &TfcImageBtn::clicked, this, guarded([this] { DataSetDelete1Execute(); }));
    connect(BtnRecCopy, &TfcImageBtn::clicked, this, guarded([this] { BtnRecCopyClick(); }));
    connect(PrintBtn, &TfcImageBtn::clicked, this, guarded([this] { PrintBtnClick(); }));
    connect(BtnCancel, &TfcImageBtn::clicked, this, &QDialog::reject);
    connect(DeleteTimer, &QTimer::timeout, this, guarded([this] { DeleteTimerTimer(); }));

    FormCreate();
    CenterForm(this);
}

TFrmSkarbLookupN::~TFrmSkarbLookupN()
{
    try {
        FormDestroy();
    } catch (...) {
        reportLibraryError();
    }
}

void TFrmSkarbLookupN::FormCreate()
{
    m_publisher = false;
    data::CachedDataSet &lookup = *SQLCDSSkarbLookup;
    lookup.afterEdit = [this](data::DataSet &dataSet) {
        m_oldValue = valueText(dataSet);
        m_inserting = false;
        ShowStatus();
    };
    lookup.afterInsert = [this](data::DataSet &) {
        m_oldValue.clear();
        m_inserting = true;
        ShowStatus();
    };
    lookup.afterCancel = [this](data::DataSet &) {
        setValueEditable(false);
        ShowStatus();
    };
    lookup.afterPost = [this](data::DataSet &) { TblLookupAfterPost(); };
    // Pick lists are short: they are read whole, so that the grid has every
    // value at once and no cursor stays open on the server.
    auto readWhole = [](data::DataSet &dataSet) {
        while (dataSet.canFetchMore())
            dataSet.fetchMore(1000);
        dataSet.notifyDataSetChanged();
    };
    lookup.afterOpen = readWhole;
    lookup.afterRefresh = readWhole;
    // A new row belongs to the list shown, also when the list is still empty.
    lookup.onNewRecord = [this](data::DataSet &dataSet) { dataSet.fieldByName(kIdField).setAsInteger(m_listCode); };
    lookup.onPostError = [](data::DataSet &, const data::DatabaseError &error, data::DataAction &action) {
        if (!error.isKeyViolation())
            return;
        ui::MessageService::warning(QStringLiteral("Speichern nicht möglich: Doppelter Index."));
        action = data::DataAction::Abort;
    };
    DSLookup->onStateChange = [this](data::DataSource &) {
        ShowStatus();
        updateActions();
    };
    DSLookup->onDataChange = [this](data::DataSource &, data::Field *) { updateActions(); };
    fcLblAktion->hide();
    ShowStatus();
    updateActions();
}

void TFrmSkarbLookupN::FormDestroy()
{
    DeleteTimer->stop();
    // Controls that lose their rows while the dialog goes ask nothing any more.
    wwIncrementalSearchField->removeEventFilter(this);
    data::CachedDataSet &lookup = *SQLCDSSkarbLookup;
    lookup.afterEdit = nullptr;
    lookup.afterPost = nullptr;
    lookup.afterInsert = nullptr;
    lookup.afterCancel = nullptr;
    lookup.afterOpen = nullptr;
    lookup.afterRefresh = nullptr;
    lookup.onNewRecord = nullptr;
    lookup.onPostError = nullptr;
    DSLookup->onStateChange = nullptr;
    DSLookup->onDataChange = nullptr;
    // The list and its controls go before the connection they read through.
    DBCtrlGrid1->setDataSource(nullptr);
    wwIncrementalSearchField->setDataSource(nullptr);
    delete DSLookup;
    DSLookup = nullptr;
    delete SQLCDSSkarbLookup;
    SQLCDSSkarbLookup = nullptr;
    DestSQLConnectionSkarb = nullptr;
    m_connection.reset();
}

void TFrmSkarbLookupN::ConnectDatabase(const QString &databasePath, const QString &password)
{
    RequireSupportedDatabasePath(databasePath);
    m_connection = CreateIBSQLConnection(databasePath, QStringLiteral("SYSDBA"), password,
                                         QStringLiteral("DestSQLConnectionSkarb"), false);
    if (!m_connection)
        throw AppError(QStringLiteral("Verbindung zur DB %1 konnte nicht hergestellt werden.").arg(databasePath));
    DestSQLConnectionSkarb = m_connection.get();
    DestSQLConnectionSkarb->open();
    SQLCDSSkarbLookup->setConnection(DestSQLConnectionSkarb);
}

void TFrmSkarbLookupN::showEvent(QShowEvent *event)
{
    SkarbDialog::showEvent(event);
    skin()->applyShape();
    ShowStatus();
    DBCtrlGrid1->setFocus();
}

void TFrmSkarbLookupN::LoadLookupList(int code)
{
    m_publisher = code == kPublisherList;
    setValueEditable(false);
    data::CachedDataSet &lookup = *SQLCDSSkarbLookup;
    {
        lookup.disableControls();
        struct Enable
        {
            data::DataSet &dataSet;
            ~Enable() { dataSet.enableControls(); }
        } enable{lookup};
        lookup.close();
        lookup.setParam(kIdField, code);
        m_listCode = code;
        lookup.open();
    }
    DBEditValue->setMaxChars(m_publisher ? kPublisherLength : 0);
    if (TfcImageBtn *button = ListButtons.value(code))
        button->setChecked(true);
    ShowStatus();
    updateActions();
}

void TFrmSkarbLookupN::ShowStatus()
{
    const data::DataSetState state = SQLCDSSkarbLookup ? SQLCDSSkarbLookup->state() : data::DataSetState::Inactive;
    fcLabelStatus->setText(QStringLiteral("Status : ") + StateText(int(state)));
}

void TFrmSkarbLookupN::ShowBusyLabel(bool show)
{
    fcLblAktion->setVisible(show);
    if (show)
        fcLblAktion->repaint();
}

QString TFrmSkarbLookupN::GetListCaption() const
{
    const QAbstractButton *down = m_listGroup->checkedButton();
    return down ? down->text() : QStringLiteral("unbekannt");
}

void TFrmSkarbLookupN::setValueEditable(bool editable)
{
    DBEditValue->setReadOnly(!editable);
    if (editable) {
        DBEditValue->setFocus();
        DBEditValue->selectAll();
    }
}

void TFrmSkarbLookupN::updateActions()
{
    const data::CachedDataSet *lookup = SQLCDSSkarbLookup;
    const bool active = lookup && lookup->isActive();
    const bool editing = active && lookup->isEditing();
    AddRecBtn->setEnabled(active && !editing);
    EditBtn->setEnabled(active && !editing);
    BtnDelete->setEnabled(active && !lookup->isEmpty());
    PostBtn->setEnabled(editing);
    EditCancelBtn->setEnabled(editing);
    BtnRecCopy->setEnabled(active);
    PrintBtn->setEnabled(active);
}

void TFrmSkarbLookupN::playWave(const char *name, bool onlyWhenOne)
{
    if (onlyWhenOne ? m_sound == 1 : m_sound != 0)
        dialogSound().PlayWaveResource(QString::fromLatin1(name));
}

void TFrmSkarbLookupN::DataSetInsert1Execute()
{
    setValueEditable(true);
    SQLCDSSkarbLookup->insert();
}

void TFrmSkarbLookupN::DataSetEdit1Execute()
{
    setValueEditable(true);
    SQLCDSSkarbLookup->edit();
}

void TFrmSkarbLookupN::DataSetPost1Execute()
{
    // A row whose change could not be saved stays editable.
    struct Editable
    {
        TFrmSkarbLookupN &form;
        ~Editable() { form.setValueEditable(form.SQLCDSSkarbLookup->isEditing()); }
    } editable{*this};
    if (!SQLCDSSkarbLookup->isEditing())
        return;
    playWave("MOTOR", true);
    SQLCDSSkarbLookup->post();
}

void TFrmSkarbLookupN::DataSetCancel1Execute()
{
    SQLCDSSkarbLookup->cancel();
    setValueEditable(false);
}

void TFrmSkarbLookupN::BtnRecCopyClick()
{
    CheckNotEditing();
    setValueEditable(true);
    try {
        CopyCurrentRecord();
    } catch (...) {
        if (SQLCDSSkarbLookup->isEditing())
            SQLCDSSkarbLookup->cancel();
        setValueEditable(false);
        reportLibraryError();
    }
}

void TFrmSkarbLookupN::CopyCurrentRecord()
{
    data::CachedDataSet &lookup = *SQLCDSSkarbLookup;
    QVariantList values;
    if (!lookup.isEmpty()) {
        for (int f = 0; f < lookup.fieldCount(); ++f)
            values.append(lookup.fieldAt(f).value());
    }
    lookup.insert();
    for (int f = 0; f < values.size(); ++f)
        lookup.fieldAt(f).setValue(values.at(f));
}

void TFrmSkarbLookupN::DataSetDelete1Execute()
{
    data::CachedDataSet &lookup = *SQLCDSSkarbLookup;
    if (!lookup.isActive() || lookup.isEmpty())
        return;
    // The row blinks while the question is open.
    m_rememberedColour = DBCtrlGrid1->selectedColor();
    DBCtrlGrid1->setSelectedColor(Qt::red);
    m_blinkRed = true;
    DeleteTimer->start();
    struct Restore
    {
        TFrmSkarbLookupN &form;
        ~Restore()
        {
            form.DeleteTimer->stop();
            form.DBCtrlGrid1->setSelectedColor(form.m_rememberedColour);
        }
    } restore{*this};
    if (!ConfirmDeleteLookup())
        return;
    lookup.deleteRecord();
    try {
        ApplyLookupUpdates();
    } catch (...) {
        // The row is still in the database: show it again.
        lookup.cancelUpdates();
        throw;
    }
}

void TFrmSkarbLookupN::DeleteTimerTimer()
{
    m_blinkRed = !m_blinkRed;
    DBCtrlGrid1->setSelectedColor(m_blinkRed ? QColor(Qt::red) : palette().color(QPalette::Active, QPalette::Highlight));
}

bool TFrmSkarbLookupN::ConfirmDeleteLookup()
{
    ui::ScreenCursor::set(std::nullopt);
    return ui::MessageService::show(ui::MessageType::Confirmation, QStringLiteral("Datensatz löschen?"),
                                    ui::MessageButton::Yes | ui::MessageButton::No, ui::MessageButton::Yes)
           == ui::MessageButton::Yes;
}

void TFrmSkarbLookupN::CheckNotEditing()
{
    if (!SQLCDSSkarbLookup->isEditing())
        return;
    ui::MessageService::show(ui::MessageType::Custom, QStringLiteral("Aktion im Bearbeitungsmodus nicht möglich."),
                             ui::MessageButton::Ok);
    DBEditValue->setFocus();
    data::abort();
}

void TFrmSkarbLookupN::ApplyLookupUpdates()
{
    if (SQLCDSSkarbLookup->hasPendingChanges())
        SQLCDSSkarbLookup->applyUpdates(-1);
}

void TFrmSkarbLookupN::ExecLookupSQL(int code, const QString &newValue, const QString &oldValue)
{
    const QString statement = RenameStatement(code);
    if (statement.isEmpty())
        return;
    // A value in many records takes a while: the hourglass says so.
    StartWait();
    struct Done
    {
        ~Done() { StopWait(); }
    } done;
    DestSQLConnectionSkarb->execute(statement, {newValue, oldValue});
}

void TFrmSkarbLookupN::TblLookupAfterPost()
{
    data::CachedDataSet &lookup = *SQLCDSSkarbLookup;
    const bool inserted = m_inserting;
    const QString oldValue = m_oldValue;
    const int code = lookup.fieldByName(kIdField).asInteger();
    const QString newValue = valueText(lookup);
    // An edited value is carried into its data table; a new one only joins the list.
    const bool rename = !inserted && !oldValue.isEmpty();
    data::Connection &connection = *DestSQLConnectionSkarb;
    connection.startTransaction();
    try {
        ApplyLookupUpdates();
        if (rename) {
            ShowBusyLabel(true);
            ExecLookupSQL(code, newValue, oldValue);
        }
        connection.commit();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        try {
            connection.rollback();
        } catch (...) {
        }
        ShowBusyLabel(false);
        // Neither the list nor the data tables changed: the row waits in edit for a better value.
        KeepRowInEdit(inserted, code, oldValue, newValue);
        if (IsLookupKeyViolation(error)) {
            ui::MessageService::warning(QStringLiteral("Speichern nicht möglich: Doppelter Index."));
            data::abort();
        }
        std::rethrow_exception(error);
    }
    ShowBusyLabel(false);
    if (rename || !lookup.hasPendingChanges()) {
        lookup.refresh();
        // The saved row stays the current one, wherever its value now sorts.
        lookup.locate(kIdField + u';' + kValueField, QVariantList{code, newValue.isEmpty() ? QVariant() : QVariant(newValue)});
    }
    ShowStatus();
}

void TFrmSkarbLookupN::KeepRowInEdit(bool inserted, int code, const QString &oldValue, const QString &newValue)
{
    data::CachedDataSet &lookup = *SQLCDSSkarbLookup;
    lookup.cancelUpdates();
    if (inserted) {
        lookup.insert();
    } else {
        const QVariant old = oldValue.isEmpty() ? QVariant() : QVariant(oldValue);
        if (!lookup.locate(kIdField + u';' + kValueField, QVariantList{code, old}))
            return;
        lookup.edit();
    }
    lookup.fieldByName(kIdField).setAsInteger(code);
    lookup.fieldByName(kValueField).setAsString(newValue);
    setValueEditable(true);
}

bool TFrmSkarbLookupN::ConfirmSaveChanges()
{
    data::CachedDataSet &lookup = *SQLCDSSkarbLookup;
    if (!lookup.isActive() || !lookup.isEditing())
        return true;
    lookup.updateRecord();
    if (!lookup.isModified()) {
        DataSetCancel1Execute();
        return true;
    }
    switch (ui::MessageService::show(ui::MessageType::Confirmation, QStringLiteral("Daten wurden geändert. Speichern ?"),
                                     ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel,
                                     ui::MessageButton::Yes)) {
    case ui::MessageButton::Yes:
        DataSetPost1Execute();
        return !lookup.isEditing();
    case ui::MessageButton::No:
        DataSetCancel1Execute();
        return true;
    default:
        return false;
    }
}

bool TFrmSkarbLookupN::FormCloseQuery()
{
    return ConfirmSaveChanges();
}

void TFrmSkarbLookupN::done(int result)
{
    if (MayClose([this] { return FormCloseQuery(); }))
        SkarbDialog::done(result);
}

void TFrmSkarbLookupN::PrintBtnClick()
{
    if (!ConfirmSaveChanges())
        return;
    PreviewDataSet(this, SQLCDSSkarbLookup, 0, GetListCaption(), true);
}

bool TFrmSkarbLookupN::eventFilter(QObject *watched, QEvent *event)
{
    // Searching moves the record: not while one is edited.
    if (watched == wwIncrementalSearchField && event->type() == QEvent::FocusIn && isVisible())
        guarded([this] { CheckNotEditing(); })();
    if (event->type() == QEvent::Enter) {
        auto *button = qobject_cast<TfcImageBtn *>(watched);
        if (button && ListButtons.key(button, 0) != 0 && !button->isChecked()) {
            try {
                playWave("ZISCHEN", false);
            } catch (...) {
                reportLibraryError();
            }
        }
    }
    return SkarbDialog::eventFilter(watched, event);
}

void ShowLookupDialog(int sound, const QString &databasePath)
{
    LibraryRuntime &runtime = LibraryRuntime::instance();
    ScopedForm<TFrmSkarbLookupN> form(FrmSkarbLookupN, sound);
    try {
        QString password;
        ReadSysdbaPassword(password);
        form->ConnectDatabase(databasePath, password);
        form->LoadLookupList(TFrmSkarbLookupN::kFirstList);
    } catch (...) {
        // Reported here; the dialog is not shown.
        reportLibraryError();
        return;
    }
    runtime.runModal(*form);
}

} // namespace dlg
