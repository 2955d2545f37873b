// Point input on the logical grid and its position echo (see grid_point_input.h).
#include "grid_point_input.h"

#include <math.h>
#include <stddef.h>
#include <string.h>

#include "frame/circuit_state.h"
#include "frame/dispatch.h"
#include "frame/host_fields.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;

namespace {

constexpr size_t kOriginsOffset = 218;          // three ints in the drawing-settings block
constexpr size_t kFurtherValueOffset = 230;     // one double behind them
constexpr size_t kPositionDisplayOffset = kMessageBoxCountOffset + 4;
static_assert(kFurtherValueOffset + sizeof(double) <= offsetof(DrawingSettingsBlock, viewValues));
static_assert(kPositionDisplayOffset + 4 <= offsetof(ApplDllVezMu, page_redraw_callback));

constexpr double kGridStep = 5.0;
constexpr int kGridInputOption = 200;

// The host's point-input settings between a start and its re-point (a second start overwrites it).
struct SavedPointInput {
  bool held = false;  // false until a start saved the host's values
  int32_t origins[3] = {0, 0, 0};
  uint8_t echoMode = 0;
  int32_t option = 0;
  double stepX = 0, stepY = 0;
  double further = 0;
  double scaleX = 0, scaleY = 0;
};
SavedPointInput& Saved() {
  static SavedPointInput saved;
  return saved;
}

DrawingSettingsBlock* HostSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// "-"/"--" before and "+"/"++" after the zone text by the cell's offset within its 5-cell block.
void MarkedZoneText(const char* zone, int offset, int size, char* out) {
  const int d = offset - 2;
  char text[16] = {0};
  int n = 0;
  if (d < -1) text[n++] = '-';
  if (d <= -1) text[n++] = '-';
  for (const char* z = zone; *z && n < 12; ++z) text[n++] = *z;
  if (d > 1) text[n++] = '+';
  if (d >= 1) text[n++] = '+';
  if (size > 0) lstrcpynA(out, text, size);
}

}  // namespace

int32_t* PointInputOrigins(ApplDllVezMu* host) {
  if (!host || !host->drawing_settings) return nullptr;
  return reinterpret_cast<int32_t*>(reinterpret_cast<char*>(host->drawing_settings) + kOriginsOffset);
}

double* FurtherPointInputValue(ApplDllVezMu* host) {
  if (!host || !host->drawing_settings) return nullptr;
  return reinterpret_cast<double*>(reinterpret_cast<char*>(host->drawing_settings) + kFurtherValueOffset);
}

int32_t* HostPositionDisplayWord(ApplDllVezMu* host) {
  return host ? reinterpret_cast<int32_t*>(reinterpret_cast<char*>(host) + kPositionDisplayOffset) : nullptr;
}

int HostPositionDisplayOn() {
  ApplDllVezMu* host = Host();
  if (!host) return 0;
  int32_t display = 0;
  memcpy(&display, HostPositionDisplayWord(host), sizeof display);
  return display != 0 && (host->host_flags & 1) != 0 ? 1 : 0;
}

void StartGridPointInput(DrawRubberProc rubber, int promptId, HINSTANCE instance, int mode, int flag) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = HostSettings();
  if (s) {
    SavedPointInput& saved = Saved();
    int32_t* origins = PointInputOrigins(host);
    double* further = FurtherPointInputValue(host);
    memcpy(saved.origins, origins, sizeof saved.origins);
    saved.echoMode = s->echoMode;
    saved.option = s->pointInputOption;
    saved.stepX = s->gridStepX;
    saved.stepY = s->gridStepY;
    memcpy(&saved.further, further, sizeof saved.further);
    saved.scaleX = s->scaleX;
    saved.scaleY = s->scaleY;
    saved.held = true;

    s->scaleX = 1.0;
    s->scaleY = 1.0;
    s->pointInputOption = flag ? kGridInputOption : 0;
    const int32_t zero[3] = {0, 0, 0};
    memcpy(origins, zero, sizeof zero);
    s->echoMode = 1;
    s->gridStepX = kGridStep;
    s->gridStepY = kGridStep;
  }
  if (host) {
    host->point_echo_callback = AramutPozicioEcho;
    host->point_repoint_callback = AramutRePoint;
  }
  PointInputModEcho(s ? s->echoMode : 1);
  ProcessItem(Point, rubber, promptId, instance, mode);
}

void ResetGridPointInput() { Saved() = SavedPointInput(); }

void PointToGridCell(double x, double y, int* column, int* row) {
  // The sheet's grid: left edge 0, bottom edge 0, 5-unit cells, 80 columns from column 0 and 50
  // rows counted from the top.
  const double left = 0.0, bottom = 0.0, width = kCellPitch, height = kCellPitch;
  const int firstColumn = 0, rows = kGridRows;
  if (column) *column = static_cast<int>((x - left) / width + firstColumn);
  if (row) *row = static_cast<int>((rows - 1) - (y - bottom) / height);
}

void FormatSheetGridPosition(int column, int row, int size, char* columnText, char* rowText) {
  column = Clamp(column, 0, kGridColumns - 1);
  row = Clamp(row, 0, kGridRows - 1);
  if (size <= 0) return;
  if (columnText) memset(columnText, 0, size);
  if (rowText) memset(rowText, 0, size);
  char zone[8];
  wsprintfA(zone, "%i", column / 5 + 1);
  if (columnText) MarkedZoneText(zone, column % 5, size, columnText);
  const char letter[2] = {static_cast<char>('A' + row / 5), 0};
  if (rowText) MarkedZoneText(letter, row % 5, size, rowText);
}

void FormatGridPositionEcho(double x, double y, char* text) {
  if (!text) return;
  const int c = Clamp(static_cast<int>(x / kGridStep), 0, kGridColumns - 1);
  const int r = Clamp(kGridRows - 1 - static_cast<int>(y / kGridStep), 0, kGridRows - 1);
  wsprintfA(text, "   %2i   ,   .   ", c / 5 + 1);
  switch (c % 5 - 2) {
    case 2: text[5] = '+'; text[7] = '+'; break;
    case 1: text[5] = '+'; break;
    case -1: text[2] = '-'; break;
    case -2: text[0] = '-'; text[2] = '-'; break;
    default: break;
  }
  text[12] = static_cast<char>('A' + r / 5);
  switch (r % 5 - 2) {
    case 2: text[13] = '+'; text[15] = '+'; break;
    case 1: text[13] = '+'; break;
    case -1: text[11] = '-'; break;
    case -2: text[9] = '-'; text[11] = '-'; break;
    default: break;
  }
  const ProjectSettingsRecord* settings = Settings();
  if (settings && (settings->cross_reference_mode & 2) != 0) {
    // The frame reference: ten-column, ten-row blocks of the nearest cell.
    int column = 0, row = 0;
    PointToCell(x, y, &column, &row);
    lstrcatA(text, " (.,.)");
    text[18] = static_cast<char>('1' + column / 10);
    text[20] = static_cast<char>('A' + (row + 2) / 10);
  }
}

}  // namespace schemora

// ---- The host's callbacks ----

void AramutPozicioEcho(int32_t echoType, double x, double y, char* gridText, char* coordText, char* elementText) {
  using namespace schemora;
  if (echoType == 1 || echoType == 2) {
    FormatGridPositionEcho(x, y, gridText);
    if (coordText) wsprintfA(coordText, "(%3i,%3i)", static_cast<int>(x), static_cast<int>(y));
    return;
  }
  FormatCellElementEcho(x, y, elementText);
}

void AramutRePoint(void) {
  using namespace schemora;
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = HostSettings();
  if (s) s->pointInputOption = 1;
  const int displayOn = HostPositionDisplayOn();
  if (host) {
    if (!displayOn) host->point_echo_callback = nullptr;
    host->point_repoint_callback = nullptr;
  }
  // Without a start there is nothing saved: zero snap steps and scales would spoil the host's
  // point input, so its settings stay as they are.
  const SavedPointInput& saved = Saved();
  if (!s || !saved.held) return;
  int32_t* origins = PointInputOrigins(host);
  memcpy(origins, saved.origins, sizeof saved.origins);
  s->echoMode = saved.echoMode;
  s->gridStepX = saved.stepX;
  s->gridStepY = saved.stepY;
  memcpy(FurtherPointInputValue(host), &saved.further, sizeof saved.further);
  s->scaleX = saved.scaleX;
  s->scaleY = saved.scaleY;
  PointInputModEcho(s->echoMode);
  if (!displayOn) OrigoPointPaint(saved.origins[1], saved.origins[0]);
}
