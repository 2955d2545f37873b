// Step 3: the bus-wire references (see bus_wire_references.h).
#include "buswires/bus_wire_references.h"

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/logical_page.h"
#include "potentials/connection_walk.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

using sheet::Plane;

constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr uint32_t kKiegDown = 1u << 0, kKiegRight = 1u << 1, kKiegVertical = 1u << 7;
constexpr int kPanels = 63, kWires = 255, kSlotBytes = 4;
constexpr int kMessageOnConnectPoint = 610;
constexpr int kScreenOnly = 1;  // the drawers' mode that draws on the screen alone

#pragma pack(push, 1)
// One remembered cell in the work file. Page -1 with column and row 255 marks an empty slot; the
// size is fixed because file offsets are computed from it.
struct BusWireSlot {
  int16_t page;
  uint8_t column;
  uint8_t row;
};
#pragma pack(pop)
static_assert(sizeof(BusWireSlot) == kSlotBytes);

// Static so that the pointer BusWireWorkFilePath returns outlives the call; the next call rebuilds
// the text.
std::string& WorkPath() {
  static std::string path;
  return path;
}

// Shared by the slot functions, which do nothing useful unless OpenWorkFile has succeeded before
// them.
HANDLE& WorkFile() {
  static HANDLE file = INVALID_HANDLE_VALUE;
  return file;
}

// Slots are ordered by place, then panel, then bus wire. Place 2, panel 1, wire 5 is slot (2 * 63
// + 1) * 255 + 5 = 32390, at byte 129560; each place takes 64260 bytes.
LONG SlotOffset(int p, int q, int b) { return static_cast<LONG>(((p * kPanels + q) * kWires + b) * kSlotBytes); }

// Also catches place -1, which KeyOf gives for a cell whose place number is 0; without the check
// its offset would be negative or fall in another slot.
bool SlotInRange(int p, int q, int b) { return p >= 0 && p < 255 && q >= 0 && q < kPanels && b >= 0 && b < kWires; }

uint32_t KiegOf(int column, int row) { return sheet::CellWord(Plane::Kieg, column, row); }

// The bus wire of a run cell of the direction, -1 for any other cell.
int RunWire(int column, int row, bool vertical) {
  const uint32_t k = KiegOf(column, row);
  if (!sheet::GetCellBusWireFlag(column, row)) return -1;
  if (vertical ? !(k & kKiegDown) || !(k & kKiegVertical) : !(k & kKiegRight) || (k & kKiegVertical)) return -1;
  return sheet::GetCellBusWireIndex(k);
}

struct SlotKey {
  int place = 0, panel = 0, wire = 0;
};
// Place and panel are looked up at the cell itself, so two pieces of one bus wire in different
// panels use different slots and do not refer to each other.
SlotKey KeyOf(int column, int row, int wire) {
  int panel = 0;
  const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, nullptr, &panel);
  return {place - 1, panel, wire};
}

void Remember(const SlotKey& k, int page, int column, int row) {
  WriteBusWireSlot(k.place, k.panel, k.wire, page, column, row);
}

// The reference text of a written cell while the run shows its pages, on the screen only: mask 0
// erases the text of the reference the cell holds, mask 1 draws it. The pass says which end of the
// piece the cell is, the run's direction on which side of the cell the text stands.
void DrawReferenceText(int mask, int column, int row, int mode, bool vertical) {
  if (!AnalysisDisplaySwitch()) return;
  set_draw_maszk(mask);
  schemora::DrawCellPageReference(kScreenOnly, column, row,
                                  mode == kBusWireBackward ? schemora::kReferenceEnd : schemora::kReferenceStart,
                                  vertical ? schemora::kReferenceVertical : schemora::kReferenceHorizontal);
  // The mask is global drawing state, so it goes back to 1 after an erase as well.
  set_draw_maszk(1);
}

// The written cell's reference from the slot of its place, panel and bus wire: cleared (its text
// erased first), then set when the slot remembers a cell, and drawn.
void Refer(int page, int column, int row, int wire, int mode, bool vertical) {
  // The backward pass hands in the cell behind a run, which lies off the grid when the run reaches
  // the last column or row.
  if (!sheet::OnGrid(column, row)) return;
  const bool point = (sheet::CellWord(Plane::Halo, column, row) & kHaloConnectPoint) != 0;
  // A connection point is not cleared, since WriteBusWireReference would answer with an error
  // message even when there is no reference to set.
  if (!point && sheet::CellWord(Plane::Wire, column, row) != 0) {
    // Erased before the word is cleared, because the drawer takes the text from the reference
    // still in the cell.
    DrawReferenceText(0, column, row, mode, vertical);
    WriteBusWireReference(column, row, -1, 0, 0, mode, page);
  }
  const SlotKey k = KeyOf(column, row, wire);
  int atPage = -1, atColumn = 0, atRow = 0;
  // 2 is the only result with a remembered cell; otherwise the cell stays without a new reference.
  if (ReadBusWireSlot(k.place, k.panel, k.wire, &atPage, &atColumn, &atRow) == 2) {
    WriteBusWireReference(column, row, atPage, atColumn, atRow, mode, page);
    DrawReferenceText(1, column, row, mode, vertical);
  }
}

// One line of cells (a row or a column) in the pass's order: `cell(i)` gives the i-th cell.
template <class Cell>
void ForwardLine(int page, int count, bool vertical, Cell cell) {
  // A piece's first cell refers to the end remembered last for its slot, and its own end is then
  // remembered for the next piece. With wire 7 in columns 20 to 29, column 20 gets the reference
  // and column 30 is remembered.
  bool open = false;
  int wire = -1;
  for (int i = 0; i < count; ++i) {
    int column, row;
    cell(i, &column, &row);
    const int here = RunWire(column, row, vertical);
    if (here >= 0 && (!open || here != wire)) {
      // Where one bus wire gives way to another, this cell is the old piece's end and the new
      // one's start. The old wire's end is stored under the old wire number, so `wire` must not
      // change before this.
      if (open) Remember(KeyOf(column, row, wire), page, column, row);
      Refer(page, column, row, here, kBusWireForward, vertical);
      open = true;
      wire = here;
    } else if (here < 0 && open) {
      Remember(KeyOf(column, row, wire), page, column, row);
      open = false;
      wire = -1;
    }
  }
}

// The mirror of ForwardLine, with the cells coming from the far end. For wire 7 in columns 20 to
// 29 the reference goes to column 30, on meeting column 29, and column 20 is remembered once the
// run is left.
template <class Cell>
void BackwardLine(int page, int count, bool vertical, Cell cell) {
  bool open = false;
  int wire = -1, firstColumn = 0, firstRow = 0;
  for (int i = 0; i < count; ++i) {
    int column, row;
    cell(i, &column, &row);
    const int here = RunWire(column, row, vertical);
    if (here >= 0 && (!open || here != wire)) {
      // Here firstColumn and firstRow still name the previous cell, the start of the piece just
      // finished; they are updated only further down, and moving that up would store the wrong
      // cell.
      if (open) Remember(KeyOf(firstColumn, firstRow, wire), page, firstColumn, firstRow);
      // The run's last cell met first: the cell behind it is the piece's end cell.
      Refer(page, vertical ? column : column + 1, vertical ? row + 1 : row, here, kBusWireBackward, vertical);
      open = true;
      wire = here;
    }
    if (here >= 0) {
      firstColumn = column;
      firstRow = row;
    } else if (open) {
      Remember(KeyOf(firstColumn, firstRow, wire), page, firstColumn, firstRow);
      open = false;
      wire = -1;
    }
  }
  // A piece that begins in the line's very first cell meets no cell after it, so it is remembered
  // here.
  if (open) Remember(KeyOf(firstColumn, firstRow, wire), page, firstColumn, firstRow);
}

// Creating empties the file, while opening an existing one keeps the slots, which lets a page
// refer to cells remembered on pages analysed before it. The file is opened without sharing, so a
// handle still held is closed first.
bool OpenWorkFile(bool create) {
  HANDLE& file = WorkFile();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  file = CreateFileA(BusWireWorkFilePath(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                     create ? CREATE_ALWAYS : OPEN_EXISTING, 0, nullptr);
  return file != INVALID_HANDLE_VALUE;
}

void CloseWorkFile() {
  HANDLE& file = WorkFile();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  file = INVALID_HANDLE_VALUE;
}

}  // namespace

// The folder is joined without a separator and must bring its own. Its length is bounded by the
// field size in case no terminator is there; without a host the bare file name remains.
const char* BusWireWorkFilePath() {
  const ApplDllVezMu* host = common::Module().host;
  WorkPath() = (host ? std::string(host->work_folder, strnlen(host->work_folder, sizeof host->work_folder))
                     : std::string()) +
               "BusWire.Tmp";
  return WorkPath().c_str();
}

int ReadBusWireSlot(int placeIndex, int panel, int busWire, int* page, int* column, int* row) {
  *page = -1;
  *column = *row = 255;
  HANDLE file = WorkFile();
  if (file == INVALID_HANDLE_VALUE || !SlotInRange(placeIndex, panel, busWire)) return -1;
  BusWireSlot slot{-1, 255, 255};
  DWORD got = 0;
  // A short read, as past the end of the file, counts as no slot, like a failed seek.
  if (SetFilePointer(file, SlotOffset(placeIndex, panel, busWire), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
      !ReadFile(file, &slot, sizeof slot, &got, nullptr) || got != sizeof slot)
    return -1;
  // A slot the reset did not write reads as zeros: no page either.
  if (slot.page < 1) return -1;
  *page = slot.page;
  *column = slot.column;
  *row = slot.row;
  return 2;
}

void WriteBusWireSlot(int placeIndex, int panel, int busWire, int page, int column, int row) {
  HANDLE file = WorkFile();
  if (file == INVALID_HANDLE_VALUE || !SlotInRange(placeIndex, panel, busWire)) return;
  const BusWireSlot slot{static_cast<int16_t>(page), static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
  DWORD written = 0;
  if (SetFilePointer(file, SlotOffset(placeIndex, panel, busWire), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
    return;
  WriteFile(file, &slot, sizeof slot, &written, nullptr);
}

// Packs the target into the cell's Wire word, or clears the word for page -1. `page` is the page
// referred to, messagePage the one under analysis, used only for the error report.
void WriteBusWireReference(int column, int row, int page, int referenceColumn, int referenceRow, int mode,
                           int messagePage) {
  (void)mode;
  // A connection point takes no reference: the message is written and the cell and the page state
  // stay as they were.
  if (sheet::CellWord(Plane::Halo, column, row) & kHaloConnectPoint) {
    WriteErrorReportMessage(kMessageOnConnectPoint, messagePage, column, row);
    return;
  }
  if (ApplDllVezMu* host = common::Module().host) host->logical_page_state = 2;
  // Page in bits 7 to 15, column in 16 to 23, row in 24 to 31, the low seven bits zero. Page 3,
  // column 20, row 12 gives 0x0C140180. Nine bits hold pages up to 511.
  uint32_t word = 0;
  if (page != -1)
    word = (static_cast<uint32_t>(page & 0x1FF) << 7) | (static_cast<uint32_t>(referenceColumn & 0xFF) << 16) |
           (static_cast<uint32_t>(referenceRow & 0xFF) << 24);
  sheet::SetCellWord(Plane::Wire, column, row, word);
}

void ResetBusWireReferences() {
  SetProgressMessageText(AnalysisText('M', 192));
  if (!OpenWorkFile(true)) return;
  const common::PlanDataState& plan = common::PlanData();
  std::vector<int> wires;
  // Only bus wires with a nonzero order number get empty slots; the others stay zero, which
  // ReadBusWireSlot also treats as no page.
  for (int b = 0; b < kWires; ++b)
    if (plan.busWires.wire_order[b] != 0) wires.push_back(b);
  // Each place's block of slots is written whole: the empty slots of its panels, the rest zero.
  std::vector<BusWireSlot> block(static_cast<size_t>(kPanels * kWires), BusWireSlot{0, 0, 0});
  for (int p = 0; p < plan.placeCount && plan.places && p < 255; ++p) {
    // Cleared for each place, since the panels marked for the place before may not exist in this
    // one.
    std::fill(block.begin(), block.end(), BusWireSlot{0, 0, 0});
    const int kind = plan.places[p].panel_kind;
    // Kinds 2 and 4 use panels 1 to 62, any other kind panel 0 alone.
    const int firstPanel = kind == 2 || kind == 4 ? 1 : 0, lastPanel = kind == 2 || kind == 4 ? 62 : 0;
    for (int q = firstPanel; q <= lastPanel; ++q)
      for (int b : wires) block[static_cast<size_t>(q * kWires + b)] = BusWireSlot{-1, 255, 255};
    DWORD written = 0;
    if (SetFilePointer(WorkFile(), SlotOffset(p, 0, 0), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) break;
    WriteFile(WorkFile(), block.data(), static_cast<DWORD>(block.size() * sizeof(BusWireSlot)), &written, nullptr);
  }
  // Closed here because AnalysePageBusWireReferences opens the file anew for each page.
  CloseWorkFile();
  StepPageProgressBar(0);
}

void AnalysePageBusWireReferences(int mode, int page) {
  SetProgressMessageText(AnalysisText('M', 193));
  // Fails when the file has not been created, so ResetBusWireReferences has to run first.
  if (!OpenWorkFile(false)) return;
  // The backward branch visits lines and cells in exactly the reverse order. For pieces A, B, C of
  // one slot, forward makes B refer to A and C to B; backward makes B refer to C and A to B.
  if (mode == kBusWireForward) {
    for (int row = 0; row < kGridRows && common::PageRunMayGoOn(); ++row)
      ForwardLine(page, kGridColumns, false, [row](int i, int* c, int* r) { *c = i, *r = row; });
    for (int column = 0; column < kGridColumns && common::PageRunMayGoOn(); ++column)
      ForwardLine(page, kGridRows, true, [column](int i, int* c, int* r) { *c = column, *r = i; });
  } else {
    for (int column = kGridColumns - 1; column >= 0 && common::PageRunMayGoOn(); --column)
      BackwardLine(page, kGridRows, true, [column](int i, int* c, int* r) { *c = column, *r = kGridRows - 1 - i; });
    for (int row = kGridRows - 1; row >= 0 && common::PageRunMayGoOn(); --row)
      BackwardLine(page, kGridColumns, false, [row](int i, int* c, int* r) { *c = kGridColumns - 1 - i, *r = row; });
  }
  // Reached after a stopped run as well, since a stop only ends the loops.
  CloseWorkFile();
  StepPageProgressBar(1);
}

}  // namespace analyra
