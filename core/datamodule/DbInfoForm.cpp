#include "core/datamodule/DbInfoForm.h"

#include "core/datamodule/JobState.h"
#include "core/util/UiHelpers.h"
#include "platform/widgets/ApplicationObject.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {
Tfmdbinfo *s_dbInfo = nullptr;

// The shown form is gone (closed, or freed with its owner): the job is over.
void forgetForm(QObject *form)
{
    if (form != s_dbInfo)
        return;
    s_dbInfo = nullptr;
    JobState::instance().setShown(JobWindow::ActivityForm, false);
}

// Rounds to the nearest whole number, halves to the even neighbour.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}
} // namespace

QString Tfmdbinfo::baseCaption()
{
    return QStringLiteral("Datenbankaktivität");
}

Tfmdbinfo::Tfmdbinfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , LabelProzent(new QLabel(QStringLiteral("00%"), this))
    , SkarbDBProgressBar(new QProgressBar(this))
    , BitBtnCancel(new QPushButton(QStringLiteral("Abbrechen"), this))
    , SkarbDBStatusBar(new QStatusBar(this))
    , m_messagePanel(new QLabel(this))
    , m_countPanel(new QLabel(this))
{
    setObjectName(QStringLiteral("fmdbinfo"));
    setWindowTitle(baseCaption());
    setFixedSize(309, 127);
    // Not modal, and shown without taking the focus from the window the user
    // works in; the commands that start a second job follow the job state.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);

    LabelProzent->setObjectName(QStringLiteral("LabelProzent"));
    LabelProzent->setAlignment(Qt::AlignCenter);
    QFont bold = LabelProzent->font();
    bold.setBold(true);
    LabelProzent->setFont(bold);
    QPalette palette = LabelProzent->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    LabelProzent->setPalette(palette);

    SkarbDBProgressBar->setObjectName(QStringLiteral("SkarbDBProgressBar"));
    SkarbDBProgressBar->setFixedSize(249, 16);
    SkarbDBProgressBar->setRange(0, 100);
    SkarbDBProgressBar->setValue(0);
    SkarbDBProgressBar->setTextVisible(false);

    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));
    BitBtnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtnCancel->setAutoDefault(false);
    BitBtnCancel->setFocusPolicy(Qt::NoFocus); // a click, not the keyboard
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { BitBtnCancelClick(); });

    SkarbDBStatusBar->setObjectName(QStringLiteral("SkarbDBStatusBar"));
    SkarbDBStatusBar->setSizeGripEnabled(false);
    m_messagePanel->setFixedWidth(250);
    m_countPanel->setFixedWidth(50);
    SkarbDBStatusBar->addWidget(m_messagePanel);
    SkarbDBStatusBar->addWidget(m_countPanel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 0);
    layout->setSpacing(4);
    layout->addWidget(LabelProzent);
    layout->addWidget(SkarbDBProgressBar, 0, Qt::AlignHCenter);
    layout->addWidget(BitBtnCancel, 0, Qt::AlignHCenter);
    layout->addWidget(SkarbDBStatusBar);
}

QString Tfmdbinfo::countPanelText() const
{
    return m_countPanel->text();
}

void Tfmdbinfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_expected <= 0)
        m_traceActive = false; // nothing will be counted
    else
        SkarbDBProgressBar->setMaximum(m_expected);
}

void Tfmdbinfo::SkarbDBProgressTrace(const QString &message)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents); // lets the cancel button work
    if (!m_traceActive)
        return;
    m_messagePanel->setText(message.simplified());
    if (m_expected <= 0 || !message.contains(QLatin1String("INSERT INTO")))
        return;
    SkarbDBProgressBar->setValue(qMin(SkarbDBProgressBar->value() + 1, SkarbDBProgressBar->maximum()));
    ++m_counted;
    if (SkarbDBProgressBar->maximum() < m_expected)
        SkarbDBProgressBar->setMaximum(m_expected);
    const int maximum = SkarbDBProgressBar->maximum();
    const int percent = maximum == 0 ? 0 : roundHalfEven(double(m_counted) / maximum * 100.0);
    LabelProzent->setText(QString::number(percent) + u'%');
    m_countPanel->setText(QString::number(m_counted));
}

void Tfmdbinfo::BitBtnCancelClick()
{
    m_cancel = true;
}

void Tfmdbinfo::closeEvent(QCloseEvent *event)
{
    if (m_cancel)
        event->accept();
    else
        event->ignore();
}

void Tfmdbinfo::reject()
{
    // Escape presses the cancel button; the form closes only once cancelled.
    if (m_cancel)
        QDialog::reject();
}

void Tfmdbinfo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && BitBtnCancel->isEnabled()) {
        BitBtnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowDbInfoForm(QObject *owner, int expected, const QString &caption)
{
    try {
        // An older form makes way for the new one; the job goes on meanwhile.
        if (Tfmdbinfo *older = s_dbInfo) {
            s_dbInfo = nullptr;
            delete older;
        }
        auto *form = new Tfmdbinfo();
        s_dbInfo = form;
        QObject::connect(form, &QObject::destroyed, [](QObject *gone) { forgetForm(gone); });
        if (owner)
            QObject::connect(owner, &QObject::destroyed, form, [form] { delete form; });
        if (!caption.isEmpty())
            form->setWindowTitle(Tfmdbinfo::baseCaption() + QStringLiteral(" - ") + caption);
        form->setExpectedRows(expected);
        form->activateProgress();
        JobState::instance().setShown(JobWindow::ActivityForm, true);
        form->show();
        form->repaint();
    } catch (...) {
        CloseDbInfoForm();
        JobState::instance().setShown(JobWindow::ActivityForm, s_dbInfo != nullptr);
    }
}

void CloseDbInfoForm()
{
    Tfmdbinfo *form = s_dbInfo;
    if (!form)
        return;
    try {
        form->BitBtnCancel->setEnabled(false);
        if (!form->cancelled())
            form->SkarbDBProgressBar->setValue(form->SkarbDBProgressBar->maximum());
        form->setCancelled(true);
        Delay(2000);
        // Its owner may have freed it meanwhile.
        if (s_dbInfo == form)
            delete form;
    } catch (...) {
        ui::reportException();
    }
}

Tfmdbinfo *fmdbinfo()
{
    return s_dbInfo;
}
