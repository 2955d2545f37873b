#include "batch/print_list.h"

#include <stdio.h>
#include <string.h>

#include "batch/batch_run.h"
#include "common/lists/list_control.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/planregistry/plan_type_order.h"
#include "records/project_settings_record.h"

namespace docuvane {

namespace {

constexpr int kList = 1651;
constexpr int kDefaultWidthsCommand = 1006;
constexpr int kFillMessage = WM_APP + 29;
const int32_t kDefaultWidths[6] = {40, 90, 62, 76, 96, 146};

ListControlDesc& PrintList() {
  static ListControlDesc desc = {"PrintList", 0, 6, 0, -1, 20021, kList, {0}, {40, 90, 62, 76, 96, 146},
                                 {40, 90, 62, 76, 96, 146}};
  return desc;
}

HWND g_list = nullptr;

class ListSink : public BatchPageSink {
 public:
  void Page(const BatchPage& page) override { AddPrintListRow(page); }
};

void ShowRows(HWND) {
  if (!g_list) return;
  ListControlResetItems(g_list, &PrintList(), static_cast<int>(PrintListRows().size()), 0);
  ListControlShowSelected(g_list, &PrintList());
}

}  // namespace

std::vector<PrintListRow>& PrintListRows() {
  static std::vector<PrintListRow> rows;
  return rows;
}

void AddPrintListRow(const BatchPage& page) {
  PrintListRow row;
  char text[160];
  snprintf(text, sizeof text, "%i.", BatchRun().BatchPageCount);
  row[0] = text;
  char field[64] = {0};
  AppendFieldSign(field);
  const ProjectSettingsRecord* settings = Settings();
  const int current = settings ? settings->current_field : 0;
  if (current >= 1 && current <= 255) {
    const char* id = common::Stores().fieldTable.field_ids[current - 1];
    strncat(field, id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
  }
  row[1] = field;
  const char* plan = common::PlanStamp().plan_name;
  row[2].assign(plan, strnlen(plan, sizeof common::PlanStamp().plan_name));
  snprintf(text, sizeof text, "%5i./%i %.*s", page.page, common::Pages().pageCount,
           static_cast<int>(sizeof State().texts.page - 1), State().texts.page);
  row[3] = text;
  row[4] = page.label;
  row[5] = page.extra;
  PrintListRows().push_back(row);
}

void FillPrintList() {
  PrintListRows().clear();
  BatchRun().BatchCancel = 0;
  BatchRun().BatchCounting = 0;
  planregistry::LoadPlanTypeOrder();
  ListSink sink;
  RunBatchPages(0, sink);
}

INT_PTR CALLBACK PrintListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_list = InitListControlColumns(dialog, Resources(), &PrintList(), kUserListIni);
      PrintListRows().clear();
      // Filled once the dialog is up, never again at a resize.
      PostMessageA(dialog, kFillMessage, 0, 0);
      return TRUE;
    case kFillMessage: {
      HCURSOR kept = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
      FillPrintList();
      ShowRows(dialog);
      SetCursor(kept);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kList) return FALSE;
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        const std::vector<PrintListRow>& rows = PrintListRows();
        const int item = info->item.iItem, column = info->item.iSubItem;
        if ((info->item.mask & LVIF_TEXT) && item >= 0 && item < static_cast<int>(rows.size()) && column >= 0 &&
            column < 6 && info->item.pszText && info->item.cchTextMax > 0) {
          strncpy(info->item.pszText, rows[item][column].c_str(), static_cast<size_t>(info->item.cchTextMax) - 1);
          info->item.pszText[info->item.cchTextMax - 1] = 0;
        }
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(kList)) return FALSE;
      ReadListColumnWidths(item, &PrintList());
      DrawListControlItem(item, g_list, &PrintList(), 1);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultWidthsCommand) {
        if (g_list) SetListControlColumnWidths(g_list, PrintList(), kDefaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(204);
      return TRUE;
    case WM_DESTROY:
      CloseListControl(&g_list, &PrintList(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

void ShowPrintList(HWND owner) {
  if (State().ModuleWorkerBusy) {
    MessageBeep(MB_OK);
    return;
  }
  DialogBoxParamA(Resources(), "NyomtatasListaBox", owner, PrintListDlgProc, 0);
}

}  // namespace docuvane
