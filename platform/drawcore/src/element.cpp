// The element codec: a record's data by type, and the element buffer of the drawing-settings
// block. One codec serves the record I/O, the sheet files, the paste placement, the redraw and the
// SVG writer.
//
// Record data by type (behind the 13-byte header):
//   2 line            LineStyleData, int32 n, n points
//   6 filled figure   LineStyleData, FillStyleData, int32 n, n points
//   3 arc             LineStyleData, 4 points, int32 fill mode
//   7 filled arc      LineStyleData, FillStyleData, 4 points, int32 fill mode
//   5 text            TextStyleData, point, int32 length, the text's bytes
//   1, 4 symbol       SymbolStyleData, point, factors, double angle
//   8 bitmap          21-byte name, lower-left corner, double width, double height
//   21 ellipse        LineStyleData, centre, radii, double angle; an elliptic arc adds its flags
//                     byte, its start and end parameter angles (doubles) and int32 fill mode
//   22 filled ellipse LineStyleData, FillStyleData, centre, radii, double angle; the same arc tail
//   247, 248, 249, 250  the bytes of the attribute buffer, the group head buffer, 4 zero bytes, and
//                     the 9 bytes of the current drawing record

#include <algorithm>
#include <cmath>

#include "internal.h"

namespace drawcore {
namespace {

// Values are appended as their memory bytes, with no padding added between them, so the layout of
// each style struct is itself the record format. Changing the order, type or size of a member
// changes what EncodePayload writes and what DecodePayload expects.
class Writer {
 public:
  template <class T>
  void Put(const T& v) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
    bytes_.insert(bytes_.end(), p, p + sizeof v);
  }
  void PutBytes(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  // Moves the bytes out, so it is called once, as the last step of an encode.
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// Bounded reads over a payload. A failed read moves nothing and clears ok_, which is never set
// again. The flag has to stick: after a large read fails, a smaller one may still fit and return
// true, so a row of unchecked reads is judged by ok() at its end.
class Reader {
 public:
  // A negative size counts as empty, which happens when a record's length is smaller than its
  // header.
  Reader(const uint8_t* p, int n) : p_(p), n_(n < 0 ? 0 : n) {}
  template <class T>
  bool Get(T& v) {
    if (pos_ + (int)sizeof v > n_) return ok_ = false;
    memcpy(&v, p_ + pos_, sizeof v);
    pos_ += sizeof v;
    return true;
  }
  bool GetBytes(void* out, int count) {
    if (count < 0 || pos_ + count > n_) return ok_ = false;
    memcpy(out, p_ + pos_, count);
    pos_ += count;
    return true;
  }
  int Left() const { return n_ - pos_; }
  bool ok() const { return ok_; }

 private:
  const uint8_t* p_;
  int n_;
  int pos_ = 0;
  bool ok_ = true;
};

bool HasFill(int type) { return type == DC_REC_FILLED || type == DC_REC_FILLED_ARC || type == DC_REC_FILLED_ELLIPSE; }

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
bool Finite(DrawPoint p) { return Finite({p.x, p.y}); }
// An empty range passes, so a line with no points still decodes.
bool Finite(const DrawPoint* p, size_t n) { return std::all_of(p, p + n, [](DrawPoint q) { return Finite(q); }); }

// The count is limited before it is multiplied or used for the resize, so a damaged count can
// neither overflow the product nor ask for a huge allocation. The bytes left are checked before
// any point is stored.
bool ReadPoints(Reader& r, Element& e) {
  int32_t n = 0;
  if (!r.Get(n) || n < 0 || n > DC_MAX_LINE_POINTS || r.Left() < n * (int)sizeof(DrawPoint)) return false;
  e.points.resize(n);
  return n == 0 || r.GetBytes(e.points.data(), n * (int)sizeof(DrawPoint));
}

// Size of the group head to store: the fixed head plus its items. itemBytes comes from the buffer,
// so it is held to the room behind the head, and the sum is then held to what one record can
// carry.
int GroupHeadBytes(const uint8_t* head) {
  const GroupHeadRecord* g = reinterpret_cast<const GroupHeadRecord*>(head);
  int items = g->itemBytes;
  if (items < 0) items = 0;
  if (items > DC_GROUP_BUFFER_BYTES - DC_GROUP_HEAD_BYTES) items = DC_GROUP_BUFFER_BYTES - DC_GROUP_HEAD_BYTES;
  int bytes = DC_GROUP_HEAD_BYTES + items;
  if (bytes > DC_MAX_RECORD_BYTES - DC_RECORD_HEADER_BYTES) bytes = DC_MAX_RECORD_BYTES - DC_RECORD_HEADER_BYTES;
  return bytes;
}

// An attribute record's own int16 size counts its size field, its 50-byte name and its data.
constexpr int kAttributeFixedBytes = 52;
// The size is copied out with memcpy because the buffer need not be aligned for an int16. A size
// of 10 is raised to 52, the fixed part alone; a record with 8 bytes of data has size 60 and keeps
// it.
int AttributeBytes(const uint8_t* rec) {
  int16_t size = 0;
  memcpy(&size, rec, 2);
  if (size < kAttributeFixedBytes) size = kAttributeFixedBytes;
  if (size > DC_MAX_RECORD_BYTES - DC_RECORD_HEADER_BYTES) size = DC_MAX_RECORD_BYTES - DC_RECORD_HEADER_BYTES;
  return size;
}

}  // namespace

// Group heads and tails, attributes and layer order records fall to the default: they carry
// structure or data, not a shape.
bool IsDrawable(int type) {
  switch (type) {
    case DC_REC_POINT: case DC_REC_LINE: case DC_REC_ARC: case DC_REC_SYMBOL: case DC_REC_TEXT:
    case DC_REC_FILLED: case DC_REC_FILLED_ARC: case DC_REC_BITMAP: case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      return true;
    default:
      return false;
  }
}

// A record's data by its type. False when the data is cut short, a count is beyond its limit, a
// coordinate, size or angle is not a finite number, or a group head or attribute record is
// shorter than its fixed part: such a record is damaged and nothing of it is used.
bool DecodePayload(int type, const uint8_t* payload, int bytes, Element& e) {
  // Only the fields of this type are filled and the others keep what e held, so e should be a
  // fresh Element. A short-form ellipse, for example, leaves the arc fields untouched.
  e.type = type;
  Reader r(payload, bytes);
  switch (type) {
    case DC_REC_LINE:
    case DC_REC_FILLED:
      // The single results are ignored here and in the cases below; r.ok() covers them together.
      r.Get(e.line);
      if (type == DC_REC_FILLED) r.Get(e.fill);
      return r.ok() && ReadPoints(r, e) && Finite(e.points.data(), e.points.size());
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      r.Get(e.line);
      if (type == DC_REC_FILLED_ARC) r.Get(e.fill);
      r.GetBytes(e.arc, sizeof e.arc);
      r.Get(e.arcFillMode);
      return r.ok() && Finite(e.arc, 4);
    case DC_REC_TEXT: {
      int32_t n = 0;
      r.Get(e.textStyle);
      r.Get(e.textPoint);
      // r.ok() is asked as well as Get(n): the style or the point may have failed while the four
      // bytes of n still fitted.
      if (!r.Get(n) || !r.ok() || n < 0 || n > DC_MAX_TEXT_LENGTH || n > r.Left()) return false;
      // bytes - r.Left() is the offset already read, so the text starts right behind its length.
      // With 100 bytes in all and 20 left, it starts at offset 80.
      e.text.assign(reinterpret_cast<const char*>(payload) + (bytes - r.Left()), n);
      const TextStyleData& t = e.textStyle;
      return Finite(e.textPoint) && Finite({t.TextWidht, t.TextHeigth, t.TextDirection});
    }
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      r.Get(e.symbol);
      r.Get(e.symbolPoint);
      r.Get(e.symbolFactors);
      r.Get(e.symbolAngle);
      return r.ok() && Finite({e.symbol.width, e.symbol.height, e.symbolAngle}) && Finite(e.symbolPoint) &&
             Finite(e.symbolFactors);
    case DC_REC_BITMAP:
      r.GetBytes(e.bitmapName, sizeof e.bitmapName);
      // The stored name may fill its whole field, so the last byte is forced to zero before the
      // name is used as a C string.
      e.bitmapName[sizeof e.bitmapName - 1] = 0;
      r.Get(e.bitmapCorner);
      r.Get(e.bitmapWidth);
      r.Get(e.bitmapHeight);
      return r.ok() && Finite(e.bitmapCorner) && Finite({e.bitmapWidth, e.bitmapHeight});
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      r.Get(e.line);
      if (type == DC_REC_FILLED_ELLIPSE) r.Get(e.fill);
      r.Get(e.centre);
      r.Get(e.radii);
      r.Get(e.ellipseAngle);
      // Bytes behind the angle mean the arc tail is there, and then it must be complete: a tail
      // cut after its flags byte fails the next read and the record counts as damaged.
      if (r.ok() && r.Left() > 0) {
        r.Get(e.ellipseFlags);
        r.Get(e.ellipseArcStart);
        r.Get(e.ellipseArcEnd);
        r.Get(e.arcFillMode);
      }
      return r.ok() && Finite(e.centre) && Finite(e.radii) &&
             Finite({e.ellipseAngle, e.ellipseArcStart, e.ellipseArcEnd});
    case DC_REC_GROUP_HEAD:
    case DC_REC_ATTRIBUTE:
      if (bytes < (type == DC_REC_GROUP_HEAD ? DC_GROUP_HEAD_BYTES : kAttributeFixedBytes)) return false;
      e.raw.assign(payload, payload + bytes);
      return true;
    // Group tails, layer orders and unknown types are kept as plain bytes. EncodePayload writes
    // the first two back from raw but refuses an unknown type.
    default:
      e.raw.assign(payload, payload + (bytes > 0 ? bytes : 0));
      return true;
  }
}

// The mirror of DecodePayload: both must put the fields in the same order. ok turns false only for
// a type without a format here, and the result is then empty.
std::vector<uint8_t> EncodePayload(const Element& e, bool& ok) {
  Writer w;
  ok = true;
  switch (e.type) {
    case DC_REC_LINE:
    case DC_REC_FILLED: {
      w.Put(e.line);
      if (e.type == DC_REC_FILLED) w.Put(e.fill);
      // The count written is the limited one and exactly that many points follow, so a list that
      // is too long is cut and still decodes.
      int32_t n = (int32_t)std::min(e.points.size(), (size_t)DC_MAX_LINE_POINTS);
      w.Put(n);
      w.PutBytes(e.points.data(), n * sizeof(DrawPoint));
      break;
    }
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      w.Put(e.line);
      if (e.type == DC_REC_FILLED_ARC) w.Put(e.fill);
      w.PutBytes(e.arc, sizeof e.arc);
      w.Put(e.arcFillMode);
      break;
    case DC_REC_TEXT: {
      w.Put(e.textStyle);
      w.Put(e.textPoint);
      int32_t n = (int32_t)std::min(e.text.size(), (size_t)DC_MAX_TEXT_LENGTH);
      w.Put(n);
      w.PutBytes(e.text.data(), n);
      break;
    }
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      w.Put(e.symbol);
      w.Put(e.symbolPoint);
      w.Put(e.symbolFactors);
      w.Put(e.symbolAngle);
      break;
    case DC_REC_BITMAP:
      w.PutBytes(e.bitmapName, sizeof e.bitmapName);
      w.Put(e.bitmapCorner);
      w.Put(e.bitmapWidth);
      w.Put(e.bitmapHeight);
      break;
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      w.Put(e.line);
      if (e.type == DC_REC_FILLED_ELLIPSE) w.Put(e.fill);
      w.Put(e.centre);
      w.Put(e.radii);
      w.Put(e.ellipseAngle);
      // Bit 0 of the flags marks an arc. Without it the tail is left out, arcFillMode included,
      // and DecodePayload recognises the short form by having no bytes left.
      if (e.ellipseFlags & 1) {  // a whole ellipse keeps the short form
        w.Put(e.ellipseFlags);
        w.Put(e.ellipseArcStart);
        w.Put(e.ellipseArcEnd);
        w.Put(e.arcFillMode);
      }
      break;
    case DC_REC_ATTRIBUTE:
    case DC_REC_GROUP_HEAD:
    case DC_REC_GROUP_TAIL:
    case DC_REC_LAYER_ORDER:
      w.PutBytes(e.raw.data(), e.raw.size());
      break;
    default:
      ok = false;
  }
  return w.Take();
}

// The shape fields are all copied whatever the type, so the caller may ask for a type other than
// elementType. Only raw depends on the type.
Element ElementFromBuffer(int type) {
  DrawingSettingsBlock& s = Settings();
  Element e;
  e.type = type;
  e.layer = s.elementLayer;
  e.graphicType = s.elementGraphicType;
  e.line = s.elementLineStyle;
  e.fill = s.elementFillStyle;
  // The buffer's counts are limited before use, here and for the text below, because they can hold
  // any value.
  int n = s.elementPointCount;
  if (n < 0) n = 0;
  if (n > DC_MAX_LINE_POINTS) n = DC_MAX_LINE_POINTS;
  e.points.assign(s.elementPoints, s.elementPoints + n);
  memcpy(e.arc, s.elementArc, sizeof e.arc);
  e.arcFillMode = s.elementArcFillMode;
  e.centre = s.elementEllipseCentre;
  e.radii = s.elementEllipseRadii;
  e.ellipseAngle = s.elementEllipseAngle;
  e.ellipseArcStart = s.elementEllipseArcStart;
  e.ellipseArcEnd = s.elementEllipseArcEnd;
  e.ellipseFlags = s.elementEllipseFlags;
  e.textStyle = s.elementTextStyle;
  e.textPoint = s.elementTextPoint;
  int len = s.elementTextLength;
  if (len < 0) len = 0;
  if (len > DC_MAX_TEXT_LENGTH) len = DC_MAX_TEXT_LENGTH;
  // The text ends at its first zero byte even when the stored length is larger: a length of 5 over
  // "AB", a zero and "CD" gives "AB".
  e.text.assign(s.elementText, strnlen(s.elementText, len));
  e.symbol = s.elementSymbolStyle;
  e.symbolPoint = s.elementSymbolPoint;
  e.symbolFactors = s.elementSymbolFactors;
  e.symbolAngle = s.elementSymbolAngle;
  memcpy(e.bitmapName, s.elementBitmapName, sizeof e.bitmapName);
  e.bitmapName[sizeof e.bitmapName - 1] = 0;
  e.bitmapCorner = s.elementBitmapCorner;
  e.bitmapWidth = s.elementBitmapWidth;
  e.bitmapHeight = s.elementBitmapHeight;
  if (type == DC_REC_GROUP_HEAD) {
    const uint8_t* head = GroupBuffer();
    e.raw.assign(head, head + GroupHeadBytes(head));
  } else if (type == DC_REC_ATTRIBUTE) {
    const uint8_t* rec = AttributeBuffer();
    e.raw.assign(rec, rec + AttributeBytes(rec));
  } else if (type == DC_REC_GROUP_TAIL) {
    e.raw.assign(4, 0);
  } else if (type == DC_REC_LAYER_ORDER) {
    const uint8_t* current = reinterpret_cast<const uint8_t*>(CurrentStore().header);
    e.raw.assign(current, current + sizeof(DrawStoreHeader));
  }
  return e;
}

// Unlike ElementFromBuffer, this writes only the fields of the element's type. The rest of the
// buffer keeps its former values, such as the fill style when an unfilled line is loaded.
void ElementToBuffer(const Element& e) {
  DrawingSettingsBlock& s = Settings();
  s.elementType = (uint8_t)e.type;
  s.elementLayer = (uint8_t)e.layer;
  s.elementGraphicType = e.graphicType;
  switch (e.type) {
    case DC_REC_LINE:
    case DC_REC_FILLED:
      s.elementLineStyle = e.line;
      if (HasFill(e.type)) s.elementFillStyle = e.fill;
      s.elementPointCount = (int32_t)e.points.size();
      if (!e.points.empty()) memcpy(s.elementPoints, e.points.data(), e.points.size() * sizeof(DrawPoint));
      break;
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      s.elementLineStyle = e.line;
      if (HasFill(e.type)) s.elementFillStyle = e.fill;
      memcpy(s.elementArc, e.arc, sizeof e.arc);
      s.elementArcFillMode = e.arcFillMode;
      break;
    case DC_REC_TEXT:
      s.elementTextStyle = e.textStyle;
      s.elementTextPoint = e.textPoint;
      // The whole field is cleared first, so nothing of a longer former text stays behind the new
      // one. The length is then measured again, which cuts it at a zero byte inside the text.
      memset(s.elementText, 0, sizeof s.elementText);
      memcpy(s.elementText, e.text.data(), std::min(e.text.size(), (size_t)DC_MAX_TEXT_LENGTH));
      s.elementTextLength = (int32_t)strnlen(s.elementText, DC_MAX_TEXT_LENGTH);
      break;
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      s.elementSymbolStyle = e.symbol;
      s.elementSymbolPoint = e.symbolPoint;
      s.elementSymbolFactors = e.symbolFactors;
      s.elementSymbolAngle = e.symbolAngle;
      break;
    case DC_REC_BITMAP:
      memcpy(s.elementBitmapName, e.bitmapName, sizeof s.elementBitmapName);
      s.elementBitmapCorner = e.bitmapCorner;
      s.elementBitmapWidth = e.bitmapWidth;
      s.elementBitmapHeight = e.bitmapHeight;
      break;
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      s.elementLineStyle = e.line;
      if (HasFill(e.type)) s.elementFillStyle = e.fill;
      s.elementEllipseCentre = e.centre;
      s.elementEllipseRadii = e.radii;
      s.elementEllipseAngle = e.ellipseAngle;
      s.elementEllipseArcStart = e.ellipseArcStart;
      s.elementEllipseArcEnd = e.ellipseArcEnd;
      s.elementEllipseFlags = e.ellipseFlags;
      s.elementArcFillMode = e.arcFillMode;
      break;
    case DC_REC_GROUP_HEAD: {
      uint8_t* head = GroupBuffer();
      const size_t n = std::min(e.raw.size(), (size_t)DC_GROUP_BUFFER_BYTES);
      // Clearing the fixed head keeps old values from showing through when raw is shorter than the
      // head. Item bytes beyond the copied part are not cleared.
      memset(head, 0, DC_GROUP_HEAD_BYTES);
      memcpy(head, e.raw.data(), n);
      break;
    }
    case DC_REC_ATTRIBUTE: {
      uint8_t* rec = AttributeBuffer();
      const size_t n = std::min(e.raw.size(), (size_t)DC_GROUP_BUFFER_BYTES);
      memset(rec, 0, kAttributeFixedBytes);
      memcpy(rec, e.raw.data(), n);
      break;
    }
    // The other types have no shape fields in the buffer; only the type, layer and graphic type
    // set above change.
    default:
      break;
  }
}

Element ElementOfRecord(const DrawRecordHeader* h) {
  Element e;
  const uint8_t* payload = reinterpret_cast<const uint8_t*>(h) + DC_RECORD_HEADER_BYTES;
  if (!DecodePayload(h->type, payload, h->length - DC_RECORD_HEADER_BYTES, e)) {
    // A failed decode may have filled some fields already, so the element starts over and keeps
    // just the raw payload and the damaged mark. ElementBounds and ElementDistance skip such an
    // element. Type, layer and graphic type come from the header either way.
    e = Element();
    e.type = h->type;
    e.raw.assign(payload, payload + (h->length - DC_RECORD_HEADER_BYTES));
    e.damaged = true;
  }
  e.type = h->type;
  e.layer = h->layer;
  e.graphicType = h->graphicType;
  return e;
}

}  // namespace drawcore
