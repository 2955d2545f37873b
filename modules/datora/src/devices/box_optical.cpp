/*
 * Edits the fibre, jack and Rx/Tx role of box points directly in the shared list of connection
 * points, where they lie as bytes at fixed offsets. EditBoxOpticalProperties copies the list,
 * publishes its run record through Run() for the time of the modal dialog, and puts the copy back
 * unless OK ended it. The dialog's handlers gather the selected rows, pass them to the rule
 * functions, which skip invalid indexes, and then call Refresh. The copy also serves to mark
 * changed cells and to enable OK. A role that follows from a point's name takes precedence over
 * the stored role byte.
 */
#include "devices/box_optical.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>

#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "devices/box_points.h"
#include "devices/device_lists.h"
#include "editors/editor_pattern.h"
#include "editors/optical_pickers.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"

namespace datora {
namespace {

constexpr int kListControl = 1650;
constexpr int kFibreButton = 2101, kJackButton = 2102, kRoleButton = 1516, kDeleteButton = 1513, kHelpButton = 2082;
constexpr int kHelpTopic = 134;
constexpr int kColumns = 10;

// No range check is made here; callers test the index with Valid first.
uint8_t* Bytes(int index) { return reinterpret_cast<uint8_t*>(&common::BoxConnectPoints().items[index]); }
const uint8_t* Raw(const BoxConnectPoint& p) { return reinterpret_cast<const uint8_t*>(&p); }
int Count() { return std::clamp<int>(common::BoxConnectPoints().count, 0, BOX_CONNECT_POINTS_MAX); }
bool Valid(int index) { return index >= 0 && index < Count(); }

OpticalFiberDescription FibreOf(const BoxConnectPoint& p) {
  OpticalFiberDescription fibre;
  // The fibre starts at the odd offset 89, so it is copied into a proper structure instead of
  // being read through a cast pointer.
  memcpy(&fibre, Raw(p) + kBoxFibreAt, sizeof fibre);
  return fibre;
}

OpticalJackDescription JackOf(const BoxConnectPoint& p) {
  OpticalJackDescription jack;
  memcpy(&jack, Raw(p) + kBoxJackAt, sizeof jack);
  return jack;
}

bool HasFibre(const BoxConnectPoint& p) {
  const OpticalFiberDescription fibre = FibreOf(p);
  // The mask passes the wave as an unsigned 16-bit number: a stored -1 arrives as 65535.
  return IsOpticalFiber(fibre.fibre_code, fibre.wave & 0xffff) != 0;
}

int NameRole(const BoxConnectPoint& p) {
  // Nine name bytes go into a zeroed field of ten, so the text handed on ends with a zero even
  // when the name fills its place.
  char name[10] = {0}, code[3] = {0};
  memcpy(name, p.name, 9);
  return ClassifyRxTxPort(0, name, code);
}

int RoleOf(const BoxConnectPoint& p) {
  // The stored byte counts only when the name gives no role, so a stored 2 on a point whose name
  // says Rx still yields 1.
  const int byName = NameRole(p);
  return byName ? byName : Raw(p)[kBoxRoleAt];
}

// The state of one dialog run. It lives on the stack of EditBoxOpticalProperties, which holds the
// list's copy until the dialog has ended.
struct OpticalRun {
  std::unique_ptr<BoxConnectPointList> copy{new BoxConnectPointList()};
  int current = 0;
  HWND list = nullptr;
  // True while PickFibre waits for the picker; a second call in that time returns at once.
  bool picking = false;
  RECT created = {0, 0, 0, 0};  // the dialog's place as it opened, for 397
};

constexpr int kRoleColumn = 7;
// The order here is the order of the buttons from left to right in LayOutOpticalDialog.
const int kOpticalCommands[4] = {kFibreButton, kJackButton, kRoleButton, kDeleteButton};

Placement& Place() {
  static Placement place("OpticalBox");
  return place;
}
// Null except while the dialog runs; the dialog procedure and BoxOpticalCell test it before use.
OpticalRun*& Run() {
  static OpticalRun* run = nullptr;
  return run;
}

ListControlDesc& Desc() {
  static ListControlDesc desc = {"BoxOpticalList", 0, kColumns, 0, -1, 20704, kListControl,
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                 {60, 140, 70, 50, 26, 50, 26, 30, 70, 70},
                                 {60, 140, 70, 50, 26, 50, 26, 30, 70, 70}};
  return desc;
}

// The texts of a point's cells (of the working record or of the copy taken at opening).
std::string CellTextOf(const BoxConnectPoint& p, int column) {
  // The point comes in as a reference, so the same code renders the working record and the copy
  // taken at opening. BoxOpticalCell compares the two texts to find a changed cell.
  char nature[80], size[80], wave[80], type[80], jackNature[80];
  const bool fibre = GetOpticalFiberText(FibreOf(p), nature, sizeof nature, size, sizeof size, wave, sizeof wave) != 0;
  GetOpticalJackTypeText(JackOf(p), type, sizeof type, jackNature, sizeof jackNature);
  switch (column) {
    // strnlen keeps the read inside the field when a name fills it without a closing zero.
    case 0: return std::string(p.name, strnlen(p.name, sizeof p.name));
    case 1: return std::string(p.text, strnlen(p.text, 73));
    case 2: return nature;
    case 3: return size;
    case 4: return fibre ? "\xb5m" : "";
    case 5: return wave;
    case 6: return fibre ? "nm" : "";
    case 7: {
      if (!HasFibre(p)) return "-";
      const int role = RoleOf(p);
      return role == 1 ? "Rx" : role == 2 ? "Tx" : "??";
    }
    case 8: return type;
    case 9: return jackNature;
    default: return "";
  }
}

std::string CellText(int row, int column) {
  return Valid(row) ? CellTextOf(common::BoxConnectPoints().items[row], column) : std::string();
}

std::vector<int> Selected() {
  std::vector<int> rows;
  OpticalRun* r = Run();
  if (!r || !r->list) return rows;
  // The search starts at -1, which means before the first row, and ends when the control answers
  // -1.
  for (int row = -1; (row = static_cast<int>(SendMessageA(r->list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) >= 0;)
    if (Valid(row)) rows.push_back(row);
  // Without a selected row the current one stands in, so the commands still have a point to act
  // on. The result is empty when there is no valid current row either.
  if (rows.empty() && Valid(r->current)) rows.push_back(r->current);
  return rows;
}

bool Differs() {
  const BoxConnectPointList& copy = *Run()->copy;
  // The bytes of the points in use are compared, so a change that is taken back exactly disables
  // OK again. The dialog never alters the number of points, which keeps both lists comparable row
  // by row.
  return memcmp(copy.items, common::BoxConnectPoints().items, sizeof copy.items[0] * static_cast<size_t>(Count())) != 0;
}

void Refresh(HWND dialog) {
  OpticalRun& r = *Run();
  const bool editable = DeviceEditPermission();
  const bool point = Valid(r.current);
  Enable(dialog, kFibreButton, editable && Count() > 0 && point);
  Enable(dialog, kJackButton, editable && Count() > 0 && point);
  Enable(dialog, kRoleButton, editable && Count() > 0);
  Enable(dialog, kDeleteButton, editable && Count() > 0);
  Enable(dialog, IDOK, editable && Count() > 0 && Differs());
  if (r.list) RedrawListVisibleItems(r.list);
}

void PickFibre(HWND dialog) {
  OpticalRun& r = *Run();
  if (r.picking) return;
  // The rows are fixed before the picker opens. With rows 1, 3 and 4 selected and 3 current, the
  // picker starts from the fibre of row 3 and its answer goes to all three.
  const std::vector<int> rows = Selected();
  const int from = Valid(r.current) ? r.current : 0;
  if (!Valid(from)) return;
  // The picker works on a local copy, so the points stay untouched when it reports no change.
  uint8_t fibre[kBoxFibreBytes];
  memcpy(fibre, Bytes(from) + kBoxFibreAt, sizeof fibre);
  r.picking = true;
  // The button is drawn pressed as long as the picker is open.
  SendDlgItemMessageA(dialog, kFibreButton, BM_SETSTATE, TRUE, 0);
  const int changed = PickOpticalFiber(dialog, reinterpret_cast<int16_t*>(fibre));
  SendDlgItemMessageA(dialog, kFibreButton, BM_SETSTATE, FALSE, 0);
  r.picking = false;
  if (changed) SetBoxPointsFibre(rows, fibre);
  Refresh(dialog);
}

void PickJack(HWND dialog) {
  OpticalRun& r = *Run();
  const std::vector<int> rows = Selected();
  // As with the fibre, the current point supplies the starting value, or point 0 when there is no
  // current one, and the answer goes to the selected rows.
  const int from = Valid(r.current) ? r.current : 0;
  if (!Valid(from)) return;
  uint8_t jack[kBoxJackBytes];
  memcpy(jack, Bytes(from) + kBoxJackAt, sizeof jack);
  if (SetTerminalOpticalNature(dialog, GetDlgItem(dialog, kJackButton), reinterpret_cast<int16_t*>(jack)))
    SetBoxPointsJack(rows, jack);
  Refresh(dialog);
}

void ToggleRole(HWND dialog) {
  // The beep tells that no role turned, because the selected points have no fibre or a name that
  // fixes the role.
  if (ToggleBoxPointsRole(Selected()) == 0) MessageBeep(0);
  Refresh(dialog);
}

void RowSelected(HWND dialog, LPARAM row) {
  Run()->current = static_cast<int>(row);
  Refresh(dialog);
}

void DeleteSelected(HWND dialog) {
  DeleteBoxPointsOptical(Selected());
  Refresh(dialog);
}

// A double click on the current row acts on the column under the cursor: the fibre columns pick
// the fibre, the jack columns the jack, the role column turns that point's role (a beep when its
// name fixes the role, or when it has neither fibre nor role).
void DoubleClicked(HWND dialog) {
  OpticalRun& r = *Run();
  if (!r.list || !DeviceEditPermission()) return;
  const LVHITTESTINFO hit = ListHitAtCursor(r.list);
  // A double click beside the rows gives -1 and does nothing; so does one on a row that isn't the
  // current one.
  if (hit.iItem < 0 || hit.iItem != r.current || !Valid(hit.iItem)) return;
  const int column = hit.iSubItem;
  if (column >= 2 && column <= 6) {
    PickFibre(dialog);
  } else if (column == kRoleColumn) {
    const int point = hit.iItem;
    const bool nothing = !BoxPointHasFibre(point) && Bytes(point)[kBoxRoleAt] == 0;
    if (BoxPointNameRole(point) || nothing) MessageBeep(0);
    else ToggleBoxPointsRole({point});
    Refresh(dialog);
  } else if (column >= 8) {
    PickJack(dialog);
  }
}

// The right button's menu: fibre and jack (greyed without the edit permission), the Rx/Tx role
// while a selected point has a fibre whose name leaves the role open, and the delete while a
// selected point has a fibre or a jack.
void ContextMenu(HWND dialog) {
  const bool edit = DeviceEditPermission();
  bool turnable = false, deletable = false;
  for (int p : Selected()) {
    // One suitable point in the selection is enough to enable a command; the rule functions pass
    // over the others.
    turnable = turnable || (BoxPointHasFibre(p) && !BoxPointNameRole(p));
    deletable = deletable || BoxPointHasFibre(p) || BoxPointHasJack(p);
  }
  const std::vector<std::string>& texts = LoadOpticalMenuTexts();
  // The tab moves the hint into the menu's right-hand column.
  const std::string twice = "\t /" + texts[4];
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | (edit ? 0 : MF_GRAYED), kFibreButton, (texts[0] + twice).c_str());
  AppendMenuA(menu, MF_STRING | (edit ? 0 : MF_GRAYED), kJackButton, (texts[1] + twice).c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (edit && turnable ? 0 : MF_GRAYED), kRoleButton, texts[2].c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (edit && deletable ? 0 : MF_GRAYED), kDeleteButton, (texts[3] + "\t /Delete").c_str());
  POINT at = {0, 0};
  GetCursorPos(&at);
  // TPM_RETURNCMD makes the call return the chosen identifier, or 0 when the menu is closed
  // without a choice. Sending it as WM_COMMAND lets menu and buttons share one path.
  const int command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  if (command) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

void PutBackDefaultPlace(HWND dialog) {
  const RECT& c = Run()->created;
  // The column layout is repeated after the move so that the controls fit the restored size.
  MoveWindow(dialog, c.left, c.top, c.right - c.left, c.bottom - c.top, TRUE);
  LayOutOpticalDialog(dialog, kOpticalCommands);
}

}  // namespace

void LayOutOpticalDialog(HWND dialog, const int commands[4]) {
  RECT client{}, ok{};
  GetClientRect(dialog, &client);
  GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
  // The rectangle is in screen coordinates, so only its differences are used; OK's size serves for
  // the whole bottom row.
  const SIZE button = {ok.right - ok.left, ok.bottom - ok.top};
  const int gap = 6, w = client.right, h = client.bottom;
  // The rows are placed from the bottom up. With a client height of 500 and buttons 26 high, the
  // bottom row starts at 468, the command row at 436, and the list gets 424 pixels.
  const int bottom = h - gap - button.cy, row = bottom - gap - button.cy;
  MoveWindow(GetDlgItem(dialog, kListControl), gap, gap, std::max(0, w - 2 * gap), std::max(0, row - 2 * gap), TRUE);
  // A command button takes a quarter of the width left by five gaps, at least OK's width and at
  // most 200: for a client width of 800 and an OK of 90 that is (800 - 30) / 4 = 192.
  const int command = std::min<int>(200, std::max<int>(button.cx, (w - 5 * gap) / 4));
  int x = gap;
  for (int i = 0; i < 4; ++i) {
    MoveWindow(GetDlgItem(dialog, commands[i]), x, row, command, button.cy, TRUE);
    x += command + gap;
  }
  MoveWindow(GetDlgItem(dialog, kHelpButton), gap, bottom, button.cx, button.cy, TRUE);
  MoveWindow(GetDlgItem(dialog, IDCANCEL), w - gap - button.cx, bottom, button.cx, button.cy, TRUE);
  MoveWindow(GetDlgItem(dialog, IDOK), w - 2 * (gap + button.cx), bottom, button.cx, button.cy, TRUE);
}

BoxPointCell BoxOpticalCell(int row, int column, bool) {
  BoxPointCell c;
  c.text = CellText(row, column);
  if (!Valid(row) || !Run()) return c;
  // A change since opening is tested first and outranks the role colours, so a role just set shows
  // as changed and not as green.
  if (c.text != CellTextOf(Run()->copy->items[row], column)) {
    c.background = kBoxCellChanged;
    c.changedCorner = true;
  } else if (column == kRoleColumn && BoxPointHasFibre(row) && !BoxPointNameRole(row)) {
    // The stored byte decides here because the branch is reached only when the name gives no role.
    c.background = Bytes(row)[kBoxRoleAt] ? kBoxCellAdded : kBoxCellChanged;
  }
  return c;
}

// A fresh object hasn't read the ini yet, so the next Restore reads it again instead of using the
// values in memory.
void ForgetBoxOpticalPlace() { Place() = Placement("OpticalBox"); }

bool BoxPointHasFibre(int index) { return Valid(index) && HasFibre(common::BoxConnectPoints().items[index]); }

bool BoxPointHasJack(int index) {
  return Valid(index) && IsOpticalJack(JackOf(common::BoxConnectPoints().items[index]).jack_code) != 0;
}

int BoxPointNameRole(int index) { return Valid(index) ? NameRole(common::BoxConnectPoints().items[index]) : 0; }

int BoxPointRole(int index) { return Valid(index) ? RoleOf(common::BoxConnectPoints().items[index]) : 0; }

void SetBoxPointsFibre(const std::vector<int>& points, const uint8_t* fibre14) {
  for (int p : points) {
    if (!Valid(p)) continue;
    memcpy(Bytes(p) + kBoxFibreAt, fibre14, kBoxFibreBytes);
    // The test runs on the bytes just written: a new fibre keeps the role the point had, while a
    // cleared one takes it away.
    if (!BoxPointHasFibre(p)) Bytes(p)[kBoxRoleAt] = 0;
  }
}

void SetBoxPointsJack(const std::vector<int>& points, const uint8_t* jack12) {
  for (int p : points)
    if (Valid(p)) memcpy(Bytes(p) + kBoxJackAt, jack12, kBoxJackBytes);
}

int ToggleBoxPointsRole(const std::vector<int>& points) {
  int turned = 0;
  for (int p : points) {
    if (!Valid(p)) continue;
    uint8_t& role = Bytes(p)[kBoxRoleAt];
    if (!BoxPointHasFibre(p)) {
      role = 0;
      continue;
    }
    if (BoxPointNameRole(p)) continue;
    // An open role 0 becomes Rx first, then 1 and 2 alternate. Two fibre points with roles 0 and 1
    // end as 1 and 2, and the answer is 2.
    role = role == 1 ? 2 : 1;
    ++turned;
  }
  return turned;
}

void DeleteBoxPointsOptical(const std::vector<int>& points) {
  for (int p : points) {
    if (!Valid(p)) continue;
    // The role goes together with the fibre, so no point keeps a role for a fibre that was
    // deleted. The jack is judged separately and may be cleared alone.
    if (BoxPointHasFibre(p)) {
      memset(Bytes(p) + kBoxFibreAt, 0, kBoxFibreBytes);
      Bytes(p)[kBoxRoleAt] = 0;
    }
    if (BoxPointHasJack(p)) memset(Bytes(p) + kBoxJackAt, 0, kBoxJackBytes);
  }
}

const std::vector<std::string>& LoadOpticalMenuTexts() {
  static std::vector<std::string> texts;
  if (!texts.empty()) return texts;
  const char* const kDefaults[] = {"Sz\xe1loptika tulajdons\xe1gok megad\xe1sa", "Optikai csatlakoz\xf3 tulajdons\xe1gok megad\xe1sa",
                                   "Ad\xf3/vev\xf5 tulajdons\xe1g (Rx/Tx) megad\xe1sa", "Opikai tulajdons\xe1gok t\xf6rl\xe9se"};
  for (int i = 0; i < 4; ++i) {
    char text[128] = {0};
    // An empty or missing central string is replaced by the default, so the list holds exactly
    // four texts before the hint follows at index 4.
    texts.push_back(VrSysString(1590 + i, text, sizeof text) > 0 && text[0] ? text : kDefaults[i]);
  }
  texts.push_back(HostDoubleClickHint("Dupla..."));
  return texts;
}

std::string HostDoubleClickHint(const char* fallback) {
  const ApplDllVezMu* host = Host();
  char hint[64] = {0};
  if (host && host->resource_instance && LoadStringA(host->resource_instance, 208, hint, sizeof hint) > 0 && hint[0])
    return hint;
  return fallback;
}

INT_PTR CALLBACK BoxOpticalDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OpticalRun* r = Run();
  // Messages that arrive while no run is published are left unhandled, since the handlers below
  // need its record.
  if (!r) return 0;
  switch (message) {
    case WM_INITDIALOG:
      // The rectangle is taken before Restore moves the window, so the default place is the one
      // the dialog was created with.
      GetWindowRect(dialog, &r->created);
      Place().Restore(dialog);
      AddDefaultPlaceMenuItem(dialog);
      r->list = InitListControlColumns(dialog, Resources(), &Desc(), kUserListIni);
      // The layout comes after the restored size and the creation of the list's columns, and
      // before the rows are filled.
      LayOutOpticalDialog(dialog, kOpticalCommands);
      if (r->list) {
        ListControlResetItems(r->list, &Desc(), Count(), r->current);
        ListControlShowSelected(r->list, &Desc());
      }
      Refresh(dialog);
      return 1;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return 1;
    case WM_DRAWITEM:
      return DrawBoxPointRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &Desc(), r->current, BoxOpticalCell) ? 1 : 0;
    case WM_SIZE:
      LayOutOpticalDialog(dialog, kOpticalCommands);
      return 0;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kDefaultPlaceCommand) return 0;
      PutBackDefaultPlace(dialog);
      return 1;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kListControl) return 0;
      // The notice is offered to three handlers in turn: the request for cell text, the select-all
      // key, and then the general handler that calls back into selection, delete, double click and
      // menu.
      if (AnswerListDisplayInfo(nm, CellText)) return 1;
      if (ListControlCtrlA(kListControl, nm, r->list, &Desc(), 1)) return 1;
      ListControlNotify(dialog, kListControl, nm, &Desc(), RowSelected, DeleteSelected, nullptr, DoubleClicked, ContextMenu,
                        0);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kFibreButton: PickFibre(dialog); return 1;
        case kJackButton: PickJack(dialog); return 1;
        case kRoleButton: ToggleRole(dialog); return 1;
        case kDeleteButton: DeleteSelected(dialog); return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 1;
        case IDOK: EndDialog(dialog, IDOK); return 1;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        default: return 0;
      }
    case WM_DESTROY:
      // The place is read from the window, so it must be stored while the window still exists.
      // Clearing the handle keeps Refresh and Selected off the closed list.
      Place().Store(dialog);
      if (r->list) CloseListControl(&r->list, &Desc(), kUserListIni);
      r->list = nullptr;
      return 0;
    default:
      return 0;
  }
}

int EditBoxOpticalProperties(HWND boxEditor, int currentPoint) {
  if (!LoadOpticalDataBase(boxEditor)) return 0;
  OpticalRun run;
  *run.copy = common::BoxConnectPoints();
  // An index outside the list becomes -1: the dialog opens without a current point.
  run.current = Valid(currentPoint) ? currentPoint : -1;
  // The published pointer leads to a local variable and has to be cleared before this function
  // returns.
  Run() = &run;
  const INT_PTR answer = DialogBoxParamA(Resources(), "BoxOpticalDataSetBox", boxEditor, BoxOpticalDlg, 0);
  Run() = nullptr;
  // Every answer but OK puts the copy back, which includes a dialog that couldn't be created.
  if (answer != IDOK) {
    common::BoxConnectPoints() = *run.copy;
    return 0;
  }
  return 1;
}

}  // namespace datora
