// The cable mark modify command and its dialog (see cable_modify.h).
#include "cables/cable_modify.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "cables/cable_core_walk.h"
#include "cables/cable_data_dialog.h"
#include "cables/cable_number_lists.h"
#include "cables/cable_optics.h"
#include "cables/cable_sign_settings.h"
#include "libs/sheet/cable_sign_texts.h"
#include "cables/cable_sign_redraw.h"
#include "cables/cable_state.h"
#include "cables/core_order_dialogs.h"
#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/fieldfiles/cable_file.h"
#include "common/lists/field_groups.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "grid/cell_pick.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_bits.h"
#include "grid/highlight_markers.h"
#include "host/drawing_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "wires/wire_engine.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr int kPrompt = 401;
constexpr int kNoSequenceMessage = 120, kNoCoreMessage = 391, kCoreWithoutSequenceMessage = 392;
constexpr int kHelpTopic = 104;
constexpr int kDialogRefused = 3;  // the dialog ended because the cable file cannot be used

// What the dialog keeps besides the work state.
struct ModifyDialogState {
  ToolTipSet tips{};
  char dataText[17] = {0};    // string 154
  char noCableText[16] = {0}; // string 155
  // Set after the first load, because this state outlives the dialog and the two strings need
  // loading once.
  bool textsLoaded = false;
  // Survives the dialog, so ModifyCableMarkAtCell can tell a refused cable file from a plain
  // cancel.
  bool refused = false;       // a cable record could not be read
  // The field of the mark before the dialog. ChooseField may replace CableField, and the old cable
  // can then be found only through this value.
  int fieldAtOpen = 0;
  // The entry of a cable made in the dialog, as it was before (put back when the user goes on to
  // another number).
  int madeIndex = -1;
  CableTableEntry madeEntryBefore{};
  // True while the code itself writes the core edit 22026, so that OnCoreTyped ignores the
  // EN_CHANGE this causes.
  bool filling = false;
};
// One state for the whole process, so it keeps its values between dialogs. ModifyCableMarkAtCell
// resets the per-mark part before each run.
ModifyDialogState& Dlg() {
  static ModifyDialogState state;
  return state;
}

void Stop(HWND owner, int id) { StrovanBoxQuestion(owner, Resources(), id, "", 16, 0); }

int CurrentPage() {
  const PlanStateRecord* plan = PlanState();
  return plan ? plan->current_page : 0;
}

void SetText(HWND dialog, int id, const char* text) {
  if (dialog) SetDlgItemTextA(dialog, id, text);
}
void Enable(HWND dialog, int id, bool on) {
  if (dialog) EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE);
}
void Check(HWND dialog, int id, bool on) {
  if (dialog) CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

// A number typed into an edit: its value, or 0 for "-" or no digits.
int EditNumber(HWND dialog, int id) {
  char text[32] = {0};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return atoi(text);
}
// Setting the text of an edit raises EN_CHANGE just as typing does. The callers rely on this: a
// number written to 1828 runs SelectCableNumber, one written to 22026 runs OnCoreTyped. Zero and
// negative values are written as "-", which EditNumber reads back as 0.
void WriteNumber(HWND dialog, int id, int value) {
  char text[16];
  if (value > 0)
    snprintf(text, sizeof text, "%i", value);
  else
    snprintf(text, sizeof text, "-");
  SetText(dialog, id, text);
}

// The place of a cell and its panel; a small-panelled place has no panel.
void CellPlace(int c, int r, int* place, int* panel) {
  int p = 0;
  *place = GetCellPlaceNumber(r * kGridColumns, c, nullptr, &p);
  const MountingPlaceRecord* record = PlaceRecordOfNumber(*place);
  *panel = record && record->panel_kind == 4 ? 0 : p;
}

// Compares the table entry (zero-based index) with the two ends of the picked mark in both
// directions, since the order in which the wire was followed says nothing about which end the
// cable calls its start. A mark from place 3 panel 1 to place 5 panel 2 also matches a cable
// stored from 5/2 to 3/1. Place and panel must both agree.
bool EndsMatch(int index) {
  CableEditState& w = CableWork();
  int sp = 0, spn = 0, ep = 0, epn = 0;
  GetCableEndPlaces(index, &sp, &spn, &ep, &epn);
  return (sp == w.StartPlace && spn == w.StartPanel && ep == w.EndPlace && epn == w.EndPanel) ||
         (sp == w.EndPlace && spn == w.EndPanel && ep == w.StartPlace && epn == w.StartPanel);
}

// Puts back the entry of a cable that was made in the dialog and never written.
void ForgetMadeCable() {
  // Does nothing when madeIndex is -1, so it can be called on every way out. The restore goes into
  // the table now loaded, so it has to run before another field's table takes its place.
  ModifyDialogState& d = Dlg();
  if (d.madeIndex >= 0) CableEntry(d.madeIndex) = d.madeEntryBefore;
  d.madeIndex = -1;
}

// The fixed check of a number: shown while the number is set and changed or fixed; enabled only
// while the number is the one at open.
void ShowFixed(HWND dialog, int id, int value, int atOpen, int fixed, int* shown) {
  *shown = value >= 1 && (value != atOpen || fixed);
  Check(dialog, id, *shown);
  Enable(dialog, id, value == atOpen);
}

// Brings the core controls in line with CoreNumber: clear (22028) and step down (22045) need a
// core, step up (22044) needs room below MaxCoreNumber. MaxCoreNumber must therefore be set before
// this is called.
void ShowCore(HWND dialog) {
  CableEditState& w = CableWork();
  ShowFixed(dialog, 22029, w.CoreNumber, w.CoreAtOpen, w.CoreFixed, &w.CoreFixedShown);
  Enable(dialog, 22028, w.CoreNumber > 0);
  Enable(dialog, 22045, w.CoreNumber > 0);
  Enable(dialog, 22044, w.CoreNumber < w.MaxCoreNumber);
}

void ShowSequence(HWND dialog) {
  CableEditState& w = CableWork();
  // The list position equals the sequence number, because item 0 is the "---" entry. CB_SETCURSEL
  // sends no CBN_SELCHANGE, so this does not call itself again through OnCommand.
  if (dialog) SendDlgItemMessageA(dialog, 22021, CB_SETCURSEL, static_cast<WPARAM>(w.SequenceNumber), 0);
  ShowFixed(dialog, 22025, w.SequenceNumber, w.SequenceAtOpen, w.SequenceFixed, &w.SequenceFixedShown);
  Enable(dialog, 22022, w.SequenceNumber > 0);
}

void FieldName(int field, char* out, int size) {
  out[0] = 0;
  if (field < 1 || field > 255) {
    snprintf(out, static_cast<size_t>(size), " - -");
    return;
  }
  char text[64] = {0};
  AppendFieldSign(text);
  char id[18];
  // Fields count from 1 while the table counts from 0; the range test above keeps the index within
  // 0 to 254.
  CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[field - 1], 17);
  snprintf(out, static_cast<size_t>(size), "%s%s", text, id);
}

void EndText(int place, int panel, char* out, int size) {
  out[0] = 0;
  const MountingPlaceRecord* record = PlaceRecordOfNumber(place);
  // The field is put in front only when the place belongs to another field than the current one.
  if (record && record->field_number != CurrentField()) FieldName(record->field_number, out, size);
  char name[64] = {0};
  MakePlacePanelName(1, place, panel, name);
  // The bound is the space left after the field name, less one for the terminating zero.
  strncat(out, name, static_cast<size_t>(size) - strlen(out) - 1);
}

// Makes the work copy a new cable of the index between the mark's ends: false when all 62
// sequence numbers between the two places are taken.
bool MakeNewCable(int index) {
  // The index is one-based, so its table entry is index - 1. Only the work record and the entry in
  // memory are changed here; the record is written after OK in ModifyCableMarkAtCell. An earlier
  // made cable must be put back first, since there is room for one saved entry.
  CableEditState& w = CableWork();
  bool used[64] = {false};
  for (int j = 0; j < kCableEntries; ++j) {
    const CableTableEntry& e = CableEntry(j);
    // Only cables that are stored and run between the same two ends compete for a sequence number.
    // The entry being made is left out so that it does not block itself.
    if (j == index - 1 || e.record_offset == 0 || e.start_place < 1 || e.end_place < 1 || !EndsMatch(j)) continue;
    int s = e.sequence;
    // Higher values are counted as 62, which also keeps the index inside the array.
    if (s > 62) s = 62;
    if (s >= 1) used[s] = true;
  }
  int sequence = 0;
  // A fixed sequence of the mark is kept if it is free. Otherwise the lowest free number is taken:
  // with 1, 2 and 4 in use the new cable gets 3.
  if (w.SequenceFixed && w.SequenceNumber >= 1 && w.SequenceNumber <= 62 && !used[w.SequenceNumber])
    sequence = w.SequenceNumber;
  for (int s = 1; s <= 62 && !sequence; ++s)
    if (!used[s]) sequence = s;
  // Leaves before anything in the work state or the table has been changed.
  if (!sequence) return false;
  w.SequenceNumber = sequence;
  char number[16];
  // The width of 4 guarantees at least four characters, so the last three can be taken below.
  // Index 7 with base 0 gives "0007" and puts "007" at offset 5 of the designation; index 34 with
  // base 1200 gives "1234" and puts "234" there.
  snprintf(number, sizeof number, "%4i", index + w.CableNumberBase);
  for (char* p = number; *p; ++p)
    if (*p == ' ') *p = '0';
  const size_t n = strlen(number);
  char* designation = WorkCable().record.field_id;
  memcpy(designation + 5, number + n - 3, 3);
  ModifyDialogState& d = Dlg();
  CableTableEntry& entry = CableEntry(index - 1);
  d.madeIndex = index - 1;
  // Saved before the entry is filled, as ForgetMadeCable restores exactly this copy.
  d.madeEntryBefore = entry;
  entry.start_place = static_cast<int16_t>(w.StartPlace);
  entry.start_position = static_cast<int16_t>(w.StartPanel);
  entry.end_place = static_cast<int16_t>(w.EndPlace);
  entry.end_position = static_cast<int16_t>(w.EndPanel);
  w.NewCableMade = 1;
  w.CableMatchesEnds = 1;
  return true;
}

}  // namespace

void StartCableModifyCommand() { StartCellPick(kCableModifyCommand, kPrompt, CableModifyStep); }

// Runs once per picked cell. A cell without a plain cable mark beeps and the pick starts again;
// after a mark the pick also starts again, so marks can be edited one after another. Only a
// cancelled dialog (result 0) ends the command.
void CableModifyStep() {
  int c = 0, r = 0;
  if (!ReadPickedCell(kCableModifyCommand, &c, &r)) return;
  if (!IsPlainCableMarkCell(c, r)) {
    MessageBeep(0);
  } else if (ModifyCableMarkAtCell(c, r, 1) == 0) {
    EnabledToolBarAll();
    return;
  }
  StartCableModifyCommand();
}

// Loads the mark into the shared work state, runs the dialog on it, then writes the cell, the
// signs and the cable records in that order. Returns 0 when the dialog was cancelled and 1 in
// every other case, including refusals, so the caller can go on to the next mark. Up to the erase
// after the dialog the cell is left unchanged.
int ModifyCableMarkAtCell(int column, int row, int highlight) {
  if (!OnGrid(column, row) || !IsPlainCableMarkCell(column, row)) {
    MessageBeep(0);
    return 1;
  }
  CableEditState& w = CableWork();
  ModifyDialogState& d = Dlg();
  // The work state is shared and outlives a command, so leftovers of the previous mark must go
  // first.
  w.KeepCoreOrder = w.RenumberCores = 0;
  w.CableChanges = 0;
  w.NewCableMade = 0;
  d.refused = false;
  d.madeIndex = -1;
  w.PickedColumn = column, w.PickedRow = row;

  // The field and its cable file. A file that is there but is not a cable file (or whose table
  // could not be read) is not worked on: the mark stays as it is.
  w.CableField = GetCellCableField(column, row);
  // Shown number = index + base. If the first number of the field is 101, the base is 100 and
  // index 1 is shown as 101; index 0 means no cable.
  w.CableNumberBase = FirstCableNumber(w.CableField) - 1;
  d.fieldAtOpen = w.CableField;
  if (LoadPlaceCableTable(w.CableField) != 2 && !CableTableUsable()) {
    Stop(MainWindow(), kCableFileRefusedMessage);
    return 1;
  }

  // The two wire ends.
  w.EndAColumn = w.EndBColumn = column;
  w.EndARow = w.EndBRow = row;
  // Both ends start at the mark and are followed in opposite directions. If no direction to follow
  // is found, both stay on the mark's own cell.
  const int direction = GetNextWireDirection(column, row, 16);
  if (direction < kTraceConnectPoint) {
    FollowWireToEnd(&w.EndAColumn, &w.EndARow, direction);
    FollowWireToEnd(&w.EndBColumn, &w.EndBRow, -direction);
  }
  CellPlace(w.EndAColumn, w.EndARow, &w.StartPlace, &w.StartPanel);
  CellPlace(w.EndBColumn, w.EndBRow, &w.EndPlace, &w.EndPanel);
  GetCableEndPlaces(-1, &w.StartPlace, &w.StartPanel, &w.EndPlace, &w.EndPanel);

  // The mark's own fields.
  const uint32_t wire = WireOf(column, row);
  const uint32_t halo = HaloOf(column, row);
  // Bits 3 to 8 hold the sequence: a wire word of 0x28 gives 5. Bits 0, 1 and 2, read below, are
  // the fixed flags of cable number, sequence and core.
  w.SequenceNumber = static_cast<int>((wire >> 3) & 0x3F);
  w.CoreNumber = w.CoreAtOpen = GetCellCableCore(column, row);
  w.CurrentCable = w.CableAtOpen = GetCableNumberBits(wire);
  w.MaxCoreNumber = kCableCores;
  w.CableNumberFixed = (wire & 1) ? 1 : 0;
  w.SequenceFixed = (wire & 2) ? 1 : 0;
  w.CoreFixed = (wire & 4) ? 1 : 0;
  w.SignDirection = w.SignDirectionAtOpen = static_cast<uint8_t>((halo >> 18) & 3);
  w.SignHidden = w.SignHiddenAtOpen = (halo & kHaloCableMarkHidden) ? 1 : 0;
  int32_t mode = 0, fallback = 0;
  ReadUserIniInt("CableWireSort", "CoreSign", &mode, &fallback, 0, 2);
  w.CoreSignMode = mode;
  // A mark without a cable is offered the cable used last, provided it runs between the same ends
  // in the same order. A fixed sequence number must also agree with that cable's, so the offer
  // does not contradict it.
  if (w.CurrentCable == 0 && w.LastCable > 0 && w.LastStartPlace == w.StartPlace &&
      w.LastStartPanel == w.StartPanel && w.LastEndPlace == w.EndPlace && w.LastEndPanel == w.EndPanel &&
      (!w.SequenceFixed || w.SequenceNumber == w.LastSequence))
    w.CurrentCable = w.LastCable;
  w.SequenceAtOpen = w.SequenceNumber;

  if (highlight) {
    SetHighLight();
    DrawCellCableMark(3, row * kGridColumns, column, row, 1);
    SetDrawLight();
  }
  const INT_PTR result = DialogBoxParamA(Resources(), "KabelModositBox", MainWindow(), CableModifyDlgProc, 0);
  if (highlight) DrawCellCableMark(3, row * kGridColumns, column, row, 1);
  // An entry made in the dialog has no written record yet, so it is taken back on refusal as well
  // as on cancel.
  if (d.refused || result == kDialogRefused) {
    ForgetMadeCable();
    Stop(MainWindow(), kCableFileRefusedMessage);
    return 1;
  }
  if (result != 1) {
    ForgetMadeCable();
    return 0;
  }
  // After OK the made entry is to stay. Clearing the index without restoring keeps a later
  // ForgetMadeCable from undoing it.
  d.madeIndex = -1;

  const bool directionChanged = w.SignDirection != w.SignDirectionAtOpen;
  const bool hiddenChanged = w.SignHidden != w.SignHiddenAtOpen;
  if (w.SequenceNumber == 0 && w.CoreNumber == 0 && w.CurrentCable == 0 && w.CableField == 0 && !directionChanged &&
      !hiddenChanged)
    return 1;
  // OnOk lets a cable through that does not join the mark's two ends. It is turned down here,
  // before the cell is touched.
  if (w.CurrentCable && !w.CableMatchesEnds) {
    MessageBeep(0);
    return 1;
  }

  // The cell.
  SetDrawMask(kMaskErase);
  DrawCellCableMark(3, row * kGridColumns, column, row, 1);
  MarkLogicalPageChanged();
  if (directionChanged) SetCellBits(Plane::Halo, column, row, 3u << 18, static_cast<uint32_t>(w.SignDirection) << 18);
  if (hiddenChanged) {
    const uint32_t bit = w.SignHidden ? kHaloCableMarkHidden : 0;
    // In mode 0 hiding concerns this one mark. In the other modes it applies to the marks of the
    // same field and cable on the page, each erased before its bit changes.
    if (w.CoreSignMode == 0) {
      SetCellBits(Plane::Halo, column, row, kHaloCableMarkHidden, bit);
    } else {
      for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c) {
          if (!IsPlainCableMarkCell(c, r) || GetCellCableField(c, r) != w.CableField ||
              GetCableNumberBits(WireOf(c, r)) != w.CurrentCable)
            continue;
          DrawCellCableMark(3, r * kGridColumns, c, r, 1);
          SetCellBits(Plane::Halo, c, r, kHaloCableMarkHidden, bit);
        }
      // Set separately, because this cell still carries its old field and cable number and the
      // loop may have passed over it. A mark moved from cable 4 to 7 still reads as 4 here.
      SetCellBits(Plane::Halo, column, row, kHaloCableMarkHidden, bit);
    }
  }
  // Clears the sequence and its fixed flag together, so sequence 0 leaves both empty. Sequence 5
  // adds 0x28, and 0x2A when it is fixed or was changed in the dialog.
  uint32_t wireWord = WireOf(column, row) & ~(2u | (0x3Fu << 3));
  if (w.SequenceNumber > 0) {
    wireWord |= static_cast<uint32_t>(w.SequenceNumber & 0x3F) << 3;
    if (w.SequenceNumber != w.SequenceAtOpen || w.SequenceFixed) wireWord |= 2u;
  }
  // The field number is split over two planes: the low seven bits go to bits 25 to 31 of the wire
  // word, the eighth to bit 31 of the Kieg word. Field 200 (0xC8) stores 72 here and sets the Kieg
  // bit. Both must be written together.
  wireWord = (wireWord & ~(0x7Fu << 25)) | (static_cast<uint32_t>(w.CableField & 0x7F) << 25);
  // Drops the old core from the word. With no core chosen it stays cleared; otherwise the core and
  // its fixed flag are written into the cell below.
  wireWord &= ~(4u | (0x3Fu << 9));
  SetCellWord(Plane::Wire, column, row, wireWord);
  SetCellBits(Plane::Kieg, column, row, (1u << 31) | 0xFF00u | 0x1FFE0000u | (1u << 16),
              (w.CableField & 0x80) ? (1u << 31) : 0);
  if (w.CoreNumber > 0) {
    if (w.CoreNumber != w.CoreAtOpen || w.CoreFixed) SetCellBits(Plane::Wire, column, row, 4u, 4u);
    SetCellCableCore(column, row, w.CoreNumber);
  }
  // Read again from the cell, because the core steps above wrote there and not into the local
  // word. Using the old copy would lose the core's fixed flag.
  wireWord = WireOf(column, row) & ~(1u | (0x3FFu << 15));
  if (w.CurrentCable > 0) {
    if (w.CurrentCable != w.CableAtOpen || w.CableNumberFixed) wireWord |= 1u;
    SetCableNumberBits(&wireWord, w.CurrentCable);
  }
  SetCellWord(Plane::Wire, column, row, wireWord);
  MarkLogicalPageChanged();
  SetDrawMask(kMaskDraw);
  DrawCellCableMark(3, row * kGridColumns, column, row, 1);

  const int oldField = d.fieldAtOpen;
  const bool fieldChanged = oldField != w.CableField;
  const bool cableChanged = w.CurrentCable != w.CableAtOpen || fieldChanged;
  // The texts belong to the old field, cable and core, so they are erased with the values from
  // before the dialog. This is needed as soon as the mark has left that core, whether through a
  // new cable, field or core number.
  if (w.CoreAtOpen && w.CableAtOpen && (cableChanged || w.CoreNumber != w.CoreAtOpen))
    EraseCableSignTexts(oldField, w.CableAtOpen, w.CoreAtOpen, 1);
  Ond* ond = TheOnd();
  const int32_t drawing = ond ? ond->PageDrawingOn : 0;
  // Page drawing is switched on for the redraw and put back to its former value afterwards.
  if (ond) ond->PageDrawingOn = 1;
  RedrawCableSigns(column, row, w.CableField, w.CurrentCable, w.CoreNumber, w.SignDirection, w.SignDirectionAtOpen,
                   0, w.CoreSignMode);
  if (ond) ond->PageDrawingOn = drawing;

  if (!w.CurrentCable || !w.CableMatchesEnds) return 1;
  UpdateCableOpticalFlags(w.CurrentCable - 1, 1);
  // Clears a core of the cable now in the work record, but only if its recorded mark column and
  // row are this cell's, so a core assigned to another cell is kept. The name belongs to the core
  // and not to the mark, so it is carried over the memset.
  auto freeCoreAtCell = [&](int core) {
    CableCoreRecord* k = WorkCore(core);
    if (!k || k->mark_column != column || k->mark_row != row) return;
    char name[16];
    memcpy(name, k->name, sizeof name);
    memset(k, 0, sizeof *k);
    memcpy(k->name, name, sizeof name);
  };
  // Applies while the mark stays on its cable. After a change of cable the work record is already
  // the new one, and the old core is freed further down once the old record has been read.
  if (!cableChanged && w.CoreAtOpen > 0 && w.CoreAtOpen != w.CoreNumber) freeCoreAtCell(w.CoreAtOpen);
  CableTableEntry& entry = CableEntry(w.CurrentCable - 1);
  if (w.SequenceNumber > 0) {
    // A sequence that was changed or fixed is also stored as the manual one; otherwise only the
    // plain sequence is set.
    if (w.SequenceNumber != w.SequenceAtOpen || w.SequenceFixed)
      entry.manual_sequence = static_cast<int16_t>(w.SequenceNumber);
    entry.sequence = static_cast<int16_t>(w.SequenceNumber);
  }
  // Ties the core to this mark and to both wire ends. All three positions get the current page. An
  // unchanged core on an unchanged cable keeps its stored positions.
  if (w.CoreNumber > 0 && (w.CoreNumber != w.CoreAtOpen || cableChanged)) {
    if (CableCoreRecord* k = WorkCore(w.CoreNumber)) {
      const int page = CurrentPage();
      k->used = 2;
      k->placed = 2;
      k->mark_page = k->end_a_page = k->end_b_page = static_cast<int16_t>(page);
      k->mark_column = static_cast<uint8_t>(column);
      k->mark_row = static_cast<uint8_t>(row);
      k->end_a_column = static_cast<uint8_t>(w.EndAColumn);
      k->end_a_row = static_cast<uint8_t>(w.EndARow);
      k->end_b_column = static_cast<uint8_t>(w.EndBColumn);
      k->end_b_row = static_cast<uint8_t>(w.EndBRow);
    }
  }
  WriteCableRecord(w.CurrentCable - 1, 2);

  // The cable the mark left.
  if (w.CoreAtOpen && w.CableAtOpen && cableChanged) {
    // There is one loaded table at a time. The new field's entries are saved before the old
    // field's table replaces them, otherwise the changes made above would be lost.
    if (fieldChanged) {
      SavePlaceCableTable();
      LoadPlaceCableTable(oldField);
    }
    if (ReadCableRecord(w.CableAtOpen - 1, 2) == 2) {
      freeCoreAtCell(w.CoreAtOpen);
      WriteCableRecord(w.CableAtOpen - 1, 2);
    }
    if (ond) ond->PageDrawingOn = 1;
    RedrawCableSigns(column, row, oldField, w.CableAtOpen, w.CoreAtOpen, w.SignDirection, w.SignDirectionAtOpen, 1,
                     w.CoreSignMode);
    if (ond) ond->PageDrawingOn = drawing;
    // The old field's table is saved in turn. If cores are to be renumbered, the new field's table
    // and cable are loaded again, as StartCoreRenumbering follows.
    if (fieldChanged) {
      SavePlaceCableTable();
      if (w.RenumberCores) {
        LoadPlaceCableTable(w.CableField);
        ReadCableRecord(w.CurrentCable - 1, 2);
      }
    }
  }
  const int o = CableDrawOptions();
  // All pages are concerned only in sign mode 2 with signs drawn, and then only for change bit 4,
  // for change bit 1 while type texts are shown, or for a changed hidden flag.
  w.RedrawSignsAllPages = (o & kSignsDrawn) && w.CoreSignMode == 2 &&
                          ((w.CableChanges & 4) || ((w.CableChanges & 1) && (o & kTypeTexts)) || hiddenChanged);
  if (w.RenumberCores || w.RedrawSignsAllPages) StartCoreRenumbering();
  SavePlaceCableTable();
  // Remembered for the next mark without a cable. This point is reached only with a cable that
  // matches the ends.
  w.LastCable = w.CurrentCable;
  w.LastStartPlace = w.StartPlace, w.LastStartPanel = w.StartPanel;
  w.LastEndPlace = w.EndPlace, w.LastEndPanel = w.EndPanel;
  w.LastSequence = w.SequenceNumber;
  return 1;
}

bool CableEndsMatchMark(int index) { return EndsMatch(index); }

// Makes the cable with the shown number current; anything below 1 means none. It runs on every
// change of edit 1828, so typing 105 passes through 1, 10 and 105, and a cable made for an
// intermediate number has to be taken back each time. Without a dialog only the work state is
// updated.
void SelectCableNumber(int number, HWND dialog) {
  CableEditState& w = CableWork();
  ModifyDialogState& d = Dlg();
  if (!d.textsLoaded) {
    LoadStringA(Resources(), 154, d.dataText, sizeof d.dataText);
    LoadStringA(Resources(), 155, d.noCableText, sizeof d.noCableText);
    d.textsLoaded = true;
  }
  // With base 100 the shown number 105 becomes index 5. A result outside 0 to kCableEntries falls
  // back to no cable, which keeps the table access below in range.
  int index = number >= 1 ? number - w.CableNumberBase : 0;
  if (index < 0 || index > kCableEntries) {
    MessageBeep(0);
    index = 0;
  }
  if (index != w.CurrentCable) w.KeepCoreOrder = 0;
  if (index != w.CurrentCable || !w.NewCableMade) ForgetMadeCable();
  // Must be worked out before CurrentCable and NewCableMade are overwritten in the next lines.
  const bool wasNew = w.NewCableMade && index == w.CurrentCable;
  w.CurrentCable = index;
  w.CableMatchesEnds = 0;
  w.NewCableMade = 0;
  if (index) {
    if (EnsureCableFile(w.CableField) != 2 && !CableTableUsable()) {
      d.refused = true;
      if (dialog) EndDialog(dialog, kDialogRefused);
      return;
    }
    const CableTableEntry& entry = CableEntry(index - 1);
    // An entry counts as stored only with a record and both places. Anything else is a free
    // number, for which a new cable is made, and a failed read is then no reason to refuse.
    const bool stored = entry.record_offset != 0 && entry.start_place > 0 && entry.end_place > 0;
    const int read = ReadCableRecord(index - 1, 2);
    if (stored && read != 2) {
      // A cable that is in the file but cannot be read (a newer record, a damaged file).
      d.refused = true;
      if (dialog) EndDialog(dialog, kDialogRefused);
      return;
    }
    if (stored) {
      w.CableMatchesEnds = EndsMatch(index - 1) ? 1 : 0;
      w.SequenceNumber = entry.sequence;
    } else {
      // Put back first, so that MakeNewCable saves the original entry again and not the one made a
      // moment ago.
      if (wasNew) ForgetMadeCable();
      if (!MakeNewCable(index)) {
        MessageBeep(0);
        w.CurrentCable = 0;
      }
    }
  }
  if (!dialog) return;
  const bool cable = w.CurrentCable > 0;
  const bool matching = cable && w.CableMatchesEnds;
  w.CableFixedShown = matching && (w.CurrentCable != w.CableAtOpen || w.CableNumberFixed);
  Check(dialog, 22034, w.CableFixedShown);
  Enable(dialog, 22034, w.CurrentCable == w.CableAtOpen);
  Enable(dialog, 22033, matching);
  ShowSequence(dialog);
  if (matching) {
    w.MaxCoreNumber = WorkCable().record.core_count;
    int core = w.CoreAtOpen;
    // The mark's own cable keeps the core it had. For another cable or field the first unused core
    // is proposed: with cores 1 and 2 in use that is 3, and 0 if none is free.
    if (w.CurrentCable != w.CableAtOpen || w.CableField != d.fieldAtOpen) {
      core = 0;
      for (int k = 1; k <= w.MaxCoreNumber && !core; ++k)
        if (static_cast<int8_t>(WorkCore(k)->used) < 1) core = k;
    }
    d.filling = true;
    WriteNumber(dialog, 22026, core);
    d.filling = false;
    // Set directly, because the edit's change message was ignored while filling was on.
    w.CoreNumber = core;
  } else {
    w.MaxCoreNumber = kCableCores;
  }
  // Needed when the mark's core is higher than the cable allows: core 12 on a cable of 10 cores
  // becomes 10.
  if (w.CoreNumber > w.MaxCoreNumber) {
    w.CoreNumber = w.MaxCoreNumber;
    d.filling = true;
    WriteNumber(dialog, 22026, w.CoreNumber);
    d.filling = false;
  }
  ShowCore(dialog);
  Enable(dialog, 1107, matching);
  Enable(dialog, 2101, matching);
  Enable(dialog, 32120, matching);
  SetText(dialog, 1107, matching ? d.dataText : d.noCableText);
  // A cable just made has no targets to show yet, hence "?"; "-" stands for no cable.
  if (w.NewCableMade || !cable) {
    SetText(dialog, 1826, cable ? "?" : "-");
    SetText(dialog, 1827, cable ? "?" : "-");
    Check(dialog, 32101, false);
    Check(dialog, 32102, false);
  } else {
    ShowCableEndTargets(dialog);
  }
  Enable(dialog, 1850, cable);
  Enable(dialog, 1849, w.CurrentCable < kCableEntries);
}

// Shows the targets in the order of the mark's ends. When the cable is stored the other way round,
// the two common flags change sides too, so the check beside the first end shows the record's
// end_common. The current cable's record must already be read.
void ShowCableEndTargets(HWND dialog) {
  CableEditState& w = CableWork();
  int sp = 0, spn = 0, ep = 0, epn = 0;
  const int swapped = GetCableEndPlaces(w.CurrentCable - 1, &sp, &spn, &ep, &epn);
  w.CableEndsSwapped = swapped;
  const CableRecord& record = WorkCable().record;
  Check(dialog, 32101, swapped ? record.end_common : record.start_common);
  Check(dialog, 32102, swapped ? record.start_common : record.end_common);
  char text[160] = {0};
  BuildCableStartTargetText(&record, 1, CurrentField(), sp, spn, swapped, text);
  SetText(dialog, 1826, text);
  text[0] = 0;
  BuildCableEndTargetText(&record, 1, CurrentField(), ep, epn, swapped, text);
  SetText(dialog, 1827, text);
}

void FillCableModifyDialog(HWND dialog) {
  CableEditState& w = CableWork();
  char text[128];
  EndText(w.StartPlace, w.StartPanel, text, sizeof text);
  SetText(dialog, 22048, text);
  EndText(w.EndPlace, w.EndPanel, text, sizeof text);
  SetText(dialog, 22049, text);
  SendDlgItemMessageA(dialog, 22021, CB_RESETCONTENT, 0, 0);
  SendDlgItemMessageA(dialog, 22021, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("---"));
  for (int n = 1; n <= 62; ++n) {
    NumberToLetterCode(n - 1, 1, text, sizeof text);
    SendDlgItemMessageA(dialog, 22021, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  // Item 63 is the last one; OnCommand accepts list positions 0 to 63 accordingly.
  NumberToLetterCode(62, 0, text, sizeof text);
  SendDlgItemMessageA(dialog, 22021, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  SendDlgItemMessageA(dialog, 22021, CB_SETCURSEL, static_cast<WPARAM>(w.SequenceNumber), 0);
  FieldName(w.CableField, text, sizeof text);
  SetText(dialog, 10202, text);
  WriteNumber(dialog, 22026, w.CoreNumber);
  // Written last on purpose: its change message runs SelectCableNumber, which sets up the
  // remaining controls and may replace the core number written just before.
  WriteNumber(dialog, 1828, w.CurrentCable > 0 ? w.CurrentCable + w.CableNumberBase : 0);
}

namespace {

// A value out of range beeps and leaves CoreNumber as it was. "-" or an empty edit reads as 0, no
// core.
void OnCoreTyped(HWND dialog) {
  CableEditState& w = CableWork();
  if (Dlg().filling) return;
  const int value = EditNumber(dialog, 22026);
  if (value < 0 || value > w.MaxCoreNumber) {
    MessageBeep(0);
    return;
  }
  w.CoreNumber = value;
  ShowCore(dialog);
}

// Changes only the edit; CoreNumber follows through the change message. StepCable works the same
// way through edit 1828.
void StepCore(HWND dialog, int delta) {
  CableEditState& w = CableWork();
  const int next = w.CoreNumber + delta;
  if (next < 0 || next > w.MaxCoreNumber) {
    MessageBeep(0);
    return;
  }
  WriteNumber(dialog, 22026, next);
}

void StepCable(HWND dialog, int delta) {
  CableEditState& w = CableWork();
  const int next = w.CurrentCable + delta;
  if (next < 0 || next > kCableEntries) {
    MessageBeep(0);
    return;
  }
  // With base 100, stepping up from index 5 writes 106. Stepping down from index 1 writes "-", no
  // cable.
  WriteNumber(dialog, 1828, next > 0 ? next + w.CableNumberBase : 0);
}

// A cable that matches the ends needs both a sequence and a core. Without one, a core alone is
// refused but an empty mark may be accepted. After a message the dialog stays open.
void OnOk(HWND dialog) {
  CableEditState& w = CableWork();
  if (w.CurrentCable && w.CableMatchesEnds) {
    if (w.SequenceNumber == 0) return Stop(dialog, kNoSequenceMessage);
    if (w.CoreNumber == 0) return Stop(dialog, kNoCoreMessage);
  } else if (w.CoreNumber > 0 && w.SequenceNumber == 0) {
    return Stop(dialog, kCoreWithoutSequenceMessage);
  }
  EndDialog(dialog, 1);
}

void ChooseField(HWND dialog) {
  CableEditState& w = CableWork();
  const int field = SelectFieldDialog(dialog, 0, 0, w.CableField);
  if (field < 1) return;
  const int index = w.CurrentCable;
  // Done while the old field's table is still the loaded one; the new field's file is opened later
  // by SelectCableNumber.
  ForgetMadeCable();
  w.NewCableMade = 0;
  w.CableField = field;
  char text[64];
  FieldName(field, text, sizeof text);
  SetText(dialog, 10202, text);
  w.CableNumberBase = FirstCableNumber(field) - 1;
  // The same index in the new field's numbering reselects the cable in that field's file.
  w.CurrentCable = -1;
  WriteNumber(dialog, 1828, index > 0 ? index + w.CableNumberBase : 0);
}

void OnCommand(HWND dialog, int id, int code) {
  CableEditState& w = CableWork();
  switch (id) {
    case IDOK: OnOk(dialog); break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    case 1828:
      if (code == EN_CHANGE) SelectCableNumber(EditNumber(dialog, 1828), dialog);
      break;
    case 1849: StepCable(dialog, 1); break;
    case 1850: StepCable(dialog, -1); break;
    case 22033: SetText(dialog, 1828, "-"); break;
    case 22032: {
      // The list makes its choice current; the dialog switches to it through 1828 as if typed.
      const int before = w.CurrentCable;
      if (ShowCableNumberList(dialog, 0) != 1) break;
      const int chosen = w.CurrentCable;
      // Put back so that SelectCableNumber sees a real change of cable and takes back a made one.
      w.CurrentCable = before;
      WriteNumber(dialog, 1828, chosen > 0 ? chosen + w.CableNumberBase : 0);
      break;
    }
    case 22034:
      w.CableNumberFixed = !w.CableNumberFixed;
      w.CableFixedShown = w.CurrentCable > 0 && w.CableMatchesEnds &&
                          (w.CurrentCable != w.CableAtOpen || w.CableNumberFixed);
      Check(dialog, 22034, w.CableFixedShown);
      break;
    case 1616: ChooseField(dialog); break;
    case 22021:
      if (code == CBN_SELCHANGE) {
        const LRESULT sel = SendDlgItemMessageA(dialog, 22021, CB_GETCURSEL, 0, 0);
        // CB_GETCURSEL returns -1 when nothing is selected.
        if (sel < 0 || sel > 63) {
          MessageBeep(0);
          break;
        }
        w.SequenceNumber = static_cast<int>(sel);
        ShowSequence(dialog);
      }
      break;
    case 22022:
      w.SequenceNumber = 0;
      ShowSequence(dialog);
      // ShowSequence leaves the check enabled when the mark had no sequence at open either, but
      // without a sequence there is nothing to fix.
      Enable(dialog, 22025, false);
      break;
    case 22025:
      w.SequenceFixed = !w.SequenceFixed;
      ShowSequence(dialog);
      break;
    case 22026:
      if (code == EN_CHANGE) OnCoreTyped(dialog);
      break;
    case 22044: StepCore(dialog, 1); break;
    case 22045: StepCore(dialog, -1); break;
    case 22027:
      if (ShowCoreNumberList(dialog) == 1) WriteNumber(dialog, 22026, w.CoreNumber);
      break;
    case 22028: SetText(dialog, 22026, "-"); break;
    case 22029:
      w.CoreFixed = !w.CoreFixed;
      ShowCore(dialog);
      break;
    case 32103: w.SignDirection = 2; break;
    case 32104: w.SignDirection = 0; break;
    case 32105: w.SignDirection = 1; break;
    case 32106:
      if (ShowSignDirectionDialog(dialog) == 1) ShowSignDirectionRadios(dialog);
      break;
    case 32108: ShowSignSettingsDialog(dialog); break;
    case 32107:
      w.SignHidden = !w.SignHidden;
      Check(dialog, 32107, w.SignHidden);
      break;
    case 1107:
    case 32120:
      if (id == 1107) OpenCableDataDialog(dialog);
      else OpenCoreOrderDialog(dialog, w.CoreNumber - 1);
      ShowCableOpticalChecks(dialog);
      ShowCore(dialog);
      // A requested renumbering closes the dialog as OK does, because ModifyCableMarkAtCell starts
      // it after the dialog. The missing sequence is checked here since OnOk is bypassed.
      if (w.RenumberCores) {
        if (w.CurrentCable && w.CableMatchesEnds && w.SequenceNumber == 0)
          Stop(dialog, kNoSequenceMessage);
        else
          EndDialog(dialog, 1);
      }
      break;
    case 2101: EditCableOptics(dialog); break;
    default: break;
  }
}

void InitDialog(HWND dialog) {
  CableEditState& w = CableWork();
  ModifyDialogState& d = Dlg();
  POINT at{};
  GetCursorPos(&at);
  DialogBoxPontMelleIgazit(dialog, &at, 64, 64);
  SendDlgItemMessageA(dialog, 22026, EM_LIMITTEXT, 4, 0);
  SendDlgItemMessageA(dialog, 1828, EM_LIMITTEXT, 5, 0);
  // These three checks show the flags as they were at open and are not updated later; 22025, 22034
  // and 22029 follow the changes.
  Check(dialog, 22024, w.SequenceFixed);
  Check(dialog, 22035, w.CableNumberFixed);
  Check(dialog, 22030, w.CoreFixed);
  FillCableModifyDialog(dialog);
  ShowSignDirectionRadios(dialog);
  Check(dialog, 32107, w.SignHidden);
  ShowCableOpticalChecks(dialog);
  // The tip set lives in the static state and still holds the values of the previous dialog.
  memset(&d.tips, 0, sizeof d.tips);
  const struct {
    int control, text, source;
  } tips[] = {{22022, 4623, 0}, {22028, 4624, 0}, {22033, 4625, 0}, {32106, 4626, 0},
              {22027, 4627, 0}, {22032, 4628, 0}, {1107, 4629, 0},  {1616, 4630, 0},
              {32221, 1594, 1}, {32222, 1595, 1}, {32223, 1596, 1}, {32108, 452, 0}};
  SetModulRc(Resources());
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t.control)) SetToolTipWindow(&d.tips, dialog, t.control, t.text, t.source);
}

}  // namespace

INT_PTR CALLBACK CableModifyDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ModifyDialogState& d = Dlg();
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog); return TRUE;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // The step buttons are drawn by the button helper: 1 for the two that count up, 2 for the
      // two that count down. Timer 32000 belongs to the same helper and is stopped in WM_DESTROY.
      if (item->CtlID == 22044 || item->CtlID == 1849) CheckIncrementButton(item, 1, dialog);
      else if (item->CtlID == 22045 || item->CtlID == 1850) CheckIncrementButton(item, 2, dialog);
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == 32000) IncrementButtonTimer(1, dialog);
      else if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.tips, dialog);
      return TRUE;
    // FALSE lets the dialog go on with its normal cursor handling after the tips have seen the
    // message.
    case WM_SETCURSOR: CallToolTipWindow(&d.tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&d.tips, dialog); return FALSE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, 32000);
      DestroyToolTipWindow(&d.tips, dialog);
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
