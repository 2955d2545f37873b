// The list state "DataList.Sta" (695 bytes) beside the list page store: the current list kind and
// page, the name of a list run's error report and the settings of the lists main dialog (the
// switches of the 20 list kinds, lines per page and form-feed switches of the text lists, the cell
// settings of the graphic lists, the printing fields and the run's progress window position). Read
// and written whole; written only when its marker is not 255.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "store/cell_settings.h"

#pragma pack(push, 1)
struct ListState {
  uint8_t marker;          // 255 unchanged since read or written, 2 changed
  uint8_t listKind;        // current graphic list kind, 1..6
  uint8_t textList;        // text list of the text view, 1..5
  int16_t page;            // current list page
  char reportName[21];     // error report of a list run
  int32_t kindSwitch[14];  // switches of the list kinds 2..15 (0 off, 1 on), see DataListKinds()
  int32_t deviceLines;     // lines per page of the text lists
  int32_t deviceCostLines;  // lines per page of the cost lists (materials: costLines)
  int32_t cableLines;
  int32_t cableCostLines;
  int32_t terminalLines;
  int32_t terminalCostLines;
  int32_t materialLines;
  int32_t costLines;
  KeretListSettings keretCells;        // cell settings of the frame list
  SzimbolListSettings szimbolCells;    // of the circuit symbol list
  EgyvonalListSettings egyvonalCells;  // of the single-line symbol list
  ElrendezListSettings elrendezCells;  // of the arrangement symbol list
  SzekrenyListSettings szekrenyCells;  // of the cabinet list
  KeszulekListSettings keszulekCells;  // of the device sheets
  uint8_t printTotalState;     // print selection state over the six list kinds (0..3)
  int32_t printPageTotal;      // pages of the six list kinds
  int32_t printSelectedTotal;  // pages selected for printing
  int32_t printOption;         // pages shown while they are printed (0/1)
  int32_t runWindowX;          // list run progress window, host client coordinates
  int32_t runWindowY;
  int32_t printWindowX;        // printing progress window
  int32_t printWindowY;
  int32_t deviceFormFeed;  // form feed before every page head but the first
  int32_t deviceCostFormFeed;
  int32_t cableFormFeed;
  int32_t cableCostFormFeed;
  int32_t terminalFormFeed;
  int32_t terminalCostFormFeed;
  int32_t materialFormFeed;
  int32_t costFormFeed;
  int32_t printOption2;        // the whole print run as one printer document (0/1)
  int32_t dbaseSwitch[4];      // switches of the dBase lists, kinds 16..19
  int32_t cabinetCostSwitch;   // kind 20
  int32_t cabinetCostLines;
  int32_t cabinetCostFormFeed;
  int32_t cabinetDbaseSwitch;  // kind 21
};
#pragma pack(pop)
static_assert(sizeof(ListState) == 695, "DataList.Sta");
static_assert(offsetof(ListState, page) == 3, "page");
static_assert(offsetof(ListState, reportName) == 5, "report name");
static_assert(offsetof(ListState, deviceLines) == 82, "device lines");
static_assert(offsetof(ListState, cableLines) == 90, "cable lines");
static_assert(offsetof(ListState, terminalLines) == 98, "terminal lines");
static_assert(offsetof(ListState, materialLines) == 106, "material lines");
static_assert(offsetof(ListState, costLines) == 110, "cost lines");
static_assert(offsetof(ListState, deviceFormFeed) == 627, "device form feed");
static_assert(offsetof(ListState, costFormFeed) == 655, "cost form feed");
static_assert(offsetof(ListState, textList) == 2 && offsetof(ListState, kindSwitch) == 26, "switches");
static_assert(offsetof(ListState, keretCells) == 114 && offsetof(ListState, szimbolCells) == 140 &&
                  offsetof(ListState, egyvonalCells) == 175 && offsetof(ListState, elrendezCells) == 181 &&
                  offsetof(ListState, szekrenyCells) == 303 && offsetof(ListState, keszulekCells) == 413,
              "cell settings");
static_assert(offsetof(ListState, printTotalState) == 598 && offsetof(ListState, printPageTotal) == 599 &&
                  offsetof(ListState, printSelectedTotal) == 603 && offsetof(ListState, printOption) == 607 &&
                  offsetof(ListState, runWindowX) == 611 && offsetof(ListState, runWindowY) == 615 &&
                  offsetof(ListState, printWindowX) == 619 && offsetof(ListState, printWindowY) == 623 &&
                  offsetof(ListState, printOption2) == 659,
              "printing");
static_assert(offsetof(ListState, dbaseSwitch) == 663 && offsetof(ListState, cabinetCostSwitch) == 679 &&
                  offsetof(ListState, cabinetDbaseSwitch) == 691,
              "dBase and cabinet switches");
static_assert(offsetof(ListState, deviceCostLines) == 86 && offsetof(ListState, cableCostLines) == 94 &&
                  offsetof(ListState, terminalCostLines) == 102 && offsetof(ListState, deviceCostFormFeed) == 631 &&
                  offsetof(ListState, cableCostFormFeed) == 639 && offsetof(ListState, terminalCostFormFeed) == 647 &&
                  offsetof(ListState, cabinetCostLines) == 683 && offsetof(ListState, cabinetCostFormFeed) == 687,
              "cost list pages");

namespace listora {

constexpr uint8_t kStateUnchanged = 255;
constexpr uint8_t kStateChanged = 2;
constexpr int kListKinds = 6;

constexpr int kMinListLines = 10;
constexpr int kMaxListLines = 256;
constexpr int kTextLists = 5;

// An integer of the packed block by its offset (0 outside the block; a write there is ignored).
int32_t ListStateIntAt(const ListState& state, size_t offset);
void SetListStateIntAt(ListState& state, size_t offset, int32_t value);

// The module's list state (defaults before the file is read).
ListState& State();
// The defaults of a block (no file): marker 255, page set 1, text list 1, page 1, report name
// "DataListError", every switch on, 80 lines per page with form feed, printing option 1, both
// progress windows at 50, 50; the cell settings of the graphic lists at theirs.
void SetDataListSettingsDefaults(ListState& state);
// The module's block to its defaults.
void ResetListState();
// Brings every field of a read block into its range: page set 1..6, text list 1..5, page 1..limit,
// the report name ended within its field, switches and form feeds 0/1 (else 1), lines 10..256,
// the cell settings as CheckCellSettings brings them.
// Returns true when a field had to be changed.
bool CheckDataListSettings(ListState& state, int pageLimit);
// The former name of the range check (page set and page), kept for its callers.
inline void BringListStateIntoRange(ListState& state, int pageLimit) { CheckDataListSettings(state, pageLimit); }

}  // namespace listora

// Sets the report name to string 221, reads "DataList.Sta" of the list subfolder (kind and page
// brought into range) and puts its kind and page into the plan state (plan kind 14); the block is
// marked unchanged.
void LoadListState(void);
// Saves the current list page and its title block, closes the list page store, keeps the current
// page (the marker set to 2 when it changed) and writes "DataList.Sta" when its marker is not 255.
void SaveListState(void);
