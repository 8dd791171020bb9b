#include "dialogs/exchange/DBExportKombi.h"

#include "dialogs/art/DialogArt.h"
#include "dialogs/exchange/ExchangeArt.h"
#include "dialogs/exchange/ExchangeWidgets.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/frame/ScopedForm.h"
#include "dialogs/sound/DialogSound.h"

#include "core/util/UiHelpers.h"

#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/MessageService.h"

#include <QEvent>

namespace dlg {

TDBExportKombi *DBExportKombi = nullptr;

namespace {

constexpr int kGlyph = 52;
constexpr int kMargin = 32;
const QSize kToggleSize{200, 62};

} // namespace

TDBExportKombi::TDBExportKombi(int sound, QWidget *parent)
    : SkarbDialog(parent)
    , m_sound(sound == 1)
{
    setObjectName(QStringLiteral("DBExportKombi"));
    setWindowTitle(QStringLiteral("ExportKombination"));
    setSkin(art::combinationBackground(kSize));
    captionLabel(this, windowTitle(), QRect(kMargin, 22, 320, 30));

    struct Toggle
    {
        TfcImageBtn *&button;
        const char *name;
        const char *label;
    };
    const Toggle toggles[] = {
        {SwitchSerien, "SwitchSerien", "Serien"},
        {SwitchSerienHefte, "SwitchSerienHefte", "Serien mit Heften"},
        {SwitchSerienHefteGeschichten, "SwitchSerienHefteGeschichten", "Serien mit Heften und Geschichten"},
        {SwitchHefte, "SwitchHefte", "Hefte"},
        {SwitchHefteGeschichten, "SwitchHefteGeschichten", "Hefte mit Geschichten"},
        {SwitchGeschichten, "SwitchGeschichten", "Geschichten"},
        {SwitchKuenstler, "SwitchKuenstler", "Künstler"},
        {SwitchHelden, "SwitchHelden", "Helden"},
    };
    auto *group = new ToggleGroup(this);
    for (size_t i = 0; i < std::size(toggles); ++i) {
        const QString label = QString::fromUtf8(toggles[i].label);
        TfcImageBtn *button = imageButton(this, QString::fromLatin1(toggles[i].name), QPixmap(), label);
        group->add(button, art::labelToggleGlyph(kToggleSize, label, false),
                   art::labelToggleGlyph(kToggleSize, label, true));
        // Two columns: the series and issue combinations left, the rest right.
        const int column = i < 4 ? 0 : 1;
        const int row = i < 4 ? int(i) : int(i) - 4;
        button->move(kMargin + column * (kToggleSize.width() + 16), 72 + row * (kToggleSize.height() + 12));
        button->installEventFilter(this);
        toggles[i].button = button;
        m_switches[i] = button;
    }

    const int buttonTop = kSize.height() - kGlyph - 28;
    Roundflat = imageButton(this, QStringLiteral("Roundflat"), art::okGlyph(kGlyph),
                            QStringLiteral("Kombination akzeptieren"));
    Roundflat->move(kSize.width() / 2 - kGlyph - 24, buttonTop);
    fcImageBtn1 = imageButton(this, QStringLiteral("fcImageBtn1"), art::cancelGlyph(kGlyph),
                              QStringLiteral("Vorgang abbrechen"));
    fcImageBtn1->move(kSize.width() / 2 + 24, buttonTop);

    connect(Roundflat, &TfcImageBtn::clicked, this, guarded([this] { RoundflatClick(); }));
    // The cancel button; Esc cancels too.
    connect(fcImageBtn1, &TfcImageBtn::clicked, this, &QDialog::reject);

    CenterForm(this);
}

int TDBExportKombi::CurrentCombination() const
{
    int combination = -1;
    for (size_t i = 0; i < m_switches.size(); ++i) {
        if (m_switches[i]->isChecked())
            combination = int(i);
    }
    return combination;
}

void TDBExportKombi::RoundflatClick()
{
    if (CurrentCombination() == -1) {
        ui::MessageService::information(QStringLiteral("Ungültige Auswahl"));
        return;
    }
    accept();
}

bool TDBExportKombi::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && m_sound) {
        auto *button = qobject_cast<TfcImageBtn *>(watched);
        if (button && !button->isChecked()) {
            try {
                dialogSound().PlayWaveResource(QStringLiteral("ZISCHEN"));
            } catch (...) {
                reportLibraryError();
            }
        }
    }
    return SkarbDialog::eventFilter(watched, event);
}

void TDBExportKombi::showEvent(QShowEvent *event)
{
    SkarbDialog::showEvent(event);
    skin()->applyShape();
}

int AskExportKombination(int sound)
{
    LibraryRuntime &runtime = LibraryRuntime::instance();
    ScopedForm<TDBExportKombi> form(DBExportKombi, sound);
    if (runtime.runModal(*form) != QDialog::Accepted)
        return -1;
    return form->CurrentCombination();
}

} // namespace dlg
