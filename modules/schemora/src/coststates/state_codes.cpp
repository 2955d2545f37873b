/*
 * Keeps the shared settings of the construction-state dialogs in memory and carries them to and
 * from the user ini file. Loading starts from the defaults, reads each key over them and then
 * copies the result into a snapshot. Saving hands the snapshot's value and the present one to the
 * writer for each key, then renews the snapshot. Both directions build their keys from the same
 * prefixes and suffixes, so a key or section changed in one must be changed in the other.
 */
#include "state_codes.h"

#include <stdio.h>

#include "common/base/user_ini.h"

namespace schemora {
namespace {

constexpr const char* kListSection = "AparatListKod";
constexpr const char* kTableSection = "AparatTableMod";
const char* const kPlacePrefix[3] = {"Ap-", "Kab-", "Term-"};

// The present setting is also the fallback, so the default of a key is the member's initialiser in
// CostCodeSettings.
int32_t ReadInt(const char* section, const char* key, int32_t current, int32_t min, int32_t max) {
  int32_t value = current, fallback = current;
  ReadUserIniInt(section, key, &value, &fallback, min, max);
  return value;
}

}  // namespace

CostCodeState& CostCodes() {
  static CostCodeState state;
  return state;
}

// Clears the loaded flag too: unsaved changes are dropped, and a save does nothing until the next
// load.
void ResetCostCodeSettings() { CostCodes() = CostCodeState(); }

// A point lies between the virtual screen's edge and the maximum tracking size, a size between
// 100 and that; whatever lies outside, or was never stored, leaves the template's placement.
void LoadCostCodeSettings() {
  CostCodeState& c = CostCodes();
  if (c.loaded) return;
  c.now = CostCodeSettings();
  CostCodeSettings& s = c.now;
  const int32_t maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  const int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  auto place = [](const char* key, int32_t min, int32_t max) {
    int32_t value = kCostUnset, fallback = kCostUnset;
    // The reader is given kCostUnset as its lower bound so that the unset marker stays in range;
    // the real minimum is tested afterwards. With min 100, a stored 60 becomes -16384 and a stored
    // 240 is kept.
    ReadUserIniInt(kListSection, key, &value, &fallback, kCostUnset, max);
    return value < min ? kCostUnset : value;
  };
  for (int d = 0; d < 3; ++d) {
    char key[32];
    CostDialogPlace& p = s.places[d];
    snprintf(key, sizeof key, "%sPoint.X", kPlacePrefix[d]);
    p.pointX = place(key, left, maxX);
    snprintf(key, sizeof key, "%sPoint.Y", kPlacePrefix[d]);
    p.pointY = place(key, top, maxY);
    snprintf(key, sizeof key, "%sSize.X", kPlacePrefix[d]);
    p.sizeX = place(key, 100, maxX);
    snprintf(key, sizeof key, "%sSize.Y", kPlacePrefix[d]);
    p.sizeY = place(key, 100, maxY);
  }
  s.chosen = ReadInt(kListSection, "NewKod", s.chosen, 0, kConstructionStates - 1);
  for (int i = 0; i < kConstructionStates; ++i) {
    char key[32];
    const char* prefix = kConstructionStateTable[i].keyPrefix;
    snprintf(key, sizeof key, "%sKodIs", prefix);
    s.show[i] = ReadInt(kListSection, key, s.show[i], 0, 1);
    snprintf(key, sizeof key, "%sKodPaint", prefix);
    s.paint[i] = ReadInt(kListSection, key, s.paint[i], 0, 1);
    snprintf(key, sizeof key, "%sKodColor", prefix);
    s.colour[i] = ReadInt(kTableSection, key, s.colour[i], 0, 0xFFFFFF);
  }
  s.terminalNo = ReadInt(kTableSection, "TerminalNo", s.terminalNo, 0, 1);
  // Copied after all reads, so a save straight after a load finds no differences.
  c.stored = s;
  c.loaded = true;
}

void SaveCostCodeSettings() {
  CostCodeState& c = CostCodes();
  // Before a load the settings are mere defaults and the snapshot says nothing about the file.
  if (!c.loaded) return;
  const CostCodeSettings& s = c.now;
  CostCodeSettings& st = c.stored;
  char key[32];
  for (int d = 0; d < 3; ++d) {
    const CostDialogPlace &p = s.places[d], &o = st.places[d];
    snprintf(key, sizeof key, "%sPoint.X", kPlacePrefix[d]);
    WriteUserIniInt(kListSection, key, o.pointX, p.pointX);
    snprintf(key, sizeof key, "%sPoint.Y", kPlacePrefix[d]);
    WriteUserIniInt(kListSection, key, o.pointY, p.pointY);
    snprintf(key, sizeof key, "%sSize.X", kPlacePrefix[d]);
    WriteUserIniInt(kListSection, key, o.sizeX, p.sizeX);
    snprintf(key, sizeof key, "%sSize.Y", kPlacePrefix[d]);
    WriteUserIniInt(kListSection, key, o.sizeY, p.sizeY);
  }
  WriteUserIniInt(kListSection, "NewKod", st.chosen, s.chosen);
  for (int i = 0; i < kConstructionStates; ++i) {
    const char* prefix = kConstructionStateTable[i].keyPrefix;
    snprintf(key, sizeof key, "%sKodIs", prefix);
    WriteUserIniInt(kListSection, key, st.show[i], s.show[i]);
    snprintf(key, sizeof key, "%sKodPaint", prefix);
    WriteUserIniInt(kListSection, key, st.paint[i], s.paint[i]);
    snprintf(key, sizeof key, "%sKodColor", prefix);
    WriteUserIniInt(kTableSection, key, st.colour[i], s.colour[i]);
  }
  WriteUserIniInt(kTableSection, "TerminalNo", st.terminalNo, s.terminalNo);
  st = s;
}

}  // namespace schemora
