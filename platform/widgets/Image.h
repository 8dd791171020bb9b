#pragma once

#include <QPixmap>
#include <QWidget>

#include <optional>

// A picture control: shows its picture at its top left or, stretched, over
// the whole control. A stretched picture is scaled once for each size the
// control takes, smoothly (photographs) or by repeating pixels (plain areas,
// where smoothing only costs time). A small picture of one colour is simply
// painted as that colour.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    const QPixmap &picture() const { return m_picture; }
    void setPicture(const QPixmap &picture, Qt::TransformationMode scaling = Qt::SmoothTransformation);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled;
    std::optional<QColor> m_plain;
    Qt::TransformationMode m_scaling = Qt::SmoothTransformation;
    bool m_stretch = false;
};
