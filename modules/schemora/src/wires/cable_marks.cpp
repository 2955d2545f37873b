// Cable marks on wires and the cable mode pass (see cable_marks.h).
#include "wires/cable_marks.h"

#include <string.h>

#include <drawcore.h>
#include <windows.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_questions.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/potential_seam.h"
#include "host/drawing_host.h"
#include "records/project_settings_record.h"
#include "terminals/connect_points.h"
#include "wires/wire_cells.h"
#include "wires/wire_engine.h"

namespace schemora {

using namespace sheet;

namespace {

// Puts cable marks on wire cells, takes them off again, and runs the pass that marks a new wire
// whose two ends lie in different mounting places. A mark lives in the cell's words: Halo flags
// the element, Leir holds the code, Wire and the top bit of Kieg hold the field number.
// PlaceCableMarksAlongWire breaks the wire into cells for ExamineCableModeStep, which looks for an
// existing mark, follows the wire to both ends, places the mark and then puts terminals on open
// ends. Drawing and words are kept in step by hand, so a mark is erased from the sheet before its
// words are cleared.
constexpr int kConfirmDelete = 365;
constexpr int kPotentialMode = 0x200;
constexpr uint32_t kLeirCodeAndDevice = 0x1FFFFEu;  // bits 1-20
// Bits 1 to 8, taken without shifting, so codes compare as they stand in the word and are always
// even: 504 is 0x1F8, 502 is 0x1F6.
constexpr uint32_t kLeirCellCode = 0x1FEu;
constexpr int kCodeCableMark = 504, kCodeDeviceCableMark = 502;

int CellCode(int c, int r) { return static_cast<int>(LeirOf(c, r) & kLeirCellCode); }
bool IsElementOrigin(int c, int r) { return (HaloOf(c, r) & (kHaloElement | kHaloOrigin)) == (kHaloElement | kHaloOrigin); }
bool HasPlaceArea(int c, int r) {
  int border = 0;
  GetCellPlaceNumber(r * kGridColumns, c, &border, nullptr);
  return border != 0;
}
// The variant is read from the cell's live code, and any code other than 502 gives 1. It must
// therefore be taken before ClearMarkWords, after which a 502 mark would be drawn as variant 1.
int MarkVariant(int c, int r) { return CellCode(c, r) == kCodeDeviceCableMark ? 0 : 1; }
bool PotentialMode() { return TestProjectModeFlags(kPotentialMode) != 0; }

// The potential handling of a deleted mark: its sign erased, the cell's potential deleted.
void DropMarkPotential(int c, int r) {
  if (!PotentialMode()) return;
  // The sign is erased while the cell still has its potential, and the draw mask is put back at
  // once because later drawing uses the same mask.
  if (Potentials().hasSign(c, r)) {
    SetDrawMask(kMaskErase);
    Potentials().drawSign(3, c, r);
    SetDrawMask(kMaskDraw);
  }
  Potentials().deleteCellPotencial(c, r);
}

// Leir keeps bit 0 and bits 21 and up, while the Wire word is wiped whole. The caller chooses
// which Halo bits go, since the confirmed and the silent delete pass different sets.
void ClearMarkWords(int c, int r, uint32_t haloBits) {
  SetCellWord(Plane::Halo, c, r, HaloOf(c, r) & ~haloBits);
  SetCellWord(Plane::Leir, c, r, LeirOf(c, r) & ~kLeirCodeAndDevice);
  SetCellWord(Plane::Wire, c, r, 0);
}

// The strip list's per-entry bytes the cable ends read: the kind (2 a strip for cable ends, 1 a
// usable strip) and the count.
int StripKind(int e) { return common::PlanData().strips.function[e]; }
int StripCount(int e) { return common::PlanData().strips.level_data[e][0]; }

// The entry is 0-based, and the range test must come before the table is read. The built style is
// thrown away; only whether MakeSymbolStyle accepts the stored values matters.
bool StripSymbolValid(int entry) {
  if (entry < 0 || entry >= ::kTerminalStrips) return false;
  SymbolStyleData stored, style;
  memcpy(&stored, common::PlanData().strips.first_styles[entry].bytes, sizeof stored);
  return MakeSymbolStyle(stored.symbol_set, stored.symbol_number, stored.attributes[0], stored.attributes[1],
                         stored.attributes[2], stored.width, stored.height, &style) != 0;
}

bool EndConnected(int c, int r) { return IsConnectPointCell(c, r) || IsTerminalDeviceCell(c, r); }

}  // namespace

CableModeNote& LastCableModeMark() {
  static CableModeNote note;
  return note;
}

int DeleteCableMarkAtCell(int column, int row) {
  if (!OnGrid(column, row)) return 0;
  const int variant = MarkVariant(column, row);
  // The sign test is made once and kept, so the highlighted drawing and the one that restores it
  // cover the same things.
  const bool sign = PotentialMode() && Potentials().hasSign(column, row);
  SetHighLight();
  if (sign) Potentials().drawSign(3, column, row);
  DrawCellCableMark(3, row * kGridColumns, column, row, variant);
  SetDrawLight();
  const int declined = AskConfirmDeclined(MainWindow(), kConfirmDelete);
  // Drawn again in normal light before the answer is looked at, so a declined question leaves the
  // sheet as it was and a confirmed one erases from the normal state.
  if (sign) Potentials().drawSign(3, column, row);
  DrawCellCableMark(3, row * kGridColumns, column, row, variant);
  if (declined) return 0;
  SetDrawMask(kMaskErase);
  DrawCellCableMark(3, row * kGridColumns, column, row, variant);
  SetDrawMask(kMaskDraw);
  ClearMarkWords(column, row, kHaloElementBits);
  MarkLogicalPageChanged();
  DropMarkPotential(column, row);
  return 1;
}

void ClearCableMarkCell(int column, int row) {
  if (!OnGrid(column, row)) return;
  SetDrawMask(kMaskErase);
  DrawCellCableMark(3, row * kGridColumns, column, row, MarkVariant(column, row));
  SetDrawMask(kMaskDraw);
  ClearMarkWords(column, row, kHaloConnectElementBits);
  MarkLogicalPageChanged();
}

int PlaceCableMarkAtCell(int column, int row, CableMarkOverwrite overwrite) {
  if (!OnGrid(column, row)) return 0;
  // Only an origin cell with code 502 is cleared first. A code 504 mark already there is simply
  // written over, without a question.
  if (IsElementOrigin(column, row) && CellCode(column, row) == kCodeDeviceCableMark) {
    if (overwrite == CableMarkOverwrite::Ask) {
      if (!DeleteCableMarkAtCell(column, row)) return 0;
    } else {
      ClearCableMarkCell(column, row);
      // ClearCableMarkCell leaves the potential alone, so the silent way drops it here to end up
      // where the confirmed delete does.
      DropMarkPotential(column, row);
    }
  }
  const uint32_t halo = (HaloOf(column, row) & ~((1u << 16) | (1u << 18) | (1u << 19))) | kHaloElement | kHaloOrigin;
  // 504 sets bits 3 to 8 itself, so of the code only bits 1 and 2 need clearing, along with the
  // device in bits 9 to 20. An old 502 (0x1F6) becomes 0x1F0 and then 0x1F8.
  const uint32_t leir = (LeirOf(column, row) & ~(0x6u | (0xFFFu << 9))) | kCodeCableMark;
  SetCellWord(Plane::Halo, column, row, halo);
  SetCellWord(Plane::Leir, column, row, leir);
  const MountingPlaceRecord* place = PlaceRecordOfNumber(GetCellPlaceNumber(row * kGridColumns, column, nullptr, nullptr));
  // A cell without a place record gets field 0.
  const uint32_t field = place ? place->field_number : 0;
  // The field number is split over two planes: its low seven bits go to bits 25 to 31 of Wire, its
  // eighth to bit 31 of Kieg. Field 200 stores 72 in Wire and sets the Kieg bit. The rest of the
  // Wire word becomes zero.
  SetCellWord(Plane::Wire, column, row, (field & 0x7Fu) << 25);
  SetCellBits(Plane::Kieg, column, row, 1u << 31, (field & 0x80u) ? 1u << 31 : 0);
  MarkLogicalPageChanged();
  SetDrawMask(kMaskDraw);
  DrawCellCableMark(3, row * kGridColumns, column, row, 1);
  if (PotentialMode()) Potentials().setSign(column, row, 0, 1);
  return 1;
}

// The walk does not stop at a hit, so a later mark overwrites the output cell. The starting cell
// itself is never tested, which is why ExamineCableModeStep checks it separately. Both output
// pointers may be null.
int FindCableMarkAlongWire(int column, int row, int direction, int* markColumn, int* markRow) {
  int result = -1;
  int c = column, r = row, d = direction;
  for (int steps = 0; steps < kMaxTraceSteps; ++steps) {
    int nc = c, nr = r;
    StepCellInWireDirection(&nc, &nr, d);
    if (!OnGrid(nc, nr) || (nc == c && nr == r)) break;
    c = nc, r = nr;
    // A wire that closes on itself ends the walk here instead of using up all trace steps.
    if (c == column && r == row) break;
    const int k = ClassifyWireStep(c, r, d);
    if (k == kTraceConnectPoint || k == kTraceSymbol || k == kTraceBranch) break;
    if (k == kTraceNoStraight) {
      d = GetNextWireDirection(c, r, d);
      if (d >= kTraceNoStraight) break;
    }
    if (IsElementCell(c, r) && CellCode(c, r) == kCodeCableMark) {
      result = 2;
      if (markColumn) *markColumn = c;
      if (markRow) *markRow = r;
    }
  }
  return result;
}

int IsTerminalDeviceCell(int column, int row) {
  if (!OnGrid(column, row)) return 0;
  const uint32_t halo = HaloOf(column, row);
  const int code = CellCode(column, row);
  // The upper limit of 496 keeps cable marks (502 and 504) from counting as device symbols.
  if (!(halo & kHaloConnectPoint) || !(halo & kHaloElement) || code < 2 || code > 496) return 0;
  const int device = CellDevice(column, row);
  // The device record has to be read before its flag is looked at; a failed read counts as no
  // terminal device.
  if (ReadDeviceWorkRecord(common::Stores().fieldUnit, device, 0, 0) < 0) return 0;
  return common::CurrentDevice().flags[0] > 0 ? 1 : 0;
}

void PlaceCableEndTerminal(int direction, int type, int stripIndex, uint32_t options, int column, int row) {
  if (!OnGrid(column, row) || IsElementCell(column, row)) return;
  int c = column, r = row;
  // Types from 2 up stand for strip entries, so type 2 is entry 0. Smaller types have no strip
  // symbol and stay single-cell.
  if ((options & kOptionTwoCell) && type > 1 && StripSymbolValid(type - 2)) {
    int pc = column, pr = row;
    StepCellInWireDirection(&pc, &pr, direction);
    // The partner must be a cell of the grid on every side (a partner left of column 0 or above
    // row 0 would index outside the planes).
    const bool inside = pc >= 0 && pc <= kGridColumns - 1 && pr >= 0 && pr <= kGridRows - 1;
    // A pair is only ever upright or level, so a diagonal step falls back to one cell.
    const bool straight = pc == column || pr == row;
    if (!inside || !straight) {
      options &= ~kOptionTwoCell;
    } else {
      // The pair is anchored at its upper or left cell, and the reversed option records that the
      // partner came first. From cell (10, 5) with the partner at (9, 5), the anchor moves to
      // column 9 with the horizontal and reversed options set; with the partner at (11, 5) it
      // stays at column 10, not reversed.
      if (pr < row) {
        c = pc, r = pr;
        options = (options & ~(2u | kOptionTwoCellHorizontal)) | kOptionTwoCellReversed;
      } else if (pr > row) {
        options &= ~(2u | kOptionTwoCellHorizontal | kOptionTwoCellReversed);
      } else if (pc < column) {
        c = pc, r = pr;
        options |= 2u | kOptionTwoCellHorizontal | kOptionTwoCellReversed;
      } else {
        options = (options & ~kOptionTwoCellReversed) | 2u | kOptionTwoCellHorizontal;
      }
      int oc = 0, orow = 0;
      if (IsElementCell(pc, pr) || GetCellPairPartner(column, row, &oc, &orow) || GetCellPairPartner(pc, pr, &oc, &orow))
        options &= ~kOptionTwoCell;
    }
  } else {
    options &= ~kOptionTwoCell;
  }
  PlaceConnectPointAtCell(type, stripIndex, options, c, r);
}

void ExamineCableModeStep(int column, int row, int direction) {
  ProjectSettingsRecord* s = Settings();
  if (!s || !OnGrid(column, row)) return;
  // 1. The remembered cable-end strip of the field, dropped when it is no strip with terminals.
  const int field = s->current_field;
  // Fields count from 1 and the per-field table from 0; a field outside 1 to 255 keeps the slot's
  // present value.
  if (field >= 1 && field <= 255) s->terminal_slot_kind[3] = s->per_field_slot_kind[3][field - 1];
  const int kind = s->terminal_slot_kind[3];
  // The slot holds the strip entry plus 3, and 0 means no choice. The range tests come first so
  // that StripCount is never asked for an entry outside the table.
  if (kind != 0 && (kind < 3 || kind - 3 >= ::kTerminalStrips || StripCount(kind - 3) < 1)) {
    s->terminal_slot_kind[3] = 0;
    if (field >= 1 && field <= 255) s->per_field_slot_kind[3][field - 1] = 0;
    s->change_marker = 1;
  }
  // 2. Only cells of a place area.
  if (!HasPlaceArea(column, row)) return;
  // 3. The type of the cable-end terminals.
  int t = -1, strip = 0;
  uint32_t options = 0;
  if (s->terminal_slot_kind[3] > 0) {
    // The slot value less 1 is the terminal type, so slot 5 is type 4 and strip entry 2, matching
    // the "+ 2" of the search below.
    t = s->terminal_slot_kind[3] - 1;
    strip = s->terminal_slot_strip[3];
    memcpy(&options, &s->fourth_slot_terminal_options, sizeof options);
  } else {
    const TerminalStripList& list = common::PlanData().strips;
    int best = -1, lastUsable = -1;
    for (int e = 0; e < ::kTerminalStrips; ++e) {
      // The smallest positive order wins, and on a tie the later entry: orders 3, 1, 1 choose
      // entry 2. Strips of kind 1 serve only when no kind 2 strip qualifies, and then the last one
      // is taken. With neither, t stays -1 and the mark is placed without terminals.
      if (StripKind(e) == 2 && list.order[e] > 0 && (best < 0 || list.order[e] <= list.order[best])) best = e;
      if (StripKind(e) == 1) lastUsable = e;
    }
    if (best >= 0) t = best + 2;
    else if (lastUsable >= 0) t = lastUsable + 2;
  }
  // 4. A wire that has its mark already gets none. A mark on this very cell counts too: placing
  // it again would clear the cable and core it carries.
  if (IsElementCell(column, row) && CellCode(column, row) == kCodeCableMark) return;
  // Both directions are searched because each walk covers only one side of the cell.
  if (FindCableMarkAlongWire(column, row, direction, nullptr, nullptr) == 2 ||
      FindCableMarkAlongWire(column, row, -direction, nullptr, nullptr) == 2)
    return;
  // 5. The two ends, in different places.
  int ac = column, ar = row, bc = column, br = row;
  FollowWireToEnd(&ac, &ar, -direction);
  // The direction in which B was reached is kept, since its opposite leads back along the wire in
  // step 8.
  const int lastB = FollowWireToEnd(&bc, &br, direction);
  int panelA = 0, panelB = 0;
  const int placeA = GetCellPlaceNumber(ar * kGridColumns, ac, nullptr, &panelA);
  const int placeB = GetCellPlaceNumber(br * kGridColumns, bc, nullptr, &panelB);
  // Equal place numbers mean that the wire does not pass between places, so no mark is needed.
  if (placeA == placeB) return;
  const bool connectedA = EndConnected(ac, ar), connectedB = EndConnected(bc, br);
  // 6. The mark; a code 502 mark there goes without a question (the pass runs inside a commit).
  PlaceCableMarkAtCell(column, row, CableMarkOverwrite::Silent);
  CableModeNote& note = LastCableModeMark();
  // Each mark overwrites the note, so after several only the last remains; a step that returns
  // earlier leaves the previous note standing.
  note = CableModeNote{1, column, row, placeA, panelA, placeB, panelB};
  // 7. End A open: a terminal one cell on from the mark towards A.
  if (!connectedA) {
    // The wire may bend at the mark, so the real way towards A is asked for instead of simply
    // using the opposite direction.
    const int towardsA = GetNextWireDirection(column, row, -direction);
    if (towardsA >= kTraceNoStraight) return;
    int c = column, r = row;
    StepCellInWireDirection(&c, &r, towardsA);
    if (t >= 0) PlaceCableEndTerminal(-direction, t, strip, options, c, r);
  }
  // 8. End B open: the last cell before the place area on the way from B back to the mark.
  if (!connectedB) {
    int c = bc, r = br, d = -lastB;
    // When B itself lies in a place area the walk is skipped and the terminal goes on B.
    bool found = HasPlaceArea(c, r);
    int tc = c, tr = r;
    for (int steps = 0; !found && steps < kMaxTraceSteps; ++steps) {
      int nc = c, nr = r;
      StepCellInWireDirection(&nc, &nr, d);
      if (!OnGrid(nc, nr)) break;
      if (HasPlaceArea(nc, nr)) {
        // The terminal goes on the cell just outside the area. With B at column 20 and the area
        // ending at column 14, the walk back finds 14 and takes 15.
        tc = c, tr = r;
        found = true;
        break;
      }
      c = nc, r = nr;
      const int k = ClassifyWireStep(c, r, d);
      if (k == kTraceConnectPoint) break;
      if (k == kTraceSymbol || k == kTraceNoStraight || k == kTraceBranch) {
        // Unlike the mark search, this walk goes on through symbols and branches if a next
        // direction exists; only a connection point stops it outright.
        d = GetNextWireDirection(c, r, d);
        if (d >= kTraceNoStraight) break;
      }
    }
    if (found && t >= 0) PlaceCableEndTerminal(direction, t, strip, options, tc, tr);
  }
}

void PlaceCableMarksAlongWire() {
  const WirePointBuffer& line = WirePoints();
  const int count = line.count < kWirePointBufferSize ? line.count : kWirePointBufferSize;
  // The segments are copied first: the examination traces and draws through the shared buffer.
  DrawPoint points[kWirePointBufferSize];
  // A negative count would turn into a huge size here, so it is held to 0.
  memcpy(points, line.points, sizeof(DrawPoint) * static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 1; i < count; ++i) {
    int c0, r0, c1, r1;
    PointToCell(points[i - 1].x, points[i - 1].y, &c0, &r0);
    PointToCell(points[i].x, points[i].y, &c1, &r1);
    if (c0 == c1 && r1 > r0) {
      // The end row is left to the next segment, which starts there: rows 3 to 6 examine 3, 4 and
      // 5.
      for (int r = r0; r < r1; ++r) ExamineCableModeStep(c0, r, 1);
    } else if (c0 == c1 && r1 < r0) {
      for (int r = r0; r > r1; --r) ExamineCableModeStep(c0, r, -1);
    } else if (r0 == r1 && c1 > c0) {
      for (int c = c0; c < c1; ++c) ExamineCableModeStep(c, r0, 2);
    } else if (r0 == r1 && c1 < c0) {
      for (int c = c1; c < c0; ++c) ExamineCableModeStep(c, r0, -2);
    } else if (c0 != c1 && r0 != r1) {
      // Opposite diagonals have opposite signs: 4 is right and down, -4 left and up, 8 right and
      // up, -8 left and down. Only the first cell of a diagonal segment is examined.
      const int d = c1 > c0 ? (r1 > r0 ? 4 : 8) : (r1 < r0 ? -4 : -8);
      ExamineCableModeStep(c0, r0, d);
    }
  }
}

}  // namespace schemora
