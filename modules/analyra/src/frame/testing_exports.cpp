// The module's control calls for the tests and the stand-in host (include/analyra/testing.h).
#include <analyra/testing.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/testing.h>
#include <tabulon.h>

#include "builds/analysis_builds.h"
#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "common/base/shared_records_check.h"
#include "common/entry/module_open.h"
#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "potentials/connection_walk.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace analyra {
namespace {

LogicalGridPlanes SheetPlanes() { return sheet::Planes(); }

// A call from outside a module run takes the records the central library hands to its modules.
bool TakeRecords() {
  common::ModuleState& m = common::Module();
  if (m.ond && m.host) return true;
  ApplDllVezMu* host = HubrixHostRecord();
  Ond* ond = HubrixApplicationRecord();
  if (!host || !ond || common::HostRecordFault(host) || common::OndRecordFault(ond)) return false;
  m.host = host;
  m.ond = ond;
  m.settings = ond->project_settings;
  m.planState = ond->plan_state;
  return true;
}

std::string Dump() {
  const PotentialRunLists& l = RunLists();
  std::string out = "PotentialPointList " + std::to_string(l.points.Count()) + "\r\n" + "PotentialConnectionList " +
                    std::to_string(l.connections.Count()) + "\r\n";
  char line[160];
  for (int i = 0; i < l.points.Count(); ++i) {
    const PotentialPoint& p = l.points[i];
    double x, y;
    memcpy(&x, &p.x, sizeof x);
    memcpy(&y, &p.y, sizeof y);
    char name[12] = {0};
    memcpy(name, p.busWireName, sizeof p.busWireName);
    snprintf(line, sizeof line, "%i %i %i %g %g%s%s\r\n", i, p.field, p.page, x, y, name[0] ? " " : "", name);
    out += line;
  }
  for (int i = 0; i < l.connections.Count(); ++i) {
    const PotentialConnection& c = l.connections[i];
    char kind[13] = {0};
    memcpy(kind, c.kind, sizeof c.kind);
    snprintf(line, sizeof line, "%i %s %i %i\r\n", i, kind, c.first, c.end);
    out += line;
  }
  return out;
}

int Run(int firstPage, int lastPage, const char* path) {
  if (!path || !path[0] || firstPage < 1 || lastPage < firstPage || lastPage > common::kMaxPlanPages) return 1;
  if (!TakeRecords()) return 1;
  const ApplDllVezMu* host = common::Module().host;
  const std::string folder = std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root)) +
                             "ZarvoWin32\\";
  if (DataBaseStart(host->main_window, host->language_code, folder.c_str()) < 0) return 1;
  if (OpenModuleFieldData() != 0) return 1;
  if (OpenAnalysisPlanData() != 0) {
    CloseModuleFieldData();
    return 1;
  }
  common::ModulePageHooks& hooks = common::PageHooks();
  const common::ModulePageHooks saved = hooks;
  hooks = common::ModulePageHooks();
  hooks.loadLogicalPage = sheet::LoadLogicalPage;
  hooks.sheetPlanes = SheetPlanes;

  Ond* ond = common::Module().ond;
  const int32_t runFlag = ond->OperationRunFlag;
  ond->OperationRunFlag = 1;
  ClearListsAtRunStart();
  LoadPlanPageCounts();
  for (int page = firstPage; page <= lastPage && WalkGoesOn(); ++page) {
    LoadPlanPage(page);
    AnalyzePagePotentials();
  }
  const bool complete = WalkGoesOn();
  bool written = false;
  if (complete) {
    const std::string text = Dump();
    common::AtomicFile file(path);
    written = file.Create() && file.Write(text.data(), text.size()) && file.Commit();
  }
  ClearListsAtRunEnd();
  ond->OperationRunFlag = runFlag;
  hooks = saved;
  CloseAnalysisPlanData();
  CloseModuleFieldData();
  return written ? 0 : 1;
}

}  // namespace
}  // namespace analyra

int AnalyraPotentialPass(int firstPage, int lastPage, const char* path) {
  try {
    return analyra::Run(firstPage, lastPage, path);
  } catch (const std::exception&) {
    return 1;
  }
}
