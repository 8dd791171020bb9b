#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button that shows a picture and no caption; its hint says what it does.
// Hovered it shows the picture lighter, pressed a little lower; disabled, faded.
class TfcImageBtn : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TfcImageBtn(QWidget *parent = nullptr);
    TfcImageBtn(const QPixmap &picture, const QString &hint, QWidget *parent = nullptr);

    const QPixmap &picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap m_picture;
    bool m_hot = false;
};
