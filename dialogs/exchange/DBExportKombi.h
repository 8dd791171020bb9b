#pragma once

#include "dialogs/frame/SkarbDialog.h"

#include <array>

class TfcImageBtn;

namespace dlg {

class ToggleGroup;

// The export combination dialog: eight toggles of one group, of which at
// most one is down, choose which tables (alone or with their dependent
// tables) the filtered export copies.
class TDBExportKombi : public SkarbDialog
{
    Q_OBJECT

public:
    // Sound 1 turns the sounds on; any other value keeps the dialog silent.
    explicit TDBExportKombi(int sound, QWidget *parent = nullptr);

    // In the order of the combinations 0 to 7.
    TfcImageBtn *SwitchSerien = nullptr;
    TfcImageBtn *SwitchSerienHefte = nullptr;
    TfcImageBtn *SwitchSerienHefteGeschichten = nullptr;
    TfcImageBtn *SwitchHefte = nullptr;
    TfcImageBtn *SwitchHefteGeschichten = nullptr;
    TfcImageBtn *SwitchGeschichten = nullptr;
    TfcImageBtn *SwitchKuenstler = nullptr;
    TfcImageBtn *SwitchHelden = nullptr;
    TfcImageBtn *Roundflat = nullptr;
    TfcImageBtn *fcImageBtn1 = nullptr;

    const std::array<TfcImageBtn *, 8> &switches() const { return m_switches; }
    bool sound() const { return m_sound; }

    // The index of the toggle that is down (the last one, should there be
    // more), -1 when none is.
    int CurrentCombination() const;
    void RoundflatClick();

    static constexpr QSize kSize{480, 460};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::array<TfcImageBtn *, 8> m_switches{};
    bool m_sound;
};

// The combination dialog while ExportKombinationen shows it, else none.
extern TDBExportKombi *DBExportKombi;

// ExportKombinationen: 0 to 7 for the chosen combination, -1 when cancelled.
int AskExportKombination(int sound);

} // namespace dlg
