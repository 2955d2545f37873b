// The element tool's attribute list (see attribute_list.h).
#include "elementtool/attribute_list.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "buswires/bus_wire_runs.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "devices/terminal_lookups.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/cable_mark_lines.h"
#include "elementtool/cell_designation_texts.h"
#include "elementtool/connect_point_lines.h"
#include "elementtool/designation_walkers.h"
#include "elementtool/element_kinds.h"
#include "elementtool/element_tool_window.h"
#include "elementtool/page_connect_lines.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/plan_wire_table.h"
#include "libs/sheet/sheet_host.h"
#include "libs/sheet/symbol_cells.h"
#include "potentials/cell_potentials.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Fills the element tool's list with label and value rows for the element the tool stands on.
// FillElemAttributeList clears the list and the shared AttributeListState, then sends a drawing
// record to AttrDrawingRecordRows and a logical kind to its own filler, which works from the
// tool's cell or from the logical polyline. Some fillers act beyond the list: they write styles or
// points into the host's drawing settings, change the tool's kind, rebuild the logical polyline,
// or note the current place, part or potential sign in the shared state.
constexpr int kTextBytes = 260;
constexpr int kFirstCertifiedSymbol = 2049;
// Host texts.
constexpr int kHostKindWord = 2444, kHostLayer = 2141, kHostRotation = 1633, kHostTurned = 2938;
constexpr int kHostSize = 3755, kHostCells = 1652, kHostElementNumber = 3194;

// The rows of one filling: the list, its descriptor and label/value texts made on the way.
class AttrRowSink {
 public:
  // Holds the descriptor by reference, so rows added here and rows added by helpers that take the
  // descriptor directly share one count; it has to outlive the sink.
  AttrRowSink(HWND list, ListControlDesc& desc) : list_(list), desc_(desc) {}
  void Add(uint32_t flags, const char* label, const char* value) { AddAttributeRow(list_, desc_, flags, label, value); }
  void Point(const DrawPoint& p, uint32_t flags) { AddCellDesignationLine(list_, desc_, p.x, p.y, flags); }
  HWND list() const { return list_; }
  ListControlDesc& desc() { return desc_; }

 private:
  HWND list_;
  ListControlDesc& desc_;
};

// Returned by value, so a text built inside a call to Add lives until that statement ends. Keeping
// a pointer to the s of such a temporary beyond the statement would leave it dangling; use a named
// AttrText for that. The zeroed buffer reads as an empty string until something is written.
struct AttrText {
  char s[kTextBytes] = {};
};
AttrText AttrShared(int id) {
  AttrText t;
  SharedRowText(id, t.s, sizeof t.s);
  return t;
}
AttrText AttrSharedLabel(int id) {
  AttrText t;
  SharedRowLabel(id, t.s, sizeof t.s);
  return t;
}
// Lets the compiler check the arguments against the format: the format is parameter 1 and the
// values start at 2.
AttrText AttrPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
AttrText AttrPrintf(const char* format, ...) {
  AttrText t;
  va_list args;
  va_start(args, format);
  // Longer output is cut to 259 characters and still terminated. Callers limit their %s parts, as
  // in %.250s, so that a long word does not push out the suffix after it.
  vsnprintf(t.s, sizeof t.s, format, args);
  va_end(args);
  return t;
}
// A fixed-size field that need not be terminated.
AttrText AttrField(const char* field, size_t size) {
  AttrText t;
  // Never copies more than 259 bytes, which keeps the last zero of the buffer as the terminator.
  const size_t n = strnlen(field, size < sizeof t.s ? size : sizeof t.s - 1);
  memcpy(t.s, field, n);
  return t;
}
AttrText AttrModuleString(int id) {
  AttrText t;
  // Without a resource module, or with an unknown id, the text stays empty.
  if (HINSTANCE r = Resources()) LoadStringA(r, static_cast<UINT>(id), t.s, sizeof t.s);
  return t;
}

// Null while there is no host or it has no settings block, so callers have to test the result.
DrawingSettingsBlock* AttrHostSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}
const char* AttrUnitText() {
  const ApplDllVezMu* host = Host();
  return host && host->drawing_size ? host->drawing_size->unitText : "";
}

bool AttrInRange(int v, int low, int high) { return v >= low && v <= high; }

int AttrClamp(int n, int most) { return n < 0 ? 0 : (n > most ? most : n); }
// The host's count is clamped before it is used as an index: negative gives 0, too large gives the
// size of the point array.
int AttrPolylineCount(const DrawingSettingsBlock& s) { return AttrClamp(s.elementPointCount, DC_MAX_LINE_POINTS); }

// ---- drawing records ----

void AttrWireTemplateRows(AttrRowSink& rows, DrawingSettingsBlock& s, int position) {
  const sheet::WireTypeRecord* t = sheet::WireTypeAt(position);
  if (!t) return;
  // Stored in the host's settings because AttrDrawingRecordTail runs afterwards and lists the line
  // style from there.
  s.elementLineStyle = t->line_style;
  rows.Add(0x2000, AttrShared(370).s, AttrField(t->name, sizeof t->name).s);
  rows.Add(2, AttrSharedLabel(371).s, AttrField(t->short_name, sizeof t->short_name).s);
  const int n = AttrPolylineCount(s);
  if (n > 0) {
    rows.Point(s.elementPoints[0], 1);
    rows.Point(s.elementPoints[n - 1], 2);
  }
  s.elementSymbolStyle = t->mark_symbol_style;
  rows.Add(0x10401, AttrShared(372).s, "");
  s.elementTextStyle = t->mark_text_style;
  rows.Add(0x10040, AttrShared(373).s, "");
  AttrText mode;
  if (t->mark_kind == 1) mode = AttrShared(375);
  else if (t->mark_kind != 0) mode = AttrShared(371);
  else mode = AttrPrintf("%.250s!", AttrShared(376).s);
  rows.Add(0x2002, AttrSharedLabel(374).s, mode.s);
}

// Drops every point that lies within 0.0001 of its successor.
void AttrThinPolyline(DrawingSettingsBlock& s) {
  const int n = AttrPolylineCount(s);
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    // Works in place: kept never passes i, so the successor compared here is still the original
    // one. For points A, A, B the first A is dropped and the count becomes 2; the last point has
    // no successor and therefore stays.
    if (i + 1 < n && fabs(s.elementPoints[i].x - s.elementPoints[i + 1].x) < 0.0001 &&
        fabs(s.elementPoints[i].y - s.elementPoints[i + 1].y) < 0.0001)
      continue;
    s.elementPoints[kept++] = s.elementPoints[i];
  }
  s.elementPointCount = kept;
}

void AttrRailRows(AttrRowSink& rows, DrawingSettingsBlock& s) {
  // Must come before the count is read, since it shortens the host's polyline.
  AttrThinPolyline(s);
  const int n = AttrPolylineCount(s);
  if (n < 1) return;
  rows.Point(s.elementPoints[0], 0);
  for (int i = 1; i + 1 < n; ++i) {
    const DrawPoint p = s.elementPoints[i];
    int c = 0, r = 0;
    PointToPageGridCell(p.x, p.y, &c, &r);
    double cx = 0, cy = 0;
    PageGridCellToPoint(c, r, &cx, &cy);
    // An inner point is listed only when it lies less than 0.5 from the point of its grid cell and
    // that cell is a connect point. Plain bends of the rail are skipped, while both ends are
    // listed without this test.
    if (hypot(p.x - cx, p.y - cy) < 0.5 && sheet::IsConnectPointCell(c, r) >= 1) rows.Point(p, 0);
  }
  rows.Point(s.elementPoints[n - 1], 2);
}

void AttrTextKindRow(AttrRowSink& rows, int type) {
  // Stays empty for a type not listed below; the row is added all the same. Two parts of at most
  // 128 characters fit the buffer with its terminator.
  AttrText value;
  if (type == 10001) value = AttrShared(308);
  else if (type == 32001) value = AttrShared(377);
  else if (type == 20001 || type == 20002) value = AttrPrintf("%.128s%.128s", AttrShared(366).s, AttrShared(364).s);
  else if (type == 20003) value = AttrPrintf("%.128s%.128s", AttrShared(366).s, AttrShared(365).s);
  else if (type == 20004) value = AttrShared(378);
  else if (type == 10010) value = AttrShared(379);
  rows.Add(0x2002, HostText(kHostKindWord), value.s);
}

// The layer row and the host's own rows of the record's styles.
void AttrDrawingRecordTail(AttrRowSink& rows, int kind, DrawingSettingsBlock& s) {
  const ApplDllVezMu* host = Host();
  const int layer = get_record_layer();
  AttrText name;
  // Layers count from 1, so layer 3 reads layerNames[2]. A number outside the range, or a host
  // without drawing size data, leaves the name empty.
  if (host && host->drawing_size && layer >= 1 && layer <= DC_LAYER_COUNT)
    name = AttrField(host->drawing_size->layerNames[layer - 1], sizeof host->drawing_size->layerNames[0]);
  rows.Add(1, HostText(kHostLayer), name.s);
  HWND list = rows.list();
  int added = 0;
  switch (kind) {
    case kKindPolyline:
    case kKindArc:
    case kKindEllipse: added = SetLineAtribbListItems(list, &s.elementLineStyle); break;
    case kKindText: {
      char text[DC_TEXT_FIELD + 1] = {};
      // The stored length is not taken as it is: it is clamped to the field, and the buffer is one
      // zeroed byte longer, so the copy is terminated even at full length.
      const int length = s.elementTextLength < 0 ? 0 : (s.elementTextLength > DC_TEXT_FIELD ? DC_TEXT_FIELD : s.elementTextLength);
      memcpy(text, s.elementText, static_cast<size_t>(length));
      added = SetTextAtribbListItems(list, &s.elementTextStyle, text);
      break;
    }
    case kKindFilledPolygon:
    case kKindFilledCircle:
    case kKindFilledEllipse: added = SetFillAtribbListItems(list, &s.elementFillStyle); break;
    case kKindSymbolRecord:
    case kKindSymbolRecord2: added = SetSymbolAtribbListItems(list, &s.elementSymbolStyle); break;
    default: break;
  }
  // The helpers above receive the list but not the descriptor, so the rows they report as added
  // are counted here.
  rows.desc().item_count += added;
}

// ---- places ----

void AttrPlaceRows(AttrRowSink& rows, int kind, int c, int r) {
  int border = 0, panel = 0;
  // The cell is given as the index of its row's first cell plus the column. A number below 1 means
  // that no place is found, and the list stays empty.
  const int number = sheet::GetCellPlaceNumber(r * kGridColumns, c, &border, &panel);
  if (number < 1) return;
  AttributeListState& state = AttributeList();
  // Kept from 0, so place 1 is stored as 0. This happens before the record is looked up, so the
  // index is set even when there is no record and no rows follow.
  state.placeIndex = number - 1;
  state.placePanel = panel;
  BuildSzerhelyIndex();
  const MountingPlaceRecord* place = sheet::PlaceRecordOfNumber(number);
  if (!place) return;
  AttrText designation;
  // No buffer size is passed, so the designation has to fit the AttrText.
  MakePlaceDesignation(1, number, 0, designation.s);
  rows.Add(0x2000, AttrShared(380).s, designation.s);
  rows.Add(2, AttrSharedLabel(381).s, AttrField(place->name, sizeof place->name).s);
  const bool planned = place->planned_flag != 0;
  // The two flag values differ by 0x8000, the bit that AttrYesNoRow also sets for a yes. In the
  // texts, a \x escape takes in every hex digit that follows, so a letter a to f directly after
  // one would need a split literal.
  rows.Add(planned ? 0xC001 : 0x4001, "Tervezett.......:", planned ? "Tervezett......." : "Megjelen\xedtett");
  const bool area = kind == kKindPlaceAreaCell;
  // Panel kinds 2 and 4 are shown by one fixed word; other kinds list their two panel names.
  if (place->panel_kind == 2 || place->panel_kind == 4) {
    rows.Add(area ? 0x8001C000u : 0x8001C002u, "Paneles....:", place->panel_kind == 2 ? "Paneles...." : "Kispaneles........");
  } else {
    AttrText value;
    for (int k = 0; k < 2; ++k) {
      AppendDeviceSign(value.s);
      // The limit is the room left less one byte for the terminator, recomputed for each append.
      // Names A and B give the sign and A, a comma, the sign and B, a comma, then three dots.
      strncat(value.s, AttrField(place->panel_names[k], sizeof place->panel_names[k]).s, sizeof value.s - strlen(value.s) - 1);
      strncat(value.s, ", ", sizeof value.s - strlen(value.s) - 1);
    }
    strncat(value.s, "...", sizeof value.s - strlen(value.s) - 1);
    rows.Add(area ? 0x80010000u : 0x80010002u, AttrShared(312).s, value.s);
  }
  if (kind == kKindPlaceMark) {
    const bool turned = CellRotation(c, r) != 0;
    const AttrText label = AttrPrintf("%.250s:", HostText(kHostRotation));
    const AttrText value = AttrPrintf(" + %.250s", HostText(kHostTurned));
    rows.Add(turned ? 0xC001 : 0x4001, label.s, turned ? value.s : " -");
  }
}

// ---- symbols ----

void AttrBoxSizeRows(AttrRowSink& rows, int oc, int orow, int device, int part) {
  int left = 0, bottom = 0, right = 0, top = 0;
  // A nonzero result means that no extent was found, and the size rows are left out.
  if (GetSymbolCellExtent(device, part, oc, orow, &left, &bottom, &right, &top) != 0) return;
  // Extents are in cells: left 2 and right 6 give 4 cells, shown both as 4 times the cell pitch in
  // the drawing's unit and as the plain cell count.
  const int sizes[2] = {right - left, bottom - top};
  const char* axes[2] = {"X", "Y"};
  for (int i = 0; i < 2; ++i) {
    const AttrText label = AttrPrintf("%s %.240s:", axes[i], HostText(kHostSize));
    const AttrText value = AttrPrintf(" %.2f [%.8s]  %i [%.200s]", sizes[i] * sheet::kCellPitch, AttrUnitText(), sizes[i], HostText(kHostCells));
    rows.Add(0x2000, label.s, value.s);
  }
}

void AttrPlainSymbolRows(AttrRowSink& rows, int symbol) {
  // Symbol 2048 still gets the first wording, symbol 2049 the second.
  rows.Add(0x2000, "Adatb\xe1zis:", symbol < kFirstCertifiedSymbol ? "<L\xe9tes\xedtm\xe9ny>" : "Min\xf5s\xedtett szimb\xf3lum adatb\xe1zis");
  const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, symbol, 0);
  const int element = SymbolNumber_From_SymbolNumber(symbol);
  char name[37] = {};
  // A negative result is a failed read; the name is then emptied so that no partly read text is
  // shown. The buffer has one byte more than the 36 asked for.
  if (DataBaseNameRead(unit, 1, element, name, 36) < 0) name[0] = 0;
  rows.Add(0x2000, AttrSharedLabel(375).s, name);
  rows.Add(2, HostText(kHostElementNumber), AttrPrintf(" %i", element).s);
  int frame = -1;
  GetSymbolFrameNumber(unit, symbol, &frame);
  SymbolFrameRecord record{};
  char frameName[37] = {};
  // Without a frame nothing is read: the name stays empty and the connect point count below shows
  // 0 from the zeroed record.
  if (frame >= 1) {
    ReadSymbolFrameRecord(unit, frame, &record);
    if (DataBaseNameRead(unit, 2, frame, frameName, 36) < 0) frameName[0] = 0;
  }
  rows.Add(0x2001, AttrShared(383).s, frameName);
  rows.Add(0, AttrShared(384).s, AttrPrintf(" %i", frame).s);
  rows.Add(0, AttrShared(385).s, AttrPrintf(" %i", record.connectPointCount).s);
}

// ---- devices ----

// The nominal value rows: by the device's attribute names where it names the first one.
void AttrNominalRows(AttrRowSink& rows, const DeviceWorkRecord& work) {
  char values[3][64] = {};
  // The split gets a local copy, so the device record is not touched by it.
  AttrText nominal = AttrField(work.nominalText, sizeof work.nominalText);
  SplitNominalValues(nominal.s, values[0], values[1], values[2]);
  // A lone question mark counts as not filled in, for names as well as for values.
  auto blank = [](const char* v) { return !v[0] || strcmp(v, "?") == 0; };
  AttrText names[3];
  for (int i = 0; i < 3; ++i) names[i] = AttrField(work.attributeTexts[i], sizeof work.attributeTexts[i]);
  const bool named = !blank(names[0].s);
  int shown = 3;
  // Trailing rows go when both name and value are blank. With the name U, value 230 and nothing
  // else, one row is shown; a second name or value brings back row 2, and a third one row 3 if row
  // 2 is filled. Unnamed values keep all three numbered rows.
  if (named) {
    if (blank(names[1].s) && blank(values[1])) shown = 1;
    else if (blank(names[2].s) && blank(values[2])) shown = 2;
  }
  for (int i = 0; i < shown; ++i) {
    const AttrText label = named ? AttrPrintf("%.40s =", names[i].s) : AttrPrintf("%.240s %i:", AttrShared(329).s, i + 1);
    // Flag 2 goes to the last row shown, whichever of the three that is.
    rows.Add(i + 1 == shown ? 2 : 0, label.s, values[i]);
  }
}

const char* AttrStateWord(int state) {
  switch (state) {
    case 1: return "Megl\xe9v\xf5.......";
    case 2: return "Felhaszn\xe1lt.......";
    case 3: return "Bontand\xf3........";
    case 4: return "Cser\xe9lend\xf5........";
    // Null tells the caller to use its general text instead.
    default: return nullptr;
  }
}

void AttrYesNoRow(AttrRowSink& rows, uint32_t flags, int label, bool yes, const char* yesWord) {
  const AttrText text = AttrPrintf(" + %.240s", yesWord);
  // The flag and the word follow the same condition, so a row marked with 0x8000 is also one that
  // shows the yes word.
  rows.Add(flags | (yes ? 0x8000u : 0u), AttrSharedLabel(label).s, yes ? text.s : " -");
}

// "<count>. <T393>=<used>." of the device's parts or box points; no row without any.
void AttrCountRow(AttrRowSink& rows, uint32_t flags, int label, int count, int used) {
  // With 3 parts of which 2 are used the value reads 3., the shared word, =2.
  if (count < 1) return;
  rows.Add(flags, AttrShared(label).s, AttrPrintf("%i. %.200s=%i.", count, AttrShared(393).s, used).s);
}

// Adds to the counters in the shared state and does not clear them, so it relies on the reset in
// FillElemAttributeList. It reads the current device, which AttrDeviceRows has to load first. One
// terminal can count both as a fibre and as a jack.
void AttrCountOpticals(AttributeListState& state) {
  const DeviceWorkRecord& work = common::CurrentDevice();
  const int parts = AttrClamp(work.symbolPartCount, DEVICE_SYMBOL_PARTS);
  for (int p = 0; p < parts; ++p) {
    const DevicePartRecord& part = common::CurrentParts().parts[p];
    const int n = AttrClamp(part.terminalCount, DEVICE_PART_TERMINALS);
    for (int t = 0; t < n; ++t) {
      const DeviceTerminalDescription& d = part.descriptions[t];
      state.partFibres += IsOpticalFiber(d.fibre.fibreCode, d.fibre.wave) ? 1 : 0;
      state.partJacks += IsOpticalJack(d.jack.jackCode) ? 1 : 0;
    }
  }
  const int points = AttrClamp(work.terminalPointCount, DEVICE_TERMINAL_POINTS);
  for (int i = 0; i < points; ++i) {
    const DeviceTerminalPoint& p = common::CurrentBoxes().points[i];
    state.boxFibres += IsOpticalFiber(p.fibre.fibreCode, p.fibre.wave) ? 1 : 0;
    state.boxJacks += IsOpticalJack(p.jack.jackCode) ? 1 : 0;
  }
}

void AttrDeviceRows(AttrRowSink& rows, int oc, int orow, int box, int device, int part) {
  AttributeListState& state = AttributeList();
  // Has to succeed before anything else, since the rows below read the device through the common
  // current records. On failure a single row says so and the part fields of the state stay as
  // reset.
  if (ReadDeviceWorkRecord(common::Stores().fieldUnit, device, 1, 1) < 0) {
    rows.Add(0x1000, AttrSharedLabel(158).s, AttrShared(386).s);
    return;
  }
  const DeviceWorkRecord& work = common::CurrentDevice();
  AttrText designation;
  AppendDeviceSign(designation.s);
  strncat(designation.s, AttrField(work.designation, sizeof work.designation).s, sizeof designation.s - strlen(designation.s) - 1);
  rows.Add(0x1000, AttrShared(326).s, designation.s);
  AttrText place;
  // Like MakePlaceDesignation this gets no buffer size, so the text has to fit.
  PlacePanelText(work.placeNumber, work.panelNumber, place.s);
  rows.Add(2, AttrSharedLabel(387).s, place.s);
  // A type from a maker's database names the maker; else the project's own database (or none for a
  // typeless device), as the central library words it.
  ManufacturerRef maker{};
  // The source field is copied bytewise into the struct, so it must hold at least sizeof maker
  // bytes.
  memcpy(&maker, work.typeSource, sizeof maker);
  AttrText makerName;
  GetManufacturerNameText(maker, work.typeReference, makerName.s, sizeof makerName.s);
  if (maker.name[0] != 0)
    rows.Add(0x2001, "Gy\xe1rt\xf3:", makerName.s);
  else
    rows.Add(1, "Adatb\xe1zis:", makerName.s);
  rows.Add(0, AttrShared(327).s, AttrField(work.typeName, sizeof work.typeName).s);
  AttrNominalRows(rows, work);
  rows.Add(1, AttrShared(328).s, AttrField(work.deviceName, sizeof work.deviceName).s);
  const char* stateWord = AttrStateWord(work.flags[3]);
  // An unknown state falls back to shared text 254; that temporary lives until Add returns.
  rows.Add(2, AttrSharedLabel(388).s, stateWord ? stateWord : AttrShared(254).s);

  // The part the tool was opened on: the box part's entry for a box symbol, else the symbol part's.
  bool flagSet = false, secondClear = false;
  // Parts count from 1 and the tables from 0, hence part - 1. AttrSymbolRows has already turned
  // away part 0, which would index before the table.
  if (box) {
    state.currentBoxPoint = FindBoxTerminalUnderCursor(oc, orow, part);
    state.currentBoxPart = part - 1;
    const DeviceBoxPart& b = common::CurrentBoxes().boxes[part - 1];
    flagSet = b.optionA != 0;
    // Stored the other way round: row 390 shows yes when optionB is 0.
    secondClear = b.optionB == 0;
  } else {
    state.currentPart = part - 1;
    const DevicePartRecord& p = common::CurrentParts().parts[part - 1];
    flagSet = p.optionA != 0;
    secondClear = p.optionB == 0;
  }
  const AttrText yesPart = AttrShared(324);
  AttrYesNoRow(rows, 0x4001, 389, flagSet, yesPart.s);
  AttrYesNoRow(rows, 0x4000, 390, secondClear, yesPart.s);
  AttrYesNoRow(rows, 0x4000, 391, work.flags[0] != 0, HostText(kHostTurned));
  AttrYesNoRow(rows, 0x4002, 392, work.flags[1] != 0, HostText(kHostTurned));

  AttrCountOpticals(state);
  // The row appears for any fibre or jack of the device. Fibres decide its label, so 1598 is used
  // when there are jacks alone.
  if (state.partFibres || state.partJacks || state.boxFibres || state.boxJacks)
    rows.Add(0xC003, AttrSharedLabel(state.partFibres || state.boxFibres ? 1597 : 1598).s, "");

  const int parts = AttrClamp(work.symbolPartCount, DEVICE_SYMBOL_PARTS);
  int used = 0;
  // States from 1 up count as used: parts with states 0, 1 and 2 give 2 used of 3.
  for (int i = 0; i < parts; ++i) used += common::CurrentParts().parts[i].state >= 1 ? 1 : 0;
  // The additional high flag bits go to the row of the side the tool was opened on, symbol parts
  // here and box points below.
  AttrCountRow(rows, state.currentPart >= 0 ? 0x40010001u : 1u, 367, parts, used);
  const int points = AttrClamp(work.terminalPointCount, DEVICE_TERMINAL_POINTS);
  used = 0;
  for (int i = 0; i < points; ++i) used += common::CurrentBoxes().points[i].ownerBox >= 1 ? 1 : 0;
  AttrCountRow(rows, state.currentBoxPoint >= 0 ? 0x20010000u : 0u, 368, points, used);
}

void AttrSymbolRows(AttrRowSink& rows, int kind, int c, int r) {
  int oc = 0, orow = 0, box = 0, device = 0, part = 0;
  // Zero means that a symbol was found. What comes back in device depends on part: with part 0 and
  // no box it is the symbol's own number, which is how AttrPlainSymbolRows takes it.
  const bool found = FindSymbolCellArea(c, r, &oc, &orow, &box, &device, &part, 0) == 0;
  if (kind == kKindSymbol) {
    if (!found || part != 0) return;
    if (box) {
      // Changes the tool's kind for code that reads it later. The running switch in
      // FillElemAttributeList is not affected, because it works on a copy of the kind.
      ElementTool().kind = kKindBoxSymbol;
      AttrBoxSizeRows(rows, oc, orow, device, part);
      return;
    }
    AttrPlainSymbolRows(rows, device);
    return;
  }
  // A device symbol without a valid device and part gets one row with the failure text, where a
  // plain symbol would leave the list empty.
  if (!found || part == 0 || device < 1) {
    rows.Add(0x1000, AttrSharedLabel(158).s, AttrShared(386).s);
    return;
  }
  AttrDeviceRows(rows, oc, orow, box, device, part);
}

// ---- bus wires, wires, potential signs ----

AttrText AttrJumpText(int c, int r) {
  int page = 0, tc = 0, tr = 0;
  AttrText t;
  // The target is formatted only when the lookup succeeds; otherwise a dash is shown.
  if (GetPageConnectJumpTarget(c, r, &page, &tc, &tr)) FormatGridPositionText(page, tc, tr, t.s);
  else strcpy(t.s, " -");
  return t;
}

void AttrBusWireRunRows(AttrRowSink& rows, int c, int r) {
  // The extent starts as the cell itself, so the run is a single cell wherever the lookup changes
  // nothing.
  int fc = c, lc = c, fr = r, lr = r;
  const int index = GetBusWireRunExtent(c, r, &fc, &lc, &fr, &lr);
  // The logical polyline is replaced by the straight line between the first and last cell of the
  // run.
  ClearLogicalPolyline();
  double x = 0, y = 0;
  PageGridCellToPoint(fc, fr, &x, &y);
  AppendLogicalPoint(x, y);
  PageGridCellToPoint(lc, lr, &x, &y);
  AppendLogicalPoint(x, y);
  const BusWireTable& table = common::PlanData().busWires;
  // The index is used for the name tables only within their range; otherwise the rows appear with
  // empty values.
  const bool known = index >= 0 && index < kBusWires;
  rows.Add(0x2000, AttrShared(380).s, known ? AttrField(table.wire_names[index], sizeof table.wire_names[0]).s : "");
  rows.Add(2, AttrSharedLabel(381).s, known ? AttrField(table.wire_descriptions[index], sizeof table.wire_descriptions[0]).s : "");
  rows.Add(1, AttrShared(394).s, AttrJumpText(fc, r).s);
  rows.Add(0, AttrShared(395).s, AttrJumpText(lc, r).s);
}

void AttrBusWireNameRows(AttrRowSink& rows, int c, int r) {
  const int index = sheet::GetCellBusWireIndex(KiegOf(c, r));
  const BusWireTable& table = common::PlanData().busWires;
  const bool known = index >= 0 && index < kBusWires;
  rows.Add(0x2000, AttrShared(380).s, known ? AttrField(table.wire_names[index], sizeof table.wire_names[0]).s : "");
  rows.Add(0, AttrSharedLabel(381).s, known ? AttrField(table.wire_descriptions[index], sizeof table.wire_descriptions[0]).s : "");
}

// The wire's polyline becomes the host's and the module's own is reversed; between its two ends the
// summary of the cable mark the wire's walk met last.
void AttrWireRows(AttrRowSink& rows) {
  std::vector<DrawPoint> points;
  // Copied out first, since the logical polyline is cleared and refilled below.
  for (int i = 0; i < LogicalPointCount(); ++i) points.push_back(LogicalPoint(i));
  if (DrawingSettingsBlock* s = AttrHostSettings()) {
    // The host's array takes at most DC_MAX_LINE_POINTS points; the module's own polyline keeps
    // them all.
    const int n = static_cast<int>(points.size()) < DC_MAX_LINE_POINTS ? static_cast<int>(points.size()) : DC_MAX_LINE_POINTS;
    for (int i = 0; i < n; ++i) s->elementPoints[i] = points[static_cast<size_t>(i)];
    s->elementPointCount = n;
  }
  ClearLogicalPolyline();
  // Points A, B, C become C, B, A here, while the host keeps A, B, C.
  for (auto it = points.rbegin(); it != points.rend(); ++it) AppendLogicalPoint(it->x, it->y);
  const LastCableMarkMet met = LastCableMark();
  rows.Add(0x2002, HostText(kHostKindWord), AttrShared(met.kind == 2 ? 396 : met.kind == 1 ? 397 : 398).s);
  if (points.empty()) return;
  // The last point of the original order is the first of the reversed polyline, so its row comes
  // first and the row of the original first point closes the list.
  rows.Point(points.back(), 1);
  if (met.kind == 1 || met.kind == 2)
    AddCableMarkSummaryLine(rows.list(), rows.desc(), met.column, met.row, met.kind == 2 ? 1 : 0);
  rows.Point(points.front(), 0);
}

void AttrPotentialSignRows(AttrRowSink& rows, int c, int r) {
  // A reference into the shared state, so the loaded sign remains available after the list is
  // filled.
  potentials::PotencialSignRecord& record = AttributeList().potentialSign;
  const int id = GetCellPotencialId(c, r);
  if (id > 0) {
    potentials::LoadPotencialSignData(id, &record, nullptr, c, r, false);
  } else {
    memset(&record, 0, sizeof record);
    strcpy(record.name, "???");
  }
  char sign[128] = {};
  if (id > 0) potentials::BuildPotencialSignText(record, sign);
  else strcpy(sign, record.name);
  rows.Add(0xC12002, AttrShared(380).s, sign);
  // Main groups 1 to 3 map to strings 1100 to 1102, so group 2 gives 1101; anything else gives
  // 1103.
  const int kindString = record.mainGroup >= 1 && record.mainGroup <= 3 ? 1099 + record.mainGroup : 1103;
  rows.Add(1, AttrModuleString(1117).s, AttrModuleString(kindString).s);
  rows.Add(0xC10000, AttrModuleString(1116).s, AttrField(record.uniqueName, sizeof record.uniqueName).s);
}

void AttrDrawingRecordRows(AttrRowSink& rows, int kind, int type) {
  DrawingSettingsBlock* s = AttrHostSettings();
  if (!s) return;
  // The tests run from the most specific type to the general one: type 10000 wins whatever the
  // kind, and the text kind is reached only by types outside the ranges before it. A type that
  // fits nowhere gets just the rows of the tail.
  if (type == 10000) {
    rows.Add(0x2002, HostText(kHostKindWord), AttrShared(337).s);
  } else if (kind == kKindPolyline && AttrInRange(type, sheet::kWireLineGraphicType, sheet::kWireLineGraphicType + 127)) {
    AttrWireTemplateRows(rows, *s, type - sheet::kWireLineGraphicType);
  } else if (AttrInRange(type, 28000, 28064)) {
    const int n = AttrPolylineCount(*s);
    if (n > 0) {
      rows.Point(s->elementPoints[0], 0);
      rows.Point(s->elementPoints[n - 1], 2);
    }
  } else if (AttrInRange(type, 30000, 30064)) {
    AttrRailRows(rows, *s);
  } else if (kind == kKindText) {
    AttrTextKindRow(rows, type);
  }
  // Comes last because the wire branch has by then replaced the line style that the tail lists.
  AttrDrawingRecordTail(rows, kind, *s);
}

}  // namespace

AttributeListState& AttributeList() {
  // One state shared by all callers and kept between fillings, until the next one resets it.
  static AttributeListState state;
  return state;
}

void FillElemAttributeList(HWND list, ListControlDesc& desc) {
  if (!list) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // Count and current row are reset with the control's items, so that the descriptor does not
  // point at rows that are gone.
  desc.item_count = 0;
  desc.current_item = -1;
  // Done before any filler runs, because the optical counters are added to and AttrDeviceRows sets
  // the current part or the current box entry but not both.
  AttributeList() = AttributeListState();
  AttrRowSink rows(list, desc);
  ElementToolState& tool = ElementTool();
  // A copy, since AttrSymbolRows can change the tool's kind during the switch.
  const int kind = tool.kind;
  int c = 0, r = 0;
  UnpackCellPosition(tool.cell, &c, &r);
  // Drawing records are described by the host's settings and graphic type, so the cell unpacked
  // above is not used for them.
  if (!IsLogicalKind(kind)) {
    AttrDrawingRecordRows(rows, kind, tool.graphicType);
    return;
  }
  switch (kind) {
    case kKindPlaceMark:
    case kKindPlaceAreaCell: AttrPlaceRows(rows, kind, c, r); break;
    case kKindPageConnection: FillPageConnectAttributes(list, desc, c, r); break;
    case kKindCableMark: FillCableMarkAttributes(list, desc, c, r); break;
    case kKindFieldCableMark: FillFieldCableMarkAttributes(list, desc, c, r); break;
    case kKindConnectPoint: FillConnectPointAttributes(list, desc, c, r); break;
    case kKindSymbol:
    case kKindDeviceSymbol: AttrSymbolRows(rows, kind, c, r); break;
    case kKindBusWireRun: AttrBusWireRunRows(rows, c, r); break;
    case kKindBusWireName: AttrBusWireNameRows(rows, c, r); break;
    case kKindWire: AttrWireRows(rows); break;
    case kKindPotentialSign: AttrPotentialSignRows(rows, c, r); break;
    // Other logical kinds leave the list empty.
    default: break;
  }
}

}  // namespace schemora
