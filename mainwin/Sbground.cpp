#include "mainwin/Sbground.h"

#include "core/util/AppError.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/StarField.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace {
QPointer<TScrn> s_scrn;
} // namespace

TScrn *Scrn()
{
    return s_scrn.data();
}

void SetScrn(TScrn *form)
{
    s_scrn = form;
}

BackgroundKind ChooseBackground(bool noBackground, bool blackBackground, const QString &pictureFile, bool starfield)
{
    if (noBackground)
        return BackgroundKind::None;
    if (blackBackground)
        return BackgroundKind::Black;
    if (!pictureFile.isEmpty())
        return BackgroundKind::Picture;
    return starfield ? BackgroundKind::Starfield : BackgroundKind::Black;
}

bool IsBackgroundMouseMove(const QPoint &last, const QPoint &now)
{
    return qAbs(now.x() - last.x()) >= 3 && qAbs(now.y() - last.y()) >= 3;
}

TScrn::TScrn()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                           | Qt::WindowDoesNotAcceptFocus)
{
    // A window of its own, not a child window of the main window: those stay
    // above their owner, and this one must stay behind it.
    setObjectName(QStringLiteral("Scrn"));
    setWindowTitle(QStringLiteral("Heftarchiv"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    setFont(font);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setMouseTracking(true);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (QWidget *main = QApplication::activeWindow())
        screen = main->screen();
    if (screen)
        setGeometry(screen->geometry());
}

TScrn::~TScrn()
{
    if (s_scrn == this)
        s_scrn.clear();
}

void TScrn::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lower();
}

void TScrn::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void TScrn::StartStarfield()
{
    if (m_starfield)
        return;
    auto *stars = new TMJWStar(this);
    stars->setObjectName(QStringLiteral("MJWStarPanel"));
    stars->setFrameShape(QFrame::NoFrame);
    stars->setLineWidth(1);
    stars->setGeometry(rect());
    stars->setWarpInterval(5);
    connect(stars, &TMJWStar::mouseMoved, this, [this, stars](Qt::KeyboardModifiers shift, const QPoint &at) {
        const QPoint p = stars->mapTo(this, at);
        FormMouseMove(shift, p.x(), p.y());
    });
    m_starfield = stars;
    stars->show();
    stars->StartWarp();
}

void TScrn::StopStarfield()
{
    if (!m_starfield)
        return;
    endWarp();
    delete m_starfield.data();
    update();
}

void TScrn::LoadBackgroundImage(const QString &fileName)
{
    // The plain black bitmap is stretched by repeating its pixels: smoothing would only blur black.
    QPixmap black(10, 10);
    black.fill(Qt::black);
    if (!m_picture) {
        auto *picture = new TImage(this);
        picture->setObjectName(QStringLiteral("BackImage"));
        picture->setStretch(true);
        picture->setAttribute(Qt::WA_OpaquePaintEvent);
        picture->setGeometry(rect());
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
        picture->show();
        m_picture = picture;
    }
    try {
        if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) {
            m_picture->setPicture(black, Qt::FastTransformation);
            return;
        }
        QImageReader reader(fileName);
        const QImage image = reader.read();
        if (image.isNull())
            throw AppError(QStringLiteral("Das Hintergrundbild %1 kann nicht gelesen werden: %2")
                               .arg(fileName, reader.errorString()));
        m_picture->setPicture(QPixmap::fromImage(image));
    } catch (...) {
        m_picture->setPicture(black, Qt::FastTransformation);
        ui::reportException();
    }
}

void TScrn::ClearBackgroundImage()
{
    if (!m_picture)
        return;
    delete m_picture.data();
    update();
}

void TScrn::BringMinimizedFormsToFront()
{
    if (ui::ApplicationObject *app = ui::ApplicationObject::current(); app && app->isTerminating())
        return;
    for (QWidget *form : QApplication::topLevelWidgets())
        if (form != this && form->isMinimized())
            form->raise();
    emit minimizedFormsBroughtToFront();
}

void TScrn::FormMouseMove(Qt::KeyboardModifiers, int x, int y)
{
    // While the warp runs, moves are ignored (the warp ends on its timer).
    if (isWarping())
        return;
    const QPoint now(x, y);
    if (m_lastMouse == QPoint(-1, -1)) {
        m_lastMouse = now;
        return;
    }
    if (!IsBackgroundMouseMove(m_lastMouse, now))
        return;
    m_lastMouse = now;
    if (m_starfield) {
        m_starfield->setWarp(true);
        m_warpTimer.start(WarpMs, this);
        return;
    }
    BringMinimizedFormsToFront();
}

void TScrn::endWarp()
{
    m_warpTimer.stop();
    if (m_starfield)
        m_starfield->setWarp(false);
}

void TScrn::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_warpTimer.timerId())
        return QWidget::timerEvent(event);
    endWarp();
    BringMinimizedFormsToFront();
}

void TScrn::mouseMoveEvent(QMouseEvent *event)
{
    FormMouseMove(event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TScrn::mousePressEvent(QMouseEvent *event)
{
    // A click on the background changes nothing: it stays behind.
    event->accept();
    lower();
}

bool TScrn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseMove) {
        auto *move = static_cast<QMouseEvent *>(event);
        const QPoint p = m_picture->mapTo(this, move->position().toPoint());
        FormMouseMove(move->modifiers(), p.x(), p.y());
    } else if (watched == m_picture && event->type() == QEvent::MouseButtonPress) {
        lower();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
