// What the terminal editor and the terminal picker both read of a terminal store: the untagged
// name and type lists, the tagged code list, the selection kept in its position file
// "Sorkapoc.Sta" and the offsets of the type record's fields.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace datora {

constexpr int kTerminalNameSize = 21;
constexpr int kTerminalItems = 256;
constexpr int kTerminalCodes = 73;
constexpr char kTerminalCodeTag[] = "Terminal_KOD_V9.10";
constexpr char kNoTerminalCodeText[] = "Nincs...  ";
constexpr int kTerminalTypeRecordSegment = 3;
constexpr int kTerminalCostSegment = 3;
constexpr int kTerminalItemSegment = 4;
constexpr int kTerminalPictureSegment = 6;
constexpr float kLargestTerminalSize = 300.0f;

// Offsets of the TerminalTypeData fields the editor shows or changes.
enum TerminalTypeField {
  kTypeCurrentText = 0, kTypeVoltageText = 11, kTypeConductorText = 22, kTypeSizeX = 33, kTypeSizeY = 37,
  kTypeSizeZ = 41, kTypeRail = 45, kTypeProperties = 46, kTypeJackType = 47, kTypeJackNature = 49, kTypeTiers = 59,
  kTypeLifecycle = 102
};
constexpr int kTypeTextBytes = 11;
constexpr int kItemLifecycle = 117;  // of the code's 427-byte item record

#pragma pack(push, 1)
struct TerminalListItem {  // 23 bytes
  int16_t element;
  char name[kTerminalNameSize];
};
struct TerminalNameList {  // 5911 bytes: up to 256 items and one more
  TerminalListItem items[kTerminalItems + 1];
};
struct TerminalCodeList {  // 1721 bytes: the tag and room for 74 items
  char tag[sizeof kTerminalCodeTag];
  TerminalListItem items[kTerminalCodes + 1];
};
struct TerminalSelection {  // 70 bytes, the editor's state file
  uint8_t changed;          // 255 after a reset or a load, 1 after a change
  int16_t name;             // element numbers, -1 none
  int16_t type;
  int16_t code;
  char nameText[kTerminalNameSize];
  char typeText[kTerminalNameSize];
  char codeText[kTerminalNameSize];
};
#pragma pack(pop)
static_assert(sizeof(TerminalListItem) == 23, "terminal list item");
static_assert(sizeof(TerminalNameList) == 5911, "terminal name list buffer");
static_assert(sizeof(TerminalCodeList) == 1721, "terminal code list buffer");
static_assert(sizeof(TerminalSelection) == 70, "terminal selection");

// The 183-byte record of a catalogue's terminal or accessory name (level 1) or accessory type
// (level 2), segment 3 (its byte 1 the lifecycle flags), read as the central library's
// terminal-maker readers read theirs: true when read (else the record stays cleared).
constexpr int kCatalogueGroupRecordBytes = 183;
bool ReadCatalogueGroupRecord(int unit, int level, int element, uint8_t* record);

constexpr char kTerminalBaseName[] = "Sorkapoc";  // its signature: common::kTerminalSignature
constexpr int kTerminalDataKind = 8;

// The position file read as stored: an element outside 1..32767 counts as none (-1 with the
// unnamed texts, "Nincs...  " for the code), names end inside their fields; a missing file leaves
// `into` as it is.
void RepairTerminalSelection(TerminalSelection& s, const char* unnamed, const char* noCode);
void LoadTerminalSelection(const std::string& path, TerminalSelection& into, const char* unnamed, const char* noCode);

}  // namespace datora
