// The steps and shared actions of the analysis run that are built, in the driver's table.
#include "connect/wire_lines.h"
#include "run/analysis_steps.h"
#include "workfiles/page_work_files.h"

namespace analyra {

AnalysisStepTable BuiltAnalysisSteps() {
  AnalysisStepTable t;
  t.enableWireEndLookup = [](int) { ResetPageWireLineFlag(); };
  t.checkWireConnections = CheckOverlappingWireLines;
  t.resetPageWorkFiles = [] { ResetPageWorkFiles(); };
  t.writeBackPageNumbers = WriteBackPageNumbers;
  return t;
}

}  // namespace analyra
