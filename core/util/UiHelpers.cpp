#include "core/util/UiHelpers.h"

#include "core/util/SystemInfo.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/ScreenCursor.h"
#include "platform/widgets/SilentAbort.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace {
int s_waitNesting = 0;
std::optional<Qt::CursorShape> s_cursorBeforeWait;
} // namespace

void Delay(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (!QCoreApplication::instance()) {
        QThread::msleep(milliseconds);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::AllEvents);
}

void StartWait()
{
    if (s_waitNesting == 0) {
        s_cursorBeforeWait = ui::ScreenCursor::shape();
        ui::ScreenCursor::set(Qt::WaitCursor);
    }
    ++s_waitNesting;
}

void StopWait()
{
    if (s_waitNesting <= 0)
        return;
    if (--s_waitNesting == 0)
        ui::ScreenCursor::set(s_cursorBeforeWait);
}

int WaitNesting()
{
    return s_waitNesting;
}

void NotImplemented()
{
    ui::ScreenCursor::set(std::nullopt);
    ui::MessageService::information(QStringLiteral("Funktion noch nicht implementiert."));
    throw ui::SilentAbort();
}

void CenterForm(QWidget *control)
{
    if (!control)
        return;
    QRect area;
    QSize size;
    if (control->isWindow()) {
        const QScreen *screen = control->screen() ? control->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->geometry();
        size = control->frameGeometry().size();
    } else if (QWidget *parent = control->parentWidget()) {
        area = parent->contentsRect();
        size = control->size();
    } else {
        return;
    }
    const int left = std::max(0, (area.width() - size.width()) / 2);
    const int top = std::max(0, (area.height() - size.height()) / 2);
    control->move(area.left() + left, area.top() + top);
}

XPMenuColors XPMenuColorsFor(bool vista)
{
    if (vista)
        return {QColor(219, 236, 243), QColor(219, 236, 243), QColor(168, 216, 235),
                QColor(240, 240, 240), QColor(168, 216, 235), QColor(240, 240, 240)};
    return {QColor(206, 211, 231), QColor(206, 211, 231), QColor(115, 113, 156),
            QColor(249, 248, 247), QColor(115, 113, 156), QColor(230, 226, 223)};
}

void SetXPMenuColors(QMenu *menu)
{
    if (!menu)
        return;
    const XPMenuColors c = XPMenuColorsFor(IsVista());
    menu->setStyleSheet(QStringLiteral("QMenu { background-color: %1; border: 1px solid %2; }"
                                       "QMenu::item:selected { border: 1px solid %2; background: "
                                       "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %3, stop:1 %4); }"
                                       "QMenu::indicator { background-color: %5; }"
                                       // A styled indicator loses the style's check mark: the checked
                                       // item gets a filled box instead, wide enough to be seen.
                                       "QMenu::item { padding: 3px 20px 3px 22px; }"
                                       "QMenu::indicator { width: 12px; height: 12px; left: 4px; }"
                                       "QMenu::indicator:checked { width: 6px; height: 6px; border: 3px solid %5; background-color: palette(text); }"
                                       "QMenu::icon { background-color: %6; }")
                            .arg(c.background.name(), c.border.name(), c.gradientStart.name(),
                                 c.gradientEnd.name(), c.checkBackground.name(), c.iconBackground.name()));
}
