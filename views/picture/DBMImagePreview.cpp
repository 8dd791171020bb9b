// The picture control's preview window: built for each opening, shown
// modally, with the navigator bar, turning, unfolding and its position in
// the registry.
#include "views/picture/DBMImage.h"

#include "core/util/UiHelpers.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/picture/GifPlayer.h"
#include "views/picture/Metafile.h"
#include "views/picture/PictureGeometry.h"
#include "views/picture/PreviewForm.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include <memory>

namespace {

QRect availableArea(const QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize frameExtra(const QWidget *window)
{
    return window->frameGeometry().size() - window->geometry().size();
}

} // namespace

void TDBMImage::ShowPreview()
{
    guarded([&] {
        if (m_picture.isEmpty())
            return;
        if (m_picture.isGif() && m_picture.frameCount() >= 2) {
            TGifPlayer player(m_picture.sourceBytes(), window());
            player.exec();
            return;
        }
        m_previewRotated = false;
        auto form = std::make_unique<TDBMPreviewForm>(*this, m_previewNavigator);
        m_previewForm = form.get();
        struct Finally {
            TDBMImage &control;
            ~Finally()
            {
                if (control.m_preVPosAutoSave) {
                    try {
                        control.SavePreviewPos();
                    } catch (...) {
                        ui::reportException();
                    }
                }
                control.m_previewOpen = false;
                control.m_previewForm = nullptr;
            }
        } finally{*this};
        try {
            m_previewForm->image()->setPicture(m_picture);
            m_picture.toImage([this](picture::ProgressStage stage, int percent) { PreviewImageProgress(stage, percent); });
        } catch (...) {
            ui::reportException();
        }
        if (m_picture.width() > 0) {
            setPreviewClientSize(m_picture.size() + previewExtra());
            UpdatePreviewCaption();
        }
        m_previewOpen = true;
        updatePreviewButtons();
        if (m_preVPosAutoSave)
            ReadPreviewPos();
        form->exec();
        m_preVLeftPos = form->x();
        m_preVTopPos = form->y();
    });
}

// The space of the window outside its preview panel: the navigator bar.
QSize TDBMImage::previewExtra() const
{
    if (!m_previewForm || !m_previewForm->navigatorPanel())
        return QSize(0, 0);
    return QSize(0, TDBMPreviewForm::kNavigatorHeight);
}

// A picture larger than the screen is shown smaller, in its proportions.
QSize TDBMImage::fittedToScreen(QSize size) const
{
    const TDBMPreviewForm *form = m_previewForm;
    const QRect area = form ? availableArea(form) : QRect();
    if (area.isEmpty())
        return size;
    const QSize limit = area.size() - frameExtra(form);
    const QSize extra = previewExtra();
    const QSize picturePart = size - extra;
    if ((size.width() <= limit.width() && size.height() <= limit.height()) || picturePart.width() <= 0
        || picturePart.height() <= 0)
        return size;
    const double factor = std::min(double(limit.width() - extra.width()) / picturePart.width(),
                                   double(limit.height() - extra.height()) / picturePart.height());
    return extra + QSize(std::max(1, int(picturePart.width() * factor)), std::max(1, int(picturePart.height() * factor)));
}

void TDBMImage::setPreviewClientSize(QSize size)
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form)
        return;
    size = fittedToScreen(size);
    if (form->size() != size)
        form->resize(size);
    keepPreviewOnScreen();
}

// A stored position, a turn or a larger picture may put the window off
// the screen; it is made to fit and moved back inside.
void TDBMImage::keepPreviewOnScreen()
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form)
        return;
    const QRect area = availableArea(form);
    if (area.isEmpty())
        return;
    if (form->frameGeometry().width() > area.width() || form->frameGeometry().height() > area.height())
        form->resize(fittedToScreen(form->size()));
    const QRect frame = form->frameGeometry();
    const int x = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        form->move(x, y);
}

void TDBMImage::UpdatePreviewCaption()
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form)
        return;
    const QSize panel = form->previewPanel()->size();
    const QString text = QStringLiteral("Vorschau") + QStringLiteral("-")
        + QStringLiteral(" (%1x%2)").arg(m_picture.height()).arg(m_picture.width()) + QStringLiteral(" gewählt ")
        + QStringLiteral(" (%1x%2)").arg(panel.height()).arg(panel.width());
    if (QFontMetrics(form->font()).horizontalAdvance(text) < panel.width())
        form->setWindowTitle(text);
    else
        form->setWindowTitle(QStringLiteral("Vorschau") + QStringLiteral("-gewählt ")
                             + QStringLiteral(" (%1x%2)").arg(panel.height()).arg(panel.width()));
}

void TDBMImage::PreviewImageProgress(picture::ProgressStage stage, int percentDone)
{
    if (!m_previewForm)
        return;
    if (stage == picture::ProgressStage::Running)
        m_previewForm->setWindowTitle(QStringLiteral("Vorschau") + QStringLiteral(" - ") + QStringLiteral("%1%").arg(percentDone));
    else
        UpdatePreviewCaption();
}

void TDBMImage::PreviewResize()
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form)
        return;
    UpdatePreviewCaption();
    if (!m_previewNavigator || !form->navigatorPanel())
        return;
    const int w = form->width() / 8;
    QToolButton *close = form->button(QStringLiteral("PrvCloseButton"));
    if (close && close->x() == 7 * w && close->width() == w)
        return;
    // First, Prior, Next, Last, Print, Landscape, SlideShow, Close from left to right.
    static const char *const order[] = {"PrvFirstButton", "PrvPriorButton", "PrvNextButton", "PrvLastButton",
                                        "PrvPrintButton", "PrvLandscapeButton", "PrvSlideShowButton", "PrvCloseButton"};
    const int height = form->navigatorPanel()->height();
    for (int i = 0; i < 8; ++i)
        if (QToolButton *b = form->button(QString::fromLatin1(order[i])))
            b->setGeometry(i * w, 0, w, height);
}

void TDBMImage::PreviewShow()
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form)
        return;
    form->setRememberedClientHeight(form->height());
    form->resize(form->width(), 50);
    form->move(m_preVLeftPos, m_preVTopPos);
    keepPreviewOnScreen();
}

void TDBMImage::PreviewActivate()
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form || m_unfolding)
        return;
    const int remembered = form->rememberedClientHeight();
    if (remembered <= 0)
        return;
    m_unfolding = true;
    // The window unfolds downwards.
    while (m_previewForm == form && form->height() < remembered - 20) {
        form->resize(form->width(), form->height() + 20);
        Delay(1);
    }
    if (m_previewForm == form) {
        form->resize(form->width(), remembered);
        keepPreviewOnScreen();
        // What the screen holds is the height to return to.
        form->setRememberedClientHeight(form->height());
    }
    m_unfolding = false;
}

void TDBMImage::FitPreviewWindow(bool rotated)
{
    if (!m_previewForm || !m_picture.hasGraphic() || m_picture.width() <= 0)
        return;
    m_previewRotated = rotated;
    const QSize extra = previewExtra();
    // Turned, the picture's height lies across the window.
    const QSize size = rotated ? QSize(m_picture.height() + extra.width(), m_picture.width() + extra.height())
                               : m_picture.size() + extra;
    setPreviewClientSize(size);
}

void TDBMImage::PreviewLandscapeClick()
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form)
        return;
    try {
        const QPoint at = form->pos();
        form->move(at.y(), at.x());
        form->resize(form->height(), form->width());
        // Only the preview turns: its picture becomes a bitmap, the stored picture stays.
        const picture::Picture shown = form->image()->picture();
        QImage turned = shown.toImage();
        picture::RotateBitmap90(turned);
        form->image()->setPicture(picture::Picture::fromBitmap(std::move(turned)));
        FitPreviewWindow(!m_previewRotated);
        keepPreviewOnScreen();
    } catch (...) {
        ui::reportException();
    }
}

void TDBMImage::RefreshPreview()
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form)
        return;
    if (!m_picture.hasGraphic()) {
        form->image()->setPicture({});
        return;
    }
    try {
        FitPreviewWindow(false);
        form->image()->setPicture(m_picture);
        m_picture.toImage([this](picture::ProgressStage stage, int percent) { PreviewImageProgress(stage, percent); });
        UpdatePreviewCaption();
        if (!form->isActiveWindow()) {
            form->raise();
            form->activateWindow();
        }
    } catch (...) {
        ui::reportException();
    }
}

void TDBMImage::PreviewButtonClick(QObject *button)
{
    try {
        const QString name = button ? button->objectName() : QString();
        if (name == QLatin1String("PrvPrintButton")) {
            PrintPicture();
            return;
        }
        if (name == QLatin1String("PrvCloseButton")) {
            stopSlideShow();
            if (m_previewForm)
                m_previewForm->reject();
            return;
        }
        if (!dataSource())
            return;
        data::DataSet *ds = navigationDataSet();
        if (!ds)
            return;
        if (name == QLatin1String("PrvFirstButton")) {
            DoPrevNavBeforeAction(TNavigateBtn::nbFirst);
            ds->first();
        } else if (name == QLatin1String("PrvPriorButton")) {
            DoPrevNavBeforeAction(TNavigateBtn::nbPrior);
            ds->prior();
        } else if (name == QLatin1String("PrvNextButton")) {
            DoPrevNavBeforeAction(TNavigateBtn::nbNext);
            ds->next();
        } else if (name == QLatin1String("PrvLastButton")) {
            DoPrevNavBeforeAction(TNavigateBtn::nbLast);
            ds->last();
        } else {
            return;
        }
        RefreshPreview();
    } catch (...) {
        ui::reportException();
    }
}

bool TDBMImage::PreviewKeyPress(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    if (m_slideShowRunning)
        stopSlideShow();
    else if (m_previewForm)
        m_previewForm->reject();
    return true;
}

bool TDBMImage::PreviewKeyDown(int key)
{
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_End && key != Qt::Key_Home)
        return false;
    if (!dataSource())
        return true;
    if (m_previewNavigator) {
        if (data::DataSet *ds = navigationDataSet()) {
            if (key == Qt::Key_PageUp)
                ds->prior();
            else if (key == Qt::Key_PageDown)
                ds->next();
            else if (key == Qt::Key_End)
                ds->last();
            else
                ds->first();
        }
    }
    RefreshPreview();
    return true;
}

void TDBMImage::updatePreviewButtons()
{
    TDBMPreviewForm *form = m_previewForm;
    if (!form || !m_previewOpen)
        return;
    const data::DataSet *ds = navigationDataSet();
    const bool active = isEnabled() && ds && ds->isActive();
    const bool back = active && !ds->bof();
    const bool forward = active && !ds->eof();
    for (const char *name : {"PrvFirstButton", "PrvPriorButton"})
        if (QToolButton *b = form->button(QString::fromLatin1(name)))
            b->setEnabled(back);
    for (const char *name : {"PrvNextButton", "PrvLastButton"})
        if (QToolButton *b = form->button(QString::fromLatin1(name)))
            b->setEnabled(forward);
}
