#pragma once

#include "platform/data/DataSource.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/picture/JpegCodec.h"
#include "views/picture/Picture.h"
#include "views/picture/PictureLoader.h"

#include <QFlags>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMimeData;
class QPrinter;
class TDBMPreviewForm;

// The registry key (below HKEY_CURRENT_USER) of the preview window's
// position; empty until the deliverable sets it at start-up to
// kPreviewPosRegistryPath (the program and the dialog library each keep their own).
extern QString PreviewPosKey;
inline const QString kPreviewPosRegistryPath = QStringLiteral("Software\\VarnekDrosta\\Skarb\\PreviewPos");

// The popup commands a picture control shows; bit n is the n-th option, as
// the settings store them.
enum TDBMImagePopupOption : quint8 {
    mipoPopupPreviewLabel = 0x01,
    mipoPopupLoadFromFile = 0x02,
    mipoPopupSaveToFile = 0x04,
    mipoPopupToPrinter = 0x08,
    mipoPopupDel = 0x10,
    mipoPopupPasteFromClipBoard = 0x20,
    mipoPopupCopyToClipBoard = 0x40,
    mipoRunSlideShow = 0x80,
};
Q_DECLARE_FLAGS(TDBMImagePopupOptions, TDBMImagePopupOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDBMImagePopupOptions)

enum class TBorderStyle { bsNone, bsSingle };

// The preview's navigator buttons that move the records.
enum class TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast };

// The data-aware picture control of both deliverables. It shows the picture
// held in a blob column of the current record: recognised by its first bytes
// (bitmap, GIF, JPEG, placeable metafile), drawn at its own size (centred or
// not) or resampled to fill the control, with a wallpaper or the column's
// label when there is none. It exchanges pictures with the clipboard and with
// dropped files, and has a popup menu with a preview window, files, printing,
// deletion, conversion to JPEG and a slide show over the records.
//
// The control never raises an error to the form that places it: errors go to
// the application's exception handling and the control shows its empty state.
class TDBMImage : public QFrame
{
    Q_OBJECT

public:
    using ProgressEvent = std::function<void(TDBMImage &sender, picture::ProgressStage stage, int percentDone)>;
    using NavigateEvent = std::function<void(TDBMImage &sender, TNavigateBtn button)>;

    // Popup menu items by their index.
    enum PopupItem {
        PreviewItem,
        LoadFromFileItem,
        SaveToFileItem,
        PrintItem,
        DeleteItem,
        PasteItem,
        CopyItem,
        ConvertToJpegItem,
        SlideShowItem,
        PopupItemCount
    };

    explicit TDBMImage(QWidget *parent = nullptr);
    ~TDBMImage() override;

    // ---- Properties
    bool autoDisplay() const { return m_autoDisplay; }
    void setAutoDisplay(bool on);
    TBorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(TBorderStyle style);
    bool center() const { return m_center; }
    void setCenter(bool on);
    QString dataField() const { return m_dataLink.fieldName(); }
    void setDataField(const QString &name) { m_dataLink.setFieldName(name); }
    data::DataSource *dataSource() const { return m_dataLink.dataSource(); }
    void setDataSource(data::DataSource *source) { m_dataLink.setDataSource(source); }
    // The data source that navigation moves (preview, slide show); none: the DataSource's.
    data::DataSource *dataScrollSource() const { return m_scrollLink.dataSource(); }
    void setDataScrollSource(data::DataSource *source) { m_scrollLink.setDataSource(source); }
    bool readOnly() const { return m_dataLink.isReadOnly(); }
    void setReadOnly(bool on);
    // Kept for the settings; the screen has no palettes to ignore.
    bool quickDraw() const { return m_quickDraw; }
    void setQuickDraw(bool on) { m_quickDraw = on; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);
    const picture::Picture &wallpaper() const { return m_wallpaper; }
    void setWallpaper(const picture::Picture &wallpaper);
    bool acceptFiles() const { return m_acceptFiles; }
    void setAcceptFiles(bool on);
    bool previewNavigator() const { return m_previewNavigator; }
    void setPreviewNavigator(bool on) { m_previewNavigator = on; }
    TDBMImagePopupOptions popupOptions() const { return m_popupOptions; }
    void setPopupOptions(TDBMImagePopupOptions options) { m_popupOptions = options; }
    static TDBMImagePopupOptions defaultPopupOptions();
    int slideShowIntervall() const { return m_slideShowIntervall; }
    void setSlideShowIntervall(int ms) { m_slideShowIntervall = ms; }
    int preVLeftPos() const { return m_preVLeftPos; }
    void setPreVLeftPos(int left) { m_preVLeftPos = left; }
    int preVTopPos() const { return m_preVTopPos; }
    void setPreVTopPos(int top) { m_preVTopPos = top; }
    bool preVPosAutoSave() const { return m_preVPosAutoSave; }
    void setPreVPosAutoSave(bool on) { m_preVPosAutoSave = on; }

    ProgressEvent onProgress;
    NavigateEvent onPrevNavBeforeAction;

    // ---- State
    // The shown picture.
    const picture::Picture &shownPicture() const { return m_picture; }
    // Assigns the shown picture; while a picture is loaded this marks the field modified.
    void setShownPicture(const picture::Picture &picture);
    bool isPictureLoaded() const { return m_pictureLoaded; }
    // The link to the picture column (what other controls ask for to reach the dataset).
    data::FieldDataLink &dataLink() { return m_dataLink; }
    data::Field *field() const { return m_dataLink.field(); }
    // The text shown without a picture: "(" + the field's display label or the control's name + ")".
    QString emptyText() const;

    // ---- Formats and display
    void LoadPicture();
    picture::Picture LoadPictureFromField();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    static bool CanPastePicture();
    // Files dropped on the control; only the first is used.
    void DropFiles(const QStringList &paths);

    // ---- Commands
    QMenu *popupMenu() const { return m_popupMenu; }
    QAction *popupItem(PopupItem item) const { return m_popupItems[size_t(item)]; }
    // Sets the items' visibility and enabled states before the menu shows.
    void PopupMenuPopup();
    void PopupItemClick(int index);
    void ShowPreview();
    // The printer dialog, then the picture on the printer.
    void PrintPicture();
    // The picture on a printer that is set up already (no dialog).
    void PrintPictureOn(QPrinter &printer);
    void ToggleSlideShow();
    bool isSlideShowRunning() const { return m_slideShowRunning; }
    // The pause between two records of the slide show.
    int slideShowPause() const;
    void DeletePicture();
    void ConvertToJpeg();
    // The open dialog, then LoadPictureFromFile.
    void LoadFromFileCommand();
    void LoadPictureFromFile(const QString &fileName);
    // The save dialog, then SavePictureToFile.
    void SaveToFileCommand();
    void SavePictureToFile(const QString &fileName);
    void ReadPreviewPos();
    void SavePreviewPos();

    // ---- Preview window (while it is open)
    TDBMPreviewForm *previewForm() const { return m_previewForm; }
    bool isPreviewOpen() const { return m_previewOpen; }
    bool isPreviewRotated() const { return m_previewRotated; }
    void RefreshPreview();
    void UpdatePreviewCaption();
    void FitPreviewWindow(bool rotated);
    void PreviewLandscapeClick();
    void PreviewButtonClick(QObject *button);
    void PreviewResize();
    void PreviewShow();
    void PreviewActivate();
    // True when the key was handled.
    bool PreviewKeyPress(int key);
    bool PreviewKeyDown(int key);
    void PreviewImageProgress(picture::ProgressStage stage, int percentDone);

    // Pictures that are not files: the clipboard format of JPEG data.
    static const QString kJpegClipboardFormat;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void DataChange();
    void UpdateData();
    void PictureChanged();
    void DoProgress(picture::ProgressStage stage, int percentDone);
    void DoPrevNavBeforeAction(TNavigateBtn button);
    void CreatePopupMenu();
    void updatePreviewButtons();
    void updateDropTarget();
    void stopSlideShow();
    void slideShowStep();
    data::DataSet *navigationDataSet() const;
    // The picture resampled to the client size (kept until the picture or the size changes).
    QImage ResampleForStretch(const picture::Picture &picture, QSize size);
    // A JPEG shown stretched: from the pictures drawn before at the display size
    // when it is among them (nothing decoded then), else decoded.
    picture::Picture LoadStretchedJpeg(const QByteArray &blob, const picture::PictureLoadOptions &options);
    void drawPicture(QPainter &painter, const picture::Picture &picture, const QRect &client);
    QImage pictureForPreview(const picture::Picture &picture);
    void keepPreviewOnScreen();
    void setPreviewClientSize(QSize size);
    QSize fittedToScreen(QSize size) const;
    QSize previewExtra() const;
    // Runs work; an error goes to the application's exception handling.
    template <typename F> void guarded(F &&work)
    {
        try {
            work();
        } catch (...) {
            ui::reportException();
        }
    }

    bool m_acceptFiles = false;
    bool m_previewNavigator = false;
    data::DataLink m_scrollLink;
    data::FieldDataLink m_dataLink;
    picture::Picture m_picture;
    picture::Picture m_wallpaper;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    bool m_autoDisplay = true;
    bool m_stretch = false;
    bool m_center = true;
    bool m_pictureLoaded = false;
    bool m_quickDraw = true;
    bool m_slideShowRunning = false;
    int m_slideShowIntervall = 1000;
    int m_preVLeftPos = 10;
    int m_preVTopPos = 10;
    bool m_preVPosAutoSave = true;
    TDBMImagePopupOptions m_popupOptions;
    QMenu *m_popupMenu = nullptr;
    std::array<QAction *, PopupItemCount> m_popupItems{};
    bool m_previewRotated = false;
    bool m_previewOpen = false;
    bool m_painting = false;
    bool m_transparent = false;
    int m_previewClientHeight = 0;
    bool m_unfolding = false;
    picture::JpegDecoder m_jpegDecoder;
    QTimer m_slideShowTimer;
    TDBMPreviewForm *m_previewForm = nullptr;
    // The stretched picture of the last paint.
    struct StretchCache {
        picture::Picture picture;
        QSize size;
        QImage image;
    } m_stretchCache;
};
