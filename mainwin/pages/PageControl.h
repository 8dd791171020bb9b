#pragma once

#include <QList>
#include <QWidget>

// The page control of the main window: its pages fill it, one shown at a
// time. The page that comes is shown over the one that goes before that one
// is hidden, so that the switch paints the new page once.
class TPageControl : public QWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

    // Takes the page (the control becomes its parent); the first page is the current one.
    void addPage(QWidget *page);
    int count() const { return int(m_pages.size()); }
    QWidget *widget(int index) const { return m_pages.value(index); }
    QWidget *currentWidget() const { return m_current; }
    void setCurrentWidget(QWidget *page);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QWidget *> m_pages;
    QWidget *m_current = nullptr;
};
