// The data folder of a data scope as the lists and the stamp editor take it: the workspace's data
// folder; the centre folder (a customer single-line project's own central folder where it names
// one); the open project's ".All" folder; the chosen maker's folder (or "Symbols\") under the
// manufacturers folder.
#pragma once

#include <string>

namespace listmakers {

// "ZarvoWin32\Data\" while the application record is not known.
std::string ScopeDataFolder(int scope);

}  // namespace listmakers
