// What the rows and the detail pane of the plan append's bus-wire redirection list show: the
// effective group of a source bus wire (its target's group, else its own in the open field, else
// its source group's automatic target, else the source group), the group text and the target text.
#pragma once

#include <string>
#include <vector>

namespace schemora {

// The group a listed source bus wire will have: 1..32 of the open plan's table (fromOpenPlan) or
// of the source's table, 0 none.
struct AppendBusWireGroup {
  int group = 0;
  bool fromOpenPlan = false;
};
AppendBusWireGroup EffectiveBusWireGroup(int wire);

// The eight columns of source bus wire `wire` (0-based): group name, two option columns and the
// line-style sample (empty texts, drawn), group text, name, description, target text.
std::vector<std::string> BusWireRedirectColumns(int wire);
// The group text of column 4 and the target text of column 7.
std::string BusWireGroupText(int wire);
std::string BusWireTargetText(int wire);

// The redirect column of a used source place (1-based position): its explicit target ("---> +"
// and its designation, with its name), else for a differing source its automatic target marked
// "!!! [...]" with the field, designation and name parts that differ, or the "new" text; empty
// when the automatic target is the same place in the same field or the source is the open field.
std::string PlaceRedirectText(int position);

// The five columns of source strip entry `entry` (0-based): kind name, maker, type name (or
// "Nincs tipusa"), article name (or "Nincs...  " without a type or maker id) and the target text.
std::vector<std::string> TerminalRedirectColumns(int entry);
// True when the entry's maker, type and article columns are drawn in red: a typed strip of another
// facility without a maker reference, whose type id names nothing here.
bool TerminalRedirectRowRed(int entry);

// The six columns of source wire type `wire` (0-based): name, the line sample (empty, drawn), short
// name; with an explicit redirection "---> " and the target's name, its sample (drawn) and its short
// name, else for a differing source without an automatic target the "new" text in column 3.
std::vector<std::string> WireRedirectColumns(int wire);

// The module's string `id` read into `text` (its built-in text kept when the string is missing),
// once while the module's resources are there; `text`.
const char* LoadAppendTextOnce(int id, char* text, int size, bool* loaded);

}  // namespace schemora
