// The display list (the headless screen), the draw calls, highlight colours, the view and the
// redraw, and the paste store's drawing and placement.

#include <math.h>
#include <sys/stat.h>

#include <algorithm>

#include "internal.h"
#include "standin/path_map.h"

namespace drawcore {
namespace {

// Units per pixel as ViewSet left them, 1 where the block holds no usable scale.
double UnitsPerPixel(const DrawingSettingsBlock& s) {
  return s.unitsPerPixel > 0 && std::isfinite(s.unitsPerPixel) ? s.unitsPerPixel : 1.0;
}

// Everything the draw calls share. Mask and light are modes that stay until changed and are copied
// into each display item when it is built, so changing them later does not touch items already
// recorded.
struct ViewState {
  std::vector<DisplayItem> items;
  int mask = 1;
  int light = 0;
  unsigned highlight = 0x0000FF;
  bool screenOn = true;
  bool screenDrawFlag = true;
  bool inRedraw = false;
  int redraws = 0;  // full repaints so far: each starts the display list anew
  int cursorRect = 0;
  char* highlighted = nullptr;
  DrawPoint blockBase{};
  DrawPoint blockRubberSize{};
  int32_t blockLayerCount = 0;
  char blockLayers[DC_BLOCK_LAYER_CAPACITY][32] = {};
  std::string symbolTable;
  std::string registerBaseFormat;
  std::vector<SymbolTableWorks> symbolTableWorks;
  // Offsets and not addresses, which ModificationListaAdress turns into addresses against the
  // sheet store as it is at that moment.
  std::vector<int32_t> modificationList;  // sheet offsets of the records MadePaste took
  int modificationWalk = 0;                // the next entry GetNextModification gives
} v;

// A type not named here comes out as a line, so callers test IsDrawable before they build an item.
DisplayOp OpOf(int type) {
  switch (type) {
    case DC_REC_FILLED: return DisplayOp::FilledPolygon;
    case DC_REC_ARC: return DisplayOp::Arc;
    case DC_REC_FILLED_ARC: return DisplayOp::FilledArc;
    case DC_REC_ELLIPSE: return DisplayOp::Ellipse;
    case DC_REC_FILLED_ELLIPSE: return DisplayOp::FilledEllipse;
    case DC_REC_TEXT: return DisplayOp::Text;
    case DC_REC_POINT:
    case DC_REC_SYMBOL: return DisplayOp::Symbol;
    case DC_REC_BITMAP: return DisplayOp::Bitmap;
    default: return DisplayOp::Line;
  }
}

// Picks the colour number from the style that belongs to the record type. ColourOf then turns it
// into a colour, since it may be a table index or a colour value.
int ColourNumberOf(const Element& e) {
  switch (e.type) {
    case DC_REC_TEXT: return e.textStyle.TextColor;
    case DC_REC_POINT:
    case DC_REC_SYMBOL: return e.symbol.attributes[0];
    case DC_REC_FILLED:
    case DC_REC_FILLED_ARC:
    case DC_REC_FILLED_ELLIPSE: return e.fill.brush.BrushColor;
    default: return e.line.LineColor;
  }
}

// Brush style 3 fills with the drawing's background: it blanks out what lies below.
unsigned ElementColour(const Element& e) {
  const bool filled = e.type == DC_REC_FILLED || e.type == DC_REC_FILLED_ARC || e.type == DC_REC_FILLED_ELLIPSE;
  if (filled && e.fill.brush.BrushStyle == 3) return (unsigned)Settings().backgroundColour & 0xFFFFFF;
  return ColourOf(ColourNumberOf(e));
}

// The layer is the current write layer, whatever layer the element buffer carries; record_wiew is
// the variant that uses the buffer's own layer.
void DrawBuffer(int type, int mode) {
  Element e = ElementFromBuffer(type);
  e.layer = WriteLayer();
  DrawElement(e, mode);
}

// The page redraw slots take the drawing context; the rubber-band slot takes nothing.
void CallRedrawSlots() {
  ApplDllVezMu* h = Host();
  if (!h) return;
  if (h->page_redraw_callback) h->page_redraw_callback(h->drawing_dc);
  if (h->redraw_hook) h->redraw_hook(h->drawing_dc);
  if (CommandRunning() && h->rubber_redraw_callback) h->rubber_redraw_callback();
}

// The paste store's records, each taken through a placement function.
template <class F>
void ForEachPasteElement(F f) {
  StoreRef paste = SlotStore(0);
  ForEachRecord(paste, [&](int32_t, DrawRecordHeader* h, const uint8_t*, int) {
    // The callback works on a decoded element, so placing or scaling it does not alter the paste
    // store. Damaged records are passed over.
    Element e = ElementOfRecord(h);
    if (!e.damaged) f(e);
    return true;
  });
}

// The host's drawing scale (scaleX, scaleY of the drawing settings) applied to a pasted element
// about the paste store's origin, before the transform places it.
void ScalePastedElement(Element& e, double sx, double sy) {
  auto scaled = [sx, sy](DrawPoint p) { return DrawPoint{p.x * sx, p.y * sy}; };
  for (DrawPoint& p : e.points) p = scaled(p);
  for (DrawPoint& p : e.arc) p = scaled(p);
  e.centre = scaled(e.centre);
  e.radii = DrawPoint{e.radii.x * sx, e.radii.y * sy};
  e.textPoint = scaled(e.textPoint);
  e.textStyle.TextWidht *= sx;
  e.textStyle.TextHeigth *= sy;
  e.symbolPoint = scaled(e.symbolPoint);
  // A symbol factor of 0 stands for 1, so it is replaced before scaling: factor 0 with sx = 2
  // gives 2, where a plain product would stay 0.
  e.symbolFactors = DrawPoint{(e.symbolFactors.x ? e.symbolFactors.x : 1) * sx, (e.symbolFactors.y ? e.symbolFactors.y : 1) * sy};
  e.bitmapCorner = scaled(e.bitmapCorner);
  e.bitmapWidth *= sx;
  e.bitmapHeight *= sy;
}

// Each drawable record is recorded with the call's mode and the mask and light of the moment
// (set_draw_maszk(0) erases what the paste store holds, SetHighLight highlights it).
int PlacePaste(int mode, int colour, int write, bool keepLayer, DrawRecordLayerProc pairing = nullptr) {
  StoreRef sheet = SlotStore(1);
  const int32_t writeType = Settings().writeGraphicType;
  const double sx = Settings().scaleX, sy = Settings().scaleY;
  // Both scales must be positive, or neither is used: sx = 2 with sy = 0 places the block
  // unscaled. With 1 and 1 the step is skipped.
  const bool scaled = sx > 0 && sy > 0 && (sx != 1 || sy != 1);
  int written = 0;
  ForEachPasteElement([&](Element& e) {
    if (scaled) ScalePastedElement(e, sx, sy);
    // Must come after the scaling, which works about the store's own origin; the other way round
    // the offset of the transform would be scaled too.
    TransformElement(e);
    // Records that cannot be drawn, such as group heads and tails, give no display item but are
    // still written below, so groups arrive in the sheet complete.
    if (IsDrawable(e.type)) {
      DisplayItem item = DisplayItemOf(e, mode);
      // Values up to 31 leave each record its own colour; a larger one is taken as the colour
      // itself for the whole block.
      if (colour > 31) item.colour = (unsigned)colour;
      AddDisplayItem(item);
    }
    if (write == 1) {
      bool ok = false;
      std::vector<uint8_t> payload = EncodePayload(e, ok);
      int layer = keepLayer ? e.layer : WriteLayer();
      // A record without a graphic type takes the current write type; the pairing is given this
      // final value and may still change the layer.
      const int32_t g = e.graphicType ? e.graphicType : writeType;
      if (pairing) pairing(g, &layer);
      if (ok && AppendRecord(sheet, e.type, layer, g, payload.data(), (int)payload.size())) ++written;
    }
  });
  return written;
}

}  // namespace

// Numbers 0 to 31 look up the drawing's colour table, others are the colour itself in the low 24
// bits. So 10 means table entry 10, and -1 becomes 0xFFFFFF. A colour value below 32 cannot be
// given directly.
unsigned ColourOf(int n) {
  if (n >= 0 && n < 32) return (unsigned)Settings().colourTable[n] & 0xFFFFFF;
  return (unsigned)n & 0xFFFFFF;
}

// A full repaint draws the sheet from the virtual image, so it reaches the screen whatever the
// last ScreenON/ScreenOFF left (they switch the direct drawing of single items).
bool ScreenOutputOn() { return (v.screenOn || v.inRedraw) && v.screenDrawFlag; }

// The gate for items recorded one by one: when output is off the item is dropped, not kept for
// later.
void AddDisplayItem(DisplayItem item) {
  if (ScreenOutputOn()) v.items.push_back(std::move(item));
}

void DrawHandleMark(DrawPoint p, int style) {
  DisplayItem d;
  d.op = DisplayOp::Cross;
  d.mode = style;
  d.mask = v.mask;
  d.light = v.light;
  // Takes the highlight colour whatever the light is; the light is only noted in the item.
  d.colour = v.highlight;
  d.points.push_back(p);
  d.height = style == 0 ? 1.5 : 1.0;
  AddDisplayItem(std::move(d));
}

// Turns an element into a display item with the mask, light and view scale of this moment. The
// points go in as drawing coordinates and again as screen pixels, so an item does not follow a
// later change of the view; that takes a redraw.
DisplayItem DisplayItemOf(const Element& e, int mode) {
  DisplayItem d;
  d.op = OpOf(e.type);
  d.mode = mode;
  d.mask = v.mask;
  d.light = v.light;
  // Only light 1 replaces the colour. Light 2 keeps the element's colour and is passed on in
  // d.light.
  d.colour = v.light == 1 ? v.highlight : ElementColour(e);
  d.layer = e.layer;
  d.graphicType = e.graphicType;
  switch (e.type) {
    case DC_REC_LINE:
    case DC_REC_FILLED:
      d.points = e.points;
      break;
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      d.points.assign(e.arc, e.arc + 4);
      break;
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      // The second entry holds the two radii, not a position; the bitmap case below does the same
      // with width and height.
      d.points = {e.centre, e.radii};
      d.angle = e.ellipseAngle;
      break;
    case DC_REC_TEXT:
      d.points = {e.textPoint};
      d.text = e.text;
      d.angle = e.textStyle.TextDirection;
      d.height = e.textStyle.TextHeigth;
      d.width = e.textStyle.TextWidht;
      d.textPosition = e.textStyle.TextPosition;
      d.font = e.textStyle.font_number;
      break;
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      d.points = {e.symbolPoint};
      d.angle = e.symbolAngle;
      // Size 2 by 3 with an x factor of -2 gives 3 * 2 = 6: the sign, which only mirrors, is
      // dropped, and a factor of 0 counts as 1.
      d.height = fmax(e.symbol.width, e.symbol.height) * (e.symbolFactors.x ? fabs(e.symbolFactors.x) : 1);
      break;
    case DC_REC_BITMAP:
      d.points = {e.bitmapCorner, {e.bitmapWidth, e.bitmapHeight}};
      d.text = e.bitmapName;
      break;
  }
  d.unitsPerPixel = UnitsPerPixel(Settings());
  for (const DrawPoint& p : d.points) {
    POINT at{};
    PointFromUserToSreen(p.x, p.y, &at);
    d.screen.push_back(at);
  }
  return d;
}

// The common way out for single elements. Records that are not drawable or are damaged vanish here
// without an error.
void DrawElement(const Element& e, int mode, int control) {
  if (!IsDrawable(e.type) || e.damaged) return;
  DisplayItem d = DisplayItemOf(e, mode);
  d.control = control;
  AddDisplayItem(std::move(d));
}

// Builds items for a whole store without adding them to the display list. Layers in state 0 are
// left out unless withHidden is set. No screen switch is tested here, so the caller has to do
// that.
std::vector<DisplayItem> StoreDisplayItems(const StoreRef& s, bool withHidden) {
  std::vector<DisplayItem> out;
  ForEachRecord(s, [&](int32_t, DrawRecordHeader* h, const uint8_t*, int) {
    const int state = LayerState(h->layer);
    if (IsDrawable(h->type) && (withHidden || state != 0)) {
      const Element e = ElementOfRecord(h);
      if (e.damaged) return true;
      DisplayItem d = DisplayItemOf(e, 0);
      // Mask, light and colour are set again after DisplayItemOf, so a highlight or erase mode
      // that happens to be active does not colour the stored records. Layers in state 2 are marked
      // with light 2.
      d.mask = 1;
      d.light = state == 2 ? 2 : 0;
      d.colour = ElementColour(e);
      out.push_back(std::move(d));
    }
    return true;
  });
  return out;
}

// Returns a copy, so a list once taken does not change with further drawing.
std::vector<DisplayItem> DisplayList() { return v.items; }
void ClearDisplayList() { v.items.clear(); }
int DisplayListRedraws() { return v.redraws; }
std::string RegisterBaseFormat() { return v.registerBaseFormat; }
std::vector<SymbolTableWorks> SymbolTableWorksCalls() { return v.symbolTableWorks; }
std::string LoadedSymbolTable() { return v.symbolTable; }

void ResetDisplayForTests() { v = ViewState(); }

}  // namespace drawcore

using namespace drawcore;

WIN32_API void set_draw_maszk(int mask) { v.mask = mask; }
WIN32_API void LineDraw(int mode) { DrawBuffer(DC_REC_LINE, mode); }
WIN32_API void FillLineDraw(int mode) { DrawBuffer(DC_REC_FILLED, mode); }
WIN32_API void ArcDraw(int mode) { DrawBuffer(DC_REC_ARC, mode); }
WIN32_API void FillArcDraw(int mode) { DrawBuffer(DC_REC_FILLED_ARC, mode); }
WIN32_API void EllipseDraw(int mode) { DrawBuffer(DC_REC_ELLIPSE, mode); }
WIN32_API void FillEllipseDraw(int mode) { DrawBuffer(DC_REC_FILLED_ELLIPSE, mode); }
WIN32_API void TextDraw(int mode) { DrawBuffer(DC_REC_TEXT, mode); }
WIN32_API void SymDraw(int mode) { DrawBuffer(DC_REC_SYMBOL, mode); }

WIN32_API void SimbolDrawScreen(const SymbolStyleData* pointSymbol) {
  Element e = ElementFromBuffer(DC_REC_POINT);
  // Null keeps the symbol already in the element buffer.
  if (pointSymbol) e.symbol = *pointSymbol;
  e.symbolPoint = Settings().currentPoint;
  TransformElement(e);
  DrawElement(e, 0);
}

WIN32_API void DrawScreenCrossMarker(double x, double y) {
  const SymbolStyleData& style = Settings().elementSymbolStyle;
  DisplayItem d;
  d.op = DisplayOp::Cross;
  d.mask = v.mask;
  d.light = v.light;
  // The colour number is the symbol style's first attribute, as for point and symbol records.
  d.colour = v.light == 1 ? v.highlight : ColourOf(style.attributes[0]);
  d.points = {{x, y}};
  d.height = style.width > 0 ? style.width : 1.0;
  AddDisplayItem(std::move(d));
}

WIN32_API void record_wiew(int type) {
  Element e = ElementFromBuffer(type);
  e.layer = Settings().elementLayer;
  DrawElement(e, 0);
}

WIN32_API void SetHighLight(void) { v.light = 1; }
WIN32_API void SetDrawLight(void) { v.light = 0; }
WIN32_API void SetBackLight(void) { v.light = 2; }
WIN32_API void SetNewHighLightColor(COLORREF colour) { v.highlight = (unsigned)colour & 0xFFFFFF; }

WIN32_API void SetHighLightElem(void) { v.highlighted = get_record_adress(DC_ADDRESS_CURRENT); }
WIN32_API void SetHighLightElemAdress(char* address) { v.highlighted = address; }

WIN32_API void DrawHighLightElem(int a, int b) {
  (void)a;
  (void)b;
  StoreRef s = CurrentStore();
  // The remembered address is turned into an offset in the current store at each call. Null, or an
  // address in front of the records, gives a negative offset and draws nothing; the upper bound is
  // tested before the value is narrowed to 32 bits.
  const intptr_t off = v.highlighted ? v.highlighted - s.records() : -1;
  DrawRecordHeader* h = (off >= 0 && off <= INT32_MAX) ? RecordAt(s, (int32_t)off) : nullptr;
  if (!h) return;
  const int light = v.light;
  // DisplayItemOf reads the light from the shared state, so it is switched for this one element
  // and then put back to what the caller had set.
  v.light = 1;
  DrawElement(ElementOfRecord(h), 0);
  v.light = light;
}

// Weighs red, green and blue, red being the low byte, into a brightness from 0 to 255. Pure green
// gives 149 and is not dark, pure red gives 76 and is; a grey of 128 is just on the light side.
WIN32_API int IsWorkColorLow(void) {
  const unsigned c = (unsigned)Settings().backgroundColour;
  const unsigned luminance = (299 * (c & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * ((c >> 16) & 0xFF)) / 1000;
  return luminance < 128;
}

// ---- View ----

// The view's rectangle and window come from the host's state file and may hold anything: the
// pixel width is taken in double (a rectangle may span the whole int range), and a scale that is
// not a finite positive number both ways (an empty, reversed, infinite or NaN view) gives 1.
WIN32_API void ViewSet(void) {
  DrawingSettingsBlock& s = Settings();
  const double w = s.viewWindowMax.x - s.viewWindowMin.x;
  const double pixels = (double)s.viewRect[2] - (double)s.viewRect[0];
  // The width alone sets the scale: a window 420 units wide on 840 pixels gives 0.5 units per
  // pixel and a magnification of 2.
  const double perPixel = w / pixels;
  // The inverse is tested too, because a tiny positive scale can still overflow to infinity when
  // the magnification is formed.
  const bool usable = pixels > 0 && w > 0 && std::isfinite(perPixel) && perPixel > 0 && std::isfinite(1.0 / perPixel);
  s.unitsPerPixel = usable ? perPixel : 1.0;
  s.magnification = 1.0 / s.unitsPerPixel;
}

WIN32_API void SetDrawingSize(void) {
  DrawingSettingsBlock& s = Settings();
  const DrawingSizeBlock& z = Sizes();
  s.viewWindowMin = {z.originX, z.originY};
  s.viewWindowMax = {z.originX + z.sheetWidth, z.originY + z.sheetHeight};
  // Needed because the scale depends on the window just set; without it conversions would still
  // use the old units per pixel.
  ViewSet();
}

WIN32_API void SetSrollButtom(void) {}

WIN32_API void WindowRedraw(void) {
  // A redraw slot may itself ask for a repaint; that call returns here instead of running in a
  // circle.
  if (v.inRedraw) return;
  v.inRedraw = true;
  // The old items go even when output is switched off by SetScreenDrawFlag, and the list then
  // stays empty.
  v.items.clear();
  ++v.redraws;
  DisplayItem frame;
  frame.op = DisplayOp::Frame;
  frame.text = "redraw";
  AddDisplayItem(frame);
  // The sheet's items are inserted directly, past AddDisplayItem, so the switch has to be tested
  // here.
  if (ScreenOutputOn()) {
    std::vector<DisplayItem> sheet = StoreDisplayItems(SlotStore(1), false);
    v.items.insert(v.items.end(), sheet.begin(), sheet.end());
  }
  // Called after the sheet, so what the slots draw lies on top, and while inRedraw is still set,
  // so it is recorded even after ScreenOFF.
  CallRedrawSlots();
  v.inRedraw = false;
}

WIN32_API void WindowRedrawExt(void) { WindowRedraw(); }
WIN32_API void FastWindowRedraw(void) { WindowRedraw(); }
WIN32_API void RajzFrissitVirtKeprol(void) { WindowRedraw(); }
WIN32_API void RefreshScreenGrafiks(void) { WindowRedraw(); }
WIN32_API void ScreenON(void) { v.screenOn = true; }
WIN32_API void ScreenOFF(void) { v.screenOn = false; }
WIN32_API void VirtON(void) { v.screenOn = true; }
WIN32_API void WindowScreenON(void) { v.screenOn = true; }
// Stronger than ScreenOFF: with this flag at 0 even a full repaint records nothing.
WIN32_API void SetScreenDrawFlag(int on) { v.screenDrawFlag = on != 0; }
WIN32_API void ClearGrafikAreaTools(void) {}
WIN32_API void SetRegisterBaseFormat(const char* format) { v.registerBaseFormat = format ? format : ""; }
WIN32_API void SetBaseSymbolTableWorks(int on, HWND window, void* host) {
  v.symbolTableWorks.push_back({on, window, host});
}
WIN32_API void SetCursorRect(int value) { v.cursorRect = value; }
WIN32_API int CreateNewVirtualDisplay(void) { return 1; }
WIN32_API void CloseNewVirtualDisplay(void) {}
WIN32_API void SetPtEkpInWindow(int on) { (void)on; }

WIN32_API void SystemInicialization(void) {
  DrawingSettingsBlock& s = Settings();
  uint8_t* group = s.groupHead;
  uint8_t* attributes = s.attributeRecord;
  // InitDrawingDefaults fills both blocks, so it is given a local one here and the real sheet size
  // stays.
  DrawingSizeBlock sizes;  // only the settings block is reset
  InitDrawingDefaults(s, sizes);
  s.groupHead = group;
  s.attributeRecord = attributes;
}

namespace {

// A screen coordinate: rounded and held to the int range (NaN gives 0).
LONG ToScreen(double v) {
  if (!(v == v)) return 0;
  // Limits are tested before rounding, because a value outside the integer range has no defined
  // result there. The parameter hides the file's state v.
  if (v <= (double)INT32_MIN) return INT32_MIN;
  if (v >= (double)INT32_MAX) return INT32_MAX;
  return (LONG)lround(v);
}

}  // namespace

// Screen y runs downwards, so it is counted from the lower edge, viewRect[3]. With the window
// starting at (0,0), a rectangle of 0, 0, 840, 594 and 0.5 units per pixel, the point (100, 50)
// lands on pixel (200, 494).
WIN32_API void PointFromUserToSreen(double x, double y, POINT* screen) {
  if (!screen) return;
  const DrawingSettingsBlock& s = Settings();
  const double upp = UnitsPerPixel(s);
  screen->x = ToScreen(s.viewRect[0] + (x - s.viewWindowMin.x) / upp);
  screen->y = ToScreen(s.viewRect[3] - (y - s.viewWindowMin.y) / upp);
}

// The inverse of PointFromUserToSreen: pixel (200, 494) from its example gives (100, 50) again. As
// pixels are whole numbers, a round trip can be off by up to half a pixel. Either result pointer
// may be null.
WIN32_API void PointFromSreenToUser(const POINT* screen, double* x, double* y) {
  if (!screen) return;
  const DrawingSettingsBlock& s = Settings();
  const double upp = UnitsPerPixel(s);
  // Taken to double before subtracting, so far apart coordinates do not overflow an int.
  if (x) *x = s.viewWindowMin.x + ((double)screen->x - s.viewRect[0]) * upp;
  if (y) *y = s.viewWindowMin.y + ((double)s.viewRect[3] - screen->y) * upp;
}

// ---- Paste store ----

// A group goes whole or not at all: it is taken when its drawable members lie inside.
WIN32_API int MadePaste(const DrawPoint* corners, int flags, int filter) {
  (void)flags;
  if (!corners) return 0;
  // The corners may come in any order; they are sorted into a lower and an upper one first.
  const DrawPoint lo{fmin(corners[0].x, corners[1].x), fmin(corners[0].y, corners[1].y)};
  const DrawPoint hi{fmax(corners[0].x, corners[1].x), fmax(corners[0].y, corners[1].y)};
  auto inside = [&](const Element& e) {
    DrawPoint a, b;
    // The whole bounding box must lie inside, edges included; an element without bounds is never
    // inside.
    return ElementBounds(e, a, b) && a.x >= lo.x && a.y >= lo.y && b.x <= hi.x && b.y <= hi.y;
  };
  auto layerOk = [&](const DrawRecordHeader* h) {
    if (filter == DC_WALK_BACKGROUND) return LayerState(h->layer) == 2;
    if (filter == DC_WALK_OTHER_LAYERS) return LayerState(h->layer) != 2;
    // Other filter values accept records of any layer.
    return true;
  };
  StoreRef sheet = SlotStore(1), paste = SlotStore(0);
  // Reached only with valid corners, so a call with null leaves the old paste store and
  // modification list in place.
  EmptyStore(paste);
  v.modificationList.clear();
  int copied = 0;
  std::vector<const DrawRecordHeader*> group;
  int depth = 0;
  bool groupInside = true;
  int32_t groupStart = 0;
  ForEachRecord(sheet, [&](int32_t offset, DrawRecordHeader* h, const uint8_t* payload, int bytes) {
    // From a group head to its matching tail the records are only collected. Depth counts nested
    // heads, so an inner group goes or stays with the outermost one.
    if (depth > 0 || h->type == DC_REC_GROUP_HEAD) {
      if (depth == 0) groupStart = offset;
      if (h->type == DC_REC_GROUP_HEAD) ++depth;
      if (h->type == DC_REC_GROUP_TAIL) --depth;
      group.push_back(h);
      if (IsDrawable(h->type) && !inside(ElementOfRecord(h))) groupInside = false;
      if (depth == 0) {
        // The filter looks at the layer of the group's head alone. The list gets one entry for the
        // group while the return value counts its records: a head, three lines and a tail add 1 to
        // the list and 5 to the count.
        if (groupInside && layerOk(group.front())) v.modificationList.push_back(groupStart);
        if (groupInside && layerOk(group.front()))
          for (const DrawRecordHeader* r : group)
            if (AppendRecord(paste, r->type, r->layer, r->graphicType, reinterpret_cast<const uint8_t*>(r) + 13,
                             r->length - 13))
              ++copied;
        group.clear();
        groupInside = true;
      }
      return true;
    }
    if (IsDrawable(h->type) && layerOk(h) && inside(ElementOfRecord(h)) &&
        AppendRecord(paste, h->type, h->layer, h->graphicType, payload, bytes)) {
      v.modificationList.push_back(offset);
      ++copied;
    }
    return true;
  });
  return copied;
}

WIN32_API int ModificationListaCount(void) { return static_cast<int>(v.modificationList.size()); }

WIN32_API char* ModificationListaAdress(int index) {
  StoreRef sheet = SlotStore(1);
  if (index < 0 || index >= static_cast<int>(v.modificationList.size()) || !sheet.valid()) return nullptr;
  const int32_t offset = v.modificationList[static_cast<size_t>(index)];
  // An offset past the used part gives null, as can happen when the sheet has shrunk since the
  // list was made.
  return offset < sheet.used() ? sheet.records() + offset : nullptr;
}

WIN32_API void ModificationListaReset(void) { v.modificationList.clear(); }

WIN32_API int GetModificationNumber(void) {
  v.modificationWalk = 0;
  return ModificationListaCount();
}

// Null can also come for an entry whose offset no longer lies in the sheet; the walk has moved on
// all the same. A caller that needs every entry counts with GetModificationNumber.
WIN32_API char* GetNextModification(void) {
  if (v.modificationWalk >= ModificationListaCount()) return nullptr;
  return ModificationListaAdress(v.modificationWalk++);
}

// Draws the paste store through the transform only; unlike the PastePlaceDraw calls it applies no
// drawing scale and writes nothing to the sheet.
WIN32_API void PasteRedraw(int mode, int colour, int filter) {
  (void)filter;
  ForEachPasteElement([&](Element& e) {
    TransformElement(e);
    if (!IsDrawable(e.type)) return;
    DisplayItem d = DisplayItemOf(e, mode);
    if (colour > 31) d.colour = (unsigned)colour & 0xFFFFFF;
    AddDisplayItem(std::move(d));
  });
}

WIN32_API int PastePlaceDraw(int mode, int colour, int write) { return PlacePaste(mode, colour, write, false); }

WIN32_API int PastePlaceDraw_KeepLayer(int mode, int colour, int write) {
  return PlacePaste(mode, colour, write, true);
}

WIN32_API int LogicalPlaceDraw_BlockWithLayer(int mode, int colour, int write, DrawRecordLayerProc pairing) {
  return PlacePaste(mode, colour, write, true, pairing);
}

// Every record keeps its size, so the store is rewritten in place.
WIN32_API void PasteRotate(const DrawPoint* offset, double angle) {
  StoreRef paste = SlotStore(0);
  const DrawPoint d = offset ? *offset : DrawPoint{0, 0};
  ForEachRecord(paste, [&](int32_t, DrawRecordHeader* h, const uint8_t*, int bytes) {
    Element e = ElementOfRecord(h);
    if (e.damaged) return true;  // left as it is
    PlaceElement(e, d.x, d.y, angle);
    bool ok = false;
    std::vector<uint8_t> payload = EncodePayload(e, ok);
    // Copied back only when the new payload has exactly the old length; another length would run
    // into the next record or leave old bytes behind.
    if (ok && (int)payload.size() == bytes)
      memcpy(reinterpret_cast<uint8_t*>(h) + DC_RECORD_HEADER_BYTES, payload.data(), bytes);
    return true;
  });
  MarkChanged(paste);
}

WIN32_API void PasteRubberReDraw(int flags) {
  if (!(flags & DC_RUBBER_DRAW)) return;
  DrawPoint at{};
  GetRubPoint(&at);
  const int mask = v.mask;
  // Drawn under the preview mask; the caller's mask is put back at the end.
  v.mask = 2;
  ForEachPasteElement([&](Element& e) {
    TransformElement(e);
    // Shifts the block so that its base point falls on the pointer: base (10, 5) and pointer (30,
    // 25) move everything by (20, 20).
    PlaceElement(e, at.x - v.blockBase.x, at.y - v.blockBase.y, 0);
    DrawElement(e, 1);
  });
  v.mask = mask;
}

// The paste store drawn as the rubber block at the point with the angle (highlight mask), over
// what the sheet shows.
WIN32_API void PasteBlockRubberDraw(const DrawPoint* at, double angle) {
  const DrawPoint p = at ? *at : DrawPoint{0, 0};
  const int mask = v.mask;
  v.mask = 2;
  ForEachPasteElement([&](Element& e) {
    // Here the store's origin goes to the point. Neither the block base nor the current transform
    // plays a part.
    PlaceElement(e, p.x, p.y, angle);
    DrawElement(e, 1);
  });
  v.mask = mask;
}

WIN32_API void SetBlokkNyujtStruct(double x0, double y0, double x1, double y1, const DrawPoint* basePoint) {
  const double frame[4] = {x0, y0, x1, y1};
  memcpy(Settings().blockHeader + 63, frame, sizeof frame);
  // Without a base point the first corner is the one that PasteRubberReDraw hangs on the pointer.
  v.blockBase = basePoint ? *basePoint : DrawPoint{x0, y0};
}

WIN32_API void SetBlokkRubberSize(const DrawPoint* box) {
  if (box) v.blockRubberSize = *box;
}

WIN32_API int SaveBlokk_RetegValogat(void) {
  bool used[256] = {false};
  ForEachRecord(SlotStore(0), [&](int32_t, DrawRecordHeader* h, const uint8_t*, int) {
    used[h->layer] = true;
    return true;
  });
  memset(v.blockLayers, 0, sizeof v.blockLayers);
  v.blockLayerCount = 0;
  const DrawingSizeBlock& z = Sizes();
  // Layers count from 1 and their names from 0, and the table is packed in rising layer order:
  // with layers 3 and 7 in use, entry 0 holds the name of 3, entry 1 that of 7, and the count is
  // 2.
  for (int layer = 1; layer <= DC_LAYER_COUNT && v.blockLayerCount < DC_BLOCK_LAYER_CAPACITY; ++layer)
    if (used[layer]) memcpy(v.blockLayers[v.blockLayerCount++], z.layerNames[layer - 1], 32);
  return v.blockLayerCount;
}

// Both pointers lead into the shared state itself, so what a caller writes takes effect at once
// and lasts until SaveBlokk_RetegValogat builds the table anew.
WIN32_API char* BlokkRetegTabla(int32_t** count) {
  if (count) *count = &v.blockLayerCount;
  return &v.blockLayers[0][0];
}

WIN32_API int BlokkReteg_ParositasIni(HWND window) {
  (void)window;
  return 1;
}

WIN32_API INT_PTR BlkRtgParositDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

namespace {

// The example window (the current view window) mapped onto the control's client area, centred and
// with its proportions kept, while an example is painted; the view as it was comes back after.
class ExampleView {
 public:
  ExampleView(HWND dialog, int control) : s_(Settings()) {
    // The old view is saved before any early return, because the destructor writes it back in
    // every case.
    memcpy(rect_, s_.viewRect, sizeof rect_);
    min_ = s_.viewWindowMin;
    max_ = s_.viewWindowMax;
    unitsPerPixel_ = s_.unitsPerPixel;
    magnification_ = s_.magnification;
    HWND item = dialog ? GetDlgItem(dialog, control) : nullptr;
    RECT client{};
    const double w = max_.x - min_.x, h = max_.y - min_.y;
    // Without a usable control, or with an empty window, the example is painted in the view as it
    // stands.
    if (!item || !GetClientRect(item, &client) || client.right <= 0 || client.bottom <= 0 || !(w > 0) || !(h > 0)) return;
    // The larger of the two scales fits both directions. A window of 400 by 200 on 100 by 100
    // pixels gives 4 units per pixel, and the window grows to 400 by 400 around the same centre.
    const double perPixel = fmax(w / client.right, h / client.bottom);
    if (!std::isfinite(perPixel) || !(perPixel > 0)) return;
    const double cx = (min_.x + max_.x) / 2, cy = (min_.y + max_.y) / 2;
    s_.viewWindowMin = {cx - perPixel * client.right / 2, cy - perPixel * client.bottom / 2};
    s_.viewWindowMax = {cx + perPixel * client.right / 2, cy + perPixel * client.bottom / 2};
    const int32_t rect[4] = {0, 0, static_cast<int32_t>(client.right), static_cast<int32_t>(client.bottom)};
    memcpy(s_.viewRect, rect, sizeof rect);
    s_.unitsPerPixel = perPixel;
    s_.magnification = 1 / perPixel;
  }
  ~ExampleView() {
    memcpy(s_.viewRect, rect_, sizeof rect_);
    s_.viewWindowMin = min_;
    s_.viewWindowMax = max_;
    s_.unitsPerPixel = unitsPerPixel_;
    s_.magnification = magnification_;
  }
  // A copy would write the saved view back a second time, possibly over a newer one.
  ExampleView(const ExampleView&) = delete;
  ExampleView& operator=(const ExampleView&) = delete;

 private:
  DrawingSettingsBlock& s_;
  int32_t rect_[4];
  DrawPoint min_, max_;
  double unitsPerPixel_, magnification_;
};

}  // namespace

WIN32_API void ExamplePaint(HWND dialog, int control, COLORREF colour) {
  // Has to live to the end of the function, so that the host's slots below are also called with
  // the example's view.
  const ExampleView view(dialog, control);
  ForEachPasteElement([&](Element& e) {
    if (!IsDrawable(e.type)) return;
    DisplayItem d = DisplayItemOf(e, 0);
    d.control = control;
    if (colour > 31) d.colour = (unsigned)colour & 0xFFFFFF;
    AddDisplayItem(std::move(d));
  });
  if (ApplDllVezMu* h = Host()) {
    if (h->point_input_callback) h->point_input_callback();
    if (h->page_redraw_callback) h->page_redraw_callback(h->drawing_dc);
  }
}

WIN32_API void BlokkExamplePaint(HWND dialog, int control, int flag) {
  (void)flag;
  // Colour 0 is not above 31, so each record keeps its own colour.
  ExamplePaint(dialog, control, 0);
}

WIN32_API int LoadZarvoSimbolTable(const char* file) {
  if (!file) return 0;
  struct stat st;
  const std::string host = standin::MapPath(file);
  // The file only has to exist; it is not read here. On failure the name loaded earlier stays, and
  // on success the name is kept as the caller gave it, not the mapped path.
  if (host.empty() || stat(host.c_str(), &st) != 0) return 0;
  v.symbolTable = file;
  return 1;
}
