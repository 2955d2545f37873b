// The terminal points of a box part placed again (see box_terminal_reassign.h).
#include "box_terminal_reassign.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/devices/device_model.h"
#include "device_work_state.h"

namespace schemora {

namespace {

constexpr int16_t kMarkedForPart = -2;

std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

void SetTerminalListBoxLine(HWND list, int line, const char* text, const char* data) {
  if (line < 0 || line >= DEVICE_TERMINAL_POINTS) return;
  const DeviceTerminalPoint& p = common::CurrentBoxes().points[line];
  char name[9] = {};
  bool cut = false;
  common::ShownTerminalName(line, 1, p.name, name, &cut);
  const std::string row = std::string(name) + "\t" + Bounded(p.description, 72) + "\t-Kijel\xf6lt........ -> [" +
                          (text ? text : "") + "]" + (data ? data : "");
  SendMessageA(list, LB_DELETESTRING, line, 0);
  SendMessageA(list, LB_INSERTSTRING, line, reinterpret_cast<LPARAM>(row.c_str()));
  SendMessageA(list, LB_SETCURSEL, line, 0);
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
