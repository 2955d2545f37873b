// The cable edit dialog "KabelListaModBox" in its first form: the cable list of every row of the
// cable edit table in table order (field header rows and cable rows) drawn by the plain row
// painter, the current cable's details, the designation and length edits, OK with the closing
// question and Cancel. The table is read at the first drawing of the cable list, so the dialog is
// on screen while the cables are read.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/lists/list_control.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"

namespace schemora {

namespace {

constexpr int kCableList = 1828;
constexpr int kColumns = 17;
constexpr int kFirstTitle = 4700;
constexpr int kLengthMessage = 198;
constexpr double kMaxLength = 100000;

struct EditDialogState {
  ListControlDesc desc{};
  HWND list = nullptr;
  bool loaded = false;
  bool filling = false;
  ToolTipSet tips{};
};
EditDialogState& D() {
  static EditDialogState state;
  return state;
}

ListControlDesc MakeDescriptor() {
  ListControlDesc d{};
  snprintf(d.section, sizeof d.section, "KabelSet");
  d.column_count = kColumns;
  d.current_item = -1;
  d.first_title_id = kFirstTitle;
  d.control_id = kCableList;
  static const int32_t widths[kColumns] = {40, 20, 90, 110, 110, 30, 80, 80, 80, 90, 70, 70, 50, 60, 60, 30, 40};
  static const int32_t aligns[kColumns] = {2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0, 1, 1, 1};
  for (int i = 0; i < kColumns; ++i) {
    d.saved_widths[i] = d.current_widths[i] = widths[i];
    d.alignments[i] = aligns[i];
  }
  return d;
}

CableEditEntry* CurrentCableRow() {
  CableEditTable& t = EditTable();
  if (t.current < 0 || t.current >= t.count) return nullptr;
  CableEditEntry* e = &t.Row(t.current);
  return e->RowKind == kRowCable ? e : nullptr;
}

void FieldText(int field, char* out, size_t size) {
  char sign[8] = {0};
  AppendFieldSign(sign);
  char id[18] = {0};
  if (field >= 1 && field <= 255) CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[field - 1], 17);
  snprintf(out, size, "%s%s", sign, id);
}

// The plain painter's texts of a row.
void RowText(const CableEditEntry& e, int column, char* out, size_t size) {
  out[0] = 0;
  if (e.RowKind == kRowFieldHeader) {
    if (column == 2) {
      char field[40];
      FieldText(e.FieldIndex + 1, field, sizeof field);
      snprintf(out, size, "---> %s [%i.]", field, e.FieldIndex + 1);
    }
    return;
  }
  if (e.RowKind != kRowCable) return;
  const CableRecord& r = e.WorkImage.record;
  char text[160] = {0};
  switch (column) {
    case 0: snprintf(out, size, "%i.", e.CableIndex + FirstCableNumber(e.FieldIndex + 1)); break;
    case 1: snprintf(out, size, "%s", e.RMark ? "R" : ""); break;
    case 2: CopyText(out, static_cast<int>(size), r.field_id, sizeof r.field_id); break;
    case 3:
      BuildCableStartTargetText(&r, 1, CurrentField(), e.StartPlace, e.StartPanel, e.EndsSwapped, text);
      snprintf(out, size, "%s", text);
      break;
    case 4:
      BuildCableEndTargetText(&r, 1, CurrentField(), e.EndPlace, e.EndPanel, e.EndsSwapped, text);
      snprintf(out, size, "%s", text);
      break;
    case 5:
      if (e.Sequence >= 1) NumberToLetterCode(e.Sequence - 1, e.ManualSequence ? 1 : 0, out, static_cast<int>(size));
      break;
    case 7: CopyText(out, static_cast<int>(size), r.type_name, sizeof r.type_name); break;
    case 8: CopyText(out, static_cast<int>(size), r.construction_name, sizeof r.construction_name); break;
    case 9: CopyText(out, static_cast<int>(size), r.cable_name, sizeof r.cable_name); break;
    case 11: {
      double length = 0;
      memcpy(&length, &r.length, sizeof length);
      snprintf(out, size, "%8.2f m", length);
      break;
    }
    case 12: snprintf(out, size, "%i.%s", r.core_setting, "\xe9r......."); break;
    case 16: snprintf(out, size, "%s", (e.ModFlags & (1u << 11)) ? " * !!!" : ""); break;
    default: break;
  }
}

// Every row of the table in table order; the first cable row is current.
void FillCableSetList(HWND dialog) {
  EditDialogState& d = D();
  CableEditTable& t = EditTable();
  t.current = -1;
  t.multiSelect = 0;
  if (!d.list) return;
  ListView_DeleteAllItems(d.list);
  d.desc.item_count = 0;
  d.desc.current_item = -1;
  for (int i = 0; i < t.count; ++i) {
    if (t.Row(i).RowKind == kRowEmpty) continue;
    const bool first = t.current < 0 && t.Row(i).RowKind == kRowCable;
    ListControlAppendItem(d.list, &d.desc, i);
    if (first) {
      t.current = i;
      d.desc.current_item = d.desc.item_count - 1;
    }
  }
  if (d.desc.current_item >= 0) ListControlSelectCurrent(d.list, &d.desc);
  ListControlShowSelected(d.list, &d.desc);
  (void)dialog;
}

void RedrawCurrentRow() {
  EditDialogState& d = D();
  if (d.list && d.desc.current_item >= 0) ListView_RedrawItems(d.list, d.desc.current_item, d.desc.current_item);
}

void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }

}  // namespace

// The details of the current row.
void ShowCurrentCableDetails(HWND dialog) {
  EditDialogState& d = D();
  const CableEditEntry* e = CurrentCableRow();
  static const int kDetails[] = {1805, 1833};
  for (int id : kDetails) Enable(dialog, id, e != nullptr);
  d.filling = true;
  if (!e) {
    static const int kTexts[] = {1826, 1827, 22032, 22022, 1107, 1830, 1805, 1833};
    for (int id : kTexts) SetDlgItemTextA(dialog, id, "");
    d.filling = false;
    return;
  }
  const CableRecord& r = e->WorkImage.record;
  char text[160] = {0};
  BuildCableStartTargetText(&r, 1, CurrentField(), e->StartPlace, e->StartPanel, e->EndsSwapped, text);
  SetDlgItemTextA(dialog, 1826, text);
  text[0] = 0;
  BuildCableEndTargetText(&r, 1, CurrentField(), e->EndPlace, e->EndPanel, e->EndsSwapped, text);
  SetDlgItemTextA(dialog, 1827, text);
  snprintf(text, sizeof text, "%i", e->CableIndex + FirstCableNumber(e->FieldIndex + 1));
  SetDlgItemTextA(dialog, 22032, text);
  text[0] = 0;
  if (e->Sequence >= 1) NumberToLetterCode(e->Sequence - 1, e->ManualSequence ? 1 : 0, text, sizeof text);
  SetDlgItemTextA(dialog, 22022, text);
  CopyText(text, sizeof text, r.type_name, sizeof r.type_name);
  SetDlgItemTextA(dialog, 1107, text);
  CopyText(text, sizeof text, r.construction_name, sizeof r.construction_name);
  SetDlgItemTextA(dialog, 1830, text);
  CopyText(text, sizeof text, r.field_id, 16);
  SetDlgItemTextA(dialog, 1805, text);
  double length = 0;
  memcpy(&length, &r.length, sizeof length);
  snprintf(text, sizeof text, "%8.2f [m]", length);
  SetDlgItemTextA(dialog, 1833, text);
  d.filling = false;
}

namespace {

void CableSetRowSelected(HWND dialog, LPARAM item) {
  CableEditTable& t = EditTable();
  const int row = static_cast<int>(item);
  if (row < 0 || row >= t.count) {
    MessageBeep(0);
    return;
  }
  if (row == t.current) return;
  t.current = row;
  t.multiSelect = 0;
  ShowCurrentCableDetails(dialog);
}

void OnDesignation(HWND dialog) {
  CableEditEntry* e = CurrentCableRow();
  if (D().filling || !e || EditTable().multiSelect) return;
  char text[32] = {0};
  GetDlgItemTextA(dialog, 1805, text, 17);
  text[16] = 0;
  CableRecord& r = e->WorkImage.record;
  if (strncmp(text, r.field_id, sizeof r.field_id) != 0) {
    memset(r.field_id, 0, sizeof r.field_id);
    memcpy(r.field_id, text, strlen(text));
  }
  if (r.field_id[5] == '*') r.mark = '*';
  CompareCableEdits(dialog);
  RedrawCurrentRow();
}

// The number of a length text ("%8.2f [m]" or as typed): false when there is none.
bool LengthOf(HWND dialog, double* value) {
  char text[32] = {0};
  GetDlgItemTextA(dialog, 1833, text, 10);
  char* end = nullptr;
  *value = strtod(text, &end);
  return end != text;
}

void OnLength(HWND dialog) {
  CableEditEntry* e = CurrentCableRow();
  if (D().filling || !e) return;
  double value = 0;
  if (!LengthOf(dialog, &value) || value < 0 || value > kMaxLength) return;
  CableRecord& r = e->WorkImage.record;
  double length = 0;
  memcpy(&length, &r.length, sizeof length);
  if (value == length) return;
  memcpy(&r.length, &value, sizeof value);
  r.length_flags = 0;
  CompareCableEdits(dialog);
  RedrawCurrentRow();
}

void OnLengthLeft(HWND dialog) {
  double value = 0;
  if (LengthOf(dialog, &value) && (value < 0 || value > kMaxLength))
    StrovanBoxQuestion(dialog, Resources(), kLengthMessage, "", 16, 0);
}

void InitDialog(HWND dialog) {
  EditDialogState& d = D();
  d.loaded = false;
  d.desc = MakeDescriptor();
  SendDlgItemMessageA(dialog, 1805, EM_LIMITTEXT, 16, 0);
  d.list = InitListControlColumns(dialog, Resources(), &d.desc, kUserListIni);
  FillCableSetList(dialog);
  ShowCurrentCableDetails(dialog);
  CompareCableEdits(dialog);
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  if (GetDlgItem(dialog, 32115)) SetToolTipWindow(&d.tips, dialog, 32115, 4665, 0);
  const int longSet = EditOptions().CableLongSet;
  SetDlgItemTextA(dialog, 32115, longSet ? "!!!" : "-");
  CheckDlgButton(dialog, 32115, longSet ? BST_CHECKED : BST_UNCHECKED);
  Enable(dialog, 32115, false);
}

}  // namespace

INT_PTR CALLBACK CableEditDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  EditDialogState& d = D();
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != kCableList) return FALSE;
      if (!d.loaded) {
        d.loaded = true;
        if (LoadCableEditTable(dialog) != 0) {
          EndDialog(dialog, 0);
          return TRUE;
        }
        FillCableSetList(dialog);
        ShowCurrentCableDetails(dialog);
        CompareCableEdits(dialog);
        return TRUE;
      }
      DrawListControlItem(item, d.list, &d.desc, 1);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kCableList) return FALSE;
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        CableEditTable& t = EditTable();
        const int row = static_cast<int>(info->item.lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
          info->item.pszText[0] = 0;
          if (row >= 0 && row < t.count)
            RowText(t.Row(row), info->item.iSubItem, info->item.pszText, static_cast<size_t>(info->item.cchTextMax));
        }
        return TRUE;
      }
      ListControlNotify(dialog, kCableList, nm, &d.desc, CableSetRowSelected, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: CloseCableEditDialog(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case 1805:
          if (HIWORD(wParam) == EN_CHANGE) OnDesignation(dialog);
          return TRUE;
        case 1833:
          if (HIWORD(wParam) == EN_CHANGE) OnLength(dialog);
          else if (HIWORD(wParam) == EN_KILLFOCUS) OnLengthLeft(dialog);
          return TRUE;
        default: return FALSE;
      }
    case WM_MOVE: {
      RECT r{};
      GetWindowRect(dialog, &r);
      CablesSetNow().pointX = r.left;
      CablesSetNow().pointY = r.top;
      return FALSE;
    }
    case WM_SETCURSOR: CallToolTipWindow(&d.tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&d.tips, dialog); return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.tips, dialog);
      return TRUE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, 107); return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&d.tips, dialog);
      CloseListControl(&d.list, &d.desc, kUserListIni);
      KillTimer(dialog, 32000);
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
