// The special line of the page output's tests: one element of a 6 mm dash and a 4 mm gap, a post
// 8 mm in drawn with a 0.5 mm pen (its shape two points, 2 mm scales), the host's style 32.
#pragma once

#include <string.h>

#include <drawcore.h>

namespace pageoutput_test {

inline SpecialLineDefinition PostsLine(DrawPoint first, DrawPoint second) {
  SpecialLineDefinition d;
  memset(&d, 0, sizeof d);
  strcpy(d.name, "Posts");
  d.elementCount = 1;
  d.elements[0] = SpecialLineElement{0, 6, 4, 10};
  d.decorations[0].penWidth = 0.5;
  d.decorations[0].scaleX = d.decorations[0].scaleY = 2;
  d.decorations[0].position = 8;
  d.decorations[0].shape[0] = first;
  d.decorations[0].shape[1] = second;
  d.decorations[0].shape[2] = DrawPoint{DC_SHAPE_SHAPE_END, 0};
  return d;
}

}  // namespace pageoutput_test
