// The names of the nets after their potential signs, and the report lines of one potential sign.
//
// NameEqualNet gives a net the display text most of its signs agree on (pairs of equal texts
// counted, the highest count winning, the earliest of equal counts) and marks every sign that
// shows another text. The signs of a net are taken from an index of the sign list by net number
// (built by NameEqualNets), in list order, as a scan of the whole list would find them.
#pragma once

namespace analyra {

// The analysis report's locator line of a point: lead, " =<field id> [<n>.] " and the grid text
// of the page shown (the page plus the field's page-number offset) and of the point's cell,
// written with its point for the log viewer. The field index (0-based) counts as 0 outside 0..254.
void WriteFieldPointLocator(const char* lead, int fieldIndex, int field, int page, double x, double y);

// Two continuation lines about sign r of PotentialSignList: its numbering group and what it shows,
// then where it stands.
void ReportPotencialSign(int r);

// Names net i after its signs and sets its sign count.
void NameEqualNet(int net);
// NameEqualNet for every net in list order ("Equals New Name..." as progress text), stopping when
// the run stops.
void NameEqualNets();

// A module text of the resource library (at most 259 characters); empty when there is none.
const char* AnalysisModuleText(int id, char* buffer, int size);

}  // namespace analyra
