#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "platform/widgets/Image.h"
#include "platform/widgets/StarField.h"

// What the background shows, from the display settings.
enum class BackgroundKind { None, Black, Picture, Starfield };
BackgroundKind ChooseBackground(bool noBackground, bool blackBackground, const QString &pictureFile, bool starfield);

// True when a mouse move from `last` to `now` counts: at least 3 pixels on both axes.
bool IsBackgroundMouseMove(const QPoint &last, const QPoint &now);

// The full-screen background behind the program's windows: black, a picture
// stretched over the screen, or a starfield. It never takes the focus and
// stays behind the other windows. A mouse move over it makes the starfield
// warp for a second and then brings the program's minimised windows up.
class TScrn : public QWidget
{
    Q_OBJECT

public:
    static constexpr int WarpMs = 1000;

    TScrn();
    ~TScrn() override;

    void StartStarfield();
    void StopStarfield();
    void LoadBackgroundImage(const QString &fileName);
    void ClearBackgroundImage();
    void BringMinimizedFormsToFront();
    void FormMouseMove(Qt::KeyboardModifiers shift, int x, int y);

    TMJWStar *starfield() const { return m_starfield; }
    TImage *picture() const { return m_picture; }
    bool isWarping() const { return m_warpTimer.isActive(); }

signals:
    void minimizedFormsBroughtToFront();

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endWarp();

    QPointer<TMJWStar> m_starfield;
    QPointer<TImage> m_picture;
    QPoint m_lastMouse{-1, -1};
    QBasicTimer m_warpTimer;
};

// The background form while there is one.
TScrn *Scrn();
void SetScrn(TScrn *form);
