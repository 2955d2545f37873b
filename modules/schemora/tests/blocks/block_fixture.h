// The setting of the block commands' tests: the wire commands' sheet (two mounting places, clicks
// at cells, messages and beeps) with the module's resource library loaded for the block boxes,
// the block state as a fresh load has it, and helpers that put symbols, terminals and wire-number
// records on the sheet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "../wires/wire_command_fixture.h"
#include "blocks/block_commands.h"
#include "blocks/block_data.h"
#include "blocks/block_file.h"
#include "blocks/block_files.h"
#include "blocks/block_placement.h"
#include "blocks/block_rotation.h"
#include "blocks/block_state.h"
#include "blocks/symbol_rotation.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/cell_bits.h"

namespace schemoratest {

class BlockFixture : public WireCommandFixture {
 protected:
  void SetUp() override {
    WireCommandFixture::SetUp();
    ResetBlocks();
    const std::filesystem::path from =
        std::filesystem::path(testsupport::InstallationDir()) / "ZarvoWin32/Strovan/SchemoraHunRc.dll";
    std::filesystem::create_directories(root->Host("ZarvoWin32/Strovan"));
    std::filesystem::copy_file(from, root->Host("ZarvoWin32/Strovan/SchemoraHunRc.dll"),
                               std::filesystem::copy_options::overwrite_existing);
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\SchemoraHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    grafik_layers_clear();
  }
  void TearDown() override {
    ProcessClear();
    ResetBlocks();
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    WireCommandFixture::TearDown();
  }
  static void ResetBlocks() {
    schemora::FreeBlockWorkBuffers();
    schemora::FreePlacementBuffers();
    schemora::FreeRotatedPlanes();
    schemora::ReleaseLogicalBlockBuffers();
    schemora::RestoreFieldTables();
    schemora::Blocks() = schemora::BlockState();
    schemora::SymbolRotation() = schemora::SymbolRotationState();
    // The block files' module state: no block data set, the remembered file and reports as at start.
    schemora::FreeBlockDataRecords();
    schemora::BlockFiles() = schemora::BlockFileChoice();
    schemora::BlockReports() = schemora::BlockLoadReports();
  }

  // A device part (device, part) over the cell rectangle, its origin at the top-left cell.
  void Part(int device, int part, int left, int top, int right, int bottom) {
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) {
        Halo(c, r) |= 1u | (c == left && r == top ? 1u << 17 : 0u);
        Leir(c, r) = (static_cast<uint32_t>(device) << 9) | (static_cast<uint32_t>(part) << 1) |
                     (c == left || c == right || r == top || r == bottom ? 1u << 23 : 0u);
      }
  }
  // A connection point with wire numbers in slots A (30000 series) and B (28000 series).
  void NumberedPoint(int c, int r, int a, int b) {
    Halo(c, r) |= 1u << 16;
    Wire(c, r) = static_cast<uint32_t>(a) | (static_cast<uint32_t>(b) << 7);
  }
  // A line record of a graphic type on the sheet, between two cell points.
  static void SheetLine(int graphicType, int c1, int r1, int c2, int r2) {
    DrawingDataAdress(1);
    const DrawPoint points[2] = {{X(c1), Y(r1)}, {X(c2), Y(r2)}};
    SetLine(nullptr, 2, points);
    SetWriteGrafikType(graphicType);
    record_write(DC_REC_LINE);
    SetWriteGrafikType(0);
  }
  // The graphic types of the sheet's line records, in store order.
  static std::vector<int> SheetLineTypes() {
    std::vector<int> out;
    DrawingDataAdress(1);
    rewind_record();
    for (int t = next_record(DC_REC_LINE, 1); t; t = next_record(DC_REC_LINE, 1))
      if (t == DC_REC_LINE) out.push_back(GetGrafikType());
    return out;
  }
  // The area selection: the two corners clicked (the first by the grid input, the second by the
  // command's step).
  void SelectArea(int c1, int r1, int c2, int r2) {
    schemora::StartBlockAreaSelection(-1);
    DrawcoreQueueClick(X(c1), Y(r1));
    DrawcoreQueueClick(X(c2), Y(r2));
    DrawcoreRunScript();
  }
  const schemora::BlockSelection& Selection() { return schemora::Blocks().selection; }
  std::vector<int> SelectionCorners() {
    const schemora::BlockSelection& s = Selection();
    return {s.firstColumn, s.firstRow, s.lastColumnOnSheet, s.lastRowOnSheet};
  }
  // The five words of a cell.
  std::vector<uint32_t> CellWords(int c, int r) { return {Halo(c, r), Leir(c, r), Wire(c, r), Kieg(c, r), Term(c, r)}; }

  HINSTANCE resources = nullptr;
};

}  // namespace schemoratest
