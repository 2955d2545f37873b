// The outlines of the rounded plan marks, built into the host's current polyline (the element
// buffer's line) and closed by repeating their first point. Arcs go in 10-degree steps.
#pragma once

#include <drawcore/types.h>

namespace hubrix {

// The circle (a square) or obround of the rectangle spanned by the two points; its radius, half
// the shorter side.
double BuildMarkerCircleShape(DrawPoint a, DrawPoint b);
// The rounded rectangle of radius r: the obround when a half side is below r, the plain rectangle
// when r <= 0. The radius in effect.
double BuildMarkerRoundedRectangle(DrawPoint a, DrawPoint b, double r);

}  // namespace hubrix
