#include "views/report/PrintOptions.h"

#include "core/util/DataSetEdit.h"
#include "platform/data/DataSet.h"
#include "platform/data/Table.h"
#include "platform/report/Printing.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(415, 300);
const QColor kYellow(255, 221, 0);
const QColor kPanelGrey(97, 97, 97);

enum class Glyph { Filter, Printer, FilterSwitch, Accept, Cancel };

// The buttons' pictures, drawn here.
QPixmap glyph(Glyph kind)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (kind) {
    case Glyph::Filter:
    case Glyph::FilterSwitch: {
        QPainterPath funnel;
        funnel.moveTo(6, 8);
        funnel.lineTo(34, 8);
        funnel.lineTo(23, 21);
        funnel.lineTo(23, 33);
        funnel.lineTo(17, 29);
        funnel.lineTo(17, 21);
        funnel.closeSubpath();
        p.setBrush(kind == Glyph::Filter ? QColor(120, 170, 230) : kYellow);
        p.drawPath(funnel);
        if (kind == Glyph::Filter) {
            p.setPen(QPen(QColor(30, 30, 30), 2));
            p.drawLine(28, 34, 36, 26);
        }
        break;
    }
    case Glyph::Printer:
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(6, 16, 28, 14);
        p.setBrush(Qt::white);
        p.drawRect(11, 6, 18, 10);
        p.drawRect(11, 26, 18, 9);
        break;
    case Glyph::Accept:
        p.setPen(QPen(QColor(20, 140, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(8, 21), QPointF(17, 30), QPointF(33, 10)}));
        break;
    case Glyph::Cancel:
        p.setPen(QPen(QColor(190, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(10, 10, 30, 30);
        p.drawLine(30, 10, 10, 30);
        break;
    }
    return pixmap;
}

TfcImageBtn* imageButton(QWidget* parent, const char* name, const QString& hint, Glyph kind)
{
    auto* button = new TfcImageBtn(glyph(kind), hint, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(hint);
    return button;
}

// The window's picture: a rounded panel on the colour that is cut away.
QPixmap skin()
{
    const QColor cut(Qt::red);
    QPixmap pixmap(kClientSize);
    pixmap.fill(cut);
    QPainter p(&pixmap);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(1.5, 1.5), kClientSize - QSizeF(3, 3)), 28, 28);
    QLinearGradient background(0, 0, 0, kClientSize.height());
    background.setColorAt(0, QColor(70, 78, 96));
    background.setColorAt(1, QColor(28, 32, 42));
    p.fillPath(outline, background);
    p.setPen(QPen(QColor(150, 160, 180), 3));
    p.drawPath(outline);
    return pixmap;
}

} // namespace

PrintOptionsEvents& PrintOptionsEvents::instance()
{
    static PrintOptionsEvents events;
    // Known by name, so that queued connections and spies can carry the dataset.
    static const int registered = qRegisterMetaType<data::DataSet*>("data::DataSet*");
    Q_UNUSED(registered);
    return events;
}

TFrmPrintOpt::TFrmPrintOpt(data::DataSet* dataSet, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), m_dataSet(dataSet)
{
    setObjectName(QStringLiteral("FrmPrintOpt"));
    setWindowTitle(QStringLiteral("Druckoptionen"));
    setFixedSize(kClientSize);
    // The skin fills the window, gives it its shape and lets it be dragged anywhere.
    fcImageForm1 = new TfcImageForm(this);
    fcImageForm1->setObjectName(QStringLiteral("fcImageForm1"));
    fcImageForm1->setPicture(skin());
    fcImageForm1->setGeometry(rect());

    fcLabelInfo = new QLabel(QStringLiteral("Druckoptionen"), fcImageForm1);
    fcLabelInfo->setObjectName(QStringLiteral("fcLabelInfo"));
    QFont bold = fcLabelInfo->font();
    bold.setBold(true);
    bold.setPointSize(12);
    fcLabelInfo->setFont(bold);
    fcLabelInfo->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kYellow.name()));
    fcLabelInfo->setAlignment(Qt::AlignCenter);

    PanelMenge = new QLabel(fcImageForm1);
    PanelMenge->setObjectName(QStringLiteral("PanelMenge"));
    PanelMenge->setFont(bold);
    PanelMenge->setAlignment(Qt::AlignCenter);
    PanelMenge->setMinimumHeight(40);
    PanelMenge->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid #303030; border-radius: 4px;")
                                  .arg(kYellow.name(), kPanelGrey.name()));

    BtnFilterEdit = imageButton(fcImageForm1, "BtnFilterEdit", QStringLiteral("Filter bearbeiten"), Glyph::Filter);
    fcImageBtnPrinterSetup = imageButton(fcImageForm1, "fcImageBtnPrinterSetup", QStringLiteral("Drucker einstellen"), Glyph::Printer);
    fcImageBtnFilterOnOFF = imageButton(fcImageForm1, "fcImageBtnFilterOnOFF", QStringLiteral("Filter an/aus"), Glyph::FilterSwitch);
    fcImageBtnFilterOnOFF->setCheckable(true);
    fcImageBtnOK = imageButton(fcImageForm1, "fcImageBtnOK", QStringLiteral("Akzeptieren"), Glyph::Accept);
    fcImageBtnCancel = imageButton(fcImageForm1, "fcImageBtnCancel", QStringLiteral("Dialog abbrechen"), Glyph::Cancel);

    connect(BtnFilterEdit, &TfcImageBtn::clicked, this, &TFrmPrintOpt::BtnFilterEditClick);
    connect(fcImageBtnPrinterSetup, &TfcImageBtn::clicked, this, &TFrmPrintOpt::fcImageBtnPrinterSetupClick);
    // The button shows the filter's state; a click only asks to switch it.
    connect(fcImageBtnFilterOnOFF, &TfcImageBtn::clicked, this, &TFrmPrintOpt::fcImageBtnFilterOnOFFClick);
    connect(fcImageBtnOK, &TfcImageBtn::clicked, this, &TFrmPrintOpt::fcImageBtnOKClick);
    connect(fcImageBtnCancel, &TfcImageBtn::clicked, this, &TFrmPrintOpt::fcImageBtnCancelClick);

    auto* tools = new QHBoxLayout;
    tools->addStretch();
    tools->addWidget(BtnFilterEdit);
    tools->addWidget(fcImageBtnFilterOnOFF);
    tools->addWidget(fcImageBtnPrinterSetup);
    tools->addStretch();
    auto* answers = new QHBoxLayout;
    answers->addStretch();
    answers->addWidget(fcImageBtnOK);
    answers->addSpacing(40);
    answers->addWidget(fcImageBtnCancel);
    answers->addStretch();
    auto* layout = new QVBoxLayout(fcImageForm1);
    layout->setContentsMargins(40, 24, 40, 24);
    layout->addWidget(fcLabelInfo);
    layout->addStretch();
    layout->addWidget(PanelMenge);
    layout->addStretch();
    layout->addLayout(tools);
    layout->addStretch();
    layout->addLayout(answers);
}

TFrmPrintOpt::~TFrmPrintOpt() = default;

void TFrmPrintOpt::setCaption(const QString& caption)
{
    if (caption.isEmpty())
        return;
    fcLabelInfo->setText(caption + QStringLiteral("-[") + PrintOptionsTableName(m_dataSet) + QLatin1Char(']'));
    fcImageBtnPrinterSetup->setEnabled(false);
}

TFrmPrintOpt::FilterState TFrmPrintOpt::filterState() const
{
    if (!m_dataSet || (m_dataSet->filter().isEmpty() && !m_dataSet->onFilterRecord))
        return FilterState::None;
    return m_dataSet->isFiltered() ? FilterState::On : FilterState::Off;
}

void TFrmPrintOpt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmPrintOpt::FormShow()
{
    fcImageForm1->applyShape();
    try {
        switchFilter();
    } catch (...) {
        ui::reportException();
    }
    DbExtTmpFilterChanged();
}

void TFrmPrintOpt::switchFilter()
{
    if (filterState() == FilterState::None)
        return;
    m_dataSet->setFiltered(!m_dataSet->isFiltered());
    emit PrintOptionsEvents::instance().filterToggled(m_dataSet, m_dataSet->isFiltered());
}

void TFrmPrintOpt::DbExtTmpFilterChanged()
{
    const FilterState state = filterState();
    fcImageBtnFilterOnOFF->setChecked(state == FilterState::On);
    fcImageBtnFilterOnOFF->setEnabled(state != FilterState::None);
    // -1 when the dataset cannot count.
    int count = -1;
    if (m_dataSet) {
        m_dataSet->disableControls();
        try {
            count = m_dataSet->recordCount();
        } catch (...) {
            count = -1;
        }
        m_dataSet->enableControls();
    }
    PanelMenge->setText(QString::number(count));
}

void TFrmPrintOpt::BtnFilterEditClick()
{
    try {
        if (m_dataSet)
            emit PrintOptionsEvents::instance().filterEditRequested(m_dataSet);
    } catch (...) {
        ui::reportException();
    }
    DbExtTmpFilterChanged();
}

void TFrmPrintOpt::fcImageBtnPrinterSetupClick()
{
    QPageSetupDialog dialog(&report::currentPrinter(), this);
    dialog.setWindowTitle(QStringLiteral("Drucker einstellen"));
    dialog.exec();
}

void TFrmPrintOpt::fcImageBtnFilterOnOFFClick()
{
    try {
        switchFilter();
    } catch (...) {
        ui::reportException();
    }
    DbExtTmpFilterChanged();
}

void TFrmPrintOpt::fcImageBtnOKClick()
{
    accept();
}

void TFrmPrintOpt::fcImageBtnCancelClick()
{
    reject();
}

QString PrintOptionsTableName(const data::DataSet* dataSet)
{
    if (!dataSet)
        return {};
    if (const auto* table = dynamic_cast<const data::Table*>(dataSet))
        return table->tableName();
    return dataSet->objectName();
}

bool ShowPrintOptions(data::DataSet* dataSet, const QString& caption)
{
    if (dataSet && !PostIfModified(*dataSet))
        return false;
    QCoreApplication::processEvents();
    TFrmPrintOpt dialog(dataSet, QApplication::activeWindow());
    dialog.setCaption(caption);
    return dialog.exec() == QDialog::Accepted;
}
