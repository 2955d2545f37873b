#include "terminals/strip_optimisation.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"
#include "terminals/strip_arrangement.h"
#include "terminals/terminal_collection.h"
#include "terminals/terminal_labels.h"
#include "terminals/terminal_links.h"
#include "terminals/terminal_lists.h"
#include "workfiles/page_work_files.h"

namespace analyra {

using common::fieldfiles::kConectionUnit;
using common::fieldfiles::kConectPointUnit;

namespace {

constexpr int kPlaceElements = 255;
constexpr int kConectPointWorkBlock = 2 * 1024 * 1024;
constexpr int kStripWorkBlock = static_cast<int>(sizeof(TerminalStripBuffer));

struct WireListState {
  bool open = false;  // the work copy of "ConectPoint.Inf" is open as unit 10
};
WireListState& WireList() {
  static WireListState state;
  return state;
}

// The terminal wire list is worked on in a copy of the field's file (never created here).
bool OpenWireListCopy() {
  const std::string list = common::fieldfiles::FieldListPath("ConectPoint", ".Inf");
  const std::string copy = TerminalListWorkPath("ConectPoint");
  common::fieldfiles::ReleaseListFlushes(kConectPointUnit, false);
  DeleteFileA(copy.c_str());
  if (GetFileAttributesA(list.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  if (!CopyFileA(list.c_str(), copy.c_str(), FALSE)) return false;
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  const int opened = DataBaseUnitOpen(kConectPointUnit, copy.c_str(), 1);
  if (opened != 0) {
    if (opened > 0) DataBaseUnitClose(kConectPointUnit);  // a copy that may only be read
    DeleteFileA(copy.c_str());
    return false;
  }
  return true;
}

void ShowStripProgress(int place, const MountingPlaceRecord& record, int strip, int count) {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->progress_texts_on) return;
  char name[80] = {};
  MakePlacePanelName(0, place, record.panel_kind != 0 ? strip : 0, name);
  const CurrentStrip at{place, strip, 0, 0};
  char text[300];
  snprintf(text, sizeof text, AnalysisText('M', 404), name, StripSign(at).c_str(), count);
  SetProgressItemText(text);
}

int LevelCapacity(int unit, int level) {
  int capacity = 0;
  return GetHiearcElems(unit, level, &capacity) < 0 ? 0 : capacity;
}

// Level 2 emptied, and the elements of levels 3 and 1 that belong to no place removed.
void TidyWireList() {
  std::vector<bool> used(kPlaceElements + 1, false);
  const int places = common::PlanData().placeCount;
  for (int i = 1; i <= places; ++i) {
    const MountingPlaceRecord* record = common::PlaceAt(i);
    if (record && record->list_element >= 1 && record->list_element <= kPlaceElements)
      used[static_cast<size_t>(record->list_element)] = true;
  }
  for (int level = 2; level <= 3; ++level) {
    if (LevelCapacity(kConectPointUnit, level) < kPlaceElements) {
      SetDataNewHiearc(kConectPointUnit, level, kPlaceElements);
      continue;
    }
    for (int e = 1; e <= kPlaceElements; ++e)
      if (level == 2 || !used[static_cast<size_t>(e)]) DataBaseDeleteElem(kConectPointUnit, level, e);
  }
  for (int e = 1; e <= kPlaceElements; ++e)
    if (!used[static_cast<size_t>(e)]) DataBaseDeleteElem(kConectPointUnit, 1, e);
}

// The unit's work file compacted into the place of "<base>.Inf"; when the compaction fails, the
// work file itself takes that place. The unit is closed afterwards.
void PutInPlace(int unit, const char* base, int workSize) {
  const std::string work = TerminalListWorkPath(base);
  if (!common::fieldfiles::CompactListUnit(unit, base, workSize, false)) {
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(unit);
    common::AtomicFile replace(common::fieldfiles::FieldListPath(base, ".Inf"), work);
    replace.Commit();
  }
  DeleteFileA(work.c_str());
}

}  // namespace

CurrentStrip& CurrentTerminalStrip() {
  static CurrentStrip at;
  return at;
}

void AbandonTerminalLists() {
  ForgetArrangementJunctions();
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  common::fieldfiles::ReleaseListFlushes(kConectionUnit, false);
  common::fieldfiles::ReleaseListFlushes(kConectPointUnit, false);
  DataBaseUnitClose(kConectionUnit);
  DeleteFileA(TerminalListWorkPath("Conection").c_str());
  if (WireList().open) {
    DataBaseUnitClose(kConectPointUnit);
    DeleteFileA(TerminalListWorkPath("ConectPoint").c_str());
  }
  WireList().open = false;
  LoadedTerminalStrip() = LoadedStripKey{};
  ForgetKeptTerminalStrips();
}

// Both units are written in work files beside the field's lists ("Conection.Wrk", made by the
// reset, and "ConectPoint.Wrk", a copy of the field's terminal wire list), and each takes the
// place of its ".Inf" file in one rename at the end (the compacted copy, through
// common::AtomicFile). So a run that is stopped or killed anywhere in the step leaves the field's
// "Conection.Inf" and "ConectPoint.Inf" as they were before the run; a work file a killed run
// left behind is made anew by the next one.
void OptimizeTerminalStrips(int pageCount) {
  SetProgressMessageText(AnalysisText('M', 403));
  // The collected strips are taken as the arrangement reaches them (each is written once, arranged)
  // and the rest written back after it.
  HoldCollectedTerminalStrips();
  ResetPageWorkFiles(pageCount);
  WireList().open = OpenWireListCopy();
  const bool wires = WireList().open;
  // Both units are work files put in place as a whole at the end: they are flushed once then.
  common::fieldfiles::HoldListFlushes(kConectionUnit);
  if (wires) common::fieldfiles::HoldListFlushes(kConectPointUnit);
  ForgetArrangementJunctions();
  const ProjectSettingsRecord* s = common::Module().settings;
  const int field = s ? s->current_field : 0;
  TerminalStripBuffer& strip = common::StripBuffer();
  bool emptyStrip = false;  // the buffer holds the empty strip a missing one reads as
  const int places = common::PlanData().placeCount;
  for (int i = 1; i <= places; ++i) {
    if (!common::PageRunMayGoOn()) {
      AbandonTerminalLists();
      return;
    }
    const MountingPlaceRecord* record = common::PlaceAt(i);
    if (!record || record->place_number < 1) {
      if (wires) {
        DeletePlaceStripWires(i);
        DeleteConectPointPlaceState(kConectPointUnit, i);
      }
    } else {
      if (wires) LoadPlaceTerminalStripSettings(i);
      ForgetPlaceJunctions();
      // A place without panels has all 62 rails, mostly without a strip: a rail above the place's
      // stored and held strips reads as an empty strip, which the buffer already holds when the
      // rail before was one too.
      const int stored = std::max(StoredTerminalStrips(i), HighestHeldTerminalStrip(i));
      for (int k = 1; k <= kMountingPlaceRails; ++k) {
        if (!StripInUse(*record, k)) continue;
        if (k <= stored || !emptyStrip) {
          if (!TakeHeldTerminalStrip(i, k)) LoadTerminalStrip(kConectionUnit, i, k);
          emptyStrip = k > stored;
        }
        if (StripSlotCount(strip) >= 1) {
          ShowStripProgress(i, *record, k, StripSlotCount(strip));
          CurrentStrip& at = CurrentTerminalStrip();
          at = CurrentStrip{i, k, record->strip_number_offsets[k - 1], field};
          SaveFixedFlags(strip);
          ArrangeTerminalStrip(strip, at);
          WriteTerminalWorkLines();
          SaveTerminalStrip(i, k, 1);
        }
        if (wires) {
          LoadTerminalStripWires(kConectPointUnit, i, k, 0);
          SaveTerminalStripWires(i, k);
        }
      }
    }
    StepPageProgressBar(1);
  }
  WriteBackHeldTerminalStrips();
  ForgetArrangementJunctions();
  CurrentTerminalStrip() = CurrentStrip{};
  LoadedTerminalStrip().exact = true;  // the strips are arranged: each keeps its exact length
  FinishTerminalLinks();
  if (!common::PageRunMayGoOn()) {
    AbandonTerminalLists();
    return;
  }
  SwitchLoadedTerminalStrip(-1, -1);
  LoadedTerminalStrip() = LoadedStripKey{};
  common::fieldfiles::ReleaseListFlushes(kConectionUnit, true);
  PutInPlace(kConectionUnit, "Conection", kStripWorkBlock);
  if (wires) {
    common::fieldfiles::ReleaseListFlushes(kConectPointUnit, true);
    TidyWireList();
    PutInPlace(kConectPointUnit, "ConectPoint", kConectPointWorkBlock);
  }
  WireList().open = false;
}

}  // namespace analyra
