// The dBase tables of the project lists: the field list ("ProjectFieldList", 15 fields, head 513,
// record 326; a record per listed field) and the field-to-place list ("FieldsPlaceList", 16 fields,
// head 545, record 273; a record per mounting place of every planned field).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "libs/dbase/dbase_table.h"
#include "lists/project_list_model.h"

namespace docuvane {

const std::vector<dbase::FieldLayout>& FieldListTableFields();
const std::vector<dbase::FieldLayout>& PlaceListTableFields();

// The record of a field into the table's record buffer (plan: its logical plans, null for a field
// that was not opened).
void BuildFieldListRecord(dbase::TableWriter& table, const ListFacility& facility, const ListField& field,
                          const ListPlanInfo* plan, const ProjectListTexts& texts);
void BuildPlaceListRecord(dbase::TableWriter& table, const ListField& walked, const ListField& owner,
                          const ListPlace& place, const ProjectListTexts& texts);

// What the walk shows in the progress dialog.
struct TableWalkProgress {
  std::function<void(const ListField&)> field;
  std::function<void(const ListPlace&)> place;
};

// Walks the fields (255 first when it is listed, then 1..254 of state 1 or 2) into the tables that
// are given (either may be null), stopping between fields and places when asked. False when a
// record could not be written (the walk stops there).
bool WriteProjectListTables(ProjectListSource& source, const ProjectListTexts& texts, dbase::TableWriter* fieldTable,
                            dbase::TableWriter* placeTable, const std::function<bool()>& stopped,
                            const TableWalkProgress& progress);

}  // namespace docuvane
