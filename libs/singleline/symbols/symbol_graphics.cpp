// The current symbol's drawing from its store into the paste store, the symbol group built there,
// and the single-line symbol line settings.
#include "libs/singleline/symbols/symbol_graphics.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/project_folder.h"
#include "common/masterdata/symbol_store_kinds.h"
#include "common/project/designation_tools.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace linova {
namespace {

// Brings a symbol's drawing from its local or certified store into the paste store and rebuilds it
// there as one group with a filled head. LoadCurrentSymbolGraphics has to succeed first, then
// BuildSymbolPasteBlock measures, recolours and mirrors the records that the load left behind.
// Both take the symbol from the shared CurrentSymbol state, and the colour comes from the working
// copy in SymbolLines. That copy follows the user settings, which are read once, compared and
// written back only where they changed.
constexpr char kSymbolLineSection[] = "SymbolLine";
constexpr int kSymbolLevel = 1;
constexpr int kDrawingSegment = 1;
constexpr int kFirstCertifiedUnit = 17;
constexpr int kLengthUnitText = 58;
constexpr int kSingleLineKind = 5;
constexpr int kCabinetKind = 7;
constexpr double kArcResolution = 5.0;
constexpr int kDesignationOverhead = 46;
constexpr int kMostDesignation = 15;

// Byte positions of the symbol overlay in the group head.
constexpr int kHeadApparatus = recordgroups::kSymbolHeadDevice;
constexpr int kHeadFlags = 136;
constexpr int kHeadLineSet = 137;
constexpr int kHeadLineStyle = 138;
constexpr int kHeadLineColour = 139;
constexpr int kHeadLineWidth = 140;
constexpr int kHeadName = recordgroups::kSymbolHeadName;
constexpr int kHeadNumber = recordgroups::kSymbolHeadNumber;
constexpr int kHeadKind = recordgroups::kSymbolHeadKind;

DrawingSettingsBlock* SymbolDrawing() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

// The certified store of the kind's slot: its unit when open (17..127), else -1.
int CertifiedSlotUnit(int slot) {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->qualified_databases) return -1;
  const int unit = ond->qualified_databases->slots[slot].unit;
  // A unit outside the range reads as not open: 0 in the slot, for example, gives -1.
  return unit >= kFirstCertifiedUnit && unit <= 127 ? unit : -1;
}

// The store's prefix claims are not taken: the store holds the bytes read, and only those.
void TakeSegmentAsPasteStore(int bytes) {
  ApplDllVezMu* host = common::Module().host;
  if (!host || !host->current_drawing_record || !*host->current_drawing_record) return;
  DrawStoreHeader header = {};
  // usedLength counts the records without the prefix: with the 13-byte prefix a segment of 113
  // bytes gives 100, and one of 13 bytes or fewer gives 0, an empty store.
  header.usedLength = bytes > DC_STORE_PREFIX_BYTES ? bytes - DC_STORE_PREFIX_BYTES : 0;
  header.changed = 1;
  // Overwrites the start of the paste store, so it has to run after the segment was read there,
  // not before.
  memcpy(*host->current_drawing_record, &header, sizeof header);
}

// The drawing's records follow each other up to its end exactly, each at least a header long.
bool WholeRecords(const char* records, int bytes) {
  // Records of 40 and 60 bytes in a block of 100 move `at` from 0 to 40 to 100 and pass; with 102
  // bytes two are left over and the block fails.
  int at = 0;
  while (at + DC_RECORD_HEADER_BYTES <= bytes) {
    int16_t length = 0;
    // Copied out instead of read through a pointer, because a record may start at an odd address.
    memcpy(&length, records + at, sizeof length);
    // The lower limit also rejects zero and negative lengths, with which the walk would stand
    // still or run backwards. The upper one keeps a record from reaching past the block.
    if (length < DC_RECORD_HEADER_BYTES || at + length > bytes) return false;
    // A record of the end type stops every walk there: the records behind it would be lost.
    if (static_cast<uint8_t>(records[at + offsetof(DrawRecordHeader, type)]) == DC_REC_END) return false;
    at += length;
  }
  return at == bytes;
}

void RefuseSymbolDrawing(const char* what, int element, const std::string& problem) {
  const std::string line = std::string("File refused: ") + (what ? what : "") + " (symbol " + std::to_string(element) +
                           ": " + problem + "); nothing placed";
  // The log gets the store's name twice: within the sentence and as the message's own argument.
  SystemLogMap(line.c_str(), what ? what : "");
}

// Only ever grows the box, so the caller starts with lo above hi; a count of 0 leaves it as it
// was.
void Widen(const DrawPoint* points, int count, DrawPoint* lo, DrawPoint* hi) {
  for (int i = 0; i < count; ++i) {
    lo->x = std::min(lo->x, points[i].x);
    lo->y = std::min(lo->y, points[i].y);
    hi->x = std::max(hi->x, points[i].x);
    hi->y = std::max(hi->y, points[i].y);
  }
}

int ElementPointCount(const DrawingSettingsBlock& s) {
  // Limits the count to what a line record may hold, so that Widen stays within elementPoints; a
  // negative count becomes 0.
  return std::max(0, std::min<int>(s.elementPointCount, DC_MAX_LINE_POINTS));
}

// The box of the symbol's lines, arcs and ellipses (mirrored as they will be drawn); other
// records do not count. An empty box stays 1e10 / -1e10.
void MeasureSymbolBox(int mirror, DrawPoint* lo, DrawPoint* hi) {
  *lo = {1e10, 1e10};
  *hi = {-1e10, -1e10};
  DrawingSettingsBlock* s = SymbolDrawing();
  if (!s) return;
  // The walk starts from the first record, wherever an earlier walk stopped.
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    bool measured = true;
    switch (type) {
      case DC_REC_LINE:
      case DC_REC_FILLED:
        measured = record_data_read(type) != 0;
        break;
      case DC_REC_ARC:
      case DC_REC_FILLED_ARC:
        // The arc is turned into a point list in elementPoints, so its box is that of the drawn
        // curve as approximated at this resolution, not that of its centre and radius.
        measured = record_data_read(type) != 0 && MadeLineFromArc(kArcResolution, 0, 0) > 0;
        break;
      case DC_REC_ELLIPSE:
      case DC_REC_FILLED_ELLIPSE:
        measured = record_data_read(type) != 0 && MadeLineFromEllipse(kArcResolution, 0) > 0;
        break;
      default:
        measured = false;
        break;
    }
    if (!measured) continue;
    // Arcs and ellipses are point lists by now, so one mirror fits every kind here, unlike in
    // Mirror, where an arc record needs its own. Mirroring must come before Widen, or the head
    // would get the unmirrored box.
    if (mirror) MirrorPastePointListRecord(mirror);
    Widen(s->elementPoints, ElementPointCount(*s), lo, hi);
  }
}

// A single-line symbol drawn in the working colour: every record's own colour field.
void Recolour(DrawingSettingsBlock& s, int type, int colour) {
  switch (type) {
    case DC_REC_TEXT:
      s.elementTextStyle.TextColor = colour;
      break;
    // Filled shapes carry two colours, and both are set so that outline and filling match.
    case DC_REC_FILLED:
    case DC_REC_FILLED_ARC:
    case DC_REC_FILLED_ELLIPSE:
      s.elementFillStyle.brush.BrushColor = colour;
      s.elementLineStyle.LineColor = colour;
      break;
    case DC_REC_LINE:
    case DC_REC_ARC:
    case DC_REC_ELLIPSE:
      s.elementLineStyle.LineColor = colour;
      break;
    default:  // points and symbol references carry no colour of their own here
      break;
  }
}

void Flip(DrawPoint& p, int mirror) {
  // Mirrors about the symbol's origin: with mirror 1 the point (3, 2) becomes (-3, 2), with 3 it
  // becomes (-3, -2).
  if (mirror & kMirrorX) p.x = -p.x;
  if (mirror & kMirrorY) p.y = -p.y;
}

// The record mirrored: the central library's mirror of its kind, and the insertion point of a text
// or a symbol reference, which those mirrors leave to the caller.
void Mirror(DrawingSettingsBlock& s, int type, int mirror) {
  switch (type) {
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      Flip(s.elementSymbolPoint, mirror);
      MirrorPasteSymbolRecord(mirror);
      break;
    case DC_REC_LINE:
    case DC_REC_FILLED:
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      MirrorPastePointListRecord(mirror);
      break;
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      MirrorPasteArcRecord(mirror);
      break;
    case DC_REC_TEXT:
      Flip(s.elementTextPoint, mirror);
      MirrorPasteTextRecord(mirror);
      break;
    default:
      break;
  }
}

// Copies bytes, so the field's position in the head needs no alignment.
void PutInt32(uint8_t* head, int at, int32_t value) { memcpy(head + at, &value, sizeof value); }

// The symbol's fields of the head (the rest of the head as ResetGroupHead left it).
void FillSymbolHead(const DrawPoint& lo, const DrawPoint& hi) {
  GroupHeadRecord* g = recordgroups::GroupHead();
  if (!g) return;
  const CurrentSymbolState& c = CurrentSymbol();
  const SymbolLineState& l = SymbolLines();
  memcpy(&g->boxMin, &lo, sizeof lo);
  memcpy(&g->boxMax, &hi, sizeof hi);
  // The corners run round the box from lo: a box from (0, 0) to (10, 5) gives (0, 0), (10, 0),
  // (10, 5), (0, 5).
  const DrawPoint corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  memcpy(g->corners, corners, sizeof corners);
  uint8_t* head = reinterpret_cast<uint8_t*>(g);
  PutInt32(head, kHeadApparatus, c.apparatus);
  // The flags byte has two uses: the cabinet flag for kind 7, the mirror bits for kind 5. For
  // other kinds it stays as the reset left it.
  if (c.kind == kCabinetKind) head[kHeadFlags] = c.cabinetFlag;
  if (c.kind == kSingleLineKind) {
    head[kHeadFlags] = static_cast<uint8_t>(c.mirror & 3);
    head[kHeadLineSet] = static_cast<uint8_t>(l.workingLineSet);
    head[kHeadLineStyle] = 0;
    // The head keeps the colour in one byte, which is enough for the stored range 0 to 7.
    head[kHeadLineColour] = static_cast<uint8_t>(l.workingStyle.LineColor);
    head[kHeadLineWidth] = 4;
  }
  // At most 35 characters are copied, without a terminator; the bytes behind them stay as
  // ResetGroupHead left them.
  const size_t nameLength = strnlen(c.name, kSymbolNameBytes - 1);
  if (nameLength) memcpy(head + kHeadName, c.name, nameLength);
  PutInt32(head, kHeadNumber, c.number);
  PutInt32(head, kHeadKind, c.kind);
}

// The project's device sign before the designation, at most 15 characters.
std::string DesignationText() {
  char text[128] = {0};
  AppendDeviceSign(text);
  const char* designation = CurrentSymbol().designation;
  strncat(text, designation, strnlen(designation, sizeof CurrentSymbol().designation - 1));
  // The sign counts towards the limit: a sign of one character leaves 14 for the designation, and
  // the rest is cut off.
  return std::string(text, strnlen(text, kMostDesignation));
}

}  // namespace

CurrentSymbolState& CurrentSymbol() {
  static CurrentSymbolState state;
  return state;
}

SymbolLineState& SymbolLines() {
  static SymbolLineState state;
  return state;
}

void ReadSymbolLineSettings() {
  SymbolLineState& l = SymbolLines();
  SymbolLineSettings defaults;
  SymbolLineSettings& v = l.stored;
  ReadUserIniInt(kSymbolLineSection, "LineSet", &v.lineSet, &defaults.lineSet, 0, 1);
  ReadUserIniInt(kSymbolLineSection, "Color", &v.colour, &defaults.colour, 0, 7);
  // The key's spelling is the same here and in WriteSymbolLineSettings. Changing it in one place
  // alone would separate the saved value from the one read.
  ReadUserIniInt(kSymbolLineSection, "Widht", &v.width, &defaults.width, 0, 7);
  ReadUserIniInt(kSymbolLineSection, "Style", &v.style, &defaults.style, 0, 7);
  ReadUserIniInt(kSymbolLineSection, "ExampleRotate", &v.exampleRotate, &defaults.exampleRotate, 0, 1);
  // The snapshot is taken before anything can edit the stored values, as the later write compares
  // against it.
  l.asRead = v;
  l.read = true;
  RefreshWorkingSymbolLine();
}

void WriteSymbolLineSettings() {
  SymbolLineState& l = SymbolLines();
  // Without a read, `stored` holds only defaults, which must not replace the user's values.
  if (!l.read) return;
  const SymbolLineSettings& o = l.asRead;
  const SymbolLineSettings& n = l.stored;
  WriteUserIniInt(kSymbolLineSection, "LineSet", o.lineSet, n.lineSet);
  WriteUserIniInt(kSymbolLineSection, "Color", o.colour, n.colour);
  WriteUserIniInt(kSymbolLineSection, "Widht", o.width, n.width);
  WriteUserIniInt(kSymbolLineSection, "Style", o.style, n.style);
  WriteUserIniInt(kSymbolLineSection, "ExampleRotate", o.exampleRotate, n.exampleRotate);
  // Makes the written values the new base, so a second call finds no differences.
  l.asRead = n;
}

void RefreshWorkingSymbolLine() {
  SymbolLineState& l = SymbolLines();
  l.workingLineSet = l.stored.lineSet;
  // Only the line set and colour are taken over from the stored values; the stored width and style
  // do not reach the placed symbol.
  l.workingStyle = {0, l.stored.colour, 4};
}

const char* LoadLengthUnitText() {
  SymbolLineState& l = SymbolLines();
  if (!l.lengthUnitLoaded) {
    const ApplDllVezMu* host = common::Module().host;
    memset(l.lengthUnit, 0, sizeof l.lengthUnit);
    if (host && host->resource_instance)
      LoadStringA(host->resource_instance, kLengthUnitText, l.lengthUnit, sizeof l.lengthUnit);
    // Set even when no text could be loaded: the suffix then stays empty and later calls do not
    // try again.
    l.lengthUnitLoaded = true;
  }
  return l.lengthUnit;
}

bool LoadSymbolSegmentIntoPaste(int unit, int element, const char* what) {
  int count = 0, size = 0;
  if (DataBaseGetSegmens(unit, kSymbolLevel, element, &count, &size, 1) < 0 || count < kDrawingSegment) return false;
  // Checked before the read, so an oversized drawing never touches the paste store; exactly 128000
  // bytes still pass.
  if (size > kMostSymbolDrawingBytes) {
    RefuseSymbolDrawing(what, element, "a drawing of " + std::to_string(size) + " bytes, at most " +
                                           std::to_string(kMostSymbolDrawingBytes));
    return false;
  }
  DrawingDataAdress(0);
  char* paste = GetPasteDataAdress();
  if (!paste) return false;
  int length = 0;
  // A failed read counts as length 0, so the code below leaves an empty store and returns false.
  if (DataBaseSegmensRead(unit, kSymbolLevel, element, kDrawingSegment, paste, kMostSymbolDrawingBytes, &length) < 0)
    length = 0;
  if (length > DC_STORE_PREFIX_BYTES && !WholeRecords(paste + DC_STORE_PREFIX_BYTES, length - DC_STORE_PREFIX_BYTES)) {
    // The damaged bytes are already in the paste store. Setting its length to 0 keeps a later walk
    // from meeting them.
    TakeSegmentAsPasteStore(0);
    RefuseSymbolDrawing(what, element, "a damaged drawing");
    return false;
  }
  TakeSegmentAsPasteStore(length);
  // A segment that holds nothing but the prefix is taken over as an empty store, yet reported as
  // not loaded.
  return length > DC_STORE_PREFIX_BYTES;
}

namespace {

// The store that holds a symbol of the kind, opened: the local store (closed again by the caller)
// for an own number, else the certified store of the kind's slot and the number less 2048.
struct OpenedSymbolStore {
  int unit = -1;
  int element = 0;
  bool local = false;
  // Names the store in the refusal message: the file path of a local store, or "certified" and the
  // base name.
  std::string what;
};
bool OpenSymbolStoreOf(int kindNumber, int number, OpenedSymbolStore* out) {
  const common::SymbolStoreKind* kind = common::FindSymbolStoreKind(kindNumber);
  if (!kind || number < 1) return false;
  // The number alone does not decide: 3000 is a certified symbol for kinds 4 and 5, but for other
  // kinds it is looked up as element 3000 of the local store.
  const bool certified = number > common::kLastOwnSymbolNumber && (kindNumber == 4 || kindNumber == kSingleLineKind);
  if (!certified) {
    const std::string folder = common::GetProjectAllFolder();
    if (OpenMasterDataFile(kindNumber, folder.c_str(), kind->masterDataKind, kind->baseName, kind->signature, 0) < 0)
      return false;
    // The local store is opened under the kind number as its unit, so the caller must close it
    // before the same kind is opened again.
    out->unit = kindNumber;
    out->element = number;
    out->local = true;
    out->what = folder + kind->baseName + ".Msf";
    return true;
  }
  int unit = CertifiedSlotUnit(kind->qualifiedKind);
  if (unit < 0) {
    OpenQualifiedDataBase_Symbol(nullptr, kind->qualifiedKind);
    // The slot is asked again after the opening, because the unit number is taken from there and
    // not from the call. If it is still not open, the symbol counts as not found.
    unit = CertifiedSlotUnit(kind->qualifiedKind);
  }
  if (unit < 0) return false;
  out->unit = unit;
  // Certified elements count from 1 again: with 2048 as the last own number, symbol 2049 is
  // element 1.
  out->element = number - common::kLastOwnSymbolNumber;
  out->what = std::string("certified ") + kind->baseName;
  return true;
}

}  // namespace

bool LoadCurrentSymbolGraphics() {
  const CurrentSymbolState& c = CurrentSymbol();
  OpenedSymbolStore store;
  if (!OpenSymbolStoreOf(c.kind, c.number, &store)) return false;
  const bool loaded = LoadSymbolSegmentIntoPaste(store.unit, store.element, store.what.c_str());
  // Closed whether or not the load succeeded; the drawing is in the paste store by now. A
  // certified unit stays open and is found through its slot next time.
  if (store.local) DataBaseUnitClose(store.unit);
  return loaded;
}

SymbolStoreEntry LookUpSymbolEntry(int kind, int number) {
  SymbolStoreEntry entry;
  OpenedSymbolStore store;
  if (!OpenSymbolStoreOf(kind, number, &store)) return entry;
  int segments = 0;
  // An element with the drawing alone, one segment, is reported as not present and its name stays
  // empty.
  if (DataBaseGetSegmens(store.unit, kSymbolLevel, store.element, &segments, nullptr, 0) >= 0 && segments >= 2) {
    entry.present = true;
    DataBaseNameRead(store.unit, kSymbolLevel, store.element, entry.name, sizeof entry.name);
  }
  if (store.local) DataBaseUnitClose(store.unit);
  return entry;
}

int BuildSymbolPasteBlock(int mirror) {
  DrawingSettingsBlock* s = SymbolDrawing();
  if (!s) return 0;
  const CurrentSymbolState& c = CurrentSymbol();
  const SymbolLineState& l = SymbolLines();
  // Other bits are dropped. The records and the box follow this parameter, while the head of a
  // kind 5 symbol records CurrentSymbol().mirror, so the two agree only when the caller passes the
  // same value.
  mirror &= kMirrorX | kMirrorY;
  DrawingDataAdress(0);
  std::string designation;
  if (c.designationOn) designation = DesignationText();

  DrawPoint lo, hi;
  // The box is needed before the build because it goes into the head. A drawing of texts only
  // leaves it at 1e10 / -1e10, and the head gets those values.
  MeasureSymbolBox(mirror, &lo, &hi);
  recordgroups::ResetGroupHead();
  // Comes after the reset, which would otherwise wipe these fields, and relies on it for those it
  // does not set.
  FillSymbolHead(lo, hi);

  // Recolouring needs both kind 5 and a line set other than 0; otherwise the records keep their
  // own colours.
  const bool recolour = c.kind == kSingleLineKind && l.workingLineSet;
  const int colour = l.workingStyle.LineColor;
  recordgroups::GroupBuildSteps steps;
  // Runs on a member record according to its type and changes the decoded fields in the settings
  // block, not the stored bytes.
  steps.member = [s, recolour, colour, mirror](int type) {
    if (recolour) Recolour(*s, type, colour);
    if (mirror) Mirror(*s, type, mirror);
  };
  if (!designation.empty()) {
    // Tells the build how much the text record adds: a designation of 15 characters gives 15 + 46
    // = 61. It has to match what beforeTail writes.
    steps.extraLength = static_cast<int>(designation.size()) + kDesignationOverhead;
    // Captures the text by reference, which holds because the build runs before this function
    // returns. The text is written apart from the member step, so it is neither mirrored nor
    // recoloured.
    steps.beforeTail = [&designation, &c]() {
      WriteTextRecord(c.designationStyle, c.designationAt.x, c.designationAt.y, c.designationAngle, 0,
                      designation.c_str());
    };
  }
  const int result = recordgroups::BuildGroupFromPasteWith(0, steps);
  // Undoes the selection made at the start; the build's result is kept first, so this call cannot
  // replace it.
  DrawingDataAdress(1);
  return result;
}

}  // namespace linova
