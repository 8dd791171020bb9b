#pragma once

#include "views/picture/Picture.h"

#include <QDialog>
#include <QFrame>
#include <QImage>

class QToolButton;
class TDBMImage;

// The preview's "Image": the picture stretched over its whole area.
class TDBMPreviewImage : public QWidget
{
public:
    explicit TDBMPreviewImage(QWidget *parent);

    const picture::Picture &picture() const { return m_picture; }
    void setPicture(const picture::Picture &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    picture::Picture m_picture;
    QImage m_scaled; // the picture at the last painted size
};

// The preview window "dbPreviewForm" that a picture control builds for each
// opening: the optional navigator bar "TopNavigatorPanel" with its eight
// buttons and the "PreviewPanel" with the "Image". Its handlers are the
// control's; the form hands them its events.
class TDBMPreviewForm : public QDialog
{
public:
    static const int kNavigatorHeight = 41;

    TDBMPreviewForm(TDBMImage &owner, bool navigator);

    QFrame *navigatorPanel() const { return m_navigatorPanel; }
    QFrame *previewPanel() const { return m_previewPanel; }
    TDBMPreviewImage *image() const { return m_image; }
    // The navigator's buttons in the order they were created.
    const QList<QToolButton *> &buttons() const { return m_buttons; }
    QToolButton *button(const QString &name) const;
    // Repaints the slide-show button after the show started or stopped.
    void slideShowButtonChanged();
    // The client height remembered when the window opened.
    int rememberedClientHeight() const { return m_rememberedHeight; }
    void setRememberedClientHeight(int height) { m_rememberedHeight = height; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *addButton(const QString &name, const QString &hint, const QString &glyph);
    void layoutPanels();
    bool handleKey(QKeyEvent *event);

    TDBMImage &m_owner;
    QFrame *m_navigatorPanel = nullptr;
    QFrame *m_previewPanel = nullptr;
    TDBMPreviewImage *m_image = nullptr;
    QList<QToolButton *> m_buttons;
    bool m_shown = false;
    int m_rememberedHeight = 0;
};
