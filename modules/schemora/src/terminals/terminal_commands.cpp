// The terminal placing, deleting and modifying commands (see terminal_commands.h).
#include "terminals/terminal_commands.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "libs/sheet/connect_point_drawing.h"
#include "grid/grid_point_input.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "terminals/connect_points.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_links.h"
#include "terminals/terminal_modify.h"
#include "terminals/wire_line_steps.h"

namespace schemora {

// Places, deletes and modifies single connection points in rounds: a start function sets up the
// point input, and the step function reads the answer, acts and starts the next round until an
// answer ends the command. PlaceKind() is shared by the placing start, the rubber preview and
// SorkapocsEltarol. StartTerminalPlaceCommand has to fill it before the other two run, as neither
// of them checks it. Deleting and modifying keep no state here; they pass the picked cell straight
// on.
TerminalPlaceKind& PlaceKind() {
  static TerminalPlaceKind kind;
  return kind;
}

namespace {

constexpr int kPlaceCommand = 13024, kDeleteCommand = 10118, kModifyCommand = 10109;
constexpr int kPlacePrompt = 610, kPickPrompt = 366;
constexpr int32_t kMenuCommandRunning = 0x80;
constexpr int kSymbolClass = 3, kConnectClass = 1;

// The placing command's remembered kind, the current field's byte first; a junction or screw
// point, or a terminal of an entry no longer in use, is forgotten. 0 when nothing is remembered.
int RememberedPlaceKind() {
  ProjectSettingsRecord* s = Settings();
  if (!s) return 0;
  const int field = s->current_field;
  // The current field's own byte replaces the common one; field 1 uses index 0. With a field
  // outside 1 to 255 the common byte is taken as it stands.
  if (field >= 1 && field <= 255) s->terminal_slot_kind[0] = s->per_field_slot_kind[0][field - 1];
  const int kind = s->terminal_slot_kind[0];
  // The stored value is the type plus one, so that 0 can mean nothing remembered. Stored 5 is type
  // 4 and strip-list entry 2; stored 1 and 2 are types 0 and 1 and have no entry.
  const int entry = kind - 3;
  // The tests for small and large kinds must stay ahead of the array access, as they keep the
  // index within the list.
  const bool stale = kind > 0 && (kind <= 2 || entry >= ::kTerminalStrips || common::PlanData().strips.order[entry] <= 0);
  if (!stale) return kind;
  // Both copies are cleared, else the field's byte would bring the stale kind back at the next
  // start.
  s->terminal_slot_kind[0] = 0;
  if (field >= 1 && field <= 255) s->per_field_slot_kind[0][field - 1] = 0;
  s->change_marker = 1;
  return 0;
}

void BuildPlaceChain() {
  ProcessClear();
  StartGridPointInput(TerminalPlaceRubber, kPlacePrompt, Resources(), 0, 1);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(SorkapocsEltarol, nullptr, 0, nullptr, 0);
  PressedToolBar(kPlaceCommand);
  if (ApplDllVezMu* host = Host()) {
    host->menu_state_bits |= kMenuCommandRunning;
    host->running_command_id = kPlaceCommand;
  }
  CommandProcessing();
}

bool Animated() {
  int32_t value = 0, fallback = 0;
  ReadUserIniInt("AnimateCursor", "IsAnimate", &value, &fallback, 0, 1);
  return value != 0;
}

void SetCursorNamed(const char* name) { SetPointInputCursor(LoadCursorA(Resources(), name)); }

// The preview of the current kind at the cursor cell.
void DrawPlacePreview(int column, int row) {
  const TerminalPlaceKind& k = PlaceKind();
  const bool animated = Animated();
  // The partner cell starts as the cursor cell and is used further down just when the evaluation
  // gives 1, a two-cell terminal. A negative result draws no preview at all.
  int pc = column, pr = row;
  const int evaluated = EvaluateConnectPointCell(k.type, k.options, column, row, 0, &pc, &pr);
  if (evaluated < 0) {
    if (animated) SetCursorNamed("BadCursor");
    return;
  }
  if (animated) SetCursorNamed("OkCursor");
  DrawConnectPointMarkAtCell(1, column, row, k.type, k.stripIndex, static_cast<int>(k.options), 1);
  if (evaluated == 1) {
    DrawTwoCellTerminalSymbol(1, CellX(column), CellY(row), k.type - 2, (k.options & kOptionTwoCellHorizontal) != 0,
                              (k.options & kOptionTwoCellReversed) != 0, 1);
    DrawConnectPointMarkAtCell(1, pc, pr, k.type, k.stripIndex, 0, 0);
  }
}

}  // namespace

void StartTerminalPlaceCommand() {
  TerminalPlaceKind& k = PlaceKind();
  const int kind = RememberedPlaceKind();
  const ProjectSettingsRecord* s = Settings();
  if (kind > 0 && s) {
    // Undoes the plus one of the stored value: remembered 3 places type 2.
    k.type = kind - 1;
    k.stripIndex = static_cast<int8_t>(s->terminal_slot_strip[0]);
    // Copied bit for bit, so the settings field must hold at least the four bytes of the options.
    memcpy(&k.options, &s->place_terminal_options, sizeof k.options);
  } else {
    // Leaving the box without a choice frees the toolbar and builds no chain, so the command ends
    // here.
    if (!ShowSorkapocsValasztBox(MainWindow(), 0)) {
      EnabledToolBarAll();
      return;
    }
    const LastTerminalChoiceState& c = LastTerminalChoice();
    k.type = c.kind;
    k.stripIndex = c.stripNumber;
    k.options = static_cast<uint32_t>(c.options);
  }
  BuildPlaceChain();
}

void TerminalPlaceRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.013");
    return;
  }
  // One call may carry both flags; the old preview has to go before the new one is drawn.
  if (flags & DC_RUBBER_ERASE) PasteRubberReDraw(flags);
  if (!(flags & DC_RUBBER_DRAW)) return;
  rubber_no(0);
  DrawPoint p{};
  GetRubPoint(&p);
  SnapPointToGridCell(&p.x, &p.y);
  int c = 0, r = 0;
  PointToPageGridCell(p.x, p.y, &c, &r);
  SetDrawMask(kMaskDraw);
  SetScreenDrawFlag(1);
  SetHighLight();
  DrawPlacePreview(c, r);
  SetDrawLight();
}

void StartTerminalDeleteCommand() { StartCellPick(kDeleteCommand, kPickPrompt, TerminalDeleteStep); }

void TerminalDeleteStep() {
  int c = 0, r = 0;
  // Without a picked cell the step returns before the restart, which is what ends the repeating
  // command.
  if (!ReadPickedCell(kDeleteCommand, &c, &r)) return;
  if (sheet::IsConnectPointCell(c, r)) DeleteConnectPointAtCell(c, r);
  else MessageBeep(0);
  StartTerminalDeleteCommand();
}

void StartTerminalModifyCommand() { StartCellPick(kModifyCommand, kPickPrompt, TerminalModifyStep); }

void TerminalModifyStep() {
  int c = 0, r = 0;
  if (!ReadPickedCell(kModifyCommand, &c, &r)) return;
  if (!sheet::IsConnectPointCell(c, r)) {
    MessageBeep(0);
    StartTerminalModifyCommand();
    return;
  }
  // A result of 0 ends the command, while other results go on to the next pick.
  if (ModifyCellTerminal(c, r, 1) == 0) {
    EnabledToolBarAll();
    return;
  }
  StartTerminalModifyCommand();
}

}  // namespace schemora

void SorkapocsEltarol(void) {
  using namespace schemora;
  DrawPoint p{};
  const int code = ReadStepAnswer(&p);
  // Answer 200 begins the command anew and so reads the remembered kind again; answers other than
  // 200 and 1 end it.
  if (code == 200) {
    StartTerminalPlaceCommand();
    return;
  }
  if (code != 1) {
    EnabledToolBarAll();
    return;
  }
  int c = 0, r = 0;
  PointToPageGridCell(p.x, p.y, &c, &r);
  const int cellClass = sheet::GetCellConnectKind(c, r, 0);
  // Both flags must be set: a connection point that belongs to an element is not replaced, a plain
  // one may be.
  const bool symbolPoint = (HaloOf(c, r) & (kHaloConnectPoint | kHaloElement)) == (kHaloConnectPoint | kHaloElement);
  // The low 28 bits alone count as links: 0x10000000 is not linked, 0x00000001 is.
  const bool linked = (WireOf(c, r) & 0x0FFFFFFFu) != 0;
  if (cellClass == kSymbolClass || (cellClass == kConnectClass && (symbolPoint || linked))) {
    MessageBeep(0);
  } else {
    const TerminalPlaceKind& k = PlaceKind();
    PlaceConnectPointAtCell(k.type, k.stripIndex, k.options, c, r);
  }
  // The next round follows a refused cell too, and it keeps the kind in PlaceKind() without
  // reading the settings again.
  BuildPlaceChain();
}
