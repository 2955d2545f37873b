// The link chains of an edited terminal (see links_box.h): every terminal linked to it through
// jumpers and rails, found by following the polylines from cell to cell, highlighted, or moved to
// the other side of their terminals (numbers, unscrewed marks, polyline styles, reversed bits).
#include <string.h>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/base/small_routines.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "terminals/connect_points.h"
#include "terminals/links_box.h"
#include "terminals/terminal_links.h"

namespace schemora {

// Follows the jumpers and rails of the edited terminal from polyline to polyline, marks the cells
// it reaches, and either redraws them in the current colour or moves the links to the other side.
// MarkLinkChains starts the work from the shared edit state; FollowJumperChain and FollowRailChain
// call themselves and each other through one table of marks. When applying, the polylines are
// rewritten during the walk, but the numbers in the cells are swapped afterwards by
// ApplyLinkSideSwap, because the walk compares the old numbers to find its way.
TerminalEditState& TerminalEdit() {
  static TerminalEditState state;
  return state;
}

namespace {

// The jumper and rail bits record membership and are set while following. The erase, draw and flip
// bits are set in the first pass of ApplyLinkSideSwap and used up in its second.
constexpr unsigned char kMarkJumper = 1, kMarkRail = 2, kMarkErase = 4, kMarkDraw = 8, kMarkFlip = 16;
constexpr uint32_t kKiegRailUnscrewed = 1u << 6;
constexpr uint32_t kLeirRailUnscrewed = 1u << 28;
constexpr uint32_t kHaloReversed = 1u << 19;

// The arguments are column then row, but the table is indexed row first.
unsigned char& Mark(LinkChainMarks* marks, int c, int r) { return marks->cells[r][c]; }

// A side's link number of a cell, from its two-cell partner when the cell's own field is empty.
int JumperOf(int side, int c, int r) {
  int n = SideJumper(side, c, r);
  int pc = c, pr = r;
  if (!n && sheet::GetCellPairPartner(c, r, &pc, &pr)) n = SideJumper(side, pc, pr);
  return n;
}
int RailOf(int side, int c, int r) {
  int n = SideRail(side, c, r);
  int pc = c, pr = r;
  if (!n && sheet::GetCellPairPartner(c, r, &pc, &pr)) n = SideRail(side, pc, pr);
  return n;
}

// Both cells of a two-cell terminal count as edited; the partner position is looked at only when
// the terminal is paired.
bool IsEditedCell(int c, int r) {
  const TerminalEditState& e = TerminalEdit();
  return (c == e.column && r == e.row) || (e.paired && c == e.partnerColumn && r == e.partnerRow);
}

// The polyline's points, read from the element buffer after DrawLinkLine found it.
int ReadLinePoints(DrawPoint* points, int room) {
  const ApplDllVezMu* host = Host();
  const DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  if (!d) return 0;
  int n = d->elementPointCount;
  if (n < 0) n = 0;
  if (n > room) n = room;
  // The points are copied because following the next link reads another polyline into the same
  // element buffer while the caller still needs these.
  for (int i = 0; i < n; ++i) points[i] = d->elementPoints[i];
  return n;
}

// The polyline written again with the other side's style.
void RewriteLink(const DrawPoint* points, int count, int graphicType, const LineStyleData& style) {
  // The style goes in with the first point and the others pass null, so at least one point is
  // required; the caller makes sure of two.
  AddPolylinePoint(&style, points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) AddPolylinePoint(nullptr, points[i].x, points[i].y);
  CommandTypeChange();
  SetWriteGrafikType(graphicType);
  SetWriteLayer(kLinkLayer);
  WritePolylineRecordAt(0, 0);
  LineDraw(3);
}

// Reads the link's polyline (deleted when applying) and rewrites it for its new side; the count
// of its points (0 when missing or shorter than two points).
int TakeLinkLine(int graphicType, int apply, int side, bool jumper, DrawPoint* points, int room) {
  if (!DrawLinkLine(graphicType, apply)) return 0;
  const int n = ReadLinePoints(points, room);
  if (n < 2) return 0;
  if (apply) {
    const ProjectSettingsRecord* s = Settings();
    if (s) {
      // The style is that of the side the link moves to: a jumper followed on side 0 is written
      // with the second side's style, one on side 1 with the first side's.
      const LineStyleData style = jumper ? (side == 0 ? s->jumper_line_style_second_side : s->jumper_line_style_first_side)
                                         : (side == 0 ? s->rail_line_style_second_side : s->rail_line_style_first_side);
      RewriteLink(points, n, graphicType, style);
    }
  }
  return n;
}

void MarkMember(LinkChainMarks* marks, int c, int r, unsigned char bit, int apply) {
  Mark(marks, c, r) |= bit;
  // Applying draws nothing here, since the cell fields are still unswapped and ApplyLinkSideSwap
  // redraws later. The edited terminal's own cells are left out of the highlighting.
  if (!apply && !IsEditedCell(c, r)) RedrawCellAndPartner(3, c, r);
}

// The rails (jumpers) of a two-cell terminal's cell and of its partner, for each cell not yet a
// member of that kind of chain.
void FollowLinksOfPair(int c, int r, LinkChainMarks* marks, int apply, bool rails) {
  // The chain changes kind here: a jumper chain calls this for rails and a rail chain for jumpers,
  // so that both kinds of link on a two-cell terminal move together. A one-cell terminal returns
  // at once.
  int pc = c, pr = r;
  if (!sheet::GetCellPairPartner(c, r, &pc, &pr)) return;
  const int cells[2][2] = {{c, r}, {pc, pr}};
  for (const auto& cell : cells) {
    if (Mark(marks, cell[0], cell[1]) & (rails ? kMarkRail : kMarkJumper)) continue;
    for (int side = 0; side < 2; ++side) {
      if (rails) FollowRailChain(SideRail(side, cell[0], cell[1]), marks, apply, side);
      else FollowJumperChain(SideJumper(side, cell[0], cell[1]), marks, apply, side);
    }
  }
}

// Swaps the jumper (or rail) fields of a cell; a rail takes its unscrewed marks along.
void SwapCellLinks(int c, int r, bool jumper) {
  if (jumper) {
    // Both numbers are read before either is written, otherwise the second write would copy the
    // first. Numbers 5 and 0 become 0 and 5.
    const int first = FirstSideJumper(c, r), second = SecondSideJumper(c, r);
    SetCellJumperNumber(0, c, r, second);
    SetCellJumperNumber(1, c, r, first);
    return;
  }
  const int first = FirstSideRail(c, r), second = SecondSideRail(c, r);
  SetCellRailNumber(0, c, r, second);
  SetCellRailNumber(1, c, r, first);
  // The two marks sit in different planes, the first side's in Kieg and the second side's in Leir,
  // so each is read first and then written into the other plane's bit.
  const bool firstUnscrewed = (KiegOf(c, r) & kKiegRailUnscrewed) != 0;
  const bool secondUnscrewed = (LeirOf(c, r) & kLeirRailUnscrewed) != 0;
  sheet::SetCellBits(sheet::Plane::Kieg, c, r, kKiegRailUnscrewed, secondUnscrewed ? kKiegRailUnscrewed : 0);
  sheet::SetCellBits(sheet::Plane::Leir, c, r, kLeirRailUnscrewed, firstUnscrewed ? kLeirRailUnscrewed : 0);
}

}  // namespace

void FollowJumperChain(int number, LinkChainMarks* marks, int apply, int side) {
  if (number <= 0 || !marks) return;
  DrawPoint points[DC_MAX_LINE_POINTS];
  const int n = TakeLinkLine(kJumperGraphicBase + number, apply, side, true, points, DC_MAX_LINE_POINTS);
  if (n < 2) return;
  // A jumper joins two cells, so just the first and last points are turned into cells; points
  // between them are bends.
  int ends[2][2];
  PointToPageGridCell(points[0].x, points[0].y, &ends[0][0], &ends[0][1]);
  PointToPageGridCell(points[n - 1].x, points[n - 1].y, &ends[1][0], &ends[1][1]);
  // The side argument chose the line style; the side to continue from is found in the cells, as
  // the first one where both ends carry this number. For jumper 7 on side 0 of both ends, the walk
  // goes on with their side 1 jumpers.
  for (int onSide = 0; onSide < 2; ++onSide) {
    if (JumperOf(onSide, ends[0][0], ends[0][1]) != number || JumperOf(onSide, ends[1][0], ends[1][1]) != number)
      continue;
    for (const auto& e : ends) {
      if (Mark(marks, e[0], e[1]) & kMarkJumper) continue;
      // The cell is marked before going deeper, so a chain that returns to it does not follow it
      // again from this loop.
      MarkMember(marks, e[0], e[1], kMarkJumper, apply);
      FollowJumperChain(JumperOf(1 - onSide, e[0], e[1]), marks, apply, 1 - onSide);
    }
    break;
  }
  for (const auto& e : ends) FollowLinksOfPair(e[0], e[1], marks, apply, true);
}

void FollowRailChain(int number, LinkChainMarks* marks, int apply, int side) {
  if (number <= 0 || !marks) return;
  DrawPoint points[DC_MAX_LINE_POINTS];
  const int n = TakeLinkLine(kRailGraphicBase + number, apply, side, false, points, DC_MAX_LINE_POINTS);
  // Unlike a jumper, a rail can touch a terminal at any of its points, so all are tested, and
  // those outside connect point cells are passed over. A count of 0 skips the loop.
  for (int i = 0; i < n; ++i) {
    int c = 0, r = 0;
    PointToPageGridCell(points[i].x, points[i].y, &c, &r);
    if (!sheet::IsConnectPointCell(c, r)) continue;
    for (int onSide = 0; onSide < 2; ++onSide) {
      if (RailOf(onSide, c, r) != number) continue;
      if (!(Mark(marks, c, r) & kMarkRail)) {
        MarkMember(marks, c, r, kMarkRail, apply);
        FollowRailChain(RailOf(1 - onSide, c, r), marks, apply, 1 - onSide);
      }
      break;
    }
    FollowLinksOfPair(c, r, marks, apply, false);
  }
}

void ApplyLinkSideSwap(LinkChainMarks* marks) {
  if (!marks) return;
  for (int kind = 0; kind < 2; ++kind) {
    const unsigned char member = kind == 0 ? kMarkJumper : kMarkRail;
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c) {
        if (!(Mark(marks, c, r) & member) || !sheet::IsConnectPointCell(c, r)) continue;
        SwapCellLinks(c, r, kind == 0);
        // The marks collect the redrawing for both kinds, so a cell in a jumper and a rail chain
        // is handled once in the second pass.
        Mark(marks, c, r) |= kind == 0 ? kMarkDraw : (kMarkErase | kMarkDraw);
        int pc = c, pr = r;
        if (!sheet::GetCellPairPartner(c, r, &pc, &pr)) continue;
        SwapCellLinks(pc, pr, kind == 0);
        Mark(marks, c, r) |= kind == 0 ? (kMarkErase | kMarkFlip) : kMarkFlip;
        // The partner's fields were swapped along with this cell, so its membership is removed;
        // otherwise the scan would swap the pair back. Its flip bit goes too, because flipping the
        // reversed bit from both cells would cancel out.
        Mark(marks, pc, pr) &= kind == 0 ? static_cast<unsigned char>(~(kMarkJumper | kMarkDraw | kMarkFlip))
                                         : static_cast<unsigned char>(~(kMarkRail | kMarkErase | kMarkDraw | kMarkFlip));
      }
  }
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const unsigned char m = Mark(marks, c, r);
      if (!sheet::IsConnectPointCell(c, r)) continue;
      int pc = c, pr = r;
      const bool paired = sheet::GetCellPairPartner(c, r, &pc, &pr) != 0;
      // The order matters: the erasing pass with draw mask 0 comes while the reversed bit still
      // has its old value, then the bit changes, then the cell is drawn. The mask must be back at
      // 1 before that.
      if (m & kMarkErase) {
        set_draw_maszk(0);
        RedrawCellAndPartner(3, c, r);
        set_draw_maszk(1);
      }
      if (m & kMarkFlip) {
        sheet::SetCellWord(sheet::Plane::Halo, c, r, HaloOf(c, r) ^ kHaloReversed);
        if (paired) sheet::SetCellWord(sheet::Plane::Halo, pc, pr, HaloOf(pc, pr) ^ kHaloReversed);
      }
      if (m & kMarkDraw) RedrawCellAndPartner(3, c, r);
    }
}

void MarkLinkChains(int apply) {
  static LinkChainMarks marks;
  memset(&marks, 0, sizeof marks);
  TerminalEditState& e = TerminalEdit();
  const int c = e.column, r = e.row;
  bool coloured = false, followed = false;
  // A changed reversal asks for the swap of both kinds by itself. Together with a swap request it
  // still gives a wanted value of 1; the two do not cancel.
  const bool reversedChanged = e.paired && e.reversed != e.reversedAtStart;
  for (int kind = 0; kind < 2; ++kind) {
    const bool jumper = kind == 0;
    const int first = jumper ? JumperOf(0, c, r) : RailOf(0, c, r);
    const int second = jumper ? JumperOf(1, c, r) : RailOf(1, c, r);
    e.chainPresent[kind] = e.type >= 2 && (first > 0 || second > 0);
    if (!e.chainPresent[kind]) continue;
    const int wanted = (e.swapRequested[kind] || reversedChanged) ? 1 : 0;
    // A chain already shown as wanted needs no work, except when a wanted swap is applied: shown
    // 1, wanted 1 and apply 1 must go on.
    if (wanted == e.chainShown[kind] && !(apply && wanted)) continue;
    if (!apply && wanted && !coloured) {
      SetHighLight();
      coloured = true;
    }
    e.chainShown[kind] = wanted;
    // The edited cell belongs to the chain from the start, so its own fields are swapped as well.
    Mark(&marks, c, r) |= jumper ? kMarkJumper : kMarkRail;
    followed = true;
    if (jumper) {
      FollowJumperChain(first, &marks, apply, 0);
      FollowJumperChain(second, &marks, apply, 1);
    } else {
      FollowRailChain(first, &marks, apply, 0);
      FollowRailChain(second, &marks, apply, 1);
    }
  }
  if (coloured) SetDrawLight();
  // This waits until both kinds are followed, since swapped numbers would mislead the second walk.
  if (apply && followed) ApplyLinkSideSwap(&marks);
}

}  // namespace schemora
