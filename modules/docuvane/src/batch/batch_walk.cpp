#include "batch/batch_walk.h"

#include <stdio.h>
#include <string.h>

#include <drawcore/names.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "libs/pageselection/page_selections.h"
#include "libs/planregistry/plan_type_order.h"
#include "records/project_settings_record.h"

namespace docuvane {

using namespace pageselection;

namespace {

using pageoutput::PageSelectionRecord;

std::string Label(int id) {
  char text[23] = {0};
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text;
}

bool Cancelled() { return BatchRun().BatchCancel.load() != 0; }

// The pages of the current list that its record selects.
void WalkList(const PageSelectionRecord& record, int kind, int index, const std::string& label,
              const std::string& extra, BatchPageSink& sink) {
  if (record.head.selectedCount <= 0) return;
  LoadPlanStampData();
  LoadPlanPageCounts();
  const int pages = record.head.pageCount < 0 ? 0 : (record.head.pageCount > 544 ? 544 : record.head.pageCount);
  for (int i = 0; i < pages && !Cancelled(); ++i) {
    if (!pageoutput::IsPageSelected(i, record)) continue;
    ++BatchRun().BatchPageCount;
    BatchPage page;
    page.page = i + 1;
    page.planKind = kind;
    page.index = index;
    page.label = label;
    page.extra = extra;
    sink.Page(page);
  }
}

// The field sign and id of a place of another field, then the place sign and the place's name.
std::string PlaceExtra(int slot) {
  const MountingPlaceRecord* place = common::PlaceAt(slot + 1);
  if (!place) return std::string();
  char text[128] = {0};
  const int current = Settings() ? Settings()->current_field : 0;
  if (place->field_number != current && place->field_number >= 1) {
    AppendFieldSign(text);
    const char* id = common::Stores().fieldTable.field_ids[place->field_number - 1];
    strncat(text, id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
  }
  AppendPlaceSign(text);
  strncat(text, place->designation, strnlen(place->designation, sizeof place->designation));
  return text;
}

// Types 2 (layout, kind 10) and 3 (mounting, kind 8), place by place. Together (ElrendezSzerel)
// only the one of the two that comes first in the order runs, each place's other list right after.
void WalkPlaces(int type, BatchPageSink& sink) {
  const planregistry::PlanTypeOrder& order = planregistry::PlanTypes();
  const bool together = order.ElrendezSzerel == 1;
  if (together) {
    for (int p = 0; p < planregistry::kPlanTypeCount; ++p) {
      const int first = order.types[p];
      if (first == 2 || first == 3) {
        if (first != type) return;
        break;
      }
    }
  }
  const int firstKind = type == 2 ? 10 : 8, secondKind = type == 2 ? 8 : 10;
  for (int slot = 0; slot < kSelectionPlaces && !Cancelled(); ++slot) {
    if (!PlaceInUse(slot)) continue;
    const std::string extra = PlaceExtra(slot);
    for (int kind : {firstKind, secondKind}) {
      if (kind == secondKind && !together) break;
      const PageSelectionRecord& record = *SelectionOf(kind, slot);
      if (record.head.selectedCount <= 0) continue;
      if (kind == 10) SetPageListKind10_Docuvane(slot + 1);
      else SetPageListKind8_Docuvane(slot + 1);
      WalkList(record, kind, slot, Label(kind == 10 ? 1117 : 1118), extra, sink);
    }
  }
}

void WalkType(int type, BatchPageSink& sink) {
  switch (type) {
    case 0:
      SetPageListKind16();
      WalkList(*SelectionOf(16, 0), 16, 0, Label(1119), "", sink);
      break;
    case 1:
      for (int kind = 1; kind <= 4 && !Cancelled(); ++kind) {
        SetPageListKind1To4(kind);
        WalkList(*SelectionOf(kind, 0), kind, 0, Label(1110 + kind), "", sink);
      }
      break;
    case 2:
    case 3:
      WalkPlaces(type, sink);
      break;
    case 4:
      SetPageListKind6();
      WalkList(*SelectionOf(6, 0), 6, 0, Label(1115), "", sink);
      break;
    case 5: {
      const int count = Selections().technicalCount;
      for (int p = 0; p < count && !Cancelled(); ++p) {
        if (SelectionOf(12, p)->head.selectedCount <= 0) continue;
        SetPageListKind12(common::TechnicalPlans().plans[p]);
        WalkList(*SelectionOf(12, p), 12, p, Label(1116), "", sink);
      }
      break;
    }
    case 6:
      SetPageListKind18();
      WalkList(*SelectionOf(18, 0), 18, 0, Label(1120), "", sink);
      break;
    case 7:
      SetPageListKind20();
      WalkList(*SelectionOf(20, 0), 20, 0, Label(1121), "", sink);
      break;
    default:
      break;  // a type the order cannot hold
  }
}

}  // namespace

BatchRunState& BatchRun() {
  static BatchRunState state;
  return state;
}

void RunPlanTypes(BatchPageSink& sink) {
  const planregistry::PlanTypeOrder& order = planregistry::PlanTypes();
  for (int p = 0; p < planregistry::kPlanTypeCount && !Cancelled(); ++p) WalkType(order.types[p], sink);
}

int OpenRunSymbolDatabase(void* owner) {
  // A data folder without a drive lies under the installation's drive, wherever the process stands.
  char path[MAX_PATH];
  const char* folder = common::DataFolder();
  char name[MAX_PATH];
  snprintf(name, sizeof name, "%s%sRadadevo.Msf", folder[0] == '\\' ? "" : "\\", folder);
  if (strchr(folder, ':')) snprintf(path, sizeof path, "%sRadadevo.Msf", folder);
  else InsertDriveName(name, path, sizeof path);
  static const char* const kNames[] = {"LogikalSymbolData for Brinvexo STROVAN V8.4",
                                       "LogikalSymbolData for Brinvexo STROVAN V8.0",
                                       "LogikalSymbolData for Brinvexo STROVAN V6.0"};
  bool accepted = false;
  if (DataBaseUnitOpen(kRunSymbolUnit, path, 0) >= 0) {
    char name[65] = {0};
    if (DataBaseNameRead(kRunSymbolUnit, 0, 1, name, sizeof name) >= 0) {
      for (const char* known : kNames) accepted = accepted || strcmp(name, known) == 0;
    }
    if (!accepted) DataBaseUnitClose(kRunSymbolUnit);
  }
  if (accepted) return 1;
  StrovanBoxQuestion(static_cast<HWND>(owner), Resources(), 70, path, kStopIcon, 0);
  return 0;
}

}  // namespace docuvane
