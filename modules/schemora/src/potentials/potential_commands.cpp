// The potential commands of a circuit sheet (see potential_commands.h).
#include "potential_commands.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "cell_potential_editor.h"
#include "cell_potentials.h"
#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/sqlite/sqlite_layer.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "grid/cell_pick.h"
#include "libs/sheet/cell_bits.h"
#include "grid/connect_targets.h"
#include "grid/highlight_markers.h"
#include "host/drawing_host.h"
#include "potential_context.h"
#include "potential_copy.h"
#include "potential_lists.h"
#include "potential_search_dialog.h"
#include "potential_signs.h"
#include "search_steps.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "sign_dialog_state.h"
#include "wires/wire_engine.h"

namespace schemora {

using namespace sheet;

namespace {

// Shared by the place and modify picks; the delete pick shows 364 instead.
constexpr int kPlacePrompt = 361, kDeletePrompt = 364;
constexpr int kCellTakenMessage = 370;
constexpr int kNoSignQuestion = 282;
constexpr int kDeleteQuestion = 365;
constexpr uint32_t kHaloBlocked = 65536;
constexpr uint32_t kHaloSymbolOrigin = 131072;
constexpr int32_t kMenuTargetShown = 262144;
constexpr int kCodeDeviceCableMark = 502, kCodeCableMark = 504, kCodePageConnection = 506, kCodeBusLabel = 510;
constexpr int kModeWithinPlace = 1024;
constexpr int kTargetDrawValue = 200;
// Set as a group before a jump. GoToChosenPotencial clears 0x200 and 0x400 again on its way out
// and leaves 0x1000 set.
constexpr int32_t kHostGoingTo = 0x200 | 0x400 | 0x1000;
constexpr int kFoundMarker = 11;

// The mask drops bit 0, so the result is an even number from 0 to 510: a stored 503 reads as 502.
// The kCode constants compared with it must therefore be even.
int CellCode(int c, int r) { return static_cast<int>(LeirOf(c, r) & 0x1FEu); }
bool IsSymbolCell(int c, int r) { return (HaloOf(c, r) & kHaloElement) != 0; }
bool IsPageConnectionCell(int c, int r) { return IsLinkPageConnectCell(c, r); }
bool IsBusWireCell(int c, int r) { return IsLinkBusWireCell(c, r); }

// Bit 2 of a cell is its wire to the right and bit 1 its wire to the next row, so the left and
// upper sides are read from the neighbour. Cells in the outer columns have no wire through them,
// and the range test must come before c - 1 is read.
bool HorizontalWireThrough(int c, int r) {
  return c > 0 && c < kGridColumns - 1 && (KiegOf(c - 1, r) & 2) && (KiegOf(c, r) & 2);
}
bool VerticalWireThrough(int c, int r) { return r > 0 && r < kGridRows - 1 && (KiegOf(c, r) & 1) && (KiegOf(c, r - 1) & 1); }
bool IsWireCrossing(int c, int r) { return HorizontalWireThrough(c, r) && VerticalWireThrough(c, r); }
// A step counts when ClassifyWireStep gives back the very direction asked for; one match among the
// four is enough. Cells without a first wire direction are ruled out before the loop.
bool IsOnDiagonalWire(int c, int r) {
  if (GetCellFirstWireDirection(c, r) == 0) return false;
  for (int d : {4, 8, -4, -8})
    if (ClassifyWireStep(c, r, d) == d) return true;
  return false;
}
// True for a wire on any one of the four sides, so a wire's end cell passes here although the two
// "through" tests refuse it.
bool WireTouches(int c, int r) {
  return (c > 0 && (KiegOf(c - 1, r) & 2)) || (KiegOf(c, r) & 2) || (r < kGridRows - 1 && (KiegOf(c, r) & 1)) ||
         (r > 0 && (KiegOf(c, r - 1) & 1));
}

using Target = CellLinkTarget;

// Where a page connection or bus wire at the cell leads, when it leads anywhere.
Target CellTarget(int c, int r) { return CellLinkTargetOf(c, r); }

// Written by the two cursor functions as a side effect and read by Track straight after. Each
// pointer move starts with an empty target, because PlaceCursorForCell can return without
// assigning it.
Target g_lastTarget;

// The common frame of both rubber-band callbacks: the hit cleared, the cell under the pointer
// judged, the cursor set and the target noted.
void Track(int flags, bool place) {
  // The old hit and the menu bit go first, so nothing of the last target remains once the pointer
  // has moved off it.
  ClearSearchHit();
  ApplDllVezMu* host = Host();
  if (host) host->menu_state_bits &= ~kMenuTargetShown;
  rubber_no(flags);
  DrawPoint pointer{};
  GetRubPoint(&pointer);
  int c = 0, r = 0;
  PointToPageGridCell(pointer.x, pointer.y, &c, &r);
  g_lastTarget = Target();
  const char* cursor = place ? PlaceCursorForCell(c, r, pointer) : ExistingSignCursorForCell(c, r);
  // One remembered cursor serves both picks; the host is called only when the wanted cursor
  // differs from it.
  static HCURSOR current = nullptr;
  HCURSOR wanted = PointingCursor(cursor);
  if (wanted != current) {
    current = wanted;
    SetPointInputCursor(wanted);
  }
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  const Target& t = g_lastTarget;
  if (t.has) {
    if (s) s->pointInputOption = kTargetDrawValue;
    PotencialSearchHit& hit = SearchHit();
    hit.field = t.field;
    hit.page = t.page;
    // Field and page are noted in any case, but the point only for a field of 1 to 255 and a
    // positive page; otherwise x and y keep their cleared values.
    if (t.field >= 1 && t.field <= 255 && t.page > 0) PageGridCellToPoint(t.column, t.row, &hit.x, &hit.y);
    if (host) host->menu_state_bits |= kMenuTargetShown;
  } else if (s) {
    s->pointInputOption = 0;
  }
}

// With the potential model off no pick is started, and so no step callback follows from here.
void StartPick(int command, int prompt, DrawRubberProc echo, DrawStepProc step, int flag) {
  if (TestProjectModeFlags(0) == 0) return;
  StartCellPick(command, prompt, step, echo, flag);
}

bool PickedCell(int command, int* column, int* row, DrawPoint* point) {
  return ReadPickedCell(command, column, row, point);
}

const SystemStateBlock* SystemState() {
  const Ond* ond = TheOnd();
  return ond ? ond->system_state : nullptr;
}

// A pick beside any sign: question 282 with messages on (2 ends the command), else a beep.
bool NoSignEndsCommand() {
  // False tells the step to start its pick again. Without a system state the beep is used, as with
  // messages off.
  const SystemStateBlock* s = SystemState();
  if (s && s->system_messages) {
    if (StrovanBoxQuestion(MainWindow(), Resources(), kNoSignQuestion, "", 32, 1) == 2) {
      EnabledToolBarAll();
      return true;
    }
    return false;
  }
  MessageBeep(0);
  return false;
}

}  // namespace

// The tests run from the strongest reason to the weakest and the first match decides. Besides the
// name returned, g_lastTarget is filled for page connections and bus wires, which Track turns into
// the search hit.
const char* PlaceCursorForCell(int c, int r, const DrawPoint& pointer) {
  if (!OnGrid(c, r)) return "BadCursor";
  if (HaloOf(c, r) & kHaloBlocked) return "BadCursor";
  if (IsPageConnectionCell(c, r)) {
    // A page connection without a wire value, or one with the field connection bit, takes a sign
    // itself. Any other shows the direction of its target, and takes a sign only when it leads
    // nowhere.
    if (WireOf(c, r) == 0 || (KiegOf(c, r) & kKiegFieldConnection)) return "OkCursor";
    g_lastTarget = CellTarget(c, r);
    return g_lastTarget.has ? g_lastTarget.cursor : "OkCursor";
  }
  if (IsBusWireCell(c, r) || IsRightOfBusWireCell(c, r)) {
    g_lastTarget = CellTarget(c, r);
    return g_lastTarget.has ? g_lastTarget.cursor : "BadCursor";
  }
  if (IsPlainCableMarkCell(c, r) ||
      (IsSymbolCell(c, r) && CellCode(c, r) == kCodeDeviceCableMark && (HaloOf(c, r) & kHaloSymbolOrigin)))
    return "OkCursor";
  // A crossing is wired on all four sides and would pass the WireTouches test below, so it has to
  // be turned away before it.
  if (IsWireCrossing(c, r) || IsOnDiagonalWire(c, r)) return "BadCursor";
  // The cursor agrees with the click: a drawn line of a wire type (800000..800127) is accepted.
  if (!WireTouches(c, r) && !WireLineAtPoint(pointer)) return "BadCursor";
  if (TestProjectModeFlags(kModeWithinPlace) && IsWireWithinOnePlace(c, r, true)) return "BadCursor";
  return "OkCursor";
}

const char* ExistingSignCursorForCell(int c, int r) {
  if (!OnGrid(c, r)) return "BadCursor";
  // The target is looked up before the sign test, so a cell with both a sign and a link shows
  // OkCursor and still hands its target to Track.
  g_lastTarget = CellTarget(c, r);
  if (HasCellPotencialSign(c, r)) return "OkCursor";
  return g_lastTarget.has ? g_lastTarget.cursor : "BadCursor";
}

// Plain cable marks are accepted before the symbol test, which would otherwise judge them by code.
// A symbol cell is decided by its code alone: 502, 504, 506 and 510 give 0, any other gives 2.
// Cells without a symbol then go through the blocked, bus wire, crossing and wire tests.
int CheckSignPlaceCell(int c, int r, const DrawPoint& point) {
  if (!OnGrid(c, r)) return 1;
  if (IsPlainCableMarkCell(c, r)) return 0;
  if (IsSymbolCell(c, r)) {
    const int code = CellCode(c, r);
    return code == kCodeDeviceCableMark || code == kCodeCableMark || code == kCodePageConnection ||
                   code == kCodeBusLabel
               ? 0
               : 2;
  }
  if ((HaloOf(c, r) & kHaloBlocked) || IsBusWireCell(c, r) || IsRightOfBusWireCell(c, r)) return 2;
  if (IsWireCrossing(c, r) || IsOnDiagonalWire(c, r)) return 1;
  if (!WireTouches(c, r) && !WireLineAtPoint(point)) return 1;
  return 0;
}

void TrackPotencialSignPlacePoint(int flags) { Track(flags, true); }
void TrackPotencialSignPoint(int flags) { Track(flags, false); }

// The pick and its step form a loop: the step handles one cell and calls this again, until a step
// returns early.
void StartPlacePotencialSign() {
  StartPick(kPlaceSignCommand, kPlacePrompt, TrackPotencialSignPlacePoint, PlacePotencialSignStep, 1);
}
void StartModifyPotencialSign() {
  StartPick(kModifySignCommand, kPlacePrompt, TrackPotencialSignPoint, ModifyPotencialSignStep, 1);
}
void StartDeletePotencialSign() {
  StartPick(kDeleteSignCommand, kDeletePrompt, TrackPotencialSignPoint, DeletePotencialSignStep, 0);
}

// When no cell can be read the step ends without a new pick. A refused cell only beeps or shows
// its message, and the pick goes on; a dialog result of 1 releases the toolbar and ends the loop.
void PlacePotencialSignStep() {
  int c = 0, r = 0;
  DrawPoint p{};
  if (!PickedCell(kPlaceSignCommand, &c, &r, &p)) return;
  switch (CheckSignPlaceCell(c, r, p)) {
    case 1: MessageBeep(0); break;
    case 2: ShowSystemMessageOrBeep(kCellTakenMessage); break;
    default:
      if (SetCellPotencialSign(c, r, 1, 0) == 1) {
        EnabledToolBarAll();
        return;
      }
  }
  StartPlacePotencialSign();
}

// A cell without a sign is not an error: NoSignEndsCommand decides whether the pick goes on. The
// dialog's 1 ends the command as it does when placing.
void ModifyPotencialSignStep() {
  int c = 0, r = 0;
  if (!PickedCell(kModifySignCommand, &c, &r, nullptr)) return;
  if (HasCellPotencialSign(c, r)) {
    if (SetCellPotencialSign(c, r, 1, 0) == 1) {
      EnabledToolBarAll();
      return;
    }
  } else if (NoSignEndsCommand()) {
    return;
  }
  StartModifyPotencialSign();
}

// An answer that merely keeps the sign returns 0 from DeleteCellPotencialSign, so the pick starts
// again; only a cancel, 1, ends it.
void DeletePotencialSignStep() {
  int c = 0, r = 0;
  if (!PickedCell(kDeleteSignCommand, &c, &r, nullptr)) return;
  if (HasCellPotencialSign(c, r)) {
    if (DeleteCellPotencialSign(c, r, 0) == 1) {
      EnabledToolBarAll();
      return;
    }
  } else if (NoSignEndsCommand()) {
    return;
  }
  StartDeletePotencialSign();
}

int SetCellPotencialSign(int column, int row, int modeValue, int flag) {
  if (TestProjectModeFlags(0) == 0 || !OnGrid(column, row)) return 0;
  if (flag == 0) {
    // The mode goes into the shared editor state, so it must be set before EditCellPotencial runs.
    SignEditor().modeValue = modeValue;
    return EditCellPotencial(MainWindow(), column, row) == 7 ? 1 : 0;
  }
  // The row comes before the sign bit: after a reported failure the cell is left unmarked and the
  // page unchanged. This path returns 0 either way, so the caller cannot tell failure from
  // success.
  if (CreateCellPotencial(column, row, true)) return 0;
  SetCellBits(Plane::Kieg, column, row, kKiegPotentialSign, kKiegPotentialSign);
  MarkLogicalPageChanged();
  set_draw_maszk(1);
  DrawCellPotencialSign(3, column, row);
  return 0;
}

int DeleteCellPotencialSign(int column, int row, int flag) {
  if (TestProjectModeFlags(0) == 0 || !OnGrid(column, row)) return 0;
  if (flag == 0) {
    // The sign is drawn highlighted while the question stands and drawn normally again before the
    // answer is looked at, so a kept sign looks as before.
    SetHighLight();
    DrawCellPotencialSign(3, column, row);
    SetDrawLight();
    const SystemStateBlock* s = SystemState();
    // With questions off, or without a system state, the answer is 1 and the deletion goes ahead.
    // Of the box's answers 2 (cancel) ends the command, 7 (no) keeps the sign, and others delete.
    const int answer = s && s->confirm_questions ? StrovanBoxQuestion(MainWindow(), Resources(), kDeleteQuestion, "", 16, 3) : 1;
    DrawCellPotencialSign(3, column, row);
    if (answer == 2) return 1;
    if (answer == 7) return 0;
  }
  // The sign is drawn with mask 0 while the cell still has its bit and id; after
  // DeleteCellPotencial there would be nothing left to draw from. The mask must go back to 1 for
  // later drawing.
  set_draw_maszk(0);
  DrawCellPotencialSign(3, column, row);
  set_draw_maszk(1);
  DeleteCellPotencial(column, row);
  // The page counts as changed only when the sign bit has really gone, so a deletion that left it
  // in place does not mark the page.
  if (!(CellWord(Plane::Kieg, column, row) & kKiegPotentialSign)) MarkLogicalPageChanged();
  return 0;
}

// With a wire on the left the answer is yes unless the other three sides are wired too: left,
// right and up keep the sign, all four lose it. Without a left wire any other side is enough, and
// only a cell with no grid wire is tested for a drawn line.
bool BlockCellKeepsSign(int c, int r) {
  const uint32_t own = KiegOf(c, r);
  if (c >= 1 && c <= 78 && (KiegOf(c - 1, r) & 2)) {
    const bool fourSides = r >= 1 && r <= 48 && (own & 2) && (own & 1) && (KiegOf(c, r - 1) & 1);
    return !fourSides;
  }
  if ((own & 2) || ((own & 1) && r <= 48) || (r >= 1 && (KiegOf(c, r - 1) & 1))) return true;
  DrawPoint p;
  PageGridCellToPoint(c, r, &p.x, &p.y);
  return WireLineAtPoint(p);
}

// Every row of the area is copied in one transaction of the project database (one commit for
// the block instead of one per row); a cell whose copy fails loses its sign, the others keep
// theirs, and what was copied is committed.
void CopyBlockAreaPotencials(int firstColumn, int lastRow, int lastColumn, int firstRow) {
  // The parameters run first column, last row, last column, first row, so the row loop starts from
  // the last one.
  if (TestProjectModeFlags(0) == 0) return;
  const bool transaction = BeginSqliteTransaction(0) == SQLITE_OK;
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      // The area may reach beyond the sheet; such cells are skipped before any plane is read.
      if (!OnGrid(c, r) || !(KiegOf(c, r) & kKiegPotentialSign)) continue;
      const int id = static_cast<int32_t>(CellWord(Plane::Term, c, r));
      // The cell still carries the id of the source, so its sign is drawn with mask 0 before the
      // id is replaced by that of the copy.
      set_draw_maszk(0);
      DrawCellPotencialSign(3, c, r);
      set_draw_maszk(1);
      int copy = 0;
      if (BlockCellKeepsSign(c, r) && id > 0) copy = CopyPotencialRow(MainWindow(), c, r, id, CurrentPageNumber(), 1);
      if (copy > 0) {
        SetCellWord(Plane::Term, c, r, static_cast<uint32_t>(copy));
        DrawCellPotencialSign(3, c, r);
      } else {
        // Bit and id are cleared together; a leftover id would keep the cell tied to the source's
        // row.
        SetCellBits(Plane::Kieg, c, r, kKiegPotentialSign, 0);
        SetCellWord(Plane::Term, c, r, 0);
      }
      MarkLogicalPageChanged();
    }
  if (transaction) CommitSqliteTransaction(0);
}

// One transaction for the page, as for a block.
void CopyPagePotencials(HWND owner, int page) {
  if (TestProjectModeFlags(0) == 0) return;
  // When the transaction cannot be started the copies are still made, and the commit at the end is
  // left out.
  const bool transaction = BeginSqliteTransaction(0) == SQLITE_OK;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!(KiegOf(c, r) & kKiegPotentialSign)) continue;
      const int id = static_cast<int32_t>(CellWord(Plane::Term, c, r));
      // Unlike a block copy, names and numbers stay as they are (rename 0), no wires are tested
      // and nothing is redrawn. The signs come from the current planes, while the new rows are
      // placed on the given page.
      const int copy = id > 0 ? CopyPotencialRow(owner, c, r, id, page, 0) : 0;
      if (copy > 0) {
        SetCellWord(Plane::Term, c, r, static_cast<uint32_t>(copy));
      } else {
        SetCellBits(Plane::Kieg, c, r, kKiegPotentialSign, 0);
        SetCellWord(Plane::Term, c, r, 0);
      }
      MarkLogicalPageChanged();
    }
  if (transaction) CommitSqliteTransaction(0);
}

void GoToChosenPotencial() {
  // Taken by value, so a change to the shared hit while pages are opened cannot move the goal.
  const PotencialSearchHit hit = SearchHit();
  if (!hit.chosen()) return;
  ApplDllVezMu* host = Host();
  if (host) host->host_flags |= kHostGoingTo;
  int c = 0, r = 0;
  PointToPageGridCell(hit.x, hit.y, &c, &r);
  if (hit.field != CurrentFieldNumber()) {
    // The hit's field and page opened as a page link's jump opens them; the field stays as it
    // was when the hit's field cannot be opened.
    if (!OpenFieldPage(hit.field, hit.page)) {
      if (host) host->host_flags &= ~(0x200 | 0x400);
      return;
    }
  } else if (hit.page != CurrentPageNumber()) {
    PlanStateRecord* plan = PlanState();
    // The save must precede the new page number: CurrentPageNumber reads the plan state, so
    // afterwards the old sheet would be stored under the new number.
    SaveCurrentPlanPage(CurrentPageNumber());
    if (plan) {
      plan->current_page = static_cast<int16_t>(hit.page);
      plan->change_marker = 1;
    }
    LoadPlanPage(hit.page);
    SetDrawingSize();
    ViewSet();
    SetSrollButtom();
    UpdatePageNavigationButtons();
  }
  // Reached for all three cases: another field, another page of this field, or the page already
  // open, where only the highlight and marker are added.
  DrawCellRangeHighlight(c, r, c, r, -2.5, -2.5, 2.5, 2.5, 1, 1, 1);
  AddCellHighlightMarker(kFoundMarker, c, r);
  WindowRedraw();
  if (host) host->host_flags &= ~(0x200 | 0x400);
}

void PotencialSignSearchCommand() {
  if (TestProjectModeFlags(0) == 0) return;
  PressedToolBar(kSearchSignCommand);
  ClearHighlightMarkers(0);
  const int result = RunPotencialSearchDialog(MainWindow());
  // The toolbar is released before the jump, whatever the dialog returned.
  EnabledToolBarAll();
  if (result == IDOK) GoToChosenPotencial();
}

}  // namespace schemora
