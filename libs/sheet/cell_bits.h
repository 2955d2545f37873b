// The bits of the grid planes that the sheet drawers read directly (the layouts are in
// libs/sheet/logical_page.h and records/logical_grid.h): element, border, connection-point and
// origin flags and the rotation of LOG_Halo, part, device, box and edge of LOG_Leir, and the
// bus-wire, potential-sign and connection flags of LOG_Kieg.
#pragma once

#include <stdint.h>

#include "libs/sheet/logical_page.h"

namespace schemora {

constexpr uint32_t kHaloElement = 1u << 0;
constexpr uint32_t kHaloPlaceBorder = 1u << 1;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr uint32_t kHaloOrigin = 1u << 17;
constexpr uint32_t kHaloCableMarkHidden = 1u << 20;
constexpr uint32_t kLeirBox = 1u << 22;
constexpr uint32_t kLeirEdge = 1u << 23;
constexpr uint32_t kLeirBothSides = 1u << 2;
constexpr uint32_t kLeirVertical = 1u << 24;
constexpr uint32_t kKiegBusWire = 1u << 4;
constexpr uint32_t kKiegPotentialSign = 1u << 5;
constexpr uint32_t kKiegBusVertical = 1u << 7;
constexpr uint32_t kKiegFieldConnection = 1u << 29;
constexpr uint32_t kKiegNamedConnection = 1u << 30;

inline uint32_t HaloOf(int c, int r) { return sheet::CellWord(sheet::Plane::Halo, c, r); }
inline uint32_t LeirOf(int c, int r) { return sheet::CellWord(sheet::Plane::Leir, c, r); }
inline uint32_t KiegOf(int c, int r) { return sheet::CellWord(sheet::Plane::Kieg, c, r); }
inline uint32_t WireOf(int c, int r) { return sheet::CellWord(sheet::Plane::Wire, c, r); }

inline bool IsElementCell(int c, int r) { return (HaloOf(c, r) & kHaloElement) != 0; }
inline int CellRotation(int c, int r) { return static_cast<int>((HaloOf(c, r) >> 18) & 3); }
inline int CellPart(int c, int r) { return static_cast<int>((LeirOf(c, r) >> 1) & 0xFF); }
inline int CellDevice(int c, int r) { return static_cast<int>((LeirOf(c, r) >> 9) & 0xFFF); }
inline double CellX(int c) { return c * sheet::kCellPitch; }
inline double CellY(int r) { return (kGridRows - 1 - r) * sheet::kCellPitch; }

}  // namespace schemora
