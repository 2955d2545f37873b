// Colours and marks of the type-change comparison rows (see type_change_rows.h).
#include "type_change_rows.h"

namespace schemora {

namespace {

// Maps the state of a comparison row, or the kind of a match, to fixed RGB colours and paints the
// block arrow. TypeChangeRowColoursFor tests its states in a fixed precedence: placeholder,
// selected, focused, redirect dialog, then the plain row; each of the first four returns, so a
// later state cannot recolour an earlier one. MatchArrowPolygon computes the corners that
// DrawMatchArrowPolygon fills. No state is kept between calls.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kGreyText = RGB(127, 127, 127);
constexpr COLORREF kDarkBlue = RGB(0, 0, 127), kGrey = RGB(167, 167, 167), kPale = RGB(228, 228, 228);

// The old half of a row in the redirect dialog: the row being redirected stands out.
void RedirectLeft(const TypeChangeRowState& s, TypeChangeRowColours& c) {
  // Sets the left half and its text only; both callers set right and rightText themselves.
  c.left = s.redirectRow ? kDarkBlue : RGB(224, 224, 224);
  c.text = s.redirectRow ? kWhite : kGreyText;
}

}  // namespace

TypeChangeRowColours TypeChangeRowColoursFor(const TypeChangeRowState& s, COLORREF window) {
  TypeChangeRowColours c;
  if (s.placeholder) {
    c.left = c.right = RGB(192, 192, 192);
    c.text = c.rightText = RGB(255, 0, 0);
    return c;
  }
  if (s.selected) {
    if (s.redirect) RedirectLeft(s, c);
    else if (s.oldHasSymbol && s.oldPlaced && !s.oldHasTarget) c.left = RGB(127, 0, 0), c.text = kWhite;
    else if (s.oldHasSymbol) c.left = kDarkBlue, c.text = kWhite;
    else c.left = kGrey, c.text = kWhite;
    // Outside the redirect dialog newCompatible is ignored. Inside it, a new symbol that is not
    // compatible gets the lighter blue, so the difference stays visible on a selected row.
    if (s.newHasSymbol && (!s.redirect || s.newCompatible)) c.right = kDarkBlue;
    else if (s.newHasSymbol) c.right = RGB(132, 132, 255);
    else c.right = kGrey;
    c.rightText = kWhite;
    return c;
  }
  if (s.focused) {
    c.left = c.right = kGrey;
    c.text = c.rightText = kBlack;
    return c;
  }
  if (s.redirect) {
    RedirectLeft(s, c);
    if (s.newCompatible) {
      c.right = !s.newHasOld ? window : s.newOldIsRedirectRow ? RGB(173, 255, 91) : RGB(230, 255, 204);
      c.rightText = kBlack;
    } else {
      c.right = kPale;
      c.rightText = kGreyText;
    }
    return c;
  }
  c.text = c.rightText = kBlack;
  // Without a target the left half turns red in three strengths: strongest for a placed part,
  // medium for the current part, palest for an unplaced one.
  if (s.currentPart) c.left = s.oldHasTarget ? RGB(244, 244, 196) : RGB(252, 176, 176);
  else if (s.oldHasSymbol && s.oldPlaced) c.left = s.oldHasTarget ? window : RGB(255, 86, 86);
  else if (s.oldHasSymbol) c.left = s.oldHasTarget ? RGB(228, 252, 228) : RGB(252, 228, 228);
  else c.left = kPale;
  c.right = s.newHasSymbol ? window : kPale;
  return c;
}

COLORREF MatchLineColour(int kind, bool faded) {
  if (kind == 2) return faded ? RGB(224, 180, 140) : RGB(180, 110, 48);
  if (kind == 1) return faded ? RGB(204, 204, 0) : RGB(164, 164, 0);
  // Kinds 3 to 15 fall through to the green of kind 0.
  if (kind >= 16) return faded ? RGB(234, 190, 150) : RGB(180, 110, 68);
  return faded ? RGB(160, 255, 160) : RGB(0, 164, 0);
}

COLORREF BackMatchColour(int kind, bool compatibleWithRedirectRow) {
  if (compatibleWithRedirectRow) {
    if (kind == 2) return RGB(224, 180, 140);
    if (kind == 1) return RGB(224, 224, 0);
    if (kind >= 16) return RGB(234, 190, 150);
    return RGB(0, 200, 0);
  }
  if (kind == 2) return RGB(180, 110, 48);
  if (kind == 1) return RGB(164, 164, 0);
  if (kind != 0) return RGB(180, 110, 68);
  return RGB(0, 164, 0);
}

void MatchArrowPolygon(int left, int top, int right, int bottom, POINT (&points)[9]) {
  // The head reaches d back from the right edge and d above and below the centre line cy; the
  // shaft reaches q. For top 100 and bottom 122, h is 20, d 10, q 5 and cy 108.
  const int h = bottom - top - 2, d = h / 2, q = h / 4, cy = top + d - 2;
  const POINT corners[9] = {{left, cy},          {left, cy + q},      {right - d, cy + q},
                            {right - d, cy + d}, {right, cy},         {right - d, cy - d},
                            {right - d, cy - q}, {left, cy - q},      {left, cy}};
  for (int k = 0; k < 9; ++k) points[k] = corners[k];
}

void DrawMatchArrowPolygon(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  POINT points[9];
  MatchArrowPolygon(left, top, right, bottom, points);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ keptPen = SelectObject(dc, pen), keptBrush = SelectObject(dc, brush);
  Polygon(dc, points, 9);
  // The previous brush and pen go back into the context first, because GDI objects must not be
  // deleted while they are selected.
  SelectObject(dc, keptBrush);
  SelectObject(dc, keptPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

}  // namespace schemora
