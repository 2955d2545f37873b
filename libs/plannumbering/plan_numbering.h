// Plan numbering: every plan of the current field (one page list of one plan kind: the circuit
// pages, one technical plan, the layout pages of one mounting place ...) gets a drawing number,
// and with it the common drawing code and date, a plan kind text and a plan name text, all written
// into the plan's stamp data. The settings are section [PlanNumbering] of the user settings file,
// shared by every project.
//
// Kind indexes 0..9: 0 registry pages (kind 16), 1 single-line (6), 2 circuit (2), 3 one plan per
// technical plan (12), 4 cable plans (18), 5 material lists (20), 6 layout drawings per mounting
// place (10), 7 mounting drawings per place (8), 8 and 9 circuit kinds 3 and 4 (GOST only).
#pragma once

#include <stdint.h>

#include <atomic>
#include <functional>

#include <windows.h>

namespace plannumbering {

constexpr int kNumberingKinds = 10;
constexpr int kNumberingKindsPlain = 8;   // outside GOST mode
constexpr int kPlanNumberBytes = 25;      // the stamp's drawing number
constexpr int kPlanNumberLimit = 24;      // a longer number ends in "*" at this position
constexpr char kPlanNumberingSection[] = "PlanNumbering";
constexpr char kPlanNameHistoryFile[] = "TervNevLista.ini";
constexpr char kKindHistorySection[] = "TervFajta";
constexpr char kTypeHistorySection[] = "TervTipus";

// One record; the live record, the dialog's copy and the stored copy the writer compares with are
// three instances of it. Kept in no file as it is (its keys are), so it has its natural alignment:
// the readers and writers take its switches by pointer.
struct PlanNumberingSettings {
  int32_t IsCommonKind;
  int32_t IsCommonType;
  int32_t IsPlansUnique[kNumberingKinds];  // the kind index is numbered
  int32_t IsPlansKind[kNumberingKinds];    // the index has its own kind text
  int32_t IsPlansType[kNumberingKinds];    // the index has its own type text
  char CommonNumber[16];
  char CommonKod[25];
  char CommonDate[16];
  char CommonKind[73];
  char CommonType[73];
  char PlansUnique[kNumberingKinds][9];
  char PlansKind[kNumberingKinds][73];
  char PlansType[kNumberingKinds][73];
  int32_t DeleteAllChange;   // never both set: the first clears the second
  int32_t DeleteLastChange;
};
// Two settings are the same when every field is (the padding before the deletion switches aside).
bool SamePlanNumberingSettings(const PlanNumberingSettings& a, const PlanNumberingSettings& b);

PlanNumberingSettings DefaultPlanNumberingSettings();

// What numbering keeps while the module is loaded; the flags are shared with the worker thread.
struct NumberingState {
  PlanNumberingSettings live = DefaultPlanNumberingSettings();
  PlanNumberingSettings edit = DefaultPlanNumberingSettings();
  PlanNumberingSettings stored = DefaultPlanNumberingSettings();
  bool loaded = false;
  int PlanNumberingOpenField = 0;          // 1: the run opens the field data itself
  std::atomic<int> RegistryStop{0};
  std::atomic<int> RegistryWorkerBusy{0};
  std::atomic<HWND> ListProgressWindow{nullptr};
  int RegistryChanged = 0;
  std::atomic<int> numberedPlans{0};       // plans numbered by the last run
  HANDLE thread = nullptr;
};
NumberingState& Numbering();

// GOST mode (host system flag 0x10000): kind indexes 8 and 9 exist.
bool NumberingGostMode();

// Reads [PlanNumbering] once per module load (switches clamped to 0..1); the indexed keys of
// indexes 0..7, or 0..9 in GOST mode.
void LoadPlanNumberingSettings();
// Writes every key that changed, the indexed keys of all ten indexes.
void SavePlanNumberingSettings();

// The number of kind index k for sequence number n (0: the pattern, not counted) into out
// (kPlanNumberBytes): 0 when the index is not numbered (out " -"), else 1.
int FormPlanNumber(char* out, const PlanNumberingSettings& settings, int k, int n);

// Numbers the current page list as one plan of kind index k; counter counts the kind's plans that
// have pages. Returns true when the plan had pages.
bool NumberPlan(const PlanNumberingSettings& settings, int k, int& counter, HWND progress);

// The run over the current field (the worker's body): stops between plans when RegistryStop is
// set; afterPlan, when given, hears the count after each plan numbered. The number of plans
// numbered.
int RunPlanNumbering(HWND progress, const std::function<void(int)>& afterPlan = {});

// ---- The dialogs (plan_numbering_dialogs.cpp) ----
// "PlanNumberBox" ("PlanRootBox" for the facility field 255) over the current field: 1 after a
// numbering run, else 0. With openField the run opens the field data itself.
int PlanNumberingCommand(HWND parent, int openField);
INT_PTR CALLBACK PlanNumberingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "PlanNumberGenBox": starts the worker and closes when it has ended.
INT_PTR CALLBACK PlanNumberingProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void StartPlanNumberingThread(HWND progress);

}  // namespace plannumbering
