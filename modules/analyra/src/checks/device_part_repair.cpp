// The per-page device part repair of the check run: every part anchored on the loaded page has
// its recorded page, cell and rotation taken from the grid, the cells of its symbol frame marked
// again, and a part its device does not have removed from the grid; a page connection that names
// a target page but no field gets the current field. Only the loaded page's grid and the part and
// box tables change; the page pass saves the page.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>

#include "checks/check_run.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/devices/part_placement.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/project_settings_record.h"
#include "run/analysis_run.h"
#include "search/search_work.h"
#include "shell/analysis_texts.h"

namespace analyra {

namespace {

constexpr int kPartRecordCorrected = 643;
constexpr int kPartNotOfDevice = 647;
constexpr int kPartCellsRemovedText = 434;
constexpr int kBoxCellsRemovedText = 435;
constexpr int kPageConnectionCode = 506;
constexpr uint32_t kCellCodeMask = 0x1FE;
constexpr uint32_t kHaloRepairedBits = 0xFu << 16;  // connection point, anchor, rotation
constexpr double kCellPitch = 5.0;
constexpr int kPartCellMarker = 2;
constexpr int kConnectPointMarker = 4;

bool PartRepairDisplay() { return AnalysisRun().displayActive; }

int PartRepairUnit() { return common::Stores().fieldUnit; }

// "<device label> +<place and panel of the cell> - <device name>", with " /(part)" when part > 0.
std::string PartRepairLine(int rowBase, int column, int part) {
  int panel = 0;
  const int place = sheet::GetCellPlaceNumber(rowBase, column, nullptr, &panel);
  char designation[64] = {};
  MakePlacePanelName(0, place, panel, designation);
  const DeviceWorkRecord& w = common::CurrentDevice();
  std::string line = std::string(AnalysisText('H', 158)) + " +" + designation + " - " +
                     std::string(w.designation, strnlen(w.designation, sizeof w.designation));
  if (part > 0) {
    char tail[24];
    snprintf(tail, sizeof tail, " /(%i)", part);
    line += tail;
  }
  return line;
}

void PartRepairText(const std::string& line) { WriteErrorReportLine(REPORT_CONTINUATION, line.c_str()); }

int PartRepairCurrentPage() { return common::CurrentPlanPage(); }

}  // namespace

void SetCellDevicePart(int device, int part, int anchor, int border, int box, int rotation, int column, int row) {
  using namespace schemora;
  uint32_t halo = HaloOf(column, row) & ~kHaloRepairedBits;
  halo |= kHaloElement | (static_cast<uint32_t>(rotation & 3) << 18) | (anchor ? kHaloOrigin : 0u);
  uint32_t leir = static_cast<uint32_t>((device * 256 + part) * 2);
  if (box)
    leir |= border ? (kLeirBox | kLeirEdge) : kLeirBox;
  else if (border)
    leir |= kLeirEdge;
  sheet::SetCellWord(sheet::Plane::Halo, column, row, halo);
  sheet::SetCellWord(sheet::Plane::Leir, column, row, leir);
}

void ReportDevicePartCell(int device, int rowBase, int column, int row) {
  (void)device;
  WriteErrorReportMessage(kPartRecordCorrected, PartRepairCurrentPage(), column, row);
  const std::string line = PartRepairLine(rowBase, column, 0);
  PartRepairText(line);
  if (common::PageRunTextsOn()) SetProgressItemText(line.c_str());
  if (PartRepairDisplay()) schemora::RedrawCellSymbol(1, column, row);
}

void RemoveDevicePartFromGrid(int device, int part, int rowBase, int column, int row) {
  using namespace schemora;
  (void)rowBase;
  auto holds = [&](int c, int r) {
    return c >= 0 && c < kGridColumns && r >= 0 && r < kGridRows && IsElementCell(c, r) && CellDevice(c, r) == device &&
           CellPart(c, r) == part;
  };
  if (device == 0 || part == 0 || part > DEVICE_SYMBOL_PARTS || !holds(column, row)) return;
  // The part's rectangle: down from the cell, then left and right along that row, then up from the
  // right end.
  int bottom = row;
  while (holds(column, bottom + 1)) ++bottom;
  int left = column, right = column;
  while (holds(left - 1, bottom)) --left;
  while (holds(right + 1, bottom)) ++right;
  int top = bottom;
  while (holds(right, top - 1)) --top;
  const bool box = (LeirOf(column, row) & kLeirBox) != 0;
  if (PartRepairDisplay()) {
    if (const ProjectSettingsRecord* s = common::Module().settings) {
      DrawPoint corners[4] = {};
      PageGridCellToPoint(left, top, &corners[0].x, &corners[0].y);
      PageGridCellToPoint(right, top, &corners[1].x, &corners[1].y);
      PageGridCellToPoint(right, bottom, &corners[2].x, &corners[2].y);
      PageGridCellToPoint(left, bottom, &corners[3].x, &corners[3].y);
      ScreenON();
      SetLine(&s->place_border_line_style, 4, corners);
      FillLineDraw(1);
      ScreenOFF();
    }
  }
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) {
      if (box) {
        sheet::SetCellWord(sheet::Plane::Leir, c, r, kLeirBox);
      } else {
        sheet::SetCellBits(sheet::Plane::Halo, c, r, kHaloElement | kHaloRepairedBits, 0);
        sheet::SetCellWord(sheet::Plane::Leir, c, r, 0);
      }
    }
  PartRepairText(SearchModuleText(box ? kBoxCellsRemovedText : kPartCellsRemovedText, ""));
}

void RepairDevicePartArea(int device, int partIndex, int rowBase, int column, int row) {
  using namespace schemora;
  const DevicePartRecord& part = common::CurrentParts().parts[partIndex];
  if (LoadSymbolFrame(common::kCircuitSymbolUnit, part.symbolNumber) != 0) return;
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  const int rotation = CellRotation(column, row);
  double ax = 0, ay = 0;
  PageGridCellToPoint(column, row, &ax, &ay);
  double x1 = ax + frame.frame.left[rotation], x2 = ax + frame.frame.right[rotation];
  double y1 = ay + frame.frame.lower[rotation], y2 = ay + frame.frame.upper[rotation];
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (double x = x1; x <= x2; x += kCellPitch)
    for (double y = y1; y <= y2; y += kCellPitch) {
      int c = 0, r = 0;
      PointToPageGridCell(x, y, &c, &r);
      const int otherDevice = CellDevice(c, r), otherPart = CellPart(c, r);
      if (IsElementCell(c, r)) {
        const bool keep = (LeirOf(c, r) & kLeirBox) != 0 ||
                          (otherDevice == 0 && (otherPart == 0 || otherPart != part.symbolNumber)) ||
                          (otherDevice == device && otherPart == partIndex + 1);
        if (keep) continue;
      }
      const bool heldByAnother = IsElementCell(c, r) && otherDevice != 0;
      const bool border = x == x1 || x == x2 || y == y1 || y == y2;
      SetCellDevicePart(device, partIndex + 1, c == column && r == row, border, 0, rotation, c, r);
      if (PartRepairDisplay()) DrawGridMarkerSymbol(c, r, kPartCellMarker);
      ReportDevicePartCell(device, rowBase, c, r);
      char line[120];
      snprintf(line, sizeof line, "  K\xe9sz\xfcl\xe9k Id=%i. R\xe9sz:%i.", device, partIndex + 1);
      PartRepairText(line);
      if (heldByAnother) {
        snprintf(line, sizeof line, "   El\xf5z\xf5 k\xe9sz\xfcl\xe9k Id=%i. R\xe9sz:%i.", otherDevice, otherPart);
        PartRepairText(line);
        PartRepairText("     Ha az el\xf5z\xf5 k\xe9sz\xfcl\xe9kr\xe9sz szint\xe9n ezen a ponton elhelyezett, akkor a hiba "
                       "jav\xedt\xe1sa eredm\xe9nytelen!");
        PartRepairText("     T\xfal k\xf6zel vannak egym\xe1shoz!");
      }
      const int points = std::clamp<int>(frame.connectPointCount, 0, FRAME_CONNECT_POINTS);
      for (int k = 0; k < points; ++k)
        if (ax + frame.connectPoints[k].position[rotation][0] == x && ay + frame.connectPoints[k].position[rotation][1] == y) {
          sheet::SetCellBits(sheet::Plane::Halo, c, r, kHaloConnectPoint, kHaloConnectPoint);
          if (PartRepairDisplay()) DrawGridMarkerSymbol(c, r, kConnectPointMarker);
        }
    }
}

void RepairDevicePartAtCell(int rowBase, int column, int row) {
  using namespace schemora;
  const int part = CellPart(column, row);
  if (!(HaloOf(column, row) & kHaloOrigin) || part < 1 || part > DEVICE_SYMBOL_PARTS) return;
  const int device = CellDevice(column, row);
  const bool box = (LeirOf(column, row) & kLeirBox) != 0;
  if (ReadDeviceWorkRecord(PartRepairUnit(), device, box ? 0 : 1, box ? 1 : 0) < 0) return;
  std::string line = PartRepairLine(rowBase, column, part);
  if (common::PageRunTextsOn()) SetProgressItemText(line.c_str());
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int page = PartRepairCurrentPage();
  if (box) {
    DeviceBoxPart& b = common::CurrentBoxes().boxes[part - 1];
    if (b.column == column && b.row == row && b.pageNumber == page) return;
    b.column = static_cast<int16_t>(column);
    b.row = static_cast<int16_t>(row);
    b.pageNumber = static_cast<int16_t>(page);
    WriteErrorReportMessage(kPartRecordCorrected, page, column, row);
    PartRepairText(line);
    if (PartRepairDisplay()) RedrawCellSymbol(1, column, row);
    if (!(w.terminalPointCount > 0 && b.state > 0)) {
      WriteErrorReportMessage(kPartNotOfDevice, -1, 0, 0);
      PartRepairText(line);
      RemoveDevicePartFromGrid(device, part, rowBase, column, row);
    }
  } else {
    RepairDevicePartArea(device, part - 1, rowBase, column, row);
    DevicePartRecord& p = common::CurrentParts().parts[part - 1];
    const int rotation = CellRotation(column, row);
    const int recorded = p.rotation >= 0 && p.rotation <= 2 ? p.rotation : 3;
    if (p.column == column && p.row == row && p.pageNumber == page && recorded == rotation) return;
    if (recorded != rotation) {
      SetDevicePartPlacement(column, row, part - 1, rotation);
      line += " ---> Forgat\xe1s \xe9rt\xe9k jav\xedt\xe1sa!";
    }
    p.column = static_cast<int16_t>(column);
    p.row = static_cast<int16_t>(row);
    p.pageNumber = static_cast<int16_t>(page);
    WriteErrorReportMessage(kPartRecordCorrected, page, column, row);
    PartRepairText(line);
    if (PartRepairDisplay()) RedrawCellSymbol(1, column, row);
    if (part > w.symbolPartCount || p.state <= 0) {
      WriteErrorReportMessage(kPartNotOfDevice, -1, 0, 0);
      PartRepairText(line);
      RemoveDevicePartFromGrid(device, part, rowBase, column, row);
    }
  }
  WriteDeviceWorkRecord(PartRepairUnit(), device, 0, box ? 0 : 1, box ? 1 : 0);
}

void RepairDevicePartsOnPage() {
  using namespace schemora;
  DrawingDataAdress(0);
  const ProjectSettingsRecord* s = common::Module().settings;
  const int field = s ? s->current_field : 0;
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      if (!common::PageRunMayGoOn()) return;
      if (!IsElementCell(column, row)) continue;
      RepairDevicePartAtCell(row * kGridColumns, column, row);
      // A page connection that names a target page but no field: the current field.
      const uint32_t wire = WireOf(column, row);
      const int connectionField = static_cast<int>(wire & 0x7F) | ((KiegOf(column, row) >> 31) << 7);
      if (IsElementCell(column, row) && (LeirOf(column, row) & kCellCodeMask) == kPageConnectionCode &&
          ((wire >> 7) & 0x1FF) != 0 && connectionField == 0 && field > 0) {
        sheet::SetCellBits(sheet::Plane::Wire, column, row, 0x7F, static_cast<uint32_t>(field & 0x7F));
        sheet::SetCellBits(sheet::Plane::Kieg, column, row, 1u << 31, static_cast<uint32_t>((field >> 7) & 1) << 31);
      }
    }
  StepPageProgressBar(1);
}

}  // namespace analyra
