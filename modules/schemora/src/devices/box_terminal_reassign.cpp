// The terminal points of a box part placed again (see box_terminal_reassign.h).
#include "box_terminal_reassign.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>

#include "box_terminal_list.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "libs/devicedialogs/device_work_state.h"
#include "terminal_list_window.h"

namespace schemora {

namespace {

constexpr int16_t kMarkedForPart = -2;

std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

void SetTerminalListBoxLine(HWND list, int line, const char* text, const char* data) {
  if (!list || line < 0 || line >= DEVICE_TERMINAL_POINTS) return;
  LVFINDINFOA find = {};
  find.flags = LVFI_PARAM;
  find.lParam = line;
  const int row = ListView_FindItem(list, -1, &find);
  if (row < 0) return;
  // The row reads as one line: the shown name, the connection name and the mark with the name it
  // takes back; the place columns are emptied.
  const BoxTerminalRow shown = BoxTerminalRowTexts(common::CurrentBoxes(), line, common::Pages().pageOffset);
  const std::string mark =
      std::string("-Kijel\xf6lt........ -> [") + (text ? text : "") + "]" + (data ? data : "");
  const std::string empty;
  const std::string* cells[] = {&shown.name, &shown.description, &mark, &empty, &empty};
  int column = 0;
  for (const std::string* cell : cells) ListView_SetItemText(list, row, column++, const_cast<char*>(cell->c_str()));
  SelectBoxTerminalRowQuietly(list, row);
}

// By name first, then the point at the old position, then any free point; never more than the
// old copy gave the part.
int ReassignBoxPartTerminals(HWND list, const DeviceBoxTable& old, int oldCount) {
  const int part = DeviceDialog().part;
  DeviceBoxTable& now = common::CurrentBoxes();
  const int points = std::min<int>(std::max<int>(common::CurrentDevice().terminalPointCount, 0), DEVICE_TERMINAL_POINTS);
  const int olds = std::min(std::max(oldCount, 0), DEVICE_TERMINAL_POINTS);
  std::vector<bool> handed(DEVICE_TERMINAL_POINTS, false);
  int k = 0;
  for (int j = 0; j < olds; ++j) k += old.points[j].ownerBox == part;
  int m = 0;
  for (int j = 0; j < olds && m < k; ++j) {
    if (old.points[j].ownerBox != part) continue;
    for (int i = 0; i < points; ++i)
      if (now.points[i].ownerBox == 0 && strncmp(now.points[i].name, old.points[j].name, 8) == 0) {
        now.points[i].ownerBox = kMarkedForPart;
        SetTerminalListBoxLine(list, i, now.points[i].name, "");
        handed[j] = true;
        ++m;
        break;
      }
  }
  for (int i = 0; i < olds && i < points && m < k; ++i) {
    if (old.points[i].ownerBox != part || handed[i] || now.points[i].ownerBox != 0) continue;
    now.points[i].ownerBox = kMarkedForPart;
    SetTerminalListBoxLine(list, i, Bounded(old.points[i].name, 8).c_str(), " *");
    handed[i] = true;
    ++m;
  }
  for (int i = 0; i < points && m < k; ++i) {
    if (now.points[i].ownerBox != 0) continue;
    now.points[i].ownerBox = kMarkedForPart;
    SetTerminalListBoxLine(list, i, "-", " !");
    ++m;
  }
  return m;
}

}  // namespace schemora
