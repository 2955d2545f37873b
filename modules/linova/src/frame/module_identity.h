// What tells this module's build from the cover-page build of the same sources: the module's
// command id, its resource library, its help names, the About text and its module grid slot. Every
// other file takes them from here; nothing else of the module names a path or a file of its own.
#pragma once

namespace linova {

struct ModuleIdentity {
  int moduleCommand;        // the subsystem-menu id that loads the module
  const char* resources;    // the resource library's base path (SetSystemRcName)
  const char* windowHelp;   // F1 and 103
  const char* dialogHelp;   // the topics of the equipment, label, table and wire-table dialogs
  const char* aboutText;    // the version the About box shows
  int aboutTitleString;     // the About box's title, a string of the resource library
  int gridSlot;             // the host's module grid slot
  int planKind;             // the plan kind of the module's pages
};

constexpr ModuleIdentity kIdentity = {
    32110, "\\ZarvoWin32\\Strovan\\Linova", "SingleLine", "CoverPage", "V10.1.230228", 1, 6, 6,
};

}  // namespace linova
