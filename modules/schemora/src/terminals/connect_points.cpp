// Placing connection points and the kind of a wire end (see connect_points.h).
#include "connect_points.h"

#include <string.h>

#include <drawcore.h>
#include <windows.h>

#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/sheet_drawing.h"
#include "terminals/strip_lists.h"
#include "terminals/wire_line_steps.h"
#include "libs/sheet/logical_page.h"
#include "records/project_settings_record.h"

namespace schemora {
namespace {

using sheet::Plane;

// Turns grid cells into connection points by rewriting their plane words, and picks the terminal
// kind a wire end gets. PlaceConnectPointAtCell has EvaluateConnectPointCell judge the cell and
// its partner, erases the old point, writes the new words and then redraws, so the drawing and the
// cell words stay in step. The rail and jumper accessors share one Wire word of four 7-bit fields.
// ChooseTerminalKindForWire supplies a type, strip and options from the remembered slots, or from
// the user when no slot is usable.
constexpr uint32_t kLeirPriority = 1u << 0;
constexpr uint32_t kLeirNumber = 0x3FFu << 8;
constexpr uint32_t kLeirPairMember = 1u << 29;
constexpr uint32_t kLeirPairFirst = 1u << 30;
constexpr uint32_t kHaloPairBits = (1u << 18) | (1u << 19);

bool IsConnectPoint(int c, int r) { return (HaloOf(c, r) & kHaloConnectPoint) != 0; }

// Any rail or jumper number on either side (LOG_Wire bits 0-27).
bool CarriesLinks(int c, int r) { return (WireOf(c, r) & 0x0FFFFFFFu) != 0; }

bool StripSymbolValid(int entry) {
  if (entry < 0 || entry >= ::kTerminalStrips) return false;
  SymbolStyleData stored;
  memcpy(&stored, common::PlanData().strips.first_styles[entry].bytes, sizeof stored);
  SymbolStyleData style;
  return MakeSymbolStyle(stored.symbol_set, stored.symbol_number, stored.attributes[0], stored.attributes[1],
                         stored.attributes[2], stored.width, stored.height, &style) != 0;
}

// The LOG_Leir word of a freshly written connection point (without the pair bits).
uint32_t ConnectPointLeir(int type, int stripIndex, uint32_t options, uint32_t keptNumber) {
  // Type goes to bits 3-7 and strip to bits 18-23: type 2 with strip 5 and no options gives 0x10 |
  // 0x140000 = 0x140010.
  uint32_t leir = (static_cast<uint32_t>(type) & 0x1F) << 3;
  leir |= keptNumber;
  if (stripIndex > 0) leir |= (static_cast<uint32_t>(stripIndex) & 0x3F) << 18;
  if (options & 1u) leir |= 1u << 2;
  if (options & 2u) leir |= 1u << 24;
  // Option bits 2-4 hold one choice, not three flags: 0x0C gives 3 and so sets bits 25 and 27,
  // while 0 and 4-7 set nothing.
  switch ((options >> 2) & 7) {
    case 1: leir |= (1u << 25) | (1u << 26); break;
    case 2: leir |= 1u << 25; break;
    case 3: leir |= (1u << 25) | (1u << 27); break;
    default: break;
  }
  return leir;
}

void WriteConstructionState(int c, int r, uint32_t options) {
  sheet::SetCellTerminalStateMark(c, r, static_cast<int>((options >> 5) & 7));
}

// The mask leaves the other three numbers of the word alone. Zero or a negative number clears the
// field, and only seven bits are kept, so 130 would be stored as 2.
void SetLinkField(int column, int row, int shift, int number) {
  if (!sheet::OnGrid(column, row)) return;
  const uint32_t mask = 0x7Fu << shift;
  const uint32_t value = number > 0 ? (static_cast<uint32_t>(number) & 0x7Fu) << shift : 0;
  sheet::SetCellBits(Plane::Wire, column, row, mask, value);
}

int LinkField(int column, int row, int shift) { return static_cast<int>((WireOf(column, row) >> shift) & 0x7Fu); }

void WriteCell(int c, int r, int type, int stripIndex, uint32_t options, uint32_t keptNumber, uint32_t pairLeir,
               uint32_t pairHalo) {
  // The other Halo bits survive, but Wire and Term are zeroed below, so a rewritten point loses
  // its rail and jumper numbers.
  sheet::SetCellWord(Plane::Halo, c, r, (HaloOf(c, r) & ~kHaloPairBits) | kHaloConnectPoint | pairHalo);
  sheet::SetCellWord(Plane::Wire, c, r, 0);
  sheet::SetCellWord(Plane::Term, c, r, 0);
  sheet::SetCellWord(Plane::Leir, c, r, ConnectPointLeir(type, stripIndex, options, keptNumber) | pairLeir);
  WriteConstructionState(c, r, options);
}

// Draws the same line again under mask 0, so the style has to be the one the segment was drawn
// with; the mask is left at 1 for later drawing.
void EraseSegment(const LineStyleData& style, int c1, int r1, int c2, int r2) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  sheet::CellToPoint(c1, r1, &x1, &y1);
  sheet::CellToPoint(c2, r2, &x2, &y2);
  set_draw_maszk(0);
  DrawStyledLine(3, &style, x1, y1, x2, y2);
  set_draw_maszk(1);
}

// The wire that ran between the two cells of a new two-cell terminal is taken away.
void RemoveWireBetween(int c, int r, int pc, int pr) {
  const ProjectSettingsRecord* s = Settings();
  LineStyleData plain = s ? s->wire_line_style : LineStyleData{0, 7, 0};
  const uint32_t kieg = KiegOf(c, r);
  // Kieg bit 1 is the wire to the right and bit 0 the wire below, both held by the left or upper
  // cell; so the partner must lie right or below.
  if (pc == c + 1 && (kieg & 2u)) {
    LineStyleData style = plain;
    // The group style is fetched while the cell still carries its bus-wire bits, which are cleared
    // after the erasing.
    if (sheet::GetCellBusWireFlag(c, r) == 16) sheet::GetCellBusWireGroupStyle(&style, c, r);
    EraseSegment(style, c, r, pc, pr);
    sheet::SetCellWord(Plane::Kieg, c, r, kieg & ~(2u | kKiegBusWire | (0xFFu << 8)));
  } else if (pr == r + 1 && (kieg & 1u)) {
    sheet::SetCellWord(Plane::Kieg, c, r, kieg & ~1u);
    EraseSegment(plain, c, r, pc, pr);
  }
}

}  // namespace

void SetCellJumperNumber(int side, int column, int row, int number) { SetLinkField(column, row, side ? 21 : 7, number); }
// Rails sit at bits 0 and 14, jumpers at 7 and 21: rail 5 on side 1 is stored as 5 << 14 =
// 0x14000.
void SetCellRailNumber(int side, int column, int row, int number) { SetLinkField(column, row, side ? 14 : 0, number); }

int FirstSideRail(int column, int row) { return LinkField(column, row, 0); }
int FirstSideJumper(int column, int row) { return LinkField(column, row, 7); }
int SecondSideRail(int column, int row) { return LinkField(column, row, 14); }
int SecondSideJumper(int column, int row) { return LinkField(column, row, 21); }
int SideJumper(int side, int column, int row) { return LinkField(column, row, side ? 21 : 7); }
int SideRail(int side, int column, int row) { return LinkField(column, row, side ? 14 : 0); }

void RedrawCellAndWireRun(int column, int row, int wireEnds, int direction) {
  DrawCellConnectPoint(3, column, row, 1);
  if (wireEnds == 1) DrawWireRun(3, 0, column, row, direction);
}

// Goes row by row and passes the row's cell offset as third argument. The visitor's results are
// only summed, so none of them stops the scan; draw types 0 and 1 are skipped.
int ForEachTerminalCell(TerminalCellVisitor visit) {
  if (!visit) return 0;
  int sum = 0;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!sheet::IsConnectPointCell(c, r)) continue;
      const int kind = sheet::GetCellConnectDrawType(c, r);
      if (kind != 0 && kind != 1) sum += visit(c, r, r * kGridColumns);
    }
  return sum;
}

// Gives -1 for a refused cell, 0 for a single cell and 1 for a two-cell terminal, without changing
// any cell. The partner outputs are set once the cell passes the border and element tests, even if
// the result is 0 and the partner is off the grid.
int EvaluateConnectPointCell(int type, uint32_t options, int column, int row, int beep, int* partnerColumn,
                             int* partnerRow) {
  auto refuse = [beep] {
    if (beep) MessageBeep(0);
  };
  if (!sheet::OnGrid(column, row)) return -1;
  int border = 0, panel = 0;
  const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, &panel);
  if (IsElementCell(column, row) || border) {
    refuse();
    return -1;
  }
  // Two cells: the partner to the right or below, in the same place and panel, free of symbols.
  bool twoCell = (options & kOptionTwoCell) && type >= 2 && StripSymbolValid(type - 2);
  const bool horizontal = (options & kOptionTwoCellHorizontal) != 0;
  const int pc = horizontal ? column + 1 : column, pr = horizontal ? row : row + 1;
  if (partnerColumn) *partnerColumn = pc;
  if (partnerRow) *partnerRow = pr;
  if (twoCell) {
    int partnerBorder = 0, partnerPanel = 0, partnerPlace = 0;
    if (sheet::OnGrid(pc, pr)) partnerPlace = sheet::GetCellPlaceNumber(pr * kGridColumns, pc, &partnerBorder, &partnerPanel);
    // An unsuitable partner does not refuse the placing; it only falls back to a single cell.
    if (!sheet::OnGrid(pc, pr) || partnerPlace != place || partnerPanel != panel || partnerBorder ||
        IsElementCell(pc, pr)) {
      refuse();
      twoCell = false;
    }
  }
  int oc = 0, orow = 0;
  if (sheet::GetCellPairPartner(column, row, &oc, &orow)) {
    // A cell already in a pair may only be rewritten as that same pair, otherwise the old partner
    // would be left as half a terminal.
    if (!twoCell || oc != pc || orow != pr) {
      refuse();
      return -1;
    }
  }
  if (twoCell) {
    int tc = 0, tr = 0;
    if (sheet::GetCellPairPartner(pc, pr, &tc, &tr) && (tc != column || tr != row)) twoCell = false;
  }
  // WriteCell would wipe the partner's rail and jumper numbers, so a linked partner stays as it is
  // and only one cell is placed.
  if (twoCell && IsConnectPoint(pc, pr) && CarriesLinks(pc, pr)) {
    refuse();
    twoCell = false;
  }
  return twoCell ? 1 : 0;
}

int PlaceConnectPointAtCell(int type, int stripIndex, uint32_t options, int column, int row) {
  if (!sheet::OnGrid(column, row)) return -1;
  // Off the border, type 1 stands only on a bus-wire cell and otherwise becomes type 0. Border and
  // element cells skip the change because the evaluation refuses them anyway.
  if (!IsElementCell(column, row) && type == 1 && sheet::GetCellBusWireFlag(column, row) != 16) {
    int border = 0;
    sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, nullptr);
    if (!border) {
      MessageBeep(0);
      type = 0;
    }
  }
  int pc = column, pr = row;
  const int evaluated = EvaluateConnectPointCell(type, options, column, row, 1, &pc, &pr);
  if (evaluated < 0) return -1;
  const bool twoCell = evaluated == 1;

  // A terminal number that was assigned stays with the cell.
  uint32_t kept = 0;
  // Must be read before WriteCell replaces the whole Leir word; the number (bits 8-17) is kept
  // only with its priority bit, and both cells of a pair receive it.
  if (IsConnectPoint(column, row) && (LeirOf(column, row) & kLeirPriority))
    kept = (LeirOf(column, row) & kLeirNumber) | kLeirPriority;
  // The old points are erased while the cell words still describe them; after the writes their
  // former look would be lost.
  set_draw_maszk(0);
  if (IsConnectPoint(column, row)) DrawCellConnectPoint(3, column, row, 1);
  if (twoCell && IsConnectPoint(pc, pr)) DrawCellConnectPoint(3, pc, pr, 0);
  set_draw_maszk(1);

  if (!twoCell) {
    WriteCell(column, row, type, stripIndex, options, kept, 0, 0);
  } else {
    const uint32_t pairHalo = options & kHaloPairBits;
    // Both cells carry the member bit, but only this one the first bit, which tells the two halves
    // apart.
    WriteCell(column, row, type, stripIndex, options, kept, kLeirPairMember | kLeirPairFirst, pairHalo);
    WriteCell(pc, pr, type, stripIndex, options, kept, kLeirPairMember, pairHalo);
    RemoveWireBetween(column, row, pc, pr);
  }
  sheet::MarkLogicalPageChanged();
  DrawCellConnectPoint(3, column, row, 1);
  if (twoCell) DrawCellConnectPoint(3, pc, pr, 0);
  // Drawn wire lines over the new point get their gap there; a line from one cell of a new
  // two-cell terminal to the other is taken away.
  if (twoCell) DeleteWireLinesBetweenCells(column, row, pc, pr);
  RecutWireLinesAtCell(column, row);
  if (twoCell) RecutWireLinesAtCell(pc, pr);
  return 2;
}

int ChooseTerminalKindForWire(int* type, int* stripIndex, uint32_t* options, int column, int row) {
  int t = -1, strip = 0;
  uint32_t word = 0;
  ProjectSettingsRecord* s = Settings();
  // Every exit goes through here, so the outputs are set even on 0: type -1, strip 0 and options 0
  // when there are no settings or the box is cancelled.
  auto give = [&](int result) {
    if (type) *type = t;
    if (stripIndex) *stripIndex = strip;
    if (options) *options = word;
    return result;
  };
  if (!s) return give(0);
  const int field = s->current_field;
  // Slot 1: ordinary wire ends, slot 2: bus-wire ends.
  if (field >= 1 && field <= 255) {
    // Fields count from 1, so field 7 reads index 6; for a field outside 1-255 the slots keep what
    // they hold.
    s->terminal_slot_kind[1] = s->per_field_slot_kind[1][field - 1];
    s->terminal_slot_kind[2] = s->per_field_slot_kind[2][field - 1];
  }
  // The field's copy is cleared too, or the next call would load the dropped kind back into the
  // slot.
  auto forget = [&](int slot) {
    s->terminal_slot_kind[slot] = 0;
    if (field >= 1 && field <= 255) s->per_field_slot_kind[slot][field - 1] = 0;
    s->change_marker = 1;
  };
  auto entryInUse = [](int kind) {
    // A kind is one above its type: kind 5 is strip entry 2 and is returned as type 4, which the
    // evaluation maps back to entry 2.
    const int entry = kind - 3;
    return entry >= 0 && entry < ::kTerminalStrips && common::PlanData().strips.order[entry] > 0;
  };
  const int busKind = s->terminal_slot_kind[2];
  const int wireKind = s->terminal_slot_kind[1];
  // A bus-wire cell whose remembered kind is out of use goes on to the user's choice; the wire
  // slot serves it only when no bus kind is remembered.
  if (busKind > 0 && sheet::GetCellBusWireFlag(column, row) == 16) {
    if (busKind > 2 && !entryInUse(busKind)) {
      forget(2);
    } else {
      t = busKind - 1;
      strip = static_cast<int8_t>(s->terminal_slot_strip[2]);
      memcpy(&word, &s->bus_wire_end_terminal_options, sizeof word);
      return give(1);
    }
  } else if (wireKind > 0) {
    // Kind 2 would return type 1, which placing keeps only on bus-wire cells, so it is dropped for
    // ordinary wire ends.
    if (wireKind == 2 || (wireKind > 2 && !entryInUse(wireKind))) {
      forget(1);
    } else {
      t = wireKind - 1;
      strip = static_cast<int8_t>(s->terminal_slot_strip[1]);
      memcpy(&word, &s->wire_end_terminal_options, sizeof word);
      return give(1);
    }
  }
  // Nothing usable remembered: the user chooses; the choice is kept as the last one.
  if (!ShowSorkapocsValasztBox(MainWindow(), 0)) return give(0);
  const LastTerminalChoiceState& chosen = LastTerminalChoice();
  t = chosen.kind;
  strip = chosen.stripNumber;
  word = static_cast<uint32_t>(chosen.options);
  return give(1);
}

}  // namespace schemora
