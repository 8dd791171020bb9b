#include "dialogs/help/FrmHelp.h"

#include "dialogs/art/DialogArt.h"

#include "platform/widgets/ImageButton.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace dlg {

namespace {
constexpr int kGlyph = 44;
}

TFrmHelp::TFrmHelp(QWidget *parent)
    : SkarbDialog(parent)
{
    setObjectName(QStringLiteral("FrmHelp"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setSkin(art::helpBackground(kSize));

    ScrollHelptext = new QScrollArea(this);
    ScrollHelptext->setObjectName(QStringLiteral("ScrollHelptext"));
    ScrollHelptext->setFrameShape(QFrame::NoFrame);
    ScrollHelptext->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollHelptext->setWidgetResizable(true);
    ScrollHelptext->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 150); border-radius: 4px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: rgba(255, 255, 255, 30); }"));
    ScrollHelptext->viewport()->setAutoFillBackground(false);
    // A fixed place: long texts do not make the window grow.
    ScrollHelptext->setGeometry(32, 40, kSize.width() - 110, kSize.height() - 110);

    LabelHelptext = new QLabel;
    LabelHelptext->setObjectName(QStringLiteral("LabelHelptext"));
    LabelHelptext->setTextFormat(Qt::PlainText);
    LabelHelptext->setWordWrap(true);
    LabelHelptext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelHelptext->setAttribute(Qt::WA_TranslucentBackground);
    // The window is dragged by its text too.
    LabelHelptext->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelHelptext->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    ScrollHelptext->setWidget(LabelHelptext);
    LabelHelptext->setText(DefaultText());
    fitText();

    fcImageBtnCancel = imageButton(this, QStringLiteral("fcImageBtnCancel"), art::cancelGlyph(kGlyph),
                                   QStringLiteral("Hilfe verlassen"));
    fcImageBtnCancel->move(kSize.width() - kGlyph - 30, kSize.height() - kGlyph - 26);
    connect(fcImageBtnCancel, &TfcImageBtn::clicked, this, &QDialog::reject);
}

void TFrmHelp::SetHelpText(const QString &text)
{
    LabelHelptext->setText(HelpTextLines(text));
    fitText();
}

void TFrmHelp::fitText()
{
    const int width = ScrollHelptext->width() - ScrollHelptext->verticalScrollBar()->sizeHint().width();
    QFont font = LabelHelptext->font();
    for (int pixels = 14; pixels >= 11; --pixels) {
        font.setPixelSize(pixels);
        LabelHelptext->setFont(font);
        if (LabelHelptext->heightForWidth(width) <= ScrollHelptext->height())
            break;
    }
}

QString HelpTextLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

} // namespace dlg

#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"

#include <optional>

namespace dlg {

TFrmHelp *FrmHelp = nullptr;

void ShowHelpWindow(const char *text)
{
    LibraryRuntime &runtime = LibraryRuntime::instance();
    // The caller's text is copied before anything else.
    const std::optional<QString> helpText = text ? std::optional(QString::fromUtf8(text)) : std::nullopt;
    ScopedForm<TFrmHelp> form(FrmHelp);
    if (helpText)
        form->SetHelpText(*helpText);
    runtime.runModal(*form);
}

} // namespace dlg
