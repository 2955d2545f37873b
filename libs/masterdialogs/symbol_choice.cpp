/*
 * Repairs the current-symbol record after it has been read raw from disk, so that later code can
 * index groups and switch on the mode without checking again. Loading runs the repair on whatever
 * the record holds, read or not, so a caller fills it first, for instance from the reset. Saving
 * passes the record on as it stands.
 */
#include "libs/masterdialogs/symbol_choice.h"

#include <string.h>

#include <windows.h>

#include <hubrix/state_files.h>


namespace datora {

namespace {

constexpr char kUnnamedChoice[] = "Nincs elnevezve...";

// The ungrouped flag is masked out first: 0x12 passes as search mode, 3 fails because two modes
// are set, and 0x10 alone fails because none is.
bool OneModeBit(int32_t mode) {
  const int32_t bits = mode & ~kModeUngroupedShown;
  return bits == kModeList || bits == kModeSearch || bits == kModeNumber || bits == kModeGroups;
}

int32_t Placed(int32_t value, int32_t bound) {
  if (value == kNotPlaced) return value;
  return value < -bound || value > bound ? kNotPlaced : value;
}

}  // namespace

SymbolChoiceState ResetChoiceState() {
  SymbolChoiceState s;
  memset(&s, 0, sizeof s);
  s.changed = kChoiceUnchanged;
  s.number = -1;
  strcpy(s.name, kUnnamedChoice);
  s.left = s.top = kNotPlaced;
  s.mode = kModeList;
  return s;
}

void SanitizeChoiceState(SymbolChoiceState& s, int32_t boundX, int32_t boundY) {
  s.name[sizeof s.name - 1] = 0;
  s.search[sizeof s.search - 1] = 0;
  if (s.number < -1 || s.number > kMostSymbolNumber) {
    s.number = -1;
    // Clearing the whole field leaves no bytes of the old name behind the shorter text in the raw
    // record.
    memset(s.name, 0, sizeof s.name);
    strcpy(s.name, kUnnamedChoice);
  }
  if (s.group < 0 || s.group >= kSymbolGroups) s.group = 0;
  if (!OneModeBit(s.mode)) s.mode = kModeList | (s.mode & kModeUngroupedShown);
  else s.mode &= kModeList | kModeSearch | kModeNumber | kModeGroups | kModeUngroupedShown;
  s.left = Placed(s.left, boundX);
  s.top = Placed(s.top, boundY);
}

int LoadChoiceState(const std::string& path, SymbolChoiceState& state) {
  const int read = LoadDataState(path.c_str(), &state, sizeof state);
  SanitizeChoiceState(state, GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK));
  return read;
}

int SaveChoiceState(const std::string& path, SymbolChoiceState& state) {
  return SaveDataState(path.c_str(), &state, sizeof state);
}

}  // namespace datora
