#include "dialogs/help/FrmHelp.h"

#include "dialogs/art/DialogArt.h"

#include "platform/widgets/ImageButton.h"

#include <QLabel>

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

    LabelHelptext = new QLabel(this);
    LabelHelptext->setObjectName(QStringLiteral("LabelHelptext"));
    LabelHelptext->setTextFormat(Qt::PlainText);
    LabelHelptext->setWordWrap(true);
    LabelHelptext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelHelptext->setAttribute(Qt::WA_TranslucentBackground);
    // The window is dragged by its text too.
    LabelHelptext->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelHelptext->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = LabelHelptext->font();
    font.setPixelSize(14);
    LabelHelptext->setFont(font);
    // A fixed place: long texts do not make the window grow.
    LabelHelptext->setGeometry(32, 40, kSize.width() - 110, kSize.height() - 110);
    LabelHelptext->setText(DefaultText());

    fcImageBtnCancel = imageButton(this, QStringLiteral("fcImageBtnCancel"), art::cancelGlyph(kGlyph),
                                   QStringLiteral("Hilfe verlassen"));
    fcImageBtnCancel->move(kSize.width() - kGlyph - 30, kSize.height() - kGlyph - 26);
    connect(fcImageBtnCancel, &TfcImageBtn::clicked, this, &QDialog::reject);
}

void TFrmHelp::SetHelpText(const QString &text)
{
    LabelHelptext->setText(HelpTextLines(text));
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
