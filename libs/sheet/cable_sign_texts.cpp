// The sign texts of cable marks (see cable_sign_texts.h).
#include "libs/sheet/cable_sign_texts.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>

#include "common/fieldfiles/cable_file.h"
#include "common/project/project_store.h"
#include "common/base/drawing_records.h"
#include "common/base/small_routines.h"
#include "common/project/project_settings.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr uint32_t kKiegSignSide = 1u << 17;
// Covers the side bit and the eleven length bits together, so one write replaces the whole stored
// leader.
constexpr uint32_t kKiegSignLayout = 0x1FFE0000u;   // bits 17-28
constexpr int kCodeMark = 504, kCodeDeviceMark = 502;

// The code stays in bits 1-8 without being shifted down, so codes are even numbers such as 502 and
// 504, and bit 0 plays no part in comparisons.
int CellCode(int c, int r) { return static_cast<int>(LeirOf(c, r) & 0x1FEu); }
int Options() { return CableDrawOptions(); }
// One shared work record: no function here loads it, so it must already hold the cable being
// placed when widths are measured or texts written.
CableRecordBuffer& SignCable() { return common::CableFile().record; }
// Cores count from 1; a number outside the record gives null, which callers must check.
const CableCoreRecord* SignCore(int core) {
  return core >= 1 && core <= kCableCores ? &SignCable().cores[core - 1] : nullptr;
}
// A text field of the cable record into a buffer of `size` bytes.
void SignText(char* out, size_t size, const char* field, size_t width) {
  // A field that fills its whole width has no terminator, so strnlen bounds the read; snprintf
  // then cuts the copy to the buffer and ends it.
  snprintf(out, size, "%s", std::string(field, strnlen(field, width)).c_str());
}
constexpr int kSignRecordText = 5;
bool PageDrawing() {
  const Ond* ond = TheOnd();
  return ond && ond->PageDrawingOn;
}

// Settings doubles by their offsets.
double SettingAt(int offset) {
  const ProjectSettingsRecord* s = Settings();
  if (!s) return 0;
  double v = 0;
  // Copied byte by byte because an offset such as 574 is not aligned for a double. The offsets
  // depend on the record's exact layout: moving a field there changes the values read here without
  // a compile error.
  memcpy(&v, reinterpret_cast<const char*>(s) + offset, sizeof v);
  return v;
}
// The mark's half size (+560) and the leader base (+574); the text offsets.
double HalfSize() { return SettingAt(560); }
double LeaderBase() { return SettingAt(574); }
double CableAcross() { return SettingAt(790); }
double CableAlong() { return SettingAt(798); }
double CoreAcross() { return SettingAt(806); }
double CoreAlong() { return SettingAt(814); }

struct SignStyles {
  TextStyleData cable{}, core{}, type{};
};

// The cable and core styles of the current-field pair for a mark of the current field, else of
// the other-field pair; the type style; all at text position 3.
SignStyles StylesFor(int field, bool deviceMark = false) {
  // Returned by value, so callers may alter position and turn without touching the settings. A
  // device mark takes the other-field pair even in the current field.
  SignStyles out;
  const ProjectSettingsRecord* s = Settings();
  if (!s) return out;
  const bool own = !deviceMark && field == s->current_field;
  out.cable = own ? s->own_field_cable_text_style : s->other_field_cable_text_style;
  out.core = own ? s->own_field_core_text_style : s->other_field_core_text_style;
  out.type = s->cable_sign_text_style;
  out.cable.TextPosition = out.core.TextPosition = out.type.TextPosition = 3;
  return out;
}

double Measure(const char* text, const TextStyleData& style) { return TxtBefHosszUserKiszamol(text, &style); }

// snprintf returns the length it wrote, so 105 gives 3 and a minus sign would count as a
// character.
int Digits(int n) {
  char t[16];
  return snprintf(t, sizeof t, "%i", n);
}

}  // namespace

// Compares only field and cable number, not whether the cell holds a mark;
// ExamineCableMarkNeighbour checks that first.
bool IsMarkOfCable(int c, int r, int field, int cable) {
  return OnGrid(c, r) && GetCellCableField(c, r) == field && GetCableNumberBits(WireOf(c, r)) == cable;
}

// Does no grid check of its own, so the cell must already be known to lie on the grid.
bool IsPlainMark(int c, int r) {
  return (HaloOf(c, r) & kHaloElement) && CellCode(c, r) == kCodeMark && CellDevice(c, r) == 0;
}

// Must give the same base as CableNumberBase in the mark drawing, or the measured width would
// belong to another number than the one drawn.
int FirstCableNumber(int field) {
  if (field < 1 || field > 255) return 1;
  return common::Stores().fieldTable.field_numbers[field - 1];
}

int CableDrawOptions() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->cable_sign_mode : 0;
}

namespace {

// The grid step of the "after" walk (the first side) for an orientation.
void AfterStep(int angle, int* dc, int* dr) {
  *dc = angle == 0 ? 1 : 0;
  *dr = angle == 90 ? -1 : angle == 270 ? 1 : 0;
}

// Steps cell by cell from the mark until something blocks the wire or the grid ends, and turns the
// distance into room at 5 units a cell. "After" means higher columns at angle 0, lower rows at 90
// and higher rows at 270; "before" is the reverse.
RoomWalk Walk(int column, int row, int field, int cable, int angle, bool after) {
  int dc = 0, dr = 0;
  AfterStep(angle, &dc, &dr);
  if (!after) dc = -dc, dr = -dr;
  const int kind = angle == 0 ? 2 : 1;
  RoomWalk w;
  int c = column + dc, r = row + dr;
  while (OnGrid(c, r)) {
    MarkExtent ext;
    bool same = false;
    // The call raises the count for the blocking cell too, so two free cells and then an element
    // give 3.
    if (ExamineCableMarkNeighbour(c, r, field, cable, &w.count, &ext, &same, kind)) {
      w.same = same;
      w.ending = ext;
      // Only the "before" walk subtracts the neighbour's reach. With count 3, half size 2.5 and a
      // reach of 8 it leaves 15 + 2.5 - 8 = 9.5, while "after" gives 15 + 5 = 20.
      if (after)
        w.room = w.count * 5.0 + 2 * HalfSize();
      else
        w.room = std::max(w.count * 5.0 + HalfSize() - ext.first, fabs(HalfSize()));
      return w;
    }
    c += dc, r += dr;
  }
  w.edge = true;
  // At the edge the count holds free cells only. Two of them give 10 units, but (2 + 1) * 5 + 4 =
  // 19 when walking towards higher rows.
  w.room = dr > 0 ? (w.count + 1) * 5.0 + 4 : w.count * 5.0;
  return w;
}

// The widths of one mark's texts (the cable's record is the work copy).
MarkWidths MeasureWidths(int field, int cable, int core, const SignStyles& st, bool* coreOff, char* coreText,
                         int coreTextSize) {
  // For the cable, low bits 00 or 10 mean number only, 01 name only and 11 both; bits 0x4 and 0x8
  // do the same for the core. Only the widths that the options call for are measured.
  const int o = Options();
  MarkWidths w;
  char t[32];
  *coreOff = false;
  if (coreText) coreText[0] = 0;
  if (!(o & 1) || (o & 3) == 3) {
    snprintf(t, sizeof t, "%-i", FirstCableNumber(field) + cable - 1);
    // The extra 1 is the gap to the next text; CableMarkTextRoom takes it off again where nothing
    // follows.
    w.cableNumber = Measure(t, st.cable) + 1;
  }
  if (!(o & 4) || (o & 0xC) == 0xC) {
    snprintf(t, sizeof t, "%-i", core);
    w.coreNumber = Measure(t, st.core) + 1;
  }
  const CableRecord& record = SignCable().record;
  if (o & 1) {
    char d[sizeof record.field_id + 1];
    SignText(d, sizeof d, record.field_id, sizeof record.field_id);
    w.cableName = Measure(d, st.cable) + 1;
  }
  if (o & 4) {
    char name[20] = {0};
    if (const CableCoreRecord* k = SignCore(core)) SignText(name, sizeof name, k->name, sizeof k->name);
    // A core without a name needs no text when its number is shown as well; with names only, the
    // number and a dot stand in, such as "7.".
    if (!name[0]) {
      if (o & 8)
        *coreOff = true;
      else
        snprintf(name, sizeof name, "%i.", core);
    }
    if (!*coreOff) w.coreName = Measure(name, st.core) + 1;
    if (coreText) snprintf(coreText, static_cast<size_t>(coreTextSize), "%s", *coreOff ? "" : name);
  }
  if (o & 0x10) {
    char a[26], b[26];
    SignText(a, sizeof a, record.type_name, sizeof record.type_name);
    SignText(b, sizeof b, record.construction_name, sizeof record.construction_name);
    // Both lines start at the same distance from the mark, so the wider one decides.
    w.type = std::max(Measure(a, st.type), Measure(b, st.type));
  }
  return w;
}

// An empty text leaves no record. The record gets the graphic type that the caller set beforehand.
void WriteSign(const TextStyleData& style, double x, double y, double angle, const char* text) {
  if (!text || !text[0]) return;
  SetWriteLayer(kCableSignLayer);
  if (WriteTextRecord(style, x, y, angle, 0, text) && PageDrawing()) TextDraw(3);
}

}  // namespace

// Packs the core into bits 0-6, the cable into bits 7-16 and the field into bits 17-24, so the
// erase routines can find a mark's texts by mask. Field 2, cable 5, core 3 gives 262144 + 640 + 3
// = 262787, plus the kind.
int CableSignTextType(int field, int cable, int core, int kindFlag) {
  return ((field & 0xFF) << 17) | ((cable & 0x3FF) << 7) | (kindFlag ? kSignKindOther : kSignKindCable) |
         (core & 0x7F);
}

// Returns true when the cell stops the walk. The counter goes up on every call, and extent and
// same are reset, so nothing carries over from the previous cell. The cell must be on the grid.
bool ExamineCableMarkNeighbour(int column, int row, int field, int cable, int* counter, MarkExtent* extent,
                               bool* same, int walkKind) {
  ++*counter;
  *extent = MarkExtent();
  *same = false;
  const uint32_t halo = HaloOf(column, row);
  if (halo & kHaloElement) {
    const int code = CellCode(column, row);
    // With option 0x4000 a plain mark counts as shown only if its hidden flag is set. Otherwise it
    // still stops the walk, but reports no extent and no match.
    const bool shown = code == kCodeDeviceMark ||
                       (code == kCodeMark && (!(Options() & 0x4000) || (halo & kHaloCableMarkHidden)));
    if ((halo & kHaloOrigin) && shown) {
      *extent = GetCableMarkTextExtent(column, row, code == kCodeMark ? 1 : 0);
      *same = IsMarkOfCable(column, row, field, cable);
    }
    return true;
  }
  if (IsConnectPointCell(column, row)) return true;
  const uint32_t kieg = KiegOf(column, row);
  if (kieg & (kWireDownRight | kWireUpRight)) return true;
  // A wire that branches off across the walk blocks it: one to the right on a vertical walk, one
  // downwards on a horizontal walk.
  if (walkKind == 1 && (kieg & kWireRight)) return true;
  if (walkKind == 2 && (kieg & kWireDown)) return true;
  return false;
}

// Gives the reach on the first side in first and on the opposite side in second. This is an
// estimate from digit counts: core 12 and cable 103 at width 2 with an offset of 1 give max(4, 6)
// + 1 = 7.
MarkExtent GetCableMarkTextExtent(int column, int row, int own) {
  MarkExtent e;
  const int o = Options();
  if (!(o & 0x15)) return e;
  const int field = GetCellCableField(column, row);
  const SignStyles st = StylesFor(field, own == 0);
  const int core = GetCellCableCore(column, row);
  const int shown = GetCableNumberBits(WireOf(column, row)) + FirstCableNumber(field) - 1;
  e.first = std::max(Digits(core) * st.core.TextWidht, Digits(shown) * st.cable.TextWidht) + CableAcross();
  e.second = LeaderBase();
  const uint32_t kieg = KiegOf(column, row);
  const int leader = static_cast<int>((kieg >> 18) & 0x7FF);
  // A stored leader replaces the estimate on its own side only; the other side keeps its value.
  if (leader > 0) {
    if (kieg & kKiegSignSide)
      e.second = -leader;
    else
      e.first = leader;
  }
  return e;
}

RoomWalk FreeRoomAfter(int column, int row, int field, int cable, int angle) {
  return Walk(column, row, field, cable, angle, true);
}
RoomWalk FreeRoomBefore(int column, int row, int field, int cable, int angle) {
  return Walk(column, row, field, cable, angle, false);
}

// Returns the length the texts need on side s. With d set, only the cable number counts beside the
// core text, and the type texts are left out.
int CableMarkTextRoom(int s, int d, int coreOff, int typeOff, const MarkWidths& w) {
  const int o = Options();
  double a;
  if (!(o & 4) || coreOff) {
    a = w.coreNumber - 1;
  } else if ((o & 8) && !s) {
    // On the first side the number stands between the mark and the name, so both widths add up: 5
    // and 9 give (5 - 1 + 1) + 9 - 1 = 13. On the second side the name stands alone.
    double n = w.coreNumber - 1;
    if (n > 0) n += 1;
    a = n + w.coreName - 1;
  } else {
    a = w.coreName - 1;
  }
  if (a > 0) a += CoreAcross();
  double b;
  if (!(o & 1) || d) {
    b = w.cableNumber - 1;
  } else if ((o & 2) && !s) {
    double n = w.cableNumber - 1;
    if (n > 0) n += 1;
    b = n + w.cableName - 1;
  } else {
    b = w.cableName - 1;
  }
  if (d) {
    double r = std::max(a, b);
    if (r > 0) r += CableAcross();
    return static_cast<int>(r);
  }
  if (b > 0) b += CableAcross();
  double r = std::max(a, b);
  if ((o & 0x10) && !typeOff) r += w.type + 1;
  // The fraction is dropped, 12.9 becoming 12; the leader that may be taken from this value is
  // stored in whole units.
  return static_cast<int>(r);
}

// Returns 1 when all texts fit, 2 when they fit only without the type texts and 0 when they do not
// fit. The room must exceed the need, equality is not enough, and a room of zero or less counts as
// fitting.
int CheckCableMarkRoom(int s, double room, int d, int coreOff, int typeOff, const MarkWidths& w) {
  if (room <= 0 || room > CableMarkTextRoom(s, d, coreOff, typeOff, w)) return 1;
  if ((Options() & 0x10) && !typeOff) return room > CableMarkTextRoom(s, d, coreOff, 1, w) ? 2 : 0;
  return 0;
}

namespace {

// Walks from the mark past free cells, collecting the marks of the same cable; the entry that
// closes the walk is the last one collected.
void CollectRun(int column, int row, int field, int cable, int angle, bool after, RunEntry* out, int* count,
                int capacity) {
  int dc = 0, dr = 0;
  AfterStep(angle, &dc, &dr);
  if (!after) dc = -dc, dr = -dr;
  const int kind = angle == 0 ? 2 : 1;
  *count = 0;
  int c = column + dc, r = row + dr;
  int dummy = 0;
  // Free cells make no entry. If the capacity is reached first, the list ends without a terminal
  // entry.
  while (*count < capacity) {
    RunEntry e;
    e.column = c, e.row = r;
    if (!OnGrid(c, r)) {
      e.terminal = e.edge = true;
      out[(*count)++] = e;
      return;
    }
    MarkExtent ext;
    bool same = false;
    if (ExamineCableMarkNeighbour(c, r, field, cable, &dummy, &ext, &same, kind)) {
      e.extent = ext;
      // Unlike Walk, this goes on past plain marks of the same cable; a device mark of that cable
      // ends the run like any other obstacle.
      if (same && IsPlainMark(c, r)) {
        e.core = GetCellCableCore(c, r);
      } else {
        e.terminal = true;
        out[(*count)++] = e;
        return;
      }
      out[(*count)++] = e;
    }
    c += dc, r += dr;
  }
}

}  // namespace

void CollectCableMarksBefore(int column, int row, int field, int cable, int angle, RunEntry* out, int* count,
                             int capacity) {
  CollectRun(column, row, field, cable, angle, false, out, count, capacity);
  // Reversed so that the nearest entry comes last and joins directly onto the mark itself in the
  // run.
  std::reverse(out, out + *count);
}

void CollectCableMarksAfter(int column, int row, int field, int cable, int angle, RunEntry* out, int* count,
                            int capacity) {
  CollectRun(column, row, field, cable, angle, true, out, count, capacity);
}

// Picks the one mark in a run of the same cable that carries the designation. Returns 8 if it is
// this mark, 0 if it is another, and otherwise flags for the texts that found no place. On entry
// *side is the preference; a successful search overwrites it.
int ChooseCableMarkSide(int column, int row, int field, int cable, int core, int angle, const TextStyleData& coreStyle,
                        int* side, int* typeOff, const MarkWidths& w) {
  constexpr int kCap = 100;
  RunEntry before[kCap], after[kCap];
  int nb = 0, na = 0;
  CollectCableMarksBefore(column, row, field, cable, angle, before, &nb, kCap);
  CollectCableMarksAfter(column, row, field, cable, angle, after, &na, kCap);
  // The run along the walk's "after" direction: before (farthest first), this mark, after.
  RunEntry run[2 * kCap + 1];
  int n = 0;
  for (int i = 0; i < nb; ++i) run[n++] = before[i];
  const int self = n;
  RunEntry me;
  me.column = column, me.row = row, me.core = core;
  me.extent = GetCableMarkTextExtent(column, row, 1);
  run[n++] = me;
  for (int i = 0; i < na; ++i) run[n++] = after[i];
  const int o = Options();
  // The walk's "after" runs towards higher grid positions except at angle 90 (decreasing rows).
  const bool afterIsHigher = angle != 90;
  const double pitch = 5.0;
  // fit[i][s]: 1 fits, 2 fits without the type texts, 0 does not; -1 not a candidate.
  int fit[2 * kCap + 1][2];
  SignStyles st = StylesFor(field);
  st.core = coreStyle;
  for (int i = 0; i < n; ++i) {
    fit[i][0] = fit[i][1] = -1;
    // Obstacles, edges and marks without a core number cannot carry the designation, but they
    // still limit the room of their neighbours.
    if (run[i].terminal || run[i].core <= 0) continue;
    MarkWidths mw = w;
    bool coreOff = false;
    if (o & 4) mw = MeasureWidths(field, cable, run[i].core, st, &coreOff, nullptr, 0);
    // The marks share one cable, so only the core widths differ between them.
    mw.cableName = w.cableName, mw.cableNumber = w.cableNumber, mw.type = w.type;
    for (int s = 0; s < 2; ++s) {
      // The first side faces the walk's "after" direction (higher run index).
      const int j = s == 0 ? i + 1 : i - 1;
      double room = 0;
      if (j >= 0 && j < n) {
        const RunEntry& nb2 = run[j];
        const int cells = abs(j - i) == 1 ? std::max(abs(nb2.column - run[i].column), abs(nb2.row - run[i].row)) : 1;
        if (nb2.edge) {
          const int inside = cells - 1;
          // Follows the edge rule of Walk: the extra cell and 4 units apply only towards higher
          // rows, which is the first side at 270 and the second at 90.
          const bool towardsRow49 = angle != 0 && ((s == 0) == (angle == 270));
          room = towardsRow49 ? (inside + 1) * pitch + 4 : inside * pitch;
        } else if (nb2.terminal && nb2.extent.first == 0 && nb2.extent.second == 0) {
          room = cells * pitch + 2 * HalfSize();
        } else {
          // The neighbour's side that looks back at this mark counts: its second reach when it
          // lies after, its first when it lies before.
          const double facing = s == 0 ? fabs(nb2.extent.second) : fabs(nb2.extent.first);
          // Three cells, half size 2.5 and a facing reach of 8 leave 15 + 2.5 - 8 - 0.25 = 9.25.
          // The floor of 0.01 matters because CheckCableMarkRoom takes zero or less as fitting.
          room = std::max(cells * pitch + HalfSize() - facing - 0.25, 0.01);
        }
      }
      fit[i][s] = CheckCableMarkRoom(s, room, 0, coreOff ? 1 : 0, 0, mw);
    }
  }
  // The side whose texts run towards lower grid positions; the run in grid order.
  const int x = angle == 90 ? 0 : 1;
  auto gridIndex = [&](int k) { return afterIsHigher ? k : n - 1 - k; };  // k-th lowest position
  // Steps 1 and 3 scan from the lowest grid position for texts running lower, steps 2 and 4 from
  // the highest for texts running higher, so the outermost suitable mark wins. Steps 1 and 2 ask
  // for a full fit, 3 and 4 for one without type texts.
  auto search = [&](int step, int* foundSide) -> int {
    const int want = step <= 2 ? 1 : 2;
    const bool sideX = step == 1 || step == 3;
    const int s = sideX ? x : 1 - x;
    for (int k = 0; k < n; ++k) {
      const int i = sideX ? gridIndex(k) : gridIndex(n - 1 - k);
      if (fit[i][0] < 0) continue;
      if (fit[i][s] == want) {
        *foundSide = s;
        return i;
      }
    }
    return -1;
  };
  const int preferSecond = *side;
  // Both directions are tried for a full fit before the type texts are given up.
  const int order[2][4] = {{2, 1, 4, 3}, {1, 2, 3, 4}};
  for (int step : order[preferSecond ? 1 : 0]) {
    int s = 0;
    const int i = search(step, &s);
    if (i < 0) continue;
    *side = s;
    if (step >= 3) *typeOff = 1;
    return i == self ? 8 : 0;
  }
  return ((o & 0x10) ? 2 : 0) | ((o & 1) ? 4 : 0);
}

int DrawCableMarkTexts(int column, int row, int field, int cable, int core, int kindFlag) {
  ProjectSettingsRecord* settings = Settings();
  if (!settings || !OnGrid(column, row)) return kSignNotPlaced;
  const int o = Options();
  // Option 0x800 without any of the name or type options means there is nothing to place.
  if ((o & 0x815) == 0x800) return 0;
  // Such a mark shows its plain numbers only; its stored leader bits stay as they are.
  if ((o & 0x4000) && !(HaloOf(column, row) & kHaloCableMarkHidden)) {
    if (PageDrawing()) DrawCellCableMark(3, row * kGridColumns, column, row, 1);
    return 0;
  }
  TextStyleData& stored = settings->cable_sign_text_style;
  // Must run before StylesFor copies the style, or the texts would be written with the unusable
  // size.
  if (stored.TextWidht < 0.01 || stored.TextHeigth < 0.01) {
    InitTextStyle(&stored);
    settings->change_marker = 1;
  }
  SignStyles st = StylesFor(field);
  // The type lines shift by 0.3125 of the height difference: heights 4 and 2.4 move the offset by
  // 0.5, equal heights by nothing.
  const double u = CableAlong() - 0.3125 * (st.cable.TextHeigth - st.type.TextHeigth);
  const double v = CoreAlong() + 0.3125 * (st.core.TextHeigth - st.type.TextHeigth);

  // Orientation and the running (a) and along (b) directions of the first side.
  const int r = CellRotation(column, row);
  const bool horizontal = r == 0 || (r == 2 && (KiegOf(column, row) & kWireDown));
  int angle = 0;
  if (!horizontal) {
    const bool over = st.cable.Atfordul || st.core.Atfordul;
    angle = over ? 270 : 90;
    st.cable.Atfordul = st.core.Atfordul = st.type.Atfordul = over ? 1 : 0;
  }
  // (ax, ay) runs along the wire on the first side and (bx, by) across it, matching the directions
  // used in DrawCableMarkNumbers.
  double ax = 1, ay = 0, bx = 0, by = 1;
  if (angle == 90) ax = 0, ay = 1, bx = -1, by = 0;
  if (angle == 270) ax = 0, ay = -1, bx = 1, by = 0;

  bool coreOff = false;
  char coreText[24];
  const MarkWidths w = MeasureWidths(field, cable, core, st, &coreOff, coreText, sizeof coreText);
  // Applies to each text record written below, and is set back to 0 before the return.
  SetWriteGrafikType(CableSignTextType(field, cable, core, kindFlag));

  const RoomWalk after = FreeRoomAfter(column, row, field, cable, angle);
  const RoomWalk before = FreeRoomBefore(column, row, field, cable, angle);
  int side = 0, t = 0, m = 0;
  const int co = coreOff ? 1 : 0;
  const int r0 = CheckCableMarkRoom(0, after.room, 0, co, 0, w);
  const int r1 = CheckCableMarkRoom(1, before.room, 0, co, 0, w);
  // Option 0x80 forces the second side and 0x20 the first, both without looking at the room.
  if (o & 0x80) {
    side = 1;
  } else if (o & 0x20) {
    side = 0;
    if (!(o & 0x100) && after.same) m = 1;
  } else if (!after.same && !before.same) {
    // Without a mark of the same cable next to it, a full fit on either side beats a fit without
    // type texts on the preferred one: r0 = 2 and r1 = 1 choose side 1 although side 0 is
    // preferred.
    const int pa = (o & 0x40) ? r1 : r0, pb = (o & 0x40) ? r0 : r1;
    const int sa = (o & 0x40) ? 1 : 0, sb = 1 - sa;
    if (pa == 1) side = sa;
    else if (pb == 1) side = sb;
    else if (pa == 2) side = sa, t = 1;
    else if (pb == 2) side = sb, t = 1;
    else side = sa, m = 1;
  } else if (o & 0x100) {
    // With 0x100 the mark decides for itself on the preferred side, even beside marks of the same
    // cable.
    side = (o & 0x40) ? 1 : 0;
    const int res = side ? r1 : r0;
    if (res == 2) t = 1;
    else if (res == 0) m = 1;
  } else {
    side = (o & 0x40) ? 1 : 0;
    const int res = ChooseCableMarkSide(column, row, field, cable, core, angle, st.core, &side, &t, w);
    // Another mark of the run carries the designation, or none has room, so it is left out here.
    if (!(res & 8)) m = 1;
  }
  if (side) st.cable.TextPosition = st.core.TextPosition = 5;

  double px = 0, py = 0;
  PageGridCellToPoint(column, row, &px, &py);
  // The second side mirrors only the distance along the wire; the offset across it stays the same.
  const double sign = side ? -1 : 1;
  auto at = [&](double across, double along, double* x, double* y) {
    *x = px + sign * across * ax + along * bx;
    *y = py + sign * across * ay + along * by;
  };
  double x = 0, y = 0;
  if ((o & 4) && !coreOff) {
    // On the first side the text starts beyond the number that the mark itself draws. The core
    // name does not depend on m, so it is written even where the designation is left out.
    at((horizontal ? CoreAcross() : CableAcross()) + (side ? 0 : w.coreNumber), CoreAlong(), &x, &y);
    WriteSign(st.core, x, y, angle, coreText);
  }
  const CableRecord& record = SignCable().record;
  if ((o & 1) && !m) {
    char d[sizeof record.field_id + 1];
    SignText(d, sizeof d, record.field_id, sizeof record.field_id);
    at(CableAcross() + (side ? 0 : w.cableNumber), CableAlong(), &x, &y);
    WriteSign(st.cable, x, y, angle, d);
  }
  if ((o & 0x10) && !m && !t) {
    // On the second side the type style keeps position 3 while the names switch to 5, so its own
    // width is added: names of 9 and 12 with a type width of 20 give 32.
    const double wide = side ? std::max(w.coreName, w.cableName) + w.type
                             : std::max(w.coreName + w.coreNumber, w.cableName + w.cableNumber);
    char a[26], b[26];
    SignText(a, sizeof a, record.type_name, sizeof record.type_name);
    SignText(b, sizeof b, record.construction_name, sizeof record.construction_name);
    at(CableAcross() + wide, u, &x, &y);
    WriteSign(st.type, x, y, angle, a);
    at(CoreAcross() + wide, v, &x, &y);
    WriteSign(st.type, x, y, angle, b);
  }

  // The leader: to the neighbouring mark of the same cable, or over the texts' room.
  int leader = 0;
  const RoomWalk& chosen = side ? before : after;
  if ((o & 0x200) && chosen.same) {
    // Three cells to the neighbour give 15 plus the leader base, cut to whole units.
    leader = chosen.count < 1 ? 0 : static_cast<int>(chosen.count * 5.0 + LeaderBase());
  } else {
    leader = CableMarkTextRoom(side, m, co, t, w);
  }
  uint32_t bits = 0;
  // A leader of 17 on the second side is stored as 131072 + 17 * 262144 = 4587520. With no leader
  // the bits are cleared, and the drawing falls back to the text widths.
  if (leader > 0) bits = (side ? kKiegSignSide : 0u) | (static_cast<uint32_t>(leader & 0x7FF) << 18);
  // Must come before the redraw, which reads the leader back from these bits.
  SetCellBits(Plane::Kieg, column, row, kKiegSignLayout, bits);
  if (PageDrawing()) DrawCellCableMark(3, row * kGridColumns, column, row, 1);
  SetWriteGrafikType(0);
  return (t ? kSignTypeTextsLeft : 0) | (m ? kSignDesignationLeft : 0);
}

// Kind flag 0 gives the records the kind that EraseCableSignTexts looks for.
int PlaceCableMarkReference(int column, int row, int field, int cable, int core) {
  return DrawCableMarkTexts(column, row, field, cable, core, 0);
}

namespace {

// Every text record of the sheet whose graphic type matches `wanted` in the bits of `mask` deleted.
void EraseMatchingSignTexts(int wanted, int mask, int redraw) {
  set_draw_maszk(0);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (type != kSignRecordText) continue;
    record_data_read(kSignRecordText);
    // Both sides are masked, so bits outside the mask can hold anything.
    if ((GetGrafikType() & mask) != (wanted & mask)) continue;
    char* record = get_record_adress(DC_ADDRESS_CURRENT);
    CommandTypeChange();
    if (redraw) TextDraw(3);
    set_record_sign(0, record);
    set_command_arrow();
  }
  set_draw_maszk(1);
}

}  // namespace

void EraseCableSignTexts(int field, int cable, int core, int redraw) {
  if (cable < 1) return;
  // Core 0 drops the seven core bits from the comparison and so matches the texts of all cores of
  // the cable; another core needs an exact match.
  EraseMatchingSignTexts(CableSignTextType(field, cable, core, 0), core == 0 ? ~0x7F : ~0, redraw);
}

// Only the kind bits are compared, so field, cable and core do not matter.
void EraseAllCableSignTexts(int redraw) { EraseMatchingSignTexts(kSignKindCable, kSignKindCable, redraw); }

}  // namespace schemora
