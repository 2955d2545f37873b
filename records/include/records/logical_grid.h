// The logical grid of one circuit sheet as the libraries share it and the field store keeps it: 50
// rows x 80 columns of 32-bit cells (cell index row * 80 + column, row 0 at the top), in five
// planes of 16000 bytes. A plane is stored as one segment of the page's element on level 4 of the
// field store, its cells little-endian in cell-index order:
//
//   segment 1 LOG_Halo, 2 LOG_Kieg, 3 LOG_Leir, 4 LOG_Wire; segment 5 LOG_Term only while a cell
//   needs it.
//
// The element's name is the layout's tag: "LogicalPage:V9.00" now; V8.41, V8.24, V8.00 and pages
// without a tag are older layouts, and a higher version of the same form comes from a newer
// program.
#pragma once

#include <stdint.h>

constexpr int kGridColumns = 80;
constexpr int kGridRows = 50;
constexpr int kGridCells = kGridColumns * kGridRows;
constexpr int kPlaneBytes = kGridCells * 4;  // 16000
static_assert(kPlaneBytes == 16000);

constexpr int kLogicalPageLevel = 4;
enum LogicalPageSegment {
  kSegmentHalo = 1,
  kSegmentKieg = 2,
  kSegmentLeir = 3,
  kSegmentWire = 4,
  kSegmentTerm = 5,
};

constexpr char kLogicalPageTag[] = "LogicalPage:V9.00";
constexpr char kLogicalPageTagV841[] = "LogicalPage:V8.41";
constexpr char kLogicalPageTagV824[] = "LogicalPage:V8.24";
constexpr char kLogicalPageTagV800[] = "LogicalPage:V8.00";
constexpr int kLogicalPageTagBuffer = 18;

// The five planes of a sheet in memory, each kGridCells cells; all null while a library holds no
// sheet.
struct LogicalGridPlanes {
  uint32_t* halo = nullptr;  // LOG_Halo: occupancy, origin, rotation, place and panel
  uint32_t* leir = nullptr;  // LOG_Leir: part and device of an element or connection point
  uint32_t* wire = nullptr;  // LOG_Wire: wire slots, cable and core, page connection targets
  uint32_t* kieg = nullptr;  // LOG_Kieg: wire directions, bus wire, potential sign, extensions
  uint32_t* term = nullptr;  // LOG_Term: terminal text or number, potential id
  bool usable() const { return halo && leir && wire && kieg && term; }
};
