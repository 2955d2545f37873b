// Renumbering the designations (plan signs) of one designation code, or of every code, in the
// order the devices stand on the sheets: the ordering settings of [DevicePlanSignOrder], the
// designation format, the position key and the runs that collect, order and renumber the devices
// of a code, rewrite their records and part graphics and rebuild the code's device list.
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

struct PlanSignOrderSettings {
  int32_t horizontal = 0;   // 1: page, column, row; 0: page, row, column
  int32_t placeRepeat = 0;  // 1: one sequence; 0: numbers restart in every mounting place
  int32_t firstSymbol = 0;  // 1: the earliest placed part decides; 0: the first symbol part when placed
  int32_t pageInSign = 0;
  int32_t isPrefix = 0;
  int32_t isSufix = 0;
  int32_t afterClass = 0;   // 1: the page follows the code; 0: it follows the serial number
  int32_t questionIs = 0;   // 1: no confirmation before a run
  char prefix[4] = {};
  char sufix[4] = {};
};
bool operator==(const PlanSignOrderSettings& a, const PlanSignOrderSettings& b);

// The copy as stored (read from User.ini once per module load) and the copy the dialogs change.
PlanSignOrderSettings& StoredPlanSignOrder();
PlanSignOrderSettings& WorkingPlanSignOrder();
// Reads the stored copy at the first call, then copies it into the working copy.
void LoadPlanSignOrderSettings();
// The working copy becomes the stored one; only keys whose sign or text changed are written.
void SavePlanSignOrderSettings();
// Forgets the stored copy so that the next load reads User.ini again (a module load).
void ForgetPlanSignOrderSettings();
// An empty prefix or suffix switches its flag off; 1 when a flag changed.
int DropEmptyPlanSignAffixes(PlanSignOrderSettings& s);

// The designation of serial number `number` on page `page` under the working settings, at most
// 16 characters.
void FormatOrderedDesignation(const char* code, int number, int page, char out[17]);
// page x 10000 + column x 100 + row when column-wise, else page x 10000 + row x 100 + column.
int32_t PlanSignPositionKey(int horizontal, int page, int column, int row);

struct PlanSignOrderEntry {
  DesignationGroupItem item;  // as read from the list, with the old designation
  int16_t page = 0, column = 0, row = 0;
  int32_t key = 0;
  int16_t serial = 0;
  uint8_t boxPart = 0;
  int16_t partIndex = 0;
};

// The reference position of the current device (its part tables read): the first symbol part
// when it is placed and firstSymbol is 0, else the placed part with the smallest key; page 0,
// column 0, row 0 without a placed part.
void PlanSignReferencePosition(int firstSymbol, int horizontal, PlanSignOrderEntry& e);

// One run over one or every code. The stop flag is the host's run flag (1 while the run may go
// on); without a host record the run keeps its own.
struct PlanSignRun {
  HWND dialog = nullptr;
  int devices = 0;
  int changed = 0;
  int deviations = 0;
  int redraw = 0;
  int running = 0;
  std::vector<PlanSignOrderEntry> entries;
};
PlanSignRun& CurrentPlanSignRun();
void StartPlanSignRun(HWND dialog);
// Cancel or ESC during a run.
void StopPlanSignRun();
bool PlanSignRunStopped();

int CollectPlanSignOrderEntries(HWND dialog, int horizontal, int firstSymbol);
int SortAndRenumberPlanSign(HWND dialog, const char* code, int placeRepeat, int horizontal);
void AssignOrderedDesignation(const char* code, int counter, int entry, int* listChanged);
// 1 when any list or designation changed, 0 when nothing did or the run was stopped.
int RenumberPlanSign(HWND dialog, int element, const char* code, int placeRepeat, int firstSymbol, int horizontal);
int RenumberAllPlanSigns(HWND dialog, int element, int placeRepeat, int firstSymbol, int horizontal);

}  // namespace schemora
