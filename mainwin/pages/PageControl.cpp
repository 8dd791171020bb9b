#include "mainwin/pages/PageControl.h"

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent)
{
    // A page always covers the whole control: nothing under it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageControl::addPage(QWidget *page)
{
    page->setParent(this);
    page->setGeometry(rect());
    m_pages.append(page);
    if (!m_current) {
        m_current = page;
        page->show();
    } else {
        page->hide();
    }
}

void TPageControl::setCurrentWidget(QWidget *page)
{
    if (page == m_current || !m_pages.contains(page))
        return;
    QWidget *previous = m_current;
    m_current = page;
    page->raise();
    page->show();
    if (previous)
        previous->hide();
}

void TPageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *page : std::as_const(m_pages))
        page->setGeometry(rect());
}
