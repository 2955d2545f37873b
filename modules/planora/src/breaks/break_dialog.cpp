// The volume breaks dialog (see break_dialog.h).
#include "breaks/break_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <drawcore/dialogs.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/pages/page_runs.h"
#include "frame/planora_state.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_layout.h"
#include "libs/planregistry/registry_volumes.h"
#include "pages/registry_source.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace planora {
namespace {

// Lets the user split the registry into volumes by editing the registry engine's own break list
// while a modal dialog shows the result. SetRegistryBreaks copies the list, runs the dialog and
// puts the copy back on Cancel. Inserting and deleting go through ToggleAtSelection, which has
// ToggleRegistryBreak change the list and RefreshBreakRows lay the registry out again, so that the
// rows, the volume count and the status follow the breaks. The handlers share the dialog state,
// the column descriptor and the placement, all of them function statics, so the code relies on one
// open dialog at a time.
constexpr char kBreakListIni[] = "ZarvoWin32\\UserSettings\\UserList.ini";
constexpr int kBreakHelpButton = 2082;
constexpr int kBreakHelpTopic = 103;
constexpr int kNoVolumesText = 1309;
constexpr int kVolumesText = 1310;
constexpr int kInsertMenuText = 1311, kDeleteMenuText = 1312, kDeleteAllMenuText = 1313;
constexpr int kOriginalSizeText = 1536;
constexpr int kOriginalSizeCommand = 397;
constexpr int kDoubleClickText = 208;  // of the host's resources
constexpr int kBreakFrame = 32101;
constexpr int kBreakPlaceNotSet = -16384;
constexpr char kBreakDialogSection[] = "RegistryBreakDlg";

const int32_t* DefaultBreakColumnWidths() {
  static const int32_t widths[planregistry::kVolumeListColumns] = {74, 86, 78, 74, 80, 74, 86, 116,
                                                                   18, 60, 117, 60, 60, 60, 60};
  return widths;
}

// Built on the first call and then shared by the set-up, notify, draw and close calls of the list,
// so what they put into it outlives one opening of the dialog. Saved and current widths start from
// the same defaults that RestoreOriginalBreakDialog goes back to.
ListControlDesc& BreakListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    snprintf(d.section, sizeof d.section, "%s", "SetBreak");
    d.column_count = planregistry::kVolumeListColumns;
    d.current_item = -1;
    d.first_title_id = 16001;
    d.control_id = kBreakList;
    const int32_t* widths = DefaultBreakColumnWidths();
    for (int i = 0; i < planregistry::kVolumeListColumns; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
    return d;
  }();
  return desc;
}

// The rows of a layout pass, with the largest page count a volume reaches.
class BreakRows : public planregistry::VolumeListRows {
 public:
  // The call is passed on to the base class, whose rows RefreshBreakRows copies after the pass.
  // The page is kept as a maximum because it starts again in a new volume: running pages 40, 95,
  // 12, 60 leave 95.
  void EntryRow(int index, const planregistry::RegistryEntry& entry, int runningPage) override {
    VolumeListRows::EntryRow(index, entry, runningPage);
    largest = std::max(largest, runningPage);
  }
  int largest = 0;
};

// LoadStringA returns 0 for a string that is not in the resources, and the fallback takes its
// place. Either text is cut to 255 characters.
std::string BreakText(int id, const char* fallback) {
  char text[256] = {0};
  if (LoadStringA(Resources(), id, text, sizeof text) <= 0) snprintf(text, sizeof text, "%s", fallback);
  return text;
}

void ShowRegistryVolumeStatus(HWND dialog) {
  const BreakDialogState& d = BreakDialog();
  char text[300];
  int icon = kIconQuest;
  if (d.volumes > 0) {
    // The loaded text is itself the format and gets one int, so resource 1310 may hold a single %i
    // and no other conversion.
    snprintf(text, sizeof text, BreakText(kVolumesText, "A tervjegyz\xe9k '%i' k\xf6tetre t\xf6rdelve!").c_str(), d.volumes);
    // The limit itself still fits: with MaxVolumePages 100 a largest volume of 100 pages gives the
    // OK icon and 101 the stop icon.
    icon = d.largestVolume > planregistry::PlansLists().MaxVolumePages ? kIconStop : kIconOk;
  } else {
    snprintf(text, sizeof text, "%s", BreakText(kNoVolumesText, "Nincs tervjegyz\xe9k k\xf6tet t\xf6rdel\xe9s!").c_str());
  }
  SetDlgItemTextA(dialog, kBreakStatus, text);
  BreakDialog().statusIcon = icon;
  DrawMessageIcon(dialog, icon);
}

// The sequence is not compared here, because ToggleRegistryBreak has to find breaks at the same
// place whose sequences differ, such as 0 and -1.
bool SameBreakPlace(const planregistry::VolumeBreak& b, int field, int planType) {
  return b.field == field && b.planType == planType;
}

// The next plan row below the row, or -1.
int NextPlanRow(const std::vector<planregistry::VolumeListRow>& rows, size_t from) {
  // Plan rows have codes from 0 up, while headings and volume rows are negative; the placeholder
  // has to be left out by its own code. The row at from is not looked at itself.
  for (size_t i = from + 1; i < rows.size(); ++i)
    if (rows[i].code >= 0 && rows[i].code != planregistry::kPlaceholderRow) return static_cast<int>(i);
  return -1;
}

void ToggleAtSelection(HWND dialog, bool insert, bool remove) {
  BreakDialogState& d = BreakDialog();
  const int selected = d.list ? static_cast<int>(SendMessageA(d.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) : -1;
  if (selected < 0) {
    MessageBeep(MB_OK);
    return;
  }
  // Refused and Nothing leave the break list as it was, so the rows need no new layout. Merged has
  // changed a break, so it refreshes as well as beeps. The rows go in by reference and are
  // replaced by the refresh, after the toggle has returned.
  switch (ToggleRegistryBreak(d.rows, static_cast<size_t>(selected), insert, remove)) {
    case BreakToggle::Refused:
      MessageBeep(MB_OK);
      return;
    case BreakToggle::Merged:
      MessageBeep(MB_OK);
      RefreshBreakRows(dialog);
      return;
    case BreakToggle::Nothing:
      return;
    case BreakToggle::Inserted:
    case BreakToggle::Removed:
      RefreshBreakRows(dialog);
      return;
  }
}

// With both permissions given, the row decides: a user break row loses its break, another row gets
// one before it if ToggleRegistryBreak accepts it.
void OnBreakListDoubleClick(HWND dialog) { ToggleAtSelection(dialog, true, true); }

int SelectedBreakRow() {
  const BreakDialogState& d = BreakDialog();
  return d.list ? static_cast<int>(SendMessageA(d.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) : -1;
}

std::string BreakHostText(int id, const char* fallback) {
  char text[128] = {0};
  // This text comes from the host's resources and not from the module's, so it needs the host
  // record; without one the fallback is used.
  const ApplDllVezMu* host = common::Module().host;
  if (!host || LoadStringA(host->resource_instance, id, text, sizeof text) <= 0) snprintf(text, sizeof text, "%s", fallback);
  return text;
}

// The pop-up menu at the cursor: insert, delete, a separator and delete-all, as the row allows.
void ShowRegistryBreakMenu(HWND dialog) {
  const BreakMenuState state = RegistryBreakMenuState(BreakDialog().rows, SelectedBreakRow(),
                                                      static_cast<int>(planregistry::VolumeBreaks().size()));
  const std::string ending = ", " + BreakHostText(kDoubleClickText, "Dupla...");
  const std::string insert = BreakText(kInsertMenuText, "\xdaj k\xf6tet t\xf6rdel\xe9s besz\xfar\xe1sa.................") +
                             "\t  /Insert" + ending;
  const std::string remove = BreakText(kDeleteMenuText, "K\xf6tet t\xf6rdel\xe9s t\xf6rl\xe9se.................") +
                             "\t  /Delete" + ending;
  HMENU menu = CreatePopupMenu();
  // The items carry the ids of the dialog's buttons, so a choice can be sent on as an ordinary
  // WM_COMMAND. A grayed item cannot be chosen, which keeps the row rules of
  // RegistryBreakMenuState.
  AppendMenuA(menu, MF_STRING | (state.insert ? 0 : MF_GRAYED), kInsertBreak, insert.c_str());
  AppendMenuA(menu, MF_STRING | (state.remove ? 0 : MF_GRAYED), kRemoveBreak, remove.c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (state.removeAll ? 0 : MF_GRAYED), kRemoveAllBreaks,
              BreakText(kDeleteAllMenuText, "Minden k\xf6tet t\xf6rdel\xe9s t\xf6rl\xe9se................").c_str());
  POINT at;
  GetCursorPos(&at);
  // TPM_RETURNCMD makes the call return the chosen id instead of posting it, and 0 when the menu
  // is dismissed. The menu can therefore be destroyed before the command runs.
  const int chosen = TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  if (chosen > 0) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}

// The dialog's place and size as the user left them (User.ini "RegistryBreakDlg").
struct BreakPlacement {
  RECT original = {0, 0, 0, 0};  // the template's rectangle, for 397
  int x = kBreakPlaceNotSet, y = kBreakPlaceNotSet, width = kBreakPlaceNotSet, height = kBreakPlaceNotSet;
  // One value that is 0 or not set makes the whole placement count as absent. This also covers the
  // moment when x has been marked by WM_MOVE but the other three are still not set.
  bool Stored() const {
    for (int v : {x, y, width, height})
      if (v == 0 || v == kBreakPlaceNotSet) return false;
    return true;
  }
};
BreakPlacement& BreakDialogPlacement() {
  static BreakPlacement placement;
  return placement;
}

// The buttons along the bottom, the icon and the status between them, the frame over the rest
// and the list inside it.
void ArrangeBreakControls(HWND dialog) {
  // Works from the bottom edge up and from the sizes the controls have now, so the buttons keep
  // their size while the frame and the list take what remains. With a client area of 600 x 400,
  // margin 7 and buttons of 75 x 23, OK goes to 518,370, Cancel to 436,370 and the break buttons
  // to y 340.
  RECT client;
  GetClientRect(dialog, &client);
  const int margin = GetSystemMetrics(SM_CXDLGFRAME) + 4;
  const auto size = [dialog](int id) {
    RECT r = {0, 0, 0, 0};
    if (HWND c = GetDlgItem(dialog, id)) GetWindowRect(c, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
  };
  const auto place = [dialog](int id, int x, int y, int w, int h) {
    // A dialog pulled very small makes the computed widths and heights negative; they become 0. A
    // control that does not exist is skipped, and the size helper reports it as 0 x 0.
    if (HWND c = GetDlgItem(dialog, id)) MoveWindow(c, x, y, w > 0 ? w : 0, h > 0 ? h : 0, TRUE);
  };
  const SIZE button = size(IDOK), icon = size(kBreakIcon);
  const int bottom = client.bottom - margin - button.cy;
  place(IDOK, client.right - margin - button.cx, bottom, button.cx, button.cy);
  const int cancelX = client.right - 2 * margin - 2 * button.cx;
  place(IDCANCEL, cancelX, bottom, button.cx, button.cy);
  const SIZE help = size(kBreakHelpButton);
  place(kBreakHelpButton, margin, bottom, help.cx, help.cy);
  const int iconX = margin + help.cx + margin;
  place(kBreakIcon, iconX, bottom, icon.cx, icon.cy);
  place(kBreakStatus, iconX + icon.cx + margin, bottom, cancelX - margin - (iconX + icon.cx + margin), button.cy);
  const SIZE row = size(kInsertBreak);
  const int rowY = bottom - margin - row.cy;
  int x = margin;
  for (int id : {kInsertBreak, kRemoveBreak, kRemoveAllBreaks}) {
    place(id, x, rowY, row.cx, row.cy);
    x += row.cx + margin;
  }
  place(kBreakFrame, margin, margin, client.right - 2 * margin, rowY - 2 * margin);
  // The list keeps one margin inside the frame. In the example above the frame runs from y 7 to
  // 333 and the list from 18 to 326.
  place(kBreakList, 2 * margin, 2 * margin + 4, client.right - 4 * margin, rowY - 4 * margin - 4);
  InvalidateRect(dialog, nullptr, TRUE);
}

// With a stored place and size the dialog goes there (kept on the screen) and its controls follow
// its size; otherwise the template's layout stays.
void LayoutRegistryBreakDlg(HWND dialog) {
  const BreakPlacement& p = BreakDialogPlacement();
  if (!p.Stored()) return;
  MoveDialogBoxToPoint_EX(dialog, p.x, p.y, p.width, p.height);
  ArrangeBreakControls(dialog);
}

void InitBreakPlacement(HWND dialog) {
  BreakPlacement& p = BreakDialogPlacement();
  // Has to be read before LayoutRegistryBreakDlg moves the window, or the original size command
  // would bring back the stored rectangle instead of the template's.
  GetWindowRect(dialog, &p.original);
  ReadDialogPosition(kBreakDialogSection, kBreakPlaceNotSet, kBreakPlaceNotSet, &p.x, &p.y);
  ReadDialogSize(kBreakDialogSection, kBreakPlaceNotSet, kBreakPlaceNotSet, &p.width, &p.height);
  if (HMENU system = GetSystemMenu(dialog, FALSE)) {
    char text[64] = {0};
    snprintf(text, sizeof text, "%s", "Eredeti m\xe9ret");
    VrSysString(kOriginalSizeText, text, sizeof text);
    // Both inserts go to position 0, so the separator put in first ends up below the command.
    InsertMenuA(system, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenuA(system, 0, MF_BYPOSITION | MF_STRING, kOriginalSizeCommand, text);
  }
  LayoutRegistryBreakDlg(dialog);
}

// 397: back to the template's rectangle, nothing stored, the columns at their default widths.
void RestoreOriginalBreakDialog(HWND dialog) {
  BreakPlacement& p = BreakDialogPlacement();
  MoveWindow(dialog, p.original.left, p.original.top, p.original.right - p.original.left,
             p.original.bottom - p.original.top, TRUE);
  ArrangeBreakControls(dialog);
  // Reset after the MoveWindow above, not before it: the move sends WM_MOVE and WM_SIZE at once,
  // and their handlers would mark x as set again.
  p.x = p.y = p.width = p.height = kBreakPlaceNotSet;
  if (BreakDialog().list) SetListControlColumnWidths(BreakDialog().list, BreakListDesc(), DefaultBreakColumnWidths());
}

void StoreBreakPlacement(HWND dialog) {
  BreakPlacement& p = BreakDialogPlacement();
  RECT r;
  // x serves as the flag for a placement worth keeping. While it is not set, the four not-set
  // values are written, and the next opening finds nothing stored and stays with the template.
  if (p.x != kBreakPlaceNotSet && GetWindowRect(dialog, &r)) {
    p.x = r.left;
    p.y = r.top;
    p.width = r.right - r.left;
    p.height = r.bottom - r.top;
  }
  WriteDialogPosition(kBreakDialogSection, p.x, p.y);
  WriteDialogSize(kBreakDialogSection, p.width, p.height);
}

}  // namespace

BreakDialogState& BreakDialog() {
  static BreakDialogState state;
  return state;
}

// Sorts the row by its code, works out the break it stands for and then changes the engine's list.
// It shows nothing and does not touch the rows, so the caller has to lay the registry out again
// before the next toggle.
BreakToggle ToggleRegistryBreak(const std::vector<planregistry::VolumeListRow>& rows, size_t at, bool insert, bool remove) {
  using namespace planregistry;
  if (at >= rows.size()) return BreakToggle::Nothing;
  const VolumeListRow& row = rows[at];
  if (row.code == kRegistryTitleRow || row.code == kFirstVolumeRow) return BreakToggle::Refused;
  std::vector<VolumeBreak>& breaks = VolumeBreaks();
  if (row.code <= kBreakVolumeRow && row.code > kRegistryTitleRow) {
    // Break rows count downwards from kBreakVolumeRow: that code is break 0, and a code two lower
    // is break 2. The index is checked against the list because the rows date from the last
    // layout.
    const size_t index = static_cast<size_t>(kBreakVolumeRow - row.code);
    if (!remove || index >= breaks.size()) return BreakToggle::Refused;
    breaks.erase(breaks.begin() + static_cast<std::ptrdiff_t>(index));
    return BreakToggle::Removed;
  }
  VolumeBreak wanted;
  if (row.code >= 0 && row.code != kPlaceholderRow) {
    // A break is field, plan type, sequence, where -1 stands for the whole level. A plan row fills
    // all three.
    wanted = {row.field, row.kind, row.sortKey};
  } else if (row.code < 0 && row.code > kSectionHeaderRow) {
    // A field row has the negated field number as its code: -12 gives the break 12, -1, -1, before
    // the whole field.
    wanted = {-row.code, -1, -1};
  } else if ((row.code <= kSectionHeaderRow && row.code > kFirstVolumeRow) || row.code == kPageLimitVolumeRow) {
    // The bound on at + 1 is tested before the row is read, as an automatic break can be the last
    // row.
    const bool fieldFollows = row.code == kPageLimitVolumeRow && at + 1 < rows.size() && rows[at + 1].code < 0 &&
                              rows[at + 1].code > kSectionHeaderRow;
    if (fieldFollows) {
      wanted = {-rows[at + 1].code, -1, -1};
    } else {
      const int next = NextPlanRow(rows, at);
      // With no plan below there is nothing a break could stand before, so the call ends without a
      // beep.
      if (next < 0) return BreakToggle::Nothing;
      wanted = {rows[static_cast<size_t>(next)].field, rows[static_cast<size_t>(next)].kind, -1};
    }
  } else {
    return BreakToggle::Nothing;
  }
  // Tested after the break row branch, so a delete on a plan or field row is refused and the user
  // hears a beep.
  if (!insert) return BreakToggle::Refused;
  if (wanted.field < 1 || wanted.field > 255 || wanted.sequence > planregistry::kMaxBreakSequence) return BreakToggle::Refused;
  for (VolumeBreak& b : breaks) {
    if (!SameBreakPlace(b, wanted.field, wanted.planType)) continue;
    // With 12, 3, -1 in the list, 12, 3, 0 is refused as the same break. The other way round the
    // entry is changed to -1 below, so the two forms do not stand side by side. A break at 12, 3,
    // 5 stops neither of them.
    if (b.sequence == wanted.sequence || (b.sequence == -1 && wanted.sequence == 0)) return BreakToggle::Refused;
    if (b.sequence == 0 && wanted.sequence == -1) {
      // One break: the one before the group.
      b.sequence = -1;
      return BreakToggle::Merged;
    }
  }
  // Added at the end without sorting; break rows find their entry by its position in this list.
  breaks.push_back(wanted);
  return BreakToggle::Inserted;
}

BreakMenuState RegistryBreakMenuState(const std::vector<planregistry::VolumeListRow>& rows, int selected, int breaks) {
  using namespace planregistry;
  BreakMenuState m;
  // Set before the row is looked at, so delete-all is offered without a selection too.
  m.removeAll = breaks > 0;
  if (selected < 0 || static_cast<size_t>(selected) >= rows.size()) return m;
  const int code = rows[static_cast<size_t>(selected)].code;
  if (code == kRegistryTitleRow || code == kFirstVolumeRow || code == kPlaceholderRow) return m;
  m.remove = code <= kBreakVolumeRow && code > kRegistryTitleRow;
  m.insert = !m.remove;
  return m;
}

void RefreshBreakRows(HWND dialog) {
  BreakDialogState& d = BreakDialog();
  Ond* ond = TheOnd();
  if (ond) ond->OperationRunFlag = 1;
  // The first pass has no receiver and just counts the volumes; the second takes that count and
  // collects the rows.
  d.volumes = planregistry::LayOutRegistry(0, nullptr);
  BreakRows rows;
  planregistry::LayOutRegistry(d.volumes, &rows);
  d.rows = rows.rows;
  d.largestVolume = rows.largest;
  if (d.list) planregistry::FillVolumeList(d.list, &BreakListDesc(), d.rows);
  ShowRegistryVolumeStatus(dialog);
}

void SetRegistryBreaks(HWND owner) {
  const std::vector<planregistry::VolumeBreak> kept = planregistry::VolumeBreaks();
  // 0 is the result of Cancel. After OK the edits simply stay, since they were made in the live
  // list.
  if (DialogBoxParamA(Resources(), "SetRegistryBreakBox", owner, SetBreak, 0) == 0) planregistry::VolumeBreaks() = kept;
}

INT_PTR CALLBACK SetBreak(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  BreakDialogState& d = BreakDialog();
  switch (message) {
    case WM_INITDIALOG:
      // The state is static, so the rows and the list handle of an earlier opening have to be
      // cleared first.
      d = BreakDialogState();
      InitBreakPlacement(dialog);
      d.list = InitListControlColumns(dialog, Resources(), &BreakListDesc(), kBreakListIni);
      ListControlResetItems(d.list, &BreakListDesc(), 0, -1);
      // The registry of the scope collected (or the list kept from the last collection) and laid
      // out into the list.
      CollectScopeRegistry(dialog);
      RefreshBreakRows(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kBreakList))
        planregistry::DrawVolumeListItem(item, d.list, &BreakListDesc(), d.rows);
      return TRUE;
    }
    case WM_NOTIFY:
      // The same toggle is passed for three of the callbacks, so the kind of row, not the key,
      // decides between insert and remove.
      ListControlNotify(dialog, kBreakList, reinterpret_cast<const NMHDR*>(lParam), &BreakListDesc(), nullptr,
                        OnBreakListDoubleClick, OnBreakListDoubleClick, OnBreakListDoubleClick, ShowRegistryBreakMenu, 0);
      return TRUE;
    case WM_MOVE:
      if (BreakDialogPlacement().x == kBreakPlaceNotSet) BreakDialogPlacement().x = 1;  // moved: the place is stored at the close
      return FALSE;
    case WM_SIZE:
      if (BreakDialogPlacement().x == kBreakPlaceNotSet) BreakDialogPlacement().x = 1;
      ArrangeBreakControls(dialog);
      return FALSE;
    case WM_GETMINMAXINFO:
      SetSizeableDlgMaxSize(reinterpret_cast<MINMAXINFO*>(lParam));
      return TRUE;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == kOriginalSizeCommand || wParam == kOriginalSizeCommand) {
        RestoreOriginalBreakDialog(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kBreakHelpTopic);
      return TRUE;
    case WM_DESTROY:
      // WM_DESTROY reaches the dialog while its child windows still exist, so the list can be
      // closed and the window rectangle read here.
      if (d.list) CloseListControl(&d.list, &BreakListDesc(), kBreakListIni);
      StoreBreakPlacement(dialog);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kInsertBreak:
          ToggleAtSelection(dialog, true, false);
          return TRUE;
        case kRemoveBreak:
          ToggleAtSelection(dialog, false, true);
          return TRUE;
        case kRemoveAllBreaks:
          // Cancel can undo this as well, as SetRegistryBreaks holds the copy made before the
          // dialog opened.
          planregistry::VolumeBreaks().clear();
          RefreshBreakRows(dialog);
          return TRUE;
        case kBreakHelpButton:
          HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kBreakHelpTopic);
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace planora
