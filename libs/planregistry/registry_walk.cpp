// The registry run's field and plan walk (see registry_walk.h).
#include "registry_walk.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/lists/field_groups.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "plans_lists_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "registry_dialog.h"

namespace planregistry {

namespace {

constexpr int kWalkProgressField = 29016;
constexpr int kWalkProgressLine = 29017;
constexpr int kWalkCommonPlansField = 255;  // the facility's common plans list single-line pages page by page

bool RegistryWalkStopped() { return RegistryRun().stop.load() != 0; }

constexpr int kRegistryChoiceSome = 2, kRegistryChoiceAll = 3;
constexpr int kRegistryWalkPlaces = 255;

// The selection of a page list from the carrying module; without its source, as in the
// collection, every list counts as chosen whole.
RegistryPageChoice RegistryChoiceOf(int kind, int index) {
  const RegistryDialogHost& host = RegistryHost();
  return host.pageChoice ? host.pageChoice(kind, index) : RegistryPageChoice{};
}

// A mounting-place slot (0..254) that takes part: a numbered place with a list element.
bool RegistryPlaceInUse(int slot) {
  const MountingPlaceRecord* place = common::PlaceAt(slot + 1);
  return place && place->place_number > 0 && place->list_element > 0;
}

// The walk of one field: the line context its walkers fill and the output they write to.
struct RegistryFieldWalk {
  const RegistryWalkOutput& out;
  planregistry::RegistryLineContext line;
  bool headerWritten = false;  // the current walker's kind header

  // A page list made current: its title block and page counts loaded, the page texts cleared.
  void BeginList(int kindLabel) {
    LoadPlanStampData();
    LoadPlanPageCounts();
    line.stamp = &common::PlanStamp();
    line.kindLabel = kindLabel;
    line.scale[0] = 0;
    line.sheetSize[0] = 0;
    line.pageCount = common::Pages().pageCount;
    line.place = nullptr;
    line.placePosition = 0;
  }

  // Whether the current list is listed at all: it has pages, and with selected pages only its
  // selection lists it (all pages, or some with the first among them).
  bool Listed(const RegistryPageChoice& choice) const {
    if (line.pageCount <= 0) return false;
    if (!out.selectedOnly) return true;
    if (choice.state == kRegistryChoiceAll) return true;
    return choice.state == kRegistryChoiceSome && choice.chosen && choice.chosen(1);
  }
  bool PageListed(const RegistryPageChoice& choice, int page) const {
    if (!out.selectedOnly || choice.state != kRegistryChoiceSome) return true;
    return choice.chosen && choice.chosen(page);
  }

  // Loads page n of the current list for its scale (and, with size, its sheet size text).
  void LoadPage(int page, bool size) {
    common::LoadPlanPageForRun(page);
    const ApplDllVezMu* host = common::Module().host;
    if (host && host->drawing_size) memcpy(line.scale, host->drawing_size->scaleText, sizeof line.scale);
    line.scale[sizeof line.scale - 1] = 0;
    if (size) WriteDrawigSizeText(line.sheetSize, sizeof line.sheetSize);
    line.sheetSize[sizeof line.sheetSize - 1] = 0;
  }

  bool PlanLine(int placeLine) {
    if (!headerWritten && out.text) out.text->WriteRegistryKindHeader(line.kindLabel);
    headerWritten = true;
    return out.output->WriteRegistryPlanLine(line, placeLine);
  }

  // The plan line, with page 1 loaded first when the walker shows page texts, then the further
  // pages that are listed.
  void ListPlan(const RegistryPageChoice& record, bool pages, bool size, int placeLine) {
    if (!Listed(record)) return;
    if (pages) {
      if (RegistryWalkStopped()) return;
      LoadPage(1, size);
    }
    PlanLine(placeLine);
    if (!pages) return;
    for (int page = 2; page <= line.pageCount && !RegistryWalkStopped(); ++page) {
      if (!PageListed(record, page)) continue;
      LoadPage(page, size);
      out.output->WriteRegistryPageLine(line, page);
    }
  }

  void ListRegistryPages() {
    headerWritten = false;
    SetPageListKind16();
    BeginList(0);
    ListPlan(RegistryChoiceOf(16, 0), false, false, 1);
  }

  void ListCircuitPlans() {
    headerWritten = false;
    SetPageListKind1To4(2);
    BeginList(1);
    if (line.pageCount == 1 && strcmp(common::PlanStamp().drawing_number, "?") == 0) return;
    ListPlan(RegistryChoiceOf(2, 0), false, false, 1);
  }

  // Layout drawings (kind 10) with the scale of each page, then mounting drawings (kind 8), place
  // by place in place-number order.
  void ListPlacePlans() {
    LoadSzerhelyRecords();
    BuildSzerhelyIndex();
    for (int pass = 0; pass < 2 && !RegistryWalkStopped(); ++pass) {
      headerWritten = false;
      for (int slot = 0; slot < kRegistryWalkPlaces && !RegistryWalkStopped(); ++slot) {
        if (!RegistryPlaceInUse(slot)) continue;
        common::SelectPlacePageList(pass == 0 ? 10 : 8, slot + 1, common::PlaceAt(slot + 1));
        BeginList(2 + pass);
        line.place = common::PlaceAt(slot + 1);
        line.placePosition = slot + 1;
        ListPlan(RegistryChoiceOf(pass == 0 ? 10 : 8, slot), pass == 0, false, 2);
      }
    }
  }

  void ListSingleLinePlans() {
    headerWritten = false;
    SetPageListKind6();
    BeginList(4);
    const bool pageByPage = line.fieldNumber == kWalkCommonPlansField;
    ListPlan(RegistryChoiceOf(6, 0), pageByPage, pageByPage, 1);
  }

  void ListTechnicalPlans() {
    headerWritten = false;
    const common::TechnicalPlanState& plans = common::TechnicalPlans();
    const int count = plans.count < 0 ? 0 : (plans.count > common::kMaxTechnicalPlans ? common::kMaxTechnicalPlans : plans.count);
    for (int p = 0; p < count && !RegistryWalkStopped(); ++p) {
      SetPageListKind12(plans.plans[p]);
      BeginList(5);
      ListPlan(RegistryChoiceOf(12, p), true, true, 1);
    }
  }

  void ListSimplePlans(void (*select)(), int kind, int label) {
    headerWritten = false;
    select();
    BeginList(label);
    ListPlan(RegistryChoiceOf(kind, 0), false, false, 1);
  }
};

void ShowRegistryProgress(HWND progress, int item, const std::string& text) {
  if (progress) SetDlgItemTextA(progress, item, text.c_str());
}

bool OpenRegistryTechnicalPlans(HWND progress) {
  if (OpenTechnicalPlanDataBase(progress, 0, 0) != 0) return false;
  LoadTechnicalPlanList(0);
  return true;
}

void CloseRegistryFieldUnits() {
  if (common::TechnicalPlans().open) DataBaseUnitClose(common::TechnicalPlanUnit());
  common::TechnicalPlans().open = false;
  if (common::Stores().fieldOpen && RegistryHost().closeFieldStore) RegistryHost().closeFieldStore();
}

// The field walk's callback over the field groups (field index 0..254).
struct RegistryFieldVisit {
  const std::function<void(int)>* visit = nullptr;
  bool all = false;
  int counted = 0;
};
RegistryFieldVisit& RegistryFieldVisitState() {
  static RegistryFieldVisit state;
  return state;
}

int VisitRegistryFieldIfSelected(int index) {
  if (RegistryWalkStopped()) return 1;
  const RegistryFieldVisit& v = RegistryFieldVisitState();
  if (index < 0 || index >= common::fieldgroups::kFields) return 0;
  if (common::Stores().descriptions.field_state[index] != 2) return 0;
  if (!v.all && !planregistry::IsRegistryFieldSelected(index)) return 0;
  if (ProjectSettingsRecord* s = common::Module().settings) s->current_field = static_cast<uint8_t>(index + 1);
  (*v.visit)(index + 1);
  return RegistryWalkStopped() ? 1 : 0;
}

int CountRegistryFieldIfSelected(int index) {
  if (index >= 0 && index < common::fieldgroups::kFields && common::Stores().descriptions.field_state[index] == 2 &&
      planregistry::IsRegistryFieldSelected(index))
    ++RegistryFieldVisitState().counted;
  return 0;
}

// The field walk goes on while the operation's run flag is up (the run's stop ends it through the
// callbacks).
int WalkRegistryFieldGroups(common::fieldgroups::FieldCallback callback) {
  Ond* ond = common::Module().ond;
  const int32_t running = ond ? ond->OperationRunFlag : 0;
  if (ond) ond->OperationRunFlag = 1;
  const int stopped = ForEachSelectedField(callback, 0);
  if (ond) ond->OperationRunFlag = running;
  return stopped;
}

}  // namespace

int CountSelectedRegistryFields() {
  RegistryFieldVisitState().counted = 0;
  WalkRegistryFieldGroups(CountRegistryFieldIfSelected);
  return RegistryFieldVisitState().counted;
}

void ForEachRegistryField(int scope, const std::function<void(int)>& visit) {
  ProjectSettingsRecord* settings = common::Module().settings;
  const int current = RegistryCurrentField();
  if (scope == 0) {
    if (current >= 1) visit(current);
  } else {
    RegistryFieldVisit& v = RegistryFieldVisitState();
    v.visit = &visit;
    v.all = scope != 1;
    WalkRegistryFieldGroups(VisitRegistryFieldIfSelected);
    v.visit = nullptr;
  }
  if (settings && current >= 1) settings->current_field = static_cast<uint8_t>(current);
}

std::string RegistryProgressFieldText(int field) {
  char text[160];
  snprintf(text, sizeof text, "%i.  ", field);
  AppendFieldSign(text);
  const common::ProjectStoreState& stores = common::Stores();
  if (field >= 1 && field <= 255) {
    const char* id = stores.fieldTable.field_ids[field - 1];
    strncat(text, id, strnlen(id, sizeof stores.fieldTable.field_ids[0]));
    strncat(text, "  -  :", sizeof text - strlen(text) - 1);
    const char* name = stores.descriptions.names[field - 1];
    const size_t room = sizeof text - strlen(text) - 1;
    const size_t n = strnlen(name, sizeof stores.descriptions.names[0]);
    strncat(text, name, n < room ? n : room);
  }
  return text;
}

void WriteRegistryField(const RegistryWalkOutput& out, int field) {
  if (OpenFieldData(out.progress, field) != 0) return;
  ReadCurrentFieldHeader(common::kProjectStoreUnit);
  ShowRegistryProgress(out.progress, kWalkProgressField, RegistryProgressFieldText(field));
  ShowRegistryProgress(out.progress, kWalkProgressLine, "");
  if (out.selectedOnly) {
    if (!OpenRegistryTechnicalPlans(out.progress)) {
      CloseRegistryFieldUnits();
      return;
    }
    if (RegistryHost().loadPageSelections) RegistryHost().loadPageSelections(1);
  }
  RegistryFieldWalk walk{out, {}};
  walk.line.project = &common::Stores().header;
  walk.line.field = &common::Stores().fieldHeader;
  walk.line.fieldNumber = field;
  char sign[8] = {0};
  AppendFieldSign(sign);
  walk.line.fieldSign = sign[0];
  if (out.text) out.text->WriteTextFieldHeader(walk.line);
  walk.ListRegistryPages();
  if (!RegistryWalkStopped()) walk.ListCircuitPlans();
  if (!RegistryWalkStopped()) walk.ListPlacePlans();
  if (!RegistryWalkStopped()) walk.ListSingleLinePlans();
  const bool technical = out.selectedOnly || OpenRegistryTechnicalPlans(out.progress);
  if (technical && !RegistryWalkStopped()) {
    walk.ListTechnicalPlans();
    walk.ListSimplePlans(SetPageListKind18, 18, 6);
    if (!RegistryWalkStopped()) walk.ListSimplePlans(SetPageListKind20, 20, 7);
  }
  CloseRegistryFieldUnits();
}

void WriteRegistryFields(const RegistryWalkOutput& out, int scope) {
  ApplDllVezMu* host = common::Module().host;
  constexpr int kRegistryWalkFlag = 0x10;
  if (host) host->system_flags |= kRegistryWalkFlag;
  ForEachRegistryField(scope, [&out](int field) { WriteRegistryField(out, field); });
  if (host) host->system_flags &= ~kRegistryWalkFlag;
}

}  // namespace planregistry
