// The generated fields of the connection walk's benchmark (see analysis_generator.h).
#include <testsupport/analysis_generator.h>

#include <string.h>

#include <initializer_list>

#include <drawcore.h>

#include "common/project/plan_data_records.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"

namespace testsupport {
namespace {

constexpr uint32_t kJunction = 1u << 16;
constexpr uint32_t kElementOrigin = 1u | (1u << 17);
constexpr uint32_t kBusWire = 1u << 4;

uint32_t* PlaneOf(uint32_t* plane, int c, int r) { return plane + r * kGridColumns + c; }

double X(int c) { return c * 5.0; }
double Y(int r) { return (kGridRows - 1 - r) * 5.0; }

void Line(int graphicType, const DrawPoint* points, int count) {
  LineStyleData style{0, 1, 0};
  SetLine(&style, count, points);
  SetWriteGrafikType(graphicType);
  record_write(DC_REC_LINE);
  SetWriteGrafikType(0);
}

}  // namespace

void GenerateAnalysisPage(int page, int pages) {
  LogicalGridPlanes& g = sheet::Planes();
  if (!g.halo || !g.leir || !g.wire || !g.kieg || !g.term) return;
  for (uint32_t* p : {g.halo, g.leir, g.wire, g.kieg, g.term}) memset(p, 0, kGridCells * sizeof(uint32_t));
  DrawingDataAdress(1);
  grafik_layers_clear();
  auto halo = [&](int c, int r) -> uint32_t& { return *PlaneOf(g.halo, c, r); };
  auto leir = [&](int c, int r) -> uint32_t& { return *PlaneOf(g.leir, c, r); };
  auto wire = [&](int c, int r) -> uint32_t& { return *PlaneOf(g.wire, c, r); };
  auto kieg = [&](int c, int r) -> uint32_t& { return *PlaneOf(g.kieg, c, r); };

  // Chains: rows 2, 4, .. 16, junctions at columns 2, 10, .. 74, a run between each two.
  int run = 0;
  for (int r = 2; r <= 16; r += 2)
    for (int c = 2; c <= 74; c += 8) {
      halo(c, r) |= kJunction;
      if (c == 74) break;
      for (int k = c; k < c + 8; ++k) kieg(k, r) |= 2;
      if (run++ % 3 == 0) {
        halo(c + 4, r) |= kElementOrigin;
        leir(c + 4, r) = 504;
      }
    }
  // Wire lines: rows 20 .. 27, two junction pairs each.
  for (int r = 20; r <= 27; ++r)
    for (int c : {2, 40}) {
      halo(c, r) |= kJunction;
      halo(c + 18, r) |= kJunction;
      const DrawPoint points[3] = {{X(c), Y(r)}, {X(c + 9), Y(r) + 2.0}, {X(c + 18), Y(r)}};
      Line(800000 + r % 4, points, 3);
    }
  // Through terminals: pairs in rows 30 and 31 at columns 2, 8, .. 68.
  for (int c = 2; c <= 68; c += 6) {
    halo(c, 30) |= kJunction;
    halo(c, 31) |= kJunction;
    leir(c, 30) |= 1u << 30;
    leir(c, 31) |= 1u << 29;
    wire(c, 31) |= 1u << 30;
  }
  // A rail of number 3 over 15 terminal ends of row 34.
  DrawPoint rail[15];
  for (int i = 0; i < 15; ++i) {
    const int c = 2 + 5 * i;
    halo(c, 34) |= kJunction;
    wire(c, 34) = 3;
    rail[i] = DrawPoint{X(c), Y(34)};
  }
  Line(30003, rail, 15);
  // Bus wires 0 .. 3: vertical runs in columns 70 .. 73 from row 37 to row 44.
  for (int b = 0; b < 4; ++b) {
    const int c = 70 + b;
    halo(c, 37) |= kJunction;
    halo(c, 44) |= kJunction;
    for (int r = 37; r <= 44; ++r) kieg(c, r) |= kBusWire | (static_cast<uint32_t>(b + 1) << 8) | (r < 44 ? 1u : 0u);
  }
  // Two page connections to the next page, to the cells of its own two page connections.
  const int next = page % (pages > 0 ? pages : 1) + 1;
  for (int c : {30, 40}) {
    halo(c, 46) |= kElementOrigin;
    leir(c, 46) = 506;
    wire(c, 46) = 1u | (static_cast<uint32_t>(next) << 7) | (static_cast<uint32_t>(c) << 16) | (46u << 24);
  }
}

void NameGeneratedBusWires(BusWireTable* table) {
  if (!table) return;
  for (int b = 0; b < 4; ++b) {
    memset(table->wire_names[b], 0, sizeof table->wire_names[b]);
    table->wire_names[b][0] = 'L';
    table->wire_names[b][1] = static_cast<char>('1' + b);
  }
}

}  // namespace testsupport
