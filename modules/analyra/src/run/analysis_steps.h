// The step functions of the analysis run, filled by the steps as they come: for each step (1 to 13
// and 22) its reset, its work on a loaded page in a pass and its end step, and the actions several
// steps share. An entry left empty has nothing to do: the driver runs the passes it is selected for
// and nothing of it.
#pragma once

namespace analyra {

// The passes of the driver a page function is called in; 5 is the backward pass of step 3.
enum AnalysisPass { kPass1 = 1, kPass2 = 2, kPass3 = 3, kPass4 = 4, kBackwardPass = 5 };

struct AnalysisStepFunctions {
  void (*reset)() = nullptr;
  void (*page)(int page, int pass) = nullptr;
  void (*end)(int pass) = nullptr;  // the end step after the pass named (4: the closing block)
  bool Built() const { return reset || page || end; }
};

constexpr int kLastStep = 22;

struct AnalysisStepTable {
  AnalysisStepFunctions steps[kLastStep + 1];  // by step number; 0 and 14 .. 21 unused
  // Shared actions: the wire-end lookup of a page's drawing records, the wire connection check of
  // a page, the potential numbering pass of a page, the per-page work files and their numbers
  // written back into a page, and the potential merge after the driver.
  void (*enableWireEndLookup)(int page) = nullptr;
  void (*checkWireConnections)(int page) = nullptr;
  void (*potentialPagePass)(int page) = nullptr;
  void (*resetPageWorkFiles)() = nullptr;
  void (*writeBackPageNumbers)(int page) = nullptr;
  int (*mergePotentials)() = nullptr;  // 0 done
};

AnalysisStepTable& AnalysisSteps();
// The table with the steps and shared actions built so far (run/built_steps.cpp): what
// AnalysisSteps() starts as.
AnalysisStepTable BuiltAnalysisSteps();

}  // namespace analyra
