#include "dialogs/options/Progopt.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/art/GlyphArt.h"
#include "dialogs/common/SmartMessage.h"
#include "dialogs/erredit/FrmErrEdit.h"
#include "dialogs/erredit/MailSend.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"
#include "dialogs/options/OptionsArt.h"

#include "core/connection/ConnectionFactory.h"
#include "core/dbserver/DatabasePath.h"
#include "core/settings/ProgIni.h"
#include "core/util/DataFiles.h"
#include "core/util/UiHelpers.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "views/picture/PictureFormat.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace dlg {

TFRMProgOptionen *FRMProgOptionen = nullptr;

namespace {

QString s_ownerCode = QStringLiteral("0001");

constexpr int kMaxOwnerCode = 255;
constexpr QSize kSwitch{64, 26};
constexpr int kGlyph = 40;
constexpr int kBigGlyph = 50;
constexpr int kRowHeight = 40;
constexpr int kFirstRow = 128;
constexpr int kLeftLabel = 40;
constexpr int kLeftSwitch = 216;
constexpr int kRightLabel = 330;
constexpr int kRightSwitch = 530;
constexpr int kFieldHeight = 24;

const QColor kFieldColour(67, 67, 67);

int rowTop(int row)
{
    return kFirstRow + row * kRowHeight;
}

// The places of the controls, and so of their labels on the background.
const QRect kSlideShowField(kLeftSwitch, rowTop(7), 80, kFieldHeight);
const QRect kSearchField(kRightSwitch, rowTop(7), 64, kFieldHeight);
const QRect kWeekField(kRightSwitch, rowTop(6), 40, kFieldHeight);
const QRect kBackgroundField(kLeftLabel, 478, 480, kFieldHeight);
const QRect kDatabaseField(kLeftLabel, 546, 480, kFieldHeight);

QList<art::BackgroundLabel> backgroundLabels()
{
    auto label = [](const char *text, int x, int row) {
        return art::BackgroundLabel{QString::fromUtf8(text), QRect(x, rowTop(row), 175, kSwitch.height()), false};
    };
    auto heading = [](const char *text, int x, int y) {
        return art::BackgroundLabel{QString::fromUtf8(text), QRect(x, y, 250, 22), true};
    };
    return {
        heading("Bilder strecken", kLeftLabel, 92),
        label("Serien", kLeftLabel, 0),
        label("Hefte", kLeftLabel, 1),
        label("Künstler", kLeftLabel, 2),
        label("Helden", kLeftLabel, 3),
        label("Zubehör", kLeftLabel, 4),
        heading("Programm", kRightLabel, 92),
        label("Klänge und Musik", kRightLabel, 0),
        label("Letzte Serie merken", kRightLabel, 1),
        label("Kein Hintergrund", kRightLabel, 2),
        label("Schwarzer Hintergrund", kRightLabel, 3),
        label("Bild und Text kopieren", kRightLabel, 4),
        label("Datumsintervall", kRightLabel, 5),
        label("Wochen", kRightLabel, 6),
        heading("Intervalle", kLeftLabel, rowTop(6)),
        label("Diashow (ms)", kLeftLabel, 7),
        label("Suche (ms)", kRightLabel, 7),
        {QStringLiteral("Hintergrundbild"), QRect(kLeftLabel, 452, 250, 22), true},
        {QStringLiteral("Datenbank"), QRect(kLeftLabel, 520, 250, 22), true},
        {QStringLiteral("Fehlerdatei"), QRect(kLeftLabel, 610, 120, 30), true},
        {QStringLiteral("Besitzer:"), QRect(430, 72, 80, 20), false},
    };
}

QLineEdit *field(QWidget *parent, const QString &name, const QRect &place)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFrame(false);
    edit->setGeometry(place);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(67, 67, 67); color: white; border: none; }"));
    return edit;
}

// A field of up to that many digits.
QLineEdit *digitField(QWidget *parent, const QString &name, const QRect &place, int digits)
{
    QLineEdit *edit = field(parent, name, place);
    edit->setMaxLength(digits);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), edit));
    return edit;
}

// The value of a digit field; -1 when it holds no number.
int fieldNumber(const QLineEdit *edit)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? value : -1;
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

const QString &ProgOptionenOwnerCode()
{
    return s_ownerCode;
}

QStringList TFRMProgOptionen::DatabaseFilters()
{
    return {QStringLiteral("(*.gdb) InterBase Database (*.gdb)"), QStringLiteral("(*.fdb) FireBird DataBase (*.fdb)"),
            QStringLiteral("(*.ib) Interbase 7.X Database (*.ib)"), QStringLiteral("(*.*) All Files (*)")};
}

TFRMProgOptionen::TFRMProgOptionen(const QString &ownerCode, QWidget *parent)
    : SkarbDialog(parent)
{
    setObjectName(QStringLiteral("FRMProgOptionen"));
    setWindowTitle(QStringLiteral("Programmoptionen"));
    const QList<QRect> wells{kSlideShowField, kSearchField, kWeekField, kBackgroundField, kDatabaseField};
    setSkin(art::steelPanelBackground(kSize, windowTitle(), backgroundLabels(), wells));

    LabelOwner = new QLabel(QStringLiteral("Owner :"), this);
    LabelOwner->setObjectName(QStringLiteral("LabelOwner"));
    LabelOwner->setGeometry(512, 72, 90, 20);
    LabelOwner->setStyleSheet(QStringLiteral("color: white; background: transparent; font-weight: bold;"));
    LabelOwner->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto toggle = [this](const char *name, int x, int row, const QString &hint = {}) {
        auto *button = imageButton(this, QString::fromLatin1(name), art::switchPicture(false, kSwitch), hint);
        button->setCheckable(true);
        button->move(x, rowTop(row));
        connect(button, &TfcImageBtn::toggled, button,
                [button](bool on) { button->setPicture(art::switchPicture(on, kSwitch)); });
        return button;
    };
    SwitchSerien = toggle("SwitchSerien", kLeftSwitch, 0);
    SwitchHefte = toggle("SwitchHefte", kLeftSwitch, 1);
    SwitchKuenstler = toggle("SwitchKuenstler", kLeftSwitch, 2);
    SwitchHelden = toggle("SwitchHelden", kLeftSwitch, 3);
    SwitchZubehoer = toggle("SwitchZubehoer", kLeftSwitch, 4);
    SwitchSound = toggle("SwitchSound", kRightSwitch, 0);
    SwitchHistory = toggle("SwitchHistory", kRightSwitch, 1);
    SwitchNoBackGround = toggle("SwitchNoBackGround", kRightSwitch, 2);
    SwitchBlackBackGround = toggle("SwitchBlackBackGround", kRightSwitch, 3);
    SwitchCopyImage = toggle("SwitchCopyImage", kRightSwitch, 4,
                             QStringLiteral("Soll das Bild und der Text mit dupliziert werden?"));
    SwitchDateIntervallImage =
        toggle("SwitchDateIntervallImage", kRightSwitch, 5,
               QStringLiteral("Soll der Wert Datumsintervall für das kopieren berücksichtigt werden?"));

    MaskEditWeekCopyIntervall = digitField(this, QStringLiteral("MaskEditWeekCopyIntervall"), kWeekField, 2);
    setHint(MaskEditWeekCopyIntervall,
            QStringLiteral("Mit welchen Intervall für das Erscheinungsdatum\nsoll gearbeitet werden?"));
    MaskEditSlideShowIntervall = digitField(this, QStringLiteral("MaskEditSlideShowIntervall"), kSlideShowField, 5);
    MaskEditSearchIncIntervall = digitField(this, QStringLiteral("MaskEditSearchIncIntervall"), kSearchField, 5);

    FilenameEditBackGround = field(this, QStringLiteral("FilenameEditBackGround"), kBackgroundField);
    setHint(FilenameEditBackGround, QStringLiteral("Wählen Sie das Hintergrundimage"));
    fcImageBtnChoiceFile = imageButton(this, QStringLiteral("fcImageBtnChoiceFile"),
                                       art::symbolGlyph(art::Symbol::Folder, kGlyph, art::comicBlue()),
                                       QStringLiteral("Wählen Sie diese Option um ein Hintergrundbild zu setzten"));
    fcImageBtnChoiceFile->move(kBackgroundField.right() + 14, kBackgroundField.center().y() - kGlyph / 2);

    FilenameEditDBPath = field(this, QStringLiteral("FilenameEditDBPath"), kDatabaseField);
    setHint(FilenameEditDBPath, QStringLiteral("Wählen Sie eine Datenbank"));
    FilenameEditDBPath->installEventFilter(this);
    fcImageBtnChoiceDBFile = imageButton(this, QStringLiteral("fcImageBtnChoiceDBFile"),
                                         art::symbolGlyph(art::Symbol::Database, kGlyph, art::comicBlue()),
                                         QStringLiteral("Wählen Sie eine Datenbank"));
    fcImageBtnChoiceDBFile->move(kDatabaseField.right() + 14, kDatabaseField.center().y() - kGlyph / 2);

    fcImageBtnShowErrorDatei =
        imageButton(this, QStringLiteral("fcImageBtnShowErrorDatei"),
                    art::symbolGlyph(art::Symbol::Document, kGlyph, QColor(110, 110, 130)),
                    QStringLiteral("Wählen Sie diese Option um die Fehlerdatei einzusehen"));
    fcImageBtnShowErrorDatei->move(160, 605);
    fcImageBtnSendErrorMail =
        imageButton(this, QStringLiteral("fcImageBtnSendErrorMail"),
                    art::symbolGlyph(art::Symbol::Envelope, kGlyph, QColor(110, 110, 130)),
                    QStringLiteral("Wählen Sie diese Option um die Fehlerdatei zu senden"));
    fcImageBtnSendErrorMail->move(210, 605);

    fcImageBtnSave = imageButton(this, QStringLiteral("fcImageBtnSave"), art::okGlyph(kBigGlyph),
                                 QStringLiteral("Speichern"));
    fcImageBtnSave->move(kSize.width() - 2 * kBigGlyph - 56, kSize.height() - kBigGlyph - 32);
    fcImageBtnCancel = imageButton(this, QStringLiteral("fcImageBtnCancel"), art::cancelGlyph(kBigGlyph),
                                   QStringLiteral("Dialog abbrechen"));
    fcImageBtnCancel->move(kSize.width() - kBigGlyph - 40, kSize.height() - kBigGlyph - 32);

    connect(fcImageBtnSave, &TfcImageBtn::clicked, this, guarded([this] { Save(); }));
    connect(fcImageBtnCancel, &TfcImageBtn::clicked, this, &QDialog::reject);
    connect(fcImageBtnChoiceDBFile, &TfcImageBtn::clicked, this, guarded([this] { ChooseDatabaseFile(); }));
    connect(fcImageBtnChoiceFile, &TfcImageBtn::clicked, this, guarded([this] { ChooseBackgroundFile(); }));
    connect(fcImageBtnShowErrorDatei, &TfcImageBtn::clicked, this, guarded([this] { ShowErrorFile(); }));
    connect(fcImageBtnSendErrorMail, &TfcImageBtn::clicked, this, guarded([this] { SendErrorFile(); }));

    readSettings(ownerCode);
    CenterForm(this);
}

void TFRMProgOptionen::readSettings(const QString &ownerCode)
{
    SwitchSerien->setChecked(ReadProgOptionBool(key(ini::SerienImage), false));
    SwitchHefte->setChecked(ReadProgOptionBool(key(ini::HefteImage), false));
    SwitchKuenstler->setChecked(ReadProgOptionBool(key(ini::KuenstlerImage), false));
    SwitchHelden->setChecked(ReadProgOptionBool(key(ini::HeldenImage), false));
    SwitchZubehoer->setChecked(ReadProgOptionBool(key(ini::ZubehoerImage), false));
    SwitchSound->setChecked(ReadProgOptionBool(key(ini::SoundOnKey), false));
    SwitchHistory->setChecked(ReadProgOptionBool(key(ini::SaveHistoryDataSet), false));
    SwitchNoBackGround->setChecked(ReadProgOptionBool(key(ini::NoBackground), false));
    SwitchBlackBackGround->setChecked(ReadProgOptionBool(key(ini::BlackBackground), false));
    SwitchCopyImage->setChecked(ReadProgOptionBool(key(ini::CopyImage), true));
    SwitchDateIntervallImage->setChecked(ReadProgOptionBool(key(ini::CopyDateIntervall), false));

    MaskEditWeekCopyIntervall->setText(
        QString::number(ReadProgOptionInteger(key(ini::CopyDateIntervallWeek), ini::DefaultCopyDateIntervallWeek)));
    QString background;
    ReadBackgroundImageFileName(background);
    FilenameEditBackGround->setText(background);
    MaskEditSlideShowIntervall->setText(
        QString::number(ReadProgOptionInteger(key(ini::SlideShowIntervall), ini::DefaultSlideShowIntervall)));
    MaskEditSearchIncIntervall->setText(QString::number(ReadSearchIncDelay(ini::DefaultSearchIncDelay)));
    LabelOwner->setText(ownerCode);

    QString path;
    ReadDatabasePath(path);
    FilenameEditDBPath->setText(path);
    // File names have case here: the path is kept as it was written.
    m_startingPath = path;
}

void TFRMProgOptionen::showEvent(QShowEvent *event)
{
    SkarbDialog::showEvent(event);
    skin()->applyShape();
}

bool TFRMProgOptionen::DatabaseTest()
{
    const QString path = FilenameEditDBPath->text();
    QString password;
    ReadSysdbaPassword(password);
    bool reached = false;
    {
        StartWait();
        struct Done
        {
            ~Done() { StopWait(); }
        } done;
        reached = CheckIBSQLConnection(path, QStringLiteral("SYSDBA"), password, false);
    }
    if (reached)
        return true;
    ShowSmartMessage(QStringLiteral("Datenbank"),
           QStringLiteral("Verbindung zur DB ") + path.toHtmlEscaped() + QStringLiteral(" konnte nicht hergestellt werden."));
    FilenameEditDBPath->setText(m_startingPath);
    return false;
}

bool TFRMProgOptionen::WeekCheck()
{
    if (!SwitchDateIntervallImage->isChecked())
        return true;
    const int weeks = fieldNumber(MaskEditWeekCopyIntervall);
    if (weeks >= 1 && weeks <= 99)
        return true;
    ShowSmartMessage(QStringLiteral("Wochenintervall"), QStringLiteral("Der Wert muss zwischen 1 und 99 liegen"));
    return false;
}

bool TFRMProgOptionen::IntervalCheck()
{
    const std::pair<QLineEdit *, const char *> fields[] = {{MaskEditSlideShowIntervall, "Diashow-Intervall"},
                                                          {MaskEditSearchIncIntervall, "Suchintervall"}};
    for (const auto &[edit, title] : fields) {
        if (fieldNumber(edit) < 0) {
            ShowSmartMessage(QString::fromUtf8(title), QStringLiteral("Bitte geben Sie eine Zahl in Millisekunden ein"));
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void TFRMProgOptionen::Save()
{
    // Every field is checked before the first key is written.
    if (!WeekCheck() || !IntervalCheck() || !DatabaseTest())
        return;
    WriteDatabasePath(FilenameEditDBPath->text());
    const std::pair<const char *, TfcImageBtn *> switches[] = {
        {ini::SerienImage, SwitchSerien},
        {ini::HefteImage, SwitchHefte},
        {ini::KuenstlerImage, SwitchKuenstler},
        {ini::HeldenImage, SwitchHelden},
        {ini::ZubehoerImage, SwitchZubehoer},
        {ini::SaveHistoryDataSet, SwitchHistory},
        {ini::SoundOnKey, SwitchSound},
        {ini::NoBackground, SwitchNoBackGround},
        {ini::BlackBackground, SwitchBlackBackGround},
    };
    for (const auto &[name, button] : switches)
        WriteProgOptionBool(key(name), button->isChecked());
    if (QFileInfo(FilenameEditBackGround->text()).isFile())
        WriteBackgroundImageFileName(FilenameEditBackGround->text());
    WriteProgOptionBool(key(ini::CopyImage), SwitchCopyImage->isChecked());
    WriteProgOptionBool(key(ini::CopyDateIntervall), SwitchDateIntervallImage->isChecked());
    if (SwitchDateIntervallImage->isChecked())
        WriteProgOptionInteger(key(ini::CopyDateIntervallWeek), fieldNumber(MaskEditWeekCopyIntervall));
    WriteProgOptionInteger(key(ini::SlideShowIntervall), fieldNumber(MaskEditSlideShowIntervall));
    WriteSearchIncDelay(fieldNumber(MaskEditSearchIncIntervall));
    accept();
}

void TFRMProgOptionen::ChooseDatabaseFile()
{
    const QString path = FilenameEditDBPath->text();
    if (!ExtractServerName(path).isEmpty()) {
        ShowSmartMessage(QStringLiteral("Verzeichnis mit Servernamen"), QStringLiteral("Verzeichnisanzeige nur lokal möglich."));
        return;
    }
    QFileDialog dialog(this, QStringLiteral("Datenbank wählen"));
    dialog.setObjectName(QStringLiteral("dlgDBPath"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(DatabaseFilters());
    dialog.setDefaultSuffix(QStringLiteral("gdb"));
    const QString extension = QFileInfo(path).suffix().toLower();
    if (!extension.isEmpty()) {
        dialog.setDefaultSuffix(extension);
        if (extension == QLatin1String("fdb"))
            dialog.selectNameFilter(DatabaseFilters().at(1));
    }
    if (!path.isEmpty())
        dialog.selectFile(path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    FilenameEditDBPath->setText(chosen);
    if (chosen.compare(m_startingPath, Qt::CaseInsensitive) != 0)
        DatabaseTest();
}

void TFRMProgOptionen::ChooseBackgroundFile()
{
    QString mask = picture::PictureFileMask();
    mask.replace(u';', u' ');
    QFileDialog dialog(this, QStringLiteral("Hintergrundbild wählen"));
    dialog.setObjectName(QStringLiteral("dlgBackGrFileName"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Alle Bilddateien (%1)").arg(mask), QStringLiteral("Alle Dateien (*)")});
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    if (!FilenameEditBackGround->text().isEmpty())
        dialog.selectFile(FilenameEditBackGround->text());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        FilenameEditBackGround->setText(dialog.selectedFiles().first());
    QCoreApplication::processEvents();
}

std::optional<QString> TFRMProgOptionen::existingErrorLog()
{
    const QString name = GetDataFileName(QStringLiteral(".ERR"));
    if (QFileInfo(name).isFile())
        return name;
    ShowSmartMessage(QStringLiteral("Datei nicht vorhanden"), QStringLiteral("Ungültiger Dateiname - %1").arg(name.toHtmlEscaped()));
    return std::nullopt;
}

void TFRMProgOptionen::ShowErrorFile()
{
    const std::optional<QString> log = existingErrorLog();
    if (!log)
        return;
    TFrmErrEdit editor(this);
    editor.LoadErrorFile(*log);
    LibraryRuntime::instance().runModal(editor);
}

void TFRMProgOptionen::SendErrorFile()
{
    const std::optional<QString> log = existingErrorLog();
    if (!log)
        return;
    const QString address = ErrorMailAddress();
    if (SendMailFile(address, ErrorMailSubject(), *log, false, true))
        ShowSmartMessage(QStringLiteral("Mail senden"),
               QStringLiteral("Die Nachricht wurde korrekt an ") + address + QStringLiteral(" übermittelt."));
}

void TFRMProgOptionen::leaveDatabasePath()
{
    if (m_testingPath)
        return;
    m_testingPath = true;
    struct Done
    {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_testingPath};
    // The focus stays in the field, which now holds the starting path.
    if (!DatabaseTest())
        QTimer::singleShot(0, FilenameEditDBPath, [edit = FilenameEditDBPath] { edit->setFocus(Qt::OtherFocusReason); });
}

bool TFRMProgOptionen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FilenameEditDBPath && event->type() == QEvent::FocusOut && isVisible()) {
        // Leaving the field for another control of the dialog, not for another window.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
            || reason == Qt::ShortcutFocusReason)
            guarded([this] { leaveDatabasePath(); })();
    }
    return SkarbDialog::eventFilter(watched, event);
}

void ShowProgOptionen(const char *ownerCode)
{
    LibraryRuntime &runtime = LibraryRuntime::instance();
    s_ownerCode = QString::fromUtf8(ownerCode ? ownerCode : "").left(kMaxOwnerCode);
    IniUse settings;
    if (!settings.isOpen())
        return;
    ScopedForm<TFRMProgOptionen> form(FRMProgOptionen, s_ownerCode);
    runtime.runModal(*form);
}

} // namespace dlg
