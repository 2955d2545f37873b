#include "upgrade/conversion.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_source.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "facility/fields.h"
#include "facility/open_facility.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "libs/sheet/run_planes.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "upgrade/device_segments.h"

namespace projexa {

namespace {

constexpr int kFieldExists = 2;
constexpr int kPageStepText = 197;
constexpr int kStopButtonText = 153;
constexpr int kDeviceStepTextAt = 677;  // in the shared text block

std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

void SetItem(HWND dialog, int id, const std::string& text) { SetDlgItemTextA(dialog, id, text.c_str()); }

std::string DeviceStepText() {
  const Ond* ond = TheOnd();
  if (!ond || !ond->common_texts) return std::string();
  return Slot(reinterpret_cast<const char*>(ond->common_texts) + kDeviceStepTextAt, 32);
}

void ShowField(HWND dialog, int field) {
  const FieldHeaderRecord& h = common::Stores().fieldHeader;
  SetItem(dialog, kFieldId, Slot(h.id, sizeof h.id));
  char number[16];
  if (field == 255) snprintf(number, sizeof number, "-");
  else snprintf(number, sizeof number, "(%i.)", field);
  SetItem(dialog, kFieldNumber, number);
  SetItem(dialog, kFieldName1, Slot(h.name, sizeof h.name));
  SetItem(dialog, kFieldName2, Slot(h.second_name, sizeof h.second_name));
}

// One field: its places in the current version, its device segments and its logical pages.
bool ConvertField(HWND dialog, HWND owner, int field, const std::string& pageText) {
  CloseCurrentField(owner, 0);
  SetCurrentField(field);
  ReadCurrentFieldHeader(common::Stores().projectUnit);
  ShowField(dialog, field);
  if (OpenFieldStore(owner, field) != 0) return false;
  if (Ond* ond = TheOnd()) ond->field_store_writable = 1;
  if (LoadSzerhelyRecords() >= 0) SaveSzerhelyRecords(-1);
  SetProgressMessageText((DeviceStepText() + ":").c_str());
  SetProgressItemText("-");
  if (ConvertDeviceSegments(common::Stores().fieldUnit) != 0) return false;
  StepPageProgressBar(1);
  SetProgressMessageText((pageText + ":").c_str());
  SetProgressItemText("-");
  if (ConvertAllLogicalPages() != 0) return false;
  StepPageProgressBar(1);
  CloseCurrentField(owner, 0);
  return true;
}

}  // namespace

ConversionState& Conversion() {
  static ConversionState state;
  return state;
}

int ConvertAllLogicalPages() {
  SetPageListKind1To4(2);
  LoadPlanPageCounts();
  const int total = common::Pages().pageCount;
  for (int page = 1; page <= total; ++page) {
    if (!common::PageRunMayGoOn()) return 1;
    char text[32];
    snprintf(text, sizeof text, "%i./(%i)", page, total);
    SetProgressItemText(text);
    sheet::LoadLogicalPage(page);
  }
  return 0;
}

DWORD WINAPI ProjectConversionThread(LPVOID) {
  ConversionState& c = Conversion();
  common::PageRunState& run = common::PageRun();
  HWND dialog = run.progress;
  HWND owner = c.owner;
  const int remembered = CurrentField();
  SetNewHwnd(dialog);
  char pageText[18] = "Lapok";
  if (Resources()) LoadStringA(Resources(), kPageStepText, pageText, sizeof pageText);
  EnableWindow(GetDlgItem(dialog, kStopButtonText), FALSE);
  const common::ProjectStoreState& stores = common::Stores();
  SetItem(dialog, 2002, CurrentProjectName());
  SetItem(dialog, 2003, Slot(stores.header.name, sizeof stores.header.name));
  SetItem(dialog, 2004, Slot(stores.header.second_name, sizeof stores.header.second_name));
  SetItem(dialog, 2001, VersionLabel(c.oldCode >= 41 ? 0 : c.oldCode));
  SyncFieldRegisterKeepField(owner);
  int fields = 0;
  for (int f = 1; f <= 255; ++f)
    if (stores.descriptions.field_state[f - 1] == kFieldExists) ++fields;
  run.total = 2 * fields;
  run.counter = 0;
  c.running = 1;
  if (PlanStateRecord* plan = TheOnd() ? TheOnd()->plan_state : nullptr) plan->plan_kind = 2;
  bool done = true;
  {
    // The five grid planes the page loader reads the pages into, the library's for the run.
    sheet::RunPlanes planes;
    for (int f = 1; f <= 255 && done; ++f) {
      if (stores.descriptions.field_state[f - 1] != kFieldExists) continue;
      done = ConvertField(dialog, owner, f, pageText);
    }
    if (!done) CloseCurrentField(owner, 0);
  }
  SetCurrentField(remembered);
  c.running = 0;
  SetNewHwnd(owner);
  if (done) {
    c.result = 1;
    common::SetPageRunBusy(false);
    PostMessageA(dialog, WM_COMMAND, common::kRunEndedCommand, 0);
  } else {
    // Stopped or failed: the dialog stays until the user closes it.
    EnableWindow(GetDlgItem(dialog, kStopButtonText), TRUE);
    char text[64] = {0};
    VrSysString(kStopButtonText, text, sizeof text);
    if (text[0]) SetDlgItemTextA(dialog, IDCANCEL, text);
    common::SetPageRunBusy(false);
  }
  return 0;
}

int RunProjectConversion(HWND owner, int oldCode) {
  ConversionState& c = Conversion();
  c.oldCode = oldCode;
  c.result = 0;
  c.running = 0;
  c.owner = owner;
  common::PageRun().position = {-16384, -16384};
  common::RunPagesWithProgress(owner, "DataKonversion_To_V900Box", ProjectConversionThread);
  return c.result;
}

}  // namespace projexa
