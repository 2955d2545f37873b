// Connection points, terminals, their texts and level links.
#include "libs/sheet/connect_point_drawing.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "libs/sheet/cell_bits.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "libs/sheet/sheet_drawing.h"

namespace schemora {

using namespace sheet;

namespace {

// Draws connection points and terminals with their texts, the symbol that joins a two-cell
// terminal, and the links between the levels of a terminal. DrawCellConnectPoint works from a
// cell: it decodes the grid words, draws the mark, then the joining symbol, then the texts from a
// filled TerminalTextArgs. DrawConnectPointMarkAtCell takes the same path for a mark whose type
// and flags come from the caller. Both text drawers get their angle from TerminalTextAngle, which
// writes to the shared project settings. The level links are a separate pass over the whole grid.
constexpr uint32_t kGostStandard = 0x10000;
constexpr double kPairHalf = 2.5;
const FillStyleData kFixedFill = {{3, 0, 0}, 0};

// The cast matters where char is signed: an accented letter above 127 would otherwise be negative
// and count as blank.
bool Printable(char c) { return static_cast<unsigned char>(c) > ' '; }

bool Gost() {
  const ApplDllVezMu* host = Host();
  return host && (host->system_flags & kGostStandard);
}

// The order decides: slot A at 0 wins over slot C at 0, and the type counts when neither is 0.
// Callers pass 2 for a slot that must not choose a fill.
const FillStyleData& ChosenFill(const ProjectSettingsRecord& s, int type, int slotA, int slotC) {
  if (slotA == 0) return s.fill_style_a;
  if (slotC == 0) return s.fill_style_c;
  return type == 4 ? s.third_fill_style : kFixedFill;
}

// The filled square of half side r and its outline.
void Square(int mode, const ProjectSettingsRecord& s, const FillStyleData& fill, double x, double y, double r,
            bool diagonals) {
  // The fifth corner repeats the first to close the outline; the filled polygon takes four.
  const double corners[5][2] = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}, {x - r, y - r}};
  DrawFilledPolygon(mode, fill, corners, 4);
  if (diagonals) {
    // The diagonals take the second style but the width of the outline. They are drawn after the
    // fill, which would cover them, and before the outline, which runs over their ends.
    LineStyleData second = s.second_line_style;
    second.LineWidht = s.terminal_outline_line_style.LineWidht;
    DrawStyledLine(mode, &second, x - r, y - r, x + r, y + r);
    DrawStyledLine(mode, &second, x - r, y + r, x + r, y - r);
  }
  DrawStyledPolyline(mode, &s.terminal_outline_line_style, corners, 5);
}

// Types 0 and 1 belong to no strip and give -2 and -1, so callers must test for a negative entry
// before using it as an index.
int StripEntryOf(int column, int row) { return GetCellConnectPointType(column, row) - 2; }

int StripLevelCount(int entry) {
  if (entry < 0 || entry >= ::kTerminalStrips) return 0;
  return common::PlanData().strips.level_data[entry][0];
}

// Ten bits, so 0 to 1023. On an element cell the same bits are read as part and device, so the
// number has a meaning just for connection points.
int TerminalNumberOf(int column, int row) { return static_cast<int>((LeirOf(column, row) >> 8) & 0x3FF); }

int PlacementOf(uint32_t leir) {
  // The highest bit wins when several are set, and the results do not follow the bit order: bit 27
  // gives 3, bit 26 gives 1 and bit 25 gives 2.
  if (leir & (1u << 27)) return 3;
  if (leir & (1u << 26)) return 1;
  if (leir & (1u << 25)) return 2;
  return 0;
}

// The panel's terminal number base and its name, from the place's record.
int PanelNumberBase(int place, int panel) {
  const MountingPlaceRecord* record = PlaceRecordOfNumber(place);
  // A base of 0 leaves the terminal's own number unchanged, which is the result for an unknown
  // place or a panel outside the table.
  if (!record || panel < 1 || panel > kMountingPlaceRails) return 0;
  return record->strip_number_offsets[panel - 1];
}

// The angle of a terminal's texts. Vertical texts follow the turn-over bytes of the two terminal
// text styles: either set makes both set and the texts read downwards (270), else both are
// cleared (90).
double TerminalTextAngle(ProjectSettingsRecord& s, int vertical) {
  if (!vertical) return 0;
  // Because the result is written back to both styles, the number and the panel text get the same
  // angle whichever is drawn first. Horizontal texts return before this and leave the styles
  // alone.
  const bool turned = s.terminal_number_text_style.Atfordul || s.terminal_panel_text_style.Atfordul;
  s.terminal_number_text_style.Atfordul = s.terminal_panel_text_style.Atfordul = turned ? 1 : 0;
  return turned ? 270 : 90;
}

// The offset of a terminal text: h the offset along the text at 0 and 90 degrees, hTurned at 270,
// s1 and s2 the side offsets.
void TextOffset(const ProjectSettingsRecord& s, const TerminalTextArgs& t, double angle, double h, double hTurned,
                double s1, double s2, double* dx, double* dy) {
  *dx = *dy = 0;
  // A horizontal text takes h along x and a side offset along y. Placement 1 uses s2 and placement
  // 3 uses s1; placement 2 stays on the line.
  if (!t.vertical) {
    *dx = h;
    switch (t.placement) {
      case 1: *dy = s2; break;
      case 3: *dy = s1; break;
      case 0:
        if (t.stub == 2) {
          // With no placement given and stub 2, the side comes from the project rule. A rule other
          // than 1 or 2 goes by the row: 24 and below on the sheet take s1, the rows above take
          // s2.
          if (s.terminal_side_rule == 1) *dy = s1;
          else if (s.terminal_side_rule == 2) *dy = s2;
          else *dy = t.row >= 24 ? s1 : s2;
        }
        break;
      default: break;
    }
    return;
  }
  *dy = angle == 270 ? hTurned : h;
  // The side offsets change roles for vertical text: placement 1 takes s1 here and placement 3
  // takes s2, and the project's side rule is not consulted.
  if (t.placement == 1 || (t.placement == 0 && t.stub == 2)) *dx = s1;
  else if (t.placement == 3) *dx = s2;
}

}  // namespace

void DrawConnectPointMarker(int mode, const FillStyleData& fill, double x, double y, double radius) {
  DrawFilledCircle(mode, fill, x, y, radius);
}

// Draws a circle outline and no text; together with DrawConnectPointMarker it makes a filled mark
// with a rim.
void DrawConnectPointMarkerText(int mode, const LineStyleData& style, double x, double y, double radius) {
  DrawCircle(mode, style, x, y, radius);
}

void DrawConnectPointByType(int mode, double x, double y, int type, int slotA, int slotC) {
  const ProjectSettingsRecord* settings = Settings();
  if (!settings) return;
  const ProjectSettingsRecord& s = *settings;
  const double r = s.connection_mark_radius, second = s.second_size;
  const FillStyleData& fill = ChosenFill(s, type, slotA, slotC);
  // Junctions and screws have fills and radii of their own, so the fill chosen from the slots does
  // not affect them, and they get no outline.
  switch (type) {
    case 0: DrawConnectPointMarker(mode, s.junction_fill_style, x, y, s.junction_radius); break;
    case 1: DrawConnectPointMarker(mode, s.screw_fill_style, x, y, s.screw_radius); break;
    case 2:
      DrawConnectPointMarker(mode, fill, x, y, r);
      DrawConnectPointMarkerText(mode, s.terminal_outline_line_style, x, y, r);
      break;
    case 3:
      DrawConnectPointMarker(mode, fill, x, y, r);
      // Under this standard a diagonal line replaces the second circle. In both variants the extra
      // figure comes after the fill, so that the fill cannot hide it.
      if (Gost()) {
        DrawConnectPointMarkerText(mode, s.terminal_outline_line_style, x, y, r);
        DrawStyledLine(mode, &s.second_line_style, x - second, y - second, x + second, y + second);
      } else {
        DrawConnectPointMarkerText(mode, s.second_line_style, x, y, second);
        DrawConnectPointMarkerText(mode, s.terminal_outline_line_style, x, y, r);
      }
      break;
    case 4:
      // Here the second circle is drawn before the fill, unlike in type 3, so whatever part of it
      // lies inside the mark is covered.
      DrawConnectPointMarkerText(mode, s.second_line_style, x, y, second);
      DrawConnectPointMarker(mode, fill, x, y, r);
      DrawConnectPointMarkerText(mode, s.terminal_outline_line_style, x, y, r);
      break;
    case 5: Square(mode, s, fill, x, y, r, false); break;
    case 6: Square(mode, s, fill, x, y, r, true); break;
    default: break;
  }
}

void DrawTwoCellTerminalSymbol(int mode, double x, double y, int stripEntry, int sideBySide, int reversed, int first) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || stripEntry < 0 || stripEntry >= ::kTerminalStrips) return;
  const double r = s->connection_mark_radius;
  // The point of the first cell, whichever cell draws.
  const double fx = first ? x : (sideBySide ? x - 5 : x), fy = first ? y : (sideBySide ? y : y + 5);
  SymbolStyleData stored;
  memcpy(&stored, common::PlanData().strips.first_styles[stripEntry].bytes, sizeof stored);
  SymbolStyleData style;
  // The symbol is made smaller by one mark diameter in both directions to leave room for the
  // circles: with r = 1 a stored width of 5 becomes 3.
  if (MakeSymbolStyle(stored.symbol_set, stored.symbol_number, stored.attributes[0], stored.attributes[1],
                      stored.attributes[2], stored.width - 2 * r, stored.height - 2 * r, &style)) {
    // The stored symbol fits a pair standing one above the other, so a side-by-side pair turns it
    // by -90 degrees; a reversed one adds 180, which makes 90.
    const double angle = (sideBySide ? -90.0 : 0.0) + (reversed ? 180.0 : 0.0);
    DrawSymbolAt(mode, style, sideBySide ? fx + kPairHalf : fx, sideBySide ? fy : fy - kPairHalf, angle);
    return;
  }
  // No usable symbol: a plain line joins the two circles.
  const LineStyleData join = {0, 7, 4};
  // The line runs from rim to rim: with r = 1 and the first point at x = 100 it goes from 101 to
  // 104.
  if (sideBySide)
    DrawStyledLine(mode, &join, fx + r, fy, fx + 5 - r, fy);
  else
    DrawStyledLine(mode, &join, fx, fy - r, fx, fy + r - 5);
}

void TerminalNumberText(const TerminalTextArgs& t, char* text, int size) {
  const ProjectSettingsRecord* s = Settings();
  if (!text || size < 1) return;
  text[0] = 0;
  if (!s) return;
  char out[48] = {0};
  if (Printable(s->terminal_sign)) out[0] = s->terminal_sign;
  // A text of the terminal's own replaces the number and also skips the level suffix, which is
  // added in the other branch alone.
  if (t.ownText && t.ownText[0]) {
    AppendLimited(out, sizeof out, t.ownText, 4);
  } else {
    // The plain terminal number decides whether a number appears, but the shown number is the one
    // printed. With a plain number of 0 the project's default text stands here, whatever the shown
    // number is.
    if (t.terminalNumber != 0) {
      char number[16];
      // The number is padded to four places and cut at the first blank, so 7 becomes \"7\" and
      // longer numbers stay whole.
      snprintf(number, sizeof number, "%-4i", t.shownNumber);
      char* blank = strchr(number, ' ');
      if (blank) *blank = 0;
      AppendLimited(out, sizeof out, number, 5);
    } else {
      AppendLimited(out, sizeof out, s->default_terminal_text, 3);
    }
    if (t.levelCount > 0 && s->level_suffix_switch) {
      char suffix[3] = {0};
      int n = 0;
      if (s->level_separator) suffix[n++] = s->level_separator;
      // The level is added to the first letter: with the letter A, level 1 gives B. A level above
      // the strip's count gives a question mark; with 3 levels, level 4 does so.
      if (s->level_first_letter)
        suffix[n++] = t.levelCount < t.level ? '?' : static_cast<char>(s->level_first_letter + t.level);
      strcat(out, suffix);
    }
  }
  snprintf(text, static_cast<size_t>(size), "%s", out);
}

void DrawTerminalNumberText(int mode, const TerminalTextArgs& t) {
  // The record is not const because TerminalTextAngle may change the turn-over bytes in it.
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  char text[48];
  TerminalNumberText(t, text, sizeof text);
  const double angle = TerminalTextAngle(*s, t.vertical);
  double dx, dy;
  // h1, the number's offset along its text, is the record's second text offset (+962, 1.5 by
  // default) and h2 the first (+938, -1.5): the number starts past the terminal's point and the
  // panel text ends before it, so that with the defaults "-X1" and ":1" stand on either side of the
  // terminal, 3 apart, where the other reading laid both over the point and over each other.
  TextOffset(*s, t, angle, s->terminal_text_offset_2, s->terminal_text_offset_1, s->terminal_side_offset_3,
             s->terminal_side_offset_4, &dx, &dy);
  // At 270 degrees the text reads downwards, so the other offset is used along y: with 1.5 and
  // -1.5 the number starts 1.5 above the point at 90 and 1.5 below it at 270, past the point in
  // its own reading direction both times.
  DrawStyledText(mode, s->terminal_number_text_style, t.x + dx, t.y + dy, angle, kAlignFromPoint, text);
}

void DrawTerminalPanelText(int mode, const TerminalTextArgs& t) {
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  char text[24] = {0};
  if (Printable(s->device_sign)) text[0] = s->device_sign;
  // The slot's panel name; a name that starts with a full stop is the unnamed placeholder ("./A",
  // all a place without panels has, its slots being rails), never shown: the slot's strip sign
  // names the strip then, as in the terminal lists.
  const MountingPlaceRecord* record = PlaceRecordOfNumber(t.placeIndex + 1);
  // Without a record or a valid panel index, the text is the device sign alone, or empty when that
  // sign is not printable.
  if (record && t.panelIndex >= 0 && t.panelIndex < kMountingPlaceRails) {
    const char* name = record->panel_names[t.panelIndex];
    AppendLimited(text, sizeof text, name[0] == '.' ? record->rail_signs[t.panelIndex] : name, 16);
  }
  const double angle = TerminalTextAngle(*s, t.vertical);
  double dx, dy;
  TextOffset(*s, t, angle, s->terminal_text_offset_1, s->terminal_text_offset_2, s->terminal_side_offset_1,
             s->terminal_side_offset_2, &dx, &dy);
  // The offsets are passed in the opposite order to the number's and the text ends at its point,
  // so the two texts lie on opposite sides of the terminal.
  DrawStyledText(mode, s->terminal_panel_text_style, t.x + dx, t.y + dy, angle, kAlignToPoint, text);
}

void DrawCellConnectPoint(int mode, int column, int row, int first) {
  if (!Settings() || !OnGrid(column, row)) return;
  const int type = GetCellConnectDrawType(column, row);
  // A negative type or 100 leaves the cell without mark, joining symbol or texts.
  if (type < 0 || type == 100) return;
  const double x = CellX(column), y = CellY(row);
  // A negative wire number gives 2, so an absent wire cannot select the fill of its slot;
  // otherwise the bit read from the cell decides.
  const int slotA = GetCellWireNumberA(column, row) < 0 ? 2 : GetCellKiegBit6(column, row);
  const int slotC = GetCellWireNumberC(column, row) < 0 ? 2 : GetCellLeirBit28(column, row);
  DrawConnectPointByType(mode, x, y, type, slotA, slotC);

  const uint32_t leir = LeirOf(column, row), halo = HaloOf(column, row);
  // IsCellPairSecond alone does not single out the second cell, as the code combines it with
  // IsCellPairFirst: a pair cell that is not the first is the second.
  const bool pair = IsCellPairSecond(column, row) != 0;
  const bool pairFirst = pair && IsCellPairFirst(column, row);
  const int entry = StripEntryOf(column, row);
  // One cell of the pair draws the joining symbol: the first when the argument first is 1, the
  // second otherwise. A pass with the same value for all cells therefore draws it once per pair.
  if (pair && type >= 2 && (first == 1) == pairFirst)
    DrawTwoCellTerminalSymbol(mode, x, y, entry, (halo >> 18) & 1, (halo >> 19) & 1, pairFirst);

  const SheetDrawSwitches& shown = DrawSwitches();
  const int number = TerminalNumberOf(column, row);
  // Junctions and screws carry no texts, and a terminal numbered 0 gets them just while zero
  // numbers are switched on.
  if (!shown.terminalTexts || type == 0 || type == 1 || (number == 0 && !shown.zeroTerminalNumbers)) return;
  const bool bothSides = (leir & kLeirBothSides) != 0;
  // The second cell of a pair would repeat the texts of the first, so it stops here unless its
  // both-sides bit is set.
  if (pair && !pairFirst && !bothSides) return;
  TerminalTextArgs t;
  t.x = x;
  t.y = y;
  t.row = row;
  int border = 0, haloPanel = 0;
  const int place = GetCellPlaceNumber(row * kGridColumns, column, &border, &haloPanel);
  const int panel = GetCellPanelNumber(column, row);
  // The places and panels read from the cell count from 1 and the text arguments from 0, so a
  // panel number of 0 becomes index -1, which DrawTerminalPanelText takes as no panel.
  t.placeIndex = place - 1;
  t.panelIndex = panel - 1;
  char own[5];
  int16_t ownNumber = 0;
  GetCellTerminalText(column, row, own, &ownNumber);
  // The pointer refers to the local array, so t must not outlive this call.
  t.ownText = own;
  t.terminalNumber = number;
  // A number stored with the terminal wins. Otherwise the panel's base is added: base 100 and
  // terminal 7 show 107.
  t.shownNumber = ownNumber > 0 ? ownNumber : PanelNumberBase(place, panel) + number;
  t.vertical = (leir & kLeirVertical) ? 1 : 0;
  t.stub = GetCellWireStub(t.vertical ? 1 : 0, column, row);
  t.placement = PlacementOf(leir);
  t.levelCount = StripLevelCount(entry);
  t.level = static_cast<int>((halo >> 20) & 7);
  DrawTerminalNumberText(mode, t);
  if (bothSides) DrawTerminalPanelText(mode, t);
}

void DrawConnectPointMarkAtCell(int mode, int column, int row, int type, int panelIndex, int flags, int textFlag) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !OnGrid(column, row)) return;
  int marker = type;
  if (type > 1) {
    const int entry = type - 2;
    // A type from 2 up names a strip, and the strip's function gives the mark: type 5 looks up
    // entry 3. An entry past the table or a function below 2 becomes 2, so a terminal is not drawn
    // as a junction or a screw.
    marker = entry < ::kTerminalStrips ? common::PlanData().strips.function[entry] : 2;
    if (marker < 2) marker = 2;
  }
  const double x = CellX(column), y = CellY(row);
  // Both slots are passed as 2, so the fill follows from the mark's type alone.
  DrawConnectPointByType(mode, x, y, marker, 2, 2);
  const SheetDrawSwitches& shown = DrawSwitches();
  if (!textFlag || type < 2 || !shown.terminalTexts || !shown.zeroTerminalNumbers) return;
  TerminalTextArgs t;
  t.x = x;
  t.y = y;
  t.row = row;
  int border = 0, haloPanel = 0;
  t.placeIndex = GetCellPlaceNumber(row * kGridColumns, column, &border, &haloPanel) - 1;
  t.panelIndex = panelIndex;
  // The flags are packed: bit 0 asks for the panel text, bit 1 makes the texts vertical and bits
  // 2-4 hold the placement. Flags 7 mean panel text, vertical, placement 1.
  t.vertical = (flags & 2) ? 1 : 0;
  t.placement = (flags >> 2) & 7;
  // Stub 2 makes a horizontal text without a placement follow the project's side rule, where
  // another value would leave it on the line.
  t.stub = 2;
  DrawTerminalNumberText(mode, t);
  if (flags & 1) DrawTerminalPanelText(mode, t);
}

void RedrawCellAndPartner(int mode, int column, int row) {
  // Both calls pass 1, so the joining symbol is drawn once, by the first cell, whichever of the
  // two was given.
  DrawCellConnectPoint(mode, column, row, 1);
  int pc = column, pr = row;
  if (GetCellPairPartner(column, row, &pc, &pr)) DrawCellConnectPoint(mode, pc, pr, 1);
}

void DrawTerminalLevelLink(int mode, int column1, int row1, int column2, int row2) {
  const ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const double x1 = CellX(column1), y1 = CellY(row1), x2 = CellX(column2), y2 = CellY(row2);
  const double d = s->offset_line_distance;
  // Up to this distance the two lines would practically coincide, so one line is drawn.
  if (d <= 0.05) {
    DrawStyledLine(mode, &s->offset_line_style, x1, y1, x2, y2);
    return;
  }
  // Two lines, shifted both ways across the link.
  const double length = hypot(x2 - x1, y2 - y1);
  // Two equal points have no direction across the link, and the division below would be by zero.
  if (length <= 0) return;
  const double nx = -(y2 - y1) / length * d, ny = (x2 - x1) / length * d;
  DrawStyledLine(mode, &s->offset_line_style, x1 + nx, y1 + ny, x2 + nx, y2 + ny);
  DrawStyledLine(mode, &s->offset_line_style, x1 - nx, y1 - ny, x2 - nx, y2 - ny);
}

// Examines one cell of a search for the next level: 1 when the link was drawn, -1 when the cell
// blocks the way, 0 when the search may go on.
int TestTerminalLinkCell(int mode, int column, int row, int testColumn, int testRow, int number, int panel,
                         int strip) {
  if (!OnGrid(testColumn, testRow)) return -1;
  if (IsConnectPointCell(testColumn, testRow)) {
    // Another connection point always ends the search. It is linked if number, panel and strip
    // agree and it is not the second cell of a pair, so a pair is joined at its first cell.
    const bool second = IsCellPairSecond(testColumn, testRow) && !IsCellPairFirst(testColumn, testRow);
    if (TerminalNumberOf(testColumn, testRow) == number && GetCellPanelNumber(testColumn, testRow) == panel &&
        StripEntryOf(testColumn, testRow) == strip && !second) {
      DrawTerminalLevelLink(mode, column, row, testColumn, testRow);
      return 1;
    }
    return -1;
  }
  const uint32_t kieg = KiegOf(testColumn, testRow);
  // An element, a place border or a wire starting in one of the tested directions blocks the way,
  // so a link is not drawn across them.
  if (IsElementCell(testColumn, testRow) || (HaloOf(testColumn, testRow) & kHaloPlaceBorder) ||
      (kieg & (kWireRight | kWireDownRight | kWireUpRight | kWireDown)))
    return -1;
  return 0;
}

void DrawTerminalLevelLinks(int mode) {
  if (!Settings() || !Planes().usable()) return;
  const TerminalStripList& strips = common::PlanData().strips;
  bool anyLevels = false;
  // The grid is searched just when some strip in use has more than one level; on other sheets the
  // pass ends here.
  for (int e = 0; e < ::kTerminalStrips && !anyLevels; ++e) anyLevels = strips.order[e] > 0 && StripLevelCount(e) > 1;
  if (!anyLevels) return;
  // The last row and column are left out, both as starting cells and in the searches below.
  for (int r = 0; r < kGridRows - 1; ++r)
    for (int c = 0; c < kGridColumns - 1; ++c) {
      if (!IsConnectPointCell(c, r)) continue;
      const int strip = StripEntryOf(c, r);
      if (strip < 0 || StripLevelCount(strip) < 2) continue;
      const int number = TerminalNumberOf(c, r), panel = GetCellPanelNumber(c, r);
      int hit = 0;
      // The search looks to the right and downwards, never back, so a link is found from its left
      // or upper end and not a second time from the other.
      for (int tc = c + 1; tc < kGridColumns - 1 && hit == 0; ++tc) hit = TestTerminalLinkCell(mode, c, r, tc, r, number, panel, strip);
      // A terminal linked to the right is not linked downwards too; further levels are reached by
      // the search that starts at the linked cell.
      if (hit == 1) continue;
      // The search to the right may have ended at -1, which would stop the downward loop before
      // its first cell.
      hit = 0;
      for (int tr = r + 1; tr < kGridRows - 1 && hit == 0; ++tr) hit = TestTerminalLinkCell(mode, c, r, c, tr, number, panel, strip);
    }
}

}  // namespace schemora
