// The preview settings of the one-page print settings.
#include "settings/page_print_set.h"

#include <math.h>

#include <windows.h>

#include "core/ini_values.h"

namespace printel {

namespace {

// Reads and writes the preview switches and view box in one INI section. Reading starts from the
// struct's defaults and the caller's current view, then lets each usable key replace its value.
// Switches are judged one by one, but the four view coordinates are taken together or not at all.
// Writing stores the same eight keys, so a later read finds them.
constexpr char kSection[] = "PagePrintSet";
// A view coordinate beyond this (millimetres) is no drawing's.
constexpr double kLargestCoordinate = 1e9;

void Refuse(const char* iniPath, const char* key, const char* value, const char* problem, const char* instead) {
  RefuseIniValue(iniPath, kSection, key, value, problem, instead);
}

// A switch: 0 or 1; any other number reads as 1.
void ReadSwitch(const char* iniPath, const char* key, int* slot) {
  char value[64] = {0};
  if (!IniValue(iniPath, kSection, key, value, sizeof value)) return;
  long number = 0;
  if (!WholeInteger(value, &number)) {
    Refuse(iniPath, key, value, "not a number", "the default is used");
    return;
  }
  *slot = number == 0 ? 0 : 1;
}

// One view coordinate; false when the key holds something that is no coordinate.
bool ReadCoordinate(const char* iniPath, const char* key, double* slot) {
  char value[64] = {0};
  // A missing key counts as success and leaves the slot alone, so an INI holding only View.Xmax
  // combines it with the other three sides of the current view.
  if (!IniValue(iniPath, kSection, key, value, sizeof value)) return true;
  double number = 0;
  if (!WholeReal(value, &number) || !isfinite(number) || fabs(number) > kLargestCoordinate) {
    Refuse(iniPath, key, value, "not a coordinate", "the current view is used");
    return false;
  }
  *slot = number;
  return true;
}

}  // namespace

PagePrintSet ReadPagePrintSet(const char* iniPath, const DrawingView& currentView, bool alternativeMouseMode) {
  PagePrintSet set;
  set.view = currentView;
  if (iniPath && iniPath[0]) {
    ReadSwitch(iniPath, "SetMod", &set.setMod);
    ReadSwitch(iniPath, "OldSize", &set.oldSize);
    ReadSwitch(iniPath, "WorkSize", &set.workSize);
    ReadSwitch(iniPath, "XYRate", &set.xyRate);
    // The coordinates go into a copy, so a bad one cannot leave set.view half replaced.
    DrawingView view = currentView;
    bool ok = ReadCoordinate(iniPath, "View.Xmin", &view.xmin);
    // The read stands before "&& ok" so that it still runs after an earlier failure and every bad
    // coordinate is reported.
    ok = ReadCoordinate(iniPath, "View.Ymin", &view.ymin) && ok;
    ok = ReadCoordinate(iniPath, "View.Xmax", &view.xmax) && ok;
    ok = ReadCoordinate(iniPath, "View.Ymax", &view.ymax) && ok;
    if (ok && !(view.xmax > view.xmin && view.ymax > view.ymin)) {
      Refuse(iniPath, "View.Xmin", "", "the view has no area", "the current view is used");
      ok = false;
    }
    if (ok) set.view = view;
  }
  // Comes after the INI switches so that it overrides a stored 0; it also applies when there is no
  // path.
  if (alternativeMouseMode) set.setMod = 1;
  return set;
}

bool WritePagePrintSet(const char* iniPath, const PagePrintSet& set) {
  if (!iniPath || !iniPath[0]) return false;
  bool ok = WriteIniInteger(iniPath, kSection, "SetMod", set.setMod);
  // Later keys are still written after a failure, so false can mean a partly updated section.
  ok = WriteIniInteger(iniPath, kSection, "OldSize", set.oldSize) && ok;
  ok = WriteIniInteger(iniPath, kSection, "WorkSize", set.workSize) && ok;
  ok = WriteIniInteger(iniPath, kSection, "XYRate", set.xyRate) && ok;
  ok = WriteIniReal(iniPath, kSection, "View.Xmin", set.view.xmin) && ok;
  ok = WriteIniReal(iniPath, kSection, "View.Ymin", set.view.ymin) && ok;
  ok = WriteIniReal(iniPath, kSection, "View.Xmax", set.view.xmax) && ok;
  ok = WriteIniReal(iniPath, kSection, "View.Ymax", set.view.ymax) && ok;
  return ok;
}

}  // namespace printel
