#pragma once

#include "dialogs/frame/SkarbDialog.h"

class QLabel;
class QScrollArea;
class TfcImageBtn;

namespace dlg {

// The fixed-size help window: one text on its background and a button that
// closes it.
class TFrmHelp : public SkarbDialog
{
    Q_OBJECT

public:
    explicit TFrmHelp(QWidget *parent = nullptr);

    // The text as the callers give it: a carriage return breaks the line.
    void SetHelpText(const QString &text);

    QLabel *LabelHelptext = nullptr;
    // Holds the text; it scrolls only when a text is too long for the window
    // even at the smallest font.
    QScrollArea *ScrollHelptext = nullptr;
    TfcImageBtn *fcImageBtnCancel = nullptr;

    static constexpr QSize kSize{460, 330};
    static QString DefaultText() { return QStringLiteral("Keine Hilfe vorhanden!"); }

private:
    // The largest font from 14 down to 11 pixels at which the text fits.
    void fitText();
};

// Line breaks in the callers' form ("\r", "\r\n") as the label shows them.
QString HelpTextLines(const QString &text);

} // namespace dlg

namespace dlg {
// The help window while ShowHelp shows it, else none.
extern TFrmHelp *FrmHelp;
// ShowHelp: no text shows the window's own text.
void ShowHelpWindow(const char *text);
} // namespace dlg
