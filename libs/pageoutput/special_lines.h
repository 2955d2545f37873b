// The special lines of the printer output (line styles 32 and up): the host's definition of the
// style walked along each segment, element by element (its dash drawn, its gap moved over, its
// decorations drawn as small shapes with their own pens), the rest of a segment drawn to its end and
// carried as the phase into the next joined segment of the same record.
#pragma once

#include <functional>
#include <vector>

#include <windows.h>

#include <drawcore.h>

namespace pageoutput {

// The definition of a line style from 32: the host's entry style - 32, or the built-in "Unknown
// line!" for a number the host does not hold.
const SpecialLineDefinition& SpecialLineOf(int style);

class SpecialLineWalker {
 public:
  // Where the walk draws, in device pixels: a move to a point, a line to it, and a decoration's
  // strokes (each a polyline) with its pen width in pixels.
  using Move = std::function<void(int x, int y)>;
  using Line = std::function<void(int x, int y)>;
  using Decoration = std::function<void(int penWidth, const std::vector<std::vector<POINT>>& strokes)>;
  SpecialLineWalker(Move move, Line line, Decoration decoration)
      : move_(std::move(move)), line_(std::move(line)), decoration_(std::move(decoration)) {}

  // A new line record: the phase starts again.
  void Restart() { joined_ = false; }
  // Walks the segment (device pixels) in the style's definition; `mmPerPixel` turns pixel lengths
  // into millimetres.
  void Segment(double x1, double y1, double x2, double y2, int style, double mmPerPixel);

 private:
  void Decorate(const SpecialLineDecoration& d, double along, double mmPerPixel);

  Move move_;
  Line line_;
  Decoration decoration_;
  bool joined_ = false;
  double endX_ = 0, endY_ = 0;
  int style_ = 0;
  int index_ = 0;     // the element the walk is in
  double phase_ = 0;  // millimetres of that element already walked
  // The segment being walked: its start, its unit direction and whether its shapes turn.
  double x1_ = 0, y1_ = 0, ux_ = 0, uy_ = 0;
  bool turned_ = false;
};

}  // namespace pageoutput
