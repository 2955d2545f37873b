// The symbol structure dialogs of a typeless device (see symbol_structure_dialog.h).
#include "symbol_structure_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>

#include <commctrl.h>
#include <hubrix/messages.h>

#include "common/devices/device_model.h"
#include "common/lists/list_editors.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "devices/device_symbol_grid.h"
#include "devices/device_terminal_question.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "devices/part_picture.h"
#include "devices/symbol_functions_dialog.h"
#include "devices/typeless_structure_boxes.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"

namespace schemora {

namespace {

// The fields over the list's columns, one per column from 32101: the part name edit stands over
// the data column, the connection name edit over the connection column.
constexpr int kList = 1663, kHeaderFirst = 32101, kPartName = 32102, kConnectionName = 32104;
constexpr int kPickSymbol = 10323, kRemoveSymbol = 1513, kConnections = 1516, kHelpButton = 2082;
constexpr int kHelpTopic = 274;
constexpr int kPartNameChars = 31, kConnectionChars = 8;
constexpr int kFirstConnectionEdit = 32000, kConnectionEdits = 16, kSubPartName = 1617;
constexpr int kNextPart = 1115, kPreviousPart = 1116, kSubPicture = 1670;
constexpr int kLineHeight = 14, kShortFormLines = 8;

int PartCount() { return std::max(0, std::min<int>(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS)); }
int Connections(const DevicePartRecord& p) { return std::max(0, std::min<int>(p.terminalCount, DEVICE_PART_TERMINALS)); }

struct StructureRun {
  HWND list = nullptr;
  int32_t defaults[kListMaxColumns] = {};
  bool defaultsNoted = false;
  int writing = 0;  // the sub-dialog refills its edits: their change notifications are not the user's
  DevicePartRecord* gridParts = nullptr;  // the part grid's table before the dialog
  ListHeaderButtons header{};
};
StructureRun& S() {
  static StructureRun run;
  return run;
}

// The selected part of the list, null without one.
DevicePartRecord* SelectedPart() {
  const int row = NoTypeSymbolListDesc().current_item;
  if (row < 0 || row >= PartCount()) return nullptr;
  return &WorkPartList()[row];
}

void RedrawSelectedRow() {
  const int row = NoTypeSymbolListDesc().current_item;
  if (S().list && row >= 0) ListView_RedrawItems(S().list, row, row);
}

void EnableOk(HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), SymbolPartsChanged() ? TRUE : FALSE); }

// A text of at most `limit` characters into a field of `size` bytes, cleared first; true when it
// differed.
bool StoreText(char* field, size_t size, const char* text, int limit) {
  const size_t n = std::min(strnlen(text, static_cast<size_t>(limit)), size - 1);
  if (strncmp(field, text, size) == 0) return false;
  memset(field, 0, size);
  memcpy(field, text, n);
  return true;
}

void PartNameTyped(HWND dialog) {
  DevicePartRecord* part = SelectedPart();
  if (!part || part->symbolNumber <= 0) return;
  char text[kPartNameChars + 1] = {};
  GetDlgItemTextA(dialog, kPartName, text, sizeof text);
  if (!StoreText(part->freeText, sizeof part->freeText, text, kPartNameChars)) return;
  RedrawSelectedRow();
  EnableOk(dialog);
}

void ConnectionNameTyped(HWND dialog) {
  DevicePartRecord* part = SelectedPart();
  if (!part || Connections(*part) < 1) return;
  const int k = std::max(0, std::min(SymbolPartRows().selectedConnection, Connections(*part) - 1));
  char text[kConnectionChars + 1] = {};
  GetDlgItemTextA(dialog, kConnectionName, text, sizeof text);
  char* name = part->terminals[k].name;
  if (!StoreText(name, sizeof part->terminals[k].name, text, kConnectionChars)) return;
  RedrawSelectedRow();
  EnableOk(dialog);
}

// OK: the device check runs on the working parts put into the device's records for its time; the
// device's own records go back whatever it answers.
void Accept(HWND dialog) {
  DevicePartTable& parts = common::CurrentParts();
  DeviceBoxTable& boxes = common::CurrentBoxes();
  std::unique_ptr<DevicePartRecord[]> ownParts(new (std::nothrow) DevicePartRecord[DEVICE_SYMBOL_PARTS]);
  std::unique_ptr<DeviceTerminalPoint[]> ownPoints(new (std::nothrow) DeviceTerminalPoint[DEVICE_TERMINAL_POINTS]);
  if (!ownParts || !ownPoints) return;  // the dialog stays open
  memcpy(ownParts.get(), parts.parts, sizeof parts.parts);
  memcpy(ownPoints.get(), boxes.points, sizeof boxes.points);
  memcpy(parts.parts, WorkPartList(), sizeof parts.parts);
  memcpy(boxes.points, WorkTerminalList(), sizeof boxes.points);
  const int answer = AskDeviceTerminalNameErrors(dialog);
  memcpy(parts.parts, ownParts.get(), sizeof parts.parts);
  memcpy(boxes.points, ownPoints.get(), sizeof boxes.points);
  if (answer == 2) return;
  EndDialog(dialog, answer == 7 ? 0 : 1);
}

void Selected(HWND dialog, LPARAM) { NoTypeSymbolListSelect(dialog); }

void InitDialog(HWND dialog) {
  StructureRun& r = S();
  ListControlDesc& desc = NoTypeSymbolListDesc();
  if (!r.defaultsNoted) {
    std::copy(desc.saved_widths, desc.saved_widths + kListMaxColumns, r.defaults);
    r.defaultsNoted = true;
  }
  SetDlgSysMenu(dialog);
  SymbolPartRows().compare = true;
  SendDlgItemMessageA(dialog, kPartName, EM_LIMITTEXT, kPartNameChars, 0);
  SendDlgItemMessageA(dialog, kConnectionName, EM_LIMITTEXT, kConnectionChars, 0);
  MeasureListHeaderButtons(dialog, &desc, &r.header, kHeaderFirst, 1);
  r.list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  FillSymbolFunctionsList(r.list, &desc, 1);
  MoveListHeaderButtons(r.list, &desc, &r.header);
  EditedParts() = EditedPartList{r.list, &desc};
  // The rows' pictures and the symbol choice work on the part table of the part grid: here the
  // working list, so that neither touches the device's own parts.
  r.gridParts = DevicePartGrid().parts;
  DevicePartGrid().parts = WorkPartList();
  EnableOk(dialog);
}

void OnCommand(HWND dialog, int id, int code) {
  switch (id) {
    case kPartName:
      if (code == EN_CHANGE) PartNameTyped(dialog);
      return;
    case kConnectionName:
      if (code == EN_CHANGE) ConnectionNameTyped(dialog);
      return;
    case kPickSymbol:
      if (code == BN_CLICKED) PickSymbolForPartSlot(dialog);
      return;
    case kRemoveSymbol:
      if (code == BN_CLICKED) RemoveUnplacedPartSymbol(dialog);
      return;
    case kConnections:
      if (code == BN_CLICKED) ShowSymbolConnectionsBox(dialog);
      return;
    case IDOK:
      Accept(dialog);
      return;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    case kHelpButton:
      OpenDeviceHelp(dialog, kHelpTopic);
      return;
    default:
      return;
  }
}

// ---- The connection names of one part ----

// The part's names into the edits (the fields beyond its connections emptied and disabled), its
// picture drawn again.
void FillConnectionEdits(HWND dialog) {
  S().writing = 1;
  ShowPartConnectionNames(dialog);
  S().writing = 0;
  if (HWND picture = GetDlgItem(dialog, kSubPicture)) InvalidateRect(picture, nullptr, TRUE);
}

void ConnectionEditTyped(HWND dialog, int k) {
  const DevicePartRecord* part = SelectedPart();
  if (S().writing || !part || k >= Connections(*part)) return;
  char text[kConnectionChars + 1] = {};
  GetDlgItemTextA(dialog, kFirstConnectionEdit + k, text, sizeof text);
  if (strncmp(text, part->terminals[k].name, kConnectionChars) == 0)
    return;
  SymbolPartRows().selectedConnection = k;
  // The owner's field stores it, as if typed there.
  SetDlgItemTextA(GetParent(dialog), kConnectionName, text);
}

void SubPartNameTyped(HWND dialog) {
  const DevicePartRecord* part = SelectedPart();
  if (S().writing || !part) return;
  char text[kPartNameChars + 1] = {};
  GetDlgItemTextA(dialog, kSubPartName, text, sizeof text);
  if (strncmp(text, part->freeText, kPartNameChars) == 0) return;
  SetDlgItemTextA(GetParent(dialog), kPartName, text);
}

// 1115 / 1116: the next or previous row becomes the list's only selection.
void StepPart(HWND dialog, int step) {
  ListControlDesc& desc = NoTypeSymbolListDesc();
  const int row = desc.current_item + step;
  if (row < 0 || row >= desc.item_count) return;
  desc.current_item = row;
  if (HWND list = S().list) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, row, FALSE);
  }
  SymbolPartRows().selectedConnection = 0;
  FillConnectionEdits(dialog);
}

}  // namespace

INT_PTR CALLBACK SzimbolFelepitBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  StructureRun& r = S();
  INT_PTR answer = FALSE;
  const SymbolPartListDialog parts = {&NoTypeSymbolListDesc(), r.list, &r.header, Selected, NoTypeSymbolListDoubleClick,
                                      kHelpTopic};
  if (SymbolPartListMessage(dialog, message, wParam, lParam, parts, &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006) {
        if (r.list) SetListControlColumnWidths(r.list, NoTypeSymbolListDesc(), r.defaults);
        if (r.list) MoveListHeaderButtons(r.list, &NoTypeSymbolListDesc(), &r.header);
        return TRUE;
      }
      if (message == WM_SYSCOMMAND) return FALSE;
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      EditedParts() = EditedPartList{};
      DevicePartGrid().parts = r.gridParts;
      SymbolPartRows().compare = false;
      if (r.list) CloseListControl(&r.list, &NoTypeSymbolListDesc(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR RunSzimbolFelepitBox(HWND owner) {
  return DialogBoxParamA(Resources(), "SzimbolFelepitBox", owner, SzimbolFelepitBoxProc, 0);
}

int ShowSymbolConnectionsBox(HWND dialog) {
  const int lines = (SymbolFunctionRowHeight() - 2) / kLineHeight;
  SymbolPartRows().selectedConnection = 0;
  RedrawSelectedRow();
  const char* name = lines > kShortFormLines ? "SzimbolCsatlakozBox16" : "SzimbolCsatlakozBox";
  return static_cast<int>(DialogBoxParamA(Resources(), name, dialog, SzimbolCsatlakozBoxProc, 0));
}

INT_PTR CALLBACK SzimbolCsatlakozBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      for (int k = 0; k < kConnectionEdits; ++k)
        SendDlgItemMessageA(dialog, kFirstConnectionEdit + k, EM_LIMITTEXT, kConnectionChars, 0);
      SendDlgItemMessageA(dialog, kSubPartName, EM_LIMITTEXT, kPartNameChars, 0);
      FillConnectionEdits(dialog);
      return TRUE;
    case WM_DRAWITEM:
      if (static_cast<int>(wParam) != kSubPicture) return FALSE;
      PaintSymbolPartPreviewControl(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id >= kFirstConnectionEdit && id < kFirstConnectionEdit + kConnectionEdits) {
        if (code == EN_CHANGE) ConnectionEditTyped(dialog, id - kFirstConnectionEdit);
      } else if (id == kSubPartName) {
        if (code == EN_CHANGE) SubPartNameTyped(dialog);
      } else if (id == kNextPart || id == kPreviousPart) {
        if (code == BN_CLICKED) StepPart(dialog, id == kNextPart ? 1 : -1);
      } else if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id == IDOK ? 1 : 0);
      }
      return TRUE;
    }
    default:
      (void)lParam;
      return FALSE;
  }
}

}  // namespace schemora
