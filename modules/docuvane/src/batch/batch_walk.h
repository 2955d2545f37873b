// The walk of a batch run over the loaded field's page selections: the eight plan types in the
// order of the plan type order, each type's page lists (the mounting places' lists in the order of
// the place list, the technical plans in the order of their list), and every selected page handed
// to the run's sink (the print, DXF or list output). Also the check of the circuit symbol database
// that a run makes before its output pass.
#pragma once

#include <atomic>
#include <string>

namespace docuvane {

struct BatchRunState {
  int BatchDxfMode = 0;         // 1 the run writes DXF files, 0 it prints or lists
  int BatchCounting = 0;        // 1 in the counting pass, which walks without output
  std::atomic<int> BatchCancel{0};  // every walk stops before its next page
  int BatchPageCount = 0;       // pages met in this pass (the print list's row number)
  int BatchProgress = 0;
  int BatchTotal = 0;           // pages x copies
  int BatchJobOpen = 0;         // a print job of the current field is open
};
BatchRunState& BatchRun();

// One selected page of the current page list (its source selected, its counts and stamp data
// loaded): the page number 1.. within the list, the list's label and the extra text of a place page.
struct BatchPage {
  int page = 0;
  int planKind = 0;
  int index = 0;                // the place slot (kinds 10, 8) or technical plan position (12)
  std::string label;
  std::string extra;
};

class BatchPageSink {
 public:
  virtual ~BatchPageSink() = default;
  virtual void Page(const BatchPage& page) = 0;
};

// Walks the plan types in the order of planregistry::PlanTypes() until the run is cancelled; every
// selected page raises BatchPageCount and goes to the sink.
void RunPlanTypes(BatchPageSink& sink);

// The circuit symbol database "Radadevo.Msf" of the data folder opened read-only as unit 4 with a
// name of this program (V8.4, or an older V8.0 or V6.0): 1 and the unit open. Otherwise message 70
// with the path, the unit closed, 0 (a database that cannot be opened or named is refused the same
// way: a run without output never passes for a done one).
int OpenRunSymbolDatabase(void* owner);
constexpr int kRunSymbolUnit = 4;

}  // namespace docuvane
