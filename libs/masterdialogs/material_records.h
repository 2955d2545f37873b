// What the material editor and the material picker both read of a material store: the tagged name
// lists of its three list levels, the selection kept in its position file "Anyagok.Sta", and the
// owner-drawn rows of the editors' lists (shared by every master-data list of this look).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

namespace datora {

constexpr char kUnnamedText[] = "Nincs elnevezve...";
constexpr int kNameListItems = 64;
constexpr int kNameSize = 41;

#pragma pack(push, 1)
// One item of a "Material_V10.0" name list (47 bytes).
struct MaterialListItem {
  int16_t element;         // element number on the next level; below 1 an unnamed slot
  char name[kNameSize];    // the element's name
  int32_t lifecycle;       // copy of the element's lifecycle flags (0 for groups)
};
// The working buffer of one list: the tag and room for 65 items (3070 bytes).
struct MaterialList {
  char tag[15];
  MaterialListItem items[kNameListItems + 1];
};
// The selection of a material store in its position file (130 bytes).
struct MaterialSelection {
  uint8_t changed;          // 255 nothing changed since load (the file is not rewritten), 1 changed
  int16_t group;            // element numbers, -1 none
  int16_t subGroup;
  int16_t material;
  char groupName[kNameSize];
  char subGroupName[kNameSize];
  char materialName[kNameSize];
};
#pragma pack(pop)
static_assert(sizeof(MaterialListItem) == 47, "material list item");
static_assert(offsetof(MaterialListItem, lifecycle) == 43, "lifecycle copy");
static_assert(sizeof(MaterialList) == 3070, "material list buffer");
static_assert(sizeof(MaterialSelection) == 130, "material selection");
static_assert(offsetof(MaterialSelection, groupName) == 7, "group name");

constexpr char kMaterialListTag[] = "Material_V10.0";
constexpr int kMaterialListTagBytes = 15;
constexpr char kMaterialBaseName[] = "Anyagok";  // its signature: common::kMaterialSignature
constexpr int kMaterialDataKind = 9;
constexpr int kMostMaterialElement = 32767;

// The selection with nothing chosen: 255, the elements -1 and the names `unnamed`.
MaterialSelection EmptyMaterialSelection(const char* unnamed = kUnnamedText);
// The position file read as stored: an element outside 1..32767 counts as none (-1 and the
// unnamed text), names are ended inside their fields; a missing or short file leaves `into` as
// it is. The changed byte is 255 after the read.
void LoadMaterialSelection(const std::string& path, MaterialSelection& into, const char* unnamed = kUnnamedText);
// The same repair of a record in memory (the fuzz target's entry).
void RepairMaterialSelection(MaterialSelection& s, const char* unnamed = kUnnamedText);

// ---- Owner-drawn rows ----

constexpr COLORREF kSelectedRowColour = 14120960;   // RGB(0, 120, 215)
constexpr COLORREF kGreyRowColour = 12632256;       // RGB(192, 192, 192)
constexpr COLORREF kFlaggedRowColour = 11064575;    // RGB(255, 212, 168)
constexpr COLORREF kEmptyListTextColour = 255;      // red
struct RowColours {
  COLORREF text;
  COLORREF background;
};
// A row's colours by its draw state and lifecycle flags; a row beyond the list (the empty text).
RowColours EditorRowColours(UINT itemState, bool flagged, bool beyondList);
// WM_DRAWITEM of an editor list: the row's text (or the empty text beyond the list) shortened
// with "..." on its colours.
void DrawEditorListRow(const DRAWITEMSTRUCT* item, const char* text, bool flagged, const char* emptyText);

}  // namespace datora
