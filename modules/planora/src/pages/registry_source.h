// The registry of the generation's scope: the fields of the scope collected by the registry engine
// (a list kept from a collection with the same settings is used as it is), their headings kept,
// and the current field's registry pages made current again for the pages to be written.
#pragma once

#include <map>
#include <string>

#include <windows.h>

namespace planora {

// false when the current field cannot be opened again after the walk.
bool CollectScopeRegistry(HWND progress);
// The field headings by field number, as the last collection read them.
std::map<int, std::string>& CollectedFieldHeadings();

}  // namespace planora
