#include "views/picture/PreviewForm.h"

#include "platform/widgets/ApplicationObject.h"
#include "views/picture/DBMImage.h"
#include "views/picture/Metafile.h"
#include "views/picture/PreviewGlyphs.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

// ---------------------------------------------------------------- image

TDBMPreviewImage::TDBMPreviewImage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDBMPreviewImage::setPicture(const picture::Picture &picture)
{
    m_picture = picture;
    m_scaled = QImage();
    update();
}

void TDBMPreviewImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (m_picture.isEmpty())
        return;
    if (const picture::Metafile *metafile = m_picture.metafile()) {
        painter.fillRect(rect(), Qt::white);
        metafile->play(painter, QRectF(rect()));
        return;
    }
    try {
        if (m_scaled.size() != size()) {
            const QImage image = m_picture.toImage();
            m_scaled = image.size() == size() ? image
                                              : image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        painter.drawImage(0, 0, m_scaled);
    } catch (...) {
        // Decoding errors were reported when the picture was taken.
    }
}

// ---------------------------------------------------------------- form

TDBMPreviewForm::TDBMPreviewForm(TDBMImage &owner, bool navigator)
    : QDialog(&owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_owner(owner)
{
    setObjectName(QStringLiteral("dbPreviewForm"));
    setWindowTitle(QStringLiteral("Vorschau"));
    setSizeGripEnabled(false);
    if (navigator) {
        m_navigatorPanel = new QFrame(this);
        m_navigatorPanel->setObjectName(QStringLiteral("TopNavigatorPanel"));
        m_navigatorPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_navigatorPanel->setLineWidth(1);
        m_navigatorPanel->setAutoFillBackground(true);
        m_navigatorPanel->setBackgroundRole(QPalette::Button);
        addButton(QStringLiteral("PrvFirstButton"), QStringLiteral("Erster Datensatz"), QStringLiteral("PREVFIRST"));
        addButton(QStringLiteral("PrvPriorButton"), QStringLiteral("Vorheriger Datensatz"), QStringLiteral("PREVPRIOR"));
        addButton(QStringLiteral("PrvNextButton"), QStringLiteral("Nächster Datensatz"), QStringLiteral("PREVNEXT"));
        addButton(QStringLiteral("PrvLastButton"), QStringLiteral("Letzter Datensatz"), QStringLiteral("PREVLAST"));
        addButton(QStringLiteral("PrvCloseButton"), QStringLiteral("Abbruch"), QStringLiteral("PREVABORT"));
        addButton(QStringLiteral("PrvPrintButton"), QStringLiteral("Drucken"), QStringLiteral("PREVPRINT"));
        QToolButton *landscape =
            addButton(QStringLiteral("PrvLandscapeButton"), QStringLiteral("Drehen 90 Grad"), QStringLiteral("PREVLANDSCAPE"));
        QToolButton *slideShow =
            addButton(QStringLiteral("PrvSlideShowButton"), QStringLiteral("SlideShow an/aus"), QStringLiteral("PREVSLIDESHOW"));
        for (QToolButton *b : std::as_const(m_buttons)) {
            if (b == landscape)
                connect(b, &QToolButton::clicked, this, [this] { m_owner.PreviewLandscapeClick(); });
            else if (b == slideShow)
                connect(b, &QToolButton::clicked, this, [this] {
                    try {
                        m_owner.ToggleSlideShow();
                    } catch (...) {
                        ui::reportException();
                    }
                });
            else
                connect(b, &QToolButton::clicked, this, [this, b] { m_owner.PreviewButtonClick(b); });
        }
    }
    m_previewPanel = new QFrame(this);
    m_previewPanel->setObjectName(QStringLiteral("PreviewPanel"));
    m_previewPanel->setFrameStyle(QFrame::NoFrame);
    m_previewPanel->setAutoFillBackground(true);
    m_previewPanel->setBackgroundRole(QPalette::Base);
    m_image = new TDBMPreviewImage(m_previewPanel);
    installEventFilter(this);
    layoutPanels();
}

QToolButton *TDBMPreviewForm::addButton(const QString &name, const QString &hint, const QString &glyph)
{
    auto *b = new QToolButton(m_navigatorPanel);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setIcon(picture::PreviewGlyphIcon(glyph));
    b->setIconSize(picture::PreviewGlyphIcon(glyph).availableSizes().value(0, QSize(16, 16)));
    b->setFocusPolicy(Qt::TabFocus);
    b->installEventFilter(this);
    b->resize(40, kNavigatorHeight);
    m_buttons.append(b);
    return b;
}

QToolButton *TDBMPreviewForm::button(const QString &name) const
{
    for (QToolButton *b : m_buttons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void TDBMPreviewForm::slideShowButtonChanged()
{
    if (QToolButton *b = button(QStringLiteral("PrvSlideShowButton")))
        b->update();
}

void TDBMPreviewForm::layoutPanels()
{
    const int top = m_navigatorPanel ? kNavigatorHeight : 0;
    if (m_navigatorPanel)
        m_navigatorPanel->setGeometry(0, 0, width(), kNavigatorHeight);
    m_previewPanel->setGeometry(0, top, width(), std::max(0, height() - top));
    m_image->setGeometry(m_previewPanel->rect());
}

void TDBMPreviewForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutPanels();
    try {
        m_owner.PreviewResize();
    } catch (...) {
        ui::reportException();
    }
}

void TDBMPreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    try {
        m_owner.PreviewShow();
    } catch (...) {
        ui::reportException();
    }
    // Platforms that never activate the window unfold it all the same.
    QTimer::singleShot(0, this, [this] { m_owner.PreviewActivate(); });
}

bool TDBMPreviewForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { m_owner.PreviewActivate(); });
    return QDialog::event(event);
}

bool TDBMPreviewForm::handleKey(QKeyEvent *event)
{
    try {
        if (event->key() == Qt::Key_Escape)
            return m_owner.PreviewKeyPress(event->key());
        return m_owner.PreviewKeyDown(event->key());
    } catch (...) {
        ui::reportException();
        return true;
    }
}

// The form sees every key before its buttons do.
bool TDBMPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == this || m_buttons.contains(watched)))
        if (handleKey(static_cast<QKeyEvent *>(event)))
            return true;
    return QDialog::eventFilter(watched, event);
}
