// Step 4: the screw connection points (see screw_points.h).
#include "buswires/screw_points.h"

#include <string.h>

#include <string>

#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/wire_end.h"
#include "connect/wire_lines.h"
#include "libs/sheet/logical_page.h"
#include "lists/flat_list_writer.h"
#include "potentials/connection_walk.h"

namespace analyra {
namespace {

using fieldlists::FitConnectBlock;
using fieldlists::FitConnectRecord;
using sheet::Plane;

constexpr uint32_t kHaloSymbol = 1u << 0;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr int kScrewDrawType = 1;
// Marks a block as free through its kind. The record is zeroed first, and a kind of 0 counts as
// taken, so each block's kind has to be set to this value separately.
constexpr uint8_t kEmptySlot = 255;
constexpr int kMessageTooManyConnections = 748;
constexpr int kMessageOffBusWire = 749;
constexpr int kTextReset = 199, kTextCollect = 200;  // M

// One writer serves the reset, the appends and the final write; it is constructed on the first
// call.
FlatListWriter& List() {
  static FlatListWriter list("FitConnect");
  return list;
}

std::string StepText(int id, const char* fallback) {
  const std::string text = LinkModuleString(id);
  return text.empty() ? std::string(fallback) : text;
}

}  // namespace

void ResetFitConnectList(int pageCount) {
  SetProgressMessageText(
      StepText(kTextReset, "Csavaros k\xf6t\xe9spont lista alaphelyzetbe \xe1ll\xedt\xe1sa!....").c_str());
  List().Reset(fieldlists::kFitConnectHeaderV8, fieldlists::kFitConnectHeaderBytes, pageCount);
}

bool WriteFitConnectList() { return List().Write(); }

void CollectPageFitConnects(int page) {
  SetProgressMessageText(StepText(kTextCollect, "Csavaros k\xf6t\xe9spont elemek kigy\xfbjt\xe9se.....").c_str());
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      // A stopped run leaves here without PageDone, so the list is not told that this page is
      // complete.
      if (!common::PageRunMayGoOn()) return;
      const uint32_t halo = sheet::CellWord(Plane::Halo, column, row);
      if ((halo & kHaloConnectPoint) && !(halo & kHaloSymbol)) CollectFitConnect(page, row * kGridColumns, column, row);
    }
  StepPageProgressBar(1);
  List().PageDone(page);
}

// Cells of another drawing type leave no record. A screw point gets one even when no wire is found
// or it lies off a bus wire.
void CollectFitConnect(int page, int rowTimes80, int column, int row) {
  if (sheet::GetCellConnectDrawType(column, row) != kScrewDrawType) return;
  if (AnalysisDisplaySwitch() && Drawings().connectPoint) Drawings().connectPoint(1, column, row);
  FitConnectRecord record;
  memset(&record, 0, sizeof record);
  for (FitConnectBlock& b : record.blocks) b.kind = kEmptySlot;
  int panel = 0;
  record.place = static_cast<uint8_t>(sheet::GetCellPlaceNumber(rowTimes80, column, nullptr, &panel));
  record.panel = static_cast<uint8_t>(panel);
  const bool onBusWire = sheet::GetCellBusWireFlag(column, row) != 0;
  // Stored one higher than the index: index 0 becomes 1, and the 0 left by the memset means no bus
  // wire.
  if (onBusWire)
    record.bus_wire = static_cast<uint8_t>(sheet::GetCellBusWireIndex(sheet::CellWord(Plane::Kieg, column, row)) + 1);
  record.page = static_cast<int16_t>(page);
  record.column = static_cast<uint8_t>(column);
  record.row = static_cast<uint8_t>(row);

  int a = -1, b = -1, c = -1;
  char name[kWireEndNameBytes] = {}, text[kWireEndTextBytes] = {};
  bool full = false;
  // The eight direct directions come before the wire lines, so their connections take the first
  // slots. With four slots, a fourth connection raises no message; a fifth returns 1, which ends
  // this loop and skips the scan below.
  for (int direction : {1, 2, 4, 8, -1, -2, -4, -8}) {
    const int code = ResolveWireEnd(column, row, direction, &a, &b, name, text, page, &c, 1);
    if (AddFitConnectConnection(&record, code, column, row, a, b, name, text, page, c) == 1) {
      full = true;
      break;
    }
  }
  // The scan object is kept outside the loop because it carries the progress from one wire line to
  // the next.
  WireLineScan scan;
  while (!full) {
    int type = 0;
    const int code = FollowNextWireLineAtCell(&scan, column, row, &a, &b, name, text, page, &c, &type);
    if (code == kWireEndNone) break;
    full = AddFitConnectConnection(&record, code, column, row, a, b, name, text, page, c) == 1;
  }
  if (!onBusWire) WriteErrorReportMessage(kMessageOffBusWire, page, column, row);
  List().Append(&record, sizeof record);
}

// A bus-wire or empty result takes no slot and returns 0 even when the record is full, so the
// caller simply goes on.
int AddFitConnectConnection(FitConnectRecord* record, int result, int column, int row, int a, int b, const char* name,
                            const char* text, int page, int c) {
  if (result == kWireEndBusWire || result == kWireEndNone) return 0;
  for (FitConnectBlock& slot : record->blocks) {
    if (slot.kind != kEmptySlot) continue;
    slot.kind = static_cast<uint8_t>(result);
    // The cast turns a c still at its initial -1 into 255.
    slot.field_or_place = static_cast<uint8_t>(c);
    slot.bus_wire = static_cast<int16_t>(a);
    slot.page_or_number = static_cast<int16_t>(b);
    // Both copies have a fixed length whatever the string length, so name and text must point to
    // buffers of at least these sizes; the text starts right behind the name's full width.
    memcpy(slot.tail, name, kWireEndNameBytes);
    memcpy(slot.tail + kWireEndNameBytes, text, kWireEndTextBytes);
    return 0;
  }
  WriteErrorReportMessage(kMessageTooManyConnections, page, column, row);
  return 1;
}

}  // namespace analyra
