#include "frontends/desktop/UserDataFolder.h"

#include <cstdlib>

namespace front::desktop {

std::string userDataFolder(const std::string& app) {
    // The rules ignore a relative XDG_DATA_HOME, as if it were not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + app;
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.local/share/" + app;
    return "." + app;
}

}  // namespace front::desktop
