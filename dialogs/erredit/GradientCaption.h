#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace dlg {

// A caption bar painted as a gradient, with the caption's text on it.
class GradientCaption : public QWidget
{
    Q_OBJECT

public:
    explicit GradientCaption(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_start{10, 36, 106};
    QColor m_end{166, 202, 240};
};

} // namespace dlg
