// Step 2 of the analysis: collection of the page and field connection elements (see
// page_connects.h). The numbering and matching are in page_connect_matching.cpp.
#include "pagelinks/page_connects.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/page_link.h"
#include "connect/wire_end.h"
#include "connect/wire_lines.h"
#include "libs/pageconnect/connect_texts.h"
#include "libs/sheet/logical_page.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

using pageconnect::PageConnectRecord;
using sheet::Plane;

constexpr uint32_t kHaloSymbol = 1u << 0;
// The mask leaves the code at bits 1 to 8 without shifting it down, so kPageConnectCode is
// compared in the same place: 506 is 0x1FA, which lies wholly inside 0x1FE.
constexpr uint32_t kCellCodeMask = 0x1FE;
constexpr uint32_t kPageConnectCode = 506;
constexpr uint32_t kKiegFieldBit7 = 1u << 31;
constexpr int kMessageListFull = 705;
constexpr int kMessageFieldLink = 770;
// These three kinds are the negative values of CableCoreSide::kind. A kind above 0 is no constant
// but the terminal's own number.
constexpr int kCableRemoteKind = -5;
constexpr int kCableDeviceKind = -3;
constexpr int kCableScrewKind = -4;

// Gives 0 when no settings record is loaded, so callers need no null test of their own.
int CurrentField() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s ? s->current_field : 0;
}

// Clears the whole buffer first, then copies at most size - 1 bytes, so the result is terminated
// and no old bytes stay behind a shorter text. The size must be at least 1, because size - 1 is
// unsigned and would wrap at 0.
void Put(char* out, size_t size, const std::string& text) {
  memset(out, 0, size);
  memcpy(out, text.data(), text.size() < size - 1 ? text.size() : size - 1);
}

// For fixed-width fields that may be filled to the last byte without a terminator: reading stops
// at the first zero or after size bytes.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Stored names are indexed from 0 to 254. An index outside that range gives an empty name instead
// of a read past the table.
std::string BusWireName(int index) {
  if (index < 0 || index > 254) return std::string();
  return Bounded(common::PlanData().busWires.wire_names[index], 11);
}


}  // namespace

// One list shared by the collection, the numbering, the matching and the file writer. It keeps its
// contents between calls, so ResetPageConnectList has to run before a new field is collected.
std::vector<PageConnectRecord>& PageConnectList() {
  static std::vector<PageConnectRecord> list;
  return list;
}

PageConnectSources& PageConnectInputs() {
  static PageConnectSources sources;
  return sources;
}

void ResetPageConnectList() {
  SetProgressMessageText(AnalysisText('M', 197));
  PageConnectList().clear();
  // Room for the full limit is taken at once, so appending during the page loop does not move the
  // records.
  PageConnectList().reserve(pageconnect::kMaxPageConnects);
}

// Visits the cells row by row from the top, which gives the list its order within a page. A
// stopped run returns at once: the records already added stay, and the progress bar does not take
// its step.
void AnalysePageConnections(int page) {
  SetProgressMessageText(AnalysisText('M', 198));
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      if (!common::PageRunMayGoOn()) return;
      if (!(sheet::CellWord(Plane::Halo, column, row) & kHaloSymbol)) continue;
      if ((sheet::CellWord(Plane::Leir, column, row) & kCellCodeMask) != kPageConnectCode) continue;
      AnalysePageConnectCell(page, row * kGridColumns, column, row);
    }
  StepPageProgressBar(1);
}

// Exactly one side must be the link side. With both or neither there is no single far end and the
// text stays empty. Example: start kind -5 and end kind -3 with name "K1" and text "13" give
// "-K1:13".
void CableFarEndText(const CableCoreEnds& ends, int placeNumber, char* out) {
  memset(out, 0, 27);
  const bool startRemote = ends.start.kind == kCableRemoteKind, endRemote = ends.end.kind == kCableRemoteKind;
  if (startRemote == endRemote) return;
  const CableCoreSide& other = startRemote ? ends.end : ends.start;
  std::string text;
  if (other.kind == kCableDeviceKind) {
    text = "-" + Bounded(other.name, 17) + ":" + Bounded(other.text, 9);
  } else if (other.kind == kCableScrewKind) {
    text = BusWireName(static_cast<signed char>(other.text[0]));
  } else if (other.kind > 0) {
    char strip[17], number[10];
    // For a terminal the kind itself is handed over as the number, and the place comes from the
    // resolved wire end, because CableCoreSide holds no place.
    FormatTerminalDesignation(strip, number, placeNumber, other.kind, other.panel, other.textKind, other.level,
                              other.text);
    text = "-" + Bounded(strip, 17) + ":" + Bounded(number, 10);
  }
  // Put cuts the text to 26 characters, so a long designation may lose the end of its connection
  // name.
  Put(out, 27, text);
}

void AnalysePageConnectCell(int page, int rowTimes80, int column, int row) {
  (void)rowTimes80;
  int a = -1, b = -1, c = -1;
  char name[kWireEndNameBytes] = {}, text[kWireEndTextBytes] = {}, farEnd[27] = {};
  int wireType = 0;
  WireEndResultValues kept;
  int code = kWireEndNone;
  // The grid directions are tried in this order and the first one that reaches an end wins. The
  // loop must break there, since the next call would write into the same name, text and number
  // variables.
  for (int direction : {1, 2, -1, -2}) {
    code = ResolveWireEnd(column, row, direction, &a, &b, name, text, page, &c, 1);
    // The result values are shared by the module, so they are copied straight after the call,
    // before anything else can change them.
    kept = WireEndResult();
    if (code == kWireEndNone) continue;
    // A far end is looked up only for a cable whose mark cell is known and only when the source
    // function is set. Otherwise farEnd keeps its zeros and the record gets an empty text.
    if (code == kWireEndCable && kept.markColumn >= 0 && kept.markRow >= 0 && PageConnectInputs().cableMarkEnds) {
      CableCoreEnds ends;
      if (PageConnectInputs().cableMarkEnds(kept.markColumn, kept.markRow, &ends))
        CableFarEndText(ends, kept.placeNumber, farEnd);
    }
    break;
  }
  // Only when no grid direction gives an end is a drawn wire line followed from the cell. This is
  // also the only path that can set wireType, which stays 0 after a grid run. If the line gives
  // nothing either, the element gets no record.
  if (code == kWireEndNone) {
    WireLineScan scan;
    code = FollowNextWireLineAtCell(&scan, column, row, &a, &b, name, text, page, &c, &wireType);
    kept = WireEndResult();
    if (code == kWireEndNone) return;
  }
  // The label written at the element.
  DrawingDataAdress(1);
  char label[pageconnect::kConnectNameBytes] = {};
  pageconnect::ReadConnectNameAtCell(column, row, label);
  // Puts the values of this element's wire end back after the label has been read, because
  // AddPageConnectRecord reads linkValue from the shared result and not from a parameter.
  WireEndResult() = kept;

  const uint32_t wire = sheet::CellWord(Plane::Wire, column, row);
  const uint32_t kieg = sheet::CellWord(Plane::Kieg, column, row);
  const uint32_t leir = sheet::CellWord(Plane::Leir, column, row);
  // Example: wire 0x0A140285 gives field 5, page 5, column 20 and row 10; with bit 31 of LOG_Kieg
  // set the field becomes 133. The element's own number is in LOG_Leir bits 9-20, its partner's in
  // LOG_Kieg bits 17-28, each 0 to 4095.
  AddPageConnectRecord(page, column, row, static_cast<int>((wire & 0x7F) + ((kieg & kKiegFieldBit7) ? 128 : 0)),
                       static_cast<int>((wire >> 7) & 0x1FF), static_cast<int>((wire >> 16) & 0xFF),
                       static_cast<int>((wire >> 24) & 0xFF), code, a, b, name, text, c, farEnd, wireType,
                       kept.deviceNumber, kept.partIndex, kept.connectionIndex, kept.placeNumber, kept.panelNumber,
                       static_cast<int>((leir >> 9) & 0xFFF), label, static_cast<int>((kieg >> 17) & 0xFFF));
}

void AddPageConnectRecord(int page, int column, int row, int targetField, int targetPage, int targetColumn,
                          int targetRow, int code, int a, int b, const char* name, const char* text, int c,
                          const char* farEndText, int wireType, int device, int part, int connection, int place,
                          int panel, int ownNumber, const char* label, int to) {
  PageConnectRecord r =
      pageconnect::MakePageConnectRecord(page, column, row, targetField, targetPage, targetColumn, targetRow);
  r.own_number = static_cast<int16_t>(ownNumber);
  r.partner_number = static_cast<int16_t>(to);
  r.kind = static_cast<int16_t>(code);
  r.end_a = static_cast<int16_t>(a);
  r.end_b = static_cast<int16_t>(b);
  r.end_c = static_cast<int16_t>(c);
  r.end_device = static_cast<int16_t>(device);
  r.end_part = static_cast<int16_t>(part);
  r.end_connection = static_cast<int16_t>(connection);
  r.wire_type = static_cast<uint8_t>(wireType);
  Put(r.wire_type_name, sizeof r.wire_type_name, LinkWireTypeName(wireType));
  // Copied as raw bytes and not as strings, because for cables and terminals these buffers carry
  // numbers in single bytes and a zero may stand in the middle. Both sources must be at least as
  // long as the record's fields.
  memcpy(r.end_name, name, sizeof r.end_name);
  memcpy(r.end_text, text, sizeof r.end_text);
  r.end_name[sizeof r.end_name - 1] = 0;
  r.end_text[sizeof r.end_text - 1] = 0;

  const common::PlanDataState& plan = common::PlanData();
  // Places count from 1. A number outside the plan's places falls to the else branch, which enters
  // place 1 and the current field without a place name.
  if (place >= 1 && place <= plan.placeCount && plan.places) {
    const MountingPlaceRecord& p = plan.places[place - 1];
    r.place_number = static_cast<int16_t>(place);
    r.place_field = p.field_number;
    Put(r.place_name, sizeof r.place_name, Bounded(p.designation, 8));
    if (panel >= 1 && panel <= 62) {
      r.panel_number = static_cast<int16_t>(panel);
      Put(r.panel_name, sizeof r.panel_name, Bounded(p.panel_names[panel - 1], 8));
    }
    int32_t identifier;
    memcpy(&identifier, &p.list_element, sizeof identifier);
    r.place_identifier = static_cast<int16_t>(identifier & 0xFFFF);
  } else {
    r.place_number = 1;
    r.place_field = static_cast<int16_t>(CurrentField());
  }

  std::string element = Bounded(name, kWireEndNameBytes), detail = Bounded(text, kWireEndTextBytes);
  const WireEndResultValues& w = WireEndResult();
  if (code == kWireEndCable) {
    // For a cable, text is no string: byte 0 is the sequence and byte 1 the core. The cast to
    // unsigned keeps values above 127 positive.
    const int sequence = static_cast<uint8_t>(text[0]);
    const int core = static_cast<uint8_t>(text[1]);
    char head[64];
    if (sequence > 0) {
      char letter[8] = {};
      // The letter code counts from 0, so sequence 1 is passed as 0; sequence 0 is unknown and
      // shown as "(?)".
      NumberToLetterCode(sequence - 1, 1, letter, sizeof letter);
      snprintf(head, sizeof head, "%s: (%s)", AnalysisText('H', 161), letter);
    } else {
      snprintf(head, sizeof head, "%s: (?)", AnalysisText('H', 161));
    }
    element = head;
    int field = c < 1 ? 1 : c > 255 ? 255 : c;
    const int first = PageConnectInputs().firstCableNumber ? PageConnectInputs().firstCableNumber(field) : 1;
    // Shifts the stored cable number to the field's numbering. With b = 3 and first number 101,
    // cable 103 is shown, and core 2 makes the text "103/2". A first number of 1 leaves b as it
    // is; a zero result or core is shown as "?".
    const int shown = b + first - 1;
    detail = shown != 0 ? std::to_string(shown) + "/" : "?/";
    detail += core != 0 ? std::to_string(core) : "?";
    Put(r.far_end_text, sizeof r.far_end_text, Bounded(farEndText, 27));
    // A type found on the followed line has priority; the link value is taken only when there was
    // none and it fits the one-byte field.
    if (wireType == 0 && w.linkValue >= 1 && w.linkValue <= 255) r.wire_type = static_cast<uint8_t>(w.linkValue);
  } else if (code == kWireEndTerminal) {
    // For a terminal, name holds single-byte values: byte 2 the panel, byte 4 the text kind and
    // byte 5 the level. Here c is the place and b the terminal number.
    r.terminal_panel = static_cast<uint8_t>(name[2]);
    char strip[17], number[10];
    FormatTerminalDesignation(strip, number, c, b, static_cast<uint8_t>(name[2]), static_cast<uint8_t>(name[4]),
                              static_cast<uint8_t>(name[5]), text);
    element = Bounded(strip, 17);
    detail = Bounded(number, 10);
  } else if (code == kWireEndScrewPoint) {
    element = BusWireName(a);
  } else if (code == kWireEndFieldLink && w.linkValue >= 1 && w.linkValue <= 255) {
    // The link value is stored as one raw byte, not as digits, so readers must not treat this
    // far-end text as printable.
    r.far_end_text[0] = static_cast<char>(w.linkValue);
    WriteErrorReportMessage(kMessageFieldLink, page, column, row);
  }
  Put(r.element_text, sizeof r.element_text, element);
  Put(r.detail_text, sizeof r.detail_text, detail);
  Put(r.connection_name, sizeof r.connection_name, Bounded(label, pageconnect::kConnectNameBytes));

  // Tested after the record is complete, so the list never grows beyond its limit, and each
  // element that no longer fits is reported at its own cell.
  if (PageConnectList().size() >= static_cast<size_t>(pageconnect::kMaxPageConnects)) {
    WriteErrorReportMessage(kMessageListFull, page, column, row);
    return;
  }
  PageConnectList().push_back(r);
}

void WritePageWireFile() {
  char path[MAX_PATH] = {};
  const int field = CurrentField();
  PageWireFilePath(field, path, sizeof path);
  // Cleared before the write so that the file holds the flags as 0. The work lines go by these
  // flags and therefore have to be written earlier.
  for (PageConnectRecord& r : PageConnectList()) r.changed = 0;
  pageconnect::WritePageConnectFile(path, PageConnectList());
  ForgetPageLinkRecords(field);
}

}  // namespace analyra
