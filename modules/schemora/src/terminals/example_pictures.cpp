// The example picture aids of the terminal and connection dialogs (see example_pictures.h).
#include "terminals/example_pictures.h"

#include <string.h>

#include <initializer_list>

#include <commctrl.h>
#include <drawcore.h>

#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

// Paints the alignment chooser, lays out the two offset trackbars and draws sample lines and wire
// stubs into the example picture. The terminal dialogs share the one static state returned here:
// CreateOffsetTrackbars puts the bar handles into it, and SetOffsetTrackbars(range) later reads
// them together with dx and dy, so the bars have to be made first. The forms that take a dialog
// and an offset use none of this state and find their bars by control id. Both ways end in the
// same pair of routines for creating and moving the bars.
ExampleOffsetState& ExampleOffset() {
  static ExampleOffsetState state;
  return state;
}

namespace {

constexpr int kOffsetFrame = 10304;
constexpr double kStraightStub = 7.5, kDiagonalStub = 3.75;

// Paints straight onto the control's own device context, so the picture lasts only until the
// control is next repainted and the callers then have to paint again.
void FillControl(HWND dialog, int id, COLORREF fill, bool dotted) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return;
  HDC dc = GetDC(control);
  if (!dc) return;
  RECT r{};
  GetClientRect(control, &r);
  HRGN clip = CreateRectRgn(r.left, r.top, r.right, r.bottom);
  SelectClipRgn(dc, clip);
  HBRUSH brush = CreateSolidBrush(fill);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  HBRUSH frame = CreateSolidBrush(RGB(0, 0, 0));
  FrameRect(dc, &r, frame);
  DeleteObject(frame);
  if (dotted) {
    // A dotted pen style works only at width 1; a wider pen of this kind would draw a solid line.
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    MoveToEx(dc, r.left, my, nullptr);
    LineTo(dc, r.right, my);
    MoveToEx(dc, mx, r.top, nullptr);
    LineTo(dc, mx, r.bottom);
    // The old pen goes back first, because a pen still selected into a device context cannot be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  // SelectClipRgn works with a copy of the region, so the clipping is taken off here and the
  // region itself still has to be deleted.
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  ReleaseDC(control, dc);
}

}  // namespace

// An alignment outside 0..8 matches no button and leaves all nine white. Alignment 4 blackens
// control 2055.
void PaintAlignmentChooser(HWND dialog, int alignment) {
  FillControl(dialog, kAlignmentCross, RGB(255, 255, 255), true);
  for (int i = 0; i < 9; ++i)
    FillControl(dialog, kAlignmentFirstButton + i, i == alignment ? RGB(0, 0, 0) : RGB(255, 255, 255), false);
}

// The example rectangle 10, 20, 110, 80 with gap 1 and thickness 26 gives a horizontal bar at 10,
// 81 of 100 x 26 and a vertical one at 111, 20 of 26 x 60. Either output pointer may be null, and
// a bar that could not be created is handed back as null.
void CreateTrackbarPair(HWND dialog, const RECT& example, int gap, int thickness, int horizontalId, int verticalId,
                        HWND* horizontal, HWND* vertical) {
  const DWORD style = WS_CHILD | WS_VISIBLE | TBS_TOP | TBS_AUTOTICKS;
  const int width = example.right - example.left, height = example.bottom - example.top;
  HINSTANCE instance = Resources();
  HWND bars[2] = {
      CreateWindowExA(0, TRACKBAR_CLASSA, "Trackbar Control", style, example.left, example.bottom + gap, width,
                      thickness, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(horizontalId)), instance, nullptr),
      CreateWindowExA(0, TRACKBAR_CLASSA, "Trackbar Control", style | TBS_VERT, example.right + gap, example.top,
                      thickness, height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(verticalId)), instance,
                      nullptr)};
  for (HWND bar : bars)
    if (bar) SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELONG(0, kTrackbarSteps));
  if (horizontal) *horizontal = bars[0];
  if (vertical) *vertical = bars[1];
}

int OffsetTrackbarPosition(double offset, double range, bool vertical) {
  // The two end tests also catch a range of 0, so the division below does not meet it.
  if (offset <= -range) return vertical ? kTrackbarSteps : 0;
  if (offset >= range) return vertical ? 0 : kTrackbarSteps;
  const double along = vertical ? range - offset : offset + range;
  // The cast drops the fraction: range 10 and offset 1 give 11 * 16 / 20 = 8.8, so position 8,
  // which converts back to offset 0.
  return static_cast<int>(along * kTrackbarSteps / (2 * range));
}

// Range 8 and position 12 give 12 along the bar, so offset 4 horizontally and -4 vertically, since
// a vertical bar counts from the top down. The position is not limited to 0..16 here.
double OffsetFromTrackbar(int position, double range, bool vertical) {
  const double along = position * 2 * range / kTrackbarSteps;
  return vertical ? range - along : along - range;
}

void SetTrackbarPair(HWND horizontal, HWND vertical, double range, double x, double y) {
  if (horizontal) SendMessageA(horizontal, TBM_SETPOS, TRUE, OffsetTrackbarPosition(x, range, false));
  if (vertical) SendMessageA(vertical, TBM_SETPOS, TRUE, OffsetTrackbarPosition(y, range, true));
}

void PaintAlignmentGrid(HWND dialog) { PaintAlignmentChooser(dialog, ExampleOffset().alignment); }

void CreateOffsetTrackbars(HWND dialog) {
  ExampleOffsetState& s = ExampleOffset();
  HWND frame = GetDlgItem(dialog, kOffsetFrame);
  if (!frame) return;
  RECT f{}, d{};
  GetWindowRect(frame, &f);
  GetWindowRect(dialog, &d);
  // Both window rectangles are in screen coordinates and include the dialog's border and caption,
  // so the system metrics are used to get to a position inside the dialog.
  const int left = f.left - d.left + GetSystemMetrics(SM_CXDLGFRAME) - 2 * GetSystemMetrics(SM_CXFRAME);
  const int top = f.top - d.top - 2 * GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYCAPTION) +
                  GetSystemMetrics(SM_CYDLGFRAME) + 12;
  const int width = (f.right - f.left) - 3 * GetSystemMetrics(SM_CXDLGFRAME) - 26;
  const int height = (f.bottom - f.top) - 3 * GetSystemMetrics(SM_CYDLGFRAME) - 38;
  // The bars are placed by the computed rectangle and not by the control, so they are created even
  // when the example control is absent.
  if (HWND example = GetDlgItem(dialog, kExampleControl)) MoveWindow(example, left, top, width, height, TRUE);
  // The bars take the ids of the connection name dialog's, so that a script (and an accessibility
  // tool) can reach them as it reaches any other control of the dialog.
  CreateTrackbarPair(dialog, RECT{left, top, left + width, top + height}, 1, 26, kOffsetTrackbarX, kOffsetTrackbarY,
                     &s.horizontal, &s.vertical);
}

void SetOffsetTrackbars(double range) {
  const ExampleOffsetState& s = ExampleOffset();
  SetTrackbarPair(s.horizontal, s.vertical, range, s.dx, s.dy);
}

void CreateTextOffsetTrackbars(HWND dialog) {
  HWND preview = GetDlgItem(dialog, kOffsetPreviewControl);
  // Stands in as the example's place when the dialog has no such control.
  RECT box{0, 0, 100, 100};
  if (preview) {
    GetWindowRect(preview, &box);
    POINT corner{box.left, box.top}, far{box.right, box.bottom};
    ScreenToClient(dialog, &corner);
    ScreenToClient(dialog, &far);
    box = RECT{corner.x, corner.y, far.x, far.y};
  }
  // The handles are not kept, since SetOffsetTrackbars with a dialog looks the bars up by id.
  CreateTrackbarPair(dialog, box, 0, 20, kOffsetTrackbarX, kOffsetTrackbarY, nullptr, nullptr);
}

void SetOffsetTrackbars(HWND dialog, double range, double x, double y) {
  SetTrackbarPair(GetDlgItem(dialog, kOffsetTrackbarX), GetDlgItem(dialog, kOffsetTrackbarY), range, x, y);
}

// Each line goes through the host's single element buffer, which has to be filled before the draw
// callback runs and afterwards still holds the last line.
void DrawExamplePolylines(int mode, int count, const CollectedLine* items) {
  if (!ExampleOffset().linesCollected || !items) return;
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* e = host ? host->drawing_settings : nullptr;
  if (!e) return;
  for (int i = 0; i < count; ++i) {
    const CollectedLine& item = items[i];
    // Limits the count to the 256 points a collected line has room for; a negative count becomes
    // 0.
    const int n = item.count < 0 ? 0 : item.count > 256 ? 256 : item.count;
    e->elementLineStyle = item.style;
    e->elementPointCount = n;
    for (int k = 0; k < n; ++k) e->elementPoints[k] = DrawPoint{item.points[k][0], item.points[k][1]};
    Callbacks().lineDraw(mode);
  }
}

// A cell stores only its wires to the right, down and the two right-hand diagonals, so the stubs
// to the left and up come from the bits of the neighbours.
void DrawCellWireStubs(int column, int row, double x, double y) {
  if (!sheet::OnGrid(column, row)) return;
  const ProjectSettingsRecord* settings = Settings();
  // The stubs leave this gap around the centre in each axis: radius 2 gives 1.42, so a diagonal
  // stub starts about 2 units from the centre.
  const double s = 0.71 * (settings ? settings->connection_mark_radius : 0);
  LineStyleData wire{};
  if (settings) wire = settings->wire_line_style;
  const auto flags = [](int c, int r) { return sheet::OnGrid(c, r) ? static_cast<int>(KiegOf(c, r) & 0xFu) : 0; };
  const int own = flags(column, row);
  if (sheet::GetCellBusWireFlag(column, row)) {
    // A copy, so that the down and diagonal stubs below keep the ordinary wire style.
    LineStyleData bus = wire;
    sheet::GetCellBusWireGroupStyle(&bus, column, row);
    DrawStyledLine(1, &bus, x - kStraightStub, y, x - s, y);
    DrawStyledLine(1, &bus, x + s, y, x + kStraightStub, y);
  } else {
    if (own & sheet::kWireRight) DrawStyledLine(1, &wire, x + s, y, x + kStraightStub, y);
    if (column > 0 && (flags(column - 1, row) & sheet::kWireRight)) DrawStyledLine(1, &wire, x - kStraightStub, y, x - s, y);
  }
  // Rows count downwards while y grows upwards, so the wire to the next row goes to smaller y.
  if (own & sheet::kWireDown) DrawStyledLine(1, &wire, x, y - kStraightStub, x, y - s);
  if (row > 0 && (flags(column, row - 1) & sheet::kWireDown)) DrawStyledLine(1, &wire, x, y + s, x, y + kStraightStub);
  if (own & sheet::kWireDownRight) DrawStyledLine(1, &wire, x + s, y - s, x + kDiagonalStub, y - kDiagonalStub);
  if (own & sheet::kWireUpRight) DrawStyledLine(1, &wire, x + s, y + s, x + kDiagonalStub, y + kDiagonalStub);
  if (column > 0) {
    if (row > 0 && (flags(column - 1, row - 1) & sheet::kWireDownRight))
      DrawStyledLine(1, &wire, x - kDiagonalStub, y + kDiagonalStub, x - s, y + s);
    if (row < kGridRows - 1 && (flags(column - 1, row + 1) & sheet::kWireUpRight))
      DrawStyledLine(1, &wire, x - kDiagonalStub, y - kDiagonalStub, x - s, y - s);
  }
}

}  // namespace schemora
