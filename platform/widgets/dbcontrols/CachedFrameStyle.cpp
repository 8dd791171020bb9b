#include "platform/widgets/dbcontrols/CachedFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace ui {

CachedFrameStyle::CachedFrameStyle() : QProxyStyle(QApplication::style() ? QApplication::style()->name() : QString())
{
}

void CachedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QSize size = option ? option->rect.size() : QSize();
    const bool lineEdit = element == PE_FrameLineEdit || (element == PE_PanelLineEdit && frame && frame->lineWidth > 0);
    if (!lineEdit || !frame || size.isEmpty() || size.width() > 2000 || size.height() > 200
        || painter->transform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QString key = QStringLiteral("heft-lineframe-%9-%1x%2-%3-%4-%5-%6-%7-%8")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(uint(option->state))
                            .arg(int(option->direction))
                            .arg(option->palette.cacheKey())
                            .arg(frame->lineWidth)
                            .arg(uint(frame->features))
                            .arg(ratio)
                            .arg(int(element));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect = QRect(QPoint(0, 0), size);
        QPainter onPixmap(&pixmap);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPixmap, widget);
        onPixmap.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(option->rect.topLeft(), pixmap);
}

void CachedFrameStyle::applyTo(QWidget* edit)
{
    // Follows the application's style: a new one when the application's changed.
    static QPointer<CachedFrameStyle> shared;
    static QString sharedFor;
    QStyle* application = QApplication::style();
    if (!application)
        return;
    if (!shared || sharedFor != application->name()) {
        shared = new CachedFrameStyle;
        shared->setParent(qApp);
        sharedFor = application->name();
    }
    edit->setStyle(shared);
}

} // namespace ui
