// Example windows: dialogs that pick or edit a drawn object (a symbol, a device, a box device)
// show it as a real drawing of the host's graphics library.
//
// - The hover preview "ExampleWnd": a borderless square popup that opens over a picture cell of a
//   dialog when the mouse rests on it, draws the cell's record enlarged (zoom and pan by keys) and
//   sends the cell's command 31000 + cell to the dialog when clicked.
// - The embedded example "BoxExample": a child window over a placeholder control of a dialog into
//   which the host's view is redirected for the dialog's lifetime, so that the host's own drawing,
//   zooming and panning work inside the dialog.
//
// Both take over parts of the host's drawing state (view window, device context, world window,
// pen widths) and give them back afterwards. One hover popup and one embedded example exist at a
// time in a library.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <drawcore.h>

#include "records/appl_dll_vez_mu.h"

// The dialog's callbacks.
typedef void (*ExampleHoverDrawCallback)(int recordNumber, int drawSwitch, int cellIndex);
typedef void (*ExampleRecordPrepareCallback)(int recordNumber, int masterDataUnit);
typedef void (*BoxExampleCallback)(void);

constexpr UINT_PTR kExampleHoverTimer = 10000;
constexpr int kExampleCellCommandBase = 31000;
constexpr char kExampleZoomSection[] = "ExampleWindowZoom";

WIN32_BEGIN_DECLS

// ---- Hover preview ----

// On every mouse move over a picture cell (picture window 0 stops the tracking). A record number
// outside 1..31999 has nothing to show.
void TrackExampleWindowHover(HWND owner, HWND picture, int cellIndex, int recordNumber);
// WM_TIMER 10000 of the owner: opens the popup while the cursor still rests where tracking began.
void ShowExampleWindowOnTimer(HWND owner, ExampleHoverDrawCallback draw);
void CreateExampleWindow(HWND owner, ExampleHoverDrawCallback draw);
// The tracked record number, with the tracked picture window and record.
int GetExampleHoverTarget(HWND* picture, int* recordNumber);
// The preparation the popup runs before it draws a record (set by the owning dialog).
void SetExampleRecordPreparation(ExampleRecordPrepareCallback prepare);

// ---- Embedded example ----

void CreateBoxExampleWindow(HWND dialog, int placeholderId, BoxExampleCallback draw, BoxExampleCallback fit);
void DestroyBoxExampleWindow(void);
void RedrawBoxExample(int validate);
void FitExampleViewToSize(double leftX, double bottomY, double rightX, double topY);
void ExampleViewCommand(int command);
void PlaceBoxExampleOverControl(HWND dialog, int controlId);
void DetachBoxExampleView(void);
void AttachBoxExampleView(void);

WIN32_END_DECLS

namespace common::example {

// Keys and messages with their Windows values: the numeric keypad digits follow VK_NUMPAD0.
constexpr WPARAM Numpad(int digit) { return static_cast<WPARAM>(VK_NUMPAD0 + digit); }
constexpr UINT kNcRightButtonUp = 0x00A5;
constexpr UINT kMiddleButtonDoubleClick = 0x0209;

// Where the host keeps the parts of its drawing state that the examples take over and give back.
// Most are named fields of the host record and its drawing blocks; the pixel aspect ratio, the
// eight pen widths in pixels, the two view change counters and the example switches lie in the
// bytes the drawing blocks leave to the host (see example_host.cpp).
struct HostView {
  DrawPoint* worldMin = nullptr;       // the world window
  DrawPoint* worldMax = nullptr;
  DrawPoint* limitsMin = nullptr;      // the drawing limits
  DrawPoint* limitsMax = nullptr;
  int32_t* screen = nullptr;           // screen rectangle: left, top, right, bottom
  double* lineScale = nullptr;
  double* aspect = nullptr;            // pixel aspect ratio (0 counts as 1)
  int32_t* penPixels = nullptr;        // eight pen widths in pixels
  const double* penWidths = nullptr;   // eight pen widths in drawing units
  int32_t* viewCounters = nullptr;     // two view change counters
  int32_t* exampleActive = nullptr;    // the drawing-size block's example-active switch
  int32_t* sizeSwitches = nullptr;     // two int32 switches of the drawing-size block
  int16_t* settingsSwitches = nullptr; // two int16 switches of the drawing-settings block
};
// The host's places; false without a host record or its drawing blocks.
bool GetHostView(HostView* view);
// Registers a window class of the example windows (light grey background, the module's resource
// instance); a class of that name left by another library is replaced. False when that fails.
bool RegisterExampleClass(const char* name, UINT style, WNDPROC proc);
// The class registered for this library's resources with this procedure, registered (again) when
// it is not.
bool EnsureExampleClass(const char* name, UINT style, WNDPROC proc);
// Pixel width of each pen: floor(width / units per pixel / line scale + 0.5).
void RecomputePenPixels(double unitsPerPixel);

// The library's hover state.
struct HoverState {
  HWND owner = nullptr;
  int cell = 0;                 // tracked cell index + 1, 0 none
  HWND picture = nullptr;
  int record = 0;
  POINT start = {0, 0};         // cursor position when tracking started
  HWND popup = nullptr;
  ExampleHoverDrawCallback draw = nullptr;
  ExampleRecordPrepareCallback prepare = nullptr;
  int panX = 0;                 // quarter view widths
  int panY = 0;                 // quarter view heights
  double zoom = 1.0;
  int drawSwitch = 1;
  bool settingsRead = false;
  double storedZoom = 1.0;      // what the settings file holds
  int storedDraw = 1;
  bool classRegistered = false;
};
HoverState& Hover();

// The popup's world window for a drawing store whose content runs from lowest to highest.
void HoverWorldWindow(double lowest, double highest, double zoom, int pan, double* from, double* to);

// The embedded example's view and saved host state.
struct BoxExampleState {
  HWND window = nullptr;
  HWND dialog = nullptr;
  BoxExampleCallback draw = nullptr;
  BoxExampleCallback fit = nullptr;
  double view[4] = {0, 0, 0, 0};  // left x, bottom y, right x, top y
  bool classRegistered = false;
  bool attached = false;          // the host's view is redirected into the window
  HDC dc = nullptr;
  // The host's state before the example took it over.
  DrawPoint savedWorld[2] = {};
  HostHookCallback savedInput[2] = {nullptr, nullptr};
  HWND savedViewWindow = nullptr;
  DrawPoint savedLimits[2] = {};
  int32_t savedSizeSwitches[2] = {0, 0};
  int16_t savedSettingsSwitches[2] = {0, 0};
  HDC savedDc = nullptr;
  bool hadBit2 = false;
  bool setBit100 = false;
};
BoxExampleState& BoxExample();

}  // namespace common::example
