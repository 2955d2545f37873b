// Plane geometry of the drawing code: vector angles, projections, intersections, point-in-polygon
// and the rotations that device, text and frame layouts place their points with.
//
// Coordinates are doubles in drawing units (millimetres of the sheet), y upwards; angles are
// degrees. A rotation by a maps (x, y) to (x cos a + y sin a, y cos a - x sin a), that is a turns
// clockwise. Tolerances are absolute: GEOMETRY_DEGENERATE for a segment too short to have a
// direction, GEOMETRY_COINCIDENT for coincident points and parallel lines.
//
// A segment is two DrawPoints (start, end). Functions that read the element buffer take it from
// the host's drawing-settings block; without a host record they find nothing.
#pragma once

#include <drawcore/types.h>
#include <windows.h>

#define GEOMETRY_DEGENERATE 1.1920928955078125e-7
#define GEOMETRY_COINCIDENT 1.1920928955078125e-6

WIN32_BEGIN_DECLS

// Angle of the vector (dx, dy), 0 to 360; components below 0.01 in magnitude count as 0 (both:
// 0; dy only: 0 or 180; dx only: 90 or 270).
double VectorAngle(double dx, double dy);
// -90 for identical points; otherwise minus the angle (0..360) of the line from point 1 to point 2.
double GetClockwiseLineAngle(double x1, double y1, double x2, double y2);
// Start and end of an arc: both 0 when they differ by less than 0.001; otherwise end + 360 when
// the start lies above the end.
void NormalizeArcAngles(double* start, double* end);
// 1, 0 or -1: the sign of (x2 - x0)(y1 - y0) - (x1 - x0)(y2 - y0) (1 turning clockwise).
int TriangleOrientation(const DrawPoint* p0, const DrawPoint* p1, const DrawPoint* p2);
// 1 when the orientations of the count - 2 triples of consecutive points add up above 0.
int IsPolygonClockwise(const DrawPoint* points, int count);
void VectorBetween(double x1, double y1, double x2, double y2, DrawPoint* out);
void Midpoint(double x1, double y1, double x2, double y2, DrawPoint* out);
double PointDistance2D(double x1, double y1, double x2, double y2);
// The foot of P on the line A-B (A for a degenerate segment, result 0 then). 1 when P lies within
// the tolerance of the foot and the foot lies from A to B + tolerance; the foot is stored anyway.
int ProjectPointOnSegment(const DrawPoint* a, const DrawPoint* b, const DrawPoint* p, DrawPoint* foot,
                          double tolerance);
// 1 when the point lies within 0.1 of a segment of the element buffer's polyline.
int IsPointOnElementPolyline(const DrawPoint* point);
// Intersection of the two lines through the segments: 1 with the point, -1 for parallel lines,
// 0 when a segment has no direction.
int LineIntersection(const DrawPoint* segment1, const DrawPoint* segment2, DrawPoint* out);
// 1 with the meeting point when the two segments meet (touching included), else 0.
int SegmentIntersection(const DrawPoint* segment1, const DrawPoint* segment2, DrawPoint* out);
// LineIntersection of two segments each taken through its own user transform (shift, then the
// host's rotation by the angle, as Drawcore's UserPointTransz places a point); 1 or 0.
int TransformedLineIntersection(const DrawPoint* segment1, double dx1, double dy1, double angle1,
                                const DrawPoint* segment2, double dx2, double dy2, double angle2, DrawPoint* out);
// 1 when (x, y) lies inside the polygon of `count` points (the closing edge included).
int IsPointInPolygon(double x, double y, int count, const DrawPoint* polygon);
// Drops from the element buffer's polyline every point closer than 1e-4 to its successor.
void RemoveElementPolylineDuplicates(void);
// 1 when P2 is no farther from P1 and from P3 than P1 is from P3.
int IsPointBetween(const DrawPoint* p1, const DrawPoint* p2, const DrawPoint* p3);
// Which of V and W comes first turning from U: 1 or 2; -1 when V and W have the same dot and
// cross products with U.
int AngularOrder(const DrawPoint* u, const DrawPoint* v, const DrawPoint* w);
// Turns (x, y) about the origin by the angle and shifts it by (dx, dy), in place.
void RotateAndOffsetPoint(double* x, double* y, double dx, double dy, double angle);
// The point (px, py) turned about the origin by the angle, plus (x, y).
void RotatePointAbout(double x, double y, double angle, double px, double py, DrawPoint* out);
// The inverse: the point (px, py) relative to (x, y), turned back by the angle.
void InverseRotatePointAbout(double x, double y, double angle, double px, double py, DrawPoint* out);
// The point of the circle about (x, y) with the radius at the angle (measured clockwise).
void PointOnCircle(double x, double y, double radius, double angle, DrawPoint* out);

WIN32_END_DECLS
