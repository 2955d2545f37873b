// What the cable editor and the cable picker both read of a cable store: the tagged name lists of
// its types and constructions, the selection kept in its position file "Kabelek.Sta", whether a
// type carries optical data, and the rows of the two lists.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

namespace datora {

constexpr int kCableItems = 128;
constexpr int kCableNameSize = 25;
constexpr int kCableCoreCount = 126;
constexpr int kDefaultCoreCount = 48;
constexpr char kCableTypeTag[] = "CableType_V10.0";
constexpr char kCableConstructTag[] = "CableConstruct_V10.0";
constexpr char kNoCableTypeText[] = "Nincs tipusa...";
constexpr char kNoConstructionText[] = "(48x?.?mm2)";
constexpr char kCableBaseName[] = "Kabelek";  // its signature: common::kCableSignature
constexpr int kCableDataKind = 7;
constexpr char kOpticalCableText[] = "'Optikai'";
constexpr char kNoCableTypesText[] = "Nincsenek t\xedpusok!!!";
constexpr char kNoConstructionsText[] = "Nincsenek szerkezetek!!!";

#pragma pack(push, 1)
// One item of a cable name list (31 bytes).
struct CableListItem {
  int16_t element;
  char name[kCableNameSize];
  int32_t lifecycle;        // the element's lifecycle flags (types segment 3, constructions segment 4)
};
// The working buffers of the two lists: the tag and room for 129 items.
struct CableTypeList {
  char tag[sizeof kCableTypeTag];
  CableListItem items[kCableItems + 1];
};
struct CableConstructList {
  char tag[sizeof kCableConstructTag];
  CableListItem items[kCableItems + 1];
};
// The selection of a cable store in its position file (55 bytes).
struct CableSelection {
  uint8_t changed;          // 255 unchanged since load, 1 changed
  int16_t type;             // element numbers, -1 none
  int16_t construction;
  char typeName[kCableNameSize];
  char constructionName[kCableNameSize];
};
#pragma pack(pop)
static_assert(sizeof(CableListItem) == 31, "cable list item");
static_assert(sizeof(CableTypeList) == 4015, "cable type list buffer");
static_assert(sizeof(CableConstructList) == 4020, "cable construction list buffer");
static_assert(sizeof(CableSelection) == 55, "cable selection");

// The position file read as stored: an element outside 1..32767 counts as none (-1 with the
// type-less text or "(48x?.?mm2)"), names end inside their fields; a missing file leaves `into`.
void LoadCableSelection(const std::string& path, CableSelection& into, const char* noTypeText);
void RepairCableSelection(CableSelection& s, const char* noTypeText);

// True when the type's optical data (segment 2 of level 1) make a valid optical cable code.
bool IsOpticalCableType(int unit, int type);
// WM_DRAWITEM of the type (level 1) or construction (level 2) list: the editors' row and, for an
// optical type, "'Optikai'" 146 pixels right of its name.
void DrawCableListRow(const DRAWITEMSTRUCT* item, const char* name, bool flagged, bool optical, int level);

}  // namespace datora
