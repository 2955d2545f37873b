// The record-by-record compare of two symbol drawings (see drawing_compare.h).
#include "qualification/drawing_compare.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <vector>

#include <hubrix/messages.h>

#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"

namespace datora {

namespace {

// Measures how alike two symbol drawings are by pairing their records one to one. A CompareRun
// installs two memory stores, store 1 for the own drawing and store 0 for the certified one;
// LoadComparePair copies a pair into them, and CompareSymbolDrawings decodes both, lets own
// records take fitting certified ones and counts what is left over. The stores, the decode cache
// and the open pair are statics shared by these calls, so pairs are compared one after another
// inside a single run. The decoding helpers leave store 1 current, and the marking of own records
// relies on that.
constexpr char kStoreName[] = "SymbolCompare.Tmp";
constexpr char kAllocFailed[] = "SymbolCompare Memory Alloc 01";
constexpr char kLockFailed[] = "SymbolCompare Memory Lock 02";

// These are the types TakeValues can copy. An own record of another type, unless it is
// bookkeeping, still counts and stays unmatched: three equal lines on both sides plus one such
// record give 1 unmatched of 7.
bool Compared(int type) {
  switch (type) {
    case DC_REC_POINT: case DC_REC_LINE: case DC_REC_ARC: case DC_REC_SYMBOL: case DC_REC_TEXT:
    case DC_REC_FILLED: case DC_REC_FILLED_ARC: case DC_REC_ELLIPSE: case DC_REC_FILLED_ELLIPSE: return true;
    default: return false;
  }
}
// Records that keep the store's own order and grouping; they are no part of the drawing.
bool Bookkeeping(int type) { return type >= DC_REC_ATTRIBUTE; }

DrawingSettingsBlock* Element() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

// The limit itself still counts as near, and a delta of 0 asks for equal values.
bool Near(double a, double b, double delta) { return fabs(a - b) <= delta; }

// The values a finder compares, copied from the element buffer: the own record's once per walk.
struct RecordValues {
  int type = 0;
  int pointCount = 0;
  const DrawPoint* points = nullptr;  // the element buffer's, or the own copy
  double geometry[8] = {0};
  int geometryCount = 0;
  int32_t identifiers[2] = {0, 0};
  LineStyleData line = {};
  FillStyleData fill = {};
  TextStyleData text = {};
  char textBytes[DC_TEXT_FIELD] = {0};
  int textLength = 0;
};

// The points are not copied here: v.points refers to the element buffer, which the next record
// read overwrites, so a caller that keeps the values must copy the points first. Fields a type
// does not use stay zero and therefore compare equal.
RecordValues TakeValues(const DrawingSettingsBlock& e, int type) {
  RecordValues v;
  v.type = type;
  switch (type) {
    case DC_REC_LINE:
    case DC_REC_FILLED:
      // Clamped so that a count outside the range cannot lead the later loops past the point
      // array.
      v.pointCount = std::max(0, std::min<int>(e.elementPointCount, DC_MAX_LINE_POINTS));
      v.points = e.elementPoints;
      v.line = e.elementLineStyle;
      v.fill = e.elementFillStyle;
      break;
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      for (int i = 0; i < 4; ++i) {
        // The four points are flattened into eight numbers; point 2, for instance, lands in places
        // 4 and 5.
        v.geometry[2 * i] = e.elementArc[i].x;
        v.geometry[2 * i + 1] = e.elementArc[i].y;
      }
      v.geometryCount = 8;
      v.line = e.elementLineStyle;
      v.fill = e.elementFillStyle;
      break;
    case DC_REC_POINT:
    case DC_REC_SYMBOL: {
      const SymbolStyleData& s = e.elementSymbolStyle;
      v.identifiers[0] = s.symbol_set;
      v.identifiers[1] = s.symbol_number;
      const double g[] = {s.width, s.height, e.elementSymbolPoint.x, e.elementSymbolPoint.y, e.elementSymbolAngle};
      memcpy(v.geometry, g, sizeof g);
      v.geometryCount = 5;
      // A placed symbol's line attributes are the three words of its style.
      v.line = LineStyleData{s.attributes[0], s.attributes[1], s.attributes[2]};
      break;
    }
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE: {
      const double g[] = {e.elementEllipseCentre.x, e.elementEllipseCentre.y, e.elementEllipseRadii.x,
                          e.elementEllipseRadii.y, e.elementEllipseAngle};
      memcpy(v.geometry, g, sizeof g);
      v.geometryCount = 5;
      v.line = e.elementLineStyle;
      v.fill = e.elementFillStyle;
      break;
    }
    case DC_REC_TEXT: {
      v.textLength = std::max(0, std::min<int>(e.elementTextLength, DC_MAX_TEXT_LENGTH));
      memcpy(v.textBytes, e.elementText, static_cast<size_t>(v.textLength));
      v.text = e.elementTextStyle;
      const double g[] = {e.elementTextPoint.x, e.elementTextPoint.y, e.elementTextStyle.TextDirection};
      memcpy(v.geometry, g, sizeof g);
      v.geometryCount = 3;
      break;
    }
    default: break;
  }
  return v;
}

// The point counts are compared first because the loop indexes both point tables with the own
// count. Symbol set and number must be equal exactly, while coordinates, sizes and angles share
// the one delta.
bool SameGeometry(const RecordValues& own, const RecordValues& other, double delta) {
  if (own.pointCount != other.pointCount) return false;
  // Points pairwise in their order: a line drawn the other way round is another line.
  for (int i = 0; i < own.pointCount; ++i)
    if (!Near(own.points[i].x, other.points[i].x, delta) || !Near(own.points[i].y, other.points[i].y, delta)) return false;
  if (own.identifiers[0] != other.identifiers[0] || own.identifiers[1] != other.identifiers[1]) return false;
  for (int i = 0; i < own.geometryCount; ++i)
    if (!Near(own.geometry[i], other.geometry[i], delta)) return false;
  if (own.type == DC_REC_TEXT)
    return own.textLength == other.textLength && memcmp(own.textBytes, other.textBytes, static_cast<size_t>(own.textLength)) == 0;
  return true;
}

// One attribute test: equal goes on; a difference the settings forbid ends the candidate; any
// other difference is noted and goes on.
struct AttributeTests {
  int* different;
  bool partner = true;
  // A nonzero switch in the settings makes the attribute binding. With the colour switch at 0, a
  // red line can still take a blue one, and the colour bit records the difference; with it at 1
  // the candidate is refused and the remaining tests do nothing.
  void Test(bool equal, int bit, int32_t on) {
    if (!partner || equal) return;
    if (on) partner = false;
    else *different |= bit;
  }
};

bool Attributes(const RecordValues& own, const RecordValues& other, int* different, const SymbolCompareSettings& s) {
  AttributeTests t{different};
  switch (own.type) {
    case DC_REC_LINE: case DC_REC_ARC: case DC_REC_POINT: case DC_REC_SYMBOL: case DC_REC_ELLIPSE:
      t.Test(own.line.LineStyle == other.line.LineStyle, kAttributeLineStyle, s.lineStyle);
      t.Test(own.line.LineColor == other.line.LineColor, kAttributeColour, s.color);
      t.Test(own.line.LineWidht == other.line.LineWidht, kAttributeLineWidth, s.lineWidth);
      break;
    // For the filled types the fill alone decides; the line style TakeValues copied with it is not
    // tested.
    case DC_REC_FILLED:
      t.Test(own.fill.brush.BrushStyle == other.fill.brush.BrushStyle, kAttributeFill, s.fillStyle);
      t.Test(own.fill.brush.BrushColor == other.fill.brush.BrushColor, kAttributeColour, s.color);
      t.Test(own.fill.brush.BrushType == other.fill.brush.BrushType, kAttributeFill, s.fillStyle);
      break;
    case DC_REC_FILLED_ARC:
    case DC_REC_FILLED_ELLIPSE:
      t.Test(own.fill.brush.BrushStyle == other.fill.brush.BrushStyle, kAttributeFill, s.fillStyle);
      t.Test(own.fill.brush.BrushColor == other.fill.brush.BrushColor, kAttributeColour, s.color);
      t.Test(own.fill.brush.BrushType == other.fill.brush.BrushType, kAttributeFill, s.fillStyle);
      t.Test(own.fill.pie == other.fill.pie, kAttributeFill, s.fillStyle);
      break;
    case DC_REC_TEXT: {
      const TextStyleData &a = own.text, &b = other.text;
      t.Test(a.TextColor == b.TextColor, kAttributeColour, s.color);
      const bool style = a.TextItalic == b.TextItalic && a.TextBold == b.TextBold && a.TextUnderline == b.TextUnderline &&
                         a.TextPosition == b.TextPosition && a.TextMeret == b.TextMeret && a.TextAtlatszo == b.TextAtlatszo &&
                         a.Atfordul == b.Atfordul && a.font_number == b.font_number && a.translation_flag == b.translation_flag;
      t.Test(style, kAttributeTextStyle, s.textStyle);
      // Width and height may differ by the geometry's delta, unlike the style fields above, which
      // must be equal.
      t.Test(Near(a.TextWidht, b.TextWidht, s.delta) && Near(a.TextHeigth, b.TextHeigth, s.delta), kAttributeTextSize,
             s.textSize);
      break;
    }
    default: break;
  }
  return t.partner;
}

// Must list the bits Attributes can note for the same type: the final result masks the differences
// with these, so a bit missing here could be lost from it.
int PresentBits(int type) {
  switch (type) {
    case DC_REC_TEXT: return kAttributeColour | kAttributeTextStyle | kAttributeTextSize;
    case DC_REC_FILLED: case DC_REC_FILLED_ARC: case DC_REC_FILLED_ELLIPSE: return kAttributeColour | kAttributeFill;
    default: return kAttributeColour | kAttributeLineWidth | kAttributeLineStyle;
  }
}

void ShowStoreFault(const char* text) { BaseMessageBox(GetFocus(), text, "ERROR", MB_ICONSTOP); }

}  // namespace

CompareStoreDescriptor& CompareStore() {
  static CompareStoreDescriptor store;
  return store;
}

CompareStoreDescriptor& DrawingStoreZero() {
  static CompareStoreDescriptor store;
  return store;
}

// Returns 0 on success and 1 on failure. The descriptor is wiped at the start, so one that still
// holds memory has to be freed before it is created again, or its handle is lost.
int CreateCompareStore(CompareStoreDescriptor* descriptor, int size) {
  if (!descriptor || size <= DC_STORE_PREFIX_BYTES) return 1;
  memset(descriptor, 0, sizeof *descriptor);
  strcpy(descriptor->store.name, kStoreName);
  descriptor->memory = GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(size));
  if (!descriptor->memory) {
    ShowStoreFault(kAllocFailed);
    return 1;
  }
  descriptor->locked = static_cast<char*>(GlobalLock(descriptor->memory));
  if (!descriptor->locked) {
    GlobalFree(descriptor->memory);
    descriptor->memory = nullptr;
    ShowStoreFault(kLockFailed);
    return 1;
  }
  memset(descriptor->locked, 0, static_cast<size_t>(size));
  descriptor->store.data = descriptor->locked;
  // The header points into the descriptor itself, so a descriptor must stay where it is: a copy
  // would still refer to the state of the first one.
  descriptor->store.header = &descriptor->state;
  descriptor->store.fillLimit = descriptor->store.bufferSize = descriptor->capacity = size;
  return 0;
}

void FreeCompareStore(CompareStoreDescriptor* descriptor) {
  // A descriptor without memory is left alone, which makes a second call harmless. Clearing the
  // handle below also lets CompareRun see that the store is no longer there.
  if (!descriptor || !descriptor->memory) return;
  GlobalUnlock(descriptor->memory);
  GlobalFree(descriptor->memory);
  descriptor->memory = nullptr;
  descriptor->locked = nullptr;
  descriptor->store.data = nullptr;
}

namespace {

void CopyInto(CompareStoreDescriptor& d, const CertifiedSymbolEntry& entry) {
  Sort_grafik_layers_clear();
  const int room = d.capacity;
  // The smallest of the stated length, the store's capacity and the bytes really present, so
  // neither side of the copy is overrun; a negative length counts as 0.
  const int length = std::max(0, std::min<int>(entry.drawingLength, std::min<int>(room, static_cast<int>(entry.drawing.size()))));
  if (d.locked && length > 0) memcpy(d.locked, entry.drawing.data(), static_cast<size_t>(length));
  // The image's prefix is its saved state; the store's own state says what it holds now.
  d.state.walkCursor = 0;
  // The used length excludes the prefix, and an image no longer than the prefix counts as empty.
  // Bytes left by a longer earlier drawing are not cleared, so this value marks where the current
  // one ends.
  d.state.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
  d.state.changed = 0;
}

}  // namespace


namespace {

// A drawing's records as the compare reads them: type, place in the store (for the taken mark),
// values, and the points in a table of the drawing's own.
struct DecodedRecord {
  int type = 0;
  // An offset rather than an address, added to the store's base when a mark is set; it still fits
  // when the same drawing is loaded again for a later pair.
  int32_t offset = 0;  // from the first record of the store
  bool readable = false;
  RecordValues values;
  size_t firstPoint = 0;
};
struct DecodedDrawing {
  std::vector<DecodedRecord> records;
  std::vector<DrawPoint> points;
};

// Within a matching run every drawing is read from its store once, at its first pair, and kept by
// the address of its bytes in the working lists; the pairs after it compare from memory.
struct DecodeCache {
  bool active = false;
  const void* master = nullptr;     // the drawings of the pair loaded last
  const void* certified = nullptr;
  // The key is an address without a store number, so during a run the working lists must not move
  // or change their drawings, and an address stands for one role. A map keeps its elements in
  // place, so the reference to the certified drawing survives the insertion of the own one.
  std::map<const void*, DecodedDrawing> drawings;
};
DecodeCache& Cache() {
  static DecodeCache cache;
  return cache;
}

char* FirstRecord(int store) {
  CompareStoreDescriptor& d = store == 0 ? DrawingStoreZero() : CompareStore();
  return d.locked ? d.locked + DC_STORE_PREFIX_BYTES : nullptr;
}

// Walks the store (made current) and reads its records: the compared types of the certified
// store, every record but the store's bookkeeping of the own one. Store 1 is current after.
DecodedDrawing Decode(int store) {
  DecodedDrawing out;
  DrawingSettingsBlock* e = Element();
  char* base = FirstRecord(store);
  DrawingDataAdress(store);
  if (e && base) {
    char* end = get_record_adress(DC_ADDRESS_END);
    rewind_record();
    for (int t = next_record(DC_WALK_ALL, 1); t; t = next_record(DC_WALK_ALL, 1)) {
      char* here = get_record_adress(DC_ADDRESS_CURRENT);
      if (!here || here >= end) break;
      // The two sides are filtered differently, which shows in the total: an unsupported type is
      // dropped from the certified drawing but kept, unreadable, in the own one.
      if (store == 0 ? !Compared(t) : Bookkeeping(t)) continue;
      DecodedRecord r;
      r.type = t;
      r.offset = static_cast<int32_t>(here - base);
      // The type is tested first, so the element buffer is filled just for types TakeValues knows.
      // A record that cannot be read stays in the list and ends up unmatched.
      r.readable = Compared(t) && record_data_read(t) != 0;
      if (r.readable) {
        r.values = TakeValues(*e, t);
        r.firstPoint = out.points.size();
        // Copied at once, before the next read reuses the element buffer. Types without points add
        // an empty range.
        out.points.insert(out.points.end(), r.values.points, r.values.points + r.values.pointCount);
      }
      out.records.push_back(r);
    }
  }
  // Set after the walk because the table may move while it grows; a pointer taken earlier could
  // then refer to freed memory.
  for (DecodedRecord& r : out.records) r.values.points = out.points.data() + r.firstPoint;
  DrawingDataAdress(1);
  return out;
}

// On a miss the store must already hold the drawing the key stands for; on a hit it is not read at
// all. Outside a run, or for an empty drawing with its null key, the result lives in the caller's
// scratch, which must outlast the reference.
const DecodedDrawing& Decoded(int store, const void* key, DecodedDrawing& scratch) {
  DecodeCache& c = Cache();
  if (!c.active || !key) return scratch = Decode(store);
  auto found = c.drawings.find(key);
  if (found != c.drawings.end()) return found->second;
  DecodedDrawing& d = c.drawings[key];
  d = Decode(store);
  for (DecodedRecord& r : d.records) r.values.points = d.points.data() + r.firstPoint;
  return d;
}

// The certified drawing of the pair being compared, with the records taken so far.
struct PairState {
  const DecodedDrawing* certified = nullptr;
  // Runs parallel to certified->records, one mark per record, and has to be reset whenever another
  // drawing is set.
  std::vector<char> taken;
};
PairState& Pair() {
  static PairState pair;
  return pair;
}

// Takes the first fitting record in store order, not the nearest: with a delta of 0.1, an own
// point at 1.00 takes a certified one at 1.05 if that comes before one at 1.00. A taken record is
// skipped from then on, so two equal own lines need two certified ones.
int FindPartner(const RecordValues& own, int* present, int* different, const SymbolCompareSettings& settings) {
  PairState& p = Pair();
  if (!p.certified) return 0;
  for (size_t i = 0; i < p.certified->records.size(); ++i) {
    const DecodedRecord& r = p.certified->records[i];
    if (r.type != own.type || !r.readable || p.taken[i]) continue;
    if (!SameGeometry(own, r.values, settings.delta)) continue;
    *present |= PresentBits(own.type);
    if (!Attributes(own, r.values, different, settings)) continue;
    p.taken[i] = 1;
    if (char* base = FirstRecord(0)) {
      // The mark goes into the certified store, so that store is made current for it; store 1
      // comes back at once because CompareSymbolDrawings marks its own records without switching.
      DrawingDataAdress(0);
      set_record_sign(0, base + r.offset);
      DrawingDataAdress(1);
    }
    return 1;
  }
  return 0;
}

}  // namespace

// The finder of the own record just read into the element buffer: the first certified record of
// its type, not yet taken, that passes the geometry and attribute tests, marked taken.
int FindMatchingRecord(int type, int* present, int* different, const SymbolCompareSettings& settings) {
  DrawingSettingsBlock* e = Element();
  if (!e || !Compared(type)) return 0;
  DecodedDrawing scratch;
  PairState& p = Pair();
  // True when no comparison has a pair open; this call then opens one with all marks clear and
  // closes it again.
  const bool own = p.certified == nullptr;
  if (own) {
    p.certified = &Decoded(0, Cache().certified, scratch);
    p.taken.assign(p.certified->records.size(), 0);
  }
  DrawingDataAdress(1);
  const int found = FindPartner(TakeValues(*e, type), present, different, settings);
  // The pair may point at the local scratch, so it must not outlive this call.
  if (own) p.certified = nullptr;
  return found;
}

// Expects a pair loaded by LoadComparePair. Leftovers count on both sides: two drawings of five
// records that differ in one give a total of 10 with 2 unmatched, a ratio of 0.8.
DrawingCompareResult CompareSymbolDrawings(const SymbolCompareSettings& settings) {
  DrawingCompareResult r;
  int present = 0, different = 0;
  DecodedDrawing certifiedScratch, ownScratch;
  PairState& p = Pair();
  p.certified = &Decoded(0, Cache().certified, certifiedScratch);
  p.taken.assign(p.certified->records.size(), 0);
  const DecodedDrawing& own = Decoded(1, Cache().master, ownScratch);
  char* ownBase = FirstRecord(1);
  r.total = static_cast<int>(p.certified->records.size() + own.records.size());
  for (const DecodedRecord& o : own.records) {
    const int found = o.readable ? FindPartner(o.values, &present, &different, settings) : 0;
    if (found) {
      if (ownBase) set_record_sign(0, ownBase + o.offset);
    } else {
      ++r.unmatched;
      r.identical = 0;
    }
  }
  // The certified records no own record took.
  for (char taken : p.taken)
    if (!taken) {
      ++r.unmatched;
      r.identical = 0;
    }
  p.certified = nullptr;
  // Two drawings without records count as fully alike, and the division below is avoided.
  if (r.total == 0) {
    r.ratio = 1.0;
    return r;
  }
  r.ratio = 1.0 - static_cast<double>(r.unmatched) / r.total;
  // A bit is cleared when the attribute occurred and differed in some pair of fitting geometry. If
  // a colour difference is the one noted, every bit but the colour's remains.
  r.attributeIdentity = kAllAttributes & ~(different & present);
  return r;
}

void LoadComparePair(const CertifiedSymbolEntry& master, const CertifiedSymbolEntry& certified) {
  // The addresses become the cache keys, so both entries must stay in place until the pair is
  // compared. An empty drawing gets no key and is decoded anew each time.
  Cache().master = master.drawing.empty() ? nullptr : &master.drawing;
  Cache().certified = certified.drawing.empty() ? nullptr : &certified.drawing;
  DrawingDataAdress(1);
  CopyInto(CompareStore(), master);
  DrawingDataAdress(0);
  CopyInto(DrawingStoreZero(), certified);
  DrawingDataAdress(1);
}

// The shared descriptors allow one run at a time, since a second would wipe the first one's store.
// When a store cannot be made, ready_ is not set and the destructor does nothing, so the early
// exits have to release what they created themselves.
CompareRun::CompareRun() {
  if (CreateCompareStore(&CompareStore(), kCompareStoreBytes) != 0) return;
  // The work store an open qualification dialog made for its pictures serves the run too.
  ownsWork_ = !DrawingStoreZero().memory;
  if (ownsWork_ && CreateCompareStore(&DrawingStoreZero(), kCompareStoreBytes) != 0) {
    FreeCompareStore(&CompareStore());
    return;
  }
  if (DrawingSettingsBlock* e = Element()) {
    keptScaleX_ = e->scaleX;
    keptScaleY_ = e->scaleY;
  }
  SetScreenDrawFlag(0);
  // The current store's number is saved before the two stores are exchanged; the destructor puts
  // the stores back first and then the number.
  previousStore_ = DrawingDataAdress(1);
  previousSheet_ = DrawingDataAdressExt(&CompareStore().store, 1);
  previousWork_ = DrawingDataAdressExt(&DrawingStoreZero().store, 0);
  Cache() = DecodeCache();
  Cache().active = true;
  ready_ = true;
}

CompareRun::~CompareRun() {
  if (!ready_) return;
  Cache() = DecodeCache();
  // The earlier stores are put back before the memory is freed below, so the drawing library is
  // not left with descriptors of released memory.
  DrawingDataAdressExt(previousWork_, 0);
  DrawingDataAdressExt(previousSheet_, 1);
  DrawingDataAdress(previousStore_);
  SetScreenDrawFlag(1);
  if (DrawingSettingsBlock* e = Element()) {
    e->scaleX = keptScaleX_;
    e->scaleY = keptScaleY_;
  }
  // A work store that existed before the run belongs to its creator and stays allocated.
  if (ownsWork_) FreeCompareStore(&DrawingStoreZero());
  FreeCompareStore(&CompareStore());
}

}  // namespace datora
