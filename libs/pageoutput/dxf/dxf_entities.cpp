// The DXF entity records.
#include "libs/pageoutput/dxf/dxf_entities.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "common/base/module_state.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

// Turns drawing primitives into DXF group records: coordinates pass through the writer state's
// scale and offset, pens through its colour map, and a DxfOut carries the text out. That shared
// state also decides between the release 14 form with handles and subclass markers and the plainer
// release 12 form, and holds the entity counts. Filled areas take the longest path: a pattern is
// chosen, then a HATCH is written as head, edges and tail, or the figure is broken into SOLID
// records. Those helpers read the current layer from the state, so SetDxfLayer has to run before
// them.
constexpr double kEllipseStep = 0.03490655555555555;  // 2 degrees
constexpr int kDxfLineTypes = 64;                     // "L0" .. "L63" in the templates

DrawingSizeBlock* SizeBlock() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_size : nullptr;
}

// Positions take scale and offset: with scale 2 and offset 10, x 5 becomes 20. Lengths such as
// radii and text heights are multiplied by the scale alone.
double X(double x) { return x * Dxf().scale + Dxf().offsetX; }
double Y(double y) { return y * Dxf().scale + Dxf().offsetY; }
// The mask keeps the map index in 0..31, so pen 33 takes the colour of pen 1.
int Colour(int pen) { return Dxf().penMap[pen & 31]; }
// The line type a record names: one of the templates' "L0" .. "L63" (others as "L0").
int LineType(int type) { return type >= 0 && type < kDxfLineTypes ? type : 0; }
bool Writing() { return !Dxf().DxfCountOnly; }

void WriteStyleLines(DxfOut& out, const LineStyleData& style) {
  out.Put("  6\r\nL").Int(LineType(style.LineStyle)).Put("\r\n 62\r\n").Int(Colour(style.LineColor)).Put("\r\n");
}

void WriteWidths(DxfOut& out, double width) {
  // Groups 40 and 41 are a polyline's default start and end width; equal values give a line of
  // constant width.
  if (!Dxf().DxfWithWidths) return;
  out.Group(" 40", width).Group(" 41", width);
}

// A point's groups: " 10", " 20" and " 30" with z 0 (`first` 1 gives 11, 21, 31 and so on).
void WritePoint(DxfOut& out, int first, double x, double y) {
  // Each code is three characters and a terminator, which lets WritePoint pass a fixed length of
  // 3. The first index is used unchecked and must be 0 to 3.
  static const char kGroups[4][3][4] = {{" 10", " 20", " 30"}, {" 11", " 21", " 31"}, {" 12", " 22", " 32"},
                                        {" 13", " 23", " 33"}};
  const char (&g)[3][4] = kGroups[first];
  out.Group(g[0], 3, x).Group(g[1], 3, y);
  out.Bytes(g[2], 3).Put("\r\n0.0\r\n");
}

// A point's x and y groups alone (a hatch edge): " 10", " 20" (`first` 1: " 11", " 21").
void WriteEdgePoint(DxfOut& out, int first, double x, double y) {
  if (first) out.Group(" 11", x).Group(" 21", y);
  else out.Group(" 10", x).Group(" 20", y);
}

// Compares each axis on its own, in drawing units before scaling, and a difference equal to the
// limit still counts as near.
bool Near(const DrawPoint& a, const DrawPoint& b, double within) {
  return fabs(a.x - b.x) <= within && fabs(a.y - b.y) <= within;
}

// ---- Hatch patterns ----

enum class Pattern { Solid, Ansi31, Net, Line, Dots, Herringbone, Dash, Mudstone, Brick, Honey, Square };

// The values are kept as text so that they reach the file digit for digit. off45 and off46 are the
// line offset for groups 45 and 46; they are empty for BRICK, HONEY and SQUARE, whose definitions
// spell out their own offsets.
struct PatternChoice {
  Pattern pattern;
  const char* name;
  const char* scale;
  const char* off45;
  const char* off46;
  int lineAngle;  // LINE, DASH, MUDST: the angle in degrees
};

bool In(int code, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// The pattern of a fill style; folds a kind-2 code into kind 1 where the table says so.
PatternChoice ChoosePattern(DxfFillStyle& f) {
  // Folding comes first so that a folded code goes through the kind 1 table below. Code 38 of kind
  // 2 becomes kind 1 code 0 and leaves as ANSI31 at scale 12.
  if (f.kind == 2) {
    const int c = f.code;
    int folded = -1;
    if (In(c, {32, 38, 40, 46, 48, 54, 56, 62, 77, 79}) || (c >= 102 && c <= 107)) folded = 0;
    else if (In(c, {33, 41, 49, 57})) folded = 1;
    else if (In(c, {34, 39, 42, 47, 50, 55, 58, 63, 76, 78})) folded = 3;
    else if (In(c, {35, 43, 51, 59})) folded = 5;
    else if (In(c, {36, 44, 52, 60})) folded = 4;
    else if (In(c, {37, 45, 53, 61})) folded = 2;
    if (folded >= 0) f.kind = 1, f.code = folded;
  }
  PatternChoice p = {Pattern::Solid, "SOLID", "", "", "", 0};
  if (f.kind == 1) {
    switch (f.code) {
      case 0: case 6: return {Pattern::Ansi31, "ANSI31", "12", "-0.44", "0.44", 45};
      case 1: case 7: return {Pattern::Net, "NET", "12", "0.0", "-1.5", 0};
      case 3: return {Pattern::Line, "LINE", "20", "-1.0", "-1.0", 135};
      case 4: return {Pattern::Line, "LINE", "20", "0.0", "1.0", 0};
      case 5: return {Pattern::Line, "LINE", "20", "-1.0", "0.0", 90};
      // Reached by code 2, which is what kind 2 code 37 folds to, and by any code outside 0 to 7:
      // the same 45 degree lines as code 0 with twice the offset, 0.88 against 0.44.
      default: f.code = 0; return {Pattern::Ansi31, "ANSI31", "12", "-0.88", "0.88", 45};
    }
  }
  if (f.kind != 2) {
    // Kind 3 has to survive because FillColour recognises the grey fill by it; every other kind
    // that is not a hatch or pattern becomes plain solid 0.
    f.kind = f.kind == 3 ? 3 : 0;
    return p;
  }
  // The tests below read this copy, so rewriting f.code does not disturb them.
  const int c = f.code;
  // Rewrites the caller's style to the kind 1 code with the same line direction, while the
  // returned choice keeps its own scale and offsets: code 0 is written at scale 8, not the 12 of
  // the kind 1 table.
  auto fold = [&](int code, PatternChoice choice) {
    f.kind = 1;
    f.code = code;
    return choice;
  };
  // Changes only the code; the style stays kind 2.
  auto recode = [&](int code, PatternChoice choice) {
    f.code = code;
    return choice;
  };
  if (c == 0 || c == 5) return fold(0, {Pattern::Ansi31, "ANSI31", "8", "-0.22", "0.22", 45});
  if (c == 1 || c == 6) return fold(1, {Pattern::Net, "NET", c == 1 ? "8" : "6", "0.0", "-1.5", 0});
  if (c == 2 || c == 7) return fold(3, {Pattern::Line, "LINE", "10", "-0.8", "-0.8", 135});
  if (c == 3 || c == 8) return fold(5, {Pattern::Line, "LINE", "10", "-0.8", "0.0", 90});
  if (c == 4 || c == 9) return fold(4, {Pattern::Line, "LINE", "10", "0.0", "0.8", 0});
  if (c == 10 || c == 14) return recode(0, {Pattern::Dots, "DOTS", "10", "0.3125", "0.625", 0});
  if (c == 11 || c == 15) return recode(0, {Pattern::Dots, "DOTS", "16", "0.5", "1.0", 0});
  if (c == 12 || c == 24) return recode(0, {Pattern::Dots, "DOTS", "24", "0.6875", "1.375", 0});
  if (c == 13) return recode(0, {Pattern::Dots, "DOTS", "36", "1.1225", "2.25", 0});
  if ((c >= 16 && c <= 23) || (c >= 25 && c <= 31) || c >= 108)
    return recode(1, {Pattern::Herringbone, "AR-HBONE", "0.4444", "0.0", "2.5139", 0});
  // Codes 64 to 75 are left as they are on purpose of the later step: WritePatternDefinition picks
  // the dash lengths of DASH and MUDST by the code, so folding or recoding here would change the
  // dashes written.
  if (c == 64 || c == 66) return {Pattern::Dash, "DASH", "6", "0.0", "1.0", 45};
  if (c == 65 || c == 67) return {Pattern::Dash, "DASH", "6", "-1.0", "0.0", 135};
  if (c == 68 || c == 70) return {Pattern::Dash, "DASH", "12", "0.0", "2.0", 45};
  if (c == 69 || c == 71) return {Pattern::Dash, "DASH", "12", "-2.0", "0.0", 135};
  if (c == 72) return {Pattern::Mudstone, "MUDST", "6", "3.0", "1.5", 0};
  if (c == 73) return {Pattern::Mudstone, "MUDST", "6", "-1.5", "3.0", 90};
  if (c == 74) return {Pattern::Mudstone, "MUDST", "12", "6.0", "3.0", 0};
  if (c == 75) return {Pattern::Mudstone, "MUDST", "12", "-3.0", "6.0", 90};
  if (c >= 80 && c <= 95) return {Pattern::Brick, "BRICK", "8.0", "", "", 0};
  if (In(c, {96, 97, 100, 101})) return {Pattern::Honey, "HONEY", "8.0", "", "", 0};
  if (c == 98 || c == 99) return {Pattern::Square, "SQUARE", "10.0", "", "", 0};
  // Codes 0 and up are all caught above or folded at the top, so only a negative code arrives
  // here, and it is filled solid.
  f.kind = 0;
  return p;
}

// One line of a pattern definition: angle, base point, offset and its dashes, as fixed texts.
void PatternLine(const char* angle, const char* baseX, const char* baseY, const char* offX, const char* offY,
                 std::initializer_list<const char*> dashes) {
  DxfOut out;
  out.Put(" 53\r\n").Text(angle).Put("\r\n 43\r\n").Text(baseX).Put("\r\n 44\r\n").Text(baseY);
  out.Put("\r\n 45\r\n").Text(offX).Put("\r\n 46\r\n").Text(offY).Put("\r\n 79\r\n     ");
  // The dash count of group 79 comes from the list itself, so it cannot disagree with the group 49
  // values that follow. An empty list means a continuous line.
  out.Int(static_cast<int>(dashes.size())).Put("\r\n");
  for (const char* dash : dashes) out.Put(" 49\r\n").Text(dash).Put("\r\n");
}

// The line count goes into group 78 and must equal the number of PatternLine calls that follow,
// since a reader uses it to know how many line definitions to expect.
void PatternHead(const char* angle, const char* scale, int lines) {
  DxfOut out;
  out.Put(" 52\r\n").Text(angle).Put("\r\n 41\r\n").Text(scale).Put("\r\n 77\r\n     0\r\n 78\r\n     ");
  out.Int(lines).Put("\r\n");
}

const char* AngleText(int degrees) {
  switch (degrees) {
    case 45: return "45.0";
    case 90: return "90.0";
    case 135: return "135.0";
    // Any angle other than 45, 90 and 135 is written as 0.0, so a new pattern angle needs its own
    // case here.
    default: return "0.0";
  }
}

void WritePatternDefinition(const PatternChoice& p, int code) {
  switch (p.pattern) {
    // A solid fill has no pattern groups; the head already marked it with group 70 set to 1.
    case Pattern::Solid: return;
    case Pattern::Ansi31:
      PatternHead("0.0", p.scale, 1);
      PatternLine("45.0", "0.0", "0.0", p.off45, p.off46, {});
      return;
    case Pattern::Net:
      PatternHead("0.0", p.scale, 2);
      PatternLine("0.0", "0.0", "0.0", p.off45, p.off46, {});
      PatternLine("90.0", "0.0", "0.0", "-1.5", "0.0", {});
      return;
    case Pattern::Line:
      PatternHead(AngleText(p.lineAngle), p.scale, 1);
      PatternLine(AngleText(p.lineAngle), "0.0", "0.0", p.off45, p.off46, {});
      return;
    case Pattern::Dots: {
      char gap[16];
      // A dot is a dash of length 0 followed by a gap, and the gap equals the row distance. For
      // the scale 10 pattern the gap is "-0.625" and each row is shifted by 0.3125, half a gap,
      // which staggers the dots.
      snprintf(gap, sizeof gap, "-%s", p.off46);
      PatternHead("0.0", p.scale, 1);
      PatternLine("0.0", "0.0", "0.0", p.off45, p.off46, {"0.0", gap});
      return;
    }
    case Pattern::Herringbone:
      PatternHead("0.0", p.scale, 2);
      PatternLine("45.0", "0.0", "0.0", p.off45, p.off46, {"5.3328", "-1.7776"});
      PatternLine("135.0", "1.25695301435", "1.25695301435", p.off45, p.off46, {"5.3328", "-1.7776"});
      return;
    case Pattern::Dash: {
      PatternHead(AngleText(p.lineAngle), p.scale, 1);
      if (code == 64 || code == 66) PatternLine(AngleText(p.lineAngle), "0.0", "0.0", p.off45, p.off46, {"0.75", "-0.75"});
      else if (code == 65 || code == 67)
        PatternLine(AngleText(p.lineAngle), "0.0", "0.0", p.off45, p.off46, {"-0.75", "0.75"});
      else if (code == 69) PatternLine(AngleText(p.lineAngle), "0.0", "0.0", p.off45, p.off46, {"1.5", "-1.5"});
      else PatternLine(AngleText(p.lineAngle), "0.0", "0.0", p.off45, p.off46, {"-1.5", "1.5"});
      return;
    }
    case Pattern::Mudstone:
      PatternHead(AngleText(p.lineAngle), p.scale, 1);
      // One dash and two dots, each followed by a gap. The small form repeats after 1.5 + 1.5 +
      // 1.5 + 1.5 = 6 units; the large one doubles every length and repeats after 12.
      if (code == 72 || code == 73)
        PatternLine(AngleText(p.lineAngle), "0.0", "0.0", p.off45, p.off46, {"1.5", "-1.5", "0.0", "-1.5", "0.0", "-1.5"});
      else
        PatternLine(AngleText(p.lineAngle), "0.0", "0.0", p.off45, p.off46, {"3.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0"});
      return;
    case Pattern::Brick:
      PatternHead("0.0", p.scale, 3);
      PatternLine("0.0", "0.0", "0.0", "0.0", "2.0", {});
      PatternLine("90.0", "0.0", "0.0", "-4.0", "0.0000000000000002", {"2.0", "-2.0"});
      PatternLine("90.0", "2.0", "0.0", "-4.0", "0.0000000000000002", {"-2.0", "2.0"});
      return;
    case Pattern::Honey:
      PatternHead("0.0", p.scale, 3);
      PatternLine("0.0", "0.0", "0.0", "2.25", "1.2990381", {"1.5", "-3.0"});
      PatternLine("120.0", "0.0", "0.0", "-2.249999995083869", "1.299038108514987", {"1.5", "-3.0"});
      PatternLine("60.0", "0.0", "0.0", "0.0000000049161305", "2.598076208514987", {"-3.0", "1.5"});
      return;
    case Pattern::Square:
      PatternHead("0.0", p.scale, 2);
      PatternLine("0.0", "0.0", "0.0", "0.0", "1.25", {"1.25", "-1.25"});
      PatternLine("90.0", "0.0", "0.0", "-1.25", "0.0000000000000001", {"1.25", "-1.25"});
      return;
  }
}

// Grey fills use the fixed colour number 250 and ignore the pen; the others go through the pen
// map.
int FillColour(const DxfFillStyle& f) { return f.kind == 3 ? 250 : Colour(f.pen); }

// A SOLID of three or four corners, in the DXF order 1, 2, last, 3.
void WriteSolid(int kind, int colour, const DrawPoint& a, const DrawPoint& b, const DrawPoint& c, const DrawPoint& last) {
  DxfWriterState& w = Dxf();
  DxfOut out;
  out.Put("  0\r\nSOLID\r\n  8\r\n").Text(DxfLayerName(w.currentLayer)).Put("\r\n");
  if (w.DxfR14) out.Handle().Put("100\r\nAcDbEntity\r\n100\r\nAcDbTrace\r\n");
  WritePoint(out, 0, X(a.x), Y(a.y));
  WritePoint(out, 1, X(b.x), Y(b.y));
  // SOLID joins its corners in a zigzag, so the last two are swapped against the walking order.
  // The square (0,0), (1,0), (1,1), (0,1) is written as (0,0), (1,0), (0,1), (1,1); in walking
  // order it would come out as a bow tie.
  WritePoint(out, 2, X(last.x), Y(last.y));
  WritePoint(out, 3, X(c.x), Y(c.y));
  // The fill kind serves as the line type number here, so a kind 3 fill names "L3".
  out.Put("  6\r\nL").Int(LineType(kind)).Put("\r\n 62\r\n").Int(colour).Put("\r\n");
  ++w.counts.solid;
}

// Release 12 has no HATCH: the figure becomes a fan of triangles from its first corner.
void WriteSolidFan(const DxfFillStyle& fill, int count, const DrawPoint* v) {
  // A repeated closing corner would add a triangle without area. A pentagon stored as six points
  // drops to five and gives three triangles: 0-1-2, 0-2-3 and 0-3-4.
  if (count > 3 && Near(v[0], v[count - 1], 0.01)) --count;
  const int colour = FillColour(fill);
  // The third corner is passed twice because a triangle is a SOLID whose last two corners
  // coincide.
  for (int i = 1; i + 1 < count; ++i) WriteSolid(fill.kind, colour, v[0], v[i], v[i + 1], v[i + 1]);
}

// The HATCH's head up to its boundary path's edge count: layer, handle, colour, the pattern's name.
PatternChoice WriteHatchHead(DxfOut& out, DxfFillStyle& fill, int edges) {
  DxfWriterState& w = Dxf();
  // This call may rewrite the style's kind and code, so callers pass fill.code to WriteHatchTail
  // only after the head is written.
  const PatternChoice p = ChoosePattern(fill);
  out.Put("  0\r\nHATCH\r\n  8\r\n").Text(DxfLayerName(w.currentLayer)).Put("\r\n");
  out.Handle().Put("100\r\nAcDbEntity\r\n100\r\nAcDbHatch\r\n");
  out.Put("62\r\n").Int(FillColour(fill)).Put("\r\n");
  // The elevation point is the origin and the extrusion direction 0, 0, 1, so the hatch lies in
  // the drawing plane.
  out.Put(" 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n210\r\n0.0\r\n220\r\n0.0\r\n230\r\n1.0\r\n");
  if (p.pattern == Pattern::Solid) out.Put("  2\r\nSOLID\r\n 70\r\n   1\r\n");
  else out.Put("  2\r\n").Text(p.name).Put("\r\n 70\r\n   0\r\n");
  // Announces one boundary path and its edge count. The caller must write exactly that many edges
  // before the tail.
  out.Put(" 71\r\n   0\r\n 91\r\n   1\r\n 92\r\n   1\r\n 93\r\n   ").Int(edges).Put("\r\n");
  return p;
}

// The HATCH after its edges: no source objects, the style, the pattern's definition, one seed point.
void WriteHatchTail(DxfOut& out, const PatternChoice& p, int code) {
  out.Put(" 97\r\n   0\r\n 75\r\n   0\r\n 76\r\n   1\r\n");
  WritePatternDefinition(p, code);
  out.Put(" 98\r\n   1\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n");
  ++Dxf().counts.hatch;
}

void WriteDxfHatch(DxfFillStyle& fill, int count, const DrawPoint* v) {
  DxfWriterState& w = Dxf();
  if (!w.DxfR14) {
    WriteSolidFan(fill, count, v);
    return;
  }
  // The boundary's edges, closed from the last corner back to the first where the figure is open.
  const bool open = !Near(v[0], v[count - 1], 0.01);
  // Four corners without a repeated end give 3 + 1 = 4 edges; the same figure stored closed as
  // five points gives 4 as well.
  const int edges = count - 1 + (open ? 1 : 0);
  DxfOut out;
  const PatternChoice p = WriteHatchHead(out, fill, edges);
  for (int k = 0; k < edges; ++k) {
    const DrawPoint& from = v[k];
    // The remainder matters only for an open figure, where the last edge wraps to corner 0: with
    // four points, k = 3 gives 4 % 4 = 0.
    const DrawPoint& to = v[(k + 1) % count];
    out.Put(" 72\r\n   1\r\n");
    WriteEdgePoint(out, 0, X(from.x), Y(from.y));
    WriteEdgePoint(out, 1, X(to.x), Y(to.y));
  }
  WriteHatchTail(out, p, fill.code);
}

}  // namespace

void WriteDxfPolyline(int hostLayer, const LineStyleData& style, const double* widths, int count,
                      const DrawPoint* points) {
  DxfWriterState& w = Dxf();
  // A line needs two points; anything less is neither written nor counted, so the counting pass
  // and the writing pass agree.
  if (count < 2 || !points) return;
  if (!Writing()) {
    ++w.DxfCountedObjects;
    return;
  }
  count = std::min<int>(count, DC_MAX_LINE_POINTS);
  const char* layer = DxfLayerName(hostLayer);
  const size_t layerLength = strlen(layer);
  // The polyline takes its handle from a separate counter and keeps it in a local, because each
  // vertex and the SEQEND refer back to it as their owner.
  const uint32_t handle = static_cast<uint32_t>(w.DxfNextPolylineHandle);
  DxfOut out;
  out.Put("  0\r\nPOLYLINE\r\n");
  if (w.DxfR14) out.Put("  5\r\n").Hex(handle).Put("\r\n  100\r\nAcDbEntity\r\n");
  out.Put("  8\r\n").Bytes(layer, layerLength).Put("\r\n 66\r\n1\r\n");
  WriteStyleLines(out, style);
  if (w.DxfR14) out.Put("  100\r\nAcDb2dPolyline\r\n");
  out.Put(" 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n");
  // The mask limits the width number to the table's eight entries; without a table the width is 0.
  WriteWidths(out, widths ? widths[style.LineWidht & 7] : 0);
  // What every vertex writes after its own handle, the same for all of them: the owner, the layer
  // and the subclass markers, built once (at most 115 characters: a layer name has 32).
  char tail[160];
  size_t tailLength = 0;
  // Copies without checking for room, so the 115 character bound is what keeps the text within the
  // 160 of the buffer. A longer marker or layer name has to be added to that sum.
  const auto add = [&](const char* text, size_t length) {
    memcpy(tail + tailLength, text, length);
    tailLength += length;
  };
  const auto addText = [&](const char* text) { add(text, strlen(text)); };
  if (w.DxfR14) {
    addText("  330\r\n");
    char digits[8];
    int n = 1;
    // Counts the hexadecimal digits first so that they can be filled in from the right. Handle
    // 0x1a4 gives n = 3 and then writes '4', 'a', '1' into places 2, 1 and 0; handle 0 still gives
    // one digit. Eight places hold any 32-bit value.
    for (uint32_t v = handle >> 4; v; v >>= 4) ++n;
    uint32_t v = handle;
    for (int k = n - 1; k >= 0; --k, v >>= 4) digits[k] = "0123456789abcdef"[v & 15];
    add(digits, static_cast<size_t>(n));
    addText("\r\n  100\r\nAcDbEntity\r\n");
  }
  addText("  8\r\n");
  add(layer, layerLength);
  addText("\r\n");
  if (w.DxfR14) addText("  100\r\nAcDbVertex\r\n  100\r\nAcDb2dVertex\r\n");
  for (int i = 0; i < count; ++i) {
    out.Put("  0\r\nVERTEX\r\n");
    // Each vertex has its own handle, which is why this is kept out of the prepared tail.
    if (w.DxfR14) out.Handle();
    out.Bytes(tail, tailLength);
    WritePoint(out, 0, X(points[i].x), Y(points[i].y));
  }
  out.Put("  0\r\nSEQEND\r\n");
  if (w.DxfR14) {
    out.Handle().Put("  330\r\n").Hex(handle).Put("\r\n  100\r\nAcDbEntity\r\n");
    // Advanced only after the SEQEND has used the handle, and only in release 14, since the other
    // form writes no handles.
    w.DxfNextPolylineHandle += 4;
  }
  out.Put("  8\r\n").Bytes(layer, layerLength).Put("\r\n");
  ++w.counts.polyline;
}

void WriteDxfArc(int hostLayer, const LineStyleData& style, const double* widths, const DxfArcGeometry& arc) {
  DxfWriterState& w = Dxf();
  const double wd = fabs(arc.corner2.x - arc.corner1.x) * w.scale;
  const double ht = fabs(arc.corner2.y - arc.corner1.y) * w.scale;
  // A box without width or height is skipped before the counting branch, so both passes leave it
  // out. It also keeps the divisions by wd + ht and by ht below from meeting zero.
  if (wd == 0 || ht == 0) return;
  // The sides may differ by half a percent of their sum. A box of 100 by 101 gives 1 / 201 =
  // 0.00498 and is round; 100 by 102 gives 0.0099 and becomes an ellipse.
  const bool round = fabs((wd - ht) / (wd + ht)) <= 0.005;
  if (!Writing()) {
    // Only the ellipse is counted, because it alone is written as a POLYLINE; arcs and circles
    // have entities of their own.
    if (!round) ++w.DxfCountedObjects;
    return;
  }
  const double width = widths ? widths[style.LineWidht & 7] : 0;
  const char* layer = DxfLayerName(hostLayer);
  const double cx = (arc.corner1.x + arc.corner2.x) / 2 * w.scale + w.offsetX;
  const double cy = (arc.corner1.y + arc.corner2.y) / 2 * w.scale + w.offsetY;
  const double xs = X(arc.start.x), ys = Y(arc.start.y), xe = X(arc.end.x), ye = Y(arc.end.y);
  if (round) {
    // The mean of the two half sides: a box of 100 by 101 gives a radius of 50.25.
    const double r = (wd + ht) / 4;
    const double a0 = atan2(ys - cy, xs - cx) * 180 / 3.14159;
    double a1 = atan2(ye - cy, xe - cx) * 180 / 3.14159;
    // Equal angles compare equal also where one of them is held in extended precision.
    if (a1 <= a0 + 1e-9) a1 += 360;
    // A sweep within one degree of a full turn is a circle. Start and end both at 90 give a1 = 450
    // and a sweep of 360; a start at 10 and an end at 9.5 give 359.5 and also close. A sweep of
    // 0.5 stays a short arc.
    const bool circle = fabs(a1 - a0 - 360) < 1;
    DxfOut out;
    if (circle) out.Put("  0\r\nCIRCLE\r\n  8\r\n");
    else out.Put("  0\r\nARC\r\n  8\r\n");
    out.Text(layer).Put("\r\n");
    if (w.DxfR14) out.Put("  100\r\nAcDbEntity\r\n  100\r\nAcDbCircle\r\n").Handle();
    // The width goes into group 39 here, since group 40 of a circle or arc is its radius.
    if (w.DxfWithWidths) out.Group(" 39", width);
    WriteStyleLines(out, style);
    WritePoint(out, 0, cx, cy);
    out.Group(" 40", r);
    if (circle) {
      ++w.counts.circle;
      return;
    }
    // An arc continues the circle's data with a second subclass and its two angles. The end angle
    // may exceed 360 because of the full turn added above.
    if (w.DxfR14) out.Put("100\r\nAcDbArc\r\n");
    out.Group(" 50", a0).Group(" 51", a1);
    ++w.counts.arc;
    return;
  }
  // An ellipse: a polyline of points two degrees of its parameter apart, the last at the end.
  const double a = wd / 2, b = ht / 2;
  // Stretching y by wd / ht turns the ellipse into a circle, so the result is the curve parameter
  // and not the visible angle. With wd 4 and ht 2, a point 1.414 right of and 0.707 above the
  // centre gives 45 degrees, where its visible angle is about 26.6.
  const double t0 = atan2((ys - cy) * wd / ht, xs - cx);
  double t1 = atan2((ye - cy) * wd / ht, xe - cx);
  // An end at or before the start goes once round, so equal points give a whole ellipse.
  if (t1 <= t0 + 1e-12) t1 += 6.28318;
  DxfOut out;
  out.Put("  0\r\nPOLYLINE\r\n  8\r\n").Text(layer).Put("\r\n 66\r\n1\r\n");
  if (w.DxfR14) out.Put("  100\r\nAcDbEntity\r\n100\r\nAcDb2dPolyline\r\n5\r\n").Hex(NextDxfHandle()).Put("\r\n");
  WriteWidths(out, width);
  WriteStyleLines(out, style);
  auto vertex = [&](double t) {
    out.Put("  0\r\nVERTEX\r\n  8\r\n").Text(layer).Put("\r\n");
    if (w.DxfR14) out.Handle().Put("100\r\nAcDbEntity\r\n100\r\nAcDbVertex\r\n100\r\nAcDb2dVertex\r\n");
    WritePoint(out, 0, cx + a * cos(t), cy + b * sin(t));
  };
  for (int k = 0;; ++k) {
    // Computed from k instead of by repeated adding, so rounding errors do not build up along the
    // curve.
    const double t = t0 + k * kEllipseStep;
    if (t >= t1) break;
    vertex(t);
  }
  // The loop stops before t1, so the end is written here at its exact parameter even when the
  // sweep is not a multiple of two degrees.
  vertex(t1);
  out.Put("  0\r\nSEQEND\r\n  8\r\n").Text(layer).Put("\r\n");
  if (w.DxfR14) out.Put("  100\r\nAcDbEntity\r\n").Handle();
  ++w.counts.polyline;
}

void WriteDxfFilledArea(int hostLayer, DxfFillStyle& fill, int count, const DrawPoint* points) {
  if (!Writing() || !points) return;
  count = std::min<int>(count, DC_MAX_LINE_POINTS);
  // WriteSolid and WriteHatchHead take the layer from the writer state and have no layer argument,
  // so it must be set before either branch.
  SetDxfLayer(hostLayer);
  const bool solidKind = fill.kind == 0 || fill.kind == 3;
  if (!solidKind) {
    // Hatches and patterns go this way with any number of corners from three up, quadrilaterals
    // included.
    if (count >= 3) WriteDxfHatch(fill, count, points);
    return;
  }
  // A quadrilateral stored closed (its first corner repeated) is four corners.
  if (count == 5 && Near(points[0], points[4], 0.01)) count = 4;
  if (count < 3) return;
  // A SOLID holds at most four corners. Larger figures become a HATCH with a solid pattern in
  // release 14 and a fan of triangles otherwise.
  if (count > 4) {
    WriteDxfHatch(fill, count, points);
    return;
  }
  // With three corners, points[count - 1] is points[2] again, which makes the SOLID a triangle;
  // with four it is the remaining corner.
  WriteSolid(fill.kind, FillColour(fill), points[0], points[1], points[2], points[count - 1]);
}

bool WriteDxfFilledCircle(int hostLayer, DxfFillStyle& fill, const DxfArcGeometry& arc) {
  DxfWriterState& w = Dxf();
  // Each refusal comes before the layer is set or anything is written, so after false the caller
  // can write the same figure as a polygon.
  if (!Writing()) return false;
  // A circle as the arc records tell one: a round box, the start and the end alike.
  const double wd = fabs(arc.corner2.x - arc.corner1.x) * w.scale;
  const double ht = fabs(arc.corner2.y - arc.corner1.y) * w.scale;
  if (wd == 0 || ht == 0 || fabs((wd - ht) / (wd + ht)) > 0.005) return false;
  const double cx = (arc.corner1.x + arc.corner2.x) / 2 * w.scale + w.offsetX;
  const double cy = (arc.corner1.y + arc.corner2.y) / 2 * w.scale + w.offsetY;
  const double a0 = atan2(Y(arc.start.y) - cy, X(arc.start.x) - cx) * 180 / 3.14159;
  double a1 = atan2(Y(arc.end.y) - cy, X(arc.end.x) - cx) * 180 / 3.14159;
  if (a1 <= a0 + 1e-9) a1 += 360;
  // The same one degree tolerance as in WriteDxfArc, so a figure drawn there as a CIRCLE is also
  // filled as one.
  if (fabs(a1 - a0 - 360) >= 1) return false;
  SetDxfLayer(hostLayer);
  const double r = (wd + ht) / 4;
  DxfOut out;
  if (!w.DxfR14) {
    // Release 12 has no HATCH: the disc as a closed polyline of two half circles (bulge 1) whose
    // width is the radius, round its middle circle of half the radius.
    // Line type and colour as the triangles of a filled figure take them.
    const char* layer = DxfLayerName(hostLayer);
    out.Put("  0\r\nPOLYLINE\r\n  8\r\n").Text(layer).Put("\r\n 66\r\n1\r\n");
    out.Put("  6\r\nL").Int(LineType(fill.kind)).Put("\r\n 62\r\n").Int(FillColour(fill)).Put("\r\n");
    // The width spreads to both sides of the path. With r = 10 the path runs at 5 from the centre
    // and the width of 10 covers 0 to 10, the whole disc. Group 70 set to 1 closes the second half
    // circle.
    out.Put(" 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n 70\r\n1\r\n").Group(" 40", r).Group(" 41", r);
    for (double x : {cx - r / 2, cx + r / 2}) {
      out.Put("  0\r\nVERTEX\r\n  8\r\n").Text(layer).Put("\r\n");
      WritePoint(out, 0, x, cy);
      // The bulge is the tangent of a quarter of the arc's angle: 180 degrees gives tan 45 = 1, a
      // half circle to the next vertex.
      out.Put(" 42\r\n1.0\r\n");
    }
    out.Put("  0\r\nSEQEND\r\n  8\r\n").Text(layer).Put("\r\n");
    ++w.counts.polyline;
    return true;
  }
  // One circular arc edge, counter-clockwise all the way round.
  const PatternChoice p = WriteHatchHead(out, fill, 1);
  // Edge type 2 is a circular arc given by centre and radius; its angles and direction follow. It
  // is the single edge announced in the head.
  out.Put(" 72\r\n   2\r\n").Group(" 10", cx).Group(" 20", cy).Group(" 40", r);
  out.Put(" 50\r\n0.0\r\n 51\r\n360.0\r\n 73\r\n   1\r\n");
  WriteHatchTail(out, p, fill.code);
  return true;
}

void WriteDxfPoint(int hostLayer, const DrawPoint& point) {
  DxfWriterState& w = Dxf();
  if (!Writing()) return;
  DxfOut out;
  out.Put("  0\r\nPOINT\r\n  8\r\n").Text(DxfLayerName(hostLayer)).Put("\r\n");
  if (w.DxfR14) out.Put("  100\r\nAcDbEntity\r\n  100\r\nAcDbPoint\r\n").Handle();
  WritePoint(out, 0, X(point.x), Y(point.y));
  ++w.counts.point;
}

int EncodeDxfUnicode(int charset, const char* text, int length, char* out, int size) {
  if (!out || size <= 0) return 0;
  // Zero stands for a character set without escapes and makes the loop copy every byte unchanged.
  const UINT codePage = charset == 204 ? 1251 : charset == 161 ? 1253 : 0;
  int n = 0;
  for (int i = 0; text && i < length && text[i]; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 128 || !codePage) {
      // Needs room for this character and the terminator written after the loop.
      if (n + 1 >= size) break;
      out[n++] = static_cast<char>(c);
      continue;
    }
    WCHAR wide = 0;
    const char byte = static_cast<char>(c);
    // A byte that does not convert is escaped with its own value, so the character is not dropped.
    if (MultiByteToWideChar(codePage, 0, &byte, 1, &wide, 1) != 1) wide = c;
    char escape[16];
    const int e = snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(wide));
    // An escape goes in whole or the text ends before it. Byte 0xC0 in code page 1251 becomes the
    // seven characters "\U+0410", so eight free places are needed with the terminator.
    if (n + e >= size) break;
    memcpy(out + n, escape, static_cast<size_t>(e));
    n += e;
  }
  out[n] = 0;
  return n;
}

void WriteDxfText(int hostLayer, const TextStyleData& style, const DrawPoint& at, int length, const char* text) {
  DxfWriterState& w = Dxf();
  if (!Writing() || !text) return;
  const DrawingSizeBlock* z = SizeBlock();
  // A text on a slot without a face is written in slot 0's style, as the printer does.
  int slot = style.font_number;
  if (slot >= kDxfFontSlots || (z && !z->fonts[slot][0])) slot = 0;
  const DxfFontSlot& font = w.fontSlots[slot];
  // Limits the length to 0..1023, which leaves the terminator its place in the 1024 byte buffer.
  length = std::max(0, std::min(length, 1023));
  char bytes[1024];
  if (font.escape) {
    // One byte can grow to seven characters, so a long text may fill the buffer early; the encoder
    // then stops at a character boundary.
    EncodeDxfUnicode(font.escapeCodePage, text, length, bytes, sizeof bytes);
  } else {
    const int n = static_cast<int>(strnlen(text, static_cast<size_t>(length)));
    memcpy(bytes, text, static_cast<size_t>(n));
    bytes[n] = 0;
  }
  // A line end inside a value would end the group: texts are one line.
  for (char* p = bytes; *p; ++p)
    if (*p == '\r' || *p == '\n') *p = ' ';
  const double fx = font.hasDistortionX ? font.distortionX : w.textFactorX;
  const double fy = font.hasDistortionY ? font.distortionY : w.textFactorY;
  // Two heights are kept: hf with the font's factor for the written text, hb without it for the
  // vertical alignment.
  double cw = fx * style.TextWidht * w.scale, hf = fy * style.TextHeigth * w.scale, hb = style.TextHeigth * w.scale;
  // Styles with TextMeret set have their sizes divided by the drawing scale; a missing size block
  // or a scale of 0 leaves them as they are.
  if (style.TextMeret && z && z->drawingScale != 0) {
    cw /= z->drawingScale;
    hf /= z->drawingScale;
    hb /= z->drawingScale;
  }
  // The share of the height below the baseline. It is taken off the written height and added to
  // the vertical shift, so the text stands on its baseline above the insertion corner.
  const double d = hf * w.descenderRatio;
  double angle = style.TextDirection;
  while (angle > 360) angle -= 360;
  while (angle < 0) angle += 360;
  // Positions outside 0 to 8 fall back to 0; the mirroring and the share table below both rely on
  // this range.
  int alignment = style.TextPosition >= 0 && style.TextPosition <= 8 ? style.TextPosition : 0;
  // Text that would read upside down is turned half round unless Atfordul is set, and its position
  // mirrored so that it covers the same place. At 180 degrees with position 0 it becomes angle 0
  // with position 8; the centre, 4, stays 4.
  if (!style.Atfordul && angle >= 120 && angle <= 300) {
    angle = fmod(angle + 180, 360);
    alignment = 8 - alignment;
  }
  char measured[DC_TEXT_FIELD];
  const int measuredLength = std::min<int>(length, DC_MAX_TEXT_LENGTH);
  memcpy(measured, text, static_cast<size_t>(strnlen(text, static_cast<size_t>(measuredLength))));
  measured[strnlen(text, static_cast<size_t>(measuredLength))] = 0;
  // The length is measured on the text as passed in, since escapes in bytes would count as seven
  // characters each.
  const double L = TxtBefHosszUserKiszamol(measured, &style) * w.scale;
  // Shares of the length and height by which the start moves away from the given point: the
  // position modulo 3 selects along the text, the position divided by 3 across it. Position 4
  // shifts back half of both and centres the text.
  static const double kShare[9][2] = {{0, 0}, {-0.5, 0}, {-1, 0}, {0, -0.5}, {-0.5, -0.5},
                                      {-1, -0.5}, {0, -1}, {-0.5, -1}, {-1, -1}};
  const double dx = kShare[alignment][0] * L, dy = kShare[alignment][1] * hb + d;
  const double theta = angle * 3.14159 / 180;
  const double px = X(at.x), py = Y(at.y);
  // The shift is worked out along the text, so it is rotated by the text's angle before being
  // added to the transformed point.
  const double x = px + dx * cos(theta) - dy * sin(theta);
  const double y = py + dx * sin(theta) + dy * cos(theta);
  const char* layer = DxfLayerName(hostLayer);
  DxfOut out;
  if (w.DxfR14)
    out.Put("  0\r\nTEXT\r\n").Handle().Put("100\r\nAcDbEntity\r\n  8\r\n").Text(layer).Put("\r\n100\r\nAcDbText\r\n");
  else
    out.Put("  0\r\nTEXT\r\n  8\r\n").Text(layer).Put("\r\n");
  WritePoint(out, 0, x, y);
  out.Group(" 40", hf - d);
  out.Put("  1\r\n").Text(bytes).Put("\r\n");
  // Group 41 is the width factor relative to the height; a height of 0 gives 1.0 instead of a
  // division by zero.
  out.Group(" 50", angle).Group(" 41", hf != 0 ? cw / hf : 1.0);
  // Horizontal justification is 0, left, because the alignment is already contained in x and y.
  out.Put(" 72\r\n0\r\n 62\r\n").Int(Colour(style.TextColor)).Put("\r\n");
  if (w.DxfR14) {
    WritePoint(out, 1, x, y);
    // Uses the slot after the fallback, so a text on a slot without a face names
    // "ZarvoTextStyle-0".
    out.Put("  7\r\nZarvoTextStyle-").Int(slot).Put("\r\n100\r\nAcDbText\r\n 73\r\n1\r\n");
  } else {
    WritePoint(out, 1, px, py);
  }
  ++w.counts.text;
}

}  // namespace pageoutput
