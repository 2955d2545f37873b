// The setting of the contact mirror tests: a circuit sheet with the field store of field 1 open,
// a circuit symbol store (unit 4) holding a coil and a contact symbol with their frames and
// drawings, and helpers that put a device with its parts into the field store and its origin
// cells into the grid, and read back what the sheet holds.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include <testsupport/sheet_fixture.h>

#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "mirror/contact_mirror.h"

namespace schemoratest {

constexpr int kCoilSymbol = 1;
constexpr int kContactSymbol = 2;

// One record of the sheet as the element buffer holds it.
struct SheetRecord {
  int type = 0;
  int layer = 0;
  int graphicType = 0;
  std::vector<DrawPoint> points;  // a line's points, a text's insertion point
  std::string text;
  double angle = 0;
  int alignment = 0;
};

// A part of a test device: its symbol, and where it is placed (page 0: not placed).
struct TestPart {
  int symbol;
  int page, column, row;
  const char* terminals[2];
};

class MirrorFixture : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    common::Devices() = common::DeviceModelState();
    MakeProject(nullptr);
    settings.current_field = 1;
    settings.cross_reference_mode = 2;  // ten-column zones
    settings.device_sign = '-';
    settings.terminal_sign = ':';
    ond->project_version_code = 39;
    ASSERT_EQ(OpenFieldDataFile(nullptr, 0), 0);
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {256, 2048, 255, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\Md\\Radadevo.Msf", levels), 0);
    common::MasterData() = common::MasterDataState();
    memset(&common::DataSystemState(), 0, sizeof(DataSystemStateRecord));
    common::Pages().pageOffset = 0;
    StoreSymbol(kCoilSymbol, 1, 10);
    StoreSymbol(kContactSymbol, 2, 5);
    schemora::ContactMirrorState& m = schemora::Mirror();
    m = schemora::ContactMirrorState();
    schemora::SetContactMirrorDefaults(&m.settings);
    m.loaded = true;
    DrawingDataAdress(1);
    grafik_layers_clear();
    drawcore::ClearDisplayList();
  }

  void TearDown() override {
    DataBaseUnitClose(common::kCircuitSymbolUnit);
    if (common::Stores().fieldOpen) DataBaseUnitClose(common::Stores().fieldUnit);
    common::Stores().fieldOpen = false;
    SheetFixture::TearDown();
  }

  // A symbol whose drawing is one vertical line through its placing point, 10 high, with its
  // frame (number = frame) 2 x halfWidth wide upright and as high once turned (frames lie on the
  // 5-unit grid), connection points at both ends.
  void StoreSymbol(int symbol, int frameNumber, double halfWidth) {
    DrawingDataAdress(0);
    grafik_layers_clear();
    const DrawPoint line[2] = {{0, -5}, {0, 5}};
    LineStyleData style{};
    SetLine(&style, 2, line);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    const char* data = GetPasteDataAdress();
    int32_t used = 0;
    memcpy(&used, data + offsetof(DrawStoreHeader, usedLength), sizeof used);
    ASSERT_EQ(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 1, symbol, 1, data, used + DC_STORE_PREFIX_BYTES), 0);
    DrawingDataAdress(1);
    SymbolFrameRecord f;
    memset(&f, 0, sizeof f);
    f.connectPointCount = 2;
    for (int v = 0; v < 4; ++v) {
      const bool turned = v % 2 == 1;
      f.frame.left[v] = turned ? -5 : -static_cast<float>(halfWidth);
      f.frame.right[v] = turned ? 5 : static_cast<float>(halfWidth);
      f.frame.lower[v] = turned ? -static_cast<float>(halfWidth) : -5;
      f.frame.upper[v] = turned ? static_cast<float>(halfWidth) : 5;
    }
    // Turned by 90 degrees the connection points lie left and right of the placing point.
    f.connectPoints[0].position[3][0] = 5;
    f.connectPoints[1].position[3][0] = -5;
    f.connectPoints[0].name[3] = {5, 1, 0, 4};
    f.connectPoints[1].name[3] = {-5, 1, 0, 6};
    ASSERT_EQ(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, frameNumber, 1, &f, sizeof f), 0);
    const int16_t number = static_cast<int16_t>(frameNumber);
    DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 1, symbol, &number, 1);
  }

  // A device with its parts in the field store; the placed parts on the current page (page 1)
  // get their origin cells.
  void PutDevice(int device, const std::vector<TestPart>& parts, const char* type = "RT-24",
                 const char* nominal = "24V\t?\t10A") {
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceWorkRecord& w = common::CurrentDevice();
    memcpy(w.version, "V10.0", 6);
    snprintf(w.designation, sizeof w.designation, "K%i", device);
    w.symbolPartCount = static_cast<int16_t>(parts.size());
    snprintf(w.typeName, sizeof w.typeName, "%s", type);
    snprintf(w.nominalText, sizeof w.nominalText, "%s", nominal);
    DevicePartTable& t = common::CurrentParts();
    memcpy(t.version, "V10.0", 6);
    for (size_t i = 0; i < parts.size(); ++i) {
      DevicePartRecord& p = t.parts[i];
      memset(&p, 0, sizeof p);
      p.symbolNumber = static_cast<int16_t>(parts[i].symbol);
      p.state = parts[i].page > 0 ? 2 : 1;
      p.pageNumber = static_cast<int16_t>(parts[i].page);
      p.column = static_cast<int16_t>(parts[i].column);
      p.row = static_cast<int16_t>(parts[i].row);
      const float rect[4] = {-2, -5, 2, 5};
      memcpy(p.rect, rect, sizeof rect);
      for (int k = 0; k < 2; ++k)
        if (parts[i].terminals[k]) snprintf(p.terminals[k].name, sizeof p.terminals[k].name, "%s", parts[i].terminals[k]);
    }
    ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, device, 1, 1, 0), 0);
    for (size_t i = 0; i < parts.size(); ++i)
      if (parts[i].page == 1)
        schemora::MarkSymbolCell(device, static_cast<int>(i) + 1, 1, 0, 0, 0, parts[i].column, parts[i].row);
  }

  // The coil on (10, 20) of page 1 and two contacts: part 2 on page 3, column 25 (row 10), part 3
  // on page 1 at (40, 30).
  void PutRelay(int device = 1) {
    PutDevice(device, {{kCoilSymbol, 1, 10, 20, {"A1", "A2"}},
                       {kContactSymbol, 3, 25, 10, {"13", "14"}},
                       {kContactSymbol, 1, 40, 30, {"23", "24"}}});
  }

  // A line of a graphic type on the sheet.
  void PutLine(int graphicType, DrawPoint a, DrawPoint b) {
    DrawingDataAdress(1);
    const DrawPoint points[2] = {a, b};
    LineStyleData style{};
    SetLine(&style, 2, points);
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    SetWriteGrafikType(0);
  }

  std::vector<SheetRecord> Sheet() {
    std::vector<SheetRecord> out;
    DrawingDataAdress(1);
    rewind_record();
    DrawingSettingsBlock* s = host->drawing_settings;
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      if (type == DC_REC_LAYER_ORDER || !record_data_read(type)) continue;
      SheetRecord r;
      r.type = type;
      r.layer = get_record_layer();
      r.graphicType = GetGrafikType();
      if (type == DC_REC_TEXT) {
        r.points.push_back(s->elementTextPoint);
        r.text = std::string(s->elementText, static_cast<size_t>(s->elementTextLength));
        r.angle = s->elementTextStyle.TextDirection;
        r.alignment = s->elementTextStyle.TextPosition;
      } else if (type == DC_REC_LINE) {
        for (int i = 0; i < s->elementPointCount; ++i) r.points.push_back(s->elementPoints[i]);
      }
      out.push_back(r);
    }
    return out;
  }
  std::vector<SheetRecord> OfType(int graphicType) {
    std::vector<SheetRecord> out;
    for (const SheetRecord& r : Sheet())
      if (r.graphicType == graphicType) out.push_back(r);
    return out;
  }
  std::vector<std::string> Texts(int graphicType) {
    std::vector<std::string> out;
    for (const SheetRecord& r : OfType(graphicType))
      if (r.type == DC_REC_TEXT) out.push_back(r.text);
    return out;
  }
  const SheetRecord* TextNamed(const std::string& text) {
    static SheetRecord found;
    for (const SheetRecord& r : Sheet())
      if (r.type == DC_REC_TEXT && r.text == text) {
        found = r;
        return &found;
      }
    return nullptr;
  }

  schemora::ContactMirrorSettings& Set() { return schemora::Mirror().settings; }
};

}  // namespace schemoratest
