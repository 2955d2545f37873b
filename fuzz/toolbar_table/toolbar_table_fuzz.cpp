// Knobset's toolbar layouts ("ZarvoWin32\Strovan\Knobset.Tbl"): the input is the layout file, read
// as the central library has it read at start; then the main toolbar and both root toolbars are
// shown, every module toolbar of the layout is shown, its buttons pressed and checked, and all
// are closed again.
#include <fstream>
#include <sstream>

#include "fuzz_support.h"
#include "knobset.h"
#include "knobset_testing.h"
#include "testsupport/scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  knobset::testing::Reset();
  if (!fuzz::WriteFile("ZarvoWin32/Strovan/Knobset.Tbl", data, size)) return 0;
  LoadAllToolBars();
  CreateStrovanMainToolbar();
  for (int mode : {0, 1}) {
    SetStrovanROOT_Toolbar(mode);
    CreateStrovanROOT_Toolbar();
  }
  const knobset::testing::State state = knobset::testing::Snapshot();
  for (size_t i = 0; i < state.modules.size() && i < 64; ++i) {
    const knobset::testing::ToolbarState& t = state.modules[i];
    CreateStrovanToolbar(t.id);
    for (size_t b = 0; b < t.buttons.size() && b < 64; ++b) {
      PressedSTROVANToolBar(t.buttons[b].command);
      CheckSTROVANToolBar(t.buttons[b].command, 1);
      DisabledEXTERN_STROVANToolBar(t.buttons[b].command, 1);
    }
    CloseAllToolBarsGroup(t.group);
  }
  CloseAllToolBars();
  return 0;
}

// The layout file is shipped with the installation, written by hand: the seeds are the tree's
// own table and a small one with every kind of section.
void WriteSeeds(fuzz::Seeds& seeds) {
  std::ifstream in(testsupport::SourceDir() + "/platform/knobset/Knobset.Tbl", std::ios::binary);
  std::ostringstream table;
  table << in.rdbuf();
  seeds.push_back({"installed.tbl", table.str()});
  seeds.push_back({"every_section.tbl",
                   "; small\r\n[Main]\r\nButton=32100,100\r\n[Root 0]\r\nButton=1003,3\r\n[Root 1]\r\n"
                   "Button=1001,1\r\n[Toolbar 96]\r\nGroup=17\r\nButton=32135,400\r\n[Toolbar 12]\r\nGroup=12\r\n"
                   "Button=13766,301\r\n"});
}
