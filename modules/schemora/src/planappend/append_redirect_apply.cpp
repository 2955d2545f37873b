/*
 * Rewrites the cells of a page loaded from a source field so that its places, bus wires, strips,
 * wire types and page links name items of the open field. A chosen redirection wins over an
 * automatic target; when the source differs and neither exists, a bus wire, strip or wire type is
 * created and its 1-based number kept as the automatic target, so that later cells reuse it. Place
 * records are made earlier, by BuildAppendPlaceTable, and ApplyPlaceRedirects only looks them up.
 * The passes read source numbers and overwrite them with target numbers, so each may run only once
 * on a loaded page. They test OperationRunFlag as they go, and a missing place target or a full
 * bus-wire or strip table clears it.
 */
#include "planappend/append_redirect_apply.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <hubrix/messages.h>

#include "buswires/bus_wire_copy.h"
#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "pageconnect/connect_texts.h"
#include "pageconnect/page_connect_element.h"
#include "blocks/block_later_parts.h"
#include "libs/places/place_definition.h"
#include "planappend/append_redirect_boxes.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/redirect_lists.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "terminals/strip_entry_copy.h"
#include "wires/plan_wire_table.h"
#include "wires/wire_lines.h"

namespace schemora {

namespace {

constexpr int kNoFreeBusWireMessage = 61;
constexpr int kNoFreeStripMessage = 63;
constexpr uint32_t kLeirPriority = 1u << 0;
constexpr uint32_t kLeirFixing = 1u << 1;
constexpr uint32_t kLeirTerminalNumber = 0x3FFu << 8;  // bits 8-17
constexpr uint32_t kLeirStripType = 0x1Fu << 3;
constexpr uint32_t kLeirConnectNumber = 0xFFFu << 9;  // bits 9-20
constexpr uint32_t kKiegConnectKept = 0xFFFu << 17;   // bits 17-28
// The Wire word has seven bits for the field number, and this bit holds the eighth: field 200 is
// stored as 72 with this bit set.
constexpr uint32_t kKiegFieldHigh = 1u << 31;

int TargetField() { return common::Module().settings ? common::Module().settings->current_field : 0; }

// Also false when there is no Ond record, so the passes then leave the page alone.
bool Running() {
  const Ond* ond = TheOnd();
  return ond && ond->OperationRunFlag;
}

void StopRun() {
  if (Ond* ond = TheOnd()) ond->OperationRunFlag = 0;
}

// Called after each changed cell or line; without a host it does nothing.
void MarkPageChanged() {
  if (ApplDllVezMu* host = common::Module().host) host->logical_page_state = 2;
}

}  // namespace

// The same field number in another facility is still a different source, hence the separate flag.
// The current field is read on each call, so the answer holds only while that setting names the
// open field.
bool AppendSourceDiffers() {
  const PlanAppendState& s = PlanAppend();
  return s.otherFacility || s.sourceField != TargetField();
}

// ---- Places ----

namespace {

// Limits only the growth of the table; a free record inside it is still reused when the cap is
// reached.
constexpr int kMergedPlaceCap = 127;
constexpr int kSparePlaceRecords = 4;
constexpr uint8_t kAppendPlaceMark = 2;
// In the order in which the message shows them, with a number after each of the first three.
constexpr int kPlaceCapTexts[] = {231, 233, 232, 234};

// The buffer starts zeroed, so a text that cannot be loaded gives an empty string; a longer one is
// cut at 511 characters.
std::string ResourceText(int id) {
  char text[512] = {};
  LoadStringA(Resources(), id, text, sizeof text);
  return text;
}

// With 120 numbered places and 7 added, the numbers shown are 127, 120 and 7, in that order.
void ShowPlaceCapMessage(HWND owner, int numbered, int added) {
  char number[32];
  std::string text = ResourceText(kPlaceCapTexts[0]);
  snprintf(number, sizeof number, "%i.\n", numbered + added);
  text += number + ResourceText(kPlaceCapTexts[1]);
  snprintf(number, sizeof number, "%i. ", numbered);
  text += number + ResourceText(kPlaceCapTexts[2]);
  snprintf(number, sizeof number, "%i.\n", added);
  text += number + ResourceText(kPlaceCapTexts[3]);
  StrovanBoxQuestion(owner, Resources(), -1, text.c_str(), MB_ICONSTOP, 0);
}

// The position is 0-based, while the stored targets are 1-based, which leaves 0 free to mean
// "none".
bool PlaceHasTarget(const PlanAppendState& s, int position) {
  return s.placeRedirect[position] != 0 || s.placeAutoTarget[position] != 0;
}

}  // namespace

// Returns 0 when the table stands and 1 when memory or the new place elements cannot be had. With
// check set it is a trial: a full table is reported, but no elements are committed and no
// automatic targets are set. Without check a full table ends the adding silently, and
// ApplyPlaceRedirects later stops at the first cell whose place got no target. When source and
// target are the same field, the table is a plain copy of the open field's places.
int BuildAppendPlaceTable(HWND owner, int check) {
  PlanAppendState& s = PlanAppend();
  const common::PlanDataState& plan = common::PlanData();
  const bool differs = AppendSourceDiffers();
  FreeAppendBlock(kMergedPlacesBlock);
  s.mergedPlaceCount = 0;
  int wanted = 0;
  // A first pass only to size the block; it must count by the same conditions as the adding loop
  // below.
  for (int k = 0; differs && k < s.placeList.count && k < kAppendPlaces; ++k) {
    const int position = s.placeList.positions[k];
    if (position >= 0 && position < s.sourcePlaceCount && !PlaceHasTarget(s, position)) ++wanted;
  }
  const int targetCount = std::min(plan.placeCount, kAppendPlaces);
  // Ten places in the open field and three wanted ones give 13, then 17 with the spare records,
  // both held to kAppendPlaces.
  int room = std::min(targetCount + wanted, kAppendPlaces);
  room = std::min(room + kSparePlaceRecords, kAppendPlaces);
  auto* merged = static_cast<MountingPlaceRecord*>(
      AllocAppendBlock(kMergedPlacesBlock, std::max(room, 1) * static_cast<uint32_t>(sizeof(MountingPlaceRecord))));
  if (!merged) return 1;
  // An empty plan may have no place block, so nothing is copied from it.
  if (targetCount > 0) memcpy(merged, plan.places, targetCount * sizeof(MountingPlaceRecord));
  int count = targetCount, added = 0;
  int numbered = 0;
  for (int i = 0; i < targetCount; ++i)
    if (merged[i].place_number >= 1) ++numbered;
  // Remembered here because the automatic targets may be set only after the elements are
  // committed.
  std::vector<std::pair<int, int>> made;  // (record, source position)
  for (int k = 0; differs && k < s.placeList.count && k < kAppendPlaces; ++k) {
    const int position = s.placeList.positions[k];
    if (position < 0 || position >= s.sourcePlaceCount || !s.sourcePlaces || PlaceHasTarget(s, position)) continue;
    // Searched anew for each place, since records added in earlier rounds count too. A record with
    // a number below 1 is free: numbers 1, 2, 0, 4 give slot 2 and the new number 5.
    int highest = 0, slot = -1;
    for (int i = 0; i < count; ++i) {
      highest = std::max(highest, merged[i].place_number);
      if (slot < 0 && merged[i].place_number < 1) slot = i;
    }
    int number = highest + 1;
    if (slot < 0) {
      if (count >= kMergedPlaceCap || count >= room) {
        if (check) ShowPlaceCapMessage(owner, numbered, added);
        break;
      }
      slot = count++;
      number = count;
    }
    const MountingPlaceRecord& from = s.sourcePlaces[position];
    const uint8_t remappedField = from.carried_v900[2];  // the place list's field before a re-map
    MountingPlaceRecord& to = merged[slot];
    to = from;
    to.place_number = number;
    // Only a place of the source field moves to the open field; a place that belongs to a third
    // field keeps its field number.
    if (to.field_number == s.sourceField || (s.otherFacility && remappedField == s.sourceField))
      to.field_number = static_cast<uint8_t>(TargetField());
    memset(to.carried_v900, 0, sizeof to.carried_v900);
    // Byte 0 takes the mark and bytes 1 to 4 the 1-based source position, copied bytewise because
    // that offset is not aligned for an int32_t. SaveAppendedPlaces clears them before the places
    // are stored.
    to.carried_v900[0] = kAppendPlaceMark;
    const int32_t sourcePosition = position + 1;
    memcpy(&to.carried_v900[1], &sourcePosition, sizeof sourcePosition);
    to.list_element = -1;
    made.emplace_back(slot, position);
    ++added;
  }
  if (!check && !made.empty()) {
    // When the commit fails, no automatic target has been set yet, so none points to a record
    // without its element.
    if (!CommitNewPlaceElements(merged, count, common::Stores().fieldUnit)) {
      StopRun();
      return 1;
    }
    for (const auto& m : made) s.placeAutoTarget[m.second] = static_cast<uint8_t>(m.first + 1);
  }
  s.mergedPlaceCount = count;
  // The place-number index, as the plan's own table has it.
  for (int32_t& slot : s.mergedPlaceIndex) slot = -1;
  s.mergedNumberedCount = 0;
  for (int i = 0; i < count; ++i) {
    const int p = merged[i].place_number;
    if (p < 1 || p > kAppendPlaces) continue;
    s.mergedPlaceIndex[p - 1] = i;
    ++s.mergedNumberedCount;
  }
  return 0;
}

namespace {

constexpr int kPlaceWithoutTargetMessage = 21128;
constexpr uint32_t kCableMarkCode = 502;

// The target place record t (1-based) as the copy sees it: the merged table while one is built,
// else the open field's own places.
MountingPlaceRecord* TargetPlace(int t) {
  // The pointer leads into the table itself, so a panel name written through it stays there for
  // the following cells. A number past both tables gives null, which the caller treats as a place
  // without panels.
  const PlanAppendState& s = PlanAppend();
  if (s.mergedPlaces && t <= s.mergedPlaceCount) return &s.mergedPlaces[t - 1];
  common::PlanDataState& plan = common::PlanData();
  return plan.places && t <= plan.placeCount ? &plan.places[t - 1] : nullptr;
}

// The open field's own record of place t follows a renamed panel, and the places are saved.
void SaveRenamedPanel(int t, const MountingPlaceRecord& renamed, int panel) {
  common::PlanDataState& plan = common::PlanData();
  // Once UseMergedPlaces has run, the module's table is a separate block from the merged one, so
  // the name must be written to both. When the renamed record is already the module's own, the
  // address test skips the copy onto itself.
  if (plan.places && t <= plan.placeCount && &plan.places[t - 1] != &renamed)
    memcpy(plan.places[t - 1].panel_names[panel - 1], renamed.panel_names[panel - 1], sizeof renamed.panel_names[0]);
  SaveSzerhelyRecords(-1);
}

void ShowPlaceWithoutTarget(HWND owner, const MountingPlaceRecord* place) {
  // The extra byte ends a designation that fills its field completely; without a place the name is
  // shown empty.
  char name[sizeof place->designation + 1] = {};
  if (place) memcpy(name, place->designation, sizeof place->designation);
  const PlanStateRecord* plan = common::Module().planState;
  char text[512];
  snprintf(text, sizeof text, ResourceText(kPlaceWithoutTargetMessage).c_str(), name, plan ? plan->current_page : 0);
  StrovanBoxQuestion(owner, Resources(), -1, text, MB_ICONSTOP, 0);
}

}  // namespace

// Returns false and leaves the cell untouched when it holds another code. Otherwise Halo loses bit
// 0 and bits 16 to 19, Leir loses bits 1 to 20 but keeps bit 0, and the Wire word is emptied.
bool RemoveAppendDeviceCableMark(int column, int row) {
  uint32_t leir = LeirOf(column, row);
  if ((leir & 0x1FEu) != kCableMarkCode) return false;
  const uint32_t halo = HaloOf(column, row) & ~(1u | (0xFu << 16));
  leir &= ~(0xFFFFFu << 1);
  sheet::SetCellWord(sheet::Plane::Halo, column, row, halo);
  sheet::SetCellWord(sheet::Plane::Leir, column, row, leir);
  sheet::SetCellWord(sheet::Plane::Wire, column, row, 0);
  MarkPageChanged();
  return true;
}

// Needs the merged table and the automatic targets from BuildAppendPlaceTable. Cells with neither
// a redirection nor a different source are left exactly as loaded.
void ApplyPlaceRedirects(HWND owner) {
  PlanAppendState& s = PlanAppend();
  const bool differs = AppendSourceDiffers();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!Running()) return;
      uint32_t halo = HaloOf(c, r);
      // The place sits in bits 2 to 9 and the panel in bits 10 to 15: a value of 2060 in these
      // bits is place 3, panel 2. Place 0 or a number past the source's table is taken as place 1,
      // which keeps the lookups below in range.
      int p = static_cast<int>((halo >> 2) & 0xFF);
      if (p == 0 || p > s.sourcePlaceCount) p = 1;  // read against the source's places
      int panel = static_cast<int>((halo >> 10) & 0x3F);
      const int border = (halo & kHaloPlaceBorder) ? 1 : 0;
      int t = s.placeRedirect[p - 1];
      if (t == 0) {
        // Within the same field the loaded number is already right, so the cell needs no target.
        if (!differs) continue;
        t = s.placeAutoTarget[p - 1];
        if (t == 0) {
          ShowPlaceWithoutTarget(owner, s.sourcePlaces && p <= s.sourcePlaceCount ? &s.sourcePlaces[p - 1] : nullptr);
          StopRun();
          return;
        }
      }
      const MountingPlaceRecord* from = s.sourcePlaces && p <= s.sourcePlaceCount ? &s.sourcePlaces[p - 1] : nullptr;
      MountingPlaceRecord* to = TargetPlace(t);
      const bool fromPanels = from && from->panel_kind != 0, toPanels = to && to->panel_kind != 0;
      // Between two places with panels the cell keeps its panel number. A target panel still named
      // "." takes the source panel's name; one with a name of its own keeps it.
      if (fromPanels && toPanels) {
        if (panel >= 1 && panel <= kMountingPlaceRails && strcmp(to->panel_names[panel - 1], ".") == 0) {
          memcpy(to->panel_names[panel - 1], from->panel_names[panel - 1], sizeof to->panel_names[0]);
          SaveRenamedPanel(t, *to, panel);
        }
      } else if (toPanels) {
        // The source place has no panels, so its cells all go to panel 1. If that is still named
        // "." it becomes "A" (1 + 64 is the character code of A).
        panel = 1;
        if (strcmp(to->panel_names[0], ".") == 0) {
          memset(to->panel_names[0], 0, sizeof to->panel_names[0]);
          to->panel_names[0][0] = static_cast<char>(panel + 64);
          SaveRenamedPanel(t, *to, panel);
        }
      } else {
        // A target without panels, or one that was not found, takes panel number 0.
        panel = 0;
      }
      RemoveAppendDeviceCableMark(c, r);
      SetCellPlaceNumber(0, t, panel, c, r, border);
      MarkPageChanged();
    }
  // Done once, after the last cell has its final place; a stopped run returns before it.
  RefreshPlaceBorders(1);
}

// ---- Bus wires ----

// Only the first 128 slots take a copied bus wire (the block placement uses all 255): the bus-wire
// lists of a copy run count up to that.
constexpr int kAppendBusWireSlots = 128;

// Takes a 0-based source slot and returns the new 1-based slot, or -1. An order of 0 marks a slot
// as free. A full table is reported and stops the run, while an unusable index or missing source
// table only returns -1.
int CreateAppendBusWire(HWND owner, int index) {
  PlanAppendState& s = PlanAppend();
  if (!s.sourceBusWires || index < 0 || index >= kBusWires) return -1;
  BusWireTable& table = common::PlanData().busWires;
  int free = -1;
  for (int i = 0; i < kAppendBusWireSlots && free < 0; ++i)
    if (table.wire_order[i] == 0) free = i;
  if (free < 0) {
    StrovanBoxQuestion(owner, Resources(), kNoFreeBusWireMessage, "", MB_ICONSTOP, 0);
    StopRun();
    return -1;
  }
  const BusWireTable& source = *s.sourceBusWires;
  memcpy(table.wire_names[free], source.wire_names[index], sizeof table.wire_names[free]);
  memcpy(table.wire_descriptions[free], source.wire_descriptions[index], sizeof table.wire_descriptions[free]);
  table.wire_group[free] = 0;
  int group = 0;
  if (s.sourceBusWireGroupCount > 0) {
    // A wire that already has a target joins that target's group. ApplyBusWireRedirects calls only
    // when neither target is set, so there the source group decides.
    const int chosen = s.busWireRedirect[index] > 0 ? s.busWireRedirect[index] : s.busWireAutoTarget[index];
    const BusWireTable& asRead = s.sourceBusWiresAsRead ? *s.sourceBusWiresAsRead : source;
    const int from = asRead.wire_group[index];  // the source group's slot + 1
    if (chosen >= 1 && chosen <= kBusWires && table.wire_order[chosen - 1] != 0) {
      group = table.wire_group[chosen - 1];
    } else if (from >= 1 && from <= kAppendBusWireGroups) {
      // The source group's proposed target comes first, then a group this run already made, and
      // only then is a new one added. If source group 3 was made as group 5,
      // busWireGroupCreated[2] is 5 and the next wire of group 3 joins it instead of adding a
      // second copy.
      const int16_t proposed = s.busWireGroupAutoTarget[from - 1];
      if (proposed >= 1 && proposed <= kBusWireGroups) {
        group = proposed;
      } else if (s.busWireGroupCreated[from - 1] > 0) {
        group = s.busWireGroupCreated[from - 1];
      } else {
        group = AddBusWireGroupFrom(table, asRead, from - 1);
        if (group > 0) s.busWireGroupCreated[from - 1] = group;
      }
    }
  }
  // The new wire goes last in its group, or last in the whole table when the source has no groups:
  // orders 1, 2 and 4 give 5. The value is held to 255 because it is stored in one byte.
  int highest = 0;
  for (int i = 0; i < kAppendBusWireSlots; ++i)
    if (i != free && table.wire_order[i] != 0 && (s.sourceBusWireGroupCount == 0 || table.wire_group[i] == group))
      highest = std::max<int>(highest, table.wire_order[i]);
  table.wire_order[free] = static_cast<uint8_t>(std::min(highest + 1, 255));
  table.wire_group[free] = static_cast<uint8_t>(group);
  if (s.sourceBusWireGroupCount > 0) RememberNewBusWire(table, free);
  SaveBusWireTable();
  return free + 1;
}

// The first cell of a wire without a target creates it, and the following cells find it in
// busWireAutoTarget.
void ApplyBusWireRedirects(HWND owner) {
  PlanAppendState& s = PlanAppend();
  const bool differs = AppendSourceDiffers();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!Running()) return;
      uint32_t kieg = KiegOf(c, r);
      // Only cells with Kieg bit 1 and the bus-wire flag both set carry an index that may be
      // replaced.
      if (!(kieg & 2u) || !sheet::GetCellBusWireFlag(c, r)) continue;
      const int i = sheet::GetCellBusWireIndex(kieg);
      if (i < 0 || i >= kAppendBusWires) continue;
      int target = s.busWireRedirect[i];
      if (target < 1) {
        if (!differs) continue;
        target = s.busWireAutoTarget[i];
        if (target < 1) {
          target = CreateAppendBusWire(owner, i);
          if (target <= 0) return;
          s.busWireAutoTarget[i] = static_cast<int16_t>(target);
        }
      }
      // Bits 8 to 15 take the 1-based target, so target 5 is written as 5 << 8 = 1280; the other
      // bits of the word stay.
      kieg = (kieg & ~(0xFFu << 8)) | ((static_cast<uint32_t>(target) & 0xFF) << 8);
      sheet::SetCellWord(sheet::Plane::Kieg, c, r, kieg);
      MarkPageChanged();
    }
}

void ClearListBusWireRedirects(HWND owner) {
  // Undone first, so that the refreshed list shows the state without redirections.
  UndoAllAppendRedirects(RedirectKind::BusWire);
  RefreshBusWireRedirectList(owner);
}

// ---- Terminal strips ----

int CreateAppendTerminalStrip(HWND owner, int entry) {
  PlanAppendState& s = PlanAppend();
  // No strip is made when the field is copied into itself: its strips already exist there.
  if (!AppendSourceDiffers() || !s.sourceStrips || entry < 0 || entry >= kTerminalStrips) return -1;
  TerminalStripList& list = common::PlanData().strips;
  const TerminalStripList& source = *s.sourceStrips;
  int highest = 0;
  const int free = FindFreeStripEntry(list, &highest);
  if (free < 0) {
    StrovanBoxQuestion(owner, Resources(), kNoFreeStripMessage, "", MB_ICONSTOP, 0);
    StopRun();
    return -1;
  }
  // The copy brings the source's order along, which is replaced below by one past the highest, so
  // the strip goes last. The list is saved for each new strip, and the returned number is 1-based.
  CopyStripEntry(list, free, source, entry);
  // The type ids of another facility's type name nothing here unless a maker names the type.
  const bool typeKnown = !s.otherFacility || source.maker_references[entry].name[0] != 0 ||
                         source.type_numbers[entry] < 1;
  if (!typeKnown) {
    list.type_numbers[free] = -1;
    list.part_numbers[free] = -1;
  }
  list.order[free] = static_cast<int8_t>(highest + 1);
  SaveTerminalStripList();
  return free + 1;
}

// The priority and fixing options act on every strip terminal of the page, including those that
// keep their strip. When the source is the open field and no redirection is set, they are the only
// change made here.
void ApplyTerminalStripRedirects(HWND owner) {
  PlanAppendState& s = PlanAppend();
  const PlanAppendSettings& options = AppendSettings().values;
  const bool differs = AppendSourceDiffers();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!Running()) return;
      const uint32_t halo = HaloOf(c, r);
      if (!(halo & kHaloConnectPoint) || (halo & kHaloElement)) continue;
      const int e = sheet::GetCellConnectPointType(c, r);
      // Types 0 and 1 are no strips; type 2 is the first one. A cell of type 4 therefore uses
      // entry 2, and a target of 6 is written back as type 7, since target + 1 equals the 0-based
      // entry plus 2.
      if (sheet::GetCellConnectDrawType(c, r) <= 1 || e <= 1 || e - 2 >= kTerminalStrips) continue;
      uint32_t leir = LeirOf(c, r);
      const uint32_t before = leir;
      if (options.clearPriority) leir &= ~kLeirPriority;
      if (options.clearFixing) leir &= ~kLeirFixing;
      // Tested after the options have cleared their bits: a terminal number survives only with a
      // priority or fixing mark that remains.
      if (!(leir & (kLeirPriority | kLeirFixing))) leir &= ~kLeirTerminalNumber;
      int target = s.stripRedirect[e - 2];
      if (target < 1 && differs) {
        target = s.stripAutoTarget[e - 2];
        if (target < 1) {
          target = CreateAppendTerminalStrip(owner, e - 2);
          if (target < 1) return;
          s.stripAutoTarget[e - 2] = static_cast<uint8_t>(target);
        }
      }
      if (target >= 1) leir = (leir & ~kLeirStripType) | (static_cast<uint32_t>(target + 1) << 3);
      // An unchanged cell is not written, so the page is not marked as changed for nothing.
      if (leir != before) {
        sheet::SetCellWord(sheet::Plane::Leir, c, r, leir);
        MarkPageChanged();
      }
    }
}

// ---- Wire types ----

int CreateAppendWireType(HWND, int index) {
  PlanAppendState& s = PlanAppend();
  if (!AppendSourceDiffers() || !s.sourceWireTypes || index < 0 || index >= kMaxWireTypes || !PlanWireTableBuffer())
    return -1;
  // Number 0 marks a free record. The search covers the whole table, but the highest number is
  // taken only from the records in use.
  int free = -1, highest = 0;
  const int used = WireTableCount();
  for (int p = 0; p < kMaxWireTypes; ++p) {
    const WireTypeRecord* record = WireTypeAt(p);
    if (free < 0 && record->number == 0) free = p;
    if (p < used) highest = std::max<int>(highest, record->number);
  }
  // A full table gives 0 and unusable input -1; ApplyWireTypeRedirects takes both as no target.
  if (free < 0) {
    MessageBeep(0);
    return 0;
  }
  WireTypeRecord* record = WireTypeAt(free);
  // The source table is one block, a head followed by the records, so the record's offset starts
  // after the head.
  memcpy(record, s.sourceWireTypes + sizeof(PlanWireTableHead) + index * sizeof(WireTypeRecord), sizeof *record);
  record->number = 0;
  record->base_flag = 0;
  // The count only grows: with 5 in use, a free record at position 5 makes it 6, while a reused
  // one at position 2 leaves it at 5.
  if (used < free + 1) SetWireTableCount(free + 1);
  record->number = static_cast<uint8_t>(std::min(highest + 1, 255));
  WireTypes().changed = 1;
  SavePlanWireTable();
  IndexPlanWireTypes();
  return free + 1;
}

// Works by wire line, not by cell. The callback returns true where the run was stopped or no
// target can be had, and false to go on with the next line.
void ApplyWireTypeRedirects(HWND owner) {
  PlanAppendState& s = PlanAppend();
  const bool differs = AppendSourceDiffers();
  const int draw = AppendSettings().values.showPages;
  bool opened = false;
  ForEachWireLineOnce([&](char* line) {
    if (!Running()) return true;
    const int i = CurrentWireLineType();
    if (i < 0 || i >= kAppendWireTypes) return false;
    // Targets are stored 1-based, so -1 here means that no redirection was chosen.
    int c = s.wireTypeRedirect[i] - 1;
    if (c < 0) {
      if (!differs) return false;
      int target = s.wireTypeAutoTarget[i];
      if (target < 1) {
        target = CreateAppendWireType(owner, i);
        if (target < 1) return true;
        s.wireTypeAutoTarget[i] = static_cast<uint8_t>(target);
      }
      c = target - 1;
      const WireTypeRecord* own = WireTypeAt(c);
      const auto* source = reinterpret_cast<const WireTypeRecord*>(s.sourceWireTypes + sizeof(PlanWireTableHead) +
                                                                   i * sizeof(WireTypeRecord));
      // An automatic target in the same position with the same line style leaves the line as it
      // is. A chosen redirection does not come through this test.
      if (c == i && own && memcmp(&own->line_style, &source->line_style, sizeof own->line_style) == 0) return false;
    }
    // Called once, just before the first line is retyped; a page without changes never reaches it.
    if (!opened) CommandTypeChange();
    opened = true;
    RetypeWireLineRecord(line, CurrentWireLineLayer(), c, draw);
    MarkPageChanged();
    return false;
  });
}

// ---- Page connections ----

// A link into a field that is neither the source nor the open field stays a field connection
// without its page; a link into the source field follows the copied pages. (With the source in
// another field, a link into the open field itself is such a foreign link as well: the page it
// named is one of the open field's, not one the copy makes.)
void RenumberPageConnections(int offset) {
  // The offset is the number of pages the open field had before the copy; the selected pages are
  // numbered on from there in ascending order.
  PlanAppendState& s = PlanAppend();
  const int targetField = TargetField();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!Running()) return;
      if (!IsPageConnectElement(c, r)) continue;
      uint32_t wire = WireOf(c, r), kieg = KiegOf(c, r), leir = LeirOf(c, r);
      int field = CellTargetField(c, r);
      int page = static_cast<int>((wire >> 7) & 0x1FF);
      int column = static_cast<int>((wire >> 16) & 0xFF), row = static_cast<int>((wire >> 24) & 0xFF);
      bool fieldConnection = (kieg & kKiegFieldConnection) != 0;
      if (field && field != s.sourceField) {
        char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
        // Must come before the cell's words are rewritten below, while they still hold the foreign
        // link's page and position.
        DrawCellConnectTexts(c, r, text1, text2, 0, 1, 1, 0, 3);
        page = column = row = 0;
        fieldConnection = true;
      } else if (field) {
        field = targetField;
        int position = 0;
        // The new page is the link's rank among the selected pages plus the offset. With pages 2,
        // 5 and 6 selected and an offset of 10, a link to page 5 has rank 2 and becomes page 12; a
        // link to page 3 is cut.
        for (int p = 0; p < page && p < kAppendPages; ++p)
          if (s.pageSelected[p]) ++position;
        // A page the copy does not make, or a new number the cell cannot hold: the link is cut.
        if (page < 1 || page > kAppendPages || !s.pageSelected[page - 1] || offset + position > kHighestTargetPage)
          field = page = column = row = 0;
        else
          page = offset + position;
      }
      // A named connection keeps its field but holds no page or position, whatever was worked out
      // above.
      if (kieg & kKiegNamedConnection) page = column = row = 0;
      wire = (static_cast<uint32_t>(field) & 0x7F) | ((static_cast<uint32_t>(page) & 0x1FF) << 7) |
             ((static_cast<uint32_t>(column) & 0xFF) << 16) | ((static_cast<uint32_t>(row) & 0xFF) << 24);
      kieg &= ~(kKiegFieldConnection | kKiegFieldHigh | kKiegConnectKept);
      if (fieldConnection) kieg |= kKiegFieldConnection;
      if (field & 0x80) kieg |= kKiegFieldHigh;
      leir &= ~kLeirConnectNumber;
      // The loaded number is cleared first and each copied element takes a new one. The cell has
      // 12 bits for it, so outside 1 to 4095 there is only a beep and the number stays 0.
      const int number = TakeFreeDeviceNumber();
      if (number >= 1 && number <= 4095)
        leir |= static_cast<uint32_t>(number) << 9;
      else
        MessageBeep(0);
      sheet::SetCellWord(sheet::Plane::Wire, c, r, wire);
      sheet::SetCellWord(sheet::Plane::Kieg, c, r, kieg);
      sheet::SetCellWord(sheet::Plane::Leir, c, r, leir);
      MarkPageChanged();
    }
}

}  // namespace schemora
