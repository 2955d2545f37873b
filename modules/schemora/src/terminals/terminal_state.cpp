// The terminal dialogs' state displays and the cell writers they share (see terminal_state.h).
#include "terminals/terminal_state.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include <string>

#include <drawcore.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "records/style_records.h"
#include "terminals/connect_points.h"
#include "terminals/links_box.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_modify.h"

namespace schemora {

using sheet::Plane;

// Displays the state of two terminal dialogs, one for a single terminal and one for an area, and
// writes the area's settings into the cells. A list pick goes through PickRow into the dialog's
// state, and the Show functions then set the controls from that state. ApplyAreaSettingsToCell
// handles one cell per call, changing bit fields in several sheet planes between two drawings.
// MarkStripsEdited sets flags for edited strips in the connection file and remembers what it has
// marked until ResetEditedStripMemory. The state lives in single shared instances, so it must be
// updated before a Show function is called.
TerminalAreaState& TerminalArea() {
  static TerminalAreaState state;
  return state;
}

namespace {

constexpr int kPlaces = 256;
// Fields of the LOG_Leir word: the type takes bits 3 to 7 (0..31), the strip bits 18 to 23
// (0..63), the designation bits 24 to 27 and the pair bits 29 and 30.
constexpr uint32_t kLeirTypeBits = 0x1Fu << 3;
constexpr uint32_t kLeirStripBits = 0x3Fu << 18;
constexpr uint32_t kLeirDesignationBits = 0xFu << 24;
constexpr uint32_t kLeirPairBits = 3u << 29;
constexpr uint32_t kHaloPairBits = 3u << 18;
// Three bits, so a stored level runs from 0 to 7.
constexpr uint32_t kHaloLevelBits = 7u << 20;
constexpr uint32_t kWireVariant = 1u << 30;
constexpr uint32_t kKiegRailUnscrewed = 1u << 6;
constexpr int kMostNumber = 1022;

// One mask per mounting place holds the strips already marked; givenUp stops further tries after
// the file could not be opened.
struct EditedStrips {
  uint32_t masks[kPlaces] = {};
  int givenUp = 0;
};
EditedStrips& Edited() {
  static EditedStrips e;
  return e;
}

std::string ModuleText(int id, const char* fallback) {
  char text[128] = {};
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  // An absent module, a missing message and an empty one all end in the fallback text.
  return text[0] ? std::string(text) : std::string(fallback);
}

// Texts loaded once from the module's messages.
struct LinkTexts {
  std::string jumper[2], noJumper[2], railIn[2], railOut[2], noRail[2], fixed, loose, priority, noPriority;
};
const LinkTexts& Texts() {
  static LinkTexts t;
  static bool loaded = false;
  if (!loaded) {
    for (int side = 0; side < 2; ++side) {
      // Side 0 uses messages 182 to 186 and side 1 uses 206 to 210; 187 to 190 are the texts
      // without a side.
      const int base = side ? 206 : 182;
      t.jumper[side] = ModuleText(base, "Rövidzárt!.....");
      t.noJumper[side] = ModuleText(base + 1, "Nem rövidzárt!.....");
      t.railIn[side] = ModuleText(base + 2, "Sin becsavart!.....");
      t.railOut[side] = ModuleText(base + 3, "Sin kicsavart!.....");
      t.noRail[side] = ModuleText(base + 4, "Nem sinezett.....");
    }
    t.fixed = ModuleText(187, "Rögzített.....");
    t.loose = ModuleText(188, "Nem Rögzített.....");
    t.priority = ModuleText(189, "Prioritás van!.....");
    t.noPriority = ModuleText(190, "Prioritás nincs!.....");
    loaded = true;
  }
  return t;
}

void Enable(HWND dialog, int id, bool on) {
  if (HWND w = GetDlgItem(dialog, id)) EnableWindow(w, on ? TRUE : FALSE);
}
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
void SetInt(HWND dialog, int id, const char* format, int value) {
  char text[32];
  snprintf(text, sizeof text, format, value);
  SetDlgItemTextA(dialog, id, text);
}

// The LOG_Leir bits with the field replaced.
void SetLeir(int c, int r, uint32_t mask, uint32_t value) { sheet::SetCellBits(Plane::Leir, c, r, mask, value & mask); }

}  // namespace

// Bit 25 is set for directions 1 to 3; bit 26 is added for 1 and bit 27 for 3. Side 2 with
// direction 3 gives bits 24, 25 and 27, or 0x0B000000. A side other than 2 reads back as 0.
uint32_t DesignationBits(int side, int direction) {
  uint32_t bits = side == 2 ? 1u << 24 : 0;
  if (direction == 2) bits |= 1u << 25;
  else if (direction == 3) bits |= (1u << 25) | (1u << 27);
  else if (direction == 1) bits |= (1u << 25) | (1u << 26);
  return bits;
}
int DesignationSideOf(uint32_t leir) { return (leir & (1u << 24)) ? 2 : 0; }
int DesignationDirectionOf(uint32_t leir) {
  // Bits 27 and 26 are tested first because bit 25 is also set for directions 1 and 3 and alone
  // means 2.
  if (leir & (1u << 27)) return 3;
  if (leir & (1u << 26)) return 1;
  if (leir & (1u << 25)) return 2;
  return 0;
}

void ShowPriorityState(HWND dialog) {
  const TerminalModifyFields& f = TerminalModify().now;
  const bool terminal = f.type >= 2;
  // Priority counts only for a numbered terminal; with number 0 the box is unchecked even if the
  // flag is set.
  const bool on = terminal && f.priority && f.number > 0;
  Check(dialog, 10307, on);
  SetDlgItemTextA(dialog, 10307, on ? Texts().priority.c_str() : Texts().noPriority.c_str());
  if (!terminal) {
    SetDlgItemTextA(dialog, 10315, "-");
    return;
  }
  // Numbers run 1..1022: only those outside 0..1022 are flagged.
  char text[32];
  // 1023 appears as "1023 -!!!", while 0 appears without the mark.
  snprintf(text, sizeof text, "%i%s", f.number, f.number < 0 || f.number > kMostNumber ? " -!!!" : "");
  SetDlgItemTextA(dialog, 10315, text);
}

// Refreshes the whole dialog from the modify state. It also updates numberOffset, so it has to run
// again after the place or strip changes.
void ShowTerminalLinkState(HWND dialog) {
  TerminalModifyState& m = TerminalModify();
  const TerminalModifyFields& f = m.now;
  const LinkTexts& t = Texts();
  const bool terminal = f.type >= 2;
  if (terminal) {
    const MountingPlaceRecord* place = sheet::PlaceRecordOfNumber(m.placeIndex + 1);
    // Terminal numbers are kept relative to the strip's offset. With offset 100, number 5 is shown
    // as 105 in 10308, and 10314 shows the strip's first number, 101. An unknown place or a strip
    // out of range counts as offset 0.
    m.numberOffset = place && f.stripIndex >= 0 && f.stripIndex < kMountingPlaceRails ? place->strip_number_offsets[f.stripIndex] : 0;
  }
  Enable(dialog, 10207, terminal && m.stripChoice);
  for (int side = 0; side < 2; ++side) {
    const TerminalSideLinks& s = m.sides[side];
    const int jumperId = side ? 10332 : 10312, railId = side ? 10331 : 10311;
    Check(dialog, jumperId, s.jumper > 0);
    SetDlgItemTextA(dialog, jumperId, s.jumper > 0 ? t.jumper[side].c_str() : t.noJumper[side].c_str());
    const int unscrewed = f.railUnscrewed[side];
    // The absence of a rail is tested first, so the unscrewed flag has a visible effect only where
    // a rail exists.
    SetDlgItemTextA(dialog, railId, s.rail <= 0 ? t.noRail[side].c_str() : unscrewed ? t.railOut[side].c_str() : t.railIn[side].c_str());
    Check(dialog, railId, s.rail > 0 && !unscrewed);
    // The rail box can be switched only when that side's link lies on the edited cell.
    Enable(dialog, railId, terminal && s.rail > 0 && s.onEditedCell);
  }
  Check(dialog, 10313, m.fixed != 0);
  SetDlgItemTextA(dialog, 10313, m.fixed ? t.fixed.c_str() : t.loose.c_str());
  Enable(dialog, 10307, terminal && f.number > 0);
  if (!terminal) {
    SetDlgItemTextA(dialog, 10308, "-");
    SetDlgItemTextA(dialog, 10314, "-");
  } else {
    // A number below 1 means not numbered yet, so no offset is added to it.
    if (f.number < 1) SetDlgItemTextA(dialog, 10308, "???");
    else SetInt(dialog, 10308, "%i", m.numberOffset + f.number);
    SetInt(dialog, 10314, "%i", m.numberOffset + 1);
  }
  for (int id : {10308, 10309, 10310}) Enable(dialog, id, terminal);
  ShowPriorityState(dialog);
  // Only side 0 decides here: a rail or jumper on it locks 10301 and 10302.
  const bool linked = m.sides[0].rail > 0 || m.sides[0].jumper > 0;
  Enable(dialog, 10301, !linked);
  Enable(dialog, 10302, !linked);
  for (int id : {10204, 1656, 32101, 32102, 32103, 32104, 32105, 32106, 32107, 1720, 1721, 1828}) Enable(dialog, id, terminal);
  if (terminal) {
    if (f.termNumber >= 1) SetInt(dialog, 1819, "%-i", f.termNumber);
    else SetDlgItemTextA(dialog, 1819, "");
    SetDlgItemTextA(dialog, 1828, f.termText);
    Check(dialog, 1721, f.termText[0] != 0);
  } else {
    SetDlgItemTextA(dialog, 1828, "");
    Check(dialog, 1721, false);
  }
  // The two-cell form (the orientation pictures are the dialog's, set by its own display).
  if (m.wasPaired) {
    // Runs after the link test above and overrides it: a terminal that was paired keeps both
    // controls disabled even without links.
    Enable(dialog, 10301, false);
    Enable(dialog, 10302, false);
    Enable(dialog, 10326, true);
    Check(dialog, 10326, !f.paired);
    Enable(dialog, 10335, true);
    Check(dialog, 10335, f.variant != 0);
  } else {
    Enable(dialog, 10335, false);
    Check(dialog, 10335, false);
    Enable(dialog, 10326, m.orientationApplies != 0);
    Check(dialog, 10326, m.orientationApplies != 0);
    Enable(dialog, 10327, m.orientationApplies != 0);
    Enable(dialog, 10328, m.orientationApplies != 0);
  }
  // Side swaps: the button only for a one-cell terminal.
  const TerminalEditState& e = TerminalEdit();
  // Reversing a two-cell terminal exchanges both of its sides, so it is shown as a jumper swap and
  // a rail swap, each only where such links exist.
  const bool reversedChanged = e.paired && e.reversed != e.reversedAtStart;
  const bool jumpers = m.sides[0].jumper > 0 || m.sides[1].jumper > 0;
  const bool rails = m.sides[0].rail > 0 || m.sides[1].rail > 0;
  Check(dialog, 10334, jumpers && (e.swapRequested[0] || reversedChanged));
  Check(dialog, 10333, rails && (e.swapRequested[1] || reversedChanged));
  Enable(dialog, 10334, terminal && jumpers && !m.wasPaired);
  Enable(dialog, 10333, terminal && rails && !m.wasPaired);
  MarkLinkChains(0);
  // The level combo.
  HWND combo = GetDlgItem(dialog, 2104);
  if (combo) {
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    const int levels = terminal ? StripLevelCount(f.entry) : 0;
    if (levels > 0) {
      const std::string word = StripLevelsWord();
      for (int i = 1; i <= levels; ++i) {
        char text[64];
        snprintf(text, sizeof text, "%i - %s", i, word.c_str());
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
      }
      // The selection is limited to the last level: stored level 3 on a type with two levels
      // selects index 1, shown as 2. The stored level itself is not changed.
      SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(f.level < levels ? f.level : levels - 1), 0);
      EnableWindow(combo, TRUE);
    } else {
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("-"));
      SendMessageA(combo, CB_SETCURSEL, 0, 0);
      EnableWindow(combo, FALSE);
    }
  }
}

namespace {

// A row of a strip list picked: 1 when the entry became current.
bool PickRow(HWND dialog, int row, int* type, int placeIndex, StripListView view) {
  // Refused rows beep, and on any false return neither the caller's type nor the list state has
  // been changed.
  TerminalListState& t = TerminalList();
  if (row < 0 || row >= t.entryCount) {
    MessageBeep(0);
    return false;
  }
  const int entry = StripEntryAt(row);
  if (entry < 0) {
    MessageBeep(0);
    return false;
  }
  // Picking the current entry again does nothing, unless the type is below 2: then the same entry
  // still has to turn the point into a terminal.
  if (*type >= 2 && entry == t.currentEntry) return false;
  // The list's current entry, the caller's type and the list's kind must agree, with type = entry
  // + 2, before the info text is filled.
  t.currentEntry = entry;
  *type = entry + 2;
  t.kind = *type;
  FillTerminalStripInfoText(dialog, GetDlgItem(dialog, kStripListControl), 0, placeIndex, StripListDesc(view));
  return true;
}

}  // namespace

void TerminalModListSelect(HWND dialog, int row) {
  TerminalModifyState& m = TerminalModify();
  if (!PickRow(dialog, row, &m.now.type, m.placeIndex, kStripListModify)) return;
  m.now.entry = m.now.type - 2;
  // The type is held in the modify state and in the edit state, so both are set before the
  // refresh.
  TerminalEdit().type = m.now.type;
  ShowTerminalLinkState(dialog);
}

void AreaModListSelect(HWND dialog, int row) {
  TerminalAreaState& a = TerminalArea();
  if (!PickRow(dialog, row, &a.type, a.placeIndex, kStripListArea)) return;
  a.entry = a.type - 2;
  // Choosing a type also switches the type change on; the check boxes and OK are refreshed
  // afterwards to show it.
  a.typeChange = 1;
  ShowAreaSwitchState(dialog);
  EnableAreaOk(dialog);
}

void ShowAreaSwitchState(HWND dialog) {
  const TerminalAreaState& a = TerminalArea();
  const bool terminal = a.type >= 2;
  for (int id : {10208, 1511, 10307, 10311, 10313, 10207, 10410, 2104}) Enable(dialog, id, terminal);
  for (int id = 32101; id <= 32109; ++id) Enable(dialog, id, terminal);
  TerminalListState& t = TerminalList();
  // SetTerminalSignPositionRadios receives only the dialog, so the area's side and direction are
  // handed over through the shared list state first.
  t.designationSide = a.side;
  t.designationDirection = a.direction;
  SetTerminalSignPositionRadios(dialog);
  Check(dialog, 1511, a.shown != 0);
  Check(dialog, 10307, a.priorityReset != 0);
  Check(dialog, 10312, a.typeChange != 0);
  Check(dialog, 10311, a.blockChange != 0);
  Check(dialog, 10313, a.signChange != 0);
  Check(dialog, 32107, a.directionChange != 0);
  Check(dialog, 32108, a.constructionChange != 0);
  Check(dialog, 32109, a.levelChange != 0);
}

// OK needs at least one switched-on change, or numbering alone.
void EnableAreaOk(HWND dialog) {
  const TerminalAreaState& a = TerminalArea();
  const bool change = a.priorityReset || a.typeChange || a.blockChange || a.signChange || a.directionChange ||
                      a.constructionChange || a.levelChange;
  const bool toPoints = a.typeChange && a.type < 2;
  Enable(dialog, IDOK, change || (a.numbering && !toPoints));
}

void ShowAreaNumbering(HWND dialog) {
  const TerminalAreaState& a = TerminalArea();
  // Numbering needs one strip for the whole area, either already common or set by the block
  // change. It is ruled out when the type change turns the cells into plain points.
  const bool possible = (a.commonStrip > 0 || a.blockChange) && !(a.typeChange && a.type < 2);
  Enable(dialog, 10211, possible);
  Check(dialog, 10211, a.numbering != 0);
  const bool on = possible && a.numbering;
  for (int id : {10215, 10308, 32110, 32111, 32112, 32113, 32114}) Enable(dialog, id, on);
  // The two buttons keep the start number within 1 to 1022: 10309 is disabled at 1022 and 10310 at
  // 1.
  Enable(dialog, 10309, on && a.numberingStart <= 1021);
  Enable(dialog, 10310, on && a.numberingStart > 1);
  CheckRadioButton(dialog, 32110, 32111, a.numberingHorizontal ? 32111 : 32110);
}

// Returns 1 for a connection point of any type; the match result tells whether it is this entry,
// so entry 0 matches type 2. match may be null.
int IsCellTerminalOfEntry(int column, int row, int entry, int* match) {
  if (match) *match = 0;
  if (!sheet::IsConnectPointCell(column, row)) return 0;
  if (match) *match = sheet::GetCellConnectPointType(column, row) == entry + 2 ? 1 : 0;
  return 1;
}

void ApplyAreaSettingsToCell(int column, int row) {
  if (!sheet::IsConnectPointCell(column, row)) return;
  const TerminalAreaState& a = TerminalArea();
  // The cell is drawn with mask 0 while it still holds its old bits, so this must come before any
  // write. From here on each way out goes through finish, which draws the new state with mask 1.
  set_draw_maszk(0);
  DrawCellConnectPoint(3, column, row, 1);
  set_draw_maszk(1);
  const auto finish = [&] {
    sheet::MarkLogicalPageChanged();
    DrawCellConnectPoint(3, column, row, 1);
  };
  if (a.typeChange) {
    int t = a.type;
    // A cell with any of the low 28 wire bits set, or one that is only the second half of a pair,
    // cannot become a plain point. The return also skips the other settings for this cell.
    const bool linked = (WireOf(column, row) & 0x0FFFFFFFu) != 0;
    const bool second = sheet::IsCellPairSecond(column, row) && !sheet::IsCellPairFirst(column, row);
    if (t < 2 && (linked || second)) {
      MessageBeep(0);
      finish();
      return;
    }
    // Type 1 requires the bus wire flag; without it the cell becomes type 0, with a beep.
    if (t == 1 && !sheet::GetCellBusWireFlag(column, row)) {
      MessageBeep(0);
      t = 0;
    }
    SetLeir(column, row, kLeirTypeBits, static_cast<uint32_t>(t) << 3);
    if (t < 2) {
      // Reads back the word with the new type already in it and keeps only the type and bit 31, so
      // strip, sign, designation and priority are cleared. The lines below remove what the
      // terminal left in the other planes, and the return skips settings meant for terminals.
      sheet::SetCellWord(Plane::Leir, column, row, LeirOf(column, row) & (kLeirTypeBits | (1u << 31)));
      sheet::SetCellBits(Plane::Kieg, column, row, kKiegRailUnscrewed, 0);
      sheet::SetCellBits(Plane::Wire, column, row, kWireVariant, 0);
      sheet::SetCellBits(Plane::Halo, column, row, kHaloPairBits, 0);
      sheet::SetCellWord(Plane::Term, column, row, 0);
      finish();
      return;
    }
    SymbolStyleData style;
    // When the new type has no symbol style for the second half of a pair, the pair bits are
    // cleared in all three planes together so that they do not disagree.
    if (sheet::IsCellPairSecond(column, row) && !sheet::IsCellPairFirst(column, row) && !StripSymbolStyle(t - 2, 0, &style)) {
      SetLeir(column, row, kLeirPairBits, 0);
      sheet::SetCellBits(Plane::Wire, column, row, kWireVariant, 0);
      sheet::SetCellBits(Plane::Halo, column, row, kHaloPairBits, 0);
    }
  }
  if (a.priorityReset) SetLeir(column, row, 1u, 0);
  if (a.signChange) SetLeir(column, row, 1u << 2, a.shown ? 1u << 2 : 0);
  // The strip number goes in as stored: block 3 becomes 0xC0000.
  if (a.blockChange) SetLeir(column, row, kLeirStripBits, static_cast<uint32_t>(a.block) << 18);
  if (a.constructionChange) sheet::SetCellTerminalStateMark(column, row, a.construction);
  if (a.directionChange) SetLeir(column, row, kLeirDesignationBits, DesignationBits(a.side, a.direction));
  // Read from the cell again because the type change above may have replaced it; the level limit
  // must be that of the new type.
  const int type = sheet::GetCellConnectPointType(column, row);
  if (a.levelChange && type >= 2) {
    const int n = StripLevelCount(type - 2);
    const int w = a.level;
    const int c = static_cast<int>((HaloOf(column, row) >> 20) & 7u);
    int level = c;
    // Levels count from 0, so w fits when w + 1 <= n. With n = 2, wanting 1 on a cell at 0 writes
    // 1; wanting 3 on a cell at 1 leaves it at 1; wanting 3 on a cell at 3 beeps and writes 1.
    if (w + 1 <= n && c != w) {
      level = w;
    } else if (c >= n) {
      MessageBeep(0);
      level = n > 0 ? n - 1 : 0;
    }
    if (level != c) sheet::SetCellBits(Plane::Halo, column, row, kHaloLevelBits, static_cast<uint32_t>(level) << 20);
  }
  finish();
}

void MarkStripsEdited(int placeIndex, int stripA, int stripB) {
  EditedStrips& e = Edited();
  if (e.givenUp || placeIndex < 0 || placeIndex >= kPlaces) return;
  const uint32_t bitA = 1u << (static_cast<unsigned>(stripA) & 31u);
  const uint32_t bitB = 1u << (static_cast<unsigned>(stripB) & 31u);
  uint32_t& mask = e.masks[placeIndex];
  // Avoids opening the connection file again when both strips are already marked.
  if ((mask & bitA) && (mask & bitB)) return;
  // Any result other than -1 counts as a failed opening, and no further try is made until the
  // memory is reset.
  if (OpenConectionFile(0, 0) != -1) {
    e.givenUp = 1;
    return;
  }
  // stripA and stripB may be the same: the bit set in the first pass makes the second pass skip.
  // Places are indexed from 0 here but numbered from 1 in the file call.
  for (int strip : {stripA, stripB}) {
    const uint32_t bit = 1u << (static_cast<unsigned>(strip) & 31u);
    if (mask & bit) continue;
    WriteTerminalStripFlags(placeIndex + 1, strip, 1, 0, 0, 0);
    mask |= bit;
  }
  DataBaseUnitClose(common::fieldfiles::kConectionUnit);
}

// Clears givenUp along with the masks, so the next edit tries the file again.
void ResetEditedStripMemory() { Edited() = EditedStrips(); }

}  // namespace schemora
