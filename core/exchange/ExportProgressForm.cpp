#include "core/exchange/ExportProgressForm.h"

#include "core/errorlog/AppExceptionDBX.h"
#include "core/exchange/ExchangePauses.h"
#include "core/exchange/ExportSwitches.h"
#include "core/util/SystemInfo.h"
#include "core/util/UiHelpers.h"

#include "platform/widgets/ApplicationObject.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Halves go to the even neighbour.
int percentOf(int current, int total)
{
    if (total == 0)
        return 0;
    return int(std::nearbyint(double(current) / double(total) * 100.0));
}

} // namespace

TVDBXEXPORT::TVDBXEXPORT(QWidget *owner, ExportRunSettings settings, const QString &caption, bool modal)
    : QDialog(owner), m_caption(caption), m_run(std::move(settings), this)
{
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!modal)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(426, 201);

    LblTabellenName = new QLabel(QStringLiteral("Tabelle"), this);
    LBLAnzDatenSaetze = new QLabel(QStringLiteral("Anzahldatensätze"), this);
    LblAktuellerDatensatz = new QLabel(QStringLiteral("Aktuell"), this);
    LblDFUE = new QLabel(QStringLiteral("DFÜ-Kennz."), this);
    ProzentLabel = new QLabel(QStringLiteral("Prozent"), this);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setTextVisible(false);
    BitBtnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtnCancel->setAutoDefault(false);
    connect(BitBtnCancel, &QPushButton::clicked, this, &TVDBXEXPORT::BitBtnCancelClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LblTabellenName);
    layout->addWidget(LBLAnzDatenSaetze);
    layout->addWidget(LblAktuellerDatensatz);
    layout->addWidget(LblDFUE);
    layout->addWidget(ProzentLabel);
    layout->addWidget(ProgressBar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnCancel);
    layout->addLayout(buttons);

    // FormCreate
    ProgTimer = new QTimer(this);
    ProgTimer->setSingleShot(true);
    ProgTimer->setInterval(exchangePauses().startRun);
    connect(ProgTimer, &QTimer::timeout, this, &TVDBXEXPORT::ProgTimerTimer);

    AppException1 = new TAppExceptionDBX(this);
    AppException1->SetErrorLog(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                               + QStringLiteral(".ERR"));
    AppException1->SetShowExcep(!CurrentExportSwitches().service);
    AppException1->SetUserName(GetNetUserName());
    AppException1->Install();
}

TVDBXEXPORT::~TVDBXEXPORT() = default;

void TVDBXEXPORT::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QString title = m_caption;
    if (CurrentExportSwitches().testMode)
        title += QStringLiteral(" - Testmodus [ohne Update]");
    setWindowTitle(title);
    CenterForm(this);
    if (!m_stopped && !m_finished && !m_running)
        ProgTimer->start();
}

void TVDBXEXPORT::ProgTimerTimer()
{
    ProgTimer->stop();
    if (!m_stopped) {
        m_running = true;
        ExportRunOutcome outcome = ExportRunOutcome::NotStarted;
        try {
            outcome = m_run.run();
        } catch (...) {
            // Shown here; the window keeps its last state until the user closes it.
            m_running = false;
            ui::reportException();
            if (m_closing) {
                m_closing = false;
                requestClose();
            }
            return;
        }
        m_running = false;
        if (!m_stopped && outcome != ExportRunOutcome::NotStarted)
            m_finished = true;
    }
    m_closing = false;
    requestClose();
}

void TVDBXEXPORT::BitBtnCancelClick()
{
    CopyCancelled = true;
    m_stopped = true;
    m_finished = false;
    requestClose();
}

void TVDBXEXPORT::reject()
{
    requestClose();
}

void TVDBXEXPORT::closeEvent(QCloseEvent *event)
{
    event->ignore();
    requestClose();
}

void TVDBXEXPORT::requestClose()
{
    BitBtnCancel->setEnabled(false);
    m_stopped = true;
    CopyCancelled = true;
    ProgTimer->stop();
    if (m_closing)
        return;
    m_closing = true;
    // A run in progress ends after its current row; the timer handler then closes.
    if (m_running)
        return;
    Delay(exchangePauses().onClose);
    done(m_finished ? QDialog::Accepted : QDialog::Rejected);
}

void TVDBXEXPORT::ExportProgress(int current, int total, const QString &table)
{
    LblTabellenName->setText(QStringLiteral("Tabelle: ") + table);
    LBLAnzDatenSaetze->setText(QStringLiteral("Anzahldatensätze: ") + QString::number(total));
    LblAktuellerDatensatz->setText(QStringLiteral("Aktuell: ") + QString::number(current));
    LblDFUE->setText(QStringLiteral("DFÜ-Kennz. Ja"));
    ProzentLabel->setText(QStringLiteral("Prozent ") + QString::number(percentOf(current, total)));
    // A bar takes no position beyond its maximum: the maximum comes first here.
    ProgressBar->setMaximum(total);
    ProgressBar->setValue(current);
    if (current % 4 == 0)
        QCoreApplication::processEvents();
}

void TVDBXEXPORT::deletingTable(int index, int count, const QString &table)
{
    LblTabellenName->setText(QStringLiteral("Lösche Tabelle: ") + table);
    LBLAnzDatenSaetze->setText(QStringLiteral("Anzahl: ") + QString::number(count));
    LblAktuellerDatensatz->setText(QStringLiteral("Aktuell: ") + QString::number(index));
}
