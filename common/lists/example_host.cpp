// The host's drawing state that the example windows take over: the named fields of the host
// record and its drawing blocks, and the few values the host keeps in the bytes its blocks leave
// to it (the graphics library names no field for them).
#include <math.h>
#include <stddef.h>
#include <string.h>

#include "common/base/module_state.h"
#include "common/lists/example_window.h"

namespace common::example {
namespace {

// Places in the drawing-settings block (inside the bytes 599..1181 the block leaves to the host).
constexpr size_t kAspectAt = 600;           // double: pixel aspect ratio
constexpr size_t kPenPixelsAt = 608;        // 8 x int32: pen widths in pixels
constexpr size_t kSettingsSwitchesAt = 640; // 2 x int16
constexpr size_t kViewCountersAt = 644;     // 2 x int32
// Places in the drawing-size block (inside the bytes from 9438 on).
constexpr size_t kExampleActiveAt = 9440;   // int32
constexpr size_t kSizeSwitchesAt = 9444;    // 2 x int32

static_assert(kAspectAt >= offsetof(DrawingSettingsBlock, reserved_599) && kViewCountersAt + 8 <= 1182);
static_assert(kExampleActiveAt >= offsetof(DrawingSizeBlock, reserved_9440) &&
              kSizeSwitchesAt + 8 <= DC_SIZE_BLOCK_BYTES);

template <class T>
T* At(void* block, size_t offset) {
  return reinterpret_cast<T*>(static_cast<uint8_t*>(block) + offset);
}

}  // namespace

bool GetHostView(HostView* view) {
  ApplDllVezMu* host = Module().host;
  if (!view || !host || !host->drawing_settings || !host->drawing_size) return false;
  DrawingSettingsBlock& s = *host->drawing_settings;
  DrawingSizeBlock& z = *host->drawing_size;
  view->worldMin = &s.viewWindowMin;
  view->worldMax = &s.viewWindowMax;
  view->limitsMin = &s.limitsMin;
  view->limitsMax = &s.limitsMax;
  view->screen = s.viewRect;
  view->lineScale = &z.drawingScale;
  view->aspect = At<double>(&s, kAspectAt);
  view->penPixels = At<int32_t>(&s, kPenPixelsAt);
  view->penWidths = z.lineWidths;
  view->viewCounters = At<int32_t>(&s, kViewCountersAt);
  view->exampleActive = At<int32_t>(&z, kExampleActiveAt);
  view->sizeSwitches = At<int32_t>(&z, kSizeSwitchesAt);
  view->settingsSwitches = At<int16_t>(&s, kSettingsSwitchesAt);
  return true;
}

bool EnsureExampleClass(const char* name, UINT style, WNDPROC proc) {
  // Registered for this library's resources with this library's procedure, or made so again: a
  // class kept from an earlier life of the library (or registered while other resources were bound)
  // must not serve, its procedure may lie where another library is loaded now.
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  if (GetClassInfoA(Module().resources, name, &wc) && wc.hInstance == Module().resources && wc.lpfnWndProc == proc)
    return true;
  return RegisterExampleClass(name, style, proc);
}

bool RegisterExampleClass(const char* name, UINT style, WNDPROC proc) {
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = Module().resources;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = name;
  if (RegisterClassA(&wc)) return true;
  UnregisterClassA(name, wc.hInstance);
  return RegisterClassA(&wc) != 0;
}

void RecomputePenPixels(double unitsPerPixel) {
  HostView v;
  if (!GetHostView(&v) || unitsPerPixel <= 0) return;
  const double scale = *v.lineScale > 0 ? *v.lineScale : 1.0;
  for (int i = 0; i < 8; ++i)
    v.penPixels[i] = static_cast<int32_t>(floor(v.penWidths[i] / unitsPerPixel / scale + 0.5));
}

}  // namespace common::example
