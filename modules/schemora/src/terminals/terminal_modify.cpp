// The terminal modification dialog (see terminal_modify.h).
#include "terminals/terminal_modify.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/small_routines.h"
#include "common/lists/list_editors.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/connect_texts.h"
#include "records/appl_dll_vez_mu.h"
#include "terminals/connect_points.h"
#include "terminals/links_box.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_name_layer.h"
#include "terminals/terminal_state.h"
#include "terminals/terminal_texts.h"

namespace schemora {

using sheet::Plane;

// One state object serves the whole edit: LoadTerminalModifyState fills it, the dialog's handlers
// change it, and ApplyTerminalModify compares it with its start copy. Callers share the reference,
// so a second terminal can't be loaded while one is still being edited.
TerminalModifyState& TerminalModify() {
  static TerminalModifyState state;
  return state;
}

// The buffer outlives the dialog. ApplyTerminalModify stores a written designation here, and the
// last-text button offers it for the next terminal; it is empty until the first such write.
char* LastDesignationText() {
  static char text[kDesignationBytes] = {};
  return text;
}

namespace {

constexpr int kJunction = 10301, kScrew = 10302, kTerminal = 10303;
constexpr int kStripCombo = 10207, kNumberEdit = 10308, kNumberUp = 10309, kNumberDown = 10310;
constexpr int kPriority = 10307, kStateCombo = 10410, kLevelCombo = 2104, kShownCheck = 1511;
constexpr int kSignDirButton = 32107, kTextCombo = 1656, kNameBoxButton = 10204, kLastTextButton = 10205;
constexpr int kTermTextEdit = 1828, kTermTextClear = 1721, kRailFirst = 10311, kRailSecond = 10331;
constexpr int kSplit = 10326, kNormal = 10327, kReversed = 10328, kVariant = 10335;
constexpr int kSwapJumpers = 10334, kSwapRails = 10333;
constexpr int kListButton = 1616;
constexpr int kJumperSwapPicture = 32110, kRailSwapPicture = 32120;
constexpr int kHelpTopic = 101, kNumberQuestion = 119, kNumberText = 136;
// The number field has ten bits and the strip field six, so they could hold 1023 and 63; the
// limits stay one below that.
constexpr int kMostNumber = 1022, kStrips = 62;
// LEIR layout as used here: bit 0 priority, 1 fixed, 2 shown, 3-7 type, 8-17 number, 18-23 strip
// index, 24-27 designation place, 28 second-side rail unscrewed, 29 paired, 30 first cell of the
// pair.
constexpr uint32_t kLeirTypeBits = 0x1Fu << 3, kLeirNumberBits = 0x3FFu << 8, kLeirStripBits = 0x3Fu << 18;
constexpr uint32_t kLeirDesignationBits = 0xFu << 24, kLeirPairBits = 3u << 29;
// HALO bit 18 tells a horizontal pair, bit 19 a reversed one, and bits 20-22 hold the level.
constexpr uint32_t kHaloPairBits = 3u << 18, kHaloReversed = 1u << 19, kHaloLevelBits = 7u << 20;
constexpr uint32_t kWireVariant = 1u << 30;
const char* const kHistoryFile = "TerminalsName.Ini";

struct ModifyDialog {
  HWND list = nullptr;
  ToolTipSet tips{};
  HBITMAP shift = nullptr, noShift = nullptr;
  HBITMAP orientation[12] = {};
  // A counter rather than a flag, so nested updates can't lift the guard early. While it is above
  // zero, the edit fields' change messages are taken as the dialog's own and ignored.
  int refreshing = 0;
  int result = 0;
};
ModifyDialog& D() {
  static ModifyDialog d;
  return d;
}

// An empty result counts as a missing string, so the caller gets the fallback text.
std::string SystemText(int id, const char* fallback) {
  char text[256] = {};
  VrSysString(id, text, sizeof text);
  return text[0] ? std::string(text) : std::string(fallback);
}

// The shared strip-list state the list views and radios read, from the edit state.
void SyncList() {
  const TerminalModifyFields& f = TerminalModify().now;
  TerminalListState& t = TerminalList();
  t.kind = f.type;
  // A junction or screw point leaves the list's entry as it was. The terminal radio reads that
  // entry later, so switching to a junction and back returns to the same strip entry.
  if (f.type >= 2) t.currentEntry = f.entry;
  t.stripNumber = f.stripIndex;
  t.designationShown = f.shown;
  t.designationSide = f.side;
  t.designationDirection = f.direction;
  t.constructionState = f.construction;
}

// Rewrites the controls from the edit state; handlers change the state first and then call this.
// It can run often, because it changes no cell.
void Refresh(HWND dialog) {
  ModifyDialog& d = D();
  TerminalModifyState& m = TerminalModify();
  ++d.refreshing;
  SyncList();
  // Types 0 and 1 are the junction and the screw point; from 2 upwards the type is a strip entry
  // plus 2, and all of these share the terminal radio.
  const int radio = m.now.type == 0 ? kJunction : m.now.type == 1 ? kScrew : kTerminal;
  FillTerminalStripInfoText(dialog, d.list, 0, m.placeIndex, StripListDesc(kStripListModify));
  CheckRadioButton(dialog, kJunction, kTerminal, radio);
  SetTerminalSignPositionRadios(dialog);
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, static_cast<WPARAM>(m.now.construction), 0);
  EnableWindow(GetDlgItem(dialog, kLastTextButton), m.now.type >= 2 && LastDesignationText()[0] ? TRUE : FALSE);
  ShowTerminalLinkState(dialog);
  // The orientation pictures: pressed (the present form), the other choice, or a split pair.
  if (m.wasPaired) {
    // Bitmaps lie in groups of four: present form at 0, other choice at 4, split pair at 8, each
    // ordered horizontal normal, horizontal reversed, vertical normal, vertical reversed. A
    // vertical reversed pair has base 2, so the normal button shows index 6 and the reversed
    // button index 3.
    const int base = m.horizontal ? 0 : 2;
    const bool reversed = TerminalEdit().reversed != 0;
    HBITMAP normal = !m.now.paired ? d.orientation[8 + base] : reversed ? d.orientation[4 + base] : d.orientation[base];
    HBITMAP turned = !m.now.paired ? d.orientation[9 + base] : reversed ? d.orientation[1 + base] : d.orientation[5 + base];
    SendDlgItemMessageA(dialog, kNormal, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(normal));
    SendDlgItemMessageA(dialog, kReversed, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(turned));
  } else {
    // A one-cell terminal: its one-cell looks, unpressed, while a two-cell form applies.
    const int base = m.horizontal ? 0 : 2;
    HBITMAP normal = m.orientationApplies ? d.orientation[8 + base] : nullptr;
    HBITMAP turned = m.orientationApplies ? d.orientation[9 + base] : nullptr;
    SendDlgItemMessageA(dialog, kNormal, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(normal));
    SendDlgItemMessageA(dialog, kReversed, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(turned));
  }
  // The side swap pictures of the jumpers (32110) and rails (32120): swapped when a swap is
  // asked for or a pair's reversal changed, empty without links of the kind.
  const TerminalEditState& e = TerminalEdit();
  // Compared with the value at loading, so turning a pair and turning it back counts as no change.
  const bool reversedChanged = e.paired && e.reversed != e.reversedAtStart;
  const bool links[2] = {m.sides[0].jumper > 0 || m.sides[1].jumper > 0, m.sides[0].rail > 0 || m.sides[1].rail > 0};
  const int pictures[2] = {kJumperSwapPicture, kRailSwapPicture};
  for (int k = 0; k < 2; ++k) {
    // A missing link kind wins over a swap: with a jumper but no rail, turning the pair shows the
    // shift picture for jumpers and clears the one for rails.
    HBITMAP picture = !links[k] ? nullptr : (e.swapRequested[k] || reversedChanged) ? d.shift : d.noShift;
    SendDlgItemMessageA(dialog, pictures[k], STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
  }
  --d.refreshing;
}

// Going back to the loaded number brings back its loaded priority; any other nonzero number gets
// priority 1. With 5 and priority 0 at the start, stepping to 6 sets 1 and stepping back to 5 sets
// 0 again.
void SetNumber(int number) {
  TerminalModifyFields& f = TerminalModify().now;
  f.number = number;
  f.priority = number == 0 ? 0 : number == TerminalModify().start.number ? TerminalModify().start.priority : 1;
}

void LoadBitmaps() {
  // The order is fixed by the index arithmetic in Refresh; moving a name would put the wrong
  // picture on a button.
  static const char* const kNames[12] = {"LogTerminalHorN",  "LogTerminalHorR",  "LogTerminalVerN",  "LogTerminalVerR",
                                         "LogTerminalHorNn", "LogTerminalHorRr", "LogTerminalVerNn", "LogTerminalVerRr",
                                         "LogTerminalHorNh", "LogTerminalHorRh", "LogTerminalVerNh", "LogTerminalVerRh"};
  ModifyDialog& d = D();
  d.shift = LoadBitmapA(Resources(), "IsShift");
  d.noShift = LoadBitmapA(Resources(), "NoShift");
  for (int i = 0; i < 12; ++i) d.orientation[i] = LoadBitmapA(Resources(), kNames[i]);
}

// Called after the modal dialog has returned, when no button or static control shows the bitmaps
// any more. The handles are cleared so that a repeated call does nothing.
void FreeBitmaps() {
  ModifyDialog& d = D();
  for (HBITMAP* b : {&d.shift, &d.noShift}) {
    if (*b) DeleteObject(*b);
    *b = nullptr;
  }
  for (HBITMAP& b : d.orientation) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
}

void InitDialog(HWND dialog) {
  ModifyDialog& d = D();
  TerminalModifyState& m = TerminalModify();
  PlaceDialogBesideCursor(dialog);
  SetDlgSysMenu(dialog);
  FillConstructionStateCombo(dialog, kStateCombo);
  SendDlgItemMessageA(dialog, kTextCombo, CB_LIMITTEXT, kDesignationChars, 0);
  LoadComboHistory(dialog, kTextCombo, "Names", kHistoryFile);
  // The text was read by ModifyCellTerminal before the dialog opened. It is set after the history
  // is loaded, so the combo starts with the terminal's own designation.
  SetDlgItemTextA(dialog, kTextCombo, m.text);
  SendDlgItemMessageA(dialog, kTermTextEdit, EM_LIMITTEXT, 4, 0);
  RebuildTerminalStripOrder();
  ListControlDesc* desc = StripListDesc(kStripListModify);
  d.list = InitListControlColumns(dialog, Resources(), desc, kUserListIni);
  FillTerminalStripListView(d.list, desc, 0);
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  const int tips[][2] = {{1616, 4612}, {32107, 4614}, {10205, 4615}, {10204, 4616}, {10335, 4661}, {10326, 4662}};
  // Controls that the dialog template lacks are passed over.
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&d.tips, dialog, t[0], t[1], TOOLTIP_SOURCE_MODULE);
  Refresh(dialog);
}

// The bound is the last valid index, not a count. With no selection the combo answers CB_ERR,
// which is -1, so that case beeps and returns -1 like a choice that is too large.
int ComboChoice(HWND dialog, int id, int most) {
  const int i = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
  if (i < 0 || i > most) {
    MessageBeep(0);
    return -1;
  }
  return i;
}

void OnCommand(HWND dialog, int id, int code) {
  ModifyDialog& d = D();
  TerminalModifyState& m = TerminalModify();
  TerminalModifyFields& f = m.now;
  TerminalEditState& e = TerminalEdit();
  // Taken before the click is handled, so it describes the type the terminal had when the command
  // arrived.
  const bool terminal = f.type >= 2;
  // The designation position radios are tried first; when the click is one of theirs, side and
  // direction are written straight into the edited fields.
  if (TerminalSignPositionClick(id, &f.side, &f.direction)) {
    Refresh(dialog);
    return;
  }
  switch (id) {
    case kJunction:
    case kScrew:
      f.type = id == kJunction ? 0 : 1;
      // Loading also gives these types entry 0, so choosing the type a point already had leaves no
      // difference for ApplyTerminalModify to find.
      f.entry = 0;
      e.type = f.type;
      Refresh(dialog);
      return;
    case kTerminal: {
      const int entry = TerminalList().currentEntry;
      if (entry < 0 || entry >= ::kTerminalStrips) {
        MessageBeep(0);
        return;
      }
      // Entry 3 is stored as type 5. The type is copied to the shared edit state too, which the
      // link routines and the dialog have in common.
      f.type = entry + 2;
      f.entry = entry;
      e.type = f.type;
      Refresh(dialog);
      return;
    }
    case kStripCombo:
      if (code == CBN_SELCHANGE) {
        // 62 strips: a choice beyond the last one is refused.
        const int i = ComboChoice(dialog, kStripCombo, kStrips - 1);
        if (i >= 0) {
          f.stripIndex = i;
          Refresh(dialog);
        }
      }
      return;
    case kNumberEdit:
      if (code == EN_CHANGE && !d.refreshing && terminal) {
        char text[32] = {};
        GetDlgItemTextA(dialog, kNumberEdit, text, sizeof text);
        const int v = atoi(text);
        // An empty or non-numeric field reads as 0 and is ignored, so clearing the field to type a
        // new number keeps the old number for the moment.
        if (v >= 1) {
          // The user types the number with the place's strip offset in it: 105 with an offset of
          // 100 is stored as 5. Only the priority controls are updated after this, not the whole
          // dialog as with the up and down buttons.
          SetNumber(v - m.numberOffset);
          ++d.refreshing;
          ShowPriorityState(dialog);
          EnableWindow(GetDlgItem(dialog, kPriority), f.number > 0 ? TRUE : FALSE);
          --d.refreshing;
        }
      }
      return;
    case kNumberUp:
    case kNumberDown:
      if (!terminal) return;
      // The buttons move within 1 to 1022. A terminal without a number (0) can step up to 1, but
      // stepping down stops there.
      if ((id == kNumberUp && f.number >= kMostNumber) || (id == kNumberDown && f.number <= 1)) {
        MessageBeep(0);
        return;
      }
      SetNumber(f.number + (id == kNumberUp ? 1 : -1));
      Refresh(dialog);
      return;
    case kPriority:
      if (terminal && f.number >= 1) f.priority = !f.priority;
      Refresh(dialog);
      return;
    case kStateCombo:
      if (code == CBN_SELCHANGE) {
        const int i = ComboChoice(dialog, kStateCombo, 4);
        if (i >= 0) f.construction = i;
      }
      return;
    case kLevelCombo:
      if (code == CBN_SELCHANGE && terminal) {
        const int i = ComboChoice(dialog, kLevelCombo, 4);
        // The level may still exceed what the strip entry has; CheckTerminalModifyOk brings it
        // into range on OK.
        if (i >= 0) f.level = i;
      }
      return;
    case kShownCheck:
      if (!terminal) return;
      f.shown = !f.shown;
      Refresh(dialog);
      return;
    case kSignDirButton:
      TerminalSignDirBox(dialog);
      Refresh(dialog);
      return;
    case kNameBoxButton: {
      // The text typed so far goes into the state first, so the name box works on it and not on
      // the text from the last load.
      GetDlgItemTextA(dialog, kTextCombo, m.text, sizeof m.text);
      if (TerminalNameBox(dialog)) {
        LoadComboHistory(dialog, kTextCombo, "Names", kHistoryFile);
        SetDlgItemTextA(dialog, kTextCombo, m.text);
      }
      Refresh(dialog);
      return;
    }
    case kLastTextButton:
      if (terminal && LastDesignationText()[0]) SetDlgItemTextA(dialog, kTextCombo, LastDesignationText());
      return;
    case kTermTextEdit:
      if (code == EN_CHANGE && !d.refreshing && terminal) {
        char text[8] = {};
        GetDlgItemTextA(dialog, kTermTextEdit, text, sizeof text);
        // Cleared before the copy so that no old characters stay behind a shorter text; the apply
        // step compares the whole field and writes four bytes of it.
        memset(f.termText, 0, sizeof f.termText);
        CopyTextToField(f.termText, text, 4);
        ++d.refreshing;
        CheckDlgButton(dialog, kTermTextClear, f.termText[0] ? BST_CHECKED : BST_UNCHECKED);
        --d.refreshing;
      }
      return;
    case kTermTextClear:
      if (f.termText[0]) memset(f.termText, 0, sizeof f.termText);
      Refresh(dialog);
      return;
    case kRailFirst:
    case kRailSecond: {
      const int side = id == kRailFirst ? 0 : 1;
      // In a pair each cell holds one side, so only the side on the edited cell can be switched.
      // This matches ApplyTerminalModify, which writes the rail flags to the edited cell alone.
      if (m.sides[side].rail > 0 && m.sides[side].onEditedCell) f.railUnscrewed[side] = !f.railUnscrewed[side];
      Refresh(dialog);
      return;
    }
    case kSplit:
      if (!m.wasPaired) return;
      f.paired = !f.paired;
      e.paired = f.paired;
      // Joining the pair again makes it a terminal of the list's current entry, even if a junction
      // or screw type was chosen while it was split.
      if (f.paired && TerminalList().currentEntry >= 0) {
        f.type = TerminalList().currentEntry + 2;
        f.entry = f.type - 2;
        e.type = f.type;
      }
      Refresh(dialog);
      return;
    case kNormal:
    case kReversed:
      if (!m.wasPaired) return;
      // Choosing an orientation for a split pair also joins it again.
      if (!f.paired) {
        f.paired = 1;
        e.paired = 1;
      }
      e.reversed = id == kReversed ? 1 : 0;
      Refresh(dialog);
      return;
    case kVariant:
      if (m.wasPaired) f.variant = !f.variant;
      Refresh(dialog);
      return;
    case kSwapJumpers:
    case kSwapRails: {
      const int kind = id == kSwapJumpers ? 0 : 1;
      // Swap switches are for one-cell terminals with a chain of that kind; the links of a pair
      // change sides by reversing the pair.
      if (m.wasPaired || !e.chainPresent[kind]) return;
      e.swapRequested[kind] = !e.swapRequested[kind];
      Refresh(dialog);
      return;
    }
    case kListButton:
      TerminalListModifyCommand(dialog, 1);
      // The list command may have changed the strips, so the order is rebuilt before the list view
      // is filled from it.
      RebuildTerminalStripOrder();
      FillTerminalStripListView(d.list, StripListDesc(kStripListModify), 0);
      Refresh(dialog);
      return;
    case IDOK: {
      int keepOpen = 0;
      if (CheckTerminalModifyOk(dialog, &keepOpen) < 0) {
        // A refused check either leaves the dialog open for a correction or closes it with 0,
        // which the caller handles as a cancel.
        if (!keepOpen) EndDialog(dialog, 0);
        return;
      }
      EndDialog(dialog, 1);
      return;
    }
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    default:
      return;
  }
}

void SelectRow(HWND dialog, LPARAM row) { TerminalModListSelect(dialog, static_cast<int>(row)); }

// Erases or draws the terminal's cells.
void DrawCells(int mask) {
  const TerminalEditState& e = TerminalEdit();
  set_draw_maszk(mask);
  if (sheet::IsConnectPointCell(e.column, e.row)) DrawCellConnectPoint(3, e.column, e.row, 1);
  if ((e.partnerColumn || e.partnerRow) && sheet::IsConnectPointCell(e.partnerColumn, e.partnerRow))
    DrawCellConnectPoint(3, e.partnerColumn, e.partnerRow, 0);
  set_draw_maszk(1);
}

}  // namespace

// Clears both shared states before reading the cell, so it has to run before the designation text
// is read into them. It changes no cell.
void LoadTerminalModifyState(int column, int row) {
  TerminalModifyState& m = TerminalModify();
  m = TerminalModifyState();
  TerminalEditState& e = TerminalEdit();
  e = TerminalEditState();
  e.column = column;
  e.row = row;
  int pc = column, pr = row;
  // The pair bit alone isn't enough: when no partner cell is found, the terminal is handled as a
  // one-cell one, with the partner fields left at zero.
  const bool pair = (LeirOf(column, row) & (1u << 29)) && sheet::GetCellPairPartner(column, row, &pc, &pr);
  if (pair) {
    e.partnerColumn = pc;
    e.partnerRow = pr;
  }
  e.paired = pair ? 1 : 0;
  const bool first = (LeirOf(column, row) & (1u << 30)) != 0;
  e.firstColumn = first || !pair ? column : pc;
  e.firstRow = first || !pair ? row : pr;
  const uint32_t halo = HaloOf(column, row), leir = LeirOf(column, row), wire = WireOf(column, row);
  m.wasPaired = e.paired;
  m.horizontal = (halo >> 18) & 1u;
  e.reversed = e.reversedAtStart = (halo >> 19) & 1u;
  TerminalModifyFields& f = m.now;
  f.paired = e.paired;
  f.variant = (wire & kWireVariant) ? 1 : 0;
  // For example, a LEIR word of 0x528 gives type 5, thus entry 3, and number 5.
  f.type = static_cast<int>((leir >> 3) & 0x1Fu);
  f.entry = f.type >= 2 ? f.type - 2 : 0;
  e.type = f.type;
  // Panel numbers count from 1 and the index from 0; a cell without a usable number falls back to
  // the first strip.
  f.stripIndex = sheet::GetCellPanelNumber(column, row) - 1;
  if (f.stripIndex < 0 || f.stripIndex >= kStrips) f.stripIndex = 0;
  int border = 0, panel = 0;
  m.placeIndex = sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, &panel) - 1;
  m.noPanel = panel == 0;
  f.number = static_cast<int>((leir >> 8) & 0x3FFu);
  f.priority = leir & 1u;
  m.fixed = (leir >> 1) & 1u;
  f.shown = (leir >> 2) & 1u;
  f.side = DesignationSideOf(leir);
  f.direction = DesignationDirectionOf(leir);
  f.level = static_cast<int>((halo >> 20) & 7u);
  f.construction = sheet::GetCellWireKind(column, row);
  f.railUnscrewed[0] = (KiegOf(column, row) & (1u << 6)) ? 1 : 0;
  f.railUnscrewed[1] = (leir & (1u << 28)) ? 1 : 0;
  int16_t override = 0;
  sheet::GetCellTerminalText(column, row, f.termText, &override);
  f.termNumber = override;
  // The sides' links: from the edited cell and its partner as the pair lies.
  const bool firstFromCell = !pair || (first && !e.reversed) || (!first && e.reversed);
  for (int side = 0; side < 2; ++side) {
    const bool onCell = !pair || (side == 0 ? firstFromCell : !firstFromCell);
    const int c = onCell ? column : pc, r = onCell ? row : pr;
    TerminalSideLinks& s = m.sides[side];
    s.jumper = SideJumper(side, c, r);
    s.rail = SideRail(side, c, r);
    s.onEditedCell = onCell ? 1 : 0;
    s.railUnscrewed = side == 0 ? ((KiegOf(c, r) >> 6) & 1u) : ((LeirOf(c, r) >> 28) & 1u);
  }
  SymbolStyleData style;
  m.orientationApplies = f.type >= 2 && StripSymbolStyle(f.entry, 0, &style);
  const MountingPlaceRecord* place = sheet::PlaceRecordOfNumber(m.placeIndex + 1);
  m.numberOffset = place ? place->strip_number_offsets[f.stripIndex] : 0;
  // Must stay last: the copy is the base for finding changes, so a field loaded after it would
  // look like an edit.
  m.start = m.now;
}

// Returns 1 with the fields brought into range, or -1 when the number is too large. Without a
// dialog the text in the state is used as it stands.
int CheckTerminalModifyOk(HWND dialog, int* keepOpen) {
  TerminalModifyState& m = TerminalModify();
  TerminalModifyFields& f = m.now;
  if (keepOpen) *keepOpen = 0;
  if (f.type >= 2 && f.number > kMostNumber) {
    char text[512] = {};
    const std::string format = SystemText(kNumberText, "A sorkapocsszám [%i] a megengedett tartományon (%i..%i) kívül esik!");
    // The message shows numbers with the offset: with an offset of 100, number 1030 is reported as
    // 1130 outside 101..1122.
    snprintf(text, sizeof text, format.c_str(), m.numberOffset + f.number, m.numberOffset + 1, m.numberOffset + kMostNumber);
    const int answer = StrovanBoxQuestion(dialog, Resources(), kNumberQuestion, text, 32, 1);
    if (keepOpen) *keepOpen = answer == 1 ? 1 : 0;
    return -1;
  }
  if (f.number == 0) f.priority = 0;
  const int levels = f.type >= 2 ? StripLevelCount(f.entry) : 0;
  // A strip entry with fewer than two levels forces level 0; with three levels a chosen level of 4
  // becomes 2.
  if (f.type < 2 || levels < 2) f.level = 0;
  else if (f.level > levels - 1) f.level = levels - 1;
  if (dialog) {
    char text[kDesignationBytes] = {};
    GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
    if (strcmp(text, m.text) != 0) {
      memcpy(m.text, text, sizeof text);
    }
  }
  // Junctions and screw points have no designation, so an earlier text differs from this empty one
  // and is written over by ApplyTerminalModify.
  if (f.type < 2) m.text[0] = 0;
  return 1;
}

// Writes the edited state to the cells in a fixed order: text, erase, cell fields, pair form,
// chains, construction state, redraw. Call it after CheckTerminalModifyOk, which has brought
// number, priority and level into line.
int ApplyTerminalModify() {
  TerminalModifyState& m = TerminalModify();
  TerminalModifyFields& f = m.now;
  const TerminalModifyFields& s = m.start;
  TerminalEditState& e = TerminalEdit();
  const int c = e.column, r = e.row;
  const bool partner = e.partnerColumn || e.partnerRow;
  const int pc = e.partnerColumn, pr = e.partnerRow;
  // 1. The designation text.
  if (m.attributesChanged || strcmp(m.text, m.startText) != 0) {
    WriteTerminalTextRecord(c, r, m.text, kTerminalTextGraphic, m.dx, m.dy, m.layer, &m.attributes);
    CopyTextToField(LastDesignationText(), m.text, kDesignationChars);
  }
  // 2. Junction and screw points carry none of a terminal's fields.
  if (f.type < 2) {
    f.number = f.priority = f.shown = f.stripIndex = f.level = f.construction = 0;
    memset(f.termText, 0, sizeof f.termText);
    f.railUnscrewed[0] = 0;
  }
  const bool swap = e.swapRequested[0] || e.swapRequested[1];
  const bool reversedChanged = e.reversed != e.reversedAtStart;
  // 3. Nothing changed.
  if (memcmp(&f, &s, sizeof f) == 0 && !swap && !reversedChanged) return 1;
  // 4. The changed fields.
  DrawCells(0);
  // For what the two cells of a pair have in common, such as type, strip, number and level. The
  // designation display and the rail flags belong to one cell and are written without it.
  const auto both = [&](Plane plane, uint32_t mask, uint32_t value) {
    sheet::SetCellBits(plane, c, r, mask, value);
    if (partner) sheet::SetCellBits(plane, pc, pr, mask, value);
  };
  if (f.railUnscrewed[0] != s.railUnscrewed[0]) sheet::SetCellBits(Plane::Kieg, c, r, 1u << 6, f.railUnscrewed[0] ? 1u << 6 : 0);
  if (f.railUnscrewed[1] != s.railUnscrewed[1]) sheet::SetCellBits(Plane::Leir, c, r, 1u << 28, f.railUnscrewed[1] ? 1u << 28 : 0);
  if (f.priority != s.priority) both(Plane::Leir, 1u, f.priority ? 1u : 0);
  if (f.shown != s.shown) sheet::SetCellBits(Plane::Leir, c, r, 1u << 2, f.shown ? 1u << 2 : 0);
  if (f.side != s.side || f.direction != s.direction)
    sheet::SetCellBits(Plane::Leir, c, r, kLeirDesignationBits, DesignationBits(f.side, f.direction));
  if (f.type != s.type) {
    int type = f.type;
    // A screw point needs a bus wire at the cell; otherwise it becomes a junction. The field is
    // changed along with the local value, so the strip test at the end sees what was really
    // stored.
    if (type == 1 && !sheet::GetCellBusWireFlag(c, r)) {
      MessageBeep(0);
      type = f.type = 0;
    }
    both(Plane::Leir, kLeirTypeBits, static_cast<uint32_t>(type) << 3);
  }
  if (f.stripIndex != s.stripIndex) both(Plane::Leir, kLeirStripBits, static_cast<uint32_t>(f.stripIndex) << 18);
  if (f.number != s.number) both(Plane::Leir, kLeirNumberBits, (static_cast<uint32_t>(f.number) & 0x3FFu) << 8);
  if (f.level != s.level) both(Plane::Halo, kHaloLevelBits, static_cast<uint32_t>(f.level) << 20);
  if (memcmp(f.termText, s.termText, sizeof f.termText) != 0) {
    uint32_t word = 0;
    memcpy(&word, f.termText, 4);
    sheet::SetCellWord(Plane::Term, c, r, word);
    if (partner) sheet::SetCellWord(Plane::Term, pc, pr, word);
  }
  // 5. The two-cell form.
  if (m.wasPaired && partner) {
    if (!f.paired) {
      // Clearing the pair bits on both cells leaves two separate one-cell terminals, so the
      // variant and orientation bits, which describe the two-cell form, go as well.
      both(Plane::Leir, kLeirPairBits, 0);
      both(Plane::Wire, kWireVariant, 0);
      both(Plane::Halo, kHaloPairBits, 0);
    } else {
      // With chains present the bit is left to the chain step below, since setting it here first
      // would let the flip there undo it.
      if (reversedChanged && !e.chainPresent[0] && !e.chainPresent[1])
        both(Plane::Halo, kHaloReversed, e.reversed ? kHaloReversed : 0);
      if (f.variant != s.variant) both(Plane::Wire, kWireVariant, f.variant ? kWireVariant : 0);
    }
  }
  // 6. The chains' sides swapped (a reversed pair with chains flips its reversed bit there).
  if (swap || (reversedChanged && (e.chainPresent[0] || e.chainPresent[1]))) MarkLinkChains(1);
  // 7. The construction state.
  if (f.construction != s.construction) {
    sheet::SetCellTerminalStateMark(c, r, f.construction);
    if (partner) sheet::SetCellTerminalStateMark(pc, pr, f.construction);
  }
  sheet::MarkLogicalPageChanged();
  DrawCells(1);
  // 8. Anything beyond the designation display and the pair split marks the strips edited.
  TerminalModifyFields display = f;
  display.shown = s.shown;
  display.side = s.side;
  display.direction = s.direction;
  display.paired = s.paired;
  if (memcmp(&display, &s, sizeof display) != 0 || swap || reversedChanged)
    MarkStripsEdited(m.placeIndex, s.stripIndex, f.stripIndex);
  return 1;
}

// The dialog's choices were kept in the state and not written to the terminal's cells, so it is
// enough to take back the swap and reversal requests before the chains are marked again.
void CancelTerminalModify() {
  TerminalEditState& e = TerminalEdit();
  e.swapRequested[0] = e.swapRequested[1] = 0;
  e.reversed = e.reversedAtStart;
  MarkLinkChains(0);
}

// Returns 1 when the change was applied and also when the cell is no connection point; 0 means the
// dialog was cancelled or could not be opened.
int ModifyCellTerminal(int column, int row, int highlight) {
  if (!sheet::IsConnectPointCell(column, row)) {
    MessageBeep(0);
    return 1;
  }
  LoadTerminalModifyState(column, row);
  TerminalModifyState& m = TerminalModify();
  ReadCellTextRecord(column, row, m.text, kTerminalTextGraphic, kDesignationBytes, highlight, &m.dx, &m.dy, &m.layer,
                     &m.attributes, 3);
  // A layer without a name is replaced: the designation layer, made when missing.
  const DrawingSizeBlock* sizes = Host() ? Host()->drawing_size : nullptr;
  // Layers count from 1, so the range is tested before the name at layer - 1 is looked up. Without
  // host data the layer is replaced too.
  if (!sizes || m.layer < 1 || m.layer > DC_LAYER_COUNT || !sizes->layerNames[m.layer - 1][0])
    if (!EnsureTerminalNameLayer(&m.layer)) ResolveTerminalNameLayer(&m.layer);
  // Copied after the text was read, so that a later difference comes from the user.
  memcpy(m.startText, m.text, sizeof m.text);
  const TerminalEditState& e = TerminalEdit();
  if (highlight) {
    SetHighLight();
    DrawCells(1);
    SetDrawLight();
  }
  // Emptied first, so that a one-cell terminal shows no second-cell lines left from an earlier
  // pair.
  ExampleLines() = TerminalExampleLines();
  CollectWireLinesAtCell(column, row, column, row, kCollectedLines, &ExampleLines().wireCount[0], ExampleLines().wires[0]);
  CollectLinkLinesAtCell(column, row, column, row, kCollectedLines, &ExampleLines().linkCount[0], ExampleLines().links[0]);
  int pc = column, pr = row;
  if (m.wasPaired && sheet::GetCellPairPartner(column, row, &pc, &pr)) {
    // The partner's lines relative to the edited cell, for the example's second cell.
    CollectWireLinesAtCell(pc, pr, column, row, kCollectedLines, &ExampleLines().wireCount[1], ExampleLines().wires[1]);
    CollectLinkLinesAtCell(pc, pr, column, row, kCollectedLines, &ExampleLines().linkCount[1], ExampleLines().links[1]);
  }
  PickCurrentTerminalStripEntry(-1);
  // The general pick comes first and a terminal's own entry replaces it. For a junction or screw
  // point the pick stays and is what the terminal radio will offer.
  if (m.now.type >= 2) TerminalList().currentEntry = m.now.entry;
  // Needed before the dialog opens, because its initialization already runs Refresh, which sets
  // these pictures.
  LoadBitmaps();
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsModositBox", MainWindow(), TerminalModifyDlg, 0);
  FreeBitmaps();
  int result = 0;
  // Only an accepted OK gives 1; a failed dialog creation returns 0 or -1 and takes the cancel
  // path.
  if (answer == 1) {
    ApplyTerminalModify();
    result = 1;
  } else {
    CancelTerminalModify();
  }
  // Draws the cells and their texts in the normal way again, which is needed after a cancel too,
  // since the highlight was drawn before the dialog.
  if (highlight) {
    DrawCells(1);
    RedrawCellTextRecords(e.column, e.row, kTerminalTextGraphic, 3);
  }
  return result;
}

INT_PTR CALLBACK TerminalModifyDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ModifyDialog& d = D();
  const StripListDialog parts = {kStripListModify, &d.list, &d.tips, true, kHelpTopic, SelectRow};
  INT_PTR answer = FALSE;
  // Messages the strip-list dialogs have in common are taken first; what they handle never reaches
  // the switch below.
  if (StripListDialogMessage(dialog, message, wParam, lParam, parts, &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
