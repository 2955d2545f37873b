// The setting of the terminal strip tests: the module entered over the frame's facility with a
// page's five planes of its own (the connection commands' fixture), a strip list with used
// entries, the sheet's line records, and terminals put straight into the planes.
#pragma once

#include <string.h>

#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "../connect_command_fixture.h"
#include "common/project/plan_data_segments.h"
#include "records/project_settings_record.h"
#include "terminals/strip_lists.h"

namespace schemoratest {

struct LinkLine {
  int graphic = 0;
  int layer = 0;
  LineStyleData style{};
  std::vector<DrawPoint> points;
};

class TerminalFixture : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    keptStrips = common::PlanData().strips;
    TerminalStripList& s = common::PlanData().strips;
    memset(s.order, 0, sizeof s.order);
    for (int e = 0; e < ::kTerminalStrips; ++e) {
      s.function[e] = 2;
      s.type_numbers[e] = s.part_numbers[e] = -1;
    }
    memset(s.level_data, 0, sizeof s.level_data);
    memset(s.first_styles, 0, sizeof s.first_styles);
    memset(s.second_styles, 0, sizeof s.second_styles);
    schemora::TerminalList() = schemora::TerminalListState();
    settings.jumper_line_style_first_side = LineStyleData{0, 3, 0};
    settings.jumper_line_style_second_side = LineStyleData{0, 4, 0};
    settings.rail_line_style_first_side = LineStyleData{0, 5, 0};
    settings.rail_line_style_second_side = LineStyleData{0, 6, 0};
  }
  void TearDown() override {
    if (placeInUse) {
      common::PlanData().places = keptPlaces;
      common::PlanData().placeCount = keptPlaceCount;
    }
    common::PlanData().strips = keptStrips;
    ConnectCommandFixture::TearDown();
  }

  uint32_t& Term(int c, int r) { return planes[4][sheet::CellIndex(c, r)]; }

  // Entry e in use with the order number (and a valid first symbol when asked).
  void UseEntry(int e, int order, bool symbol = false) {
    TerminalStripList& s = common::PlanData().strips;
    s.order[e] = static_cast<int8_t>(order);
    if (symbol) {
      SymbolStyleData style{0, 1, {0, 0, 0}, 5.0, 5.0};
      memcpy(s.first_styles[e].bytes, &style, sizeof style);
    }
  }
  // A one-cell terminal of entry 0 (type 2) with the LOG_Wire word.
  void Terminal(int c, int r, uint32_t wire = 0, int type = 2) {
    Halo(c, r) = 1u << 16;
    Leir(c, r) = static_cast<uint32_t>(type) << 3;
    Wire(c, r) = wire;
  }
  // A polyline record of the graphic type on layer 16 through the cells.
  void LinkRecord(int graphic, std::vector<std::pair<int, int>> cells, LineStyleData style = {0, 3, 0}) {
    std::vector<DrawPoint> points;
    for (auto [c, r] : cells) points.push_back(DrawPoint{X(c), Y(r)});
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphic);
    SetWriteLayer(16);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    SetWriteGrafikType(0);
  }
  std::vector<LinkLine> Lines() {
    std::vector<LinkLine> out;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_LINE || !record_data_read(DC_REC_LINE)) continue;
      LinkLine l;
      l.graphic = GetGrafikType();
      l.layer = get_record_layer();
      l.style = host->drawing_settings->elementLineStyle;
      for (int i = 0; i < host->drawing_settings->elementPointCount; ++i)
        l.points.push_back(host->drawing_settings->elementPoints[i]);
      out.push_back(l);
    }
    return out;
  }
  int LinesOf(int graphic) {
    int n = 0;
    for (const LinkLine& l : Lines()) n += l.graphic == graphic;
    return n;
  }
  std::vector<std::string> Dialogs() {
    std::vector<std::string> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Dialog) out.push_back(e.name);
    return out;
  }

  // Mounting place 1 of the plan data: list element 1, strip 1's number offset 10.
  void UsePlaceOne() {
    common::PlanDataState& p = common::PlanData();
    keptPlaces = p.places;
    keptPlaceCount = p.placeCount;
    placeInUse = true;
    memset(&place, 0, sizeof place);
    place.list_element = 1;
    place.strip_number_offsets[0] = 10;
    p.places = &place;
    p.placeCount = 1;
    for (int& i : p.placeIndex) i = -1;
    p.placeIndex[1] = 1;
  }
  // A list unit "<base>.Inf" of field 1 with the signature, left closed.
  void MakeFieldListUnit(int unit, const char* base, const char* signature) {
    const short levels[] = {256, 255, 255, 255, 255, 0};
    const std::string path = FieldFolder(1) + "\\" + base + ".Inf";
    ASSERT_EQ(DataBaseUnitNewOpen(unit, path.c_str(), levels), 0);
    ASSERT_EQ(DataBaseNameWrite(unit, 0, 1, signature), 0);
    DataBaseUnitClose(unit);
  }

  TerminalStripList keptStrips{};
  MountingPlaceRecord place{};
  MountingPlaceRecord* keptPlaces = nullptr;
  int keptPlaceCount = 0;
  bool placeInUse = false;
};

}  // namespace schemoratest
