// The page and field connection element (see page_connect_element.h).
#include "pageconnect/page_connect_element.h"

#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <windows.h>

#include "common/base/small_routines.h"
#include "pageconnect/element_tool_jump.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/module_frame.h"
#include "grid/cell_pick.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/pointing_steps.h"
#include "pageconnect/field_connect.h"
#include "pageconnect/page_connect_file.h"
#include "pageconnect/page_link.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

// Lets the user edit the target that a page connection cell holds in its packed Wire and Kieg
// words. A cell pick leads to EditPageConnectElement, which records the element in the shared
// PageConnect() state, shows the dialog, and carries out the outcome its procedure left there.
// Disconnecting is done here, while pointing, field connections and jumps are handed on to other
// routines. The state is one static object shared by every step, so the source, jump and resume
// values of one element must be used before another is edited.
PageConnectState& PageConnect() {
  static PageConnectState state;
  return state;
}

namespace {

// The Wire word has only seven bits for the field number, so bit 7 of that number is kept here, in
// the top bit of the Kieg word.
constexpr uint32_t kKiegTargetFieldHigh = 1u << 31;
constexpr uint32_t kKiegKeptBits = 0x1FFFFu;  // bits 0-16: the wire directions and bus-wire data
constexpr int kPickPrompt = 408;
constexpr int kHelpTopic = 141;
constexpr int kDisconnectButton = 10411, kGoToButton = 1828, kNameButton = 1656, kPointAgainButton = 1823,
              kFieldButton = 10202;

void MarkPageChanged() {
  if (Host()) Host()->logical_page_state = 2;
}

// Takes the element's link away: drawn out, texts deleted, the cell unlinked, drawn again and its
// record of the field's page connection file written with a zero target.
void Disconnect(int column, int row) {
  PageConnectState& p = PageConnect();
  // The draw call is given only the cell's position, not its target, so the old figure has to be
  // drawn out before the words below are changed.
  DrawPageConnectCell(column, row, 1);
  char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
  DrawCellConnectTexts(column, row, text1, text2, 0, 1, 1, 0, 3);
  // The first text call may have left the old texts in these buffers; they are zeroed so that the
  // second call does not put them back.
  memset(text1, 0, sizeof text1);
  memset(text2, 0, sizeof text2);
  DrawCellConnectTexts(column, row, text1, text2, 1, 0, 1, 0, 3);
  // A zero Wire word is what GetCellPageConnectTarget treats as unlinked. Masking Kieg also drops
  // the high field bit, so CellTargetField then gives 0.
  sheet::SetCellWord(sheet::Plane::Wire, column, row, 0);
  sheet::SetCellWord(sheet::Plane::Kieg, column, row, KiegOf(column, row) & kKiegKeptBits);
  MarkPageChanged();
  DrawPageConnectCell(column, row, 0);
  ReadPageConnectName(column, row, p.source.name);
  char designation[72] = {}, placeText[64] = {};
  int placeField = 0;
  WritePageConnectRecord(MainWindow(), PageConnectCurrentField(), 1, 1, designation, placeText, &placeField, PageConnectCurrentPage(),
                         column, row, 0, 0, 0, 0, p.source.number, p.source.name, 0);
}

// The OK button is measured after the dialog has been moved, so the cursor lands on its final
// position.
void PlaceDialog(HWND dialog) {
  PlaceDialogBesideElement(dialog);
  HWND ok = GetDlgItem(dialog, IDOK);
  RECT button{0, 0, 0, 0};
  if (ok && GetWindowRect(ok, &button)) SetCursorPos((button.left + button.right) / 2, (button.top + button.bottom) / 2);
}

// The element's cell point becomes the host's current point (where the next point input starts).
void SetPickedPointAtCell(int column, int row) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  DrawPoint point{};
  PageGridCellToPoint(column, row, &point.x, &point.y);
  host->drawing_settings->currentPoint = point;
}

void PickStep();

void RestartPick() {
  PageConnect().runningCommand = kPickPageConnectCommand;
  StartCellPick(kPickPageConnectCommand, kPickPrompt, PickStep);
}

// Runs after a pick and ends the command when no cell could be read. A wrong cell beeps and asks
// again; after an edit the pick restarts only if EditPageConnectElement returns nonzero, so a
// cancelled dialog, or a pointing that took over, is not overridden.
void PickStep() {
  int column = 0, row = 0;
  if (!ReadPickedCell(kPickPageConnectCommand, &column, &row)) return;
  if (!IsPageConnectElement(column, row)) {
    MessageBeep(0);
    RestartPick();
    return;
  }
  if (EditPageConnectElement(column, row, 1, 1)) RestartPick();
}

}  // namespace

int PageConnectCurrentPage() {
  const PlanStateRecord* plan = PlanState();
  return plan ? plan->current_page : 0;
}

int PageConnectCurrentField() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

// The mask is 0 only for this one draw and is then set to 1, not to its earlier value, so later
// drawing is not affected by an erase.
void DrawPageConnectCell(int column, int row, int erase) {
  if (erase) set_draw_maszk(0);
  DrawCellConnectElement(3, row * kGridColumns, column, row);
  if (erase) set_draw_maszk(1);
}

void DrawPageConnectWithTexts(int column, int row, char* text1, char* text2, int highlight) {
  DrawPageConnectCell(column, row, 0);
  DrawCellConnectTexts(column, row, text1, text2, 0, 0, 1, highlight, 3);
}

void ReadPageConnectName(int column, int row, char* name) {
  double dx = 0, dy = 0;
  int layer = 0;
  TextStyleData style{};
  ReadConnectTextAtCell(column, row, name, &dx, &dy, &layer, &style, 0, 0, 3);
}

// The grid test comes first so that no plane is read outside the grid. The mask compares bits 1 to
// 8 of the Leir word and ignores bit 0.
bool IsPageConnectElement(int column, int row) {
  if (!sheet::OnGrid(column, row)) return false;
  const uint32_t halo = HaloOf(column, row);
  return (halo & kHaloElement) && (halo & kHaloOrigin) && (LeirOf(column, row) & 0x1FEu) == kPageConnectCode;
}

// Joins the two parts of the field number. For field 200 the Wire word holds 200 & 0x7F = 72 and
// the Kieg top bit is set, giving 72 | 128 = 200. The result 0 means no target field.
int CellTargetField(int column, int row) {
  int field = static_cast<int>(WireOf(column, row) & 0x7F);
  if (KiegOf(column, row) & kKiegTargetFieldHigh) field |= 0x80;
  return field;
}

// Without a target only the point input option is reset and the stored jump stays as it was. With
// one, field and page are always copied, but the target point is computed only for fields 1 to 255
// and pages above 0.
void TakeLinkAsJumpTarget(const CellLinkTarget& target, const DrawPoint& pointer) {
  constexpr int kFollowFeedback = 200;
  constexpr int32_t kStatusTargetShown = 0x40000;
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!target.has) {
    if (s) s->pointInputOption = 0;
    return;
  }
  if (s) s->pointInputOption = kFollowFeedback;
  JumpTargetState& j = PageConnect().jump;
  j.field = target.field;
  j.page = target.page;
  if (j.field >= 1 && j.field <= 255 && j.page > 0) PageGridCellToPoint(target.column, target.row, &j.x, &j.y);
  j.pickedX = pointer.x;
  j.pickedY = pointer.y;
  if (host) host->menu_state_bits |= kStatusTargetShown;
}

// The jump state is cleared first, so a return of 0 leaves no target of an earlier element behind.
// Field connections, connect points and words with a zero field, page or column count as having no
// target; row 0 is accepted. Success also resets runningCommand to 0.
int GetCellPageConnectTarget(int column, int row) {
  PageConnectState& p = PageConnect();
  p.jump = JumpTargetState();
  if (!IsPageConnectElement(column, row) || (KiegOf(column, row) & kKiegFieldConnection)) return 0;
  const uint32_t wire = WireOf(column, row);
  if (wire == 0) return 0;
  const int targetColumn = static_cast<int>((wire >> 16) & 0xFF);
  const int page = static_cast<int>((wire >> 7) & 0x1FF);
  const int targetRow = static_cast<int>((wire >> 24) & 0xFF);
  const int field = CellTargetField(column, row);
  const bool hasTarget = field != 0 && !(HaloOf(column, row) & kHaloConnectPoint) && page != 0 && targetColumn != 0;
  if (!hasTarget) return 0;
  p.jump.field = field;
  p.jump.page = page;
  PageGridCellToPoint(targetColumn, targetRow, &p.jump.x, &p.jump.y);
  const ApplDllVezMu* host = Host();
  if (host && host->drawing_settings) {
    p.jump.pickedX = host->drawing_settings->currentPoint.x;
    p.jump.pickedY = host->drawing_settings->currentPoint.y;
  }
  p.runningCommand = 0;
  return 1;
}

// Packs the target as field in bits 0-6, page in bits 7-15, column in bits 16-23 and row in bits
// 24-31. Field 200, page 3, column 10, row 5 gives 0x050A01C8, with the Kieg top bit set for the
// field. Returns 0 with the cell unchanged if it is off the grid or the page is out of range. It
// does not draw the new figure.
int SetCellPageConnectTarget(int column, int row, int field, int page, int targetColumn, int targetRow) {
  if (!sheet::OnGrid(column, row)) return 0;
  // Pages run to 512, but the cell keeps the target page in 9 bits: 512 would read as no link.
  if (page < 0 || page > kHighestTargetPage) {
    MessageBeep(0);
    return 0;
  }
  // The texts are handled while the cell still carries its named connection flag, before the Kieg
  // word is rebuilt.
  if (KiegOf(column, row) & kKiegNamedConnection) {
    char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
    DrawCellConnectTexts(column, row, text1, text2, 0, 1, 1, 0, 3);
  }
  // Dropping bits 17 to 31 clears the old high field bit too; otherwise a link moved from field
  // 200 to field 72 would still read as 200.
  uint32_t kieg = KiegOf(column, row) & 0x1FFFFu;
  if (field >= 128) kieg |= kKiegTargetFieldHigh;
  const uint32_t wire = (static_cast<uint32_t>(field) & 0x7F) | ((static_cast<uint32_t>(page) & 0x1FF) << 7) |
                        ((static_cast<uint32_t>(targetColumn) & 0xFF) << 16) |
                        ((static_cast<uint32_t>(targetRow) & 0xFF) << 24);
  sheet::SetCellWord(sheet::Plane::Kieg, column, row, kieg);
  sheet::SetCellWord(sheet::Plane::Wire, column, row, wire);
  MarkPageChanged();
  return 1;
}

// Draws the cell's figure at a free point instead of the cell's own position, so the target is
// unpacked here with the same bit layout that SetCellPageConnectTarget writes.
void DrawPageConnectElementAt(int column, int row, double x, double y) {
  if (!sheet::OnGrid(column, row)) return;
  const uint32_t kieg = KiegOf(column, row), wire = WireOf(column, row);
  DrawConnectElementFigure(3, x, y, (kieg & kKiegFieldConnection) != 0, (kieg & kKiegNamedConnection) != 0,
                           CellRotation(column, row), CellTargetField(column, row),
                           static_cast<int>((wire >> 7) & 0x1FF), static_cast<int>((wire >> 16) & 0xFF),
                           static_cast<int>((wire >> 24) & 0xFF));
}

// Stores two client points, one cell past the element and one cell before it in both directions,
// as the two places where a dialog can sit without covering it.
void ComputeDialogAnchors(int column, int row) {
  PageConnectState& p = PageConnect();
  double ax = 0, ay = 0, bx = 0, by = 0;
  PageGridCellToPoint(column + 1, row + 1, &ax, &ay);
  PageGridCellToPoint(column - 1, row - 1, &bx, &by);
  int cx = 0, cy = 0;
  DrawingPointToClientPoint(ax, ay, &cx, &cy);
  p.anchors[0] = POINT{cx, cy};
  DrawingPointToClientPoint(bx, by, &cx, &cy);
  p.anchors[1] = POINT{cx, cy};
}

// Needs ComputeDialogAnchors to have run for the element. Each axis chooses on its own: in a
// client area 1000 wide, a dialog 300 wide with anchors at 800 and 760 fails 300 + 800 < 1000, so
// its left edge goes to 760 - 300 = 460.
void PlaceDialogBesideElement(HWND dialog) {
  const PageConnectState& p = PageConnect();
  HWND main = MainWindow();
  RECT client{0, 0, 0, 0}, box{0, 0, 0, 0};
  if (main) GetClientRect(main, &client);
  GetWindowRect(dialog, &box);
  const int width = box.right - box.left, height = box.bottom - box.top;
  POINT at;
  at.x = width + p.anchors[0].x < client.right ? p.anchors[0].x : p.anchors[1].x - width;
  at.y = height + p.anchors[0].y < client.bottom ? p.anchors[0].y : p.anchors[1].y - height;
  // The anchors are client coordinates, while the limits below and the dialog's position are
  // screen coordinates.
  if (main) ClientToScreen(main, &at);
  // Inside the virtual screen.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int right = left + GetSystemMetrics(SM_CXMAXTRACK), bottom = top + GetSystemMetrics(SM_CYMAXTRACK);
  if (at.x + width > right) at.x = right - width;
  if (at.y + height > bottom) at.y = bottom - height;
  // The left and top limits are applied last, so a dialog larger than the area keeps its upper
  // left corner visible.
  if (at.x < left) at.x = left;
  if (at.y < top) at.y = top;
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Returns 1 when the caller may restart its pick, and 0 when the dialog was cancelled or a
// pointing has been started that a restart would break. A cell that is no page connection beeps
// and returns 1.
int EditPageConnectElement(int column, int row, int resume, int highlight) {
  PageConnectState& p = PageConnect();
  if (!IsPageConnectElement(column, row)) {
    MessageBeep(0);
    return 1;
  }
  p.source.number = CellDevice(column, row);
  const int field = CellTargetField(column, row);
  p.dialogColumn = column;
  p.dialogRow = row;
  // Fills p.jump before the dialog opens, because the go-to outcome uses that target later.
  GetCellPageConnectTarget(column, row);

  ComputeDialogAnchors(column, row);

  char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
  if (highlight) {
    SetHighLight();
    DrawPageConnectWithTexts(column, row, text1, text2, 1);
    ReadPageConnectName(column, row, p.source.name);
  } else {
    DrawCellConnectTexts(column, row, text1, text2, 0, 0, 0, 0, 3);
  }

  // The dialog procedure overwrites this only when a button is accepted; connected decides whether
  // the disconnect and go-to buttons are enabled.
  p.outcome = -1;
  p.connected = field != 0 ? 1 : 0;
  ElementToolJumpCell() = ElementToolJumpCellState();
  const INT_PTR answer = DialogBoxParamA(Resources(), "LapKapcsolatBox", MainWindow(), PageConnectDlgProc, 0);
  if (highlight) SetDrawLight();
  if (answer != 1) {
    if (highlight) {
      DrawPageConnectWithTexts(column, row, text1, text2, 0);
      EnabledToolBarAll();
    }
    return 0;
  }

  // Stored only after the dialog was accepted, for RestartConnectCommand to know which command to
  // take up again.
  p.resume = resume;
  p.source.page = PageConnectCurrentPage();
  p.source.column = column;
  p.source.row = row;
  switch (p.outcome) {
    case 4:
      Disconnect(column, row);
      break;
    case 1:
      SetPickedPointAtCell(column, row);
      DesignationWindowClear(kPickPageConnectCommand);
      if (ConnectPageByPointing(0)) return 0;
      break;
    case 5:
      if (ConnectPageByPointing(1)) return 0;
      break;
    case 2:
      DesignationWindowClear(kPickPageConnectCommand);
      SetPickedPointAtCell(column, row);
      if (EditFieldConnection(text1, text2)) return 0;
      break;
    case 6:
      DesignationWindowClear(kPickPageConnectCommand);
      // The element is redrawn without highlight only if its target lies on the page already
      // shown; for other targets the jump leads away from this page.
      if (highlight && field == PageConnectCurrentField() && p.jump.page == PageConnectCurrentPage())
        DrawPageConnectWithTexts(column, row, text1, text2, 0);
      GoToPageConnectTarget();
      break;
    case 7:
      // The name was written by the name dialog; the element and its texts are drawn again.
      DrawPageConnectWithTexts(column, row, text1, text2, 0);
      break;
    default:
      DrawPageConnectWithTexts(column, row, text1, text2, 0);
      break;
  }
  return 1;
}

// Stores the chosen outcome before ending the dialog with 1. Cancel ends it with 0 and leaves the
// outcome alone, which is how EditPageConnectElement tells the two apart.
INT_PTR CALLBACK PageConnectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  PageConnectState& p = PageConnect();
  switch (message) {
    case WM_INITDIALOG:
      EnableWindow(GetDlgItem(dialog, kDisconnectButton), p.connected ? TRUE : FALSE);
      EnableWindow(GetDlgItem(dialog, kGoToButton), p.connected ? TRUE : FALSE);
      PlaceDialog(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      int outcome = 0;
      switch (id) {
        case IDOK: outcome = 1; break;
        case kFieldButton: outcome = 2; break;
        case kDisconnectButton: outcome = 4; break;
        case kPointAgainButton: outcome = 5; break;
        case kGoToButton: outcome = 6; break;
        case kNameButton:
          // If the name dialog returns 0, this dialog stays open and no outcome is set.
          if (!EditConnectNameOfElement(p.dialogColumn, p.dialogRow, 0)) return TRUE;
          outcome = 7;
          break;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
      p.outcome = outcome;
      EndDialog(dialog, 1);
      return TRUE;
    }
    case WM_HELP:
      HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic);
      return TRUE;
    default:
      return FALSE;
  }
}

void StartPickPageConnectElement() { RestartPick(); }

// Takes up the command that led to the edit, by the resume value: 0 modifying by pointing, 1 the
// element pick, 2 nothing, and any other value the connect command with the number kept in
// runningCommand.
void RestartConnectCommand() {
  switch (PageConnect().resume) {
    case 0:
      StartModifyByPointing();
      break;
    case 1:
      RestartPick();
      break;
    case 2:
      break;
    default:
      StartConnectPageConnect(PageConnect().runningCommand);
      break;
  }
}

}  // namespace schemora
