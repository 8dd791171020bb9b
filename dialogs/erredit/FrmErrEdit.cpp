#include "dialogs/erredit/FrmErrEdit.h"

#include "dialogs/art/GlyphArt.h"
#include "dialogs/common/CloseQuery.h"
#include "dialogs/common/FrameAnimator.h"
#include "dialogs/erredit/GradientCaption.h"
#include "dialogs/erredit/MailSend.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "core/util/AppError.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/system/TextFile.h"
#include "platform/widgets/MessageService.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace dlg {

namespace {

constexpr int kBugFrameInterval = 110;

ui::MessageButton ask(const QString &text, ui::MessageButtons buttons, ui::MessageButton defaultButton)
{
    return ui::MessageService::show(ui::MessageType::Confirmation, text, buttons, defaultButton);
}

void tell(const QString &text)
{
    ui::MessageService::show(ui::MessageType::Custom, text, ui::MessageButton::Ok);
}

} // namespace

TFrmErrEdit::TFrmErrEdit(QWidget *parent)
    : QDialog(parent)
    , m_fileName(Untitled())
{
    setObjectName(QStringLiteral("FrmErrEdit"));
    setWindowTitle(Untitled());
    resize(640, 480);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    layout->setMenuBar(MainMenu1);

    RxGradientCaption1 = new GradientCaption(this);
    RxGradientCaption1->setObjectName(QStringLiteral("RxGradientCaption1"));
    RxGradientCaption1->setCaption(Untitled());
    layout->addWidget(RxGradientCaption1);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    auto *top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(6, 3, 6, 3);
    Animation = new FrameAnimator(art::bugFrames(QSize(32, 32)), kBugFrameInterval, TopPanel);
    Animation->setObjectName(QStringLiteral("Animation"));
    Animation->setFixedSize(32, 32);
    Animation->setAnimate(true);
    SpeedBtnMail = new QToolButton(TopPanel);
    SpeedBtnMail->setObjectName(QStringLiteral("SpeedBtnMail"));
    SpeedBtnMail->setIcon(QIcon(art::envelopeIcon(24)));
    SpeedBtnMail->setIconSize(QSize(24, 24));
    SpeedBtnMail->setAutoRaise(true);
    SpeedBtnMail->setToolTip(QStringLiteral("Senden der Datei zu ") + ErrorMailAddress());
    top->addWidget(Animation);
    top->addWidget(SpeedBtnMail);
    top->addStretch();
    layout->addWidget(TopPanel);

    Editor = new QTextEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setReadOnly(true);
    Editor->setAcceptRichText(true);
    Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Editor, 1);

    buildMenus();
    SetWordWrap(true);

    connect(SpeedBtnMail, &QToolButton::clicked, this, guarded([this] { SendErrorFile(false); }));
    connect(Editor, &QTextEdit::customContextMenuRequested, this, [this](const QPoint &at) {
        PopupMenu1->popup(Editor->viewport()->mapToGlobal(at));
    });
}

TFrmErrEdit::~TFrmErrEdit() = default;

QStringList TFrmErrEdit::SaveFilters()
{
    return {QStringLiteral("Rich text files (*.rtf)"), QStringLiteral("Plain text files (*.txt)"),
            QStringLiteral("All files (*)")};
}

void TFrmErrEdit::buildMenus()
{
    auto item = [this](QMenu *menu, const QString &text, auto handler) {
        QAction *action = menu->addAction(text);
        connect(action, &QAction::triggered, this, guarded(handler));
        return action;
    };

    QMenu *file = MainMenu1->addMenu(QStringLiteral("&Datei"));
    FileNewItem = item(file, QStringLiteral("&Neu"), [this] { FileNew(); });
    FileOpenItem = item(file, QStringLiteral("Ö&ffnen"), [this] { FileOpen(); });
    FileSaveItem = item(file, QStringLiteral("&Speichern"), [this] { FileSave(); });
    FileSaveAsItem = item(file, QStringLiteral("Speichern &als..."), [this] { FileSaveAs(); });
    file->addSeparator();
    FilePrintItem = item(file, QStringLiteral("&Drucken"), [this] { FilePrint(); });
    FilePrintSetupItem = item(file, QStringLiteral("Druckereinstellung..."), [this] { FilePrintSetup(); });
    file->addSeparator();
    FileExitItem = item(file, QStringLiteral("Schließe&n"), [this] { close(); });

    QMenu *edit = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    EditCutItem = item(edit, QStringLiteral("&Ausschneiden"), [this] { Editor->cut(); });
    EditCopyItem = item(edit, QStringLiteral("&Kopieren"), [this] { Editor->copy(); });
    EditPasteItem = item(edit, QStringLiteral("&Einfügen"), [this] { Editor->paste(); });
    // As cutting and pasting, clearing changes nothing in the read-only editor.
    EditDeleteItem = item(edit, QStringLiteral("&Löschen"), [this] {
        if (!Editor->isReadOnly())
            Editor->textCursor().removeSelectedText();
    });
    edit->addSeparator();
    EditSelectAllItem = item(edit, QStringLiteral("A&lles auswählen"), [this] { Editor->selectAll(); });
    connect(edit, &QMenu::aboutToShow, this, [this] { updateEditItems(); });

    QMenu *character = MainMenu1->addMenu(QStringLiteral("&Zeichen"));
    m_alignment = new QActionGroup(this);
    AlignLeftItem = item(character, QStringLiteral("&Links"), [this] { SetAlignment(Qt::AlignLeft); });
    AlignRightItem = item(character, QStringLiteral("&Rechts"), [this] { SetAlignment(Qt::AlignRight); });
    AlignCenterItem = item(character, QStringLiteral("&Zentriert"), [this] { SetAlignment(Qt::AlignHCenter); });
    for (QAction *action : {AlignLeftItem, AlignRightItem, AlignCenterItem}) {
        action->setCheckable(true);
        m_alignment->addAction(action);
    }
    AlignLeftItem->setChecked(true);
    character->addSeparator();
    WordWrapItem = character->addAction(QStringLiteral("&Wortumbruch"));
    WordWrapItem->setCheckable(true);
    WordWrapItem->setChecked(true);
    connect(WordWrapItem, &QAction::triggered, this, guarded([this] { SetWordWrap(WordWrapItem->isChecked()); }));
    character->addSeparator();
    FontItem = item(character, QStringLiteral("&Schrift..."), [this] { ChooseFont(); });

    QMenu *mail = MainMenu1->addMenu(QStringLiteral("Mail"));
    MailWithInfoItem = item(mail, QStringLiteral("Errordatei mit &Info senden"), [this] { SendErrorFile(true); });
    MailAtOnceItem = item(mail, QStringLiteral("&Errordatei sofort senden"), [this] { SendErrorFile(false); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupCutItem = item(PopupMenu1, QStringLiteral("Cu&t"), [this] { Editor->cut(); });
    PopupCopyItem = item(PopupMenu1, QStringLiteral("&Copy"), [this] { Editor->copy(); });
    PopupPasteItem = item(PopupMenu1, QStringLiteral("&Paste"), [this] { Editor->paste(); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { updateEditItems(); });
}

void TFrmErrEdit::updateEditItems()
{
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    const bool canPaste = clipboard && clipboard->hasText();
    const bool selected = Editor->textCursor().hasSelection();
    EditPasteItem->setEnabled(canPaste);
    PopupPasteItem->setEnabled(canPaste);
    for (QAction *action : {EditCutItem, EditCopyItem, EditDeleteItem, PopupCutItem, PopupCopyItem})
        action->setEnabled(selected);
}

void TFrmErrEdit::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    const QString shown = fileName == Untitled() ? fileName : QFileInfo(fileName).fileName();
    RxGradientCaption1->setCaption(shown);
    setWindowTitle(shown);
}

void TFrmErrEdit::LoadErrorFile(const QString &fileName)
{
    const std::optional<QString> text = sys::readTextFile(fileName);
    if (!text)
        throw AppError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(fileName));
    setFileName(fileName);
    rtf::loadRichText(*text, *Editor->document());
    Editor->moveCursor(QTextCursor::Start);
    Editor->document()->setModified(false);
}

void TFrmErrEdit::FileNew()
{
    Editor->clear();
    // A new text is no longer the file it came from: saving it asks for a name.
    setFileName(Untitled());
    Editor->document()->setModified(false);
}

void TFrmErrEdit::FileOpen()
{
    QFileDialog dialog(this, QStringLiteral("Öffnen"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (m_fileName != Untitled())
        dialog.setDirectory(QFileInfo(m_fileName).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    LoadErrorFile(dialog.selectedFiles().first());
}

void TFrmErrEdit::writeFile(const QString &fileName)
{
    const bool rich = fileName.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
    const QByteArray bytes = rich ? rtf::writeRtf(*Editor->document()) : Editor->toPlainText().toUtf8();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(fileName));
    Editor->document()->setModified(false);
}

bool TFrmErrEdit::FileSave()
{
    if (m_fileName == Untitled())
        return FileSaveAs();
    writeFile(m_fileName);
    return true;
}

bool TFrmErrEdit::FileSaveAs()
{
    QFileDialog dialog(this, QStringLiteral("Speichern unter"));
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Asked below, in German.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = SaveFilters();
    dialog.setNameFilters(filters);
    if (m_fileName != Untitled()) {
        const QString suffix = QFileInfo(m_fileName).suffix().toLower();
        dialog.selectNameFilter(suffix == QLatin1String("rtf")   ? filters.at(0)
                                : suffix == QLatin1String("txt") ? filters.at(1)
                                                                 : filters.at(2));
        dialog.selectFile(m_fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().first();
    if (QFileInfo::exists(chosen)
        && ask(QStringLiteral("Die Datei %1 existiert bereits.\rSoll sie ersetzt werden?").arg(chosen),
               ui::MessageButton::Yes | ui::MessageButton::No, ui::MessageButton::No)
               != ui::MessageButton::Yes)
        return false;
    setFileName(chosen);
    writeFile(chosen);
    return true;
}

QPrinter &TFrmErrEdit::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

void TFrmErrEdit::FilePrint()
{
    QPrintDialog dialog(&printer(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printer().setDocName(m_fileName);
    Editor->print(&printer());
}

void TFrmErrEdit::FilePrintSetup()
{
    QPageSetupDialog dialog(&printer(), this);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.exec();
}

void TFrmErrEdit::SetAlignment(Qt::Alignment alignment)
{
    Editor->setAlignment(alignment);
    QAction *checked = alignment == Qt::AlignRight     ? AlignRightItem
                       : alignment == Qt::AlignHCenter ? AlignCenterItem
                                                       : AlignLeftItem;
    checked->setChecked(true);
}

void TFrmErrEdit::SetWordWrap(bool on)
{
    Editor->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    WordWrapItem->setChecked(on);
}

void TFrmErrEdit::ChooseFont()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, Editor->currentFont(), this, QStringLiteral("Schrift"));
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setFont(font);
    Editor->mergeCurrentCharFormat(format);
}

void TFrmErrEdit::SendErrorFile(bool withDialog)
{
    if (Editor->document()->isEmpty()) {
        tell(QStringLiteral("Keine Information zum verschicken vorhanden."));
        return;
    }
    const QString address = ErrorMailAddress();
    const bool sent = SendMailText(address, ErrorMailSubject(), Editor->toPlainText(), withDialog, true);
    if (sent && !withDialog)
        tell(QStringLiteral("Nachricht wurde korrekt an ") + address + QStringLiteral(" übermittelt."));
}

bool TFrmErrEdit::FormCloseQuery()
{
    if (!Editor->document()->isModified())
        return true;
    switch (ask(QStringLiteral("Save changes to %1?").arg(m_fileName),
                ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel, ui::MessageButton::Yes)) {
    case ui::MessageButton::Yes:
        // Closed only when the changes are in a file.
        return FileSave();
    case ui::MessageButton::No:
        return true;
    default:
        return false;
    }
}

void TFrmErrEdit::done(int result)
{
    if (MayClose([this] { return FormCloseQuery(); }))
        QDialog::done(result);
}

} // namespace dlg
