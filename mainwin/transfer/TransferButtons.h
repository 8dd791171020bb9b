#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <memory>

class TfcImageBtn;
class TfcOutlookBar;
class TransferDialogs;
class TransferHost;

// The Transfer group of the main window's outlook bar: its nine buttons, in
// the bar's order, each running its command on the data module when there is
// one. An error of a command goes to the application's exception handler.
class TransferButtons : public QObject
{
public:
    // The host and the dialogs are the group's own from here on.
    TransferButtons(TfcOutlookBar &bar, int group, std::unique_ptr<TransferHost> host,
                    std::unique_ptr<TransferDialogs> dialogs, QObject *parent);
    ~TransferButtons() override;

    const QList<TfcImageBtn *> &buttons() const { return m_buttons; }
    TransferHost &host() const { return *m_host; }

    // A command button's picture: its label on the bar's button face.
    static QPixmap glyph(const QString &label);

private:
    std::unique_ptr<TransferHost> m_host;
    std::unique_ptr<TransferDialogs> m_dialogs;
    QList<TfcImageBtn *> m_buttons;
};
