// The picture control's popup menu and its commands: files, printing,
// deleting, converting to JPEG and the slide show over the records.
#include "views/picture/DBMImage.h"

#include "core/util/AppError.h"
#include "platform/system/RegistryStore.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "views/picture/Metafile.h"
#include "views/picture/PictureGeometry.h"
#include "views/picture/PictureLoader.h"
#include "views/picture/PreviewForm.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

namespace {

const int kMinSlideShowIntervall = 80;

QString allPicturesFilter()
{
    QString mask = picture::PictureFileMask();
    mask.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QStringLiteral("Alle Bilddateien (%1)").arg(mask);
}

QString filterFor(picture::PictureKind kind)
{
    switch (kind) {
    case picture::PictureKind::Bitmap: return QStringLiteral("Bitmaps (*.bmp)");
    case picture::PictureKind::Jpeg: return QStringLiteral("JPEG-Grafikdatei (*.jpg *.jpeg)");
    case picture::PictureKind::Gif: return QStringLiteral("GIF-Bild (*.gif)");
    default: break;
    }
    return QStringLiteral("%1;;Metadateien (*.wmf);;JPEG-Grafikdatei (*.jpg *.jpeg);;GIF-Bild (*.gif);;Bitmaps (*.bmp)")
        .arg(allPicturesFilter());
}

QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(QFileInfo(fileName).fileName()));
    return file.readAll();
}

QString applicationTitle()
{
    const ui::ApplicationObject *app = ui::ApplicationObject::current();
    return app ? app->title() : QString();
}

} // namespace

// ---------------------------------------------------------------- popup menu

void TDBMImage::CreatePopupMenu()
{
    m_popupMenu = new QMenu(this);
    const QStringList captions = {QStringLiteral("Vorschau"),
                                  QStringLiteral("Aus Datei &laden..."),
                                  QStringLiteral("&In Datei speichern..."),
                                  QStringLiteral("Drucken"),
                                  QStringLiteral("Entf"),
                                  QStringLiteral("Einfügen aus Clipboard"),
                                  QStringLiteral("Kopie zum Clipboard"),
                                  QStringLiteral("In JPG konvertieren"),
                                  QStringLiteral("SlideShow ") + QStringLiteral("[") + QStringLiteral("Esc")
                                      + QStringLiteral("-") + QStringLiteral("Ende") + QStringLiteral("]")};
    for (int i = 0; i < PopupItemCount; ++i) {
        QAction *item = m_popupMenu->addAction(captions[i]);
        item->setCheckable(false);
        connect(item, &QAction::triggered, this, [this, i] { guarded([&] { PopupItemClick(i); }); });
        m_popupItems[size_t(i)] = item;
    }
}

void TDBMImage::PopupMenuPopup()
{
    static const TDBMImagePopupOption options[PopupItemCount] = {
        mipoPopupPreviewLabel, mipoPopupLoadFromFile, mipoPopupSaveToFile, mipoPopupToPrinter, mipoPopupDel,
        mipoPopupPasteFromClipBoard, mipoPopupCopyToClipBoard, TDBMImagePopupOption(0), mipoRunSlideShow};
    for (int i = 0; i < PopupItemCount; ++i)
        if (i != ConvertToJpegItem)
            m_popupItems[size_t(i)]->setVisible(m_popupOptions.testFlag(options[i]));
    if (readOnly()) {
        for (PopupItem item : {LoadFromFileItem, DeleteItem, PasteItem, ConvertToJpegItem})
            m_popupItems[size_t(item)]->setEnabled(false);
        return;
    }
    // Items a read-only control disabled before are enabled again.
    m_popupItems[LoadFromFileItem]->setEnabled(true);
    m_popupItems[DeleteItem]->setEnabled(true);
    m_popupItems[PasteItem]->setEnabled(CanPastePicture());
    m_popupItems[ConvertToJpegItem]->setEnabled(m_picture.isBitmap() && !m_picture.isEmpty());
}

void TDBMImage::PopupItemClick(int index)
{
    switch (index) {
    case PreviewItem: ShowPreview(); break;
    case LoadFromFileItem: LoadFromFileCommand(); break;
    case SaveToFileItem: SaveToFileCommand(); break;
    case PrintItem: PrintPicture(); break;
    case DeleteItem: DeletePicture(); break;
    case PasteItem: PasteFromClipboard(); break;
    case CopyItem: CopyToClipboard(); break;
    case ConvertToJpegItem: ConvertToJpeg(); break;
    case SlideShowItem: ToggleSlideShow(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- files

void TDBMImage::LoadFromFileCommand()
{
    guarded([&] {
        QFileDialog dialog(this, QStringLiteral("Bild laden"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setOption(QFileDialog::DontResolveSymlinks);
        dialog.setNameFilters(filterFor(picture::PictureKind::None).split(QStringLiteral(";;")));
        const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        const QString fileName = chosen ? dialog.selectedFiles().first() : QString();
        update();
        if (chosen)
            LoadPictureFromFile(fileName);
    });
}

void TDBMImage::LoadPictureFromFile(const QString &fileName)
{
    guarded([&] {
        if (!picture::IsPictureFileExtension(fileName))
            throw AppError(picture::UnknownExtensionMessage(fileName));
        if (!m_dataLink.edit())
            return;
        QByteArray bytes;
        try {
            bytes = readFile(fileName);
            // The file must show as a picture before it replaces the stored one.
            picture::LoadPictureFile(bytes, fileName);
        } catch (...) {
            ui::reportException();
            return;
        }
        data::Field *f = field();
        f->clear();
        f->setAsBytes(bytes);
        update();
    });
}

void TDBMImage::SaveToFileCommand()
{
    guarded([&] {
        if (m_picture.isEmpty())
            return;
        QFileDialog dialog(this, QStringLiteral("Bild speichern"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog.setNameFilters(filterFor(m_picture.kind()).split(QStringLiteral(";;")));
        if (m_picture.isBitmap() || m_picture.isJpeg() || m_picture.isGif())
            dialog.setDefaultSuffix(m_picture.fileSuffix());
        dialog.selectFile(QStringLiteral("(Unbekannt)"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        SavePictureToFile(dialog.selectedFiles().first());
    });
}

void TDBMImage::SavePictureToFile(const QString &fileName)
{
    guarded([&] {
        if (m_picture.isEmpty())
            return;
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(m_picture.storedBytes()) < 0 || !file.flush())
            throw AppError(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(QFileInfo(fileName).fileName()));
    });
}

// ---------------------------------------------------------------- printing

void TDBMImage::PrintPicture()
{
    guarded([&] {
        if (m_picture.isEmpty())
            return;
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        PrintPictureOn(printer);
    });
}

void TDBMImage::PrintPictureOn(QPrinter &printer)
{
    guarded([&] {
        // An open preview prints what it shows, turned or not.
        const picture::Picture printed = m_previewOpen && m_previewForm ? m_previewForm->image()->picture() : m_picture;
        if (printed.isEmpty())
            return;
        printer.setDocName(applicationTitle());
        QPainter painter;
        if (!painter.begin(&printer))
            throw AppError(QStringLiteral("Der Drucker kann nicht benutzt werden"));
        struct EndDocument {
            QPainter &painter;
            ~EndDocument() { painter.end(); }
        } end{painter};
        if (const picture::Metafile *metafile = printed.metafile()) {
            // At its own size: its frame in inches on the printer's resolution.
            const double dpi = printer.resolution();
            const QSizeF size(metafile->bounds().width() * dpi / metafile->unitsPerInch(),
                              metafile->bounds().height() * dpi / metafile->unitsPerInch());
            metafile->play(painter, QRectF(QPointF(0, 0), size));
            return;
        }
        const QImage image = printed.toImage();
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        const QSizeF fitted = picture::FitPictureToPage(image.width(), image.height(), page.width(), page.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, int(fitted.width()), int(fitted.height())), image, image.rect());
    });
}

// ---------------------------------------------------------------- delete and convert

void TDBMImage::DeletePicture()
{
    guarded([&] {
        data::Field *f = field();
        if (!f || !f->isBlob() || f->isNull())
            return;
        if (ui::MessageService::show(ui::MessageType::Confirmation, QStringLiteral("Bild aus der Datenbank wirklich löschen?"),
                                     ui::MessageButton::Yes | ui::MessageButton::No)
            != ui::MessageButton::Yes)
            return;
        CutToClipboard();
    });
}

void TDBMImage::ConvertToJpeg()
{
    guarded([&] {
        if (m_picture.isEmpty() || !m_dataLink.edit())
            return;
        picture::JpegEncodeOptions options;
        options.quality = 90;
        const QByteArray jpeg = picture::EncodeJpeg(m_picture.toImage(), options);
        data::Field *f = field();
        f->clear();
        f->setAsBytes(jpeg);
    });
}

// ---------------------------------------------------------------- slide show

int TDBMImage::slideShowPause() const
{
    return std::max(m_slideShowIntervall, kMinSlideShowIntervall) / 4;
}

void TDBMImage::ToggleSlideShow()
{
    guarded([&] {
        if (!dataSource())
            return;
        m_slideShowRunning = !m_slideShowRunning;
        if (m_slideShowIntervall <= kMinSlideShowIntervall)
            m_slideShowIntervall = kMinSlideShowIntervall;
        if (m_previewOpen && m_previewForm)
            m_previewForm->slideShowButtonChanged();
        else if (isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::OtherFocusReason);
        if (m_slideShowRunning)
            slideShowStep();
        else
            m_slideShowTimer.stop();
    });
}

void TDBMImage::stopSlideShow()
{
    m_slideShowRunning = false;
    m_slideShowTimer.stop();
}

// One record of the slide show; the timer brings the next after the pause,
// while the program's events keep running.
void TDBMImage::slideShowStep()
{
    data::DataSet *ds = navigationDataSet();
    if (!m_scrollLink.dataSet()) {
        const ui::ApplicationObject *app = ui::ApplicationObject::current();
        if (app && app->isTerminating())
            m_slideShowRunning = false;
    }
    if (!ds || !ds->isActive() || ds->eof() || !m_slideShowRunning) {
        if (!ds || !ds->isActive() || ds->eof())
            m_slideShowRunning = false;
        m_slideShowTimer.stop();
        if (m_previewForm)
            m_previewForm->slideShowButtonChanged();
        return;
    }
    try {
        ds->next();
    } catch (...) {
        stopSlideShow();
        throw;
    }
    if (m_previewOpen)
        RefreshPreview();
    if (m_slideShowIntervall < kMinSlideShowIntervall)
        m_slideShowIntervall = kMinSlideShowIntervall;
    m_slideShowTimer.start(slideShowPause());
}

// ---------------------------------------------------------------- preview position

void TDBMImage::ReadPreviewPos()
{
    guarded([&] {
        if (PreviewPosKey.isEmpty())
            return;
        sys::RegistryStore registry;
        const auto read = [&](const QString &key, const QString &name, int &value) {
            if (!registry.openKey(PreviewPosKey + QLatin1Char('\\') + key, false))
                return;
            bool ok = false;
            const int number = registry.readString(name).trimmed().toInt(&ok);
            if (ok)
                value = number;
            registry.closeKey();
        };
        read(QStringLiteral("PREVLEFT"), QStringLiteral("LEFT"), m_preVLeftPos);
        read(QStringLiteral("PREVTOP"), QStringLiteral("TOP"), m_preVTopPos);
    });
}

void TDBMImage::SavePreviewPos()
{
    guarded([&] {
        if (PreviewPosKey.isEmpty())
            return;
        sys::RegistryStore registry;
        registry.openKey(PreviewPosKey + QStringLiteral("\\PREVLEFT"), true);
        registry.writeString(QStringLiteral("LEFT"), QString::number(m_preVLeftPos));
        registry.openKey(PreviewPosKey + QStringLiteral("\\PREVTOP"), true);
        registry.writeString(QStringLiteral("TOP"), QString::number(m_preVTopPos));
        registry.closeKey();
    });
}
