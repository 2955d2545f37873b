// The cable data dialog and the cable type choice (see cable_data_dialog.h).
#include "cables/cable_data_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "cables/cable_modify.h"
#include "cables/cable_optics.h"
#include "cables/cable_state.h"
#include "cables/core_order_dialogs.h"
#include "common/base/combo_history.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/titleblock/material_picker.h"
#include "frame/circuit_state.h"
#include "frame/construction_states.h"
#include "frame/module_frame.h"
#include "host/strovan_libraries.h"
#include "common/masterdata/pickora_exports.h"

namespace schemora {

// The r after \xe9 is not a hex digit, so this literal needs no split.
const char kCoreWord[] = "\xe9r.......";

namespace {

constexpr int kCoreList = 1831;
constexpr int kHelpTopic = 105;
constexpr int kDefaultWidthsItem = 1006;
constexpr char kNameHistory[] = "KabelNames";
constexpr char kNameFile[] = "TerminalsName.Ini";
constexpr int kCoreTitles = 4720;  // number, name, state, place; the list without names starts at 4721

// State of the dialog that outlives a single opening: the two list descriptors with their column
// widths, the built-in widths and the optical flag stay, while changed and coreListCurrent are set
// anew each time. As there is one static object, two of these dialogs cannot be open
// independently.
struct DataDialogState {
  int changed = 0;
  // Counted from 0, while CoreNumber counts from 1; -1 selects no row.
  int coreListCurrent = 0;
  int opticalDataUsed = 0;
  // Two descriptors, because the list with the name column and the one without it keep separate
  // widths under separate sections.
  ListControlDesc withNames{};
  ListControlDesc plain{};
  bool defaultsSaved = false;
  int32_t defaultsWithNames[kListMaxColumns] = {};
  int32_t defaultsPlain[kListMaxColumns] = {};
  HWND list = nullptr;
  ToolTipSet tips{};
  // Set while the program itself writes an edit field, because setting the text raises EN_CHANGE
  // just as typing does.
  bool filling = false;
};
DataDialogState& S() {
  static DataDialogState state;
  return state;
}

bool ShowsCoreNames() { return (CableDrawOptions() & kCoreColours) != 0; }

ListControlDesc MakeCoreDescriptor(bool names) {
  ListControlDesc d{};
  snprintf(d.section, sizeof d.section, names ? "KabelCoreC" : "KabelCore");
  d.column_count = names ? 4 : 3;
  d.current_item = -1;
  d.first_title_id = names ? kCoreTitles : kCoreTitles + 1;
  d.control_id = kCoreList;
  const int32_t widths[4] = {36, 90, 100, 110};
  for (int i = 0; i < d.column_count; ++i) {
    // Without names the second width is skipped: the three columns take 36, 100 and 110. The title
    // ids shift in the same way by starting one higher.
    d.saved_widths[i] = d.current_widths[i] = widths[names ? i : (i ? i + 1 : 0)];
    d.alignments[i] = i == 0 ? 2 : 0;
  }
  return d;
}

void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }
void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }


// Two decimals with a fixed unit, so 12.5 is shown as "   12.50 [m]".
void ShowLength(HWND dialog, double value) {
  char text[32];
  snprintf(text, sizeof text, "%8.2f [m]", value);
  S().filling = true;
  SetText(dialog, 1833, text);
  S().filling = false;
}

// core_setting is the number of spare cores; 2 is shown as "  2." followed by the core word.
void ShowSpares(HWND dialog) {
  char text[32];
  snprintf(text, sizeof text, "%3i.%s", WorkCable().record.core_setting, kCoreWord);
  SetText(dialog, 1802, text);
}

// Anything but '*' in the record counts as no mark. The caption and the check state of the button
// are set together, so they cannot disagree.
void ShowMark(HWND dialog) {
  const char mark = WorkCable().record.mark == '*' ? '*' : ' ';
  const char text[2] = {mark, 0};
  SetText(dialog, 22033, text);
  CheckDlgButton(dialog, 22033, mark == '*' ? BST_CHECKED : BST_UNCHECKED);
}

void ShowType(HWND dialog) {
  const CableRecord& r = WorkCable().record;
  char text[64] = {0};
  GetManufacturerNameText(r.manufacturer, r.type_index, text, sizeof text);
  SetText(dialog, 4102, text);
  // The property button needs both a chosen type and a manufacturer name to look up.
  Enable(dialog, 4103, r.type_index >= 1 && r.manufacturer.name[0] != 0);
  CopyText(text, sizeof text, r.type_name, sizeof r.type_name);
  SetText(dialog, 1107, text);
  CopyText(text, sizeof text, r.construction_name, sizeof r.construction_name);
  SetText(dialog, 1830, text);
}

void RefillCores(HWND dialog) {
  (void)dialog;
  FillCoreListView(S().list, S().coreListCurrent, &CoreListDescriptor());
}

bool ReadLength(HWND dialog, double* value) { return ReadLengthText(dialog, 1833, 10, value); }

// Takes over the fields that are read at closing: length, cable name and designation. Type, spare
// cores, mark, targets and state are already in the work cable by then, written by their own
// handlers.
void OnOk(HWND dialog) {
  DataDialogState& s = S();
  CableEditState& w = CableWork();
  CableRecord& r = WorkCable().record;
  double value = 0;
  // A text that cannot be read as a length counts as 0.
  if (!ReadLength(dialog, &value)) value = 0;
  if (value < 0 || value > kMaxCableLength) {
    // Any answer but 1 keeps the dialog open with nothing taken over; answer 1 goes on with length
    // 0.
    if (StrovanBoxQuestion(dialog, Resources(), kLengthMessage, "", 16, 1) != 1) return;
    value = 0;
  }
  if (value != CableLength(r)) {
    SetCableLength(r, value);
    // The flags belong to the former length, so they are reset together with it.
    r.length_flags = 0;
    s.changed = 1;
  }
  char text[40] = {0};
  // The size includes the terminating zero: 30 characters at most, the same limit that InitDialog
  // gives the combo.
  GetDlgItemTextA(dialog, 10409, text, 31);
  if (strncmp(text, r.cable_name, sizeof r.cable_name) != 0) {
    // The whole field is cleared before the copy, so no rest of a longer old name stays behind,
    // and the copy leaves room for a final zero.
    memset(r.cable_name, 0, sizeof r.cable_name);
    memcpy(r.cable_name, text, strnlen(text, sizeof r.cable_name - 1));
    s.changed = 1;
  }
  memset(text, 0, sizeof text);
  // OnDesignationTyped already stores each edit, so this normally finds no difference.
  GetDlgItemTextA(dialog, 1805, text, 17);
  if (strncmp(text, r.field_id, sizeof r.field_id) != 0) {
    memset(r.field_id, 0, sizeof r.field_id);
    memcpy(r.field_id, text, strnlen(text, sizeof r.field_id - 1));
    w.CableChanges |= 4;
    s.changed = 1;
  }
  // A '*' as the sixth character of the designation sets the mark. Another character there leaves
  // the mark as it is, since it can also be set by its own button.
  if (r.field_id[5] == '*') r.mark = '*';
  EndDialog(dialog, 1);
}

// Runs on each change of the field and writes straight into the work cable, so the mark button
// follows while the user types.
void OnDesignationTyped(HWND dialog) {
  DataDialogState& s = S();
  if (s.filling) return;
  CableRecord& r = WorkCable().record;
  char text[40] = {0};
  GetDlgItemTextA(dialog, 1805, text, 17);
  if (strncmp(text, r.field_id, sizeof r.field_id) != 0) {
    memset(r.field_id, 0, sizeof r.field_id);
    memcpy(r.field_id, text, strnlen(text, sizeof r.field_id - 1));
    CableWork().CableChanges |= 4;
    s.changed = 1;
  }
  if (r.field_id[5] == '*') r.mark = '*';
  ShowMark(dialog);
}

void OnTypeChoice(HWND dialog) {
  CableEditState& w = CableWork();
  if (!ChooseCableTypeFromMasterData(dialog)) return;
  CableRecord& r = WorkCable().record;
  ShowType(dialog);
  // The choice has already put the new core count into the record; the spare count is fitted to it
  // before it is shown and before the list is filled, since the list marks the spare cores.
  r.core_setting = static_cast<uint8_t>(SpareCoresAfterTypeChoice(r.core_setting, r.core_count));
  ShowSpares(dialog);
  w.MaxCoreNumber = r.core_count;
  RefillCores(dialog);
}

void StepSpares(HWND dialog, int delta) {
  CableRecord& r = WorkCable().record;
  // At least one core stays outside the spares: with 4 cores the highest spare count is 3. With no
  // cores top is -1 and the count is held at 0.
  const int top = r.core_count - 1;
  if (delta > 0) {
    if (r.core_setting >= top) {
      r.core_setting = static_cast<uint8_t>(top < 0 ? 0 : top);
      MessageBeep(0);
      return;
    }
    ++r.core_setting;
  } else {
    if (r.core_setting == 0) {
      MessageBeep(0);
      return;
    }
    --r.core_setting;
  }
  ShowSpares(dialog);
  // The state column of the list depends on the spare count, so the rows are filled again.
  RefillCores(dialog);
  S().changed = 1;
}

// Steps by one metre from the text in the field, not from the record; the record gets the length
// in OnOk.
void StepLength(HWND dialog, int delta) {
  double value = 0;
  if (!ReadLength(dialog, &value)) value = 0;
  if ((delta > 0 && value + 1 > kMaxCableLength) || (delta < 0 && value <= 0)) {
    MessageBeep(0);
    return;
  }
  ShowLength(dialog, value + delta);
}

void ToggleTarget(HWND dialog, bool start) {
  CableEditState& w = CableWork();
  CableRecord& r = WorkCable().record;
  // When the cable's ends are shown swapped, the start button acts on the record's end flag and
  // the end button on its start flag. Without a swap each acts on its own.
  uint8_t& flag = (start != (w.CableEndsSwapped != 0)) ? r.start_common : r.end_common;
  flag = flag ? 0 : 1;
  // Both targets are collected again after the flag changed, before the dialog shows them.
  CollectCableStartTarget();
  CollectCableEndTarget();
  ShowCableEndTargets(dialog);
  S().changed = 1;
}

void OnCommand(HWND dialog, int id, int code) {
  DataDialogState& s = S();
  CableEditState& w = CableWork();
  CableRecord& r = WorkCable().record;
  switch (id) {
    case IDOK: OnOk(dialog); break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    case 1801: OnTypeChoice(dialog); break;
    case 1803: StepSpares(dialog, 1); break;
    case 1804: StepSpares(dialog, -1); break;
    case 1805:
      if (code == EN_CHANGE) OnDesignationTyped(dialog);
      break;
    case 1833:
      // Leaving the field gives just the message; the text stays as typed, and OnOk decides what
      // becomes of the length.
      if (code == EN_KILLFOCUS) {
        double value = 0;
        if (ReadLength(dialog, &value) && (value < 0 || value > kMaxCableLength))
          StrovanBoxQuestion(dialog, Resources(), kLengthMessage, "", 16, 0);
      }
      break;
    case 22044: StepLength(dialog, 1); break;
    case 22045: StepLength(dialog, -1); break;
    case 10410:
      if (code == CBN_SELCHANGE) {
        const LRESULT sel = SendDlgItemMessageA(dialog, 10410, CB_GETCURSEL, 0, 0);
        // CB_GETCURSEL gives -1 when nothing is selected; only the choices 0 to 4 are stored.
        if (sel < 0 || sel > 4) {
          MessageBeep(0);
          break;
        }
        r.zero_78 = static_cast<uint8_t>(sel);
        s.changed = 1;
      }
      break;
    case 22033:
      r.mark = r.mark == '*' ? ' ' : '*';
      ShowMark(dialog);
      s.changed = 1;
      break;
    case 32101: ToggleTarget(dialog, true); break;
    case 32102: ToggleTarget(dialog, false); break;
    case 2071:
    case 2072: {
      // This local flag is about the history list, not the cable, so it is not passed on to
      // s.changed.
      int changed = 0;
      if (id == 2071)
        AddComboTextToHistory(dialog, 10409, kNameHistory, kNameFile, 31, &changed);
      else
        DeleteComboTextFromHistory(dialog, 10409, kNameHistory, kNameFile, 31, &changed);
      break;
    }
    case 4103: GetQualifiedDataBase_Property(dialog, r.manufacturer, 6, 4103); break;
    case 32120:
      OpenCoreOrderDialog(dialog, s.coreListCurrent);
      // A new core order closes this dialog as well, with result 1, so that OpenCableDataDialog
      // keeps the work cable.
      if (w.RenumberCores) EndDialog(dialog, 1);
      break;
    default: break;
  }
}

void InitDialog(HWND dialog) {
  DataDialogState& s = S();
  CableEditState& w = CableWork();
  const CableRecord& r = WorkCable().record;
  // Fetched first because this call builds both descriptors, whose widths are copied next.
  ListControlDesc& desc = CoreListDescriptor();
  // Copied once per program run, before InitListControlColumns gets a descriptor together with the
  // user's ini file. System menu item 1006 goes back to these widths.
  if (!s.defaultsSaved) {
    memcpy(s.defaultsWithNames, s.withNames.saved_widths, sizeof s.defaultsWithNames);
    memcpy(s.defaultsPlain, s.plain.saved_widths, sizeof s.defaultsPlain);
    s.defaultsSaved = true;
  }
  SetDlgSysMenu(dialog);
  ShowCableEndTargets(dialog);
  char text[64] = {0};
  snprintf(text, sizeof text, "%i", w.CurrentCable + w.CableNumberBase);
  SetText(dialog, 22032, text);
  const CableTableEntry& entry = CableEntry(w.CurrentCable - 1);
  // A stored sequence counts from 1 and NumberToLetterCode from 0, so sequence 1 is passed as 0; a
  // value below 1 is shown as a dash.
  if (entry.sequence < 1)
    snprintf(text, sizeof text, "-");
  else
    NumberToLetterCode(entry.sequence - 1, entry.manual_sequence >= 1 ? 1 : 0, text, sizeof text);
  SetText(dialog, 22022, text);
  CheckDlgButton(dialog, 22035, entry.r_mark ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, 22024, entry.manual_sequence > 0 ? BST_CHECKED : BST_UNCHECKED);
  s.list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  for (int state = 0; state < kConstructionStates; ++state)
    SendDlgItemMessageA(dialog, 10410, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ConstructionStateChoice(state)));
  SendDlgItemMessageA(dialog, 10409, CB_LIMITTEXT, 30, 0);
  SendDlgItemMessageA(dialog, 1805, EM_LIMITTEXT, 16, 0);
  s.coreListCurrent = w.CoreNumber - 1;
  FillCoreListView(s.list, s.coreListCurrent, &desc);
  SendDlgItemMessageA(dialog, 10410, CB_SETCURSEL, r.zero_78, 0);
  ShowType(dialog);
  s.filling = true;
  CopyText(text, sizeof text, r.field_id, 16);
  SetText(dialog, 1805, text);
  s.filling = false;
  ShowSpares(dialog);
  ShowMark(dialog);
  ShowLength(dialog, CableLength(r));
  // Filling the controls must not count as a change, so the flag is cleared after the fields with
  // handlers are set. The name combo filled below has no handler in OnCommand.
  s.changed = 0;
  LoadComboHistory(dialog, 10409, kNameHistory, kNameFile);
  CopyText(text, sizeof text, r.cable_name, sizeof r.cable_name);
  SetText(dialog, 10409, text);
  memset(&s.tips, 0, sizeof s.tips);
  SetModulRc(Resources());
  const struct {
    int control, text, source;
  } tips[] = {{2072, 15002, 1}, {2071, 15001, 1}, {1801, 15008, 1}, {4103, 1673, 1},
              {32101, 4631, 0}, {32102, 4632, 0}, {22033, 4633, 0}};
  // A control that the dialog does not have is passed over.
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t.control)) SetToolTipWindow(&s.tips, dialog, t.control, t.text, t.source);
}

}  // namespace

int& CableDataChanged() { return S().changed; }
int CoreListCurrent() { return S().coreListCurrent; }
// Set to 1 when an optical cable type is chosen and not cleared in the dialog; the reference lets
// the callers read and reset it.
int& OpticalDataUsed() { return S().opticalDataUsed; }

// Builds each descriptor on first use, which a column count of 0 shows. The choice between them is
// made on each call, so it follows the current draw options.
ListControlDesc& CoreListDescriptor() {
  DataDialogState& s = S();
  if (!s.withNames.column_count) s.withNames = MakeCoreDescriptor(true);
  if (!s.plain.column_count) s.plain = MakeCoreDescriptor(false);
  return ShowsCoreNames() ? s.withNames : s.plain;
}

// Gives the text of one cell for the list's text requests. An index outside the cable's cores
// gives an empty string; size must be at least 1, as the terminator is written first.
void CoreRowText(const CableRecordBuffer& cable, int core, int column, bool names, char* out, size_t size) {
  out[0] = 0;
  if (core < 0 || core >= kCableCores || core >= cable.record.core_count) return;
  const CableCoreRecord& k = cable.cores[core];
  // In the list without names, columns 1 and 2 are the state and the place, so they are shifted to
  // the cases 2 and 3.
  if (!names && column >= 1) ++column;
  switch (column) {
    case 0: snprintf(out, size, "%i.", core + 1); break;
    case 1: CopyText(out, static_cast<int>(size), k.name, sizeof k.name); break;
    case 2: {
      const char* used = k.placed >= 1 ? "P" : static_cast<int8_t>(k.used) > 0 ? "f" : "";
      // The spares are the last cores of the cable: with 12 cores and 2 spares these are indexes
      // 10 and 11, shown as 11. and 12.
      const bool spare = core >= cable.record.core_count - cable.record.core_setting;
      snprintf(out, size, "%s%s", used, spare ? "-tartal\xe9k......" : "");
      break;
    }
    case 3:
      // FormatGridPositionText is not told the buffer size, so a buffer under 20 bytes is left
      // empty.
      if (k.mark_page > 0 && size >= 20) FormatGridPositionText(k.mark_page, k.mark_column, k.mark_row, out);
      break;
    default: break;
  }
}

// Adds one row for each core of the work cable but no texts; the list asks for those through
// LVN_GETDISPINFO, so they come from the record at display time.
void FillCoreListView(HWND list, int currentCore, ListControlDesc* desc) {
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = 0;
  const CableRecordBuffer& cable = WorkCable();
  bool selected = false;
  for (int k = 0; k < cable.record.core_count && k < kCableCores; ++k) {
    // The current core is selected only if it has a mark on a page.
    const bool current = !selected && k == currentCore && cable.cores[k].mark_page > 0;
    ListControlAddItem(list, desc, current ? 1 : 0);
    if (current) selected = true;
  }
  ListControlShowSelected(list, desc);
}

// Keeps the spare count if it is below the new core count, otherwise falls back to 2, or to 0
// where 2 does not fit. So 3 spares of 12 cores stay 3, 5 spares with 4 cores become 2, and 5
// spares with 2 cores become 0.
int SpareCoresAfterTypeChoice(int spare, int cores) {
  if (spare < cores) return spare;
  spare = 2;
  return spare < cores ? spare : 0;
}

// The names lie in slots of 32 bytes, so that of core 3 (index 2) starts at byte 64. Longer names
// are cut to the record's field with its final zero; cores beyond the given count keep their old
// names.
void TakePickedCoreNames(CableRecordBuffer& cable, const char* names, int cores) {
  for (int k = 0; k < cores && k < kCableCores; ++k) {
    char* name = cable.cores[k].name;
    memset(name, 0, sizeof cable.cores[k].name);
    const char* picked = names + 32 * k;
    memcpy(name, picked, strnlen(picked, sizeof cable.cores[k].name - 1));
  }
}

namespace {

using SetTorzsMainProc = pickora_exports::SetTorzsMainProc;
using SetKabelTipusProc = pickora_exports::SetKabelTipusProc;


}  // namespace

// Lets the user pick a cable type in the master data library and puts it into the work cable.
// Returns 1 on a choice, and 0 when the library or an entry is not available or nothing was
// chosen. SetTorzsMain must succeed before SetKabelTipus is called.
int ChooseCableTypeFromMasterData(HWND owner) {
  StrovanLibraryHold hold{LoadStrovanLibrary(owner, "Pickora.dll", "Pickora.Dll")};
  if (!hold.library) return 0;
  auto setTorzsMain = reinterpret_cast<SetTorzsMainProc>(StrovanLibraryEntry(owner, hold.library, "SetTorzsMain"));
  if (!setTorzsMain || !setTorzsMain(Host(), TheOnd())) return 0;
  auto setKabelTipus = reinterpret_cast<SetKabelTipusProc>(StrovanLibraryEntry(owner, hold.library, "SetKabelTipus"));
  if (!setKabelTipus) return 0;
  CableEditState& w = CableWork();
  CableRecordBuffer& cable = WorkCable();
  CableRecord& r = cable.record;
  // The library works on local copies, so a cancelled choice leaves the record untouched.
  short type = r.type_index, construction = r.construction_index;
  int cores = 0;
  char typeName[32] = {0}, constructionName[32] = {0};
  static char names[kCableCores * 32];
  unsigned char optical[sizeof(CableTypeData)] = {0};
  char maker[sizeof(ManufacturerRef)];
  memcpy(maker, &r.manufacturer, sizeof maker);
  memset(names, 0, sizeof names);
  const int chosen = setKabelTipus(owner, &type, &construction, &cores, typeName, constructionName, names, optical, 34,
                                   maker);
  // A negative construction index counts as no choice.
  if (!chosen || construction < 0) return 0;
  // Bounded before use, since the count limits the loops over the core array and is stored in a
  // byte.
  if (cores < 0) cores = 0;
  if (cores > kCableCores) cores = kCableCores;
  r.type_index = type;
  memset(r.type_name, 0, sizeof r.type_name);
  memcpy(r.type_name, typeName, strnlen(typeName, sizeof r.type_name - 1));
  r.construction_index = construction;
  memset(r.construction_name, 0, sizeof r.construction_name);
  memcpy(r.construction_name, constructionName, strnlen(constructionName, sizeof r.construction_name - 1));
  r.core_count = static_cast<uint8_t>(cores);
  ManufacturerRef selected{};
  GetSelectedQualifiedDataBase_ManufacturerData(owner, 6, &selected);
  memcpy(&r.manufacturer, &selected, sizeof selected);
  TakePickedCoreNames(cable, names, cores);
  // Bit 2 records a new type; OpenCableDataDialog clears it before the dialog and tests it
  // afterwards.
  w.CableChanges |= 2;
  memcpy(&r.type_data, optical, sizeof r.type_data);
  UpdateCableOpticalFlags(w.CurrentCable - 1, w.CableMatchesEnds);
  int32_t fibre = 0;
  int16_t wave = 0;
  // The first four bytes hold the fibre value and the next two the wave value. They are copied out
  // because a byte buffer need not be aligned for wider types.
  memcpy(&fibre, optical, sizeof fibre);
  memcpy(&wave, optical + 4, sizeof wave);
  if (IsThisCableOptical(fibre, wave)) S().opticalDataUsed = 1;
  S().changed = 1;
  return 1;
}

// Picks the material of one accessory: end and fibre are each 0 or 1, other values give 0. The
// entry is changed only after a valid choice.
int SelectCableAccessoryMaterial(HWND owner, int end, int fibre, int codeControl, int nameControl) {
  if (end < 0 || end > 1 || fibre < 0 || fibre > 1) return 0;
  CableEndAccessories& group = CableAccessories(WorkCable().record)[end];
  AccessoryEntry& entry = group.fibres[fibre];
  int materialGroup = 0, material = entry.MaterialNumber;
  char groupName[48] = {0}, name[48] = {0}, code[48] = {0}, article[16] = {0};
  char maker[sizeof(ManufacturerRef)];
  memcpy(maker, &entry.MaterialMaker, sizeof maker);
  if (!SelectMaterialFromMasterData(owner, &materialGroup, &material, groupName, name, article, code, 1, maker, 34, 4))
    return 0;
  // A material number below 1 is no choice, so the former entry is kept.
  if (material < 1) return 0;
  entry.MaterialNumber = material;
  ManufacturerRef selected{};
  GetSelectedQualifiedDataBase_ManufacturerData(owner, 8, &selected);
  memcpy(&entry.MaterialMaker, &selected, sizeof selected);
  const uint8_t* property = common::MaterialProperties().bytes;
  int32_t kind = 0;
  memcpy(&kind, property + 6, sizeof kind);
  // For kind 4 the property block also carries a jack code at byte 14. It belongs to the whole
  // cable end, not to the single fibre, so the optics display is refreshed.
  if (kind == 4) {
    memcpy(group.JackCode, property + 14, sizeof group.JackCode);
    ShowCableOpticsData(owner);
    UpdateCableOpticsOk(owner);
  }
  // Cuts the shown name to 40 characters.
  name[40] = 0;
  SetDlgItemTextA(owner, nameControl, name);
  SetDlgItemTextA(owner, codeControl, article);
  return 1;
}

// Runs the dialog on the work cable, which is edited in place. A cancelled or failed dialog puts
// the saved copy back and gives 0. After a change, a cable that already has a record in the file
// is written at once.
int OpenCableDataDialog(HWND owner) {
  CableEditState& w = CableWork();
  static CableRecordBuffer saved;
  saved = WorkCable();
  // Drops a type change left from earlier, so that the test at the end sees this run's choice.
  w.CableChanges &= ~2;
  const int coresBefore = WorkCable().record.core_count;
  S().changed = 0;
  const INT_PTR result = DialogBoxParamA(Resources(), "KabelAdatBox", owner, CableDataDlgProc, 0);
  // 0 is a cancel, -1 means that the dialog could not be created.
  if (result == 0 || result == -1) {
    WorkCable() = saved;
    return 0;
  }
  if (w.CurrentCable > 0 && S().changed) {
    CableTableEntry& entry = CableEntry(w.CurrentCable - 1);
    // An offset of 0 means that the cable has no record in the file yet; nothing is written for it
    // here.
    if (entry.record_offset != 0) {
      const bool grown = WorkCable().record.core_count > coresBefore;
      // Going from 12 to 24 cores, for example, clears the offset, so the longer record is
      // appended instead of being written over the old place. With the same or fewer cores the old
      // offset is kept.
      if (grown) entry.record_offset = 0;
      // An appended record is reached only through its entry: the table is saved with it, so that
      // the change stands also when the calling dialog is cancelled.
      if (WriteCableRecord(w.CurrentCable - 1, 2) == 2 && grown) SavePlaceCableTable();
      ShowCableEndTargets(owner);
    }
  }
  if (w.CurrentCable > 0 && (w.CableChanges & 2)) w.CableChanges |= 1;
  return static_cast<int>(result);
}

// Passes the messages on to the helpers above; FALSE leaves a message to the default dialog
// handling.
INT_PTR CALLBACK CableDataDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DataDialogState& s = S();
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog); return TRUE;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kCoreList) return FALSE;
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        // The item's lParam is used as the core index, and the text is written into the list's own
        // buffer within its given size.
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
          CoreRowText(WorkCable(), static_cast<int>(info->item.lParam), info->item.iSubItem, ShowsCoreNames(),
                      info->item.pszText, static_cast<size_t>(info->item.cchTextMax));
        return TRUE;
      }
      ListControlNotify(dialog, kCoreList, nm, &CoreListDescriptor(), nullptr, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // 1803 and 22044 are the step-up buttons for spares and length, 1804 and 22045 the step-down
      // ones.
      if (item->CtlID == 1803 || item->CtlID == 22044) CheckIncrementButton(item, 1, dialog);
      else if (item->CtlID == 1804 || item->CtlID == 22045) CheckIncrementButton(item, 2, dialog);
      else if (static_cast<int>(item->CtlID) == kCoreList) DrawListControlItem(item, s.list, &CoreListDescriptor(), 1);
      else return FALSE;
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultWidthsItem) {
        SetListControlColumnWidths(s.list, CoreListDescriptor(),
                                   ShowsCoreNames() ? s.defaultsWithNames : s.defaultsPlain);
        return TRUE;
      }
      // Other system commands, such as moving or closing the window, keep their default handling.
      return FALSE;
    case WM_TIMER:
      if (wParam == 32000) IncrementButtonTimer(1, dialog);
      else if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&s.tips, dialog);
      return TRUE;
    // FALSE lets the default handling still set the cursor after the tooltip code has seen the
    // message.
    case WM_SETCURSOR: CallToolTipWindow(&s.tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&s.tips, dialog); return FALSE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return TRUE;
    case WM_DESTROY:
      // The dialog gets WM_DESTROY before its child windows are destroyed, so the list still
      // exists here.
      CloseListControl(&s.list, &CoreListDescriptor(), kUserListIni);
      DestroyToolTipWindow(&s.tips, dialog);
      KillTimer(dialog, 32000);
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
