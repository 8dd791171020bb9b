#pragma once

#include "dialogs/frame/SkarbDialog.h"

#include <QString>

#include <array>
#include <memory>

class QLabel;
class TEyes;
class TfcImageBtn;

namespace data {
class Query;
class SqlConnection;
} // namespace data

namespace dlg {

// The statistics of one owner's collection on a full-window picture: the
// values of purchase and estimate, and the counts of issues (present, read),
// series (complete), stories, artists, heroes and accessories with their
// values. The figures are read through a connection of the form's own when
// it is shown. "Drucken" closes it with 8 (the program then prints the
// statistics sheet), "Schließen" and Esc with 2.
class TStatPreviewForm : public SkarbDialog
{
    Q_OBJECT

public:
    explicit TStatPreviewForm(QWidget *parent = nullptr);
    ~TStatPreviewForm() override;

    // The results of the form.
    static constexpr int kPrint = 8;
    static constexpr int kClose = 2;
    static constexpr QSize kSize{970, 720};
    // What a value label shows before the figures are read.
    static QString DesignText() { return QStringLiteral("-"); }

    void SetConnectionData(const QString &databasePath, const QString &userName, const QString &password);
    const QString &databasePath() const { return m_databasePath; }
    const QString &userName() const { return m_userName; }
    const QString &password() const { return m_password; }
    // The owner whose figures are read; shown in the status line.
    void SetOwner(const QString &owner);
    const QString &owner() const { return m_owner; }
    // The form's connection while it is shown; none before.
    data::SqlConnection *connection() const { return m_connection.get(); }

    QLabel *LBLGesamtWert = nullptr;
    QLabel *LBLEinkaufsPreis = nullptr;
    QLabel *LBLAnzHefte = nullptr;
    QLabel *LblAnzHefteRead = nullptr;
    QLabel *LBLAnzSerien = nullptr;
    QLabel *LblAnzSerienKomplett = nullptr;
    QLabel *LBLAnzGeschichten = nullptr;
    QLabel *AnzKuenstler = nullptr;
    QLabel *LblAnzHelden = nullptr;
    QLabel *LblAnzZubehoer = nullptr;
    QLabel *LblGesamtSchaetzWertZubehoer = nullptr;
    QLabel *LblEinkaufspreisZubehoer = nullptr;
    QLabel *fcLabelOwner = nullptr;
    QLabel *fcLabelRead = nullptr;
    QLabel *fcLabelInfoAll = nullptr;
    TfcImageBtn *fcImageBtnPrint = nullptr;
    TfcImageBtn *fcImageBtnClose = nullptr;
    TfcImageBtn *fcImageBtnMinimize = nullptr;
    TEyes *FunEyes = nullptr;
    data::Query *QryStatistik = nullptr;

    // The value labels in the order of the figures, each with the column it shows.
    struct ValueLabel {
        QLabel *label;
        const char *column;
        bool currency;
    };
    const std::array<ValueLabel, 12> &valueLabels() const { return m_values; }

    // The handlers, reachable for tests. FormShow runs once the form is on
    // the screen: it connects, reads the figures and starts the eyes; when
    // no connection can be made it closes the form with 2.
    void FormShow();
    void ReadFigures();
    void fcImageBtnPrintClick() { done(kPrint); }
    void fcImageBtnCloseClick() { done(kClose); }

    void reject() override { done(kClose); }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormDestroy();
    QLabel *valueLabel(const QString &name, const QRect &place);
    QLabel *yellowLabel(const QString &name, const QString &text);

    QString m_owner;
    QString m_databasePath;
    QString m_userName;
    QString m_password;
    std::unique_ptr<data::SqlConnection> m_connection;
    std::array<ValueLabel, 12> m_values{};
    bool m_shown = false;
};

// The statistics preview while ShowStatistik shows it, else none.
extern TStatPreviewForm *StatPreviewForm;

// ShowStatistik: 8 when the user chose to print, 2 otherwise.
int ShowStatistikDialog(const QString &password, const QString &userName, const QString &databasePath,
                        const QString &owner);

} // namespace dlg
