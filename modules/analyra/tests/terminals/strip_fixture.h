// A loaded strip of a test written slot by slot: present slots with their label, appearances,
// bridges, two-cell flags and position flag, laid out as the collection stores them.
#pragma once

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "../connect/connect_fixture.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "terminals/terminal_lists.h"
#include "terminals/terminal_slot.h"

namespace analyratest {

class StripFixture : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    strip.reset(new TerminalStripBuffer);
    memset(strip.get(), 0, sizeof(TerminalStripBuffer));
    memcpy(strip->header.version, "V10.0", 6);
  }
  void TearDown() override {
    DataBaseUnitClose(common::fieldfiles::kConectionUnit);
    DataBaseUnitClose(common::fieldfiles::kConectPointUnit);
    analyra::LoadedTerminalStrip() = analyra::LoadedStripKey{};
    memset(&common::PlanData().strips, 0, sizeof(TerminalStripList));
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    common::Stores().fieldOpen = false;
    ConnectFixture::TearDown();
  }
  // Places 1 and 2 of field 7 (list elements 4 and 5, planned), a writable field and a run that
  // may go on.
  void UsePlaces() {
    places.assign(2, MountingPlaceRecord());
    for (int i = 0; i < 2; ++i) {
      memset(&places[i], 0, sizeof places[i]);
      places[i].list_element = 4 + i;
      places[i].place_number = i + 1;
      places[i].field_number = 7;
      places[i].planned_flag = 1;
    }
    common::PlanData().places = places.data();
    common::PlanData().placeCount = 2;
    ond->OperationRunFlag = 1;
    ond->field_store_writable = 1;
    common::Stores().fieldOpen = true;
  }
  // The plan's terminal strip list, cleared (and cleared again after the test).
  TerminalStripList& StripList() {
    TerminalStripList& list = common::PlanData().strips;
    memset(&list, 0, sizeof list);
    return list;
  }
  // An empty strip and a new report, for the next case of a table.
  void NewStrip() {
    memset(strip.get(), 0, sizeof(TerminalStripBuffer));
    memcpy(strip->header.version, "V10.0", 6);
    analyra::OpenTestReport(settings);
  }
  // Slot i (0-based) made present with its label and its first appearance at (page, column, row);
  // the strip grows to hold it. Every other byte is as the collection leaves a free field.
  analyra::TerminalSlot Add(const char* label = "", int page = 1, int column = 10, int row = 5) {
    const int i = strip->header.count++;
    uint8_t* b = reinterpret_cast<uint8_t*>(&strip->terminals[i]);
    memset(b, 0, sizeof(TerminalConnectRecord));
    b[0] = analyra::kSlotPresent;
    b[1] = 2;
    b[2] = 2;
    b[3] = 255;
    b[8] = 255;
    b[9] = 1;
    for (int e = 0; e < analyra::kSlotLevels; ++e) {
      uint8_t* entry = b + 14 + 287 * e;
      const int16_t none = -1;
      memcpy(entry, &none, 2);
      memset(entry + 2, 0xff, 4);
      for (int s = 0; s < 4; ++s) memcpy(entry + 9 + 2 * s, &none, 2);
      memset(entry + 17, 255, 8);
      for (int k = 0; k < 4; ++k) {
        entry[143 + 36 * k] = 255;  // a free side block
        memcpy(entry + 143 + 36 * k + 8, &none, 2);
      }
    }
    analyra::TerminalSlot slot(strip->terminals[i]);
    slot.SetLabel(0, label);
    Appear(slot, 0, 0, page, column, row);
    return slot;
  }
  static void Appear(analyra::TerminalSlot slot, int level, int s, int page, int column, int row) {
    uint8_t* entry = slot.Bytes() + 14 + 287 * level;
    const int16_t p = static_cast<int16_t>(page);
    memcpy(entry + 9 + 2 * s, &p, 2);
    entry[17 + s] = static_cast<uint8_t>(column);
    entry[21 + s] = static_cast<uint8_t>(row);
  }
  static void Levels(analyra::TerminalSlot slot, int count) { slot.Bytes()[9] = static_cast<uint8_t>(count); }
  static void Fix(analyra::TerminalSlot slot) { slot.Bytes()[3] = analyra::kPositionGiven; }
  // Bridge `number` on side 1..4 of level 0, read on `page`.
  static void Bridge(analyra::TerminalSlot slot, int side, int number, int page) {
    uint8_t* entry = slot.Bytes() + 14;
    entry[2 + side - 1] = static_cast<uint8_t>(number);
    const int16_t p = static_cast<int16_t>(page);
    memcpy(entry + 131 + 2 * (side - 1), &p, 2);
  }
  static void TwoCell(analyra::TerminalSlot slot, bool turned) {
    slot.Bytes()[14 + 43] = static_cast<uint8_t>(analyra::kTwoCell | (turned ? analyra::kTurned180 : 0));
  }
  static void Target(analyra::TerminalSlot slot, const char* text) {
    strncpy(reinterpret_cast<char*>(slot.Bytes() + 14 + 49), text, analyra::kSlotTargetRoom - 1);
  }
  analyra::TerminalSlot Slot(int i) { return analyra::TerminalSlot(strip->terminals[i]); }
  // The lines of the report that contain `text`.
  static int Containing(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(text) != std::string::npos;
    return n;
  }

  std::unique_ptr<TerminalStripBuffer> strip;
  std::vector<MountingPlaceRecord> places;
  analyra::CurrentStrip at{1, 1, 0, 7};
};

}  // namespace analyratest
