// What the parts of Drawcore share inside the library: the host record and its blocks, the
// stores, the element codec, the transform, the display list and file helpers.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include "drawcore.h"
#include "drawcore/testing.h"
#include "records/appl_dll_vez_mu.h"

namespace drawcore {

// ---- The host record ApplDllVezMu. ----
// Null until the host hands its record over (DrawcoreAttachHost).
ApplDllVezMu* Host();
// The echo and re-point slots of the point input (host record +6359 and +6363).
DrawEchoProc EchoSlot();
DrawRePointProc RePointSlot();
// A text field of the host record, up to its NUL or the field's end ("" without a host record).
template <size_t N>
std::string HostText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}
HWND MainWindow();
HINSTANCE HostInstance();
DrawingSettingsBlock& Settings();
DrawingSizeBlock& Sizes();
// The defaults of Drawcore's own blocks, the test host's and SystemInicialization.
void InitDrawingDefaults(DrawingSettingsBlock& s, DrawingSizeBlock& z);
uint8_t* GroupBuffer();      // DC_GROUP_BUFFER_BYTES, never null
uint8_t* AttributeBuffer();  // DC_GROUP_BUFFER_BYTES, never null

// ---- Stores. ----
struct StoreRef {
  DrawingStoreDescriptor* desc = nullptr;
  char* data = nullptr;
  DrawStoreHeader* header = nullptr;
  int32_t capacity = 0;  // bytes of records the store can hold
  bool valid() const { return data && header; }
  char* records() const { return data + DC_STORE_PREFIX_BYTES; }
  // The used length, never beyond the capacity (a caller may have written any value).
  int32_t used() const {
    int32_t u = header ? header->usedLength : 0;
    return u < 0 ? 0 : (u > capacity ? capacity : u);
  }
};
StoreRef SlotStore(int slot);  // 0 paste, 1 sheet
StoreRef CurrentStore();
int CurrentSlot();
// Points the host's current-drawing-record pointer at the current store's header.
void SyncCurrentRecordPointer();
// The record at offset when it is a whole record inside the used length, else null.
DrawRecordHeader* RecordAt(const StoreRef& s, int32_t offset);
// Offset of the walk's current record, -1 when there is none.
int32_t CurrentOffset(const StoreRef& s);
bool AppendRecord(const StoreRef& s, int type, int layer, int32_t graphicType, const void* payload, int bytes);
void MarkChanged(const StoreRef& s);
// Ends a pending in-place rewrite (SetIndentJel, DeleteNextRecord, record_write): the store changed.
void ForgetRecordIndent();
void EmptyStore(const StoreRef& s);
// Drops records marked deleted and rewinds the walk.
void PackStore(const StoreRef& s);
// Calls f(offset, header, payload, payloadBytes) for every record not marked deleted; f returns
// false to stop.
template <class F>
void ForEachRecord(const StoreRef& s, F f) {
  int32_t off = 0;
  const int32_t used = s.used();
  while (off < used) {
    DrawRecordHeader* h = RecordAt(s, off);
    if (!h) break;
    if (!(h->flags & DC_RECORD_DELETED)) {
      const uint8_t* payload = reinterpret_cast<const uint8_t*>(h) + DC_RECORD_HEADER_BYTES;
      if (!f(off, h, payload, h->length - DC_RECORD_HEADER_BYTES)) return;
    }
    off += h->length;
  }
}
// The undo history of the store's undo buffer is forgotten (a page was loaded).
void ForgetUndo(const StoreRef& s);

// ---- The element: one record's content, by type. ----
struct Element {
  int type = 0;
  int layer = 0;
  int32_t graphicType = 0;
  LineStyleData line{};
  FillStyleData fill{};
  std::vector<DrawPoint> points;  // lines, filled figures
  DrawPoint arc[4]{};             // box corner 1, box corner 2, start, end
  int32_t arcFillMode = 0;
  DrawPoint centre{}, radii{};    // ellipses
  double ellipseAngle = 0;
  double ellipseArcStart = 0, ellipseArcEnd = 0;  // parameter angles (radians) of an elliptic arc
  uint8_t ellipseFlags = 0;                       // bit 0: an elliptic arc
  TextStyleData textStyle{};
  DrawPoint textPoint{};
  std::string text;
  SymbolStyleData symbol{};
  DrawPoint symbolPoint{}, symbolFactors{};
  double symbolAngle = 0;
  char bitmapName[21]{};
  DrawPoint bitmapCorner{};
  double bitmapWidth = 0, bitmapHeight = 0;
  std::vector<uint8_t> raw;       // 247, 248, 249, 250: the record's data as it stands
  bool damaged = false;           // the record's data did not decode: raw holds it, nothing else
};
bool IsDrawable(int type);
// False for data that is cut short or carries a count beyond its limit, a coordinate that is not
// a finite number, or a group head or attribute record shorter than its fixed part.
bool DecodePayload(int type, const uint8_t* payload, int bytes, Element& e);
// The record data of an element; empty with ok false for a type Drawcore cannot write.
std::vector<uint8_t> EncodePayload(const Element& e, bool& ok);
Element ElementFromBuffer(int type);
void ElementToBuffer(const Element& e);
// The element of a stored record; a record whose data does not decode gives a damaged element,
// which is neither read into the element buffer, drawn, measured nor moved.
Element ElementOfRecord(const DrawRecordHeader* h);

// ---- Transform. ----
DrawPoint TransformPoint(DrawPoint p);
double TransformAngle();
void TransformElement(Element& e);
// Takes an element through one placement (rotation about the origin by angle, then the shift).
void PlaceElement(Element& e, double dx, double dy, double angleDeg);
DrawPoint Rotated(DrawPoint p, double angleDeg);
// Bounding box of an element; false when it has no geometry (a damaged record has none).
bool ElementBounds(const Element& e, DrawPoint& lo, DrawPoint& hi);
// Distance from a point to the element's drawing (texts and symbols: 0 inside their box).
double ElementDistance(const Element& e, DrawPoint p);
std::vector<DrawPoint> ArcPolyline(const DrawPoint arc[4], double resolution, bool closing);
std::vector<DrawPoint> EllipsePolyline(DrawPoint centre, DrawPoint radii, double angle, double resolution,
                                       bool closing);

// ---- Layers. ----
int LayerState(int layer);  // 0 hidden, 1 normal, 2 background
int WriteLayer();

// ---- Display list. ----
bool ScreenOutputOn();
void AddDisplayItem(DisplayItem item);
DisplayItem DisplayItemOf(const Element& e, int mode);
void DrawElement(const Element& e, int mode, int control = 0);
// Display items of a store's drawable records (hidden layers left out unless withHidden).
std::vector<DisplayItem> StoreDisplayItems(const StoreRef& s, bool withHidden);
unsigned ColourOf(int colourNumber);
// A designation handle on the screen: a cross at the point (style 0 the first handle, 1 the
// others, drawn smaller).
void DrawHandleMark(DrawPoint p, int style);

// ---- Command chain. ----
bool CommandRunning();

// ---- Messages and resources. ----
std::string LoadHostString(HINSTANCE instance, int id);

// ---- Files (host paths). ----
std::string JoinWindowsPath(const char* folder, const char* file);
bool WriteFileAtomic(const std::string& hostPath, const std::string& bytes);
bool ReadWholeFile(const std::string& hostPath, std::string& out);

// ---- Small helpers. ----
// Copies text into a fixed buffer, cut to fit, always terminated (size > 0).
void CopyText(char* out, int size, const std::string& text);

// ---- Back to a fresh process's state (DrawcoreTestReset): one call per part that keeps state. ----
void ResetCommandsForTests();
void ResetDisplayForTests();
void ResetMessagesForTests();
void ResetStoresForTests();
void ResetTextsForTests();
void ResetNamesForTests();
void ResetOutputTablesForTests();
void ResetRecordsForTests();
void ResetLineButtonForTests();

}  // namespace drawcore
