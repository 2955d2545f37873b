// The application of a block's redirections to the plan (see block_redirect_apply.h).
#include "block_redirect_apply.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "blocks/block_later_parts.h"
#include "blocks/block_placement.h"
#include "blocks/block_state.h"
#include "buswires/bus_wire_copy.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/memory_blocks.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "records/appl_dll_vez_mu.h"
#include "terminals/strip_entry_copy.h"
#include "wires/plan_wire_table.h"

namespace schemora {
namespace {

// A plan with this many place records takes no further one at the end, though a record whose place
// number is below 1 is still reused. kPlaceRoom is larger and sizes both the work copy and a newly
// allocated plan block, so appending stays inside either.
constexpr int kMaxPlanPlaces = 127;
constexpr int kPlaceRoom = 255;
constexpr int kPlaceElementLevel = 1, kPlaceElementSegments = 16;
constexpr int kWireHeadBytes = 7;
// The stop box of a refused placement and the names of the tables it names.
constexpr int kMsgBlockDoesNotFit = 21121;
// Refusals 1 to 5 select consecutive texts: full terminal strips (4) load text 21125. Refusal 6
// has a message of its own, whose number follows directly after this range, so the order of the
// enum values matters here.
constexpr int kTableNameTexts = 21122;  // + refusal - 1
constexpr int kMsgPlaceElement = 21127;

// The manual choice wins over the automatic one, and zero or negative values count as no target:
// (5, 3) gives 5, (0, 3) and (-1, 3) give 3, (-1, 0) gives 0.
int Effective(int manual, int automatic) { return manual > 0 ? manual : automatic > 0 ? automatic : 0; }

// Positions count from 0 and the records follow the head without a gap. The pointer leads into the
// vector's own memory, so it is valid until the vector is assigned or resized.
WireTypeRecord* WorkWire(std::vector<uint8_t>& table, int position) {
  return reinterpret_cast<WireTypeRecord*>(table.data() + kWireHeadBytes + position * kWireTypeRecordBytes);
}
int16_t& WorkWireCount(std::vector<uint8_t>& table) { return reinterpret_cast<PlanWireTableHead*>(table.data())->count; }

const WireTypeRecord* BlockWire(int k) {
  const BlockRedirectState& st = BlockRedirects();
  return reinterpret_cast<const WireTypeRecord*>(st.wires + kWireHeadBytes + k * kWireTypeRecordBytes);
}

// The letter designation of sub-place s over the first characters of a text.
void LetterOverText(int s, char* text) {
  char letters[3] = {};
  SubPlaceDesignation(s, letters);
  for (int i = 0; letters[i]; ++i) {
    // When the letters run past the end of the text, the terminator moves on first. With sub-place
    // 27 ("AA") the text "." becomes "AA" and is still terminated; with sub-place 2 a longer text
    // ".12" becomes "B12" and keeps its tail.
    if (!text[i]) text[i + 1] = 0;
    text[i] = letters[i];
  }
}

// Makes the store elements of the new places: false (with the ones made deleted again) when one
// cannot be made.
bool MakePlaceElements(BlockRedirectWork& w) {
  const int unit = common::Stores().fieldUnit;
  std::vector<int> made;
  for (int k = 0; k < BlockRedirects().placeCount && k < kBlockPlaces; ++k) {
    if (!w.placeIsNew[k]) continue;
    int element = -1;
    if (DataBaseFirstEmpty(unit, kPlaceElementLevel, 1, &element) < 0 || element < 1 ||
        DataBaseSetSegmens(unit, kPlaceElementLevel, element, kPlaceElementSegments) < 0) {
      for (int e : made) DataBaseDeleteElem(unit, kPlaceElementLevel, e);
      return false;
    }
    made.push_back(element);
    // The element number goes into the work copy, so this step has to run before CommitPlaces
    // writes the records out; until then a new record holds -1. Targets count from 1, hence the
    // index less 1.
    w.places[w.placeTarget[k] - 1].list_element = element;
  }
  return true;
}

void CommitPlaces(const BlockRedirectWork& w) {
  common::PlanDataState& plan = common::PlanData();
  if (w.placeCount > plan.placeRoom && w.placeCount > plan.placeCount) {
    // The plan's block has no room for the new records: a block of the full room replaces it.
    MountingPlaceRecord* grown = nullptr;
    // The larger block is allocated before the old one is released, so the plan keeps its present
    // table when memory is missing.
    if (!common::MemLock(&grown, static_cast<DWORD>(kPlaceRoom * sizeof(MountingPlaceRecord)))) return;
    if (plan.placeRoom > 0) common::MemFree(&plan.places);
    plan.places = grown;
    plan.placeRoom = kPlaceRoom;
  }
  memcpy(plan.places, w.places.data(), static_cast<size_t>(w.placeCount) * sizeof(MountingPlaceRecord));
  plan.placeCount = w.placeCount;
  SaveSzerhelyRecords(-1);
  BuildSzerhelyIndex();
}

void CommitWires(const BlockRedirectWork& w) {
  uint8_t* buffer = PlanWireTableBuffer();
  if (!buffer) return;
  memcpy(buffer, w.wires.data(), kPlanWireTableBytes);
  WireTypes().changed = 1;
  SavePlanWireTable();
  IndexPlanWireTypes();
}

// The block's cells and lines now carry the plan's numbers: so do its items, and a further
// placement of the block finds each cell's item again.
void RebaseBlockItems(const BlockRedirectWork& w) {
  BlockRedirectState& st = BlockRedirects();
  BlockSelection& s = Blocks().selection;
  // The base place is moved once at most, since its new number may equal the old number of a later
  // place. With places 3 to 5 and 5 to 2 and base 3, the first step makes the base 5; without this
  // flag the second would carry it on to 2.
  bool baseMoved = false;
  for (int k = 0; w.hasPlaces && k < st.placeCount && k < kBlockPlaces; ++k)
    if (w.placeTarget[k] > 0) {
      // The base place goes with its place.
      if (s.basePlaceFlag && !baseMoved && st.places[k].list_element == s.basePlace) {
        s.basePlace = w.placeTarget[k];
        baseMoved = true;
      }
      st.places[k].list_element = w.placeTarget[k];
    }
  for (int k = 0; w.hasBusWires && k < st.busWireCount && k < kBlockBusWires; ++k)
    if (w.busWireNumber[k] > 0) st.busWires->wire_order[k] = static_cast<uint8_t>(w.busWireNumber[k]);
  for (int k = 0; w.hasStrips && k < st.stripCount && k < kBlockStrips; ++k)
    if (w.stripTarget[k] > 0) st.strips->order[k] = static_cast<int8_t>(w.stripTarget[k]);
  for (int k = 0; w.hasWires && k < st.wireCount && k < kBlockWireTypes; ++k)
    if (w.wireTarget[k] > 0) reinterpret_cast<WireTypeRecord*>(st.wires + kWireHeadBytes + k * kWireTypeRecordBytes)->number =
        static_cast<uint8_t>(w.wireTarget[k]);
}

}  // namespace

// ---- Places ----

int ApplyPlaceRedirections(BlockRedirectWork& w) {
  const BlockRedirectState& st = BlockRedirects();
  const common::PlanDataState& plan = common::PlanData();
  // Without block places or a plan table the step counts as fitting and leaves hasPlaces false,
  // which makes the later steps pass over the place fields of the cells.
  w.hasPlaces = st.places && st.placeCount > 0 && plan.places;
  if (!w.hasPlaces) return kRedirectFits;
  w.places.assign(kPlaceRoom, MountingPlaceRecord{});
  w.placeCount = std::min(plan.placeCount, kPlaceRoom);
  std::copy(plan.places, plan.places + w.placeCount, w.places.begin());
  for (int k = 0; k < st.placeCount && k < kBlockPlaces; ++k) {
    int target = Effective(st.placeOverride[k], st.placeDefault[k]);
    // A target beyond the table's end counts as none, so the place gets a new entry instead of an
    // index past the records.
    if (target > w.placeCount) target = 0;
    if (!target) {
      // A target is a record's position, which can differ from its place number. With place
      // numbers 1, 2, 0, 5 the third record is reused: it gets place number 6, but the block's
      // cells will refer to it as 3. Entries added for earlier block places are already in the
      // copy and are counted too.
      int highest = 0, free = -1;
      for (int i = 0; i < w.placeCount; ++i) {
        highest = std::max(highest, w.places[i].place_number);
        if (free < 0 && w.places[i].place_number < 1) free = i;
      }
      if (free < 0) {
        if (w.placeCount >= kMaxPlanPlaces) return w.refusal = kRedirectPlacesFull;
        free = w.placeCount++;
        w.places[free] = st.places[k];
        w.places[free].place_number = w.placeCount;
      } else {
        w.places[free] = st.places[k];
        w.places[free].place_number = highest + 1;
      }
      // In the block's own records list_element holds the number its cells carry, not an element
      // of the field store, so the copied value must not stay in a plan record.
      w.places[free].list_element = -1;  // the final application makes its store element
      w.placeIsNew[k] = true;
      w.placesChanged = true;
      target = free + 1;
    }
    w.placeTarget[k] = target;
  }
  return kRedirectFits;
}

// ---- Bus-wire groups and bus wires ----

int ApplyBusWireRedirections(BlockRedirectWork& w) {
  const BlockRedirectState& st = BlockRedirects();
  w.hasBusWires = st.busWires && st.busWireCount > 0;
  if (!w.hasBusWires) return kRedirectFits;
  w.busWires = common::PlanData().busWires;
  const BusWireTable& block = *st.busWires;
  const int count = std::min<int>(st.busWireCount, kBlockBusWires);
  // A bus wire with a target (a negative one counts as none but is never made new).
  auto targetOf = [&](int k) { return Effective(st.busWireOverride[k], st.busWireDefault[k]); };
  auto madeNew = [&](int k) {
    return targetOf(k) == 0 && st.busWireOverride[k] >= 0 && st.busWireDefault[k] >= 0;
  };
  for (int k = 0; k < count; ++k) {
    const int t = targetOf(k);
    w.busWireGroup[k] = st.busWireGroup[k];
    // A bus wire with a target takes over the group of that plan entry, whatever group it had in
    // the block.
    if (t >= 1 && t <= kBusWires) {
      w.busWireNumber[k] = t;
      w.busWireGroup[k] = w.busWires.wire_group[t - 1];
    }
  }
  // A block group is made new only when a new bus wire needs it: a group whose bus wires all have
  // targets counts as present, and they keep the groups of their targets.
  for (int j = 0; j < st.groupCount && j < kBlockBusGroups; ++j) {
    const int home = block.group_order[j];
    bool needed = false;
    for (int k = 0; k < count; ++k)
      if (home && st.busWireGroup[k] == home && madeNew(k)) needed = true;
    if (!needed) continue;
    // A remembered group target is used when it lies within the plan's range; otherwise the block
    // group is added to the copy. The result is kept in groupMade, so that the final application
    // can remember it for the next placement.
    int group = st.groupTarget[j] > 0 && st.groupTarget[j] <= kBusWireGroups ? st.groupTarget[j] : 0;
    if (!group) {
      group = AddBusWireGroupFrom(w.busWires, block, j);
      if (!group) return w.refusal = kRedirectBusGroupsFull;
      w.groupMade[j] = group;
      w.busWiresChanged = true;
    }
    // The comparison uses the block's own group numbers, not the ones being assigned. A bus wire
    // just moved to plan group 2 is therefore not mistaken for a member of block group 2 in a
    // later pass.
    for (int k = 0; k < count; ++k)
      if (st.busWireGroup[k] == home && madeNew(k)) w.busWireGroup[k] = group;
  }
  for (int k = 0; k < count; ++k) {
    if (!madeNew(k)) continue;
    const int g = w.busWireGroup[k];
    // The new wire takes the first empty entry, and its order number follows the highest in its
    // group, or in the whole table when the block has no groups. If the group has orders 1 to 3
    // and entry index 7 is empty, the wire gets order 4 and the cells get number 8. The order is
    // stored in one byte, so a group that has reached 255 refuses the block even if entries are
    // free.
    int free = -1, highest = 0;
    for (int i = 0; i < kBusWires; ++i) {
      if (free < 0 && w.busWires.wire_order[i] == 0) free = i;
      if (w.busWires.wire_order[i] != 0 && (st.groupCount == 0 || w.busWires.wire_group[i] == g))
        highest = std::max<int>(highest, w.busWires.wire_order[i]);
    }
    if (free < 0 || highest >= 255) return w.refusal = kRedirectBusWiresFull;
    w.busWires.wire_order[free] = static_cast<uint8_t>(highest + 1);
    w.busWires.wire_group[free] = static_cast<uint8_t>(st.groupCount > 0 ? g : 0);
    memcpy(w.busWires.wire_names[free], block.wire_names[k], sizeof block.wire_names[k]);
    memcpy(w.busWires.wire_descriptions[free], block.wire_descriptions[k], sizeof block.wire_descriptions[k]);
    w.busWireNumber[k] = free + 1;
    w.busWireIsNew[k] = true;
    w.busWiresChanged = true;
  }
  return kRedirectFits;
}

// ---- Terminal strips ----

int ApplyTerminalStripRedirects(BlockRedirectWork& w) {
  const BlockRedirectState& st = BlockRedirects();
  w.hasStrips = st.strips && st.stripCount > 0;
  if (!w.hasStrips) return kRedirectFits;
  w.strips = common::PlanData().strips;
  const TerminalStripList& block = *st.strips;
  TerminalStripList& plan = w.strips;
  for (int k = 0; k < st.stripCount && k < kBlockStrips; ++k) {
    int target = Effective(st.stripOverride[k], st.stripDefault[k]);
    // As with the places, a target outside the table leads to a new entry. The strip's order
    // number is one above the highest in use, while the target is the entry's position counted
    // from 1.
    if (target > kTerminalStrips) target = 0;
    if (!target) {
      int highest = 0;
      const int free = FindFreeStripEntry(plan, &highest);
      if (free < 0) return w.refusal = kRedirectStripsFull;
      plan.order[free] = static_cast<int8_t>(highest + 1);
      CopyStripEntry(plan, free, block, k);
      w.stripIsNew[k] = true;
      w.stripsChanged = true;
      target = free + 1;
    }
    w.stripTarget[k] = target;
  }
  return kRedirectFits;
}

// ---- Wire types ----

int HasWireRedirectWork() {
  const BlockRedirectState& st = BlockRedirects();
  return st.wires && st.wireCount > 0 && PlanWireTableBuffer() ? 1 : 0;
}

int ApplyWireRedirects(BlockRedirectWork& w) {
  const BlockRedirectState& st = BlockRedirects();
  w.hasWires = HasWireRedirectWork() != 0;
  if (!w.hasWires) return kRedirectFits;
  const uint8_t* buffer = PlanWireTableBuffer();
  w.wires.assign(buffer, buffer + kPlanWireTableBytes);
  // This is a reference into the head of the copied table: raising it for an appended type also
  // updates the count that CommitWires later copies to the plan. Values outside 0 to kMaxWireTypes
  // are clamped first, because the searches below run up to it.
  int16_t& count = WorkWireCount(w.wires);
  if (count < 0 || count > kMaxWireTypes) count = static_cast<int16_t>(std::clamp<int>(count, 0, kMaxWireTypes));
  for (int k = 0; k < st.wireCount && k < kBlockWireTypes; ++k) {
    int target = Effective(st.wireOverride[k], st.wireDefault[k]);
    if (target > count) target = 0;
    if (!target) {
      int position = -1;
      for (int p = 0; p < count; ++p)
        if (WorkWire(w.wires, p)->number == 0) {
          position = p;
          break;
        }
      // An unused record is preferred to a longer table. With five types and none unused, the new
      // one goes to position 5 with number 6, and the count becomes 6.
      if (position < 0) {
        if (count >= kMaxWireTypes) return w.refusal = kRedirectWireTypesFull;
        position = count++;
      }
      // The type's number is its record's place: the lines of the type are drawn with it.
      WireTypeRecord* record = WorkWire(w.wires, position);
      *record = *BlockWire(k);
      record->number = static_cast<uint8_t>(position + 1);
      // The flag belongs to the table the type came from and is not carried into the plan.
      record->base_flag = 0;
      w.wireIsNew[k] = true;
      w.wiresChanged = true;
      target = position + 1;
    }
    w.wireTarget[k] = target;
  }
  return kRedirectFits;
}

// The block's wire records must still hold their old numbers, because the lines are matched by
// them; the plan's table must already hold the new types, because the line styles are read from
// it. This places the call after CommitWires and before RebaseBlockItems.
void RecodeBlockWireLines() {
  const BlockRedirectState& st = BlockRedirects();
  if (!HasWireRedirectWork()) return;
  // The addresses are gathered before anything is written, so each line is recoded once. With
  // targets 1 to 2 and 2 to 3, a line rewritten as type 2 cannot be met again by the scan and
  // turned into type 3.
  std::vector<char*> lines;
  rewind_record();
  for (int type = next_record(DC_REC_LINE, 1); type; type = next_record(DC_REC_LINE, 1)) {
    const int code = GetGrafikType();
    if (type == DC_REC_LINE && code >= kWireLineGraphicType && code < kWireLineGraphicType + kMaxWireTypes)
      lines.push_back(get_record_adress(DC_ADDRESS_CURRENT));
  }
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  const int keptLayer = GetWriteLayer();
  for (char* address : lines) {
    if (!set_record_adress(address)) continue;
    const int number = GetGrafikType() - kWireLineGraphicType + 1;
    int target = 0;
    for (int k = 0; k < st.wireCount && k < kBlockWireTypes; ++k)
      if (BlockWire(k)->number == number) {
        target = Effective(st.wireOverride[k], st.wireDefault[k]);
        break;
      }
    const WireTypeRecord* type = target > 0 ? WireTypeAt(target - 1) : nullptr;
    if (!type || type->number == 0 || target == number) continue;
    // The line's own layer is read and set for writing, so that recoding changes the type and
    // style but leaves the line on its layer.
    const int layer = get_record_layer();
    if (!record_data_read(DC_REC_LINE)) continue;
    set_record_sign(0, address);
    if (settings) settings->elementLineStyle = type->line_style;
    SetWriteLayer(layer);
    SetWriteGrafikType(kWireLineGraphicType + target - 1);
    record_write(DC_REC_LINE);
  }
  SetWriteLayer(keptLayer);
  SetWriteGrafikType(0);
}

// ---- Cells ----

void RewriteBlockCells(BlockRedirectWork& w, int lastColumn, int lastRow) {
  const BlockRedirectState& st = BlockRedirects();
  for (int r = 0; r <= lastRow && r < kGridRows; ++r)
    for (int c = 0; c <= lastColumn && c < kGridColumns; ++c) {
      uint32_t halo = HaloOf(c, r), leir = LeirOf(c, r), kieg = KiegOf(c, r), wire = WireOf(c, r);
      if (w.hasPlaces) {
        // The place number takes bits 2 to 9 of the halo word and the sub-place bits 10 to 15.
        // Target 5 with sub-place 2 is thus written as 20 + 2048 = 2068 within these fields, the
        // other bits being kept.
        const int place = static_cast<int>((halo >> 2) & 0xFF);
        int sub = static_cast<int>((halo >> 10) & 0x3F);
        for (int k = 0; place && k < st.placeCount && k < kBlockPlaces; ++k) {
          if (st.places[k].list_element != place || w.placeTarget[k] < 1) continue;
          const int t = w.placeTarget[k];
          const MountingPlaceRecord& from = st.places[k];
          MountingPlaceRecord& to = w.places[t - 1];
          // A target without panels takes sub-place 0. If both places have panels and the
          // sub-place is in range, it is kept; in the remaining cases the cell goes to sub-place
          // 1.
          if (to.panel_kind == 0) {
            sub = 0;
          } else if (from.panel_kind != 0 && sub >= 1 && sub <= kMountingPlaceRails) {
            char* text = to.panel_names[sub - 1];
            // A leading dot marks a panel name still to be filled in: it is taken from the block,
            // with the sub-place's letters over its start. Names without the dot stay. This alters
            // w.places after the tables were committed, which is why the caller compares and saves
            // them once more.
            if (text[0] == '.') {
              memset(text, 0, sizeof to.panel_names[0]);
              memcpy(text, from.panel_names[sub - 1], sizeof to.panel_names[0] - 1);
              LetterOverText(sub, text);
            }
          } else {
            sub = 1;
            if (to.panel_names[0][0] == '.') {
              memset(to.panel_names[0], 0, sizeof to.panel_names[0]);
              to.panel_names[0][0] = 'A';
            }
          }
          halo = (halo & ~((0xFFu << 2) | (0x3Fu << 10))) | (static_cast<uint32_t>(t) << 2) |
                 (static_cast<uint32_t>(sub) << 10);
          // A cable cell keeps the field of its place.
          const bool cable = (halo & kHaloElement) && (halo & kHaloOrigin) && ((leir >> 1) & 0xFF) == 252;
          // The field number is split over two words: its low seven bits lie in the top of the
          // wire word and its eighth bit is the top bit of the kieg word. Field 200 is stored as
          // 72 with that bit set, so both words must change together.
          const int field = static_cast<int>((wire >> 25) & 0x7F) | ((kieg >> 31) ? 128 : 0);
          if (cable && field != to.field_number) {
            wire = (wire & ~(0x7Fu << 25)) | (static_cast<uint32_t>(to.field_number & 0x7F) << 25);
            kieg = (kieg & ~(1u << 31)) | (to.field_number >= 128 ? 1u << 31 : 0u);
          }
          break;
        }
      }
      if (w.hasBusWires && (kieg & 3) && (kieg & kKiegBusWire)) {
        // In the block, wire_order holds the number its cells carry; the number written back is
        // the position of the plan's entry counted from 1. A cell whose number matches no item
        // stays as it is.
        const int number = static_cast<int>((kieg >> 8) & 0xFF);
        int found = -1;
        for (int k = 0; number && k < st.busWireCount && k < kBlockBusWires; ++k)
          if (st.busWires->wire_order[k] == number) found = k;
        if (found >= 0 && w.busWireNumber[found] > 0)
          kieg = (kieg & ~(0xFFu << 8)) | (static_cast<uint32_t>(w.busWireNumber[found]) << 8);
      }
      if (w.hasStrips && (halo & kHaloConnectPoint) && !(halo & kHaloElement)) {
        // The field holds the strip number plus one, so values below 2 refer to no strip. A cell
        // with type 3 belongs to the strip with order 2; if its target is 5, the field becomes 6.
        const int type = static_cast<int>((leir >> 3) & 0x1F);
        for (int k = 0; type >= 2 && k < st.stripCount && k < kBlockStrips; ++k)
          if (st.strips->order[k] == type - 1) {
            if (w.stripTarget[k] > 0)
              leir = (leir & ~(0x1Fu << 3)) | (static_cast<uint32_t>(w.stripTarget[k] + 1) << 3);
            break;
          }
      }
      sheet::SetCellWord(sheet::Plane::Halo, c, r, halo);
      sheet::SetCellWord(sheet::Plane::Leir, c, r, leir);
      sheet::SetCellWord(sheet::Plane::Kieg, c, r, kieg);
      sheet::SetCellWord(sheet::Plane::Wire, c, r, wire);
    }
}

// The place frames of the placed block: the borders drawn again, no frame flag left on the grid's
// outer cells beyond the block, and the block's edges framed against its base place: an edge cell
// of the base place's target and sub-place needs no frame there, an edge cell of another does.
void FrameBlockPlaces(const BlockRedirectWork& w, int lastColumn, int lastRow) {
  RefreshPlaceBorders(1);
  auto unframe = [](int c, int r) {
    sheet::SetCellWord(sheet::Plane::Halo, c, r, HaloOf(c, r) & ~kHaloPlaceBorder);
  };
  // Together these loops clear the grid's outer ring, except for the block's own cells in column 0
  // and row 0. They follow the refresh so that it cannot set the flags again.
  for (int r = lastRow + 1; r < kGridRows; ++r) unframe(0, r);
  for (int r = 0; r < kGridRows; ++r) unframe(kGridColumns - 1, r);
  for (int c = lastColumn + 1; c < kGridColumns - 1; ++c) unframe(c, 0);
  for (int c = 1; c < kGridColumns - 1; ++c) unframe(c, kGridRows - 1);
  const BlockSelection& s = Blocks().selection;
  if (!s.basePlaceFlag) return;
  const BlockRedirectState& st = BlockRedirects();
  // The cells already carry plan numbers while the base place still has its block number, so it is
  // translated before the comparison. This relies on the block's items not having been renumbered
  // yet.
  int base = s.basePlace;
  for (int k = 0; k < st.placeCount && k < kBlockPlaces; ++k)
    if (st.places[k].list_element == s.basePlace && w.placeTarget[k] > 0) base = w.placeTarget[k];
  for (int r = 0; r <= lastRow && r < kGridRows; ++r)
    for (int c = 0; c <= lastColumn && c < kGridColumns; ++c) {
      if (c != 0 && c != lastColumn && r != 0 && r != lastRow) continue;
      const uint32_t halo = HaloOf(c, r);
      const int place = static_cast<int>((halo >> 2) & 0xFF), sub = static_cast<int>((halo >> 10) & 0x3F);
      if (place == base && sub == s.baseSubPlace)
        sheet::SetCellWord(sheet::Plane::Halo, c, r, halo & ~kHaloPlaceBorder);
      else if (!(halo & kHaloPlaceBorder))
        sheet::SetCellWord(sheet::Plane::Halo, c, r, halo | kHaloPlaceBorder);
    }
}

// ---- The whole application ----

int ApplyBlockRedirections(int apply) {
  BlockRedirectWork w;
  int refusal = ApplyPlaceRedirections(w);
  if (!refusal) refusal = ApplyBusWireRedirections(w);
  if (!refusal) refusal = ApplyTerminalStripRedirects(w);
  if (!refusal) refusal = ApplyWireRedirects(w);
  // Store elements are made last, when all four tables are known to fit, so a full table is
  // refused before the field store is touched. A trial run with apply 0 does not reach this step.
  if (!refusal && apply && w.placesChanged && !MakePlaceElements(w)) refusal = kRedirectPlaceElement;
  if (refusal) {
    if (apply) {
      char table[64] = "";
      if (refusal == kRedirectPlaceElement) {
        StrovanBoxQuestion(MainWindow(), Resources(), kMsgPlaceElement, "", 16, 0);
      } else {
        LoadStringA(Resources(), static_cast<UINT>(kTableNameTexts + refusal - 1), table, sizeof table);
        StrovanBoxQuestion(MainWindow(), Resources(), kMsgBlockDoesNotFit, table, 16, 0);
      }
    }
    return refusal;
  }
  if (!apply) return kRedirectFits;
  BlockRedirectState& st = BlockRedirects();
  // What was made new is the item's automatic target from now on.
  if (w.placesChanged) {
    CommitPlaces(w);
    for (int k = 0; k < st.placeCount && k < kBlockPlaces; ++k)
      if (w.placeIsNew[k]) st.placeDefault[k] = static_cast<uint8_t>(w.placeTarget[k]);
  }
  if (w.busWiresChanged) {
    common::PlanData().busWires = w.busWires;
    SaveBusWireTable();
    BuildBusWireOrderTables();
    const BusWireTable& table = common::PlanData().busWires;
    for (int k = 0; k < st.busWireCount && k < kBlockBusWires; ++k) {
      if (!w.busWireIsNew[k]) continue;
      st.busWireDefault[k] = static_cast<int16_t>(w.busWireNumber[k]);
      RememberNewBusWire(table, w.busWireNumber[k] - 1);
    }
    // A group made now is reused when a later placement needs a new bus wire in the same block
    // group, for example after the user has changed a target.
    for (int j = 0; j < st.groupCount && j < kBlockBusGroups; ++j)
      if (w.groupMade[j]) st.groupTarget[j] = static_cast<int16_t>(w.groupMade[j]);
  }
  if (w.stripsChanged) {
    common::PlanData().strips = w.strips;
    SaveTerminalStripList();
    IndexTerminalStripOrder();
    for (int k = 0; k < st.stripCount && k < kBlockStrips; ++k)
      if (w.stripIsNew[k]) st.stripDefault[k] = static_cast<int8_t>(w.stripTarget[k]);
  }
  if (w.wiresChanged) {
    CommitWires(w);
    for (int k = 0; k < st.wireCount && k < kBlockWireTypes; ++k)
      if (w.wireIsNew[k]) st.wireDefault[k] = static_cast<uint8_t>(w.wireTarget[k]);
  }
  BlockState& b = Blocks();
  {
    PlanesOn on(b.blockPlanes);
    if (b.blockPlanes.present()) {
      // The cells are rewritten before the framing, which compares their new places and sub-places
      // with the base place.
      RewriteBlockCells(w, b.lastColumn, b.lastRow);
      if (w.hasPlaces) FrameBlockPlaces(w, b.lastColumn, b.lastRow);
    }
  }
  // The sub-place texts the cells named.
  common::PlanDataState& plan = common::PlanData();
  // The cell rewrite may have filled in panel names after CommitPlaces ran, even when no place was
  // new. The table is saved again only if it differs from the plan's.
  if (w.hasPlaces && plan.places && plan.placeCount == w.placeCount &&
      memcmp(plan.places, w.places.data(), static_cast<size_t>(w.placeCount) * sizeof(MountingPlaceRecord)) != 0) {
    memcpy(plan.places, w.places.data(), static_cast<size_t>(w.placeCount) * sizeof(MountingPlaceRecord));
    SaveSzerhelyRecords(-1);
  }
  if (w.hasWires && b.blockArea.present()) {
    InstallBlockStore(&b.blockArea, 0);
    // The recoding works on the current drawing store, so the block's store is selected for it and
    // the former selection is put back before the block store is released from use.
    const int previous = DrawingDataAdress(0);
    RecodeBlockWireLines();
    DrawingDataAdress(previous);
    InstallBlockStore(nullptr, 0);
  }
  // This comes last because the cell rewrite, the framing and the line recoding all find their
  // items by the old numbers. With place 3 going to 7, an earlier renumbering would leave cells
  // with 3 without a match.
  RebaseBlockItems(w);
  return kRedirectFits;
}

// ---- Layers ----

void MapBlockRecordLayer(int graphicType, int* layer) {
  ApplDllVezMu* host = Host();
  if (!layer || !host || !host->drawing_size) return;
  const DrawingSizeBlock& size = *host->drawing_size;
  auto defined = [&](int n) { return n >= 1 && n <= DC_LAYER_COUNT && size.layerNames[n - 1][0] != 0; };
  // True means the layer was changed and the mapping is finished. If the wanted layer has no name
  // or is already set, the record goes on to the check for layer 3 at the end.
  auto fixed = [&](int to) {
    if (!defined(to) || *layer == to) return false;
    *layer = to;
    return true;
  };
  const int g = graphicType;
  if ((g >= 28000 && g <= 28064) || (g >= 30000 && g <= 30064)) {
    if (fixed(16)) return;
  } else if (g == 10000 || g == 10010) {
    if (fixed(13)) return;
  } else if (g >= 20001 && g <= 20003) {
    if (fixed(17)) return;
  } else {
    const int* pairing = Blocks().layerNumbers;
    if (g >= kWireLineGraphicType && g < kWireLineGraphicType + kMaxWireTypes) {
      if (pairing[0] > 0) *layer = pairing[0];
    } else if (g == 20004) {
      if (pairing[1] > 0) *layer = pairing[1];
    } else if (g == 32001) {
      // A record already on one of the two layers stays there. Otherwise it goes to the first if
      // both its present layer and the first have a positive state, else to the second: with 5 and
      // 6 paired, a record on layer 9 goes to 5 when 9 and 5 are positive, and to 6 when either is
      // not.
      const int a = pairing[2], b = pairing[3];
      if ((a > 0 || b > 0) && *layer != a && *layer != b) {
        auto positive = [&](int n) { return n >= 1 && n <= 254 && size.layerStates[n - 1] > 0; };
        *layer = positive(*layer) && positive(a) ? a : b;
      }
    }
  }
  // This also applies to a layer 3 that came from the pairing. The highest named layer from 18
  // down to 4 is taken, so with names on 5 and 12 the record goes to 12; with none it stays on 3.
  if (*layer == 3) {
    for (int n = 18; n >= 4; --n)
      if (defined(n)) {
        *layer = n;
        return;
      }
  }
}

}  // namespace schemora
