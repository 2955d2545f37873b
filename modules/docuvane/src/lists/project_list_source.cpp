// The project lists' source on the module's stores (see project_list_source.h).
#include "lists/project_list_source.h"

#include <string.h>

#include <hubrix/messages.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "records/project_settings_record.h"

namespace docuvane {
namespace {

template <size_t N>
std::string StoredText(const char (&text)[N]) {
  return std::string(text, strnlen(text, N));
}

// The stamp and page count of the page list the selectors made current.
ListPlanInfo CurrentPlanInfo() {
  LoadPlanStampData();
  LoadPlanPageCounts();
  const PlanStampData& stamp = common::PlanStamp();
  ListPlanInfo info;
  info.hasPages = common::Pages().pageCount > 0;
  info.date = StoredText(stamp.date);
  info.latest = stamp.change_count;
  if (stamp.change_count >= 1 && stamp.change_count <= kPlanChangeEntries) {
    const PlanChangeEntry& e = stamp.changes[stamp.change_count - 1];
    info.letters = StoredText(e.mark);
    info.changeDate = StoredText(e.date);
  }
  return info;
}

bool FieldPlanned(int number) {
  const common::ProjectStoreState& s = common::Stores();
  return number >= 1 && number <= 255 && s.descriptions.field_state[number - 1] == 2;
}

void TakeString(int (*reader)(int, char*, int), int id, std::string& text) {
  char buffer[160] = {0};
  if (reader(id, buffer, sizeof buffer) > 0 && buffer[0]) text = buffer;
}

}  // namespace

StoreListSource::StoreListSource(HWND owner) : owner_(owner) {
  const int unit = common::Stores().projectUnit;
  ReadProjectHeader(unit);
  ReadFieldTable(unit);
  ReadFieldDescriptions(unit);
}

void StoreListSource::BeginWalk() {
  const ProjectSettingsRecord* settings = Settings();
  remembered_ = settings ? settings->current_field : 0;
  rememberedOpen_ = common::Stores().fieldOpen;
  if (FieldPlanned(remembered_)) CloseFieldStore();
}

void StoreListSource::EndWalk() {
  // The field the user works on is the current one again, its store open as it was.
  if (remembered_ < 1) return;
  OpenFieldData(owner_, remembered_);
  if (!rememberedOpen_ || !FieldPlanned(remembered_)) CloseFieldStore();
}

ListFacility StoreListSource::Facility() {
  const ProjectHeaderRecord& h = common::Stores().header;
  ListFacility f;
  f.projectName = CurrentProjectName();
  f.name1 = StoredText(h.name);
  f.name2 = StoredText(h.second_name);
  f.designer = std::string(h.text_84, strnlen(h.text_84, 31));
  return f;
}

ListField StoreListSource::Field(int number) {
  ListField f;
  if (number < 1 || number > 255) return f;
  const common::ProjectStoreState& s = common::Stores();
  const int i = number - 1;
  f.number = number;
  f.state = s.descriptions.field_state[i] <= 2 ? s.descriptions.field_state[i] : 0;
  char sign[64] = {0};
  AppendFieldSign(sign);
  f.signName = std::string(sign) + StoredText(s.fieldTable.field_ids[i]);
  f.name1 = StoredText(s.descriptions.names[i]);
  f.name2 = StoredText(s.descriptions.descriptions[i]);
  f.designer = StoredText(s.descriptions.texts[i]);
  f.cableStart = s.fieldTable.field_numbers[i];
  // After the field numbers the table holds one int16 per field: the field whose title block it uses.
  memcpy(&f.emblemField, s.fieldTable.reserved_5361 + 2 * i, sizeof f.emblemField);
  return f;
}

bool StoreListSource::OpenField(int number) { return OpenFieldData(owner_, number) == 0; }

ListPlanInfo StoreListSource::LogicalPlans() {
  SetPageListKind1To4(2);
  return CurrentPlanInfo();
}

std::vector<ListPlace> StoreListSource::Places() {
  std::vector<ListPlace> places;
  if (LoadSzerhelyRecords() != 2) return places;
  BuildSzerhelyIndex();
  const common::PlanDataState& d = common::PlanData();
  for (int number = 1; number <= 255; ++number) {
    const int position = d.placeIndex[number];
    const MountingPlaceRecord* r = common::PlaceAt(position);
    if (!r || r->place_number < 1) continue;
    ListPlace p;
    p.owner = r->field_number ? r->field_number : 1;
    // The word after the owning field tells a planned place (non-zero) from a displayed one.
    p.planned = r->planned_flag != 0;
    p.panelKind = r->panel_kind;
    p.designation = StoredText(r->designation);
    char sign[64] = {0};
    AppendPlaceSign(sign);
    p.signDesignation = std::string(sign) + p.designation;
    p.name = StoredText(r->name);
    // The place's drawings: its record chooses the page list (the place number goes into the plan
    // state as the selectors put it).
    if (p.planned) {
      if (common::SelectPlacePageList(10, number, r)) p.arrangement = CurrentPlanInfo();
      if (common::SelectPlacePageList(8, number, r)) p.mounting = CurrentPlanInfo();
    }
    places.push_back(p);
  }
  return places;
}

void StoreListSource::CloseField() {
  FreeSzerhelyRecords();
  CloseFieldStore();
}

ProjectListTexts LoadProjectListTexts() {
  ProjectListTexts t;
  TakeString(PlanString, 212, t.fieldListTitle);
  TakeString(PlanString, 213, t.placeListTitle);
  TakeString(PlanString, 214, t.unusedPlannedTitle);
  TakeString(PlanString, 215, t.usedUnlistedTitle);
  TakeString(PlanString, 217, t.unusedDisplayedTitle);
  TakeString(PlanString, 88, t.facilityLabel);
  TakeString(PlanString, 216, t.designerLabel);
  std::string emblem;
  TakeString(PlanString, 224, emblem);
  // The title-block text is a format of one number: a library text that is not one is not taken.
  if (!emblem.empty() && emblem.find("%i") != std::string::npos && emblem.find('%') == emblem.find("%i") &&
      emblem.find('%', emblem.find("%i") + 1) == std::string::npos)
    t.emblemFormat = emblem;
  const ModuleTexts& m = State().texts;
  for (int k = 0; k < 3; ++k)
    if (m.fieldKinds[k][0]) t.fieldKinds[k] = m.fieldKinds[k];
  if (m.planned[0]) t.placePlanned = m.planned;
  if (m.panel[0]) t.panel = m.panel;
  if (m.smallPanel[0]) t.smallPanel = m.smallPanel;
  return t;
}

}  // namespace docuvane
