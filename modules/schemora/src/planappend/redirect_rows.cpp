/*
 * Turns the state of a plan append into the texts of the rows that show where source items go. The
 * row functions take a source index or position and look at the explicit redirection first, then
 * at the automatic target, and otherwise report a new entry; cells stay empty where there is
 * nothing to tell. They read what the proposals and list builders left in the state and do not
 * change it. EffectiveBusWireGroup settles a wire's group for both the group name and the group
 * text, so the two columns agree.
 */
#include "planappend/redirect_rows.h"

#include <string.h>

#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_state.h"
#include "planappend/redirect_lists.h"
#include "libs/sheet/sheet_host.h"
#include "terminals/strip_lists.h"
#include "wires/plan_wire_table.h"

namespace schemora {

namespace {

// The texts are in a single-byte code page, with accented letters as hex escapes. Such an escape
// runs on while hex digits follow, so a letter from a to f directly behind one would need a split
// literal.
const char kNoGroupText[] = "(Csoport n\xe9lk\xfcl)";
const char kNewGroupText[] = "\xdaj k\xf6rvezet\xe9k csoport!";
const char kAppendGroupArrow[] = " ---> ";

// Reads at most `width` bytes, so a slot filled to its end without a terminator gives a text of
// the full width.
std::string AppendRowText(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

const BusWireTable* RowSourceTableAsRead() {
  const PlanAppendState& s = PlanAppend();
  return s.sourceBusWiresAsRead ? s.sourceBusWiresAsRead : s.sourceBusWires;
}

// Uses the table as read, because the list builder clears the group of unused wires in the working
// copy. Numbers outside the group table become 0, so callers can index with the result minus 1
// once it is not 0.
int SourceGroupOf(int wire) {
  const BusWireTable* read = RowSourceTableAsRead();
  const int g = read && wire >= 0 && wire < kBusWires ? read->wire_group[wire] : 0;
  return g >= 1 && g <= kBusWireGroups ? g : 0;
}

// The same number can name different groups in the two tables, so fromOpenPlan decides which one
// is read.
std::string AppendGroupName(const AppendBusWireGroup& g) {
  if (g.group < 1) return std::string();
  const BusWireTable* table = g.fromOpenPlan ? &common::PlanData().busWires : RowSourceTableAsRead();
  return table ? AppendRowText(table->group_names[g.group - 1], sizeof table->group_names[0]) : std::string();
}

const char kAppendTypelessStrip[] = "Nincs tipusa";
const char kAppendNoArticle[] = "Nincs...  ";

std::string AppendStripMaker(const TerminalStripList& list, int k) {
  char text[64] = "";
  GetManufacturerNameText(list.maker_references[k], list.type_numbers[k], text, sizeof text);
  return text;
}

std::string AppendStripType(const TerminalStripList& list, int k) {
  return list.type_numbers[k] < 1 ? std::string(kAppendTypelessStrip) : AppendRowText(list.names[k], sizeof list.names[k]);
}

}  // namespace

AppendBusWireGroup EffectiveBusWireGroup(int wire) {
  const PlanAppendState& s = PlanAppend();
  AppendBusWireGroup out;
  if (wire < 0 || wire >= kBusWires || !s.sourceBusWires) return out;
  const BusWireTable& open = common::PlanData().busWires;
  const int target = s.busWireRedirect[wire] > 0 ? s.busWireRedirect[wire] : s.busWireAutoTarget[wire];
  if (target >= 1 && target <= kBusWires) {
    // A wire that goes onto an existing one takes that wire's group, whatever group it had in the
    // source.
    out.group = open.wire_group[target - 1];
    out.fromOpenPlan = true;
  } else if (!AppendSourceDiffers()) {
    out.group = s.sourceBusWires->wire_group[wire];
    out.fromOpenPlan = true;
  } else {
    // A source wire in group 2 looks at busWireGroupAutoTarget[1]: a 5 there gives group 5 of the
    // open plan, a 0 gives group 2 of the source, which BusWireGroupText reports as new.
    const int source = SourceGroupOf(wire);
    const int mapped = source ? s.busWireGroupAutoTarget[source - 1] : 0;
    out.group = mapped > 0 ? mapped : source;
    out.fromOpenPlan = mapped > 0;
  }
  // A group number outside the table is replaced by the default value, which callers read as no
  // group; AppendGroupName relies on this range for its index.
  if (out.group < 1 || out.group > kBusWireGroups) out = AppendBusWireGroup();
  return out;
}

std::string BusWireGroupText(int wire) {
  const AppendBusWireGroup g = EffectiveBusWireGroup(wire);
  const int source = SourceGroupOf(wire);
  const std::string sourceName =
      source ? "[" + AppendRowText(RowSourceTableAsRead()->group_names[source - 1], sizeof(BusWireTable::group_names[0])) + "]"
             : std::string(kNoGroupText);
  // A wire going from source group "M1" to open group "M2" reads "[M1] ---> M2"; one without a
  // source group has kNoGroupText on the left.
  if (g.group && g.fromOpenPlan) return sourceName + kAppendGroupArrow + AppendGroupName(g);
  if (g.group) return kNewGroupText;
  // Reached with a source group but no effective one, as when the wire goes onto an ungrouped wire
  // of the open plan.
  if (source) return sourceName + kAppendGroupArrow + kNoGroupText;
  return std::string();
}

std::string BusWireTargetText(int wire) {
  const PlanAppendState& s = PlanAppend();
  if (wire < 0 || wire >= kBusWires || !s.sourceBusWires) return std::string();
  const BusWireTable& open = common::PlanData().busWires;
  const int redirect = s.busWireRedirect[wire];
  if (redirect >= 1 && redirect <= kBusWires)
    return "---> " + AppendRowText(open.wire_names[redirect - 1], sizeof open.wire_names[0]) + "  (" +
           AppendRowText(open.wire_descriptions[redirect - 1], sizeof open.wire_descriptions[0]) + ")";
  if (!AppendSourceDiffers()) return std::string();
  const int automatic = s.busWireAutoTarget[wire];
  if (automatic < 1 || automatic > kBusWires) return NewEntryText(RedirectKind::BusWire);
  const std::string own = AppendRowText(s.sourceBusWires->wire_descriptions[wire], sizeof open.wire_descriptions[0]);
  const std::string theirs = AppendRowText(open.wire_descriptions[automatic - 1], sizeof open.wire_descriptions[0]);
  // Automatic targets are found by name, so a differing description is what remains to be shown:
  // "Phase" in the source against "Phase 1" in the open plan gives "!!! (Phase 1)", equal ones an
  // empty text.
  return own == theirs ? std::string() : "!!! (" + theirs + ")";
}

std::string PlaceRedirectText(int position) {
  const PlanAppendState& s = PlanAppend();
  const common::PlanDataState& plan = common::PlanData();
  if (position < 1 || position > s.sourcePlaceCount || position > kAppendPlaces || !s.sourcePlaces) return std::string();
  const MountingPlaceRecord& from = s.sourcePlaces[position - 1];
  // Gives null for 0 and for positions past the open plan's places, so such a stored value is
  // handled as no target.
  auto target = [&](int t) { return plan.places && t >= 1 && t <= plan.placeCount ? &plan.places[t - 1] : nullptr; };
  auto name = [](const MountingPlaceRecord& p) { return AppendRowText(p.name, sizeof p.name); };
  auto designation = [](const MountingPlaceRecord& p) { return AppendRowText(p.designation, sizeof p.designation); };
  if (const MountingPlaceRecord* to = target(s.placeRedirect[position - 1])) {
    std::string text = "---> +" + designation(*to);
    if (!name(*to).empty()) text += " (" + name(*to) + ")";
    return text;
  }
  if (!AppendSourceDiffers()) return std::string();
  const MountingPlaceRecord* to = target(s.placeAutoTarget[position - 1]);
  if (!to) return NewEntryText(RedirectKind::Place);
  // For another facility the proposal has already moved the source's field numbers to the open
  // facility's where a name matched. A place in the source field itself counts as matching,
  // whatever field its target lies in.
  const bool sameField = to->field_number == from.field_number || from.field_number == s.sourceField;
  const bool sameName = name(*to) == name(from);
  if (sameField && sameName) return std::string();
  char signs[8] = "";
  std::string text = "!!! [";
  if (to->field_number != from.field_number && to->field_number >= 1) {
    AppendFieldSign(signs);
    const ProjectFieldDescriptions& fields = common::Stores().descriptions;
    text += signs + AppendRowText(fields.names[to->field_number - 1], sizeof fields.names[0]);
  }
  // The buffer is emptied so that the field sign does not appear a second time in front of the
  // designation.
  signs[0] = 0;
  AppendPlaceSign(signs);
  text += signs + designation(*to);
  if (!sameName) text += " (" + name(*to) + ")";
  return text + "]";
}

std::vector<std::string> TerminalRedirectColumns(int entry) {
  std::vector<std::string> columns(5);
  const TerminalStripList* source = AppendListedStrips();
  if (!source || entry < 0 || entry >= kTerminalStrips) return columns;
  const TerminalStripList& s = *source;
  columns[0] = TerminalFunctionName(s.function[entry]);
  columns[1] = AppendStripMaker(s, entry);
  columns[2] = AppendStripType(s, entry);
  columns[3] = s.type_numbers[entry] < 1 || s.part_numbers[entry] < 1
                   ? std::string(kAppendNoArticle)
                   : AppendRowText(s.part_codes[entry], sizeof s.part_codes[entry]);
  const int redirect = PlanAppend().stripRedirect[entry];
  if (redirect >= 1 && redirect <= kTerminalStrips) {
    const TerminalStripList& open = common::PlanData().strips;
    const int t = redirect - 1;
    columns[4] = std::string("---> ") + TerminalFunctionName(open.function[t]) + "  " + AppendStripMaker(open, t) +
                 "  " + AppendStripType(open, t);
    if (open.type_numbers[t] >= 1 && open.part_numbers[t] >= 1)
      columns[4] += "   " + AppendRowText(open.part_codes[t], sizeof open.part_codes[t]);
  } else if (AppendSourceDiffers() && PlanAppend().stripAutoTarget[entry] == 0) {
    // With an automatic target the column stays empty, so this text marks strips that have neither
    // kind of target.
    columns[4] = NewEntryText(RedirectKind::Strip);
  }
  return columns;
}

// The same condition makes ProposeTerminalRedirections look for a typeless strip first: without a
// maker name, the other facility's type number identifies no type here.
bool TerminalRedirectRowRed(int entry) {
  const TerminalStripList* source = AppendListedStrips();
  if (!source || entry < 0 || entry >= kTerminalStrips || !PlanAppend().otherFacility) return false;
  return source->type_numbers[entry] >= 1 && source->maker_references[entry].name[0] == 0;
}

std::vector<std::string> WireRedirectColumns(int wire) {
  std::vector<std::string> columns(6);
  const WireTypeRecord* from = AppendListedWireType(wire);
  if (!from || wire >= kAppendWireTypes) return columns;
  columns[0] = AppendRowText(from->name, sizeof from->name);
  columns[2] = AppendRowText(from->short_name, sizeof from->short_name);
  const int redirect = PlanAppend().wireTypeRedirect[wire];
  // A redirection whose record comes back null is treated like none and falls to the test below.
  if (const WireTypeRecord* to = redirect >= 1 ? WireTypeAt(redirect - 1) : nullptr) {
    columns[3] = "---> " + AppendRowText(to->name, sizeof to->name);
    columns[5] = AppendRowText(to->short_name, sizeof to->short_name);
  } else if (AppendSourceDiffers() && PlanAppend().wireTypeAutoTarget[wire] == 0) {
    columns[3] = NewEntryText(RedirectKind::Wire);
  }
  return columns;
}

const char* LoadAppendTextOnce(int id, char* text, int size, bool* loaded) {
  // The flag is set even when the load fails or `size` exceeds the local buffer, so the text then
  // keeps what the caller put in it and is not tried again. While Resources() gives null the flag
  // stays clear and a later call retries.
  if (!*loaded && Resources()) {
    char s[256] = "";
    // The full `size` bytes are copied, not just the string, so `text` must have room for that
    // many.
    if (size <= static_cast<int>(sizeof s) && LoadStringA(Resources(), id, s, size) > 0) memcpy(text, s, size);
    *loaded = true;
  }
  return text;
}

std::vector<std::string> BusWireRedirectColumns(int wire) {
  const PlanAppendState& s = PlanAppend();
  std::vector<std::string> columns(8);
  if (wire < 0 || wire >= kBusWires || !s.sourceBusWires) return columns;
  const AppendBusWireGroup g = EffectiveBusWireGroup(wire);
  // The dash stands for a wire without an effective group; columns 1 to 3 are left empty here.
  columns[0] = g.group ? AppendGroupName(g) : "-";
  columns[4] = BusWireGroupText(wire);
  columns[5] = AppendRowText(s.sourceBusWires->wire_names[wire], sizeof s.sourceBusWires->wire_names[0]);
  columns[6] = AppendRowText(s.sourceBusWires->wire_descriptions[wire], sizeof s.sourceBusWires->wire_descriptions[0]);
  columns[7] = BusWireTargetText(wire);
  return columns;
}

}  // namespace schemora
