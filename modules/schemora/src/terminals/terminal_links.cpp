// The links of a terminal on deletion, and deleting a connection point (see terminal_links.h).
#include "terminals/terminal_links.h"

#include <drawcore.h>
#include <windows.h>

#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_questions.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "terminals/connect_points.h"
#include "terminals/links_box.h"
#include "terminals/wire_line_steps.h"

namespace schemora {

using sheet::Plane;

// Deletes a connection point, one or two cells of it, with its jumpers and rails.
// DeleteConnectPointAtCell counts the wires into LinkRemoval(), decides whether they allow the
// deletion, and asks a plain question or, for a linked point, AskRemoveTerminalLinks. That
// function fills the rest of the shared state for the links box and removes the chosen links. Only
// then are the cell words cleared and cut wire lines joined. The wire counts must be in the state
// before the links question, which keeps them and resets everything else.
LinkRemovalState& LinkRemoval() {
  static LinkRemovalState state;
  return state;
}

namespace {

constexpr int kConfirmDelete = 365;
constexpr int kMessageTooManyWires = 114, kMessageRunsCannotJoin = 115, kMessageNoOtherEnd = 118;
// Lies outside the grid directions, which are 1, 2, 4, 8 and their negatives, so it cannot be
// taken for one of them.
constexpr int kLineEndsDirection = 0x8000;
constexpr int kCableMarkPart = 0xFC;
// A run cannot pass more cells than the grid has, so this bound ends a walk caught in a loop that
// misses its start cell.
constexpr int kMaxRunSteps = kGridCells;
// LOG_Halo: the connection-point flag, the two-cell orientation bits and the level.
constexpr uint32_t kHaloTerminalBits = (1u << 16) | (1u << 18) | (1u << 19) | (7u << 20);

bool CarriesLinks(int c, int r) { return (WireOf(c, r) & 0x0FFFFFFFu) != 0; }


// Cells off the grid give false, so callers may ask about a neighbour at column -1 or row -1.
bool DirectionFlag(int c, int r, uint32_t flag) { return sheet::OnGrid(c, r) && (KiegOf(c, r) & flag) != 0; }

}  // namespace

// Gives 2 when the run passes a cable mark and -1 when it does not; in the latter case the output
// cell is left untouched. The start cell itself is not tested for a mark.
int FollowWireRun(int column, int row, int direction, int* outColumn, int* outRow) {
  int c = column, r = row, d = direction;
  int found = -1;
  for (int steps = 0; steps < kMaxRunSteps; ++steps) {
    int nc = c, nr = r;
    StepCellInWireDirection(&nc, &nr, d);
    if (!sheet::OnGrid(nc, nr) || (nc == c && nr == r)) break;
    c = nc, r = nr;
    // A closed run has come back to its start.
    if (c == column && r == row) break;
    if (IsElementCell(c, r) && CellPart(c, r) == kCableMarkPart) {
      // The walk goes on after a mark, so with several marks the last one on the run is reported.
      found = 2;
      if (outColumn) *outColumn = c;
      if (outRow) *outRow = r;
    }
    const int k = ClassifyWireStep(c, r, d);
    // The step class equals the direction where the wire runs straight on; 100, 300 and 500 end
    // the run, and other values ask for the new direction.
    if (k == d) continue;
    if (k == 100 || k == 300 || k == 500) break;
    const int next = GetNextWireDirection(c, r, d);
    if (next != 1 && next != 2 && next != 4 && next != 8 && next != -1 && next != -2 && next != -4 && next != -8)
      break;
    d = next;
  }
  return found;
}

void CountCellWireEnds(int column, int row, int* ends, int* tracedRuns, int* lastDirection, int* lineEnds) {
  int e = 0, traced = 0, last = 0, lines = 0;
  struct Look {
    int c, r;
    uint32_t flag;
    int direction;
  };
  // A wire stretch is flagged in one of its two cells, so half of the directions are looked up in
  // a neighbour. The stretch between (4,6) and (4,7) has flag 1 in (4,6); for (4,7) it is found at
  // row 6 as direction -1.
  const Look looks[] = {
      {column, row, 1u, 1},          {column, row, 2u, 2},           {column, row, 4u, 4},
      {column, row, 8u, 8},          {column, row - 1, 1u, -1},      {column - 1, row, 2u, -2},
      {column - 1, row - 1, 4u, -4}, {column - 1, row + 1, 8u, -8},
  };
  for (const Look& l : looks) {
    if (l.direction == -8 && row >= kGridRows - 1) continue;
    if (!DirectionFlag(l.c, l.r, l.flag)) continue;
    // A bus wire through the cell is no wire end of it.
    if ((l.direction == 2 || l.direction == -2) && sheet::GetCellBusWireFlag(l.c, l.r) == 16) continue;
    ++e;
    // With several ends this keeps just the last one looked at, so it names the wire reliably only
    // when the count is 1.
    last = l.direction;
    // Counts the runs that pass a cable mark, not every run that could be followed.
    if (FollowWireRun(column, row, l.direction, nullptr, nullptr) != -1) ++traced;
  }
  lines = CountWireLineEndsAtCell(column, row);
  // Line ends add to the grid wires: one grid wire and two line ends give 3 ends and direction
  // 0x8000.
  if (lines > 0) {
    last = kLineEndsDirection;
    e += lines;
  }
  if (ends) *ends = e;
  if (tracedRuns) *tracedRuns = traced;
  if (lastDirection) *lastDirection = last;
  if (lineEnds) *lineEnds = lines;
}

namespace {

// The first host line record of the graphic type, read into the host's drawing block; its
// address, or null when the sheet has none.
char* FindLineRecordOfType(int graphicType) {
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_LINE || GetGrafikType() != graphicType) continue;
    // The address is taken while the walk stands on this record; DrawLinkLine needs it later to
    // mark the record deleted.
    char* record = get_record_adress(DC_ADDRESS_CURRENT);
    if (record_data_read(DC_REC_LINE)) return record;
  }
  return nullptr;
}

}  // namespace

int RedrawLineRecordOfType(int graphicType, int mode) {
  if (!FindLineRecordOfType(graphicType)) return 0;
  LineDraw(mode);
  return 1;
}

int DrawLinkLine(int graphicType, int deleteFlag) {
  char* record = FindLineRecordOfType(graphicType);
  if (!record) return 0;
  LineDraw(3);
  if (deleteFlag) {
    CommandTypeChange();
    // Read again after the command change, so that the drawing below works on this record's data.
    record_data_read(DC_REC_LINE);
    set_draw_maszk(0);
    LineDraw(3);
    // The mask has to go back to 1, or whatever is drawn later would still be drawn with 0.
    set_draw_maszk(1);
    set_record_sign(0, record);
    set_command_arrow();
  }
  return 1;
}

bool FindOtherJumperEnd(int side, int number, int exceptColumn, int exceptRow, int* column, int* row) {
  // Points without a jumper hold 0, so a search for 0 would take the first of them for the other
  // end.
  if (number <= 0) return false;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (c == exceptColumn && r == exceptRow) continue;
      if (!sheet::IsConnectPointCell(c, r) || SideJumper(side, c, r) != number) continue;
      *column = c;
      *row = r;
      return true;
    }
  return false;
}

void ClearRailEverywhere(int side, int number) {
  if (number <= 0) return;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!sheet::IsConnectPointCell(c, r) || SideRail(side, c, r) != number) continue;
      // The point must be drawn with mask 0 while it still holds its rail number, since the
      // drawing is given just the cell; afterwards it is drawn again without the rail.
      set_draw_maszk(0);
      DrawCellConnectPoint(3, c, r, 1);
      set_draw_maszk(1);
      SetCellRailNumber(side, c, r, 0);
      DrawCellConnectPoint(3, c, r, 1);
    }
}

// Draws in whatever highlight state is set, so the same call marks the links before the question
// and restores them after it. The numbers in the state must be unchanged between the two calls.
void MarkTerminalLinks(int column, int row) {
  const LinkRemovalState& s = LinkRemoval();
  for (int side = 0; side < 2; ++side) {
    if (s.numbers[kJumperFirst + side] <= 0) continue;
    RedrawCellAndPartner(3, column, row);
    if (s.otherFound[side]) RedrawCellAndPartner(3, s.otherColumn[side], s.otherRow[side]);
    DrawLinkLine(s.graphicTypes[kJumperFirst + side], 0);
  }
  for (int side = 0; side < 2; ++side) {
    const int n = s.numbers[kRailFirst + side];
    if (n <= 0) continue;
    DrawLinkLine(s.graphicTypes[kRailFirst + side], 0);
    // A rail may join many points, so the whole grid is searched, unlike a jumper with its one
    // other end.
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c)
        if (sheet::IsConnectPointCell(c, r) && SideRail(side, c, r) == n) DrawCellConnectPoint(3, c, r, 1);
  }
}

void RedrawLinkTerminal() {
  const LinkRemovalState& s = LinkRemoval();
  RedrawCellAndWireRun(s.column, s.row, s.wireEnds[0], s.wireDirection[0]);
  if (s.hasPartner) RedrawCellAndWireRun(s.partnerColumn, s.partnerRow, s.wireEnds[1], s.wireDirection[1]);
}

// Gives 0 when the terminal itself is to be deleted and 1 when it stays, which includes a
// cancelled box and the case that links alone were removed.
int AskRemoveTerminalLinks(int mayDeleteTerminal, int column, int row, int hasPartner, int partnerColumn,
                           int partnerRow) {
  LinkRemovalState& s = LinkRemoval();
  // The reset drops the ticks and the decision of an earlier question; the wire counts are copied
  // over because they were made by the caller and are not made again here.
  const LinkRemovalState kept = s;
  s = LinkRemovalState{};
  s.wireEnds[0] = kept.wireEnds[0];
  s.wireEnds[1] = kept.wireEnds[1];
  s.wireDirection[0] = kept.wireDirection[0];
  s.wireDirection[1] = kept.wireDirection[1];
  s.mayDeleteTerminal = mayDeleteTerminal;
  s.column = column;
  s.row = row;
  s.hasPartner = hasPartner;
  // A one-cell terminal stands in as its own partner, so the second side's links are read from the
  // same cell. In a two-cell terminal the first side belongs to the leading cell and the second to
  // the partner.
  s.partnerColumn = hasPartner ? partnerColumn : column;
  s.partnerRow = hasPartner ? partnerRow : row;
  s.otherFound[0] = s.otherFound[1] = 1;
  s.numbers[kJumperFirst] = FirstSideJumper(column, row);
  s.numbers[kJumperSecond] = SecondSideJumper(s.partnerColumn, s.partnerRow);
  s.numbers[kRailFirst] = FirstSideRail(column, row);
  s.numbers[kRailSecond] = SecondSideRail(s.partnerColumn, s.partnerRow);
  for (int side = 0; side < 2; ++side) {
    const int n = s.numbers[kJumperFirst + side];
    s.graphicTypes[kJumperFirst + side] = kJumperGraphicBase + n;
    s.graphicTypes[kRailFirst + side] = kRailGraphicBase + s.numbers[kRailFirst + side];
    if (n <= 0) continue;
    const int ownColumn = side ? s.partnerColumn : column, ownRow = side ? s.partnerRow : row;
    if (!FindOtherJumperEnd(side, n, ownColumn, ownRow, &s.otherColumn[side], &s.otherRow[side])) {
      ShowSystemMessageOrBeep(kMessageNoOtherEnd);
      // A jumper without another end can still be removed; the flag keeps the unset other cell
      // from being drawn or cleared.
      s.otherFound[side] = 0;
    }
  }

  SetHighLight();
  MarkTerminalLinks(column, row);
  if (mayDeleteTerminal) RedrawLinkTerminal();
  SetDrawLight();
  const int answer = TerminalLinksBox(MainWindow());
  // The highlight is off by now, so this puts the normal look back before anything is changed.
  MarkTerminalLinks(column, row);
  if (mayDeleteTerminal) RedrawLinkTerminal();
  if (answer != 1) return 1;

  for (int side = 0; side < 2; ++side) {
    const int n = s.numbers[kJumperFirst + side];
    if (!s.remove[kJumperFirst + side] || n <= 0) continue;
    // The line goes first, found by its graphic type; then the number is cleared at both ends, so
    // that no half of the jumper stays behind.
    DrawLinkLine(s.graphicTypes[kJumperFirst + side], 1);
    SetCellJumperNumber(side, side ? s.partnerColumn : column, side ? s.partnerRow : row, 0);
    if (s.otherFound[side]) SetCellJumperNumber(side, s.otherColumn[side], s.otherRow[side], 0);
  }
  for (int side = 0; side < 2; ++side) {
    const int n = s.numbers[kRailFirst + side];
    if (!s.remove[kRailFirst + side] || n <= 0) continue;
    DrawLinkLine(s.graphicTypes[kRailFirst + side], 1);
    ClearRailEverywhere(side, n);
  }
  return s.deleteDecision ? 0 : 1;
}

void DeleteConnectPointAtCell(int column, int row) {
  if (!sheet::IsConnectPointCell(column, row)) return;
  // The leading cell: the first cell of a two-cell terminal, its other cell when it is reversed.
  int lc = column, lr = row, pc = column, pr = row;
  const bool paired = sheet::GetCellPairPartner(column, row, &pc, &pr) != 0;
  if (paired) {
    int fc = column, fr = row, sc = pc, sr = pr;
    // Suppose (3,5) is the first cell, (4,5) the second and the pair is reversed: then (4,5) leads
    // and (3,5) is the partner, whichever of them was picked.
    if (!sheet::IsCellPairFirst(column, row)) fc = pc, fr = pr, sc = column, sr = row;
    const bool reversed = (HaloOf(fc, fr) & (1u << 19)) != 0;
    lc = reversed ? sc : fc, lr = reversed ? sr : fr;
    pc = reversed ? fc : sc, pr = reversed ? fr : sr;
  }
  LinkRemovalState& s = LinkRemoval();
  int traced[2] = {}, lines[2] = {};
  CountCellWireEnds(lc, lr, &s.wireEnds[0], &traced[0], &s.wireDirection[0], &lines[0]);
  // The state outlives a deletion, so the counts of an earlier two-cell terminal must not remain
  // for a one-cell one.
  s.wireEnds[1] = s.wireDirection[1] = 0;
  if (paired) CountCellWireEnds(pc, pr, &s.wireEnds[1], &traced[1], &s.wireDirection[1], &lines[1]);
  const bool linked = CarriesLinks(lc, lr) || (paired && CarriesLinks(pc, pr));

  SetHighLight();
  RedrawCellAndPartner(3, lc, lr);
  SetDrawLight();
  auto redrawNormal = [&] { RedrawCellAndPartner(3, lc, lr); };

  // The wires that cannot be joined again once the point is gone, in the order they are told.
  int refusal = 0;
  const int* e = s.wireEnds;
  if (traced[0] >= 2) refusal = kMessageRunsCannotJoin;
  else if (e[0] >= 3) refusal = kMessageTooManyWires;
  else if (lines[0] > 0 && lines[0] != e[0]) refusal = kMessageRunsCannotJoin;
  else if (paired && traced[1] > 1) refusal = kMessageRunsCannotJoin;
  else if (paired && e[1] > 2) refusal = kMessageTooManyWires;
  else if (paired && lines[1] > 0 && lines[1] != e[1]) refusal = kMessageRunsCannotJoin;

  // Without links a refusal ends the matter at once. A linked point still gets its box, with
  // deletion of the terminal not allowed, so that its links can be removed.
  if (!linked) {
    if (refusal) {
      redrawNormal();
      ShowSystemMessageOrBeep(refusal);
      return;
    }
    SetHighLight();
    RedrawCellAndWireRun(lc, lr, e[0], s.wireDirection[0]);
    if (paired) RedrawCellAndWireRun(pc, pr, e[1], s.wireDirection[1]);
    SetDrawLight();
    const int declined = AskConfirmDeclined(MainWindow(), kConfirmDelete);
    // Redrawn before the answer is looked at, so the highlight goes after either answer.
    RedrawCellAndWireRun(lc, lr, e[0], s.wireDirection[0]);
    if (paired) RedrawCellAndWireRun(pc, pr, e[1], s.wireDirection[1]);
    if (declined) return;
  } else {
    if (AskRemoveTerminalLinks(refusal == 0, lc, lr, paired, pc, pr)) {
      redrawNormal();
      return;
    }
  }

  const int ends[2] = {s.wireEnds[0], s.wireEnds[1]}, directions[2] = {s.wireDirection[0], s.wireDirection[1]};
  const int cells[2][2] = {{lc, lr}, {pc, pr}};
  const int count = paired ? 2 : 1;
  // The old picture is drawn with mask 0 while the cell words still describe the point; once they
  // are cleared there is nothing left to draw it from.
  set_draw_maszk(0);
  for (int i = 0; i < count; ++i) {
    DrawCellConnectPoint(3, cells[i][0], cells[i][1], 1);
    if (ends[i] == 1) DrawWireRun(3, 0, cells[i][0], cells[i][1], directions[i]);
  }
  set_draw_maszk(1);
  for (int i = 0; i < count; ++i) {
    const int c = cells[i][0], r = cells[i][1];
    // Masked, because the Halo word also holds bits that are not the terminal's; the Leir, Wire
    // and Term words are emptied whole.
    sheet::SetCellWord(Plane::Halo, c, r, HaloOf(c, r) & ~kHaloTerminalBits);
    sheet::SetCellWord(Plane::Leir, c, r, 0);
    sheet::SetCellWord(Plane::Wire, c, r, 0);
    sheet::SetCellWord(Plane::Term, c, r, 0);
  }
  sheet::MarkLogicalPageChanged();
  // Joins just where both ends are line ends, 2 of 2; a single line end has no counterpart, and
  // grid wires give 0 line ends.
  for (int i = 0; i < count; ++i)
    if (ends[i] == 2 && lines[i] == 2) JoinWireLinesAtCell(cells[i][0], cells[i][1]);
}

}  // namespace schemora
