#include "core/datamodule/ScreenFacts.h"

#include <QGuiApplication>
#include <QScreen>

ScreenFacts PrimaryScreenFacts()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->size(), screen->depth()};
}
