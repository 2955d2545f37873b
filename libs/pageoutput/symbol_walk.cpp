// The walk over a built-in symbol's shape.
#include "libs/pageoutput/symbol_walk.h"

#include <algorithm>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

// NextShapeCommand bounds a command by the length of the command list alone before copying it, so
// this equality is what also keeps that copy inside `values`. If one size changes, the other has
// to follow.
static_assert(sizeof(ShapeCommand::values) / sizeof(int16_t) == DC_SYMBOL_SHAPE_COMMANDS);

int SymbolShapeStart(const int16_t* table, int set, int number) {
  if (!table || set < 0 || set >= DC_SYMBOL_SETS || number < 1 || number > DC_SYMBOLS_PER_SET) return -1;
  // Numbers count from 1, so symbol 1 of set 0 has its start in entry 1, and with 36 symbols per
  // set symbol 2 of set 1 has it in entry 38. The start counts from the first command, not from
  // the head of the table.
  const int start = table[set * DC_SYMBOLS_PER_SET + number];
  return start >= 0 && start < DC_SYMBOL_SHAPE_COMMANDS ? start : -1;
}

// `*position` moves only on success. On false, `kind` and `pointCount` may already be overwritten,
// so the command is usable only after true.
bool NextShapeCommand(const int16_t* table, int* position, ShapeCommand* command) {
  if (!table || !position || !command) return false;
  const int at = *position;
  if (at < 0 || at >= DC_SYMBOL_SHAPE_COMMANDS) return false;
  const int16_t* list = table + DC_SYMBOL_SHAPE_STARTS;
  const int code = list[at];
  // The code names the figure and how many words follow it.
  int words = 0;
  if (code == DC_SHAPE_END) return false;
  // Polygon and polyline codes carry their point count as the distance above a base code: the
  // polyline base plus 5 means five points and ten words. The polygon test has to come first,
  // because its codes also lie above the polyline base.
  if (code > DC_SHAPE_FILLED_POLYGON) {
    command->kind = ShapeCommand::FilledPolygon;
    command->pointCount = code - DC_SHAPE_FILLED_POLYGON;
    words = 2 * command->pointCount;
  } else if (code > DC_SHAPE_POLYLINE) {
    command->kind = ShapeCommand::Polyline;
    command->pointCount = code - DC_SHAPE_POLYLINE;
    words = 2 * command->pointCount;
  } else if (code == DC_SHAPE_CIRCLE || code == DC_SHAPE_FILLED_CIRCLE) {
    command->kind = code == DC_SHAPE_CIRCLE ? ShapeCommand::Circle : ShapeCommand::FilledCircle;
    command->pointCount = 0;
    words = 3;
  } else if (code == DC_SHAPE_ARC || code == DC_SHAPE_FILLED_ARC) {
    command->kind = code == DC_SHAPE_ARC ? ShapeCommand::Arc : ShapeCommand::FilledArc;
    command->pointCount = 0;
    words = code == DC_SHAPE_ARC ? 7 : 8;
  } else {
    return false;
  }
  // A command that would reach past the list's last word ends the shape.
  if (at + words >= DC_SYMBOL_SHAPE_COMMANDS) return false;
  std::copy(list + at + 1, list + at + 1 + words, command->values);
  *position = at + 1 + words;
  // The new position is past the code and its words: a circle at 10 has its words at 11 to 13, and
  // the next command is read at 14.
  return true;
}

namespace {

// Shape units into millimetres of the symbol: the single-precision unit, then the size of the axis.
double Scaled(int16_t value, double size) { return static_cast<double>(static_cast<float>(value) * 0.00005f) * size; }

// The arc box of a circle or arc at (x, y) with radius r, and its start and end point.
void SetShapeArc(DrawingSettingsBlock& s, const ShapeCommand& c, double sizeX, double sizeY, bool fullCircle) {
  // The one radius is scaled per axis, so unequal sizes turn a circle into an ellipse: radius
  // 10000 is 0.5 of the size, 4 mm at width 8 and 2 mm at height 4.
  const double x = Scaled(c.values[0], sizeX), y = Scaled(c.values[1], sizeY);
  const double rx = Scaled(c.values[2], sizeX), ry = Scaled(c.values[2], sizeY);
  s.elementArc[0] = {x - rx, y + ry};
  s.elementArc[1] = {x + rx, y - ry};
  if (fullCircle) {
    // A full circle starts and ends at the same point, the rightmost one.
    s.elementArc[2] = s.elementArc[3] = {x + rx, y};
  } else {
    // Start and end are coordinates from the symbol's origin like the centre, not offsets from the
    // centre.
    s.elementArc[2] = {Scaled(c.values[3], sizeX), Scaled(c.values[4], sizeY)};
    s.elementArc[3] = {Scaled(c.values[5], sizeX), Scaled(c.values[6], sizeY)};
  }
}

void SetShapePoints(DrawingSettingsBlock& s, const ShapeCommand& c, double sizeX, double sizeY) {
  // Points beyond the element buffer's capacity are dropped; the walk still continues after the
  // whole command.
  const int count = std::min<int>(c.pointCount, DC_MAX_LINE_POINTS);
  s.elementPointCount = count;
  for (int i = 0; i < count; ++i)
    s.elementPoints[i] = {Scaled(c.values[2 * i], sizeX), Scaled(c.values[2 * i + 1], sizeY)};
}

}  // namespace

bool DrawSymbolShape(SymbolShapeSink& sink, OutsideSymbol outside) {
  const ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  if (!settings) return false;
  DrawingSettingsBlock& s = *settings;
  const int16_t* table = GetSymbolShapeTable();
  const SymbolStyleData symbol = s.elementSymbolStyle;
  int set = symbol.symbol_set, number = symbol.symbol_number;
  // Only a set or number outside the ranges is replaced by symbol 1 of set 0. A symbol inside them
  // that has no shape ends in false below, whatever `outside` says.
  const bool inTable = set >= 0 && set < DC_SYMBOL_SETS && number >= 1 && number <= DC_SYMBOLS_PER_SET;
  if (!inTable) {
    if (outside == OutsideSymbol::Nothing) return false;
    set = 0;
    number = 1;
  }
  int position = SymbolShapeStart(table, set, number);
  if (position < 0) return false;

  // The symbol is placed one level below the current transform: its insertion point and angle.
  const int level = std::clamp<int>(s.transformLevel + 1, 0, DC_TRANSFORM_LEVELS - 1);
  const DrawPoint at = s.elementSymbolPoint;
  const double angle = s.elementSymbolAngle;
  SetTranszform(level, &at.x, &at.y, &angle);
  // A factor of 0 counts as 1: width 5 gives 10 with factor 2 and 5 with factor 0.
  const double sizeX = symbol.width * (s.elementSymbolFactors.x != 0 ? s.elementSymbolFactors.x : 1);
  const double sizeY = symbol.height * (s.elementSymbolFactors.y != 0 ? s.elementSymbolFactors.y : 1);

  // Taken before the walk overwrites them, and put back after it.
  const uint8_t type = s.elementType;
  const FillStyleData fill = s.elementFillStyle;
  const int32_t closing = s.elementArcFillMode;
  s.elementLineStyle = LineStyleData{symbol.attributes[0], symbol.attributes[1], symbol.attributes[2]};
  s.elementFillStyle.brush.BrushStyle = 0;
  s.elementFillStyle.brush.BrushColor = symbol.attributes[1];
  s.elementArcFillMode = 0;

  ShapeCommand command;
  // The walk stops alike at the end code and at a command that cannot be decoded; figures already
  // handed to the sink stay drawn and the result is still true.
  while (NextShapeCommand(table, &position, &command)) {
    switch (command.kind) {
      case ShapeCommand::Polyline:
      case ShapeCommand::FilledPolygon: {
        const bool filled = command.kind == ShapeCommand::FilledPolygon;
        SetShapePoints(s, command, sizeX, sizeY);
        // The type is set for each figure before the transformation and the sink run, since both
        // work on the element buffer.
        s.elementType = filled ? DC_REC_FILLED : DC_REC_LINE;
        LineTranszformacio();
        if (filled) sink.FilledPolygon();
        else sink.Polyline();
        break;
      }
      case ShapeCommand::Circle:
      case ShapeCommand::FilledCircle:
      case ShapeCommand::Arc:
      case ShapeCommand::FilledArc: {
        const bool circle = command.kind == ShapeCommand::Circle || command.kind == ShapeCommand::FilledCircle;
        const bool filled = command.kind == ShapeCommand::FilledCircle || command.kind == ShapeCommand::FilledArc;
        SetShapeArc(s, command, sizeX, sizeY, circle);
        // Only a filled arc has this eighth word, its closing value.
        if (command.kind == ShapeCommand::FilledArc) s.elementArcFillMode = command.values[7];
        s.elementType = filled ? DC_REC_FILLED_ARC : DC_REC_ARC;
        ArcTranszformacio();
        if (filled) sink.FilledArc();
        else sink.Arc();
        break;
      }
    }
  }

  // The line style, points and arc are not put back; a caller that needs its own must keep them
  // itself.
  s.elementFillStyle = fill;
  s.elementArcFillMode = closing;
  s.elementType = type;
  if (s.transformLevel > 0) --s.transformLevel;
  return true;
}

}  // namespace pageoutput
