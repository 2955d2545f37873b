// The block duplicate in the stand-in host: on a facility whose page 1 holds library symbol 1
// wired to two terminals, the user marks the area around them (25007, two clicks), clicks a free
// target and confirms "BlocksPositionBox" (the "Assistant" option is on by default), then ends the
// command; the page is saved, the module unloaded and loaded again, and the copy's cells are the
// source's moved by the offset.
#include <stdio.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class BlockCommandInTheHost : public HostRun {};

TEST_F(BlockCommandInTheHost, ADuplicatedAreaIsStoredBesideItsSource) {
  // Source area columns 8..22, rows 27..33 (reference cell (8, 33)); target cell (40, 45): the
  // offset is 32 columns and 12 rows.
  std::string checks;
  struct Cell {
    int plane, c, r;
    const char* value;
  };
  const Cell kCells[] = {
      {0, 10, 30, "0x10000"}, {1, 10, 30, "0x110"}, {0, 20, 30, "0x10000"}, {1, 20, 30, "0x210"},
      {0, 15, 30, "0x20001"}, {1, 15, 30, "0x200"}, {3, 10, 30, "0x2"},     {3, 19, 30, "0x2"},
      {3, 20, 30, "0x0"},
  };
  for (const Cell& k : kCells)
    for (int copy = 0; copy < 2; ++copy) {
      // The copy's cells carry their mounting place written out: place 1 (0x4), which the
      // source's 0 stands for.
      const unsigned long word = std::stoul(k.value, nullptr, 16) | (copy && k.plane == 0 ? 0x4u : 0u);
      char value[16];
      snprintf(value, sizeof value, "0x%lx", word);
      checks += "call Schemora.Dll SchemoraCellWord " + std::to_string(k.plane) + " " +
                std::to_string(k.c + 32 * copy) + " " + std::to_string(k.r + 12 * copy) + " = " + value + "\n";
    }
  const int result = Run(std::string(kBlockPageRun) +
      "command 25007\n"
      "click 40 110\n"
      "click 110 80\n"
      // The target: the grid input's point, then the step, which opens the position box.
      "click 200 20\n"
      "dialog BlocksPositionBox answer ok\n"
      "click 200 20\n"
      "escape\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n" +
      checks +
      "svg C:\\ZarvoWin32\\Tmp\\Block.svg display\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Tmp/Block.svg")));
}

}  // namespace
