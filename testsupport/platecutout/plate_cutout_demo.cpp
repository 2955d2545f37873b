// A small library for the stand-in host's scripts (not part of the system): it shows the central
// library's plate cut-out view on the built-in plate without a layout, as the settings module does,
// and puts the plan of the plate the user confirmed onto the current sheet, so that a script can
// look at it with "svg".
#include <string.h>

#include <drawcore.h>
#include <windows.h>

#include "hubrix/plate_cutouts.h"
#include "records/appl_dll_vez_mu.h"

namespace {

typedef void (*DefaultRecordFn)(PlateCutOutRecord*);
typedef void (*ExampleLayoutFn)(const PlateCutOutRecord*, PlateCutOutLayout*);
typedef int (*ViewFn)(HWND, PlateCutOutRecord*, PlateCutOutLayout*);
typedef void (*PlanFn)(PlateCutOutRecord*, PlateCutOutLayout*, int, double);
typedef ApplDllVezMu* (*HostFn)(void);

template <class T>
T Entry(HMODULE library, const char* name) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

// The view's result (1 the user confirmed a change, 0 not), or -1 when the central library or one
// of its calls is missing. The sheet is made as large as the plan and the plan put on it.
extern "C" __attribute__((visibility("default"))) int PlateCutOutDemoDraw(void) {
  HMODULE central = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll");
  if (!central) return -1;
  const auto defaults = Entry<DefaultRecordFn>(central, "HubrixDefaultPlateRecord");
  const auto example = Entry<ExampleLayoutFn>(central, "HubrixFillExamplePlateLayout");
  const auto view = Entry<ViewFn>(central, "SetPlateCutOutWiew");
  const auto plan = Entry<PlanFn>(central, "LemezKivagasGraphfic");
  const auto hostRecord = Entry<HostFn>(central, "HubrixHostRecord");
  ApplDllVezMu* host = hostRecord ? hostRecord() : nullptr;
  if (!defaults || !example || !view || !plan || !host || !host->drawing_settings || !host->drawing_size) {
    FreeLibrary(central);
    return -1;
  }
  static PlateCutOutRecord plate;
  static PlateCutOutLayout layout;
  defaults(&plate);
  const int result = view(host->main_window, &plate, nullptr);
  // The plan of the plate as it came back, with the example cut-outs the view showed for it.
  // Drawn as a plan at 1:5, the scale of the view's preview.
  DrawingSizeBlock* size = host->drawing_size;
  const double keptScale = size->drawingScale;
  size->drawingScale = 0.2;
  example(&plate, &layout);
  plan(&plate, &layout, 0, 1.0);
  size->drawingScale = keptScale;
  const DrawingSettingsBlock* settings = host->drawing_settings;
  const DrawPoint low = settings->limitsMin, high = settings->limitsMax;
  size->originX = low.x - 10;
  size->originY = low.y - 10;
  size->sheetWidth = static_cast<int16_t>(high.x - low.x + 20);
  size->sheetHeight = static_cast<int16_t>(high.y - low.y + 20);
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
  DrawingDataAdress(1);
  PastePlaceDraw(1, 0, 1);
  FreeLibrary(central);
  return result;
}
