// The dBase tables of the project lists (see project_list_tables.h).
#include "lists/project_list_tables.h"

#include <stdio.h>

namespace docuvane {

// Turns a walk over the project's fields into the records of two dBase tables. The column enums
// address the layouts by position, and the two Build functions only fill the writer's record
// buffer; WriteProjectListTables then calls WriteRecord. The walk reads the facility and all 255
// fields first, then opens the planned ones one at a time between BeginWalk and EndWalk. A field's
// plan stamp is taken before its places, and its store is closed before the next one opens.
const std::vector<dbase::FieldLayout>& FieldListTableFields() {
  static const std::vector<dbase::FieldLayout> fields = {
      {"SORSZAM", 6},  {"MEZO", 17},       {"LETESIT1", 37},  {"LETESIT2", 37},   {"LETTERVEZO", 31},
      {"MEZONEV1", 37}, {"MEZONEV2", 37},  {"MEZOTERVEZ", 31}, {"STATUSZ", 16},   {"KABELKEZDO", 6},
      {"RAJZDATUM", 16}, {"VALTOZAS", 5},  {"VALTOZDATE", 16}, {"PECSETMEZO", 31}, {"LEZARO", 2}};
  return fields;
}

// The widths add up to 272, and the dBase deletion flag makes the record 273 bytes. ELRENDATUM and
// SZEREDATUM must each be followed directly by their change and change date columns, because
// PlanColumns addresses those as +1 and +2.
const std::vector<dbase::FieldLayout>& PlaceListTableFields() {
  static const std::vector<dbase::FieldLayout> fields = {
      {"SORSZAM", 6},     {"MEZO", 17},       {"MEZONEV1", 37},   {"MEZONEV2", 37},   {"HELYMEZO", 17},
      {"HELY", 17},       {"HELYNEVE", 33},   {"PANELES", 16},    {"STATUSZ", 16},    {"ELRENDATUM", 16},
      {"ELRENDVALT", 5},  {"ELREVALTDT", 16}, {"SZEREDATUM", 16}, {"SZERELVALT", 5},  {"SZERVALTDT", 16},
      {"LEZARO", 2}};
  return fields;
}

namespace {

// The order must match FieldListTableFields. LEZARO, the last column there, has no enumerator and
// is not set by the Build functions.
enum FieldListColumn { kFlNumber, kFlField, kFlFacility1, kFlFacility2, kFlFacilityDesigner, kFlName1, kFlName2,
                       kFlDesigner, kFlState, kFlCable, kFlDate, kFlChange, kFlChangeDate, kFlEmblem };
enum PlaceListColumn { kPlNumber, kPlField, kPlName1, kPlName2, kPlOwner, kPlPlace, kPlPlaceName, kPlPanel,
                       kPlState, kPlArrangementDate };

// A plan's date, and its latest change ("/" and the letters, the date) when the index is 1..32.
void PlanColumns(dbase::TableWriter& t, int dateColumn, const ListPlanInfo& plan) {
  t.SetText(dateColumn, plan.date.c_str());
  // For an index of 0 or above 32 there is no change entry to show, so both change columns stay as
  // BeginRecord left them.
  if (plan.latest >= 1 && plan.latest <= 32) {
    t.SetText(dateColumn + 1, ("/" + plan.letters).c_str());
    t.SetText(dateColumn + 2, plan.changeDate.c_str());
  }
}

// The returned pointer belongs to `texts` and is valid only while that lives unchanged.
const char* PanelText(uint8_t kind, const ProjectListTexts& texts) {
  if (kind == 2 || kind == 3) return texts.panel.c_str();
  if (kind == 4 || kind == 5) return texts.smallPanel.c_str();
  return "";
}

}  // namespace

void BuildFieldListRecord(dbase::TableWriter& t, const ListFacility& facility, const ListField& f,
                          const ListPlanInfo* plan, const ProjectListTexts& texts) {
  const bool planned = f.state == 2;
  const bool common = f.number == kCommonPlansField;
  t.BeginRecord();
  t.SetPlain(kFlNumber, common ? "-" : std::to_string(f.number).c_str());
  t.SetText(kFlField, f.signName.c_str());
  t.SetText(kFlFacility1, facility.name1.c_str());
  t.SetText(kFlFacility2, facility.name2.c_str());
  t.SetText(kFlFacilityDesigner, facility.designer.c_str());
  t.SetText(kFlName1, f.name1.c_str());
  t.SetText(kFlName2, f.name2.c_str());
  if (planned) t.SetText(kFlDesigner, f.designer.c_str());
  t.SetText(kFlState, texts.fieldKinds[f.state <= 2 ? f.state : 0].c_str());
  if (!common) t.SetPlain(kFlCable, std::to_string(f.cableStart).c_str());
  if (planned && !common && plan) PlanColumns(t, kFlDate, *plan);
  // The format takes exactly one int: LoadProjectListTexts accepts a library text only when its
  // sole percent sign starts "%i". A longer result is cut to 95 characters.
  if (planned && f.emblemField > 0) {
    char emblem[96];
    snprintf(emblem, sizeof emblem, texts.emblemFormat.c_str(), static_cast<int>(f.emblemField));
    t.SetText(kFlEmblem, emblem);
  }
}

// `walked` is the field whose store the place was read from, `owner` the field the place's record
// names; the two can differ.
void BuildPlaceListRecord(dbase::TableWriter& t, const ListField& walked, const ListField& owner, const ListPlace& p,
                          const ProjectListTexts& texts) {
  t.BeginRecord();
  t.SetPlain(kPlNumber, std::to_string(walked.number).c_str());
  t.SetText(kPlField, walked.signName.c_str());
  t.SetText(kPlName1, walked.name1.c_str());
  t.SetText(kPlName2, walked.name2.c_str());
  t.SetText(kPlOwner, owner.signName.c_str());
  t.SetText(kPlPlace, p.designation.c_str());
  t.SetText(kPlPlaceName, p.name.c_str());
  t.SetText(kPlPanel, PanelText(p.panelKind, texts));
  t.SetText(kPlState, (p.planned ? texts.placePlanned : texts.placeDisplayed).c_str());
  if (p.planned && walked.number != kCommonPlansField) {
    if (p.arrangement.hasPages) PlanColumns(t, kPlArrangementDate, p.arrangement);
    // Column 9 + 3 = 12 is SZEREDATUM, so the mounting plan fills columns 12 to 14.
    if (p.mounting.hasPages) PlanColumns(t, kPlArrangementDate + 3, p.mounting);
  }
}

bool WriteProjectListTables(ProjectListSource& source, const ProjectListTexts& texts, dbase::TableWriter* fieldTable,
                            dbase::TableWriter* placeTable, const std::function<bool()>& stopped,
                            const TableWalkProgress& progress) {
  auto stop = [&stopped]() { return stopped && stopped(); };
  // 256 entries let the field number be the index; entry 0 stays empty. All are read up front
  // because a place may name an owner the walk has not reached.
  std::vector<ListField> fields(256);
  for (int n = 1; n <= 255; ++n) fields[n] = source.Field(n);
  const ListFacility facility = source.Facility();
  std::vector<int> order{kCommonPlansField};
  for (int n = 1; n < kCommonPlansField; ++n) order.push_back(n);
  bool ok = true;
  source.BeginWalk();
  for (int n : order) {
    if (!ok || stop()) break;
    const ListField& f = fields[n];
    if (f.state != 1 && f.state != 2) continue;
    if (progress.field) progress.field(f);
    if (f.state == 1) {
      if (fieldTable) {
        BuildFieldListRecord(*fieldTable, facility, f, nullptr, texts);
        ok = fieldTable->WriteRecord();
      }
      continue;
    }
    // A planned field that does not open gets no record in either table, and the walk goes on.
    if (!source.OpenField(n)) continue;
    const ListPlanInfo plan = source.LogicalPlans();
    if (fieldTable) {
      BuildFieldListRecord(*fieldTable, facility, f, &plan, texts);
      ok = fieldTable->WriteRecord();
    }
    if (placeTable && ok)
      for (const ListPlace& p : source.Places()) {
        // This leaves only the loop over the places, so CloseField below still runs. A stop is not
        // a failure: `ok` stays true.
        if (stop()) break;
        if (progress.place) progress.place(p);
        // An owner outside 1..255 falls back to field 1, which keeps the index inside `fields`.
        BuildPlaceListRecord(*placeTable, f, fields[p.owner >= 1 && p.owner <= 255 ? p.owner : 1], p, texts);
        if (!(ok = placeTable->WriteRecord())) break;
      }
    source.CloseField();
  }
  // Reached after a stop or a failed write too, so the source can bring back the user's current
  // field.
  source.EndWalk();
  return ok;
}

}  // namespace docuvane
