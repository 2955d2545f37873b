// The terminal links box and link deletion (see links_box.h).
#include "terminals/links_box.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/plane_geometry.h"
#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_questions.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "terminals/connect_points.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_links.h"

namespace schemora {

namespace {

// Lets the user choose which jumpers and rails of a terminal go, and deletes a single link picked
// by its cell or by its line. The box works on the shared LinkRemoval state: a switch changes the
// state, then FillTerminalLinksDlg rebuilds the controls from it, and the box itself deletes
// nothing but returns the answer. The delete command runs as a loop: StartLinkDeleteCommand asks
// for a cell, and LinkDeleteStep handles the pick and starts it again. A single link is
// highlighted, confirmed, drawn normally again and then removed from both the cells and the
// drawing.
constexpr int kLinkDeleteCommand = 10120;
constexpr int kPickPrompt = 366;
constexpr int kConfirmDelete = 365;
constexpr int kMessageNoLink = 117, kMessageNoOtherEnd = 118;
constexpr int kDeleteTerminalLabel = 1108, kDeleteTerminalCheck = 32105;
// The four switches have consecutive numbers in slot order, so 32103 is slot 2, the first-side
// rail. The order must match the arrays below and the numbers and remove fields of the state.
constexpr int kFirstLinkCheck = 32101;
// Per link slot (first-side jumper, second-side jumper, first-side rail, second-side rail).
constexpr int kLinkTextControls[4] = {10312, 10332, 10311, 10331};
constexpr int kLinkTextStrings[4] = {182, 206, 211, 212};
constexpr int kDeleteAskString = 213, kDeleteMarkedString = 214;

struct LinksBoxTexts {
  bool loaded = false;
  char links[4][48] = {"Rövidzárt!..............................", "Rövidzárt!..............................",
                       "Sínezett................................", "Sínezett..............................."};
  char ask[32] = "Törlés?........";
  char marked[32] = "Törlés !!!........";
};
LinksBoxTexts& Texts() {
  static LinksBoxTexts texts;
  // The built-in texts serve while there is no resource module; the loaded flag is set only once
  // there is one, so a later call tries again.
  if (!texts.loaded && Resources()) {
    texts.loaded = true;
    for (int i = 0; i < 4; ++i) LoadStringA(Resources(), kLinkTextStrings[i], texts.links[i], sizeof texts.links[i]);
    LoadStringA(Resources(), kDeleteAskString, texts.ask, sizeof texts.ask);
    LoadStringA(Resources(), kDeleteMarkedString, texts.marked, sizeof texts.marked);
  }
  return texts;
}

bool LinkExists(int slot) { return LinkRemoval().numbers[slot] > 0; }

bool AnyExistingChecked() {
  for (int i = 0; i < 4; ++i)
    if (LinkExists(i) && LinkRemoval().remove[i]) return true;
  return false;
}

// With no existing link this is true, while AnyExistingChecked is then false.
bool AllExistingChecked() {
  for (int i = 0; i < 4; ++i)
    if (LinkExists(i) && !LinkRemoval().remove[i]) return false;
  return true;
}

void Show(HWND dialog, int id, bool on) {
  if (HWND w = GetDlgItem(dialog, id)) ShowWindow(w, on ? SW_SHOW : SW_HIDE);
}
void Enable(HWND dialog, int id, bool on) {
  if (HWND w = GetDlgItem(dialog, id)) EnableWindow(w, on ? TRUE : FALSE);
}

// The terminal-too decision follows the switch while every existing link is to go; a change
// draws the terminal highlighted or normal.
void UpdateDeleteDecision() {
  LinkRemovalState& s = LinkRemoval();
  // The user's switch is kept apart from the decision: with two links and one of them unticked the
  // decision falls to 0, and ticking it again brings it back without touching the terminal switch.
  const int decision = s.mayDeleteTerminal && s.deleteTerminal && AllExistingChecked() ? 1 : 0;
  // Without a change there is nothing to redraw, so refilling the dialog does not draw the
  // terminal again.
  if (decision == s.deleteDecision) return;
  s.deleteDecision = decision;
  if (decision) SetHighLight();
  RedrawLinkTerminal();
  if (decision) SetDrawLight();
}


// The link at slot highlighted (or normal) while its switch is on (off).
void ToggleLink(HWND dialog, int slot) {
  LinkRemovalState& s = LinkRemoval();
  if (!LinkExists(slot)) return;
  s.remove[slot] = !s.remove[slot];
  if (s.remove[slot]) SetHighLight();
  // The 0 means draw without deleting, in the highlight colour if the link was just marked and the
  // normal one if it was unmarked.
  DrawLinkLine(s.graphicTypes[slot], 0);
  if (s.remove[slot]) SetDrawLight();
  // One switch also affects the OK button, the terminal switch and the terminal's colour, so the
  // whole dialog is refilled.
  FillTerminalLinksDlg(dialog);
}

// The other end of the one jumper on the side, highlighted with the terminal; false when missing.
struct LinkEnds {
  int side = 0;
  bool jumper = false;
  int number = 0;
  // This stays false for a rail, and the position after it is meaningful only when it is true.
  bool otherFound = false;
  int otherColumn = 0, otherRow = 0;
};


// A rail may touch many cells, so the whole page is searched for its number on that side.
void DrawRailCells(int side, int number) {
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c)
      if (sheet::IsConnectPointCell(c, r) && SideRail(side, c, r) == number) RedrawCellAndPartner(3, c, r);
}

// The cells of the link drawn in the current colour.
void DrawLinkCells(const LinkEnds& l, int column, int row) {
  if (l.jumper) {
    RedrawCellAndPartner(3, column, row);
    if (l.otherFound) RedrawCellAndPartner(3, l.otherColumn, l.otherRow);
  } else {
    DrawRailCells(l.side, l.number);
  }
}

void FindOtherEnd(LinkEnds* l, int column, int row) {
  // A rail has no single other end. A jumper whose other end is missing gives a message, and the
  // callers carry on with the one known cell.
  if (!l->jumper) return;
  l->otherFound = FindOtherJumperEnd(l->side, l->number, column, row, &l->otherColumn, &l->otherRow);
  if (!l->otherFound) ShowSystemMessageOrBeep(kMessageNoOtherEnd);
}

// The link's number cleared in the cells that carry it.
void ClearLink(const LinkEnds& l, int column, int row) {
  // The other end is cleared on the same side as this one; a rail is cleared by its number instead
  // of by position.
  if (l.jumper) {
    SetCellJumperNumber(l.side, column, row, 0);
    if (l.otherFound) SetCellJumperNumber(l.side, l.otherColumn, l.otherRow, 0);
  } else {
    ClearRailEverywhere(l.side, l.number);
  }
}

// The line's graphic type is its kind's base plus the link number; DeleteLinkAtPoint does the
// reverse to get the number back from a line.
int LinkGraphicType(const LinkEnds& l) { return (l.jumper ? kJumperGraphicBase : kRailGraphicBase) + l.number; }

}  // namespace

void FillTerminalLinksDlg(HWND dialog) {
  LinkRemovalState& s = LinkRemoval();
  const LinksBoxTexts& t = Texts();
  for (int i = 0; i < 4; ++i) {
    const bool exists = LinkExists(i);
    SetDlgItemTextA(dialog, kLinkTextControls[i], exists ? t.links[i] : "");
    Enable(dialog, kFirstLinkCheck + i, exists);
    CheckDlgButton(dialog, kFirstLinkCheck + i, exists && s.remove[i] ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(dialog, kFirstLinkCheck + i, exists && s.remove[i] ? t.marked : t.ask);
  }
  Enable(dialog, IDOK, AnyExistingChecked());
  const bool option = s.mayDeleteTerminal != 0;
  Show(dialog, kDeleteTerminalLabel, option);
  Show(dialog, kDeleteTerminalCheck, option);
  // The terminal can go only with all its links, so this switch is usable only while each existing
  // link is ticked. Its tick stays visible when it is disabled.
  const bool allowed = option && AllExistingChecked();
  Enable(dialog, kDeleteTerminalLabel, allowed);
  Enable(dialog, kDeleteTerminalCheck, allowed);
  CheckDlgButton(dialog, kDeleteTerminalCheck, s.deleteTerminal ? BST_CHECKED : BST_UNCHECKED);
  UpdateDeleteDecision();
}

INT_PTR CALLBACK TerminalLinksDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogBesideCursor(dialog);
      FillTerminalLinksDlg(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // The range ends before 32105, the terminal switch, which is handled separately below.
      if (id >= kFirstLinkCheck && id < kFirstLinkCheck + 4) {
        ToggleLink(dialog, id - kFirstLinkCheck);
        return TRUE;
      }
      if (id == kDeleteTerminalCheck) {
        LinkRemovalState& s = LinkRemoval();
        s.deleteTerminal = !s.deleteTerminal;
        FillTerminalLinksDlg(dialog);
        return TRUE;
      }
      if (id == IDOK || id == IDCANCEL) {
        // Cancel does not restore the removal state, so the caller has to go by the result: 1 for
        // OK, 0 for cancel.
        EndDialog(dialog, id == IDOK ? 1 : 0);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

int TerminalLinksBox(HWND owner) {
  return static_cast<int>(DialogBoxParamA(Resources(), "TerminalAddDeleteBox", owner, TerminalLinksDlg, 0));
}

void DeleteLinksOfTerminal(int column, int row) {
  const int counts[4] = {FirstSideJumper(column, row), SecondSideJumper(column, row), FirstSideRail(column, row),
                         SecondSideRail(column, row)};
  int links = 0;
  LinkEnds l;
  for (int i = 0; i < 4; ++i) {
    if (counts[i] <= 0) continue;
    ++links;
    // The index gives kind and side: slot 3 is not a jumper and has side 1, the second-side rail.
    // Later slots overwrite earlier ones, so the result is used only when exactly one link was
    // counted.
    l.jumper = i < 2;
    l.side = i % 2;
    l.number = counts[i];
  }
  // Several links need a choice, which is left to AskRemoveTerminalLinks; the code below handles
  // exactly one.
  if (links > 1) {
    AskRemoveTerminalLinks(0, column, row, 0, column, row);
    return;
  }
  if (links == 0) {
    ShowSystemMessageOrBeep(kMessageNoLink);
    return;
  }
  FindOtherEnd(&l, column, row);
  SetHighLight();
  DrawLinkCells(l, column, row);
  // Whether the line was found is remembered, so that a link without a polyline can still be
  // cleared from its cells.
  const int found = DrawLinkLine(LinkGraphicType(l), 0);
  SetDrawLight();
  const int declined = AskConfirmDeclined(MainWindow(), kConfirmDelete);
  // The normal colour is restored before the answer is looked at, so a refusal leaves no
  // highlighting behind.
  if (found) DrawLinkLine(LinkGraphicType(l), 0);
  DrawLinkCells(l, column, row);
  if (declined) return;
  ClearLink(l, column, row);
  if (found) DrawLinkLine(LinkGraphicType(l), 1);
  if (l.jumper) {
    RedrawCellAndPartner(3, column, row);
    if (l.otherFound) RedrawCellAndPartner(3, l.otherColumn, l.otherRow);
  }
}

int DeleteLinkAtPoint(double x, double y) {
  const DrawPoint at{x, y};
  rewind_record();
  char* record = nullptr;
  int graphic = 0;
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_LINE) continue;
    const int g = GetGrafikType();
    const bool link = (g >= kJumperGraphicBase && g <= kJumperGraphicBase + kMostLinks) ||
                      (g >= kRailGraphicBase && g <= kRailGraphicBase + kMostLinks);
    if (!link) continue;
    // The record's address is taken before its data is read, to return to the same line after the
    // drawing and the question. The first line under the point wins.
    char* current = get_record_adress(DC_ADDRESS_CURRENT);
    if (!record_data_read(DC_REC_LINE) || !IsPointOnElementPolyline(&at)) continue;
    record = current;
    graphic = g;
    break;
  }
  if (!record) return 0;

  // The link is the jumper or rail of the polyline's first cell whose number is the line's.
  const ApplDllVezMu* host = Host();
  const DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  int column = 0, row = 0;
  // The element buffer still holds the line found by the loop, so its first point gives a cell of
  // the link.
  if (d) PointToPageGridCell(d->elementPoints[0].x, d->elementPoints[0].y, &column, &row);
  LinkEnds l;
  l.jumper = graphic < kRailGraphicBase;
  l.number = graphic - (l.jumper ? kJumperGraphicBase : kRailGraphicBase);
  // Side 1 is taken only if the second side alone carries the number. With number 4 on both sides,
  // or on neither, side 0 is used.
  l.side = l.jumper ? (SecondSideJumper(column, row) == l.number && FirstSideJumper(column, row) != l.number)
                    : (SecondSideRail(column, row) == l.number && FirstSideRail(column, row) != l.number);
  set_record_adress(record);
  record_data_read(DC_REC_LINE);
  SetHighLight();
  LineDraw(3);
  SetDrawLight();
  FindOtherEnd(&l, column, row);
  SetHighLight();
  DrawLinkCells(l, column, row);
  SetDrawLight();
  const int declined = AskConfirmDeclined(MainWindow(), kConfirmDelete);
  // The line is selected and read again, because the cells were drawn and the question asked since
  // it was last current.
  set_record_adress(record);
  record_data_read(DC_REC_LINE);
  if (!declined) {
    CommandTypeChange();
    set_record_sign(0, record);
    // The line is drawn once with draw mask 0 to take it off the screen; the mask goes back to 1
    // for the drawing of the cells that follows.
    set_draw_maszk(0);
    LineDraw(3);
    set_draw_maszk(1);
    set_command_arrow();
  } else {
    LineDraw(3);
  }
  // The cells get their normal colour back whatever the answer, and before the numbers are
  // cleared, because a rail's cells are found by that number.
  DrawLinkCells(l, column, row);
  if (!declined) {
    ClearLink(l, column, row);
    DrawLinkCells(l, column, row);
  }
  // A declined question also returns 1: the value says that a link was found, so the caller does
  // not beep.
  return 1;
}

void StartLinkDeleteCommand() { StartCellPick(kLinkDeleteCommand, kPickPrompt, LinkDeleteStep); }

void LinkDeleteStep() {
  int c = 0, r = 0;
  DrawPoint p{};
  // When no pick is delivered the step ends without starting the command again, which ends the
  // loop.
  if (!ReadPickedCell(kLinkDeleteCommand, &c, &r, &p)) return;
  // A connect point with any of the low 28 bits of its wire word set is handled by its cell; the
  // top four bits do not count. Any other pick is tried as a point on a link's line.
  if (sheet::IsConnectPointCell(c, r) && (WireOf(c, r) & 0x0FFFFFFFu)) {
    DeleteLinksOfTerminal(c, r);
  } else if (!DeleteLinkAtPoint(p.x, p.y)) {
    MessageBeep(0);
  }
  // The next pick is asked for after a deletion, a refusal and a miss alike.
  StartLinkDeleteCommand();
}

}  // namespace schemora
