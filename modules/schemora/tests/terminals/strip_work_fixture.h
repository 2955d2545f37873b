// The setting of the strip-wide edit tests: the work tables allocated as the commands do, strips
// filled with terminals straight into the entries' buffers, or stored in the field's connection
// unit and loaded from there like the dialogs do.
#pragma once

#include <string.h>

#include <vector>

#include "common/fieldfiles/list_files.h"
#include "terminal_fixture.h"
#include "terminals/strip_work.h"

namespace schemoratest {

using schemora::StripEdit;
namespace termrec = schemora::termrec;

class StripWorkFixture : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    schemora::FreeStripWork();
    StripEdit() = schemora::StripEditState();
  }
  void TearDown() override {
    schemora::FreeStripWork();
    if (unitsOpen) {
      DataBaseUnitClose(10);
      DataBaseUnitClose(13);
    }
    TerminalFixture::TearDown();
  }

  // A placed terminal of type code 2 (entry 0) with no links.
  static void Placed(TerminalConnectRecord& r, int type = 2) {
    memset(&r, 0, sizeof r);
    termrec::Bytes(r)[0] = 2;
    termrec::SetTypeCode(r, type);
  }
  static void Jumper(TerminalConnectRecord& r, int side, int n) { termrec::Bytes(r)[16 + side] = static_cast<uint8_t>(n); }
  static void RailStart(TerminalConnectRecord& r, int side, int n) { termrec::Bytes(r)[18 + side] = static_cast<uint8_t>(n); }

  // Strip s of the move table with `count` placed terminals, as if loaded.
  TerminalStripBuffer& MoveStrip(int s, int count) {
    schemora::StripMoveEntry& e = StripEdit().move->strips[s];
    e.count = count;
    e.buffer->header.count = static_cast<int16_t>(count);
    for (int p = 0; p < count; ++p) Placed(e.buffer->terminals[p]);
    return *e.buffer;
  }
  schemora::StripMoveEntry& Move(int s) { return StripEdit().move->strips[s]; }

  TerminalStripBuffer& NumberStrip(int s, int count) {
    schemora::StripNumberEntry& e = StripEdit().number->strips[s];
    e.count = count;
    e.buffer->header.count = static_cast<int16_t>(count);
    for (int p = 0; p < count; ++p) {
      Placed(e.buffer->terminals[p]);
      e.order[p] = static_cast<int16_t>(p + 1);
    }
    return *e.buffer;
  }
  schemora::StripNumberEntry& Number(int s) { return StripEdit().number->strips[s]; }

  TerminalStripBuffer& TypeStrip(int s, int count, int type = 2) {
    schemora::StripTypeEntry& e = StripEdit().type->strips[s];
    e.buffer->header.count = static_cast<int16_t>(count);
    for (int p = 0; p < count; ++p) Placed(e.buffer->terminals[p], type);
    if (type >= 2) e.present[type - 2] = 1;
    return *e.buffer;
  }
  schemora::StripTypeEntry& Type(int s) { return StripEdit().type->strips[s]; }

  // ---- The field's list units, place 1 with its strips ----
  void OpenUnits() {
    UsePlaceOne();
    common::PlanData().currentPlacePosition = 1;
    plan.place_number = 1;
    MakeFieldListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4");
    ASSERT_EQ(OpenConectionFile(0, 0), -1);
    ASSERT_EQ(OpenConectPointFile(), -1);
    unitsOpen = true;
  }
  // Stores strip number `strip` of place 1 with the records.
  void StoreStrip(int strip, const std::vector<TerminalConnectRecord>& records) {
    TerminalStripBuffer& b = common::StripBuffer();
    memset(&b, 0, sizeof b);
    b.header.count = static_cast<int16_t>(records.size());
    memcpy(b.header.version, "V10.0", 6);
    for (size_t i = 0; i < records.size(); ++i) b.terminals[i] = records[i];
    SaveTerminalStrip(1, strip, 1);
  }
  std::vector<TerminalConnectRecord> StoredStrip(int strip) {
    LoadTerminalStrip(13, 1, strip);
    const TerminalStripBuffer& b = common::StripBuffer();
    return std::vector<TerminalConnectRecord>(b.terminals, b.terminals + std::max<int>(0, b.header.count));
  }
  uint32_t FlagMask(int i) {
    uint32_t masks[4];
    ReadTerminalStripFlagWords(1, masks);
    return masks[i];
  }
  // A placed terminal standing at the cell of page 1, and that cell on the loaded sheet.
  TerminalConnectRecord OnSheet(int column, int row, int number, int stripIndex, int page = 1) {
    TerminalConnectRecord r;
    Placed(r);
    termrec::SetWireByte(r, -1);
    termrec::SetEnd(r, 0, 0, page, column, row);
    Terminal(column, row);
    Leir(column, row) |= static_cast<uint32_t>(number) << 8 | static_cast<uint32_t>(stripIndex) << 18;
    return r;
  }

  bool unitsOpen = false;
};

}  // namespace schemoratest
