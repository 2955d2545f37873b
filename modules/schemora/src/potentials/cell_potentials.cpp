// Wire points and the potentials of grid cells.
#include "cell_potentials.h"

#include <math.h>
#include <string.h>

#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/plane_geometry.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/wire_steps.h"
#include "libs/potentials/cell_wire_ends.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_line_records.h"
#include "potential_context.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/project_settings_record.h"
#include "wires/wire_engine.h"

namespace schemora {

using namespace sheet;

namespace {

// The ends of the wire through the cell: the grid wire, or (search-drawn) a drawn wire line.
bool WireEnds(int column, int row, bool searchDrawn, int* c1, int* r1, int* c2, int* r2) {
  // The grid wire comes first; a drawn line is searched only when there is none at the cell.
  if (potentials::FindGridWireEnds(column, row, c1, r1, c2, r2)) return true;
  return searchDrawn && FindDrawnWireEnds(column, row, c1, r1, c2, r2);
}

// Whether the planes show the id in a potential-sign cell other than the one at skip.
bool PlanesShow(const uint32_t* kieg, const uint32_t* term, uint32_t id, int skip) {
  // The skip value is a cell index, or -1 to look at all cells. The id counts only where the sign
  // bit is set, since the Term word of other cells is not a potential's id.
  for (int i = 0; i < kGridCells; ++i)
    if (i != skip && (kieg[i] & kKiegPotentialSign) && term[i] == id) return true;
  return false;
}

bool AnySignCell(const uint32_t* kieg) {
  for (int i = 0; i < kGridCells; ++i)
    if (kieg[i] & kKiegPotentialSign) return true;
  return false;
}

// The stored pages of the current field other than the current one: LOG_Kieg of each, and its
// LOG_Term only when a sign cell is there. Pages are read from the field store as they are, not
// loaded.
bool StoredPagesShow(uint32_t id) {
  const common::ProjectStoreState& stores = common::Stores();
  if (!stores.fieldOpen) return false;
  const int unit = stores.fieldUnit;
  int capacity = 0;
  if (GetHiearcElems(unit, kLogicalPageLevel, &capacity) < 0 || capacity <= 0) return false;
  std::vector<uint32_t> kieg(kGridCells), term(kGridCells);
  const int current = CurrentPageNumber();
  for (int page = 1; page <= capacity; ++page) {
    // The current page is left out because its live planes are checked by
    // IsPotencialShownElsewhere, and its stored copy may lag behind them.
    if (page == current) continue;
    int length = 0;
    // A page that cannot be read, or whose plane does not have the full size, counts as not
    // showing the id and the search goes on.
    if (DataBaseSegmensRead(unit, kLogicalPageLevel, page, kSegmentKieg, kieg.data(), kPlaneBytes, &length) < 0 ||
        length != kPlaneBytes || !AnySignCell(kieg.data()))
      continue;
    length = 0;
    if (DataBaseSegmensRead(unit, kLogicalPageLevel, page, kSegmentTerm, term.data(), kPlaneBytes, &length) < 0 ||
        length != kPlaneBytes)
      continue;
    if (PlanesShow(kieg.data(), term.data(), id, -1)) return true;
  }
  return false;
}

}  // namespace

void ShowPotencialSystemError(const char* what) {
  const std::string text = std::string("STROVAN System Error!\n") + what;
  StrovanBoxQuestion(MainWindow(), Resources(), 0, text.c_str(), 16, 0);
}

int FindCellEqualPotencial(int column, int row) {
  if (!PotencialModelInUse() || !OnGrid(column, row)) return 0;
  int c1, r1, c2, r2;
  // A cell without a wire has no net, which is answered with 0 just like a wire without stored
  // points.
  if (!WireEnds(column, row, true, &c1, &r1, &c2, &r2)) return 0;
  const int field = CurrentFieldNumber(), page = CurrentPageNumber();
  try {
    double x, y;
    WirePoint first;
    CellToPoint(c1, r1, &x, &y);
    first.LoadWirePointAt(field, page, x, y);
    // The first end with a stored point decides, even if that point has net 0; the second end is
    // asked only when the first has no point at all.
    if (first.id > 0) return first.potEqualId;
    WirePoint second;
    CellToPoint(c2, r2, &x, &y);
    second.LoadWirePointAt(field, page, x, y);
    if (second.id > 0) return second.potEqualId;
  } catch (const EntityError&) {
    // After the message the answer is 0, so callers go on as if the cell had no net.
    ShowPotencialSystemError("Can not get WirePoint! [LOG:001]");
  }
  return 0;
}

bool CreateCellPotencial(int column, int row, bool takeNetPotencial) {
  // The result reports a failure: true means an error was shown. False covers success, but also
  // the case where nothing was done because the model is not in use or the cell is off the grid.
  if (!PotencialModelInUse() || !OnGrid(column, row)) return false;
  EqualPotencial net;
  Potencial potencial;
  const int netId = FindCellEqualPotencial(column, row);
  if (netId > 0 && takeNetPotencial) {
    bool taken = false;
    try {
      std::vector<Potencial> list = potencial.LoadPotencialList(SqlCondition::Where(SqlColumn::PotEqualId, netId));
      if (!list.empty()) {
        // The first whose state lacks bit 8, else the first.
        size_t pick = 0;
        for (size_t i = 0; i < list.size(); ++i)
          if (!(list[i].state & 8)) {
            pick = i;
            break;
          }
        // The whole row is taken over, including its id and net, and not just the name.
        potencial = list[pick];
        taken = true;
      }
    } catch (const EntityError&) {
      ShowPotencialSystemError("Can not get EqualPotencial List! [LOG:002]");
    }
    // An empty list and a failed load both lead here, where the net itself supplies name and main
    // group.
    if (!taken) {
      try {
        net.LoadEqualPotencialByCondition(SqlCondition::Where(SqlColumn::Id, netId));
      } catch (const EntityError&) {
        ShowPotencialSystemError("Can not get EqualPotencial! [LOG:002]");
        return true;
      }
      if (net.id > 0) {
        potencial.name = net.name;
        if (net.mainGroupId > 0) potencial.mainGroupId = net.mainGroupId;
      } else {
        // The question marks are escaped because two of them followed by a minus form a trigraph;
        // compilers that honour trigraphs would turn the text into "-?~".
        potencial.name = "-\?\?\?-";
      }
    }
  }
  try {
    potencial.planType = "LOGICAL";
    potencial.planId = 0;
    // Place and position are set after any takeover, so they describe this cell and not the one
    // the values came from.
    potencial.field = CurrentFieldNumber();
    potencial.page = CurrentPageNumber();
    CellToPoint(column, row, &potencial.x, &potencial.y);
    potencial.InsertEntityRow(false);
    // Only the Term word is written here. The caller has to set the sign bit in LOG_Kieg, without
    // which the id is not recognised.
    if (potencial.id > 0) SetCellWord(Plane::Term, column, row, static_cast<uint32_t>(potencial.id));
  } catch (const EntityError&) {
    ShowPotencialSystemError("Can not create Potencial! [LOG:003]");
    return true;
  }
  return false;
}

bool UpdateCellPotencial(int id, PotencialSignRecord record, int column, int row) {
  // As with CreateCellPotencial, true means an error was shown; a missing row or an unused model
  // gives false.
  if (!PotencialModelInUse()) return false;
  try {
    Potencial p;
    p.LoadPotencialByCondition(SqlCondition::Where(SqlColumn::Id, id));
    // The row is loaded first so that columns not set below keep their values.
    if (p.id <= 0) return false;
    p.name.assign(record.name, strnlen(record.name, sizeof record.name));
    p.field = CurrentFieldNumber();
    p.page = CurrentPageNumber();
    CellToPoint(column, row, &p.x, &p.y);
    p.potEqualId = record.equalId;
    p.mainGroupId = record.mainGroup;
    p.subGroupId = record.subGroup;
    p.alphabeticId = record.series;
    p.number = record.number;
    p.state = record.state;
    p.fixidCode = record.fixedIdCode;
    p.controlSwitch = record.controlSwitch;
    p.placeCode = record.placeCode;
    p.directionCode = record.directionCode;
    const int f = record.prefixCode;
    // Text and field number exclude each other, so the unused one is cleared. Code 9 stores the
    // text with field 0, code 1 stores the field with an empty text, and code 8 alone is stored as
    // 0.
    if (f & 3) {
      p.prefixCode = f;
      if (f & 8) {
        p.prefix.assign(record.prefix, strnlen(record.prefix, sizeof record.prefix));
        p.prefixField = 0;
      } else {
        p.prefix.clear();
        p.prefixField = record.prefixField;
      }
    } else {
      p.prefixCode = 0;
      p.prefix.clear();
      p.prefixField = 0;
    }
    p.UpdateEntityRow();
  } catch (const EntityError&) {
    ShowPotencialSystemError("Can not update Potencial! [LOG:003]");
    return true;
  }
  return false;
}

bool IsPotencialShownElsewhere(int id, int column, int row) {
  const LogicalGridPlanes& planes = Planes();
  const uint32_t word = static_cast<uint32_t>(id);
  // The planes in memory are searched before the stored pages, which cost database reads. The cell
  // itself is left out; for a position off the grid no cell is.
  if (planes.usable() && PlanesShow(planes.kieg, planes.term, word, OnGrid(column, row) ? CellIndex(column, row) : -1))
    return true;
  return StoredPagesShow(word);
}

// The cell is cleared first; its row is deleted only when no other sign cell shows it (a sign
// that took over its net's potential shares that row). When the row cannot be deleted the cell
// keeps its sign, so that it still names the row that is there.
void DeleteCellPotencial(int column, int row) {
  if (!PotencialModelInUse() || !OnGrid(column, row)) return;
  // Both words and the page state are saved before the cell is touched, so a failed delete can put
  // back exactly what was there.
  const uint32_t kieg = CellWord(Plane::Kieg, column, row);
  const uint32_t term = CellWord(Plane::Term, column, row);
  ApplDllVezMu* host = Host();
  const int32_t pageStateBefore = host ? host->logical_page_state : 0;
  SetCellBits(Plane::Kieg, column, row, kKiegPotentialSign, 0);
  SetCellWord(Plane::Term, column, row, 0);
  const int id = static_cast<int32_t>(term);
  // Without a valid id there is no row to delete, and clearing the cell was all there was to do.
  if (id < 1) return;
  Potencial potencial;
  if (!potencial.DatabaseHasTable() || IsPotencialShownElsewhere(id, column, row)) return;
  potencial.id = id;
  try {
    potencial.DeleteEntityRow();
  } catch (const EntityError&) {
    ShowPotencialSystemError("Can not delete Potencial! [LOG:000]");
    // Whole words are restored, not just the sign bit, and the page state last, so that the two
    // cell writes cannot change it again.
    SetCellWord(Plane::Kieg, column, row, kieg);
    SetCellWord(Plane::Term, column, row, term);
    if (host) host->logical_page_state = pageStateBefore;
  }
}

int HasCellPotencialSign(int column, int row) {
  if (!PotencialModelInUse()) return 0;
  return (CellWord(Plane::Kieg, column, row) & kKiegPotentialSign) ? 1 : 0;
}

int GetCellPotencialId(int column, int row) {
  // The sign bit is tested first, so 0 is returned for a cell whose Term word does not belong to a
  // potential sign.
  if (!HasCellPotencialSign(column, row)) return 0;
  return static_cast<int32_t>(CellWord(Plane::Term, column, row));
}

}  // namespace schemora
