// The setting of the cable tests: the module entered in a facility (project "Proj", field 1 with
// its field store open and writable), a circuit page of field 1 whose five planes the test fills,
// mounting places 1 and 2 of field 1, the sheet's record store current, cable mark styles that
// measure simply (character width 1), and helpers that lay wires and marks and read back the
// cable files and the sign texts.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "../frame/frame_fixture.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_move_table.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"
#include "records/system_state_block.h"

namespace schemoratest {

struct SignText {
  std::string text;
  double x = 0, y = 0, angle = 0;
  int position = 0;
  int layer = 0;
  int graphicType = 0;
};

class CableFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    Enter();
    ASSERT_EQ(schemora::Circuit().moduleReady, 1);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    standin::ui::SetDialogIdleLimit(30000);
    system.system_messages = 1;
    settings.current_field = 1;
    plan.plan_kind = 2;
    plan.current_page = 3;
    if (!common::Stores().fieldOpen) {
      std::string store = FieldFolder(1) + "\\Mezo.Dat";
      ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, store.c_str(), 1), 0);
      common::Stores().fieldOpen = true;
    }
    ond->field_store_writable = 1;
    ond->project_writable = 1;
    host->plan_writable = 1;
    host->logical_page_state = -1;
    settings.cable_type_check_state = 1;  // the default cable check is done
    settings.cable_core_count = 4;
    for (int i = 0; i < 4; ++i) snprintf(settings.cable_core_names[i], 16, "C%i", i + 1);
    for (int f = 0; f < 255; ++f) snprintf(settings.cable_identifiers[f], 17, "=W1-K*");
    ProjectFieldTable& fields = common::Stores().fieldTable;
    for (int f = 0; f < 255; ++f) {
      fields.field_numbers[f] = 1;
      snprintf(fields.field_ids[f], 17, "ME%03i", f + 1);
    }
    TextStyleData style{};
    style.TextColor = 1;
    style.TextPosition = 3;
    style.TextWidht = 1.0;
    style.TextHeigth = 2.0;
    settings.own_field_cable_text_style = settings.own_field_core_text_style = style;
    settings.other_field_cable_text_style = settings.other_field_core_text_style = style;
    settings.cable_sign_text_style = style;
    settings.cable_text_offset_across = 1.0;
    settings.cable_text_offset_along = 1.0;
    settings.core_text_offset_across = 1.0;
    settings.core_text_offset_along = -3.0;
    settings.cable_mark_leader_start = 2.0;
    settings.cable_sign_mode = 0x5;
    for (auto& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& g = sheet::Planes();
    saved = g;
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
    GivePlaces({1, 1});
    DrawingDataAdress(1);
    grafik_layers_clear();
    common::CableFile() = common::CableFileState();
    schemora::CableWork() = schemora::CableEditState();
    // The cable edit list's options and rows and the move table, as a fresh module run has them.
    schemora::FreeCableEditTable();
    schemora::EditOptions() = schemora::CableEditOptions();
    schemora::MoveTable() = schemora::CableMoveTable();
    standin::ClearCallLog();
    standin::ui::ClearEvents();
  }

  void TearDown() override {
    sheet::Planes() = saved;
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    standin::ui::SetDialogIdleLimit(3000);
    standin::ui::ClearQueue();
    FrameFixture::TearDown();
  }

  // Places 1..n, place i of the field fields[i - 1].
  void GivePlaces(const std::vector<int>& fields) {
    placeBlock.assign(fields.size() + 1, MountingPlaceRecord{});
    for (size_t i = 0; i < fields.size(); ++i) {
      placeBlock[i].place_number = static_cast<int32_t>(i + 1);
      placeBlock[i].field_number = static_cast<uint8_t>(fields[i]);
      snprintf(placeBlock[i].designation, sizeof placeBlock[i].designation, "P%zu", i + 1);
    }
    common::PlanData().places = placeBlock.data();
    common::PlanData().placeCount = static_cast<int>(fields.size());
  }

  uint32_t& Halo(int c, int r) { return planes[0][sheet::CellIndex(c, r)]; }
  uint32_t& Leir(int c, int r) { return planes[1][sheet::CellIndex(c, r)]; }
  uint32_t& Wire(int c, int r) { return planes[2][sheet::CellIndex(c, r)]; }
  uint32_t& Kieg(int c, int r) { return planes[3][sheet::CellIndex(c, r)]; }

  // A place area: the cells of the rectangle carry the place number.
  void PlaceArea(int place, int c1, int r1, int c2, int r2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) Halo(c, r) = (Halo(c, r) & ~(0xFFu << 2)) | (static_cast<uint32_t>(place) << 2);
  }
  // A vertical wire from row r1 down to row r2 in column c, with junction points at both ends.
  void VerticalWire(int c, int r1, int r2) {
    for (int r = r1; r < r2; ++r) Kieg(c, r) |= 1u;
    Halo(c, r1) |= 1u << 16;
    Halo(c, r2) |= 1u << 16;
  }
  // A plain cable mark (code 504) of the field, cable, core and sequence at the cell.
  void Mark(int c, int r, int field, int cable = 0, int core = 0, int sequence = 0) {
    Halo(c, r) |= 1u | (1u << 17);
    Leir(c, r) = (Leir(c, r) & ~0x1FFFFEu) | 504u;
    Wire(c, r) = (static_cast<uint32_t>(field & 0x7F) << 25) | (static_cast<uint32_t>(cable) << 15) |
                 (static_cast<uint32_t>(core & 0x3F) << 9) | (static_cast<uint32_t>(sequence) << 3);
    if (field & 0x80) Kieg(c, r) |= 1u << 31;
    if (core & 0x40) Kieg(c, r) |= 1u << 16;
  }

  // The sheet's text records.
  std::vector<SignText> Texts() {
    std::vector<SignText> out;
    DrawingSettingsBlock* d = host->drawing_settings;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_TEXT || !record_data_read(type)) continue;
      SignText t;
      t.text = d->elementText;
      t.x = d->elementTextPoint.x;
      t.y = d->elementTextPoint.y;
      t.angle = d->elementTextStyle.TextDirection;
      t.position = d->elementTextStyle.TextPosition;
      t.layer = d->elementLayer;
      t.graphicType = d->elementGraphicType;
      out.push_back(t);
    }
    return out;
  }
  const SignText* TextOf(const std::string& text) {
    static SignText found;
    for (const SignText& t : Texts())
      if (t.text == text) return &(found = t);
    return nullptr;
  }

  std::string CableFilePath(int n) { return FieldFolder(1) + "\\Kabelok." + std::to_string(n); }
  std::string ReadCableFile(int n) { return root->ReadFile("Projects/Proj.All/MEZO_1/Kabelok." + std::to_string(n)); }
  void WriteCableFileBytes(int n, const std::string& bytes) {
    root->WriteFile("Projects/Proj.All/MEZO_1/Kabelok." + std::to_string(n), bytes);
  }

  // A stored cable of the loaded field's file: entry index, places, cores (named N1.., in use but
  // the one given), designation.
  void StoreCable(int index, int start, int end, int cores, const char* designation, int sequence = 1,
                  int unusedCore = -1) {
    common::CableFileState& s = common::CableFile();
    CableTableEntry& e = s.table.entries[index];
    e.start_place = static_cast<int16_t>(start);
    e.end_place = static_cast<int16_t>(end);
    e.sequence = static_cast<int16_t>(sequence);
    common::FillCableRecordFromDefaults();
    CableRecordBuffer& b = s.record;
    b.record.core_count = static_cast<uint8_t>(cores);
    memset(b.record.field_id, 0, sizeof b.record.field_id);
    snprintf(b.record.field_id, sizeof b.record.field_id, "%s", designation);
    for (int k = 0; k < cores; ++k) {
      snprintf(b.cores[k].name, sizeof b.cores[k].name, "N%i", k + 1);
      b.cores[k].used = k == unusedCore ? 0 : 1;
    }
    ASSERT_EQ(WriteCableRecord(index, 2), 2);
  }

  // The ids of the system messages shown, in order.
  std::vector<int> Messages() {
    std::vector<int> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(static_cast<int>(c.numbers[2]));
    return out;
  }
  int Beeps() {
    int n = 0;
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }

  std::vector<uint32_t> planes[5];
  std::vector<MountingPlaceRecord> placeBlock;
  LogicalGridPlanes saved;
};

}  // namespace schemoratest
