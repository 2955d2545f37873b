// Resource libraries: the resources of a module as read from its resource script (a small
// subset of the Windows resource-script syntax: STRINGTABLE, MENU, DIALOG/DIALOGEX, BITMAP,
// ICON, CURSOR, ACCELERATORS, #define). The reader parses a module's script once, on first
// use, and keeps it until the module's last FreeLibrary. LoadString, LoadMenu, the dialog
// functions and the image loaders read from here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "win32/base_types.h"

namespace standin::res {

// One control of a dialog template; positions and sizes in dialog units.
struct DialogItem {
  std::string className;  // "BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX", "SysListView32" ...
  std::string text;
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
  std::string name;  // as written in the script; numeric names as "#123"
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string caption;
  std::string menu;
  std::string className;  // empty: the dialog class
  int fontSize = 8;
  std::string fontName = "MS Sans Serif";
  std::vector<DialogItem> items;
};

struct MenuItem {
  std::string text;  // "&Open\tCtrl+O"; empty for a separator
  UINT id = 0;
  UINT flags = 0;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, MF_MENUBARBREAK ...
  std::vector<MenuItem> items;  // a popup's items
};

struct MenuTemplate {
  std::string name;
  std::vector<MenuItem> items;
};

// A named bitmap, icon or cursor. The script names a file beside it (read when it exists) or
// gives only a size; either way the image has a width and height.
struct ImageResource {
  enum Kind { Bitmap, Icon, Cursor } kind = Bitmap;
  std::string name;
  std::string source;  // the file name the script gives, "" when none
  std::string file;    // host path, "" when none
  int width = 16;
  int height = 16;
};

struct Accelerator {
  UINT key = 0;    // virtual key or character
  UINT id = 0;     // command id
  BYTE flags = 0;  // FVIRTKEY, FSHIFT, FCONTROL, FALT
};

struct ResourceSet {
  std::map<UINT, std::string> strings;                     // string table
  std::map<std::string, DialogTemplate> dialogs;           // key: ResourceKey of the name
  std::map<std::string, MenuTemplate> menus;
  std::map<std::string, ImageResource> images;             // key: kind letter + ResourceKey
  std::map<std::string, std::vector<Accelerator>> accelerators;
  std::vector<std::string> errors;                         // script lines the reader refused
};

// Key of a resource name given as text (folded case) or as MAKEINTRESOURCE ("#123").
ZARVO_EXPORT std::string ResourceKey(LPCSTR name);
// The resources of a module (parsed on first use); null when the module has none. The
// host program's own module (GetModuleHandle(NULL)) may have a script too.
ZARVO_EXPORT const ResourceSet* ResourcesOf(HMODULE module);
// Reads a resource script (the parser behind ResourcesOf; tests call it directly).
ZARVO_EXPORT ResourceSet ParseResourceScript(const std::string& text, const std::string& folder = std::string());

}  // namespace standin::res
