// The placed devices of one mounting place as the device modification dialogs go through them:
// the list of the place (common/fieldfiles/ PlacedDevices(); device entry i is item i + 1, item 0
// names the place), the current entry with the copy taken when it became current, the write-back
// of the dialog's edit values into the current device and its entry, and the row painter of the
// list "SetFitApList".
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/placed_device_fields.h"
#include "common/lists/list_control.h"
#include "common/project/plan_data_records.h"

namespace schemora {

// The fields of a placed-device entry the dialogs read and change.
namespace placed = common::placed;
using common::PlacedInt16;
using common::SetPlacedInt16;

constexpr int kStripEnd = 9999;
constexpr int kWriteBackQuestion = 127;

// The place's list as the dialog holds it.
struct PlaceDeviceSession {
  int place = 0;            // the place whose devices are loaded (1-based position)
  int currentItem = -1;     // the current device entry, -1 none
  int itemChanged = 0;      // the current entry was changed since it became current
  PlacedDeviceItem savedItem = {};  // the entry as it was when it became current
  bool savedListChanged = false;    // the list's changed flag at that time
  char cableableCaption[16] = "K\xe1" "belezhet\xf5....";  // string 20211 once the dialog loaded it
};
PlaceDeviceSession& PlaceDevices();

// The number of device entries of the loaded list (its count less the place's item).
int PlacedDeviceCount();
// Device entry i (0-based), or null outside the list.
PlacedDeviceItem* PlacedDeviceEntry(int i);
// The entry's bytes, for the fields above.
inline uint8_t* PlacedBytes(PlacedDeviceItem& item) { return reinterpret_cast<uint8_t*>(&item); }
std::string PlacedText(const PlacedDeviceItem& item, int offset, int size);

// Makes entry i the current one and takes its copy (the restore point of a declined write-back).
void TakePlaceDeviceCopy(int i);

// Stores the dialog's edit values (the device dialogs' working state) into the current device's
// work record and into its entry. ask: question 127 before writing (while the system's
// confirmation switch is on); final: the device is written when anything changed. Nothing without
// a current device or entry.
void WriteBackPlaceDevice(HWND dialog, int ask, int final);

// The text of one column (0..9) of a device entry's row; place is the mounting place the strip and
// panel names come from (may be null).
std::string PlaceDeviceRowText(const PlacedDeviceItem& item, int column, const MountingPlaceRecord* place);
struct PlaceDeviceRowLook {
  COLORREF background;
  COLORREF text;
};
PlaceDeviceRowLook PlaceDeviceRowColours(const PlacedDeviceItem* item, LPARAM itemData, bool selected, bool focused);
// WM_DRAWITEM of "SetFitApList": the row's item data is its device entry.
void DrawPlaceDeviceRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc, const PlacedDeviceBuffer* list);

}  // namespace schemora
