// The steps and shared actions of the analysis run that are built, in the driver's table.
#include "cables/cable_steps.h"
#include "connect/page_link.h"
#include "connect/wire_lines.h"
#include "pagelinks/page_connects.h"
#include "potentials/potential_merge.h"
#include "run/analysis_run.h"
#include "run/analysis_steps.h"
#include "terminals/strip_optimisation.h"
#include "terminals/terminal_collection.h"
#include "terminals/terminal_lists.h"
#include "workfiles/page_work_files.h"

namespace analyra {

AnalysisStepTable BuiltAnalysisSteps() {
  AnalysisStepTable t;
  // Step 1: the cables, collected in pass 1 and numbered after it.
  t.steps[1].reset = [] { ResetCables(AnalysisRun().pageCount); };
  t.steps[1].page = [](int page, int) { CollectPageCableMarks(page); };
  t.steps[1].end = [](int) { NumberCables(AnalysisRun().pageCount); };
  // Step 2: the page and field connections, collected in pass 1 and numbered, matched and written
  // after it; with step 1 or 8 collected again in pass 4 and only written.
  t.steps[2].reset = [] {
    ResetPageConnectList();
    ForgetPageLinkRecords(-1);
  };
  t.steps[2].page = [](int page, int) { AnalysePageConnections(page); };
  t.steps[2].end = [](int pass) {
    if (pass == kPass1) FinishPageConnects(AnalysisRun().pageCount);
    else WritePageWireFile();
  };
  // Step 8: the terminal strips, collected in pass 3, then arranged, numbered and linked; their
  // numbers go back into the pages in pass 4.
  t.steps[8].reset = [] { ResetTerminalConnectionList(AnalysisRun().pageCount); };
  t.steps[8].page = [](int page, int) { CollectPageTerminals(page); };
  t.steps[8].end = [](int) { OptimizeTerminalStrips(AnalysisRun().pageCount); };
  t.enableWireEndLookup = [](int) { ResetPageWireLineFlag(); };
  t.checkWireConnections = CheckOverlappingWireLines;
  t.resetPageWorkFiles = [] { ResetPageWorkFiles(AnalysisRun().pageCount); };
  t.writeBackPageNumbers = WriteBackPageNumbers;
  // The potential numbering rides on step 2: a pass of every page, the merge and the save after
  // the driver.
  t.potentialPagePass = AnalyzePotentialPage;
  t.mergePotentials = MergePotentialNumbers;
  return t;
}

}  // namespace analyra
