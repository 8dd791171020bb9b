#include "views/picture/DBMImage.h"

#include "core/util/AppError.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "views/picture/Metafile.h"
#include "views/picture/PictureGeometry.h"
#include "views/picture/PictureLoader.h"
#include "views/picture/PreviewForm.h"
#include "views/picture/QtCodecs.h"
#include "views/picture/Resampler.h"
#include "views/picture/ShownCoverCache.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

QString PreviewPosKey;

namespace {

QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(QFileInfo(fileName).fileName()));
    return file.readAll();
}

} // namespace

TDBMImage::TDBMImage(QWidget *parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(105, 105);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_dataLink.onDataChange = [this] { DataChange(); };
    m_dataLink.onUpdateData = [this] { UpdateData(); };
    CreatePopupMenu();
    m_popupOptions = defaultPopupOptions();
    m_slideShowTimer.setSingleShot(true);
    connect(&m_slideShowTimer, &QTimer::timeout, this, [this] { guarded([this] { slideShowStep(); }); });
}

TDBMImage::~TDBMImage()
{
    stopSlideShow();
    m_dataLink.onDataChange = nullptr;
    m_dataLink.onUpdateData = nullptr;
    m_dataLink.setDataSource(nullptr);
    m_scrollLink.setDataSource(nullptr);
}

TDBMImagePopupOptions TDBMImage::defaultPopupOptions()
{
    return TDBMImagePopupOptions(0x7F);
}

// ---------------------------------------------------------------- properties

void TDBMImage::setAutoDisplay(bool on)
{
    if (m_autoDisplay == on)
        return;
    m_autoDisplay = on;
    if (on)
        guarded([this] { LoadPicture(); });
}

void TDBMImage::setBorderStyle(TBorderStyle style)
{
    if (style == TBorderStyle::bsSingle)
        m_transparent = false;
    m_borderStyle = style;
    setFrameStyle(style == TBorderStyle::bsSingle ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
    update();
}

void TDBMImage::setCenter(bool on)
{
    if (m_center == on)
        return;
    m_center = on;
    update();
}

void TDBMImage::setStretch(bool on)
{
    if (m_stretch == on)
        return;
    m_stretch = on;
    update();
}

void TDBMImage::setTransparent(bool on)
{
    if (on)
        setBorderStyle(TBorderStyle::bsNone);
    if (m_transparent == on)
        return;
    m_transparent = on;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    PictureChanged();
}

void TDBMImage::setReadOnly(bool on)
{
    m_dataLink.setReadOnly(on);
    updateDropTarget();
}

void TDBMImage::setAcceptFiles(bool on)
{
    m_acceptFiles = on;
    updateDropTarget();
}

void TDBMImage::updateDropTarget()
{
    setAcceptDrops(m_acceptFiles && !readOnly());
}

void TDBMImage::setWallpaper(const picture::Picture &wallpaper)
{
    guarded([&] {
        const bool showsWallpaper = !m_wallpaper.isEmpty() && m_picture.isSameAs(m_wallpaper);
        m_wallpaper = wallpaper;
        // The wallpaper takes the place of a missing picture only: it must never
        // replace a loaded one, which would then be written to the record.
        if (!m_pictureLoaded || m_picture.isEmpty() || showsWallpaper) {
            m_picture = m_wallpaper;
            m_pictureLoaded = !m_picture.isEmpty();
            update();
        }
    });
}

QString TDBMImage::emptyText() const
{
    const data::Field *f = field();
    return QLatin1Char('(') + (f ? f->displayLabel() : objectName()) + QLatin1Char(')');
}

void TDBMImage::setShownPicture(const picture::Picture &picture)
{
    m_picture = picture;
    PictureChanged();
}

void TDBMImage::DoProgress(picture::ProgressStage stage, int percentDone)
{
    if (onProgress)
        onProgress(*this, stage, percentDone);
}

void TDBMImage::DoPrevNavBeforeAction(TNavigateBtn button)
{
    if (onPrevNavBeforeAction)
        onPrevNavBeforeAction(*this, button);
}

// ---------------------------------------------------------------- loading

picture::Picture TDBMImage::LoadPictureFromField()
{
    data::Field *f = field();
    if (!f || !f->isBlob() || f->isNull())
        return {};
    QByteArray blob;
    try {
        blob = f->asBytes();
    } catch (...) {
        ui::reportException();
        return {};
    }
    picture::PictureLoadOptions options;
    if (m_stretch)
        options.displaySize = contentsRect().size();
    options.progress = [this](picture::ProgressStage stage, int percent) { DoProgress(stage, percent); };
    if (m_stretch && !options.displaySize.isEmpty() && picture::RecognisePictureFormat(blob) == picture::PictureKind::Jpeg)
        return LoadStretchedJpeg(blob, options);
    return picture::LoadPictureFromBytes(blob, m_jpegDecoder, options);
}

void TDBMImage::LoadPicture()
{
    data::Field *f = field();
    if (m_pictureLoaded || !f || !f->isBlob())
        return;
    picture::Picture loaded;
    try {
        loaded = LoadPictureFromField();
    } catch (...) {
        // An invalid metafile: reported, the control stays empty.
        ui::reportException();
        return;
    }
    if (!loaded.isEmpty()) {
        guarded([&] { setShownPicture(loaded); });
        return;
    }
    // What no format recognised is read as a bitmap. A bitmap found there is
    // shown; the rest reports "Bitmap ist ungültig" and leaves the control empty.
    try {
        const picture::Picture fallback = picture::LoadBitmapFallback(f->isNull() ? QByteArray() : f->asBytes());
        setShownPicture(fallback);
        m_pictureLoaded = !fallback.isEmpty();
    } catch (...) {
        m_picture = {};
        m_pictureLoaded = false;
        ui::reportException();
    }
    update();
}

// ---------------------------------------------------------------- data events

void TDBMImage::DataChange()
{
    guarded([this] {
        const bool wasBlank = m_picture.isEmpty() || m_picture.isSameAs(m_wallpaper);
        m_picture = {};
        m_stretchCache = {};
        m_pictureLoaded = false;
        if (m_autoDisplay) {
            const data::Field *f = field();
            // A record without a picture after one without: the control looks the same, so it is not painted again.
            if (wasBlank && (!f || !f->isBlob() || f->isNull()))
                return;
            LoadPicture();
        }
        update();
    });
    updatePreviewButtons();
}

void TDBMImage::PictureChanged()
{
    if (m_pictureLoaded)
        m_dataLink.modified();
    m_pictureLoaded = true;
    update();
}

void TDBMImage::UpdateData()
{
    guarded([this] {
        data::Field *f = field();
        if (!f)
            return;
        // Without a picture the control could not read what the field holds:
        // writing back must not clear those bytes.
        if (!m_picture.hasGraphic() || m_picture.isEmpty() || m_picture.isSameAs(m_wallpaper))
            return;
        f->setAsBytes(m_picture.storedBytes());
    });
}

data::DataSet *TDBMImage::navigationDataSet() const
{
    if (data::DataSet *ds = m_scrollLink.dataSet())
        return ds;
    return m_dataLink.dataSet();
}

// ---------------------------------------------------------------- painting

QImage TDBMImage::ResampleForStretch(const picture::Picture &picture, QSize size)
{
    if (m_stretchCache.picture.isSameAs(picture) && m_stretchCache.size == size && !m_stretchCache.image.isNull())
        return m_stretchCache.image;
    const QImage source = picture.imageAtLeast(size);
    if (source.size() == size) {
        m_stretchCache = {picture, size, source};
        return source;
    }
    QImage image = picture::Resample(source, size, picture::ResampleFilter::Lanczos3);
    m_stretchCache = {picture, size, image};
    // Kept for the next time the same JPEG is shown at this size (a JPEG held smaller than its own size only).
    if (picture.isJpeg() && picture::JpegDecoder::scaleNumerator(picture.size(), size) < 8)
        picture::ShownCoverCache::insert(picture::ShownCoverCache::keyFor(picture.sourceBytes(), size),
                                         {image, picture.size()});
    return image;
}

picture::Picture TDBMImage::LoadStretchedJpeg(const QByteArray &blob, const picture::PictureLoadOptions &options)
{
    using picture::ShownCoverCache;
    const QSize size = options.displaySize;
    const ShownCoverCache::Key key = ShownCoverCache::keyFor(blob, size);
    if (const std::optional<ShownCoverCache::Entry> shown = ShownCoverCache::find(key)) {
        // Held at the control's size, as a JPEG decoded smaller is: its own size is decoded when it is asked for.
        const int scale = picture::JpegDecoder::scaleNumerator(shown->naturalSize, size);
        if (scale < 8)
            return picture::Picture::fromJpeg(blob, shown->naturalSize, shown->image, scale);
    }
    return picture::LoadPictureFromBytes(blob, m_jpegDecoder, options);
}

void TDBMImage::drawPicture(QPainter &painter, const picture::Picture &picture, const QRect &client)
{
    const QColor brush = palette().color(backgroundRole());
    if (picture.isEmpty()) {
        painter.fillRect(client, brush);
        return;
    }
    if (m_stretch && !picture.isMetafile()) {
        painter.drawImage(client.topLeft(), ResampleForStretch(picture, client.size()));
        return;
    }
    // At its own size: metafiles also when stretched, at the top left then.
    QRect target = m_stretch ? QRect(QPoint(0, 0), picture.size())
                             : picture::NaturalPictureRect(picture.size(), client.size(), m_center);
    target.translate(client.topLeft());
    painter.save();
    painter.setClipRect(client);
    if (m_transparent) {
        // nothing under the picture is painted
    } else {
        QRegion rest(client);
        rest -= target;
        for (const QRect &r : rest)
            painter.fillRect(r, brush);
    }
    if (const picture::Metafile *metafile = picture.metafile()) {
        painter.fillRect(target, Qt::white);
        metafile->play(painter, target);
    } else {
        painter.drawImage(target, picture.toImage());
    }
    painter.restore();
}

void TDBMImage::paintEvent(QPaintEvent *)
{
    if (m_painting)
        return;
    QPainter painter(this);
    drawFrame(&painter);
    const QRect client = contentsRect();
    const QColor brush = palette().color(backgroundRole());
    try {
        if (m_pictureLoaded) {
            const picture::Picture &copy = m_picture.isEmpty() ? m_wallpaper : m_picture;
            m_painting = true;
            drawPicture(painter, copy, client);
            m_painting = false;
        } else {
            if (m_picture.isEmpty() && !m_wallpaper.isEmpty()) {
                m_picture = m_wallpaper;
                m_pictureLoaded = true;
                drawPicture(painter, m_picture, client);
            } else {
                painter.fillRect(client, brush);
                if (m_picture.isEmpty()) {
                    painter.setFont(font());
                    painter.setPen(palette().color(QPalette::Text));
                    const QString text = emptyText();
                    const QFontMetrics metrics(font());
                    const QPoint at(client.left() + (client.width() - metrics.horizontalAdvance(text)) / 2,
                                    client.top() + (client.height() - metrics.height()) / 2);
                    painter.drawText(QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())), Qt::AlignLeft | Qt::AlignTop,
                                     text);
                }
            }
        }
    } catch (...) {
        m_painting = false;
        painter.fillRect(client, brush);
    }
    if (window()->focusWidget() == this && hasFocus()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(client.adjusted(0, 0, -1, -1));
    }
}

void TDBMImage::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    update();
}

void TDBMImage::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_pictureLoaded)
        update();
}

// ---------------------------------------------------------------- keys, mouse, focus

void TDBMImage::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = event->key();
    bool handled = true;
    guarded([&] {
        if (key == Qt::Key_Insert && mods == Qt::ShiftModifier)
            PasteFromClipboard();
        else if (key == Qt::Key_Insert && mods == Qt::ControlModifier)
            CopyToClipboard();
        else if (key == Qt::Key_Delete && mods == Qt::ShiftModifier)
            CutToClipboard();
        else if (key == Qt::Key_C && mods == Qt::ControlModifier)
            CopyToClipboard();
        else if (key == Qt::Key_V && mods == Qt::ControlModifier)
            PasteFromClipboard();
        else if (key == Qt::Key_X && mods == Qt::ControlModifier)
            CutToClipboard();
        else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier)
            LoadPicture();
        else if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
            if (m_slideShowRunning)
                stopSlideShow();
            else
                m_dataLink.reset(); // the field's stored picture shows again
        } else
            handled = false;
    });
    if (handled)
        event->accept();
    else
        QFrame::keyPressEvent(event);
}

void TDBMImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && focusPolicy() != Qt::NoFocus && isEnabled())
        setFocus(Qt::MouseFocusReason);
    QFrame::mousePressEvent(event);
}

void TDBMImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    guarded([this] { LoadPicture(); });
    QFrame::mouseDoubleClickEvent(event);
}

void TDBMImage::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    update();
}

void TDBMImage::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    // Another window taking over, or a popup, is not leaving the control.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        update();
        return;
    }
    stopSlideShow();
    data::DataSet *ds = m_dataLink.dataSet();
    if (ds && ds->isEditing()) {
        try {
            m_dataLink.updateRecord();
        } catch (...) {
            if (isVisible() && isEnabled())
                setFocus(Qt::OtherFocusReason);
            ui::reportException();
            return;
        }
    }
    update();
}

void TDBMImage::contextMenuEvent(QContextMenuEvent *event)
{
    guarded([&] {
        PopupMenuPopup();
        m_popupMenu->exec(event->globalPos());
    });
}

// ---------------------------------------------------------------- dropped files

void TDBMImage::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptDrops() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TDBMImage::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    event->acceptProposedAction();
    guarded([&] { DropFiles(paths); });
}

void TDBMImage::DropFiles(const QStringList &paths)
{
    guarded([&] {
        if ((m_acceptFiles && readOnly()) || paths.isEmpty())
            return;
        const QString &path = paths.first();
        if (!picture::IsPictureFileExtension(path)) {
            ui::MessageService::information(picture::UnknownExtensionMessage(path));
            return;
        }
        if (!m_dataLink.edit())
            return;
        if (picture::FileExtensionWithoutDot(path).toUpper() == QLatin1String("BMP")) {
            QImage image = picture::DecodeBitmap(readFile(path));
            if (image.isNull())
                throw AppError(picture::InvalidBitmapMessage());
            setShownPicture(picture::Picture::fromBitmap(std::move(image)));
        } else {
            const QByteArray bytes = readFile(path);
            data::Field *f = field();
            f->clear();
            f->setAsBytes(bytes);
        }
        m_dataLink.modified();
    });
}
