// The dash patterns of the printer output's line styles 1, 2, 3, 4, 6 and 7: dash and gap lengths
// in pattern units (the larger of the pen's width in pixels, at least 1, and the line-width
// factor), walked along each segment; the pattern's position runs on into a segment that starts
// where the previous one ended with the same style and width.
#pragma once

#include <functional>

namespace pageoutput {

// The dash and gap pairs of a line style (null for a style without a pattern); count the number of
// lengths.
const int* DashPattern(int style, int* count);

class DashWalker {
 public:
  // Where the walk draws: a move to the point (gaps) or a line to it (dashes).
  using Move = std::function<void(int x, int y)>;
  using Line = std::function<void(int x, int y)>;
  DashWalker(Move move, Line line) : move_(std::move(move)), line_(std::move(line)) {}

  // A new line record: the pattern starts again with its first dash.
  void Restart() { joined_ = false; }
  // Draws the segment (device pixels) in the style's pattern with the unit.
  void Segment(double x1, double y1, double x2, double y2, int style, double unit);

 private:
  Move move_;
  Line line_;
  bool joined_ = false;     // a previous segment of this record ended at (endX_, endY_)
  double endX_ = 0, endY_ = 0;
  int style_ = 0;
  double unit_ = 0;
  int index_ = 0;           // the pattern entry the walk is in
  double left_ = 0;         // units of that entry not yet walked
};

}  // namespace pageoutput
