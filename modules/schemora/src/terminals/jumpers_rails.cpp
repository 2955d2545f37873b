// Jumper and rail drawing (see jumpers_rails.h).
#include "terminals/jumpers_rails.h"

#include <stdint.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <windows.h>

#include "common/base/drawing_records.h"
#include "common/base/small_routines.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "libs/sheet/connect_point_drawing.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_drawing.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "terminals/connect_points.h"
#include "terminals/terminal_links.h"
#include "terminals/wire_line_steps.h"

namespace schemora {

// Runs the jumper and rail commands as a chain of input steps. Starting a command clears the
// shared input state and registers its step function; each step reads one answer, checks the
// picked cell and either refuses it, adds a point and asks for the next one, or finishes the link.
// A jumper is finished by its second terminal, a rail by picking its last terminal once more.
// Finishing takes a free link number, writes it into the terminal cells and records the entered
// points as a polyline whose graphic type carries the same number, after which the command starts
// afresh.
LinkInputState& LinkInput() {
  static LinkInputState state;
  return state;
}

namespace {

constexpr int kJumperCommand = 13025, kRailCommand = 13026;
constexpr int kFirstPrompt = 350, kNextPrompt = 351;
constexpr int kJumperText = 180, kRailText = 181;  // system strings
constexpr int kNotOnTerminal = 352, kOtherPlace = 354, kOtherStrip = 355, kOtherType = 356;
constexpr int kNoFreeNumber = 108, kMultiLevel = 394;
constexpr int kBothJumpersTaken = 353, kFirstSideTaken = 659, kSecondSideTaken = 660, kOtherSides = 656;
constexpr int kSameTerminal = 663, kComposedTwo = 664, kComposedRail = 677, kPickedBefore = 665;
constexpr int32_t kBitsRunning = 0x80, kBitRail = static_cast<int32_t>(0x80000000u);
constexpr int32_t kBitsPoints = static_cast<int32_t>(0x80000000u) | 0x1000000 | 0x100;
constexpr int32_t kBitJumperPoints = 0x400000, kBitRailPoints = 0x200000;
// One below the array size, so that after the last corner point allowed there is still a slot for
// the end terminal, which JumperStep adds without a check of its own.
constexpr int kMaxPoints = kLinkInputPoints - 1;
// The first two bits mean that a side cannot be used, either because a rail is there or because
// the cell of a two-cell terminal does not stand for that side; the other two describe the cell.
constexpr unsigned char kRailFirstTaken = 1, kRailSecondTaken = 2, kRailTwoCell = 4, kRailSide2Cell = 8;

// What a terminal cell offers a jumper.
struct CellSides {
  // These tell whether the cell's own link fields are empty; they don't tell whether a two-cell
  // terminal offers that side at this cell.
  bool firstFree = false, secondFree = false;
  bool twoCell = false, side2Cell = false;
};

// The side-2 cell of a two-cell terminal: its second cell, or its first when it is reversed.
bool IsSide2Cell(int c, int r) {
  int pc = c, pr = r;
  if (!sheet::GetCellPairPartner(c, r, &pc, &pr)) return false;
  const bool first = sheet::IsCellPairFirst(c, r) != 0;
  const bool reversed = (HaloOf(c, r) & (1u << 19)) != 0;
  // Not reversed, the second cell gives false == false and is the side-2 cell; reversed, the first
  // cell gives true == true.
  return first == reversed;
}

CellSides JumperSides(int c, int r) {
  CellSides s;
  s.firstFree = FirstSideJumper(c, r) == 0;
  s.secondFree = SecondSideJumper(c, r) == 0;
  int pc = c, pr = r;
  s.twoCell = sheet::GetCellPairPartner(c, r, &pc, &pr) != 0;
  s.side2Cell = s.twoCell && IsSide2Cell(c, r);
  return s;
}

// An empty side-2 cell gives 1 + 4 + 8 = 13 and an empty cell of the other side 2 + 4 = 6, so a
// taken bit alone doesn't prove that a rail is there.
unsigned char RailFlags(int c, int r) {
  unsigned char f = 0;
  if (FirstSideRail(c, r)) f |= kRailFirstTaken;
  if (SecondSideRail(c, r)) f |= kRailSecondTaken;
  int pc = c, pr = r;
  if (sheet::GetCellPairPartner(c, r, &pc, &pr)) {
    f |= kRailTwoCell;
    f |= IsSide2Cell(c, r) ? (kRailFirstTaken | kRailSide2Cell) : kRailSecondTaken;
  }
  return f;
}

bool MultiLevel(int c, int r) {
  // Type 2 is strip-list entry 0; junctions and screw connection points come out negative and so
  // never count as multi-level.
  const int entry = sheet::GetCellConnectPointType(c, r) - 2;
  return entry >= 0 && entry < ::kTerminalStrips && common::PlanData().strips.level_data[entry][0] != 0;
}

void PlaceOf(int c, int r, int* place, int* panel) {
  *place = sheet::GetCellPlaceNumber(r * kGridColumns, c, nullptr, panel);
}
// Both the place number and the panel number have to agree.
bool SamePlace(int c1, int r1, int c2, int r2) {
  int p1 = 0, n1 = 0, p2 = 0, n2 = 0;
  PlaceOf(c1, r1, &p1, &n1);
  PlaceOf(c2, r2, &p2, &n2);
  return p1 == p2 && n1 == n2;
}

std::string ModuleString(int id) {
  char text[256] = {};
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text;
}
std::string SystemString(int id) {
  char text[256] = {};
  VrSysString(id, text, sizeof text);
  return text;
}

int Ask(int id, const std::string& text, int buttons) {
  return StrovanBoxQuestion(MainWindow(), Resources(), id, text.c_str(), 48, buttons);
}
constexpr int kButtonsOkCancel = 1, kButtonsYesNoCancel = 3;

// A refusal with a second text: the first text, a line break, the text of 664 with "2" for its
// first character and without its last two, and the second text.
int AskComposedTwo(int first, int second) {
  std::string middle = ModuleString(kComposedTwo);
  if (!middle.empty()) middle[0] = '2';
  // The size test keeps the subtraction from wrapping below zero when the string is missing or has
  // a single character.
  middle = middle.size() >= 2 ? middle.substr(0, middle.size() - 2) : std::string();
  return Ask(kComposedTwo, ModuleString(first) + "\n" + middle + ModuleString(second), kButtonsOkCancel);
}

DrawPoint CellPoint(int c, int r) {
  DrawPoint p{0, 0};
  PageGridCellToPoint(c, r, &p.x, &p.y);
  return p;
}

// Bits are only added here, so what an earlier call set stays set.
void SetMenuState(int command, int32_t bits) {
  if (ApplDllVezMu* host = Host()) {
    host->menu_state_bits |= bits;
    host->running_command_id = command;
  }
}

// While the callback is set, the host can have the entered points drawn again; ReadLinkPoint takes
// it off before a step does its work.
void SetRubberRedraw(bool on) {
  if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = on ? DrawLinkInputPolyline : nullptr;
}

LineStyleData SideStyle(bool rail, int side) {
  const ProjectSettingsRecord* s = Settings();
  if (!s) return LineStyleData{0, 7, 0};
  if (rail) return side ? s->rail_line_style_second_side : s->rail_line_style_first_side;
  return side ? s->jumper_line_style_second_side : s->jumper_line_style_first_side;
}

// x, y, picked and flags are parallel arrays with one entry for each point. Corner points carry
// -1, -1 as their cell, which the loops over the terminals use to skip them. A full array drops
// the point without a message.
void AddPoint(const DrawPoint& p, int c, int r, unsigned char flags) {
  LinkInputState& in = LinkInput();
  if (in.count >= kLinkInputPoints) return;
  in.x[in.count] = p.x;
  in.y[in.count] = p.y;
  in.picked[in.count][0] = c;
  in.picked[in.count][1] = r;
  in.flags[in.count] = flags;
  ++in.count;
}

// The rubber segment from the last entered point to the cursor.
struct RubberSegment {
  // True while the segment is on the screen. The end points then have to stay as drawn, because
  // erasing repeats the same line.
  bool shown = false;
  DrawPoint from{}, to{};
};
RubberSegment& Rubber() {
  static RubberSegment r;
  return r;
}

// Drawing the line a second time with the preview mask removes it, so calling this with nothing
// shown must do nothing, or a line would appear.
void EraseRubberSegment() {
  RubberSegment& r = Rubber();
  if (!r.shown) return;
  const LineStyleData style = LinkInput().style;
  SetDrawMask(kMaskPreview);
  DrawStyledLine(1, &style, r.from.x, r.from.y, r.to.x, r.to.y);
  SetDrawMask(kMaskDraw);
  r.shown = false;
}

void LinkInputRubber(int flags) {
  const RubberPhase phase = ClassifyRubberFlags(flags, "030.014");
  if (phase == RubberPhase::Invalid) return;
  // The old segment goes first in every valid phase; only the draw phase then puts up a new one.
  EraseRubberSegment();
  if (phase != RubberPhase::Draw) return;
  const LinkInputState& in = LinkInput();
  if (in.count <= 0) return;
  DrawPoint cursor{};
  GetRubPoint(&cursor);
  // Snapped before it is stored, so the segment ends where the cell is and the erase repeats
  // exactly these coordinates.
  SnapPointToGridCell(&cursor.x, &cursor.y);
  RubberSegment& r = Rubber();
  r.from = DrawPoint{in.x[in.count - 1], in.y[in.count - 1]};
  r.to = cursor;
  SetDrawMask(kMaskPreview);
  DrawStyledLine(1, &in.style, r.from.x, r.from.y, r.to.x, r.to.y);
  SetDrawMask(kMaskDraw);
  r.shown = true;
}

void StartLink(bool rail) {
  LinkInputState& in = LinkInput();
  in.count = 0;
  in.rail = rail ? 1 : 0;
  // The side is known only when the link is finished, so the input is shown in the first-side
  // style; the polyline finally written gets the style of the side chosen.
  in.style = SideStyle(rail, 0);
  Rubber().shown = false;
  const int command = rail ? kRailCommand : kJumperCommand;
  ProcessClear();
  // No rubber callback for the first point, as there is no point yet for a segment to start from.
  StartGridPointInput(nullptr, kFirstPrompt, Resources(), 0, 0);
  ProcessItem(rail ? RailStep : JumperStep, nullptr, 0, nullptr, 0);
  PressedToolBar(command);
  SetMenuState(command, rail ? (kBitsRunning | kBitRail) : kBitsRunning);
  CommandProcessing();
}

// Asks for the next point and keeps those already entered; the refusals use it to let the user
// pick again.
void ContinueLink(bool rail) {
  const LinkInputState& in = LinkInput();
  const int command = rail ? kRailCommand : kJumperCommand;
  ProcessClear();
  StartGridPointInput(LinkInputRubber, kNextPrompt, Resources(), 0, 1);
  ProcessItem(rail ? RailStep : JumperStep, nullptr, 0, nullptr, 0);
  PressedToolBar(command);
  int32_t bits = kBitsRunning;
  if (in.count >= 1) bits |= kBitsPoints | (rail ? kBitRailPoints : kBitJumperPoints);
  SetMenuState(command, bits);
  SetRubberRedraw(true);
  CommandProcessing();
}

void EndLink() {
  ResetLinkInput();
  EnabledToolBarAll();
}

// The common beginning of both steps: the answer read; false when the step is done with it
// (stepped back, restarted or ended), else the cell and the point.
bool ReadLinkPoint(bool rail, int* column, int* row, DrawPoint* point) {
  // The outputs are filled only when true is returned. On false the next step or the end of the
  // command has already been set up, so the caller has only to return.
  DrawPoint p{};
  const int code = ReadStepAnswer(&p);
  SetRubberRedraw(false);
  Rubber().shown = false;
  LinkInputState& in = LinkInput();
  if (code == 101 || code == 200) {
    // Stepping back never removes the first point by itself: from three points two remain, but
    // with one point the command starts again. A jumper's stored start cell therefore stays right.
    if (in.count > 1) {
      --in.count;
      RajzFrissitVirtKeprol();
      ContinueLink(rail);
    } else {
      rail ? StartRailCommand() : StartJumperCommand();
    }
    return false;
  }
  if (code == 106) {
    rail ? StartRailCommand() : StartJumperCommand();
    return false;
  }
  if (code != 1) {
    EndLink();
    return false;
  }
  PointToPageGridCell(p.x, p.y, column, row);
  *point = p;
  return true;
}

// A point on no connection point: with nothing entered the message (OK starts again), else a
// corner point.
void CornerPoint(bool rail, const DrawPoint& p) {
  // Because a corner is refused while nothing is entered, the first point of a link is on a
  // terminal.
  LinkInputState& in = LinkInput();
  if (in.count == 0) {
    if (Ask(kNotOnTerminal, SystemString(rail ? kRailText : kJumperText), kButtonsOkCancel) == IDOK)
      rail ? StartRailCommand() : StartJumperCommand();
    else
      EndLink();
    return;
  }
  if (in.count < kMaxPoints) AddPoint(p, -1, -1, 0);
  else MessageBeep(0);
  ContinueLink(rail);
}

// A refusal shown with the cells highlighted: OK goes on with the input (or starts again with
// nothing entered), anything else ends the command.
void RefuseJumper(int answer, int c1, int r1, int c2, int r2) {
  // The highlight is taken off before the input goes on. The refused cell was not added, so the
  // points entered so far are kept.
  HighlightLinkEnds(0, c1, r1, c2, r2);
  if (answer != IDOK) {
    EndLink();
    return;
  }
  if (LinkInput().count == 0) StartJumperCommand();
  else ContinueJumperCommand();
}

// The side a jumper from the start to the end takes, or the refusal (message, second text).
struct JumperDecision {
  int side = 0;
  // Message 0 means that side is valid. A second text other than 0 makes the refusal a composed
  // one.
  int message = 0, second = 0;
};
// The end cell is checked by itself first, then the two together. A two-cell terminal fixes the
// side by the cell picked; only between two one-cell points is there a choice, and there the first
// side is preferred. With both sides free at the start and only the second free at the end, the
// result is side 1.
JumperDecision DecideJumperSide(const CellSides& s, const CellSides& e) {
  JumperDecision d;
  auto refuse = [&](int m, int second) {
    d.message = m;
    d.second = second;
    return d;
  };
  if (!e.firstFree && !e.secondFree) return refuse(kBothJumpersTaken, 0);
  if (e.twoCell && !e.side2Cell && !e.firstFree) return refuse(kFirstSideTaken, 0);
  if (e.twoCell && e.side2Cell && !e.secondFree) return refuse(kSecondSideTaken, 0);
  if (s.twoCell && e.twoCell) {
    // Two two-cell terminals can be joined only between cells of the same side, since the jumper
    // has one side for both ends.
    if (s.side2Cell != e.side2Cell) return refuse(kOtherSides, 0);
    d.side = s.side2Cell ? 1 : 0;
  } else if (s.twoCell) {
    if (!s.side2Cell) {
      if (!e.firstFree) return refuse(657, 661);
      d.side = 0;
    } else {
      if (!e.secondFree) return refuse(662, 0);
      d.side = 1;
    }
  } else if (e.twoCell) {
    if (!e.side2Cell) {
      if (!s.firstFree) return refuse(661, 657);
      d.side = 0;
    } else {
      if (!s.secondFree) return refuse(662, 658);
      d.side = 1;
    }
  } else {
    if (!s.firstFree && s.secondFree && !e.secondFree) return refuse(661, 662);
    if ((s.firstFree && !s.secondFree && !e.firstFree) || (!e.firstFree && e.secondFree && !s.secondFree))
      return refuse(662, 661);
    if (s.firstFree && e.firstFree) d.side = 0;
    else if (e.secondFree) d.side = 1;
    else d.side = 0;
  }
  return d;
}

// Different strips (355) and types (356) are asked about: true to go on; otherwise the command
// ends (Cancel) or the input goes on (No), as done here.
bool ConfirmDifferences(bool rail, int c1, int r1, int c2, int r2) {
  // The strip is asked about before the type, and an answer other than Yes to the first skips the
  // second question. When this returns false the input has already been continued or ended.
  const std::string text = SystemString(rail ? kRailText : kJumperText);
  const int questions[2] = {kOtherStrip, kOtherType};
  const bool differ[2] = {sheet::GetCellPanelNumber(c1, r1) != sheet::GetCellPanelNumber(c2, r2),
                          sheet::GetCellConnectPointType(c1, r1) != sheet::GetCellConnectPointType(c2, r2)};
  for (int i = 0; i < 2; ++i) {
    if (!differ[i]) continue;
    const int answer = Ask(questions[i], text, kButtonsYesNoCancel);
    if (answer == IDYES) continue;
    if (answer == IDCANCEL) EndLink();
    else rail ? ContinueRailCommand() : ContinueJumperCommand();
    return false;
  }
  return true;
}

// The lowest link number 1..63 no line record of the kind on the sheet has; 0 when all are used.
int LowestFreeLinkNumber(int base) {
  // Numbers are counted for each base by itself. With 1, 2 and 4 in use the result is 3, so the
  // number of a deleted link is used again.
  bool used[kMostLinks + 1] = {};
  RewindRecords();
  for (int type = NextRecord(); type; type = NextRecord()) {
    if (type != kRecordLine) continue;
    const int n = GetGrafikType() - base;
    // The range test leaves out lines of other graphic types and also keeps the index inside the
    // array.
    if (n >= 1 && n <= kMostLinks) used[n] = true;
  }
  for (int n = 1; n <= kMostLinks; ++n)
    if (!used[n]) return n;
  return 0;
}

// The entered points written as the link's polyline, drawn and recorded as one undo step.
void WriteLinkPolyline(int graphicType, const LineStyleData& style) {
  const LinkInputState& in = LinkInput();
  if (in.count < 1) return;
  // Only the first point brings the style; the later ones pass null.
  AddPolylinePoint(&style, in.x[0], in.y[0]);
  for (int i = 1; i < in.count; ++i) AddPolylinePoint(nullptr, in.x[i], in.y[i]);
  StorePolylineInElementBuffer(style);
  // Type and layer are set before the record is written, because LowestFreeLinkNumber later
  // recognises the link by this graphic type.
  SetWriteGrafikType(graphicType);
  SetWriteLayer(kLinkLayer);
  LineDraw(3);
  CommandTypeChange();
  WritePolylineRecordAt(0, 0);
}

void ShowModuleMessage(int id) { StrovanBoxQuestion(MainWindow(), Resources(), id, "", 16, 0); }

}  // namespace

// Style and link kind stay as they were; only the points, the rubber segment and the redraw
// callback are dropped.
void ResetLinkInput() {
  RajzFrissitVirtKeprol();
  LinkInput().count = 0;
  Rubber().shown = false;
  SetRubberRedraw(false);
}

// Also serves as the host's redraw callback. With fewer than two points the loop draws nothing.
void DrawLinkInputPolyline() {
  const LinkInputState& in = LinkInput();
  SetDrawMask(kMaskPreview);
  for (int i = 1; i < in.count; ++i) DrawStyledLine(1, &in.style, in.x[i - 1], in.y[i - 1], in.x[i], in.y[i]);
  SetDrawMask(kMaskDraw);
}

// Called with 1 before a question and with 0 after it, which redraws the same cells in the normal
// way. Both ends may be the same cell, as when a start is refused; it is then drawn once.
void HighlightLinkEnds(int highlight, int column1, int row1, int column2, int row2) {
  EraseRubberSegment();
  if (highlight) SetHighLight();
  SetDrawMask(kMaskDraw);
  if (sheet::IsConnectPointCell(column1, row1)) RedrawCellAndPartner(3, column1, row1);
  if ((column2 != column1 || row2 != row1) && sheet::IsConnectPointCell(column2, row2))
    RedrawCellAndPartner(3, column2, row2);
  if (highlight) SetDrawLight();
}

void HighlightLinkInputCells(int highlight) {
  EraseRubberSegment();
  if (highlight) SetHighLight();
  SetDrawMask(kMaskDraw);
  const LinkInputState& in = LinkInput();
  for (int i = 0; i < in.count; ++i) {
    // Corner points have negative cells and are passed over. The cell just picked is not among the
    // entries yet, so it is not highlighted here.
    const int c = in.picked[i][0], r = in.picked[i][1];
    if (c >= 0 && r >= 0 && sheet::IsConnectPointCell(c, r)) RedrawCellAndPartner(3, c, r);
  }
  if (highlight) SetDrawLight();
}

void StartJumperCommand() { StartLink(false); }
void ContinueJumperCommand() { ContinueLink(false); }
void StartRailCommand() { StartLink(true); }
void ContinueRailCommand() { ContinueLink(true); }

// The first terminal becomes the start, later picks off a terminal become corners, and the next
// terminal is tried as the end.
void JumperStep() {
  int c = 0, r = 0;
  DrawPoint p{};
  if (!ReadLinkPoint(false, &c, &r, &p)) return;
  LinkInputState& in = LinkInput();
  if (!sheet::IsConnectPointCell(c, r)) {
    CornerPoint(false, p);
    return;
  }
  const DrawPoint at = CellPoint(c, r);
  if (in.count == 0) {
    const CellSides s = JumperSides(c, r);
    int refusal = 0;
    if (!s.firstFree && !s.secondFree) refusal = kBothJumpersTaken;
    else if (s.twoCell && !s.side2Cell && !s.firstFree) refusal = kFirstSideTaken;
    else if (s.twoCell && s.side2Cell && !s.secondFree) refusal = kSecondSideTaken;
    else if (MultiLevel(c, r)) refusal = kMultiLevel;
    if (refusal) {
      HighlightLinkEnds(1, c, r, c, r);
      // The question is answered while the argument is evaluated, so the cell is still highlighted
      // during it; RefuseJumper then removes the highlight.
      RefuseJumper(Ask(refusal, "", kButtonsOkCancel), c, r, c, r);
      return;
    }
    AddPoint(at, c, r, 0);
    // Kept apart from the point list so that the end can be checked against the start whatever
    // corners lie between.
    in.startColumn = c;
    in.startRow = r;
    ContinueJumperCommand();
    return;
  }

  const int sc = in.startColumn, sr = in.startRow;
  JumperDecision d;
  if (c == sc && r == sr) d.message = kSameTerminal;
  else d = DecideJumperSide(JumperSides(sc, sr), JumperSides(c, r));
  if (!d.message && MultiLevel(c, r)) d.message = kMultiLevel;
  if (d.message) {
    HighlightLinkEnds(1, sc, sr, c, r);
    RefuseJumper(d.second ? AskComposedTwo(d.message, d.second) : Ask(d.message, "", kButtonsOkCancel), sc, sr, c, r);
    return;
  }
  HighlightLinkEnds(1, sc, sr, c, r);
  // A link cannot leave its place: OK only lets the user pick another end, and anything else ends
  // the command.
  if (!SamePlace(sc, sr, c, r)) {
    const int answer = Ask(kOtherPlace, SystemString(kJumperText), kButtonsOkCancel);
    HighlightLinkEnds(0, sc, sr, c, r);
    if (answer == IDOK) ContinueJumperCommand();
    else EndLink();
    return;
  }
  const bool goOn = ConfirmDifferences(false, sc, sr, c, r);
  HighlightLinkEnds(0, sc, sr, c, r);
  if (!goOn) return;
  // Added only after every check and question, so a refused end leaves the entered line as it was.
  // It has to be in the list before CreateJumper, which writes the polyline from it.
  AddPoint(at, c, r, 0);
  CreateJumper(d.side, sc, sr, c, r);
  StartJumperCommand();
}

void RailStep() {
  int c = 0, r = 0;
  DrawPoint p{};
  if (!ReadLinkPoint(true, &c, &r, &p)) return;
  LinkInputState& in = LinkInput();
  if (!sheet::IsConnectPointCell(c, r)) {
    CornerPoint(true, p);
    return;
  }
  int pickedTerminals = 0, firstPicked = -1, lastPicked = -1;
  bool pickedBefore = false;
  unsigned char accumulated = 0;
  for (int i = 0; i < in.count; ++i) {
    if (in.picked[i][0] < 0) continue;
    ++pickedTerminals;
    if (firstPicked < 0) firstPicked = i;
    lastPicked = i;
    // Collects the sides closed by the terminals picked so far: 0 leaves both open, 2 forces the
    // first side and 1 the second. A cell that would close the remaining side is refused below, so
    // the value does not become 3.
    accumulated |= in.flags[i] & (kRailFirstTaken | kRailSecondTaken);
    if (in.picked[i][0] == c && in.picked[i][1] == r) pickedBefore = true;
  }
  // Corner points are not counted, so terminal A, terminal B, a corner and B again still counts as
  // picking the last terminal.
  const bool isLast = lastPicked >= 0 && in.picked[lastPicked][0] == c && in.picked[lastPicked][1] == r;
  if (pickedTerminals > 0) {
    const int fc = in.picked[firstPicked][0], fr = in.picked[firstPicked][1];
    if (!SamePlace(fc, fr, c, r)) {
      HighlightLinkInputCells(1);
      const int answer = Ask(kOtherPlace, SystemString(kRailText), kButtonsOkCancel);
      HighlightLinkInputCells(0);
      if (answer == IDOK) ContinueRailCommand();
      else EndLink();
      return;
    }
    HighlightLinkInputCells(1);
    const bool goOn = ConfirmDifferences(true, fc, fr, c, r);
    HighlightLinkInputCells(0);
    if (!goOn) return;
    // Only the last terminal may be picked again, which is how a rail is finished; an earlier one
    // is refused.
    if (pickedBefore && !isLast) {
      HighlightLinkInputCells(1);
      const int answer = Ask(kPickedBefore, "", kButtonsOkCancel);
      HighlightLinkInputCells(0);
      if (answer == IDCANCEL) EndLink();
      else ContinueRailCommand();
      return;
    }
  }

  const unsigned char flags = RailFlags(c, r);
  const bool twoCell = (flags & kRailTwoCell) != 0, side2 = (flags & kRailSide2Cell) != 0;
  // Read from the link fields again, because the taken bits in flags are also set for the side a
  // two-cell terminal does not offer at this cell.
  const bool firstTaken = FirstSideRail(c, r) != 0, secondTaken = SecondSideRail(c, r) != 0;
  int message = 0, second = 0;
  if (pickedTerminals == 0) {
    // A one-cell point is refused only when both sides have a rail, a two-cell terminal as soon as
    // the side of the picked cell has one.
    if (!twoCell && firstTaken && secondTaken) message = 357;
    else if (twoCell && side2 && secondTaken) message = 671;
    else if (twoCell && !side2 && firstTaken) message = 670;
  } else if (accumulated == 0) {
    if (!twoCell && firstTaken && secondTaken) message = 674;
    else if (twoCell && side2 && secondTaken) message = 669;
    else if (twoCell && !side2 && firstTaken) message = 668;
  } else if (accumulated == kRailSecondTaken) {
    // The rail must run on the first side.
    if (!twoCell && firstTaken) message = 675, second = 672;
    else if (twoCell && side2) message = 675, second = 667;
    else if (twoCell && firstTaken) message = 675, second = 668;
  } else {
    // The rail must run on the second side.
    if (!twoCell && secondTaken) message = 676, second = 673;
    else if (twoCell && side2 && secondTaken) message = 676, second = 669;
    else if (twoCell && !side2) message = 676, second = 666;
  }
  if (!message && MultiLevel(c, r)) message = kMultiLevel;
  if (message) {
    HighlightLinkInputCells(1);
    const int answer = second ? Ask(kComposedRail, ModuleString(message) + "\n" + ModuleString(second), kButtonsOkCancel)
                              : Ask(message, "", kButtonsOkCancel);
    HighlightLinkInputCells(0);
    if (answer == IDCANCEL) EndLink();
    else if (in.count == 0) StartRailCommand();
    else ContinueRailCommand();
    return;
  }
  // Tested before adding, so a rail that has reached the limit keeps its points and the pick is
  // dropped.
  if (in.count >= kMaxPoints) {
    MessageBeep(0);
    ContinueRailCommand();
    return;
  }
  AddPoint(CellPoint(c, r), c, r, flags);
  // The count was taken before this pick: with A, B, B the third pick finds 2 and finishes the
  // rail. The repeated terminal is by then in the list a second time.
  if (pickedTerminals >= 2 && isLast) {
    // The second side is taken only when some terminal closed the first one; with both sides open
    // the rail goes on the first.
    const int side = accumulated == kRailFirstTaken && !(flags & kRailSecondTaken) ? 1 : 0;
    CreateRail(side);
    StartRailCommand();
    return;
  }
  ContinueRailCommand();
}

// Checks the cells again by itself and beeps without changing anything when one is no connection
// point, already has a jumper on this side or lies in another place.
void CreateJumper(int side, int startColumn, int startRow, int endColumn, int endRow) {
  auto jumperOf = [side](int c, int r) { return SideJumper(side, c, r); };
  if (!sheet::IsConnectPointCell(startColumn, startRow) || !sheet::IsConnectPointCell(endColumn, endRow) ||
      jumperOf(startColumn, startRow) || jumperOf(endColumn, endRow) ||
      !SamePlace(startColumn, startRow, endColumn, endRow)) {
    MessageBeep(0);
    return;
  }
  // Looked up before any cell is changed, so running out of numbers leaves both terminals
  // untouched.
  const int n = LowestFreeLinkNumber(kJumperGraphicBase);
  if (!n) {
    ShowModuleMessage(kNoFreeNumber);
    return;
  }
  SetCellJumperNumber(side, startColumn, startRow, n);
  SetCellJumperNumber(side, endColumn, endRow, n);
  // The graphic type holds the number just written into both cells, which ties the line to its
  // terminals: number 3 gives the jumper base + 3.
  WriteLinkPolyline(kJumperGraphicBase + n, SideStyle(false, side));
  // Drawn again only now, when the cells hold their new numbers.
  RedrawCellAndPartner(3, startColumn, startRow);
  RedrawCellAndPartner(3, endColumn, endRow);
}

void CreateRail(int side) {
  const LinkInputState& in = LinkInput();
  auto railOf = [side](int c, int r) { return SideRail(side, c, r); };
  int first = -1;
  // The whole list is checked before any number is written. The terminal that finished the rail is
  // in it twice, and would be refused at its second entry if numbers were set in this loop.
  for (int i = 0; i < in.count; ++i) {
    const int c = in.picked[i][0], r = in.picked[i][1];
    if (c < 0 || r < 0) continue;
    const bool ok = sheet::IsConnectPointCell(c, r) && !railOf(c, r) &&
                    (first < 0 || SamePlace(in.picked[first][0], in.picked[first][1], c, r));
    if (!ok) {
      MessageBeep(0);
      return;
    }
    if (first < 0) first = i;
  }
  if (first < 0) {
    MessageBeep(0);
    return;
  }
  const int n = LowestFreeLinkNumber(kRailGraphicBase);
  if (!n) {
    ShowModuleMessage(kNoFreeNumber);
    return;
  }
  for (int i = 0; i < in.count; ++i) {
    const int c = in.picked[i][0], r = in.picked[i][1];
    if (c < 0 || r < 0) continue;
    // The repeated last terminal simply gets the same number a second time.
    SetCellRailNumber(side, c, r, n);
    RedrawCellAndPartner(3, c, r);
  }
  // The corner points have no cell to number but are part of the line written here.
  WriteLinkPolyline(kRailGraphicBase + n, SideStyle(true, side));
}

}  // namespace schemora
