// The optical data dialog of one cable (see cable_optics.h).
#include "cables/cable_optics.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "common/base/combo_history.h"
#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/masterdata_files.h"
#include "host/strovan_libraries.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "common/masterdata/pickora_exports.h"

namespace schemora {

namespace {

// Runs the modal optical data dialog of one cable on the module's shared work record. An entry
// function puts the record and an undo copy in place, then RunPasses sets the flags, picks a
// template and opens the dialog again for as long as it ends with kRestart. The handlers change
// the work record, refresh the controls and let UpdateCableOpticsOk compare the record with the
// undo copy. Columns are screen positions and groups are record positions, and GroupOf turns one
// into the other. While the filling switch is on, commands are dropped, so text set by code does
// not come back as typed input.
constexpr int kHelpTopic = 236;
// The dialog's result for "open me again". It must stay different from 1 (confirmed) and 0
// (cancelled), which end the loop in RunPasses.
constexpr int kRestart = 2;
// The four label boxes share this one history, so a change made through one box has to be reloaded
// into the others (see OnLabelHistory).
constexpr char kLabelHistory[] = "PatchCables";
constexpr char kLabelFile[] = "TerminalsName.Ini";
constexpr int kNoOwnConnector = 2;  // jack nature index whose fibre 2 shares fibre 1's connector

// The controls of one fibre of one column (index column * 2 + fibre).
struct FibreControls {
  int label, code, text, choose, maker, makerButton, deleteLabel, addLabel;
};
// The row order is fixed: index / 2 gives the column and index & 1 the fibre, so row 3 is column
// 1, fibre 2. Loops over the four rows and the handlers rely on this.
constexpr FibreControls kFibre[4] = {
    {32104, 1221, 1315, 1316, 4112, 4114, 32204, 32304},
    {32105, 1231, 1325, 1326, 4122, 4124, 32205, 32305},
    {32106, 1241, 1335, 1336, 4132, 4134, 32206, 32306},
    {32107, 1251, 1345, 1346, 4142, 4144, 32207, 32307},
};
constexpr int kSameConnector[2] = {1232, 1252};
constexpr int kJackType[2] = {2102, 2112}, kJackNature[2] = {2103, 2113}, kChooseJack[2] = {2101, 2111};

// A single static instance, because the dialog procedure gets no context of its own. It therefore
// serves one dialog at a time, and its values outlast the dialog when a pass ends with kRestart.
struct OpticsState {
  CableRecordBuffer undo{};     // the work record before the first opening
  // Set before the dialog opens, since InitDialog and OnOk read it to know whether the jack,
  // connector and label controls are in use.
  bool patch = false;
  int startPlace = 0, startPanel = 0, endPlace = 0, endPanel = 0;
  // Non-zero when column 0 shows the record's second end group.
  int swapped = 0;
  // Per column: fibre 2 follows fibre 1's connector, so a material chosen for one is copied to the
  // other.
  bool same[2] = {false, false};
  // On while code fills controls. Setting the text of an edit control sends EN_CHANGE at once, and
  // OnTyped would store that text in the record.
  bool filling = false;
  ToolTipSet tips{};
};
OpticsState& S() {
  static OpticsState state;
  return state;
}

CableRecord& Work() { return WorkCable().record; }
// The end group that a column shows.
int GroupOf(int column) { return (column == 0) == (S().swapped == 0) ? 0 : 1; }
CableEndAccessories& End(int column) { return CableAccessories(Work())[GroupOf(column)]; }
AccessoryEntry& Fibre(int column, int fibre) { return End(column).fibres[fibre]; }
// The nature index is the upper half of the four code bytes, the same place that
// ChooseOpticalJackNature fills as its second short. Shorts {3, 2} are stored as 03 00 02 00, read
// as 0x00020003, and the shift gives 2, which is kNoOwnConnector. The copy avoids reading an int
// from bytes that may not be aligned.
int JackNature(int column) {
  int32_t code = 0;
  memcpy(&code, End(column).JackCode, sizeof code);
  return (code >> 16) & 0xFFFF;
}
bool TwoFibres() { return Work().core_count == 2; }

void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }
// A missing control is passed over, because the templates do not hold the same controls and
// callers use one id list for them.
void Enable(HWND dialog, int id, bool on) {
  if (HWND control = GetDlgItem(dialog, id)) EnableWindow(control, on ? TRUE : FALSE);
}
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

void Field(char* out, size_t outSize, const char* field, size_t size) {
  CopyText(out, static_cast<int>(outSize), field, static_cast<int>(size));
}

// The entry to show is passed in separately from the position, so fibre 1's maker can appear in
// fibre 2's controls. The button needs both a material number and a maker name, while either of
// them is enough for the name to be looked up.
void ShowMaker(HWND dialog, int column, int fibre, const AccessoryEntry& shown) {
  const FibreControls& c = kFibre[column * 2 + fibre];
  char text[64] = {0};
  if (shown.MaterialNumber >= 1 || shown.MaterialMaker.name[0]) GetManufacturerNameText(shown.MaterialMaker, 1, text, sizeof text);
  SetText(dialog, c.maker, text);
  Enable(dialog, c.makerButton, shown.MaterialNumber >= 1 && shown.MaterialMaker.name[0] != 0);
}

// Callers other than a plain typed change must have the filling switch on, since the two SetText
// calls raise EN_CHANGE for the position shown, not for the entry the text came from.
void ShowConnector(HWND dialog, int column, int fibre, const AccessoryEntry& shown) {
  const FibreControls& c = kFibre[column * 2 + fibre];
  char text[48];
  Field(text, sizeof text, shown.MaterialText, sizeof shown.MaterialText);
  SetText(dialog, c.text, text);
  Field(text, sizeof text, shown.MaterialCode, sizeof shown.MaterialCode);
  SetText(dialog, c.code, text);
  ShowMaker(dialog, column, fibre, shown);
}

void ShowLabel(HWND dialog, int column, int fibre) {
  char text[40];
  const AccessoryEntry& e = Fibre(column, fibre);
  Field(text, sizeof text, e.PatchLabel, sizeof e.PatchLabel);
  SetText(dialog, kFibre[column * 2 + fibre].label, text);
}

// The fibre-2 controls of a column's edit group: enabled while that end's fibre 2 has a connector
// of its own.
void EnableFibre2Group(HWND dialog, int column, bool on) {
  // One row per column. The ids include the code, description and choose controls of kFibre and
  // the same-connector box.
  static const int kGroups[2][7] = {{1231, 1325, 1326, 1234, 1235, 1232, 1236},
                                    {1251, 1345, 1346, 1254, 1255, 1252, 1256}};
  for (int id : kGroups[column]) Enable(dialog, id, on);
}

// Copies number, description, code and maker but leaves PatchLabel alone: two fibres may share a
// connector type and still carry their own labels.
void CopyConnector(AccessoryEntry& to, const AccessoryEntry& from) {
  to.MaterialNumber = from.MaterialNumber;
  memcpy(to.MaterialText, from.MaterialText, sizeof to.MaterialText);
  memcpy(to.MaterialCode, from.MaterialCode, sizeof to.MaterialCode);
  memcpy(&to.MaterialMaker, &from.MaterialMaker, sizeof to.MaterialMaker);
}

void LoadLabels(HWND dialog) {
  for (int i = 0; i < 4; ++i) {
    // Odd indices are the second fibres, which a cable without exactly two fibres does not have.
    if ((i & 1) && !TwoFibres()) continue;
    LoadComboHistory(dialog, kFibre[i].label, kLabelHistory, kLabelFile);
    ShowLabel(dialog, i / 2, i & 1);
  }
}

// Opens the dialog until it ends with a real result, and returns 1 for confirmed and 0 for
// anything else. The undo copy is not touched here, so a cancel in a later pass still refers to
// the state before the first one.
int RunPasses(HWND owner, int cableIndex, bool listed, int startPlace, int endPlace) {
  OpticsState& s = S();
  for (;;) {
    // Fetched and given fresh flags in each pass, because the previous pass may have changed the
    // cable type or the patch bits, and the template depends on both flags and fibre count.
    CableRecord& r = Work();
    if (listed)
      r.flags = common::OpticalFlagsFor(r, startPlace == endPlace);
    else
      UpdateCableOpticalFlags(cableIndex, CableWork().CableMatchesEnds);
    bool patch = false;
    const char* name = OpticsTemplate(r, &patch);
    s.patch = patch;
    const INT_PTR code = DialogBoxParamA(Resources(), name, owner, CableOpticsDlgProc, 0);
    // A dialog that could not be created returns 0 or -1, and both count as cancelled.
    if (code != kRestart) return code == 1 ? 1 : 0;
  }
}

// Settles the material number of the four connector entries before closing. An entry without a
// code loses its number and maker, one with a maker is kept, and the rest are looked up by code.
// The first code that cannot be resolved stops the loop with a question.
void OnOk(HWND dialog) {
  OpticsState& s = S();
  // The other templates have no connector controls, so there is nothing to resolve.
  if (!s.patch) {
    EndDialog(dialog, 1);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    AccessoryEntry& e = Fibre(i / 2, i & 1);
    char code[16];
    Field(code, sizeof code, e.MaterialCode, sizeof e.MaterialCode);
    // Fibre 2 of an end whose jack gives it no connector of its own shows "-", and is taken so.
    const bool shared = (i & 1) && JackNature(i / 2) == kNoOwnConnector;
    if (shared || !code[0] || strcmp(code, "-") == 0) {
      e.MaterialNumber = 0;
      memset(&e.MaterialMaker, 0, sizeof e.MaterialMaker);
      continue;
    }
    // A maker name marks an entry whose material is already identified, so no lookup is made.
    if (e.MaterialMaker.name[0]) continue;
    int number = e.MaterialNumber;
    // A return of 0 is taken as found. The number goes into a local first, so a failed lookup
    // leaves the entry's own number as it was.
    if (ResolveMaterialNumber(code, &number) == 0) {
      e.MaterialNumber = number;
      continue;
    }
    // Answer 1 gives up the whole dialog with result 0. With another answer it stays open, with
    // the entries already handled in this loop keeping their new values.
    if (StrovanBoxQuestion(dialog, Resources(), kUnknownConnectorMessage, code, 16, 1) == 1) EndDialog(dialog, 0);
    return;
  }
  EndDialog(dialog, 1);
}

void OnChooseMaterial(HWND dialog, int index) {
  const int column = index / 2, fibre = index & 1;
  const FibreControls& c = kFibre[index];
  // The chooser is given the record's end group, not the column, because the two differ when the
  // ends are shown swapped.
  if (!SelectCableAccessoryMaterial(dialog, GroupOf(column), fibre, c.code, c.text)) return;
  ShowMaker(dialog, column, fibre, Fibre(column, fibre));
  // Copies in either direction: with the same-connector switch on, choosing for fibre 2 also
  // changes fibre 1. An end whose jack gives fibre 2 no connector is left out.
  if (TwoFibres() && JackNature(column) != kNoOwnConnector && S().same[column]) {
    const int other = 1 - fibre;
    CopyConnector(Fibre(column, other), Fibre(column, fibre));
    S().filling = true;
    ShowConnector(dialog, column, other, Fibre(column, other));
    S().filling = false;
  }
  UpdateCableOpticsOk(dialog);
}

// Switching on overwrites fibre 2 with fibre 1's connector. Switching off changes no data; it just
// lets the two be chosen separately from then on.
void OnSameConnector(HWND dialog, int column) {
  OpticsState& s = S();
  if (!TwoFibres() || JackNature(column) == kNoOwnConnector) return;
  if (s.same[column]) {
    s.same[column] = false;
  } else {
    CopyConnector(Fibre(column, 1), Fibre(column, 0));
    s.filling = true;
    ShowConnector(dialog, column, 1, Fibre(column, 1));
    s.filling = false;
    s.same[column] = true;
  }
  // Set from the switch rather than trusting the control's own state, so the box and the switch
  // cannot drift apart.
  Check(dialog, kSameConnector[column], s.same[column]);
  UpdateCableOpticsOk(dialog);
}

// A code, description or label typed into fibre index i's controls.
void OnTyped(HWND dialog, int id, int code) {
  for (int i = 0; i < 4; ++i) {
    const FibreControls& c = kFibre[i];
    AccessoryEntry& e = Fibre(i / 2, i & 1);
    char* field = nullptr;
    int size = 0;
    if (id == c.code && code == EN_CHANGE) field = e.MaterialCode, size = sizeof e.MaterialCode;
    else if (id == c.text && code == EN_CHANGE) field = e.MaterialText, size = sizeof e.MaterialText;
    else if (id == c.label && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) field = e.PatchLabel, size = sizeof e.PatchLabel;
    if (!field) continue;
    char text[48] = {0};
    // CBN_SELCHANGE arrives before the combo's edit part takes the new text, so the chosen entry
    // is read from the list. Reading the edit part here would store the previous label.
    if (code == CBN_SELCHANGE) {
      const LRESULT sel = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
      if (sel < 0) return;
      char entry[256] = {0};
      SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(entry));
      // A history entry can be longer than the field, so it is cut to size - 1 characters.
      Field(text, sizeof text, entry, static_cast<size_t>(size - 1));
    } else {
      GetDlgItemTextA(dialog, id, text, size);
    }
    // An unchanged text leaves the field's bytes alone. A real change clears the field first,
    // because the record is compared as raw bytes: "ABCDE" replaced by "AB" must not leave "DE"
    // behind and count as a difference from an undo copy holding "AB".
    if (strncmp(text, field, static_cast<size_t>(size)) != 0) {
      memset(field, 0, static_cast<size_t>(size));
      memcpy(field, text, strnlen(text, static_cast<size_t>(size - 1)));
    }
    UpdateCableOpticsOk(dialog);
    return;
  }
}

void OnLabelHistory(HWND dialog, int index, bool add) {
  int changed = 0;
  const int combo = kFibre[index].label;
  if (add)
    AddComboTextToHistory(dialog, combo, kLabelHistory, kLabelFile, 32, &changed);
  else
    DeleteComboTextFromHistory(dialog, combo, kLabelHistory, kLabelFile, 32, &changed);
  // Reloading the other boxes may raise change messages, and the record must not take them as
  // typed labels.
  S().filling = true;
  for (int i = 0; i < 4; ++i) {
    if (i == index || ((i & 1) && !TwoFibres())) continue;
    LoadComboHistory(dialog, kFibre[i].label, kLabelHistory, kLabelFile);
    // Puts the record's label back into the box after its list was reloaded.
    ShowLabel(dialog, i / 2, i & 1);
  }
  S().filling = false;
  UpdateCableOpticsOk(dialog);
}

void OnCommand(HWND dialog, int id, int code) {
  OpticsState& s = S();
  CableRecord& r = Work();
  // Comes before the switch, so even the buttons are ignored while controls are being filled.
  if (s.filling) return;
  switch (id) {
    case IDOK: OnOk(dialog); return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case 2082: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return;
    case 4103: GetQualifiedDataBase_Property(dialog, r.manufacturer, 6, 4103); return;
    case 1801: {
      // Kept as a value: r refers to the work record itself, which the type chooser may change.
      const uint8_t before = r.flags;
      if (!ChooseCableTypeFromMasterData(dialog)) return;
      if (Work().flags == before) {
        ShowCableOpticsData(dialog);
        UpdateCableOpticsOk(dialog);
      } else {
        // Other flags can call for another template, which needs a new dialog.
        EndDialog(dialog, kRestart);
      }
      return;
    }
    case 2106:
      // Bits 2 and 4 are switched together. Flags 1 become 7 and flags 7 become 1, while a record
      // with just one of the two bits gets both. The dialog then restarts, as bit 2 decides
      // between the patch template and the others.
      if ((r.flags & 6) == 6)
        r.flags &= ~6;
      else
        r.flags |= 6;
      EndDialog(dialog, kRestart);
      return;
    default: break;
  }
  // The ids handled below belong to the patch template.
  if (!s.patch) return;
  if (id == 2107) {
    // Clearing is possible for any fibre count, but setting needs two fibres. The check box is
    // then redrawn from the flag, so a refused click does not stay visible.
    if (r.flags & 8)
      r.flags &= ~8;
    else if (TwoFibres())
      r.flags |= 8;
    Check(dialog, 2107, r.flags & 8);
    UpdateCableOpticsOk(dialog);
    return;
  }
  for (int column = 0; column < 2; ++column) {
    if (id == kSameConnector[column]) return OnSameConnector(dialog, column);
    if (id == kChooseJack[column]) {
      if (ChooseOpticalJackNature(dialog, GetDlgItem(dialog, id), End(column).JackCode)) {
        ShowCableOpticsData(dialog);
        UpdateCableOpticsOk(dialog);
      }
      return;
    }
  }
  for (int i = 0; i < 4; ++i) {
    const FibreControls& c = kFibre[i];
    if (id == c.choose) return OnChooseMaterial(dialog, i);
    if (id == c.addLabel) return OnLabelHistory(dialog, i, true);
    if (id == c.deleteLabel) return OnLabelHistory(dialog, i, false);
    if (id == c.makerButton) return GetQualifiedDataBase_Property(dialog, Fibre(i / 2, i & 1).MaterialMaker, 8, id);
  }
  OnTyped(dialog, id, code);
}

void InitDialog(HWND dialog) {
  OpticsState& s = S();
  for (const FibreControls& c : kFibre) {
    // These limits hold back typing and pasting; text set by code is not cut by them.
    SendDlgItemMessageA(dialog, c.code, EM_LIMITTEXT, 14, 0);
    SendDlgItemMessageA(dialog, c.text, EM_LIMITTEXT, 40, 0);
    SendDlgItemMessageA(dialog, c.label, CB_LIMITTEXT, 31, 0);
  }
  char word[16] = {0}, text[32];
  VrSysString(232, word, sizeof word);
  snprintf(text, sizeof text, "1. %s", word);
  SetText(dialog, 32123, text);
  SetText(dialog, 32124, text);
  snprintf(text, sizeof text, "2. %s", word);
  SetText(dialog, 32125, text);
  SetText(dialog, 32130, text);
  s.filling = true;
  // The lists come before ShowCableOpticsData, and both run with the filling switch on.
  if (s.patch) LoadLabels(dialog);
  ShowCableOpticsData(dialog);
  s.filling = false;
  // Has to follow ShowCableOpticsData, which sets fibre 2's number to 0 where the jack gives it no
  // connector. Two entries without a number count as the same connector.
  for (int column = 0; column < 2; ++column) s.same[column] = Fibre(column, 1).MaterialNumber == Fibre(column, 0).MaterialNumber;
  memset(&s.tips, 0, sizeof s.tips);
  SetModulRc(Resources());
  struct Tip {
    int control, text, source;
  };
  std::vector<Tip> tips = {{1801, 15008, 1}, {1316, 15010, 0}, {1326, 15010, 0}, {1336, 15010, 0},
                           {1346, 15010, 0}, {4103, 1673, 1},  {4114, 1673, 1},  {4124, 1673, 1},
                           {4134, 1673, 1},  {4144, 1673, 1}};
  if (s.patch) {
    tips.insert(tips.end(), {{32204, 15002, 1}, {32206, 15002, 1}, {32304, 15001, 1}, {32306, 15001, 1},
                             {2101, 1591, 0}, {2111, 1591, 0}});
    if (TwoFibres())
      tips.insert(tips.end(), {{32205, 15002, 1}, {32207, 15002, 1}, {32305, 15001, 1}, {32307, 15001, 1}});
  }
  for (const Tip& t : tips)
    if (GetDlgItem(dialog, t.control)) SetToolTipWindow(&s.tips, dialog, t.control, t.text, t.source);
  UpdateCableOpticsOk(dialog);
}

}  // namespace

// Bit 1 is tested first, so flags 2 without it still give the A box. Flags 3 give the patch box,
// and flags 1 give the B box for 2 fibres and the A box for 12.
const char* OpticsTemplate(const CableRecord& record, bool* patch) {
  *patch = false;
  if (!(record.flags & 1)) return "SetOpticalCableABox";
  if (record.flags & 2) {
    *patch = true;
    return "SetOpticalPatchBox";
  }
  return record.core_count <= 2 ? "SetOpticalCableBBox" : "SetOpticalCableABox";
}

int EditCableOptics(HWND owner) {
  CableEditState& w = CableWork();
  OpticsState& s = S();
  if (w.CurrentCable < 1 || !w.CableMatchesEnds) {
    MessageBeep(0);
    return 0;
  }
  // Taken before RunPasses recalculates the flags, so a cancel brings back the old flags as well.
  s.undo = WorkCable();
  // CurrentCable counts from 1, the cable index from 0.
  s.swapped = GetCableEndPlaces(w.CurrentCable - 1, &s.startPlace, &s.startPanel, &s.endPlace, &s.endPanel);
  const int code = RunPasses(owner, w.CurrentCable - 1, false, 0, 0);
  // The handlers write straight into the work record, so cancelling means copying the old one
  // back.
  if (code == 0) WorkCable() = s.undo;
  ShowCableOpticalChecks(owner);
  return code;
}

// Works on a copy of the row's image in the work record and writes it back on OK, so a cancel
// leaves the row as it was. Then, if the type or construction changed, it refreshes the owner's
// type, construction, spare core and core list controls.
int EditListedCableOptics(HWND owner) {
  CableEditTable& t = EditTable();
  OpticsState& s = S();
  if (t.current < 0 || t.current >= t.count || t.Row(t.current).RowKind != kRowCable || t.multiSelect) return 0;
  CableEditEntry& row = t.Row(t.current);
  WorkCable() = row.WorkImage;
  s.undo = row.WorkImage;
  s.startPlace = row.StartPlace, s.startPanel = row.StartPanel;
  s.endPlace = row.EndPlace, s.endPanel = row.EndPanel;
  s.swapped = row.EndsSwapped;
  if (RunPasses(owner, row.CableIndex, true, row.StartPlace, row.EndPlace) != 1) return 0;
  CableRecord& r = Work();
  // Must be worked out before the row takes the new image, or the record would be compared with
  // itself.
  const bool typeChanged = r.type_index != row.WorkImage.record.type_index ||
                           r.construction_index != row.WorkImage.record.construction_index;
  row.WorkImage = WorkCable();
  if (typeChanged) {
    CableRecord& rr = row.WorkImage.record;
    char text[48];
    CopyText(text, sizeof text, rr.type_name, sizeof rr.type_name);
    SetDlgItemTextA(owner, 1107, text);
    CopyText(text, sizeof text, rr.construction_name, sizeof rr.construction_name);
    SetDlgItemTextA(owner, 1830, text);
    // Another type can have another core count, so the spare core setting is fitted to it in the
    // row's record before it is shown.
    rr.core_setting = static_cast<uint8_t>(SpareCoresAfterTypeChoice(rr.core_setting, rr.core_count));
    char word[16] = {0};
    VrSysString(232, word, sizeof word);
    snprintf(text, sizeof text, "%i.%s", rr.core_setting, word);
    SetDlgItemTextA(owner, 1802, text);
    FillCableCoreList(owner);
  }
  return 1;
}

// Fills the controls from the work record and can be called at any time. One step also writes to
// the record: fibre 2's material number is cleared where the jack gives it no connector.
void ShowCableOpticsData(HWND dialog) {
  OpticsState& s = S();
  CableRecord& r = Work();
  // The earlier state is put back at the end, so a call made from InitDialog does not switch the
  // caller's guard off.
  const bool wasFilling = s.filling;
  s.filling = true;
  char text[64] = {0}, second[64] = {0}, third[64] = {0};
  CopyText(text, sizeof text, r.type_name, sizeof r.type_name);
  SetText(dialog, 1107, text);
  CopyText(text, sizeof text, r.construction_name, sizeof r.construction_name);
  SetText(dialog, 1830, text);
  text[0] = 0;
  GetManufacturerNameText(r.manufacturer, r.type_index, text, sizeof text);
  SetText(dialog, 4102, text);
  Enable(dialog, 4103, r.type_index >= 1 && r.manufacturer.name[0] != 0);
  snprintf(text, sizeof text, "%i.", r.core_count);
  SetText(dialog, 1802, text);
  // The fibre data is read by byte offset: code at 0, wavelength at 4 and two doubles at 14 and
  // 22. Neither 14 nor 22 is a multiple of eight, hence the copies into locals.
  const uint8_t* data = reinterpret_cast<const uint8_t*>(&r.type_data);
  const bool optical = (r.flags & 1) != 0;
  Check(dialog, 2105, optical);
  if (!optical) {
    for (int id : {32111, 32112, 32113, 32121, 32122}) SetText(dialog, id, "-");
  } else {
    OpticalFiberDescription fibre{};
    memcpy(&fibre.fibre_code, data, sizeof fibre.fibre_code);
    int16_t wave = 0;
    memcpy(&wave, data + 4, sizeof wave);
    fibre.wave = wave;
    text[0] = second[0] = third[0] = 0;
    GetOpticalFiberText(fibre, text, sizeof text, second, sizeof second, third, sizeof third);
    SetText(dialog, 32111, text);
    SetText(dialog, 32112, second);
    SetText(dialog, 32113, third);
    double value = 0;
    memcpy(&value, data + 14, sizeof value);
    snprintf(text, sizeof text, "%.1f", value);
    SetText(dialog, 32121, text);
    memcpy(&value, data + 22, sizeof value);
    snprintf(text, sizeof text, "%.1f", value);
    SetText(dialog, 32122, text);
  }
  const bool two = TwoFibres();
  if (optical && (r.flags & 2)) {
    s.patch = true;
    char target[160] = {0};
    BuildCableStartTargetText(&r, 1, CurrentField(), s.startPlace, s.startPanel, s.swapped, target);
    SetText(dialog, 1826, target);
    target[0] = 0;
    BuildCableEndTargetText(&r, 1, CurrentField(), s.endPlace, s.endPanel, s.swapped, target);
    SetText(dialog, 1827, target);
    // The two switches belong to the record's ends, so they change places with the columns.
    Check(dialog, 32101, s.swapped ? r.end_common : r.start_common);
    Check(dialog, 32102, s.swapped ? r.start_common : r.end_common);
    for (int column = 0; column < 2; ++column) {
      OpticalJackDescription jack{};
      memcpy(&jack, End(column).JackCode, sizeof jack);
      text[0] = second[0] = 0;
      GetOpticalJackTypeText(jack, text, sizeof text, second, sizeof second);
      SetText(dialog, kJackType[column], text);
      SetText(dialog, kJackNature[column], second);
      ShowLabel(dialog, column, 0);
      ShowConnector(dialog, column, 0, Fibre(column, 0));
    }
    Check(dialog, 2106, true);
    // A patch can be switched off by hand only when bit 4 is set; with bit 2 alone the box is
    // checked but disabled.
    Enable(dialog, 2106, (r.flags & 4) != 0);
    Check(dialog, 2107, (r.flags & 8) != 0);
    for (int column = 0; column < 2; ++column) {
      if (!two) {
        const FibreControls& c = kFibre[column * 2 + 1];
        for (int id : {c.label, c.text, c.code, c.maker}) SetText(dialog, id, "");
        continue;
      }
      ShowLabel(dialog, column, 1);
      AccessoryEntry& f2 = Fibre(column, 1);
      const AccessoryEntry& f1 = Fibre(column, 0);
      if (JackNature(column) == kNoOwnConnector) {
        const FibreControls& c = kFibre[column * 2 + 1];
        for (int id : {c.text, c.code, c.maker}) SetText(dialog, id, "-");
        f2.MaterialNumber = 0;
        Enable(dialog, c.makerButton, false);
        Check(dialog, kSameConnector[column], true);
      } else if (f2.MaterialNumber == f1.MaterialNumber) {
        ShowConnector(dialog, column, 1, f1);
        Check(dialog, kSameConnector[column], true);
      } else {
        ShowConnector(dialog, column, 1, f2);
        Check(dialog, kSameConnector[column], false);
      }
    }
  } else {
    Check(dialog, 2106, false);
    Enable(dialog, 2106, optical && r.core_count <= 2);
    Check(dialog, 2107, false);
  }
  for (int id : {2107, 32108, 32125, 32126, 32130, 32131, 32127, 32105, 32205, 32305, 32132, 32107, 32207, 32307, 1233,
                 1253})
    Enable(dialog, id, two);
  // The group of a column needs two fibres and also a jack that gives fibre 2 its own connector.
  for (int column = 0; column < 2; ++column) EnableFibre2Group(dialog, column, two && JackNature(column) != kNoOwnConnector);
  s.filling = wasFilling;
}

// A result of 0 from the comparison is what enables OK. The whole buffer is compared, so fields
// must be cleared behind shorter texts.
void UpdateCableOpticsOk(HWND dialog) {
  const bool differs = IsDifferenceInThis(&WorkCable(), &S().undo, sizeof(CableRecordBuffer)) == 0;
  EnableWindow(GetDlgItem(dialog, IDOK), differs ? TRUE : FALSE);
}

// Bits 2 and 8 count only together with the ones they depend on: flags 2 check nothing, flags 9
// check just 2105, and flags 0xB check the three boxes.
void ShowCableOpticalChecks(HWND dialog) {
  const uint8_t f = Work().flags;
  Check(dialog, 2105, f & 1);
  Check(dialog, 2106, (f & 3) == 3);
  Check(dialog, 2107, (f & 0xB) == 0xB);
}

int ChooseOpticalJackNature(HWND owner, HWND button, void* jackCode) {
  using SetTorzsMainProc = pickora_exports::SetTorzsMainProc;
  using SetNatureProc = int (*)(HWND, HWND, short*);
  HMODULE library = LoadStrovanLibrary(owner, "Datora.dll", "Datora.Dll");
  if (!library) return 0;
  int result = 0;
  auto setTorzsMain = reinterpret_cast<SetTorzsMainProc>(StrovanLibraryEntry(owner, library, "SetTorzsMain"));
  // The library has to accept the host set-up before its jack dialog is used, so a refusal ends
  // with result 0.
  if (setTorzsMain && setTorzsMain(Host(), TheOnd())) {
    auto setNature = reinterpret_cast<SetNatureProc>(StrovanLibraryEntry(owner, library, "SetTerminalOpticalNature"));
    if (setNature) {
      // The jack code is raw bytes in the record, so it travels through an aligned local. It is
      // copied back whatever the result is.
      short indices[2];
      memcpy(indices, jackCode, sizeof indices);
      result = setNature(owner, button, indices) ? 1 : 0;
      memcpy(jackCode, indices, sizeof indices);
    }
  }
  // The two entry pointers are invalid from here on, so they are kept in locals and fetched anew
  // on the next call.
  FreeLibrary(library);
  return result;
}

INT_PTR CALLBACK CableOpticsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OpticsState& s = S();
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog); return TRUE;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return TRUE;
    case WM_TIMER:
      // Other timers of the dialog are not passed to the tooltip code.
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&s.tips, dialog);
      return TRUE;
    // FALSE lets the default handling go on and set the cursor.
    case WM_SETCURSOR: CallToolTipWindow(&s.tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&s.tips, dialog); return FALSE;
    case WM_DESTROY: DestroyToolTipWindow(&s.tips, dialog); return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
