// The manufacturer terminal catalogue "WeidmullerDataBox" before the terminal editor in the
// qualified or manufacturer scope: the maker's terminals, accessories and function catalogues in
// tabs, the picture and the web catalogue page of an item, the loading of the maker's catalogue
// through the outside loader Loadrix, and the command that leaves for the editor.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "libs/masterdialogs/accessory_lists.h"
#include "libs/masterdialogs/catalogue_link.h"
#include "libs/masterdialogs/catalogue_lists.h"
#include "terminals/function_catalogue.h"
#include "terminals/function_pages.h"
#include "terminals/terminal_editor.h"

namespace datora {

constexpr char kLoadrixPath[] = "\\ZarvoWin32\\Strovan\\Loadrix.dll";

// The display name of a maker index; outside 0 to 7 the store's own maker name.
std::string TerminalMakerDisplayName(int makerIndex, const char* storeMaker);

// The catalogue's state while it is shown.
struct CatalogueState {
  int unit = 0;
  HWND dialog = nullptr;
  HWND page = nullptr;
  int tab = 0;
  int lastTab = 0;
  bool stay = true;
  int makerIndex = -1;
  int storeKind = 0;
  std::string makerName;
  CatalogueNameTable names = {};
  bool filtersOffered = false;
  int32_t toOnlyTerminal = 0, allTypes = 0, colorIs = 0, materialIs = 0;
  // The accessory selection and its lists, in the layout of the terminal editor's.
  AccessoryLists acc;
  // The picker mode (0 here; the selection library's build sets others), the tab a caller preset
  // (none here), and the accessory choice mode: on while an accessory is being chosen for the
  // terminal of the terminal page (OK then stays off on the terminal and accessory pages, and the
  // function pages fit their items to the caller's preset terminal, which is empty here).
  int pickerMode = 0;
  int presetTab = 0;
  bool accessoryChoice = false;
  // The terminal the accessories are chosen for (PresetAccessoryFilter): its type element, rail
  // kind, rating, colour and material; empty until a caller presets it.
  FunctionFilter preset;
  // The function tab shown last and its page kind, whose selection the accessory page may take.
  int lastFunctionTab = -1;
  int lastFunctionKind = 0;
  // The function page shown.
  int pageKind = 0;
  FunctionRows rows;
  int16_t functionSelection[kCatalogueElements + 2][10] = {};
  bool versionChecked = false;
  HBRUSH scopeBrush = nullptr;  // behind the scope statics 1110 and 4004
};
CatalogueState& Catalogue();
// The lists of every page back at the column widths they start with, as a freshly loaded module has
// them (the widths read from the settings file are kept in the lists' descriptors).
void ResetCatalogueColumns();

// The accessory selection reset and its lists read (level 0, element 2 and below), the preset
// elements kept where the lists hold them, else the first.
void ResetAccessorySelection();
void LoadAccessorySelectionLists(int name, int type, int article);
// The terminal page's current type kept as the terminal accessories are chosen for, with the rail
// kind given (0: the type record's), the rating, and with withColour the colour and material texts
// of the current code's item record (else none); the accessory choice mode is set.
void PresetAccessoryFilter(int rail, bool withColour, int rating);
// The four filter switches of "User.ini" [State].
void LoadCatalogueFilterStates();
void SaveCatalogueFilterStates();
// The maker's state file: manufacturers folder + maker + "-Terminal.Sta".
std::string CatalogueStateFile(const std::string& makerName);
// The store's maker name as the certified-database table records it for the open terminal database.
std::string CatalogueMakerName();

// Command 1114: the maker's catalogue loaded through Loadrix; 1 when the store was refilled.
int LoadMakerCatalogue(HWND dialog);

}  // namespace datora
