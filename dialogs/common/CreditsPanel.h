#pragma once

#include <QBasicTimer>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace dlg {

// A black panel over which the credits scroll upwards once: lines of text
// and pictures, one pixel per interval. It stops by itself when the last
// line has left the top, or when it is clicked.
class CreditsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CreditsPanel(QWidget *parent = nullptr);

    // One entry of the credits: a line of text (a heading when marked), or a picture.
    struct Entry
    {
        QString text;
        QPixmap picture;
        bool heading = false;
    };
    void setEntries(QList<Entry> entries);
    const QList<Entry> &entries() const { return m_entries; }

    // Milliseconds per pixel of scrolling.
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    // Starting begins at the bottom edge; stopping ends the run.
    void setActive(bool active);
    bool isActive() const { return m_timer.isActive(); }

    // The scrolling position: the top of the credits, in pixels from the panel's top.
    int offset() const { return m_offset; }
    int contentHeight() const;
    // One pixel further (the timer calls it); stops at the end.
    void step();

signals:
    void started();
    void stopped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int entryHeight(const Entry &entry) const;

    QList<Entry> m_entries;
    QBasicTimer m_timer;
    int m_interval = 50;
    int m_offset = 0;
};

} // namespace dlg
