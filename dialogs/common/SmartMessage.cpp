#include "dialogs/common/SmartMessage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace dlg {

namespace {

constexpr int kWidth = 320;
constexpr int kPadding = 10;
constexpr int kFadeMs = 500;
constexpr int kSlideMs = 250;
// Reading time per character of the text.
constexpr int kMsPerCharacter = 60;

} // namespace

// One message: a silver panel with the text, on top of everything, never active.
class SmartMessageWindow : public QWidget
{
public:
    SmartMessageWindow(SmartMessageBox &box, const QString &html, int duration)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
        , m_box(box)
        , m_html(html)
        , m_duration(duration)
    {
        setObjectName(QStringLiteral("SmartMessage"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);

        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("SmartMessageText"));
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setOpenExternalLinks(true);
        label->setText(html);
        QFont font = label->font();
        font.setPointSize(box.settings().fontPointSize);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, box.settings().fontColour);
        label->setPalette(palette);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
        layout->addWidget(label);
        setFixedWidth(kWidth);
        setFixedHeight(layout->totalHeightForWidth(kWidth));

        m_stay.setSingleShot(true);
        m_stay.setInterval(duration);
        connect(&m_stay, &QTimer::timeout, this, [this] { fade(); });
    }

    const QString &html() const { return m_html; }
    int duration() const { return m_duration; }

    void start()
    {
        setWindowOpacity(m_box.settings().opacity);
        show();
        m_stay.start();
    }

    // Moves to its place in the stack, sliding when it is on the screen already.
    void moveTo(const QPoint &place, bool animated)
    {
        if (!animated || !isVisible()) {
            move(place);
            return;
        }
        auto *slide = new QPropertyAnimation(this, "pos", this);
        slide->setDuration(kSlideMs);
        slide->setEndValue(place);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }

    void fade()
    {
        if (m_fading)
            return;
        m_fading = true;
        auto *fading = new QPropertyAnimation(this, "windowOpacity", this);
        fading->setDuration(kFadeMs);
        fading->setEndValue(0.0);
        connect(fading, &QAbstractAnimation::finished, this, [this] { leave(); });
        fading->start(QAbstractAnimation::DeleteWhenStopped);
    }

    void leave()
    {
        hide();
        m_box.removed(this);
        deleteLater();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath panel;
        panel.addRoundedRect(r, 6, 6);
        // The silver of the office style: light at the top, a deeper band below.
        QLinearGradient silver(r.topLeft(), r.bottomLeft());
        silver.setColorAt(0.0, QColor(250, 251, 253));
        silver.setColorAt(0.45, QColor(228, 231, 237));
        silver.setColorAt(0.46, QColor(214, 218, 226));
        silver.setColorAt(1.0, QColor(236, 238, 242));
        p.fillPath(panel, silver);
        p.setPen(QPen(QColor(141, 148, 163), 1));
        p.drawPath(panel);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // A click sends the message away early.
        if (event->button() == Qt::LeftButton)
            fade();
    }

private:
    SmartMessageBox &m_box;
    QString m_html;
    int m_duration;
    QTimer m_stay;
    bool m_fading = false;
};

struct SmartMessageHolder
{
    SmartMessageBox *box = nullptr;
    ~SmartMessageHolder() { release(); }
    void release()
    {
        delete box;
        box = nullptr;
    }
};

namespace {

SmartMessageHolder s_holder;

void releaseAtApplicationEnd()
{
    s_holder.release();
}

} // namespace

SmartMessageBox::SmartMessageBox() = default;

SmartMessageBox::~SmartMessageBox()
{
    clear();
}

SmartMessageBox &SmartMessageBox::instance()
{
    if (!s_holder.box) {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            throw std::logic_error("skarbdlg: a message before the application object exists");
        s_holder.box = new SmartMessageBox;
        qAddPostRoutine(releaseAtApplicationEnd);
    }
    return *s_holder.box;
}

SmartMessageBox *SmartMessageBox::existing()
{
    return s_holder.box;
}

int SmartMessageBox::durationFor(const QString &html, int minimumDuration) const
{
    QTextDocument document;
    document.setHtml(html);
    const int reading = int(document.toPlainText().size()) * kMsPerCharacter;
    return qBound(minimumDuration, reading, qMax(minimumDuration, m_settings.maximumDuration));
}

void SmartMessageBox::add(const QString &html, int minimumDuration)
{
    auto *window = new SmartMessageWindow(*this, html, durationFor(html, minimumDuration));
    m_windows.append(window);
    arrange(false);
    // It slides in from the edge of the screen to its place in the stack.
    const QPoint place = window->pos();
    window->move(place - QPoint(window->width() + m_settings.margins.x(), 0));
    window->start();
    window->moveTo(place, true);
}

QList<SmartMessageBox::Shown> SmartMessageBox::shown() const
{
    QList<Shown> list;
    for (const QPointer<SmartMessageWindow> &window : m_windows) {
        if (window)
            list.append({window->html(), window->duration(), window.data()});
    }
    return list;
}

void SmartMessageBox::clear()
{
    const QList<QPointer<SmartMessageWindow>> windows = m_windows;
    m_windows.clear();
    for (const QPointer<SmartMessageWindow> &window : windows)
        delete window.data();
}

void SmartMessageBox::removed(SmartMessageWindow *window)
{
    m_windows.removeAll(QPointer<SmartMessageWindow>(window));
    arrange(true);
}

void SmartMessageBox::arrange(bool animated)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint place = area.topLeft() + m_settings.margins;
    for (const QPointer<SmartMessageWindow> &window : m_windows) {
        if (!window)
            continue;
        window->moveTo(place, animated);
        place.ry() += window->height() + m_settings.margins.y();
    }
}

void ShowSmartMessage(const QString &title, const QString &text)
{
    const int minimum = text.contains(QLatin1String("<A")) ? 6000 : 4000;
    QString html;
    html.append(title);
    html.append(QLatin1String("<br />"));
    html.append(QLatin1String("<hr />"));
    html.append(QLatin1String("<br />"));
    html.append(text);
    SmartMessageBox::instance().add(html, minimum);
}

} // namespace dlg
