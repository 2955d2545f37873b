// The current-symbol record of the symbol editor and the selection dialog (96 bytes, one per
// store and scope, kept raw in the store's ".Sta" state file), its reset and its reading, which
// makes every field of a stored record one the editor and the dialog can use.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace datora {

constexpr int32_t kNotPlaced = -16384;
constexpr int kMostSymbolNumber = 2048;
constexpr int kCertifiedSymbolOffset = 2048;  // 2049..4096 name the certified store's symbols
enum ChoiceMode { kModeList = 1, kModeSearch = 2, kModeNumber = 4, kModeGroups = 8, kModeUngroupedShown = 0x10 };
constexpr int kSymbolGroups = 64;
constexpr uint8_t kChoiceUnchanged = 255;
constexpr uint8_t kChoiceChanged = 1;

#pragma pack(push, 1)
struct SymbolChoiceState {
  uint8_t changed;      // 255 unchanged since read, 1 changed
  int16_t number;       // current symbol, -1 (or 0) none
  char name[36];        // its name
  int32_t left;         // dialog position, kNotPlaced when none
  int32_t top;
  int8_t group;         // current group index 0..63
  int32_t mode;         // one of 1, 2, 4, 8, and 0x10
  uint32_t groupsLow;   // shown groups 0..31
  uint32_t groupsHigh;  // shown groups 32..63
  char search[36];      // name search text
};
#pragma pack(pop)
static_assert(sizeof(SymbolChoiceState) == 96, "symbol choice state");
static_assert(offsetof(SymbolChoiceState, name) == 3 && offsetof(SymbolChoiceState, left) == 39 &&
                  offsetof(SymbolChoiceState, group) == 47 && offsetof(SymbolChoiceState, mode) == 48 &&
                  offsetof(SymbolChoiceState, groupsLow) == 52 && offsetof(SymbolChoiceState, search) == 60,
              "symbol choice state fields");

// The record after a reset: unchanged, no symbol, "Nincs elnevezve...", not placed, list mode,
// no group shown, no search text.
SymbolChoiceState ResetChoiceState();
// A stored record made usable: a number outside -1..2048 becomes -1 with the unnamed text, the
// texts end inside their fields, a group outside 0..63 becomes 0, mode flags without exactly one
// of 1, 2, 4, 8 become 1 (0x10 kept), a position beyond the bounds becomes kNotPlaced.
void SanitizeChoiceState(SymbolChoiceState& state, int32_t boundX, int32_t boundY);
// Reads the state file over the record (kept when the file is missing) and sanitizes it with the
// screen's bounds; 1 when the file was read.
int LoadChoiceState(const std::string& path, SymbolChoiceState& state);
// Writes the record when it is marked changed.
int SaveChoiceState(const std::string& path, SymbolChoiceState& state);

}  // namespace datora
