// The block redirection lists (see redirect_lists.h).
#include "redirect_lists.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>

#include "blocks/block_tables.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "terminals/strip_lists.h"
#include "wires/plan_wire_table.h"

namespace schemora {
namespace {

// The texts hold single-byte characters as hex escapes. An escape takes in every hex digit after
// it, so a letter a to f right behind one needs a split literal.
const char kNoGroup[] = "(Csoport n\xe9lk\xfcl)";
const char kNewGroup[] = "\xdaj k\xf6rvezet\xe9k csoport!";

// A fixed-size text of a table as a string (up to its first NUL).
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

void Beep() { MessageBeep(0); }

// A missing table counts as zero rows whatever its stored count says. A row below Count therefore
// implies a table that can be read, and the functions below rely on that.
int Count(RedirectKind kind) {
  const BlockRedirectState& st = BlockRedirects();
  switch (kind) {
    case RedirectKind::BusWire: return st.busWires ? st.busWireCount : 0;
    case RedirectKind::Place: return st.places ? st.placeCount : 0;
    case RedirectKind::Strip: return st.strips ? st.stripCount : 0;
    case RedirectKind::Wire: return st.wires ? st.wireCount : 0;
  }
  return 0;
}

// Stores the row unchecked, and for bus wires narrows it to 16 bits; SelectRedirectRow does the
// range check first.
void SetRow(RedirectKind kind, int row) {
  BlockRedirectState& st = BlockRedirects();
  switch (kind) {
    case RedirectKind::BusWire: st.busWireRow = static_cast<int16_t>(row); break;
    case RedirectKind::Place: st.placeRow = row; break;
    case RedirectKind::Strip: st.stripRow = row; break;
    case RedirectKind::Wire: st.wireRow = row; break;
  }
}

// Rows count from 0, targets from 1, and target 0 means no choice by the user. The casts set the
// largest usable target: a strip target of 128 would turn negative in int8_t and a place target of
// 256 would become 0, both reading as no choice. RedirectTargetLimit has to stay within these
// widths.
void SetOverride(RedirectKind kind, int row, int target) {
  BlockRedirectState& st = BlockRedirects();
  switch (kind) {
    case RedirectKind::BusWire: st.busWireOverride[row] = static_cast<int16_t>(target); break;
    case RedirectKind::Place: st.placeOverride[row] = static_cast<uint8_t>(target); break;
    case RedirectKind::Strip: st.stripOverride[row] = static_cast<int8_t>(target); break;
    case RedirectKind::Wire: st.wireOverride[row] = static_cast<uint8_t>(target); break;
  }
}

// The selected row when it lies in the list, else -1.
int Selected(RedirectKind kind) {
  // Nothing here moves the stored row when a list changes, so it is tested against the present
  // count at each use.
  const int row = RedirectSelectedRow(kind);
  return row >= 0 && row < Count(kind) ? row : -1;
}

// ---- Plan tables ----

const MountingPlaceRecord* PlanPlace(int target) {
  // Null for target 0, for a target past the plan's list and for a plan without places; callers
  // then fall through to their next case.
  const common::PlanDataState& plan = common::PlanData();
  return plan.places && target >= 1 && target <= plan.placeCount ? &plan.places[target - 1] : nullptr;
}

const WireTypeRecord* WireRecord(const uint8_t* table, int position) {
  if (!table || position < 1 || position > kMaxWireTypes) return nullptr;
  // The records follow the table head at a fixed stride, so position 1 starts right behind the
  // head and position 3 two strides further. The block's table and the plan's are both read this
  // way.
  return reinterpret_cast<const WireTypeRecord*>(table + sizeof(PlanWireTableHead) +
                                                  static_cast<size_t>(position - 1) * kWireTypeRecordBytes);
}

// Field numbers index the name table from 1. A number outside 1 to 255 gives the sign alone, which
// PlaceTexts uses with 0 to build its placeholder.
std::string FieldText(int field) {
  char sign[16] = "";
  AppendFieldSign(sign);
  std::string text = sign;
  if (field >= 1 && field <= 255) text += Field(common::Stores().fieldTable.field_ids[field - 1], 17);
  return text;
}

std::string PlaceSign() {
  char sign[16] = "";
  AppendPlaceSign(sign);
  return sign;
}

// ---- The texts of each kind ----

void BusWireTexts(int row, RedirectRowTexts& out) {
  const BlockRedirectState& st = BlockRedirects();
  const BusWireTable& plan = common::PlanData().busWires;
  auto put = [&](int id, std::string text) { out.texts.emplace_back(id, std::move(text)); };
  // Without a row the texts are dashes and the function leaves before the block's table is
  // dereferenced, as it may be null then.
  if (row < 0) {
    for (int id : {10033, 1617, 1516, 32110, 32114}) put(id, "-");
    return;
  }
  const BusWireTable& block = *st.busWires;
  put(10033, Field(block.wire_names[row], 11));
  put(1617, Field(block.wire_descriptions[row], 33));
  // The user's target wins over the automatic match. With an override of 5 the text names the
  // plan's entry at index 4, whatever the default is.
  const int over = st.busWireOverride[row], def = st.busWireDefault[row];
  if (over > 0 && over <= kBusWires) {
    put(1516, "---> " + Field(plan.wire_names[over - 1], 11) + " (" + Field(plan.wire_descriptions[over - 1], 33) + ")");
  } else if (def <= 0) {
    put(1516, NewEntryText(RedirectKind::BusWire));
  } else if (def <= kBusWires && strncmp(plan.wire_descriptions[def - 1], block.wire_descriptions[row], 33) != 0) {
    // The automatic match exists but its description differs from the block's, so the plan's
    // description is shown as a warning. An equal description leaves the text empty.
    put(1516, "!!! (" + Field(plan.wire_descriptions[def - 1], 33) + ")");
  } else {
    put(1516, "");
  }
  // The group the bus wire gets: that of its target, else the match of its own group, else its own.
  const int target = over > 0 ? over : def;
  const int home = st.busWireGroup[row];
  // Example: with no target for the wire, home 2 and groupTarget[1] = 7, the result is the plan's
  // group 7. With groupTarget[1] = 0 it is the block's own group number, which must then be looked
  // up in the block's table; fromPlan records which table the number belongs to.
  int group = 0;
  bool fromPlan = false;
  if (target > 0 && target <= kBusWires) {
    // A plan wire may be in no group. fromPlan is still set, so the row reports the loss of its
    // group and not a new one.
    group = plan.wire_group[target - 1];
    fromPlan = true;
  } else if (home >= 1 && home <= kBlockBusGroups && st.groupTarget[home - 1] > 0) {
    group = st.groupTarget[home - 1];
    fromPlan = true;
  } else {
    group = block.wire_group[row];
  }
  const BusWireTable& table = fromPlan ? plan : block;
  // Group numbers count from 1. Anything outside the table becomes 0 in the result, and known
  // guards each index below.
  const bool known = group >= 1 && group <= kBusWireGroups;
  out.group = known ? group : 0;
  out.groupFromPlan = fromPlan;
  // Bit 0 of the flags marks a group with its own line style, bit 1 one with texts.
  out.groupLine = known && (table.group_flags[group - 1] & 1);
  out.groupTexts = known && (table.group_flags[group - 1] & 2);
  // A plan group's style comes from the lookup, which also gets 0 for no group. A block group's
  // stored style counts only with bit 0 set; otherwise the default style is used.
  if (fromPlan) buswires::GetBusGroupLineStyle(&out.groupStyle, known ? group : 0);
  else if (known && (block.group_flags[group - 1] & 1)) out.groupStyle = block.group_line_styles[group - 1];
  else out.groupStyle = buswires::DefaultBusWireLineStyle();
  put(32110, known ? Field(table.group_names[group - 1], 33) : "-");
  if (fromPlan) {
    const std::string from =
        home >= 1 && home <= kBlockBusGroups ? Field(block.group_names[home - 1], 33) : std::string(kNoGroup);
    // The left side is the group in the block, the right side the one in the plan; either can be
    // the text for no group.
    put(32114, "[" + from + "] ---> " + (known ? Field(plan.group_names[group - 1], 33) : std::string(kNoGroup)));
  } else {
    put(32114, kNewGroup);
  }
}

void PlaceTexts(int row, RedirectRowTexts& out) {
  const BlockRedirectState& st = BlockRedirects();
  auto put = [&](int id, std::string text) { out.texts.emplace_back(id, std::move(text)); };
  // No row gives placeholders built from the signs and the plan's default place name instead of
  // dashes alone.
  if (row < 0) {
    put(10202, FieldText(0) + "ME??");
    put(1656, PlaceSign() + "?????");
    put(10204, common::PlanData().defaultPlaceName);
    for (int id : {10205, 10206, 13106, 10208}) put(id, "-");
    return;
  }
  const MountingPlaceRecord& p = st.places[row];
  put(10202, FieldText(p.field_number));
  put(1656, PlaceSign() + Field(p.designation, sizeof p.designation));
  put(10204, Field(p.name, sizeof p.name));
  put(10205, p.planned_flag ? "Tervezett......." : "Megjelen\xedtett");
  put(10206, p.panel_kind == 2 ? "Paneles...." : p.panel_kind ? "Kispaneles........" : "");
  char ip[64] = "";
  // The protection class is shown for planned places only; for others the control gets an empty
  // text.
  if (p.planned_flag) IPTextSet(p.protection_class, ip, sizeof ip);
  put(13106, ip);
  const int over = st.placeOverride[row], def = st.placeDefault[row];
  // An override pointing past the plan's places yields null and is treated as absent, so the
  // default decides. A default that finds no place ends as a new entry.
  if (const MountingPlaceRecord* t = over > 0 ? PlanPlace(over) : nullptr) {
    std::string text = "---> +" + Field(t->designation, sizeof t->designation);
    if (t->name[0]) text += " (" + Field(t->name, sizeof t->name) + ")";
    put(10208, text);
  } else if (const MountingPlaceRecord* d = def > 0 ? PlanPlace(def) : nullptr) {
    const bool sameField = d->field_number == p.field_number;
    const bool sameName = strncmp(d->name, p.name, sizeof p.name) == 0;
    if (sameField && sameName) {
      put(10208, "");
    } else {
      // Only what differs is added around the designation. If just the name differs, the text is
      // "!!! [", the sign and designation, then the plan's name in parentheses and "]".
      std::string text = "!!! [";
      if (!sameField) text += FieldText(d->field_number);
      text += PlaceSign() + Field(d->designation, sizeof d->designation);
      if (!sameName) text += " (" + Field(d->name, sizeof d->name) + ")";
      put(10208, text + "]");
    }
  } else {
    put(10208, NewEntryText(RedirectKind::Place));
  }
}

std::string MakerText(const ManufacturerRef& maker) {
  char text[128] = "";
  GetManufacturerNameText(maker, text, sizeof text);
  return text;
}

// Type and part numbers below 1 mean none, and a part counts only together with a type. Unlike bus
// wires and places, an automatic match shows an empty text without comparing details.
void StripTexts(int row, RedirectRowTexts& out) {
  const BlockRedirectState& st = BlockRedirects();
  auto put = [&](int id, std::string text) { out.texts.emplace_back(id, std::move(text)); };
  if (row < 0) {
    for (int id : {10304, 10317, 1690, 10305, 1516}) put(id, "-");
    return;
  }
  const TerminalStripList& s = *st.strips;
  put(10304, TerminalFunctionName(s.function[row]));
  put(10317, MakerText(s.maker_references[row]));
  put(1690, s.type_numbers[row] < 1 ? "Nincs tipusa" : Field(s.names[row], 21));
  put(10305, s.type_numbers[row] < 1 || s.part_numbers[row] < 1 ? "Nincs...  " : Field(s.part_codes[row], 21));
  const int over = st.stripOverride[row];
  if (over > 0 && over <= kTerminalStrips) {
    const TerminalStripList& p = common::PlanData().strips;
    const int t = over - 1;
    std::string text = std::string("---> ") + TerminalFunctionName(p.function[t]) + "  " +
                       MakerText(p.maker_references[t]) + "  " +
                       (p.type_numbers[t] < 1 ? std::string("Nincs tipusa") : Field(p.names[t], 21));
    if (p.type_numbers[t] >= 1 && p.part_numbers[t] >= 1) text += "   " + Field(p.part_codes[t], 21);
    put(1516, text);
  } else {
    put(1516, st.stripDefault[row] > 0 ? "" : NewEntryText(RedirectKind::Strip));
  }
}

void WireTexts(int row, RedirectRowTexts& out) {
  const BlockRedirectState& st = BlockRedirects();
  auto put = [&](int id, std::string text) { out.texts.emplace_back(id, std::move(text)); };
  if (row < 0) {
    for (int id : {32101, 32103, 1516, 32106}) put(id, "-");
    return;
  }
  const WireTypeRecord* w = WireRecord(st.wires, row + 1);
  put(32101, Field(w->name, sizeof w->name));
  put(32103, Field(w->short_name, sizeof w->short_name));
  // The styles are handed over beside the texts, each with a flag, since a row without an override
  // has no target style.
  out.wireStyle = w->line_style;
  out.hasWireStyle = true;
  const int over = st.wireOverride[row];
  // A missing plan table or a position outside it gives null, and the row then shows its default
  // state.
  if (const WireTypeRecord* t = over > 0 ? WireRecord(PlanWireTableBuffer(), over) : nullptr) {
    out.targetStyle = t->line_style;
    out.hasTargetStyle = true;
    put(1516, "---> " + Field(t->name, sizeof t->name));
    put(32106, Field(t->short_name, sizeof t->short_name));
  } else {
    put(1516, st.wireDefault[row] > 0 ? "" : NewEntryText(RedirectKind::Wire));
    put(32106, "");
  }
}

}  // namespace

// Null means the kind has no text for that control, which differs from an empty text. The pointer
// leads into this object's list and is valid only while that list is unchanged.
const std::string* RedirectRowTexts::Text(int control) const {
  for (const auto& t : texts)
    if (t.first == control) return &t.second;
  return nullptr;
}

int RedirectRowCount(RedirectKind kind) { return Count(kind); }

// Returns the stored row as it is, possibly outside the list; Selected is the checked form.
int RedirectSelectedRow(RedirectKind kind) {
  const BlockRedirectState& st = BlockRedirects();
  switch (kind) {
    case RedirectKind::BusWire: return st.busWireRow;
    case RedirectKind::Place: return st.placeRow;
    case RedirectKind::Strip: return st.stripRow;
    case RedirectKind::Wire: return st.wireRow;
  }
  return -1;
}

// A row outside the list gives 0, the same answer as a row without an override, so callers need no
// check of their own.
int RedirectOverride(RedirectKind kind, int row) {
  const BlockRedirectState& st = BlockRedirects();
  if (row < 0 || row >= Count(kind)) return 0;
  switch (kind) {
    case RedirectKind::BusWire: return st.busWireOverride[row];
    case RedirectKind::Place: return st.placeOverride[row];
    case RedirectKind::Strip: return st.stripOverride[row];
    case RedirectKind::Wire: return st.wireOverride[row];
  }
  return 0;
}

int RedirectDefault(RedirectKind kind, int row) {
  const BlockRedirectState& st = BlockRedirects();
  if (row < 0 || row >= Count(kind)) return 0;
  switch (kind) {
    case RedirectKind::BusWire: return st.busWireDefault[row];
    case RedirectKind::Place: return st.placeDefault[row];
    case RedirectKind::Strip: return st.stripDefault[row];
    case RedirectKind::Wire: return st.wireDefault[row];
  }
  return 0;
}

bool RowHasOverride(RedirectKind kind, int row) { return RedirectOverride(kind, row) > 0; }

bool AnyRedirectOverride(RedirectKind kind) {
  for (int r = 0; r < Count(kind); ++r)
    if (RowHasOverride(kind, r)) return true;
  return false;
}

int RedirectTargetLimit(RedirectKind kind) {
  switch (kind) {
    case RedirectKind::BusWire: return kBusWires;
    // Without a place table the limit is 0 and each choice is refused. Otherwise the plan's count
    // is capped by the room kept for block places.
    case RedirectKind::Place: {
      const common::PlanDataState& plan = common::PlanData();
      return plan.places ? std::min(plan.placeCount, kBlockPlaceRoom) : 0;
    }
    case RedirectKind::Strip: return kTerminalStrips;
    case RedirectKind::Wire: return kMaxWireTypes;
  }
  return 0;
}

// A refused row leaves the earlier selection in place.
int SelectRedirectRow(RedirectKind kind, int row) {
  if (row < 0 || row >= Count(kind)) {
    Beep();
    return 0;
  }
  SetRow(kind, row);
  return 1;
}

int ChooseRedirectTarget(RedirectKind kind, int target) {
  const int row = Selected(kind);
  if (row < 0 || target < 1 || target > RedirectTargetLimit(kind)) {
    Beep();
    return 0;
  }
  // Choosing the automatic match is stored as no override. With a default of 4, choosing 4 writes
  // 0 and leaves nothing to undo, while choosing 6 writes 6.
  SetOverride(kind, row, target == RedirectDefault(kind, row) ? 0 : target);
  return 1;
}

int UndoRedirect(RedirectKind kind) {
  const int row = Selected(kind);
  if (row < 0 || !RowHasOverride(kind, row)) {
    Beep();
    return 0;
  }
  SetOverride(kind, row, 0);
  return 1;
}

// Clears every row regardless of the selection and, unlike UndoRedirect, stays silent when there
// is nothing to undo.
void UndoAllRedirects(RedirectKind kind) {
  for (int r = 0; r < Count(kind); ++r) SetOverride(kind, r, 0);
}

RedirectRowTexts RedirectRowInfo(RedirectKind kind) { return RedirectRowInfoOf(kind, Selected(kind)); }

RedirectRowTexts RedirectRowInfoOf(RedirectKind kind, int row) {
  RedirectRowTexts out;
  // A row past the end is folded into -1, so the text functions have one case for no row and index
  // their tables only with rows that exist.
  if (row >= Count(kind)) row = -1;
  out.okEnabled = out.chooseEnabled = row >= 0;
  out.undoEnabled = row >= 0 && RowHasOverride(kind, row);
  switch (kind) {
    case RedirectKind::BusWire: BusWireTexts(row, out); break;
    case RedirectKind::Place: PlaceTexts(row, out); break;
    case RedirectKind::Strip: StripTexts(row, out); break;
    case RedirectKind::Wire: WireTexts(row, out); break;
  }
  return out;
}

std::vector<std::string> RedirectRowColumns(RedirectKind kind, int row) {
  // Indexed by the numeric value of the kind, so the order must follow the enum. A 0 holds the
  // place of a column without text and yields an empty string, keeping later columns at their
  // positions.
  static const std::vector<int> kColumns[4] = {{32110, 0, 0, 0, 32114, 10033, 1617, 1516},
                                               {10202, 1656, 10204, 10205, 10208},
                                               {10304, 10317, 1690, 10305, 1516},
                                               {32101, 32103, 1516}};
  const RedirectRowTexts t = RedirectRowInfoOf(kind, row);
  std::vector<std::string> out;
  for (int control : kColumns[static_cast<int>(kind)]) {
    const std::string* text = control ? t.Text(control) : nullptr;
    out.push_back(text ? *text : "");
  }
  return out;
}

const char* NewEntryText(RedirectKind kind) {
  struct Text {
    int id;
    char text[64];
    bool loaded;
  };
  // The built-in texts serve until the resources are available. This table too is indexed by the
  // kind's numeric value.
  static Text texts[4] = {{4908, "\xdaj k\xf6rvezet\xe9k!....", false},
                          {4907, "\xdaj szerel\xe9shely!....", false},
                          {4909, "\xdaj sorkapocs!....", false},
                          {4910, "\xdaj vezet\xe9k!....", false}};
  Text& t = texts[static_cast<int>(kind)];
  if (!t.loaded && Resources()) {
    char s[64] = "";
    if (LoadStringA(Resources(), static_cast<UINT>(t.id), s, sizeof s) > 0) memcpy(t.text, s, sizeof s);
    // Set even when the string was not found, so loading is tried once and the built-in text then
    // stays. While there are no resources the flag remains clear and a later call tries again.
    t.loaded = true;
  }
  return t.text;
}

}  // namespace schemora
