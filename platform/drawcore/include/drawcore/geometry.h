// Element buffer fillers, the transform and plane geometry of Drawcore.
//
// The transform is process-wide: levels 0..15, each an x shift, a y shift and an angle in
// degrees; a point is taken through the deepest level first (a nested symbol at level n + 1 is
// placed inside its parent at level n). SetTranszform (level, x, y, angle) sets a level and drops
// the deeper ones; null pointers count as 0, so SetTranszform (0, 0, 0, 0) resets it.
// The transform's angle turns clockwise, as the host's placement angles do (a symbol turned a
// quarter counter-clockwise on the sheet is placed at 270 degrees); the directions of texts,
// symbols and ellipses count counter-clockwise, so a transform of a degrees takes a from them.
#pragma once

#include "drawcore/host_blocks.h"
#include "drawcore/types.h"

WIN32_BEGIN_DECLS

// Fillers (the style records are copied).
WIN32_API void SetLine(const LineStyleData* style, int count, const DrawPoint* points);  // count cut to 256
// Four points: bounding-box corners, start and end point (start == end: a full circle).
WIN32_API void SetArc(const LineStyleData* style, const DrawPoint* points);
// An ellipse: centre, the two radii and the angle of the first radius (degrees).
WIN32_API void SetEllipse(const LineStyleData* style, const DrawPoint* centre, const DrawPoint* radii, double angle);
// Text cut at 127 characters (and at its length); the angle is the style's TextDirection.
WIN32_API void SetText(const TextStyleData* style, int length, const DrawPoint* point, const char* text);
WIN32_API void SetSymbol(const SymbolStyleData* style, const DrawPoint* point, double scale);
WIN32_API void SetBrush(const FillStyleData* style);
// A bitmap record: the bitmap's name (at most 21 bytes), its lower-left corner and its size.
WIN32_API void SetBitmap(const char* name, const DrawPoint* corner, double width, double height);
// The point-input buffer (5294) becomes the element's polyline; its point count, 0 when empty.
WIN32_API int LineFromPufferToLine(void);
// The element's polyline becomes the closed rectangle of two corners.
WIN32_API void RectangleLineFromTwoPoint(const DrawPoint* p1, const DrawPoint* p2);

WIN32_API void SetTranszform(int level, const double* x, const double* y, const double* angle);
WIN32_API void LineTranszformacio(void);
WIN32_API void ArcTranszformacio(void);
WIN32_API void TextTranszformacio(void);
WIN32_API void SymbolTranszformacio(void);
WIN32_API void EllipseTranszformacio(void);
// Takes one point through the transform, or through (dx, dy, angle) when those are given.
WIN32_API void UserPointTransz(double* x, double* y, const double* dx DC_DEFAULT(0), const double* dy DC_DEFAULT(0),
                               const double* angle DC_DEFAULT(0));
// Replace the element's arc or ellipse by a polyline (at most 256 points): resolution = degrees
// per segment (finer values fall back to the finest that fits), closing non-zero repeats the first
// point at the end. The point count, 0 when the element holds no arc or ellipse.
WIN32_API int MadeLineFromArc(double resolution, int closing, int mode);
WIN32_API int MadeLineFromEllipse(double resolution, int closing);

// Plane geometry. A segment is two points.
WIN32_API int KetSzakaszMetsz_2D(const DrawPoint* segmentA, const DrawPoint* segmentB, DrawPoint* crossing);
WIN32_API double KetPontTav_2D(const DrawPoint* p, const DrawPoint* q);
// Normalises the vector in place; 0 (vector unchanged) when it is too short.
WIN32_API int EgysegVektor(DrawPoint* vector);
// Foot of the point on the segment's line; 1 when the foot lies on the segment itself.
WIN32_API int PontVetiteseSzakaszra(const DrawPoint* point, const DrawPoint* segment, DrawPoint* foot);
WIN32_API double qm_atof(const char* text);

WIN32_END_DECLS
