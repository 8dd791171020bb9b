#include "core/datamodule/WaitEnd.h"

#include "core/datamodule/JobState.h"
#include "core/util/UiHelpers.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/ImageForm.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

TFrmWaitEnd *s_waitEnd = nullptr;

QScreen *mainWindowScreen()
{
    if (QWidget *active = QApplication::activeWindow())
        return active->screen();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !dynamic_cast<TFrmWaitEnd *>(widget))
            return widget->screen();
    }
    return QGuiApplication::primaryScreen();
}

// Frees the shown window; the job state is left to the caller.
void freeWaitWindow()
{
    TFrmWaitEnd *window = s_waitEnd;
    s_waitEnd = nullptr;
    try {
        delete window;
    } catch (...) {
        ui::reportException();
    }
}

void minimiseApplication()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow())
            widget->showMinimized();
    }
}

} // namespace

TFrmWaitEnd::TFrmWaitEnd(bool stayOnTop)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::Widget))
{
    setObjectName(QStringLiteral("FrmWaitEnd"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Shown without taking the focus from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ClientWidth, ClientHeight);

    fcImageFormWaitEnd = new TfcImageForm(this);
    fcImageFormWaitEnd->setObjectName(QStringLiteral("fcImageFormWaitEnd"));
    fcImageFormWaitEnd->setPicture(picture());
    fcImageFormWaitEnd->setTransparentColor(QColor::fromRgb(TransparentColor));
    fcImageFormWaitEnd->setDragEnabled(true);
    fcImageFormWaitEnd->setDragTolerance(5);

    LabelInfoTxt = new QLabel(this);
    LabelInfoTxt->setObjectName(QStringLiteral("LabelInfoTxt"));
    LabelInfoTxt->setGeometry(114, 25, 479, 40);
    LabelInfoTxt->setAlignment(Qt::AlignCenter);
    LabelInfoTxt->setWordWrap(true);
    LabelInfoTxt->setAttribute(Qt::WA_TranslucentBackground);
    LabelInfoTxt->setAutoFillBackground(false);
    // The picture is the handle: a press on the text drags the window too.
    LabelInfoTxt->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    LabelInfoTxt->setFont(font);
    QPalette palette = LabelInfoTxt->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 255));
    LabelInfoTxt->setPalette(palette);
    LabelInfoTxt->setText(builtInText());

    placeOnMainScreen();
}

QString TFrmWaitEnd::builtInText()
{
    return QStringLiteral("Bitte warten Sie während die Heftarchiv beendet wird");
}

QPixmap TFrmWaitEnd::picture()
{
    QPixmap pixmap(ClientWidth, ClientHeight);
    pixmap.fill(QColor::fromRgb(TransparentColor));
    QPainter painter(&pixmap);
    // Painted without smoothing, so the edge holds no blend of the cut-out colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(2, 2, ClientWidth - 4, ClientHeight - 4), 40, 40);
    QLinearGradient gradient(0, 0, 0, ClientHeight);
    gradient.setColorAt(0.0, QColor(40, 48, 96));
    gradient.setColorAt(0.5, QColor(12, 16, 48));
    gradient.setColorAt(1.0, QColor(40, 48, 96));
    painter.fillPath(outline, gradient);
    painter.setPen(QPen(QColor(0, 160, 200), 2));
    painter.drawPath(outline);
    // An hourglass left of the text.
    painter.setPen(QPen(QColor(0, 255, 255), 2));
    const QPolygon glass({QPoint(60, 22), QPoint(90, 22), QPoint(60, 68), QPoint(90, 68)});
    painter.drawPolyline(glass);
    painter.drawLine(60, 22, 90, 68);
    painter.drawLine(90, 22, 60, 68);
    return pixmap;
}

void TFrmWaitEnd::placeOnMainScreen()
{
    if (QScreen *screen = mainWindowScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + qMax(0, (area.width() - width()) / 2), area.y() + qMax(0, (area.height() - height()) / 2));
    }
}

bool ShowWaitEnd(bool minimise, const QString &text, bool stayOnTop)
{
    // An older window makes way for the new one; the job goes on meanwhile.
    if (s_waitEnd)
        freeWaitWindow();
    if (minimise)
        minimiseApplication();
    try {
        s_waitEnd = new TFrmWaitEnd(stayOnTop);
        if (!text.isEmpty())
            s_waitEnd->LabelInfoTxt->setText(text);
        s_waitEnd->fcImageFormWaitEnd->applyShape();
        JobState::instance().setShown(JobWindow::WaitWindow, true);
        s_waitEnd->show();
        s_waitEnd->repaint();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return true;
    } catch (...) {
        HideWaitEnd();
        return false;
    }
}

void HideWaitEnd()
{
    if (s_waitEnd)
        freeWaitWindow();
    JobState::instance().setShown(JobWindow::WaitWindow, false);
}

TFrmWaitEnd *FrmWaitEnd()
{
    return s_waitEnd;
}

void WaitEndIndicator::show(const QString &text)
{
    ShowWaitEnd(false, text, true);
}

void WaitEndIndicator::hide()
{
    HideWaitEnd();
}

void WaitEndIndicator::pause(int milliseconds)
{
    Delay(milliseconds);
}
