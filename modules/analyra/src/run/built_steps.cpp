// The steps and shared actions of the analysis run that are built, in the driver's table.
#include "buswires/bus_wire_list.h"
#include "buswires/bus_wire_references.h"
#include "buswires/screw_points.h"
#include "cables/cable_references.h"
#include "cables/cable_steps.h"
#include "connect/page_link.h"
#include "connect/wire_lines.h"
#include "devices/device_references.h"
#include "devices/devices_per_place.h"
#include "glands/place_gland_step.h"
#include "junctions/junction_points.h"
#include "pagelinks/page_connects.h"
#include "optics/optical_step.h"
#include "places/place_list.h"
#include "potentials/potential_merge.h"
#include "run/analysis_run.h"
#include "run/analysis_steps.h"
#include "terminals/strip_optimisation.h"
#include "terminals/terminal_collection.h"
#include "terminals/terminal_lists.h"
#include "workfiles/page_work_files.h"
#include "common/base/module_state.h"
#include "records/project_settings_record.h"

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
  // Step 3: the bus-wire references, forward in pass 3 and backward in the pass after the closing
  // block, the work file made anew before each.
  t.steps[3].reset = ResetBusWireReferences;
  t.steps[3].page = [](int page, int pass) {
    AnalysePageBusWireReferences(pass == kBackwardPass ? kBusWireBackward : kBusWireForward, page);
  };
  // Step 4: the screw connection points, collected in pass 4 and written after its last page.
  t.steps[4].reset = [] { ResetFitConnectList(AnalysisRun().pageCount); };
  t.steps[4].page = [](int page, int) { CollectPageFitConnects(page); };
  // Step 5: the mounting places list, collected in pass 1 and written after its last page.
  t.steps[5].reset = [] { ResetPlaceList(AnalysisRun().pageCount); };
  t.steps[5].page = [](int page, int) { CollectPagePlaces(page); };
  // Step 6: the bus-wire list, collected in pass 2 and written after its last page.
  t.steps[6].reset = [] { ResetBusWireList(AnalysisRun().pageCount); };
  t.steps[6].page = [](int page, int) { CollectPageBusWires(page); };
  // Step 9: the device references, made anew, resolved in pass 4 and closed at the end.
  t.steps[9].reset = ResetDeviceReferences;
  t.steps[9].page = [](int page, int) { AnalysePageDeviceReferences(page); };
  t.steps[9].end = [](int) { FinishDeviceReferences(); };
  // Step 12: the devices per mounting place, after the passes.
  t.steps[12].end = [](int) { CollectDevicesPerPlace(AnalysisRun().pageCount); };
  // Step 10: the cable references, resolved in pass 4 and the cables' common targets checked after
  // it.
  t.steps[10].reset = ResetCableReferences;
  t.steps[10].page = [](int page, int) { AnalysePageCableReferences(page); };
  t.steps[10].end = [](int) { CheckAllCableTargets(); };
  // Step 11: the cable signs, placed in pass 4 with step 10's work (the driver saves the page).
  t.steps[11].page = [](int page, int) {
    const ProjectSettingsRecord* s = common::Module().settings;
    AnalysePageCableSigns(page, s && StepSelected(*s, AnalysisRun().stepCode, 10));
  };
  // Step 13: the optical connections, collected in pass 4, then linked and traced.
  t.steps[13].reset = BeginOpticalAnalysis;
  t.steps[13].page = [](int page, int) { AnalyzeOpticalPage(page); };
  t.steps[13].end = [](int) {
    LinkOpticalConnections();
    EndOpticalAnalysis();
  };
  // Step 7: the junction points, collected in pass 2 and ordered and numbered after it.
  t.steps[7].reset = [] { ResetJunctionList(AnalysisRun().pageCount); };
  t.steps[7].page = [](int page, int) { AnalysePageJunctions(page); };
  t.steps[7].end = [](int) { OptimiseJunctionLists(AnalysisRun().pageCount); };
  // Step 8: the terminal strips, collected in pass 3, then arranged, numbered and linked; their
  // numbers go back into the pages in pass 4.
  t.steps[8].reset = [] { ResetTerminalConnectionList(AnalysisRun().pageCount); };
  t.steps[8].page = [](int page, int) { CollectPageTerminals(page); };
  t.steps[8].end = [](int) { OptimizeTerminalStrips(AnalysisRun().pageCount); };
  // Step 22: the glands and cabinets per mounting place, the last of a run.
  t.steps[22].end = [](int) { CollectPlaceGlandsAndCabinets(); };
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
