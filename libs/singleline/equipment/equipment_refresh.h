// The refresh run over every single-line page of the current plan (button 1623 of the equipment
// list): each equipment and each plain single-line symbol is checked against its symbol store and
// its device record and drawn again from the store, records whose placement no longer matches the
// drawing take the drawing's, a second drawing of a device is deleted, devices drawn on no page
// lose their placement, label templates are applied again, and every finding goes into the
// report "Refresh" of the current field.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace linova {

// Findings of the run (message codes of the report).
enum RefreshFinding {
  kRefreshNoSymbol = 301,
  kRefreshEmptySymbolName = 302,
  kRefreshSymbolNameRecorded = 303,
  kRefreshSymbolNameDiffers = 304,
  kRefreshDeviceWithoutSymbol = 305,
  kRefreshDuplicate = 306,
  kRefreshMoved = 307,
  kRefreshPlainNoSymbol = 308,
  kRefreshPlainEmptyName = 309,
  kRefreshPlainNameTaken = 310,
  kRefreshPlainNameDiffers = 311,
  kRefreshNotShown = 312,
  kRefreshTemplateApplied = 313,
};
constexpr char kRefreshReportName[] = "Refresh";
// The module code of the report's locator lines (the log viewer's jump into this module).
constexpr int kRefreshLocatorModule = 3;

// The devices met on the pages during one run, by device number 1..4090. A number outside that
// range is never used as an index: it is never met.
constexpr int kRefreshTrackedDevices = 4090;
class RefreshSeenDevices {
 public:
  void Clear();
  bool Seen(int device) const;
  void Mark(int device);
  static bool Tracked(int device) { return device >= 1 && device <= kRefreshTrackedDevices; }

 private:
  uint8_t seen_[kRefreshTrackedDevices + 1] = {};
};

// The run, with the label templates' working copy as read; owner is the dialog whose label
// sample follows the run. The report cannot be opened: nothing is changed. The page shown before
// is shown again at the end.
void RefreshSingleLineEquipment(HWND owner);

}  // namespace linova
