// The two checks of the current device's terminal names: names that clash (symbol-part terminals
// among themselves and with the terminal points) and names that are cut when composed with the
// prefix of their sub-device.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"

namespace {

using namespace common;

constexpr size_t kMaxLine = 259;

struct NamedTerminal {
  int part;      // 0-based part, or -1 for a terminal point
  int index;     // terminal of the part, or the point
  std::string name;
};

std::string Ref(const NamedTerminal& t) {
  char text[32];
  if (t.part >= 0) {
    snprintf(text, sizeof text, "[%i][%i]", t.part + 1, t.index + 1);
  } else {
    snprintf(text, sizeof text, "[%i]", t.index + 1);
  }
  return text;
}

void Report(TerminalReportProc report, std::string line) {
  if (!report) return;
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  report(0, line.c_str());
}

int PartCount() { return std::min(std::max<int>(CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS); }
int PointCount() { return std::min(std::max<int>(CurrentDevice().terminalPointCount, 0), DEVICE_TERMINAL_POINTS); }
int TerminalCount(const DevicePartRecord& p) { return std::min(std::max<int>(p.terminalCount, 0), DEVICE_PART_TERMINALS); }

std::vector<NamedTerminal> PartTerminals() {
  std::vector<NamedTerminal> out;
  for (int g = 0; g < PartCount(); ++g) {
    const DevicePartRecord& p = CurrentParts().parts[g];
    for (int l = 0; l < TerminalCount(p); ++l) {
      char name[9] = {0};
      ShownTerminalName(g, 0, p.terminals[l].name, name, nullptr);
      out.push_back({g, l, name});
    }
  }
  return out;
}

// The points a part terminal is compared with: all points of a typed device, and of a typeless one
// those up to the last point that a box part owns.
std::vector<NamedTerminal> Points(bool typed) {
  int count = PointCount();
  if (!typed) {
    int last = -1;
    for (int k = 0; k < count; ++k)
      if (CurrentBoxes().points[k].ownerBox >= 1) last = k;
    count = last + 1;
  }
  std::vector<NamedTerminal> out;
  for (int k = 0; k < count; ++k) {
    char name[9] = {0};
    ShownTerminalName(k, 1, CurrentBoxes().points[k].name, name, nullptr);
    out.push_back({-1, k, name});
  }
  return out;
}

// Each clash with its line; stops at the first one when asked to. True when a clash was found.
bool CompareSets(const std::vector<NamedTerminal>& from, const std::vector<NamedTerminal>& with, bool checkOnly,
                 TerminalReportProc report, const DuplicateNameCounts& counts) {
  bool found = false;
  for (const NamedTerminal& a : from) {
    for (const NamedTerminal& b : with) {
      if (a.part == b.part && a.index == b.index) continue;
      if (a.name != b.name) continue;
      if (counts && !counts(a.part, a.index)) continue;
      found = true;
      if (checkOnly) return true;
      Report(report, Ref(a) + " :" + a.name + " <---> :" + b.name + " " + Ref(b));
    }
  }
  return found;
}

}  // namespace

int ReportDuplicateTerminalNames(int checkOnly, TerminalReportProc report) {
  if (common::DeviceRoutines().duplicateCheckByAnswer) {
    const uint8_t answer = CurrentDevice().value_14268;
    if (!(answer & 1) || (answer & 2)) return 0;
  }
  return common::ReportDuplicateTerminalNamesWhere(checkOnly, report, nullptr);
}

int common::ReportDuplicateTerminalNamesWhere(int checkOnly, TerminalReportProc report,
                                              const DuplicateNameCounts& counts) {
  const bool typed = CurrentDevice().typeReference > 0;
  const std::vector<NamedTerminal> terminals = PartTerminals();
  const std::vector<NamedTerminal> points = Points(typed);
  bool found = CompareSets(terminals, terminals, checkOnly, report, counts);
  if (found && checkOnly) return 1;
  found = CompareSets(terminals, points, checkOnly, report, counts) || found;
  if (found && checkOnly) return 1;
  if (typed && !points.empty()) {
    found = CompareSets(points, points, checkOnly, report, counts) || found;
    if (found && checkOnly) return 1;
    found = CompareSets(points, terminals, checkOnly, report, counts) || found;
  }
  return found ? 1 : 0;
}

int ReportTruncatedTerminalNames(int checkOnly, TerminalReportProc report) {
  const char separator = TerminalSeparator();
  bool found = false;
  // Parts not in use take their terminal count from their symbol's frame.
  for (int g = 0; g < PartCount(); ++g) {
    DevicePartRecord& p = CurrentParts().parts[g];
    if (p.state > 0 || p.symbolNumber <= 0) continue;
    LoadSymbolFrame(kCircuitSymbolUnit, p.symbolNumber);
    p.terminalCount = FrameWorkRecord().connectPointCount;
  }
  auto check = [&](const char* stored, const char* prefix, const std::string& ref) {
    char name[9] = {0};
    strncpy(name, stored, 8);
    char composed[9] = {0};
    if (!ComposeTerminalName(composed, prefix, name)) return false;
    found = true;
    if (checkOnly) return true;
    std::string line = ref + " :" + composed + " ---> :" + prefix;
    if (line.size() < kMaxLine && separator) line += separator;
    Report(report, line + name);
    return false;
  };
  for (int g = 0; g < PartCount(); ++g) {
    char prefix[7] = {0};
    if (!GetSubDevicePrefix(g, 0, prefix)) continue;
    const DevicePartRecord& p = CurrentParts().parts[g];
    for (int j = 1; j <= TerminalCount(p); ++j) {
      char ref[32];
      snprintf(ref, sizeof ref, "[%i][%i]", g + 1, j);
      if (check(p.terminals[j - 1].name, prefix, ref)) return 1;
    }
  }
  for (int k = 0; k < PointCount(); ++k) {
    char prefix[7] = {0};
    if (!GetSubDevicePrefix(k, 1, prefix)) continue;
    char ref[32];
    snprintf(ref, sizeof ref, "[%i]", k + 1);
    if (check(CurrentBoxes().points[k].name, prefix, ref)) return 1;
  }
  return found ? 1 : 0;
}
