// The list state "DataList.Sta" (695 bytes) beside the list page store: the current list kind and
// page, the name of a list run's error report and the settings of the lists main dialog (lines per
// page and form-feed switches of the text lists). Read and written whole; written only when its
// marker is not 255.
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)
struct ListState {
  uint8_t marker;          // 255 unchanged since read or written, 2 changed
  uint8_t listKind;        // current graphic list kind, 1..6
  uint8_t reserved2;
  int16_t page;            // current list page
  char reportName[21];     // error report of a list run
  uint8_t reserved26[56];
  int32_t deviceLines;     // lines per page of the text lists
  int32_t deviceCostLines;  // lines per page of the cost lists (materials: costLines)
  int32_t cableLines;
  int32_t cableCostLines;
  int32_t terminalLines;
  int32_t terminalCostLines;
  int32_t materialLines;
  int32_t costLines;
  uint8_t reserved114[513];
  int32_t deviceFormFeed;  // form feed before every page head but the first
  int32_t deviceCostFormFeed;
  int32_t cableFormFeed;
  int32_t cableCostFormFeed;
  int32_t terminalFormFeed;
  int32_t terminalCostFormFeed;
  int32_t materialFormFeed;
  int32_t costFormFeed;
  uint8_t reserved659[24];
  int32_t cabinetCostLines;
  int32_t cabinetCostFormFeed;
  uint8_t reserved691[4];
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
static_assert(offsetof(ListState, deviceCostLines) == 86 && offsetof(ListState, cableCostLines) == 94 &&
                  offsetof(ListState, terminalCostLines) == 102 && offsetof(ListState, deviceCostFormFeed) == 631 &&
                  offsetof(ListState, cableCostFormFeed) == 639 && offsetof(ListState, terminalCostFormFeed) == 647 &&
                  offsetof(ListState, cabinetCostLines) == 683 && offsetof(ListState, cabinetCostFormFeed) == 687,
              "cost list pages");

namespace listora {

constexpr uint8_t kStateUnchanged = 255;
constexpr uint8_t kStateChanged = 2;
constexpr int kListKinds = 6;

// The module's list state (defaults before the file is read).
ListState& State();
// The defaults: marker 255, kind 1, page 1, 80 lines per page, no form feed.
void ResetListState();
// Brings a list kind outside 1..6 to 1 and a page outside 1..limit to 1.
void BringListStateIntoRange(ListState& state, int pageLimit);

}  // namespace listora

// Sets the report name to string 221, reads "DataList.Sta" of the list subfolder (kind and page
// brought into range) and puts its kind and page into the plan state (plan kind 14); the block is
// marked unchanged.
void LoadListState(void);
// Saves the current list page and its title block, closes the list page store, keeps the current
// page (the marker set to 2 when it changed) and writes "DataList.Sta" when its marker is not 255.
void SaveListState(void);
