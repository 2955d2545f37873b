// The placements of the plan's devices against the page grids, after the check run's page pass:
// every recorded part position is looked up in the grid of its page (each page loaded once, grid
// only), a position the grid no longer holds is cleared with its part drawing, the device takes
// the mounting place all its parts share, and a device left with nothing placed is deleted.
//
// A page whose grid cannot be read is reported once; its parts count as placed (nothing of a
// device with a part there is cleared, nor is the device deleted). A deletion writes the group's
// items without the device first and deletes the device's element last: a run that ends between
// the two leaves an element no group names, never a group item naming a missing device.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>

#include <tabulon.h>

#include "checks/check_run.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/devices/device_status.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/logical_page_store.h"
#include "run/analysis_run.h"
#include "search/search_work.h"
#include "shell/analysis_texts.h"

namespace analyra {

namespace {

constexpr int kPlacementsProgressText = 415;
constexpr int kPlaceOfPartsText = 159;
constexpr int kDevicePlaceCorrected = 450;
constexpr int kPartInOtherPlace = 640;
constexpr int kPartPositionLost = 645;
constexpr int kDeviceDeleted = 646;
constexpr int kPageNotReadable = 3998;
constexpr int kLastSymbolNumber = 4096;
constexpr int kFirstBoxSegment = 251;
constexpr int kFirstPartSegment = 3;

// The pages of the check: the one loaded and those whose grid could not be read.
struct PlacementPages {
  int loaded = 0;
  std::set<int> unreadable;
};

// The place and panel that parts have where the device has another; -1 none.
struct PlacementCandidate {
  int place = -1;
  int panel = -1;
  bool Given() const { return place >= 0 && panel >= 0; }
};

std::string PlacementPlace(int place, int panel) {
  char text[64] = {};
  MakePlacePanelName(1, place, panel, text);
  return text;
}

std::string PlacementDeviceName(const DeviceWorkRecord& w) {
  return std::string(w.designation, strnlen(w.designation, sizeof w.designation));
}

std::string PlacementPartLine(int number) {
  char text[24];
  snprintf(text, sizeof text, " /(%i)", number);
  return CheckDeviceLine(common::CurrentDevice()) + text;
}

// The grid of the page, loaded when it is not the one loaded; false when it cannot be read (the
// page reported the first time).
bool PlacementPageReadable(PlacementPages& pages, int page) {
  if (pages.unreadable.count(page)) return false;
  if (pages.loaded == page) return true;
  if (LoadAnalysisPage(page, 0, 0) == sheet::kStoreFailed) {
    pages.loaded = 0;
    pages.unreadable.insert(page);
    WriteErrorReportMessage(kPageNotReadable, page, 0, 0);
    char line[80];
    snprintf(line, sizeof line, "   -%i. lap", page);
    WriteErrorReportLine(REPORT_CONTINUATION, line);
    return false;
  }
  pages.loaded = page;
  return true;
}

// Part `number` (1-based) of the current device found where its record says: true found (or on a
// page that cannot be read), false when its position is lost.
template <class Part>
bool PlacementPartIsPlaced(PlacementPages& pages, const Part& part, int number, int device) {
  // Columns 0..79 and rows 0..49 are the grid: a column of 80 would read the next row's cell.
  if (part.pageNumber < 1 || part.pageNumber > AnalysisRun().pageCount || part.column < 0 ||
      part.column >= kGridColumns || part.row < 0 || part.row >= kGridRows)
    return false;
  if (!PlacementPageReadable(pages, part.pageNumber)) return true;
  if (common::PageRunTextsOn()) SetProgressItemText(PlacementPartLine(number).c_str());
  return FindDevicePartOnPage(part.row, part.column, number - 1, device) == 1;
}

// A lost position: 645 at the recorded cell, the position cleared and the part's drawing emptied.
template <class Part>
void PlacementClearLostPart(Part& part, int number, int segment, int device) {
  WriteErrorReportMessage(kPartPositionLost, part.pageNumber, part.column, part.row);
  WriteErrorReportLine(REPORT_CONTINUATION, PlacementPartLine(number).c_str());
  part.pageNumber = part.column = part.row = 0;
  part.placeNumber = 0;
  part.panelNumber = 0;
  const char none = 0;
  DataBaseSegmensWrite(common::Stores().fieldUnit, 3, device, segment, &none, 0);
}

// A placed part in another place or panel than its device: 640 and its line; the first such part
// gives the candidate when the parts may give one.
template <class Part>
void PlacementCheckPartPlace(const Part& part, PlacementCandidate& candidate, bool mayGive) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  if (part.placeNumber == w.placeNumber && part.panelNumber == w.panelNumber) return;
  WriteErrorReportMessage(kPartInOtherPlace, part.pageNumber, part.column, part.row);
  const std::string line = SearchModuleText(kPlaceOfPartsText, "") + PlacementPlace(w.placeNumber, w.panelNumber) + " (" +
                           PlacementPlace(part.placeNumber, part.panelNumber) + "!) -" + PlacementDeviceName(w);
  WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
  if (mayGive && !candidate.Given()) {
    candidate.place = part.placeNumber;
    candidate.panel = part.panelNumber;
  }
}

template <class Part>
bool PlacementPartsShare(const Part* parts, int count, const PlacementCandidate& candidate) {
  for (int i = 0; i < count; ++i)
    if (parts[i].state > 0 && (parts[i].placeNumber != candidate.place || parts[i].panelNumber != candidate.panel))
      return false;
  return true;
}

// The symbol parts, then the box parts of the current device: the parts found, the positions
// cleared (and their tables written), the place candidate.
int PlacementCheckParts(PlacementPages& pages, int device, PlacementCandidate& candidate) {
  common::DeviceModelState& s = common::Devices();
  DeviceWorkRecord& w = s.work;
  const int unit = common::Stores().fieldUnit;
  int found = 0;
  int cleared = 0;
  const int parts = std::clamp<int>(w.symbolPartCount, 0, DEVICE_SYMBOL_PARTS);
  for (int p = 1; p <= parts; ++p) {
    DevicePartRecord& part = s.parts.parts[p - 1];
    bool lost = false;
    if (part.symbolNumber > kLastSymbolNumber) {
      part.symbolNumber = 0;
      part.state = 0;
      lost = true;
    } else if (part.state <= 0) {
      continue;
    } else if (!PlacementPartIsPlaced(pages, part, p, device)) {
      part.state = 0;
      lost = true;
    }
    if (lost) {
      PlacementClearLostPart(part, p, p + kFirstPartSegment, device);
      ++cleared;
      continue;
    }
    ++found;
    PlacementCheckPartPlace(part, candidate, true);
  }
  const bool symbolCandidate = candidate.Given();
  if (cleared > 0) WriteDeviceWorkRecord(unit, device, 0, 1, 0);
  if (w.terminalPointCount <= 0) return found;
  cleared = 0;
  for (int q = 1; q <= DEVICE_BOX_PARTS; ++q) {
    DeviceBoxPart& box = s.boxes.boxes[q - 1];
    if (box.state <= 0) continue;
    if (PlacementPartIsPlaced(pages, box, q, device)) {
      ++found;
      PlacementCheckPartPlace(box, candidate, !symbolCandidate);
      continue;
    }
    box.state = 0;
    PlacementClearLostPart(box, q, q + kFirstBoxSegment, device);
    // The terminal points of the box part no longer belong to it.
    for (DeviceTerminalPoint& point : s.boxes.points)
      if (point.ownerBox == q) point.ownerBox = point.side = point.position = -1;
    ++cleared;
  }
  if (cleared > 0) WriteDeviceWorkRecord(unit, device, 0, 0, 1);
  return found;
}

// The group's items written back as the check holds them; false when that failed.
bool WritePlacementGroup(const CheckDeviceGroup& group) {
  common::DeviceModelState& s = common::Devices();
  s.groupCount = static_cast<int>(std::min<size_t>(group.items.size(), DESIGNATION_GROUP_ITEMS));
  std::copy(group.items.begin(), group.items.begin() + s.groupCount, s.group);
  return WriteDeviceGroupItems(common::Stores().fieldUnit, group.element) >= 0;
}

void CheckOneDevicePlacement(PlacementPages& pages, CheckDeviceGroup& group, DesignationGroupItem& item) {
  const int unit = common::Stores().fieldUnit;
  const int device = item.device;
  // A device that cannot be read stays as it is (the read has reported it).
  if (ReadDeviceWorkRecord(unit, device, 1, 1) < 0) return;
  DeviceWorkRecord& w = common::CurrentDevice();
  PlacementCandidate candidate;
  const int found = PlacementCheckParts(pages, device, candidate);
  if (candidate.Given()) {
    const common::DeviceModelState& s = common::Devices();
    const bool shared = PlacementPartsShare(s.parts.parts, std::clamp<int>(w.symbolPartCount, 0, DEVICE_SYMBOL_PARTS), candidate) &&
                        (w.terminalPointCount <= 0 || PlacementPartsShare(s.boxes.boxes, DEVICE_BOX_PARTS, candidate));
    if (shared) {
      w.placeNumber = static_cast<int16_t>(candidate.place);
      w.panelNumber = static_cast<int16_t>(candidate.panel);
      WriteErrorReportMessage(kDevicePlaceCorrected, -1, 0, 0);
      const std::string line = std::string(AnalysisText('H', 158)) + ": " + PlacementPlace(candidate.place, candidate.panel) +
                               "-" + PlacementDeviceName(w);
      WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
      WriteDeviceWorkRecord(unit, device, 1, 0, 0);
      item.place = candidate.place;
      item.panel = candidate.panel;
      group.changed = true;
    }
  }
  if (found > 0) return;
  // Placed on a single-line or cover page, or through its protection-and-control references: it
  // stays.
  if (w.singleLineSymbol > 0 && w.equipmentPage > 0) return;
  if (common::ProtectionControlReferencePage(w) > 0) return;
  const std::string line = CheckDeviceLine(w);
  const DesignationGroupItem kept = item;
  item = DesignationGroupItem();
  if (!WritePlacementGroup(group)) {
    item = kept;  // the group still names the device, whose element stays
    return;
  }
  DataBaseDeleteElem(unit, 3, device);
  WriteErrorReportMessage(kDeviceDeleted, -1, 0, 0);
  WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
  if (common::PageRunTextsOn()) SetProgressItemText(line.c_str());
}

}  // namespace

void CheckDevicePlacements() {
  SetProgressMessageText(SearchModuleText(kPlacementsProgressText, "").c_str());
  PlacementPages pages;
  ForEachCheckDevice([&pages](CheckDeviceGroup& group,
                              DesignationGroupItem& item) { CheckOneDevicePlacement(pages, group, item); },
                     [](CheckDeviceGroup& group) {
                       if (group.changed) WritePlacementGroup(group);
                       StepPageProgressBar(1);
                     });
}

int FindDevicePartOnPage(int row, int column, int part, int device) {
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return -1;
  if (AnalysisRun().displayActive) schemora::RedrawCellSymbol(1, column, row);
  auto holds = [&](int c, int r) { return schemora::CellDevice(c, r) == device && schemora::CellPart(c, r) == part + 1; };
  if (schemora::IsElementCell(column, row) && holds(column, row)) return 1;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c)
      if ((schemora::HaloOf(c, r) & (schemora::kHaloElement | schemora::kHaloOrigin)) ==
              (schemora::kHaloElement | schemora::kHaloOrigin) &&
          holds(c, r))
        return 2;
  return -1;
}

}  // namespace analyra
