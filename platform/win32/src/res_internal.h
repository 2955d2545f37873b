// What the resource sources share: the names a resource script may use without defining them,
// the keys of images, and the binary forms of resources (LockResource, LoadMenuIndirect).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "standin/resources.h"

namespace standin::res {

// Value of a constant the Windows headers define that scripts use by name: window, dialog and
// control styles (WS_*, DS_*, BS_*, ES_*, SS_*, CBS_*, LBS_*, LVS_*, TBS_* ...), menu item types
// and states (MFT_*, MFS_*), virtual keys (VK_*) and the standard button ids (IDOK ...).
bool BuiltInSymbol(const std::string& name, long* value);

// Key of an image in ResourceSet::images.
std::string ImageKey(ImageResource::Kind kind, LPCSTR name);

// Binary forms, laid out as Windows lays out compiled resources (texts as UTF-16).
// The string-table block that holds ids (block - 1) * 16 .. block * 16 - 1.
std::vector<uint8_t> StringBlockBytes(const ResourceSet& set, UINT block);
// A DLGTEMPLATEEX with its items.
std::vector<uint8_t> DialogBytes(const DialogTemplate& dialog);
// A standard menu template (MENUITEMTEMPLATEHEADER and items).
std::vector<uint8_t> MenuBytes(const MenuTemplate& menu);

// Builds a menu from a template: the top level is a menu bar (CreateMenu), popups are popup
// menus; every menu built carries the template's name for the UI script.
HMENU BuildMenu(const MenuTemplate& menu);

// The caches of a module's shared icons, cursors and accelerator tables, dropped when the
// module is freed (a later module may come back under the same handle).
void ForgetModuleImages(HMODULE module);
void ForgetModuleAccelerators(HMODULE module);

}  // namespace standin::res
