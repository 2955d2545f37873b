// The field of a generated whole analysis run (see analysis_generator.h): places, devices, strip
// terminals and a screw point on top of the connection walk's page.
#include <testsupport/analysis_generator.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "common/devices/device_model.h"
#include "common/project/plan_data_records.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"

namespace testsupport {
namespace {

// Bits 0, 16 and 17 go into halo words, where bits 2 to 9 hold the place and the bits from 10 up
// the panel; bits 1 and 7 go into kieg words.
constexpr uint32_t kFieldSymbol = 1u;
constexpr uint32_t kFieldConnectPoint = 1u << 16;
constexpr uint32_t kFieldOrigin = 1u << 17;
constexpr uint32_t kFieldWireRight = 1u << 1;
constexpr uint32_t kFieldRunVertical = 1u << 7;
constexpr int kDeviceRow = 38;          // the devices' first connection row
// With at most eight devices on a page the last one stands in column 2 + 8 * 7 = 58, left of the
// screw point's branch at 64 and the bus wires from 70.
constexpr int kDevicePitch = 8;         // columns from one device to the next
constexpr int kDevicesPerGroup = 250;   // devices of one designation code group
// Below the base page's content, which ends in row 46.
constexpr int kTerminalRows[] = {47, 48};
// Column 70 is bus wire 0's, and row 43 lies inside its run from row 37 to 44.
constexpr int kScrewColumn = 70, kScrewRow = 43, kScrewBranch = 64;

uint32_t& FieldCell(uint32_t* plane, int column, int row) { return plane[row * kGridColumns + column]; }

int DeviceColumn(int k) { return 2 + kDevicePitch * k; }

}  // namespace

// Odd pages get 8 devices, even pages 7. FirstGeneratedDevice depends on this pattern, so the two
// must change together.
int GeneratedDevicesOnPage(int page) { return 7 + (page % 2); }

// Device numbers run on from page to page without gaps. The term page / 2 counts the odd pages
// before this one, which hold the eighth device: page 2 starts at 7 + 1 + 1 = 9, page 3 at 14 + 1
// + 1 = 16.
int FirstGeneratedDevice(int page) { return 7 * (page - 1) + page / 2 + 1; }

// The left and right halves of a page lie in different places, half the place count apart. With 10
// places, page 3 gives place 3 on the left and (2 + 5) % 10 + 1 = 8 on the right. The lower limit
// of 1 avoids a division by zero.
int GeneratedCellPlace(const GeneratedFieldShape& shape, int page, int column) {
  const int places = std::max(shape.places, 1);
  const int left = (page - 1) % places;
  return (column < kGridColumns / 2 ? left : (left + places / 2) % places) + 1;
}

// Panels change in bands of seven rows and start again after kGeneratedPanels; 0 stands for a
// place without panels.
int GeneratedCellPanel(const GeneratedFieldShape& shape, int place, int row) {
  return place <= shape.panelledPlaces ? 1 + (row / 7) % kGeneratedPanels : 0;
}

// The caller provides room for shape.places records. Place numbers start at 1, as
// GeneratedCellPlace returns them.
void GenerateAnalysisPlaces(const GeneratedFieldShape& shape, int field, MountingPlaceRecord* places) {
  for (int i = 0; i < shape.places; ++i) {
    MountingPlaceRecord& p = places[i];
    memset(&p, 0, sizeof p);
    // Elements are numbered 1 to 127; from the 128th place on the value is -1.
    p.list_element = i < 127 ? i + 1 : -1;
    p.field_number = static_cast<uint8_t>(field);
    p.planned_flag = 1;
    p.place_number = i + 1;
    snprintf(p.designation, sizeof p.designation, "P%i", i + 1);
    snprintf(p.name, sizeof p.name, "Place %i", i + 1);
    // The rails beyond the panels keep their default names "./I", "./J", .. (a rail not in use).
    for (int k = 0; k < kMountingPlaceRails; ++k)
      snprintf(p.panel_names[k], sizeof p.panel_names[k], "./%c%c", k < 26 ? 'A' + k : 'A' + k / 26 - 1,
               k < 26 ? '\0' : 'A' + k % 26);
    // Has to follow the default names, since it overwrites the first kGeneratedPanels of them.
    if (i < shape.panelledPlaces) {
      p.panel_kind = 2;
      for (int k = 0; k < kGeneratedPanels; ++k) snprintf(p.panel_names[k], sizeof p.panel_names[k], "P%i", k + 1);
    }
  }
}

// Fills the shared device model and then calls writers that receive only the unit and numbers, so
// the current contents of that model matter at each call. The first failed write ends the run with
// false; records written before it stay in the store.
bool WriteGeneratedDevices(const GeneratedFieldShape& shape, int unit) {
  common::DeviceModelState& model = common::Devices();
  // One less than the first device of the page after the last: 10 pages give 76 - 1 = 75 devices.
  const int last = FirstGeneratedDevice(shape.pages + 1) - 1;
  // Rounded up, so 251 devices need two groups.
  const int groups = (last + kDevicesPerGroup - 1) / kDevicesPerGroup;
  model.codeCount = std::min(groups, DESIGNATION_CODES);
  for (int g = 0; g < model.codeCount; ++g) {
    model.codes[g].groupElement = static_cast<int16_t>(g + 1);
    char* code = model.codes[g].code;  // "KA", "KB", ..
    code[0] = 'K';
    code[1] = static_cast<char>('A' + g % 26);
    // The third letter starts at the 27th code: g = 25 gives "KZ", g = 26 "KAA" and g = 27 "KBA".
    code[2] = g < 26 ? '\0' : static_cast<char>('A' + g / 26 - 1);
    code[3] = '\0';
  }
  if (WriteGroupIndexTable(unit) < 0) return false;
  memset(model.group, 0, sizeof model.group);
  model.groupCount = 0;
  for (int page = 1; page <= shape.pages; ++page)
    for (int k = 0; k < GeneratedDevicesOnPage(page); ++k) {
      const int device = FirstGeneratedDevice(page) + k, column = DeviceColumn(k);
      // The panel is taken at the first connection row, so the record agrees with the page cell
      // that carries the device's origin bit.
      const int place = GeneratedCellPlace(shape, page, column), panel = GeneratedCellPanel(shape, place, kDeviceRow);
      DeviceWorkRecord& w = common::CurrentDevice();
      // The work record and part table are reused for all devices; clearing them keeps values of
      // the previous device out of the next one.
      memset(&w, 0, sizeof w);
      memset(&common::CurrentParts(), 0, sizeof(DevicePartTable));
      snprintf(w.designation, sizeof w.designation, "-K%i", device);
      snprintf(w.typeName, sizeof w.typeName, "T%i", device % 5);
      w.symbolPartCount = 1;
      w.placeNumber = static_cast<int16_t>(place);
      w.panelNumber = static_cast<int16_t>(panel);
      w.flags[0] = 1;
      w.flags[3] = 1;
      w.typeReference = -1;
      w.panelPosition = -1;
      DevicePartRecord& part = common::CurrentParts().parts[0];
      part.symbolNumber = 1;
      part.state = 2;
      part.placeNumber = static_cast<int16_t>(place);
      part.panelNumber = static_cast<uint8_t>(panel);
      part.pageNumber = static_cast<int16_t>(page);
      part.column = static_cast<int16_t>(column);
      part.row = kDeviceRow;
      part.terminalCount = kGeneratedDeviceConnections;
      for (int i = 0; i < kGeneratedDeviceConnections; ++i) {
        // Connections go downwards by one cell pitch, matching the rows 38 + i that
        // GenerateAnalysisRunPage marks.
        part.terminals[i].y = -static_cast<float>(sheet::kCellPitch) * static_cast<float>(i);
        snprintf(part.terminals[i].name, sizeof part.terminals[i].name, "%i", i + 1);
      }
      if (WriteDeviceWorkRecord(unit, device, 1, 1, 0) < 0) return false;
      // The device in its designation code's group.
      DesignationGroupItem& item = model.group[model.groupCount++];
      item.device = device;
      item.place = place;
      item.panel = panel;
      memcpy(item.designation, w.designation, sizeof item.designation);
      // Writes a group when it is full or the devices end. As numbers have no gaps, device 250
      // closes group 1 and device 251 opens group 2. Clearing afterwards leaves zeros behind the
      // items of a shorter last group.
      if (model.groupCount == kDevicesPerGroup || device == last) {
        if (WriteDeviceGroupItems(unit, (device - 1) / kDevicesPerGroup + 1) < 0) return false;
        memset(model.group, 0, sizeof model.group);
        model.groupCount = 0;
      }
    }
  return true;
}

// The base page must come first because it clears the planes; what follows adds bits to its cells.
// It returns nothing, so missing planes are tested again here.
void GenerateAnalysisRunPage(int page, const GeneratedFieldShape& shape) {
  GenerateAnalysisPage(page, shape.pages);
  LogicalGridPlanes& g = sheet::Planes();
  if (!g.halo || !g.leir || !g.wire || !g.kieg || !g.term) return;
  // Every cell in its place and panel.
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      const int place = GeneratedCellPlace(shape, page, column), panel = GeneratedCellPanel(shape, place, row);
      // Place 5 in panel 2 adds 20 + 2048 = 2068. The mask keeps a larger place number out of the
      // panel bits.
      FieldCell(g.halo, column, row) |= (static_cast<uint32_t>(place & 0xFF) << 2) | (static_cast<uint32_t>(panel) << 10);
    }
  // The devices: connection i of device k in row 38 + i, wired to the same connection of device
  // k + 1.
  const int devices = GeneratedDevicesOnPage(page);
  for (int k = 0; k < devices; ++k) {
    const int device = FirstGeneratedDevice(page) + k, column = DeviceColumn(k);
    for (int i = 0; i < kGeneratedDeviceConnections; ++i) {
      const int row = kDeviceRow + i;
      FieldCell(g.halo, column, row) |= kFieldSymbol | kFieldConnectPoint | (i == 0 ? kFieldOrigin : 0u);
      // The device number starts at bit 9: device 3 gives 2 + 1536 = 1538.
      FieldCell(g.leir, column, row) = (1u << 1) | (static_cast<uint32_t>(device) << 9);
      if (k + 1 < devices)
        for (int c = column; c < column + kDevicePitch; ++c) FieldCell(g.kieg, c, row) |= kFieldWireRight;
    }
  }
  // Strip terminals of strips 1 and 2 taking turns, 15 to a row.
  int n = 0;
  for (int row : kTerminalRows)
    for (int column = 2; column < 2 + 5 * 15; column += 5, ++n) {
      FieldCell(g.halo, column, row) |= kFieldConnectPoint;
      // The counter n runs on over both rows, and 15 is odd, so row 47 begins with 2 << 3 = 16 and
      // row 48 with 24.
      FieldCell(g.leir, column, row) = static_cast<uint32_t>(2 + n % 2) << 3;
    }
  // The bus wires' runs of columns 70 .. 73 drawn downwards (their end cells in row 44).
  for (int column = 70; column <= 73; ++column)
    for (int row = 37; row < 44; ++row) FieldCell(g.kieg, column, row) |= kFieldRunVertical;
  // The screw point on bus wire 0's run, its wire to a junction point on the left.
  FieldCell(g.halo, kScrewColumn, kScrewRow) |= kFieldConnectPoint;
  // The same bits hold 1 here, where the strip terminals have 2 or 3.
  FieldCell(g.leir, kScrewColumn, kScrewRow) = 1u << 3;
  FieldCell(g.halo, kScrewBranch, kScrewRow) |= kFieldConnectPoint;
  // Stops at column 69, whose bit already leads right into the screw point's cell.
  for (int c = kScrewBranch; c < kScrewColumn; ++c) FieldCell(g.kieg, c, kScrewRow) |= kFieldWireRight;
}

}  // namespace testsupport
