// The main dialog "ApplDialogBox": the facility list, the facility and field panels and the
// commands of the project manager.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/list_sorting.h>
#include <hubrix/messages.h>
#include <hubrix/page_tree.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "facility/fields.h"
#include "facility/open_facility.h"
#include "newfacility/new_facility.h"
#include "libs/dialogmodule/dialog_module.h"
#include "panel/facility_panel.h"
#include "pruning/amputation_run.h"
#include "records/appl_dll_vez_mu.h"
#include "core/dialog_support.h"
#include "planlist/field_plan_open.h"
#include "archive/facility_archive.h"
#include "datapaths/data_paths.h"
#include "delete/facility_delete.h"
#include "shell/module_shell.h"
#include "storedata/store_data.h"
#include "upgrade/facility_upgrade.h"
#include "core/projexa_state.h"

namespace projexa {

namespace {

constexpr int kRestoreWidths = 1006;
constexpr int kTitleLength = 36;
constexpr int kIdLength = 16;

HWND ProjectList(HWND dialog) { return GetDlgItem(dialog, kFacilityList); }

// Posted, not sent, so the list's notification has returned before CloseDialog starts to end the
// dialog; a double click thus takes the same way out as OK.
void OnListDoubleClick(HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); }

// Edits 2003 and 2004 show at once in columns 1 and 2 of the open facility's row.
void MirrorTitleEdit(HWND dialog, int control, int column) {
  const int row = OpenFacilityRow(ProjectList(dialog));
  if (row < 0) return;
  // Holds the 36 characters that InitDialog allows in the title edits, plus the terminator;
  // raising kTitleLength means enlarging this buffer too.
  char text[37] = {0};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  ListView_SetItemText(ProjectList(dialog), row, column, text);
}

void InitDialog(HWND dialog) {
  ProjexaState& s = State();
  // The default widths are taken once, before the list control is set up with the same column
  // data. The flag lives in the shared state, so opening the dialog again keeps the first copy for
  // the restore command.
  if (!s.projectWidthsCopied) {
    memcpy(s.projectDefaultWidths, s.projectList.saved_widths, sizeof s.projectDefaultWidths);
    s.projectWidthsCopied = true;
  }
  SetDlgSysMenu(dialog);
  s.dialog = dialog;
  DialogBoxKozepre(MainWindow(), dialog);
  const ApplDllVezMu* host = Host();
  char folder[MAX_PATH] = {0};
  char language[4] = {0};
  // Without a host both strings stay empty. The root's length is bounded because it may fill its
  // field without a terminator, and it has to end in a backslash, as none is inserted; the fourth
  // language byte stays zero.
  if (host) {
    snprintf(folder, sizeof folder, "%.*sZarvoWin32\\", static_cast<int>(strnlen(host->install_root, 260)),
             host->install_root);
    memcpy(language, host->language_code, 3);
  }
  DataBaseStart(dialog, language, folder);
  // BM_SETIMAGE does not hand the bitmap over to the button, so the handle is kept in the state
  // for Destroy to delete.
  s.workspaceBitmap = LoadBitmapA(Resources(), "ButtonWorkSpace");
  if (s.workspaceBitmap)
    SendDlgItemMessageA(dialog, kDataPaths, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(s.workspaceBitmap));
  for (int control : {kTitleLine1, kTitleLine2, kFieldName1, kFieldName2})
    SendDlgItemMessageA(dialog, control, EM_LIMITTEXT, kTitleLength, 0);
  SendDlgItemMessageA(dialog, kFieldId, EM_LIMITTEXT, kIdLength, 0);
  HWND list = ListViewSetColumnWidhtIconColumn(dialog, Resources(), &s.projectList, &s.projectSort, kUserListIni);
  if (!list) list = ProjectList(dialog);
  if (FillProjectList(list, &s.projectList, &s.projectSort, 1) < 0) ShowProjectPanel(dialog, 1, 1);
  SetModulRc(Resources());
  SetToolTipWindow(&s.tips, dialog, kUpgrade, 951, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&s.tips, dialog, kDataPaths, 376, TOOLTIP_SOURCE_MODULE);
  dialogmodule::LockMainToolBarButtons(1);
}

// The facility is closed first, while the dialog and its controls still exist. EndDialog only
// flags the dialog to end once its procedure returns, and the close command is posted so that the
// main window handles it later, not inside this call.
void CloseDialog(HWND dialog) {
  LoadProjectGrafikSymbolTable();
  CloseCurrentProject(dialog, 1);
  EndDialog(dialog, 1);
  PostMessageA(MainWindow(), WM_COMMAND, dialogmodule::kCloseModuleCommand, 0);
  SetPlansWiewCommand(dialogmodule::kNothingCommand);
}

// The notification code is looked at only for the edits; the other commands act on the control or
// menu id alone.
INT_PTR Command(HWND dialog, int id, int code) {
  switch (id) {
    case IDOK:
    case IDCANCEL:
      CloseDialog(dialog);
      return 1;
    case kTitleLine1:
      if (code == EN_CHANGE) MirrorTitleEdit(dialog, kTitleLine1, 1);
      return 0;
    case kTitleLine2:
      if (code == EN_CHANGE) MirrorTitleEdit(dialog, kTitleLine2, 2);
      return 0;
    case 2012:
      TakeOverFacility(dialog);
      return 0;
    case 2013:
      RefreshProjectList(dialog);
      return 0;
    case kFieldId:
      // Checked when the edit loses the focus, so a half-typed identifier is not tested at each
      // keystroke.
      if (code == EN_KILLFOCUS) CheckFieldIdUnique(dialog);
      return 0;
    case kDataPaths:
      SetGombMellette(GetDlgItem(dialog, kDataPaths));
      // Only a result of 0 drops the open facility and rebuilds the list; with any other result
      // both stay as they are.
      if (EditDataPaths(dialog) == 0) ForgetFacilityAndRefresh(dialog);
      return 0;
    case 2051:
      ShowPecsetDialog(dialog);
      return 0;
    case 2015:
      ShowLetesitDataBox(dialog, kProjectStoreKind);
      return 0;
    case 2027:
      ShowLetesitDataBox(dialog, kFieldStoreKind);
      return 0;
    case kUpgrade:
      UpgradeProjectData(dialog);
      return 0;
    case 2019:
      DeleteCurrentProject(dialog);
      return 0;
    case 2014:
      StartDataAmputation(dialog);
      return 0;
    case 2016:
      RunProjectArchiver(dialog, kArchiveSave, "ProjectSaveMod");
      return 0;
    case 2017:
      RunProjectArchiver(dialog, kArchiveLoad, "ProjectLoadMod");
      return 0;
    case 2018:
      RunProjectArchiver(dialog, kArchiveLoadAsNew, "ProjectLoadMod");
      return 0;
    case 2011:
      NewFacility(dialog);
      return 0;
    case kNewField:
      ShowFieldList(dialog);
      return 0;
    case kCreateFieldStore:
      CreateStoreOfCurrentField(dialog, false);
      return 0;
    // Unlike CloseDialog, this ends the dialog with result 0 and goes straight to passing the
    // command on to the main window, without the symbol table and facility steps.
    case dialogmodule::kCloseModuleCommand:
      EndDialog(dialog, 0);
      PostMessageA(MainWindow(), WM_COMMAND, dialogmodule::kCloseModuleCommand, 0);
      return 0;
    case 21005:
      dialogmodule::OpenModuleHelp();
      return 0;
    case 21006:
      BoxAbout(dialog, Resources(), 1, kModuleVersion);
      return 0;
    case 32101:
      ShowPlaningTimeBox(dialog);
      return 0;
    case 32103:
      FieldPlanListDlg(dialog);
      return 0;
    default:
      return 0;
  }
}

INT_PTR Notify(HWND dialog, const NMHDR* header) {
  ProjexaState& s = State();
  // Notifications from other controls end here, so the code below can rely on the header coming
  // from the facility list.
  if (!header || static_cast<int>(header->idFrom) != kFacilityList) return 0;
  // A column click is dealt with here and never reaches ListControlNotify; the list's window is
  // registered for comparing before the sort begins.
  if (header->code == LVN_COLUMNCLICK) {
    SetCompareListItemsHwnd(header->hwndFrom);
    OnColumnClickColumn(reinterpret_cast<const NMLISTVIEW*>(header), &s.projectList, &s.projectSort, 1);
    return 0;
  }
  return ListControlNotify(dialog, kFacilityList, header, &s.projectList, OnProjectListSelect, nullptr, nullptr,
                           OnListDoubleClick, nullptr, 0);
}

// WM_DESTROY reaches the dialog before its child windows are destroyed, so the list still exists
// here and its columns can be saved; this work cannot wait for a later message.
void Destroy(HWND dialog) {
  ProjexaState& s = State();
  DestroyToolTipWindow(&s.tips, dialog);
  HWND list = ProjectList(dialog);
  CloseListControl(&list, &s.projectList, kUserListIni);
  SaveListControlSortSetColumn(s.projectList.section, &s.projectSort, kUserListIni);
  // Clearing the handle matters because the state outlives the dialog: if the next opening fails
  // to load the bitmap or ends early, no stale handle is deleted again.
  if (s.workspaceBitmap) DeleteObject(s.workspaceBitmap);
  s.workspaceBitmap = nullptr;
  s.dialog = nullptr;
}

}  // namespace

}  // namespace projexa

INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace projexa;
  ProjexaState& s = State();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY:
      return Notify(dialog, reinterpret_cast<const NMHDR*>(lParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kFacilityList)
        DrawProjectListItem(item, GetDlgItem(dialog, kFacilityList), &s.projectList);
      return 1;
    }
    case WM_SYSCOMMAND:
      // The identifier lies below 0xF000, where the system's own commands begin, so it cannot
      // clash with them; returning 0 for the rest leaves moving, closing and the like to the
      // default handling.
      if (wParam == kRestoreWidths) {
        SetListControlColumnWidths(GetDlgItem(dialog, kFacilityList), s.projectList, s.projectDefaultWidths);
        return 1;
      }
      return 0;
    case WM_HELP:
      dialogmodule::OpenModuleHelp();
      return 1;
    // These messages are only passed on to the tooltips; the 0 lets Windows go on with its usual
    // cursor and activation handling.
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
    case WM_TIMER:
      FeedToolTips(&s.tips, dialog, message, wParam, lParam);
      return 0;
    case WM_DESTROY:
      Destroy(dialog);
      return 0;
    default:
      return 0;
  }
}
