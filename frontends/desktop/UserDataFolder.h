// Where the game keeps its files for this user, by the XDG base-directory rules:
// $XDG_DATA_HOME/<app> when that variable holds an absolute path, else $HOME/.local/share/<app>;
// without a home either, the current folder's ".<app>". The folder is not created here.
#pragma once

#include <string>

namespace front::desktop {

std::string userDataFolder(const std::string& app);

}  // namespace front::desktop
