#include "core/datamodule/StartupSplash.h"

namespace {
StartupSplash s_noSplash;
StartupSplash *s_splash = nullptr;
} // namespace

StartupSplash &CurrentStartupSplash()
{
    return s_splash ? *s_splash : s_noSplash;
}

void SetStartupSplash(StartupSplash *splash)
{
    s_splash = splash;
}
