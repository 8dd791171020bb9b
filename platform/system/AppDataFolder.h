#pragma once

#include <QString>

namespace sys {

// The folder that holds the files shared by every program of the installation
// (settings, registry store): $XDG_CONFIG_HOME/Heftarchiv, by default
// ~/.config/Heftarchiv. The folder is not created here.
QString appDataFolder();

} // namespace sys
