// The application state file "ZarvoStrovan.ini": the input is loaded into the host's blocks with
// and without the drawing block, as the installation and the drawing modules load it; then the
// host uses what it read: the view and the drawing size are set, points are mapped to the screen
// and back, the element buffer is drawn, the module grids are taken, and the state is saved.
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <hubrix/state_files.h>
#include <standin/debug_output.h>

#include "fuzz_support.h"
#include "hubrix_host.h"

namespace {

const char kFile[] = "C:\\ZarvoWin32\\Strovan\\ZarvoStrovan.ini";
const char kRelative[] = "ZarvoWin32/Strovan/ZarvoStrovan.ini";

// The host's blocks as the host set them up: every input starts from them.
struct Blocks {
  std::vector<uint8_t> settings, sizes;
};

Blocks& Fresh() {
  static Blocks fresh = [] {
    ApplDllVezMu& host = fuzz::HubrixHost();
    fuzz::MakeFolder("ZarvoWin32/Strovan/Config");
    const uint8_t* s = reinterpret_cast<const uint8_t*>(host.drawing_settings);
    const uint8_t* z = reinterpret_cast<const uint8_t*>(host.drawing_size);
    return Blocks{{s, s + sizeof(DrawingSettingsBlock)}, {z, z + sizeof(DrawingSizeBlock)}};
  }();
  return fresh;
}

void Restore() {
  const Blocks& fresh = Fresh();
  ApplDllVezMu& host = fuzz::HubrixHost();
  memcpy(host.drawing_settings, fresh.settings.data(), fresh.settings.size());
  memcpy(host.drawing_size, fresh.sizes.data(), fresh.sizes.size());
}

void UseBlocks() {
  ViewSet();
  POINT p;
  PointFromUserToSreen(100, 50, &p);
  double x = 0, y = 0;
  PointFromSreenToUser(&p, &x, &y);
  record_wiew(DC_REC_LINE);
  record_wiew(DC_REC_TEXT);
  GetSTROVAModulGrid(0);
  SetSTROVAModulGrid(1);
  SetDrawingSize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Restore();
  for (int withDrawingBlock : {1, 0}) {
    if (!fuzz::WriteFile(kRelative, data, size)) return 0;
    LoadApplicationState(kFile, withDrawingBlock);
    UseBlocks();
  }
  fuzz::HubrixHost().drawing_settings->changed = 1;
  SaveApplicationState(kFile, 1);
  // What the reader reported: the system log would grow with every input.
  fuzz::RemoveFile("ZarvoWin32/Strovan/Config/System.Map");
  standin::TakeDebugOutput();
  return 0;
}

// State files as SaveApplicationState writes them: the host's defaults without and with the
// drawing block, and a block the user changed (view, grid, colours, the sheet).
void WriteSeeds(fuzz::Seeds& seeds) {
  Restore();
  ApplDllVezMu& host = fuzz::HubrixHost();
  auto save = [&](const char* name, int withDrawingBlock) {
    fuzz::RemoveFile(kRelative);
    host.drawing_settings->changed = 1;
    SaveApplicationState(kFile, withDrawingBlock);
    seeds.push_back({name, fuzz::ReadFile(kRelative)});
  };
  save("defaults.ini", 0);
  save("defaults_with_drawing_block.ini", 1);
  DrawingSettingsBlock& s = *host.drawing_settings;
  const int32_t view[4] = {0, 0, 1280, 1024};
  memcpy(s.viewRect, view, sizeof view);
  s.viewWindowMin = {-20, -10};
  s.viewWindowMax = {440, 310};
  s.gridStepX = s.gridStepY = 2.5;
  s.pointMode = 1;
  s.colourTable[3] = 0x00FF00;
  host.drawing_size->sheetWidth = 594;
  host.drawing_size->sheetHeight = 420;
  host.drawing_size->currentLayer = 7;
  save("changed_view_and_sheet.ini", 1);
  Restore();
}
