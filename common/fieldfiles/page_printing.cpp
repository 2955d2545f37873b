/*
 * Runs printing and DXF export through one routine that differs only in the mode it hands to the
 * library. The routine loads the library, looks up its entry, passes it the module's shared state
 * in a single call and frees the library. The grid planes, symbol buffer and print option come
 * from a stored table, which has to be set before a command runs.
 */
#include "common/fieldfiles/page_printing.h"

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/title_block_texts.h"
#include "records/appl_dll_vez_mu.h"

namespace common {
namespace {

PagePrintingTables& Tables() {
  static PagePrintingTables tables;
  return tables;
}

}  // namespace

// Copies the pointers, not what they point to, so the planes and the symbol buffer must still
// exist when a command runs.
void SetPagePrintingTables(const PagePrintingTables& tables) { Tables() = tables; }

}  // namespace common

void PrintPagesCommand(void) { RunPagePrinting(1); }

void ExportPagesDxfCommand(void) { RunPagePrinting(0); }

void RunPagePrinting(int mode) {
  char path[MAX_PATH];
  // Without a path the command ends silently, as there is no name to report.
  if (InsertDriveName("\\ZarvoWin32\\Strovan\\Printel.dll", path, sizeof path) <= 0) return;
  HMODULE library = LoadLibraryA(path);
  if (!library) {
    BoxQuestion(52, path, 0);
    return;
  }
  auto entry = reinterpret_cast<LapNyomtatasMainProc>(
      reinterpret_cast<void*>(GetProcAddress(library, "LapNyomtatasMain")));
  if (!entry) {
    BoxQuestion(52, "LapNyomtatasMain", 0);
    FreeLibrary(library);
    return;
  }
  common::ModuleState& m = common::Module();
  common::EmblemMemory& emblem = common::Emblem();
  common::PlanDataState& plan = common::PlanData();
  common::ProjectStoreState& stores = common::Stores();
  const common::PagePrintingTables& t = common::Tables();
  entry(m.host, m.ond, emblem.textStyleMode ? 1 : 0, emblem.textStyle, m.host ? m.host->drawing_size : nullptr,
        emblem.descriptor, &common::TitleBlockSlots(), m.settings, m.planState, t.halo, t.kieg, t.leir, t.wire, t.term,
        plan.places, &stores.fieldTable, &stores.fieldTable.group_count, &plan.strips, &plan.busWires,
        t.symbolGraphics, common::Pages().pageOffset, plan.placeCount, stores.pageOffsets.first_page, mode ? 1 : 0,
        t.printOption, 0);
  // Freed only after the entry has returned, since its code is unmapped once the last reference
  // goes.
  FreeLibrary(library);
}
