// The pairing of a device's old symbol parts with the parts of a new type: the work tables of one
// type change, the passes by frame, by layout and by turned layout, the carry-over of an old
// part's placement and data into its new part, the redirect of one pairing, and the settings of
// the type-change question (see type_change_check.h for the check that runs them).
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/devices/device_records.h"
#include "common/masterdata/symbol_records.h"
#include "libs/circuitsettings/type_change_options.h"

namespace schemora {

// Compatibility bits of a frame record, one byte per part of the other side.
constexpr uint8_t kSameSymbol = 0x01, kSameFrame = 0x02, kSameLayout = 0x04, kAmbiguousChoice = 0x08;
// The turn bits of a turned layout, in the order they are tried.
constexpr uint8_t kTurnBits[4] = {0x10, 0x40, 0x20, 0x80};
constexpr int kCertifiedOffset = 2048;
// "Nincs...  ": the frame name of a symbol without frame.
extern const char kNoFrameName[];

#pragma pack(push, 1)
struct PartFrameRecord {
  int32_t frameNumber;  // + 2048 for a certified symbol; 0 or less none
  char frameName[36];
  SymbolFrameRecord frame;
  uint8_t matchKind;    // new part: the kind of its match; old part: its conflict flags
  uint8_t compatibility[DEVICE_SYMBOL_PARTS];
};
#pragma pack(pop)
static_assert(sizeof(PartFrameRecord) == 1931, "part frame record");

// The four work tables of one type change (null outside a check) and what the check read.
struct TypeChangeTables {
  DevicePartRecord* oldParts = nullptr;  // OldTypePartTable
  DevicePartRecord* newParts = nullptr;  // NewTypePartTable
  PartFrameRecord* oldFrames = nullptr;
  PartFrameRecord* newFrames = nullptr;
  int oldCount = 0;
  int newCount = 0;
  int largestConnections = 8;
  // The symbols' names (level 1 of their symbol store), per part.
  char oldNames[DEVICE_SYMBOL_PARTS][37] = {};
  char newNames[DEVICE_SYMBOL_PARTS][37] = {};
};
TypeChangeTables& TypeChangeWork();
// The certified equivalent of a plain frame once the frame cache holds it, else 0.
int TypeChangeFrameEquivalent(int frame);
// 1 when all four tables are held (each failure after the memory message frees the others).
int AllocateTypeChangeTables();
void FreeTypeChangeTables();

// The type-change options of libs/circuitsettings/, read from User.ini once.
using circuitsettings::ForgetDeviceTypeChangeMode;
using circuitsettings::kMatchConnects;
using circuitsettings::kMatchFrameId;
using circuitsettings::kMatchFrameReference;
using circuitsettings::kMatchFrameSame;
using circuitsettings::LoadDeviceTypeChangeMode;
// The skip flag of the question: "AlwaysLook" for mode 1, "AlwaysCheck" for mode 0 (both read
// on the first call); saving writes the mode's key only when its value changed.
void LoadDeviceTypeChangeSettings(int mode);
void SaveDeviceTypeChangeSettings(int mode);
int& TypeChangeSkipFlag();
// Forgets what was read, so that the next calls read User.ini again.
void ForgetDeviceTypeChangeSettings();

// The equivalents of the symbols (first value of their value pair) and frames, read on demand.
void LoadTypeChangeSymbolPairs();
// The frame records of every old and new part with a symbol; 1 when a certified symbol's frame
// cannot be resolved (its frame left empty), else 0.
int LoadTypeChangePartFrames();
// The cached equivalent of a frame 1..2047 (0 none or not read).
int FrameEquivalent(int frame);
// Enters a frame's equivalent into the cache as read.
void NoteFrameEquivalent(int frame, int equivalent);

// The passes over the parts still open in the match maps.
void MatchPartsBySymbol();
void MatchPartsByLayout();
void MatchPartsByRotatedLayout();

// New part n takes old part o's placement (only when placed), place, panel, turn, option bytes
// and texts; with a negative o it only loses its own. Nothing for a negative n.
void CarryOverOldPartData(int n, int o);
// Every paired new part takes its old part's data; the same-symbol and same-frame marks; the old
// parts' conflict flags.
void BuildNewTypePartTable();
// New part a takes old part x (the pairings it breaks are mended); 1 when anything changed. The
// parts whose rows change are added to rows (up to 4, -1 unused).
int RedirectTypeChangePart(int a, int x, int rows[4]);
// The match kind a compatibility byte gives (0 same symbol, 1 frame, 2 layout, or the turn bit).
int MatchKindOf(uint8_t compatibility);

}  // namespace schemora
