#pragma once

#include <QDialog>

class QPixmap;
class QWidget;
class TfcImageBtn;
class TfcImageForm;

namespace dlg {

// What every dialog of the library shares: a borderless window shaped by its
// background picture and dragged by it; an error in one of its event
// handlers goes to the library's own handling and the dialog stays open;
// hints stay up for five seconds; FormActivate runs whenever it becomes the
// active window.
class SkarbDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SkarbDialog(QWidget *parent = nullptr);

    virtual void FormActivate() {}

    // How long a hint of the library's dialogs stays up.
    static constexpr int kHintHidePause = 5000;
    static void setHint(QWidget *widget, const QString &hint);
    // A button that is only its picture; its hint names it.
    static TfcImageBtn *imageButton(QWidget *parent, const QString &name, const QPixmap &glyph, const QString &hint);

    TfcImageForm *skin() const { return m_skin; }

protected:
    bool event(QEvent *event) override;
    // Gives the dialog its fixed size and its skin: the picture's transparent
    // parts are cut out of the window.
    void setSkin(const QPixmap &picture);

private:
    TfcImageForm *m_skin = nullptr;
};

} // namespace dlg
