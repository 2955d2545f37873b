// The designation renaming of the cable edit dialog (button 1212): "SetKabelGroupDlg" with the
// old and new pattern and the numbering switch, a preview for the current cable of the cable list,
// renaming of the current cable or of every listed cable, and stepping through the listed cables.
// Only the working images change; the patterns live for the module run and are written to section
// "CablesSet" of User.ini after every OK.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "cables/cable_edit_list.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "common/base/user_ini.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"

namespace schemora {

namespace {

constexpr char kSection[] = "CablesSet";
constexpr int kRenameAllMessage = 203;
constexpr int kHelpTopic = 108;
constexpr int kUnset = -16384;

struct RenameDialogState {
  CableRenameSettings settings;
  CableRenameSettings stored;  // as in User.ini
  HWND owner = nullptr;
  HBITMAP arrows[4] = {};
  int filling = 0;
  POINT place{kUnset, kUnset};  // the dialog's place for the module run
};
RenameDialogState& R() {
  static RenameDialogState state;
  return state;
}

int RowOfItem(HWND list, int item) {
  LVITEMA it{};
  it.mask = LVIF_PARAM;
  it.iItem = item;
  if (!list || !ListView_GetItem(list, &it)) return -1;
  return static_cast<int>(it.lParam);
}

bool IsListedCable(int row) {
  CableEditTable& t = EditTable();
  return row >= 0 && row < t.count && IsCableRowListed(row) && t.Row(row).RowKind == kRowCable;
}

CableEditEntry* CurrentCableRow() {
  CableEditTable& t = EditTable();
  return t.current >= 0 && t.current < t.count && t.Row(t.current).RowKind == kRowCable ? &t.Row(t.current) : nullptr;
}

int CableNumber(const CableEditEntry& e) { return e.CableIndex + FirstCableNumber(e.FieldIndex + 1); }

// The new designation of a row: 1 with out filled when the pattern gives one.
int Renamed(const CableEditEntry& e, char* out) {
  const CableRenameSettings& s = R().settings;
  return ApplyDesignationPattern(s.OldIndent, s.NewIndent, e.WorkImage.record.field_id, s.IsNumbering, CableNumber(e),
                                 out);
}

void ShowPicture(HWND dialog, int id, int arrow) {
  SendDlgItemMessageA(dialog, id, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(R().arrows[arrow - 1]));
}

void SetTextQuiet(HWND dialog, int id, const char* text) {
  ++R().filling;
  SetDlgItemTextA(dialog, id, text);
  --R().filling;
}

void EnableRenameStepButtons(HWND dialog) {
  HWND list = CableListWindow();
  const ListControlDesc* desc = CableListDescriptor();
  bool before = false, after = false;
  if (list && desc) {
    const int items = ListView_GetItemCount(list);
    for (int item = 0; item < items; ++item) {
      if (item == desc->current_item || !IsListedCable(RowOfItem(list, item))) continue;
      (item < desc->current_item ? before : after) = true;
    }
  }
  EnableWindow(GetDlgItem(dialog, 32206), before ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, 32306), after ? TRUE : FALSE);
}

void ShowRenamePreview(HWND dialog) {
  CableEditTable& t = EditTable();
  char out[17];
  bool any = false;
  for (int i = 0; i < t.count && !any; ++i) {
    if (!IsListedCable(i)) continue;
    any = Renamed(t.Row(i), out) && memcmp(out, t.Row(i).WorkImage.record.field_id, 17) != 0;
  }
  EnableWindow(GetDlgItem(dialog, 32109), any ? TRUE : FALSE);
  const int otherwise = any ? 4 : 3;
  const CableEditEntry* e = CurrentCableRow();
  if (!e) {
    SetDlgItemTextA(dialog, 32105, "-");
    ShowPicture(dialog, 32108, otherwise);
    EnableWindow(GetDlgItem(dialog, 32110), FALSE);
    return;
  }
  const int result = Renamed(*e, out);
  char text[18] = {0};
  memcpy(text, out, 17);
  SetDlgItemTextA(dialog, 32105, text);
  const bool differs = result && memcmp(out, e->WorkImage.record.field_id, 17) != 0;
  ShowPicture(dialog, 32108, differs ? 2 : otherwise);
  EnableWindow(GetDlgItem(dialog, 32110), differs ? TRUE : FALSE);
}

void ShowRenameCurrentCable(HWND dialog) {
  HWND list = CableListWindow();
  ListControlDesc* desc = CableListDescriptor();
  if (list && desc) ListControlSetSingleSelection(list, desc, desc->current_item, 1);
  const CableEditEntry* e = CurrentCableRow();
  if (e) {
    char text[24] = {0};
    snprintf(text, sizeof text, "%i", CableNumber(*e));
    SetDlgItemTextA(dialog, 32106, text);
    CopyText(text, sizeof text, e->WorkImage.record.field_id, 16);
    SetDlgItemTextA(dialog, 32104, text);
  } else {
    SetDlgItemTextA(dialog, 32106, "-");
    SetDlgItemTextA(dialog, 32104, "-");
  }
  ShowRenamePreview(dialog);
  EnableRenameStepButtons(dialog);
}

void ShowNewPattern(HWND dialog) {
  char text[18] = {0};
  memcpy(text, R().settings.NewIndent, 17);
  SetTextQuiet(dialog, 32102, text);
}

void ScrollToCurrent() {
  HWND list = CableListWindow();
  const ListControlDesc* desc = CableListDescriptor();
  if (list && desc && desc->current_item >= 0) ListView_EnsureVisible(list, desc->current_item, FALSE);
}

void Step(HWND dialog, int direction) {
  if (StepToListedCable(direction) != 0) return;
  ShowRenameCurrentCable(dialog);
  ScrollToCurrent();
}

void ReadSettings() {
  CableRenameSettings& s = R().settings;
  if (s.read) return;
  s.read = true;
  char fallback[17] = {0};
  ReadUserIniString(kSection, "OldIndent", s.OldIndent, fallback, 17);
  s.OldIndent[16] = 0;
  memset(fallback, 0, sizeof fallback);
  ReadUserIniString(kSection, "NewIndent", s.NewIndent, fallback, 17);
  s.NewIndent[16] = 0;
  int32_t numbering = 0, defaultNumbering = 0;
  ReadUserIniInt(kSection, "IsNumbering", &numbering, &defaultNumbering, 0, 1);
  s.IsNumbering = numbering;
  R().stored = s;
}

void WriteSettings() {
  RenameDialogState& r = R();
  WriteUserIniString(kSection, "OldIndent", r.stored.OldIndent, r.settings.OldIndent);
  WriteUserIniString(kSection, "NewIndent", r.stored.NewIndent, r.settings.NewIndent);
  WriteUserIniInt(kSection, "IsNumbering", r.stored.IsNumbering, r.settings.IsNumbering);
  r.stored.IsNumbering = r.settings.IsNumbering;
}

void InitDialog(HWND dialog) {
  RenameDialogState& r = R();
  CableRenameSettings& s = r.settings;
  for (int i = 0; i < 4; ++i) {
    char name[8];
    snprintf(name, sizeof name, "Arrow%i", i + 1);
    r.arrows[i] = LoadBitmapA(Resources(), name);
    if (r.arrows[i]) SetBmpBackColor(dialog, r.arrows[i]);
  }
  SendDlgItemMessageA(dialog, 32101, EM_LIMITTEXT, 16, 0);
  SendDlgItemMessageA(dialog, 32102, EM_LIMITTEXT, 16, 0);
  ShowPicture(dialog, 32107, 1);
  char text[18] = {0};
  memcpy(text, s.OldIndent, 17);
  SetTextQuiet(dialog, 32101, text);
  SetPatternNumbering(s.IsNumbering, s.NewIndent);
  ShowNewPattern(dialog);
  CheckDlgButton(dialog, 32103, s.IsNumbering ? BST_CHECKED : BST_UNCHECKED);
  ShowRenamePreview(dialog);
  ShowRenameCurrentCable(dialog);
  if (r.place.x != kUnset && r.place.y != kUnset) DialogBoxPontraIgazit(dialog, &r.place);
}

void OnCommand(HWND dialog, int id, int code) {
  RenameDialogState& r = R();
  CableRenameSettings& s = r.settings;
  HWND owner = r.owner;
  switch (id) {
    case 32101:
    case 32102: {
      if (code != EN_CHANGE || r.filling) return;
      char text[18] = {0};
      GetDlgItemTextA(dialog, id, text, 17);
      char* pattern = id == 32101 ? s.OldIndent : s.NewIndent;
      if (strncmp(text, pattern, 17) == 0) return;
      memset(pattern, 0, 17);
      memcpy(pattern, text, strnlen(text, 16));
      // A new pattern follows the numbering switch; the control shows what is kept.
      if (id == 32102 && SetPatternNumbering(s.IsNumbering, s.NewIndent)) ShowNewPattern(dialog);
      ShowRenamePreview(dialog);
      ShowRenameCurrentCable(dialog);
      return;
    }
    case 32103:
      s.IsNumbering = s.IsNumbering ? 0 : 1;
      if (SetPatternNumbering(s.IsNumbering, s.NewIndent)) ShowNewPattern(dialog);
      CheckDlgButton(dialog, 32103, s.IsNumbering ? BST_CHECKED : BST_UNCHECKED);
      ShowRenamePreview(dialog);
      return;
    case 32109: {
      if (StrovanBoxQuestion(dialog, Resources(), kRenameAllMessage, "", 16, 4) != IDYES) return;
      char out[17];
      const CableEditEntry* e = CurrentCableRow();
      if (!e || !Renamed(*e, out)) return;
      ShowRenumberedDesignation(owner, s.OldIndent, s.NewIndent, s.IsNumbering);
      RefreshAllCableDesignations(owner, s.OldIndent, s.NewIndent, s.IsNumbering);
      ShowRenameCurrentCable(dialog);
      return;
    }
    case 32110: {
      HWND list = CableListWindow();
      const ListControlDesc* desc = CableListDescriptor();
      if (!list || !desc || desc->current_item < 0 || desc->current_item >= ListView_GetItemCount(list)) return;
      if (ShowRenumberedDesignation(owner, s.OldIndent, s.NewIndent, s.IsNumbering) != 0) return;
      StepToListedCable(1);
      ShowRenameCurrentCable(dialog);
      ScrollToCurrent();
      return;
    }
    case 32206:
    case 32306: {
      HWND list = CableListWindow();
      const ListControlDesc* desc = CableListDescriptor();
      if (!list || !desc) return;
      if (id == 32206 && desc->current_item > 0) Step(dialog, -1);
      if (id == 32306 && desc->current_item < ListView_GetItemCount(list) - 1) Step(dialog, 1);
      return;
    }
    case IDOK: EndDialog(dialog, 1); return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    default: return;
  }
}

}  // namespace

CableRenameSettings& RenameSettings() { return R().settings; }

int StepToListedCable(int direction) {
  HWND list = CableListWindow();
  ListControlDesc* desc = CableListDescriptor();
  if (!list || !desc || direction == 0) return 1;
  const int items = ListView_GetItemCount(list);
  const int step = direction < 0 ? -1 : 1;
  for (int item = desc->current_item + step; item >= 0 && item < items; item += step) {
    const int row = RowOfItem(list, item);
    // Field header rows are passed over; the first listed cable row becomes current.
    if (!IsListedCable(row)) continue;
    desc->current_item = item;
    return 0;
  }
  return 1;
}

void OpenCableRenameDialog(HWND owner) {
  if (EditTable().count == 0) {
    MessageBeep(0);
    return;
  }
  ReadSettings();
  R().owner = owner;
  const INT_PTR result = DialogBoxParamA(Resources(), "SetKabelGroupDlg", owner, CableRenameDlgProc, 0);
  if (result == 1) WriteSettings();
}

INT_PTR CALLBACK CableRenameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  RenameDialogState& r = R();
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog); return TRUE;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (item->CtlID == 32206) CheckIncrementButton(item, 1, dialog);
      else if (item->CtlID == 32306) CheckIncrementButton(item, 2, dialog);
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == 32000) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_MOVE: {
      RECT w{};
      GetWindowRect(dialog, &w);
      r.place = POINT{w.left, w.top};
      return FALSE;
    }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, 32000);
      for (HBITMAP& b : r.arrows) {
        if (b) DeleteObject(b);
        b = nullptr;
      }
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
