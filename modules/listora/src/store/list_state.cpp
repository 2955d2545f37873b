// The list state "DataList.Sta".
#include "store/list_state.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/titleblock/emblem_pages.h"
#include "records/plan_state_record.h"
#include "base/listora_module.h"
#include "store/list_page_store.h"

namespace listora {
namespace {

// Keeps one packed block of list settings in memory, fills it with defaults, brings a block read
// from its file into range and writes it back when its marker shows a change. The fields are
// reached by name and also by byte offset, so both offset tables must follow the packed layout.
// Loading copies the list kind and page into the shared plan state, and saving takes the page back
// from there. Saving also closes the list page store, so the current page has to be stored first.
constexpr int kReportNameString = 221;
constexpr int kDefaultLines = 80;
constexpr int kDefaultWindowPosition = 50;

// The switches of the list kinds (0/1, default 1) and the form feeds of the text lists.
constexpr size_t kListStateSwitchOffsets[] = {26, 30, 34, 38, 42, 46, 50, 54, 58, 62, 66, 70, 74, 78,
                                              663, 667, 671, 675, 679, 691,
                                              627, 631, 635, 639, 643, 647, 651, 655, 687};
// The lines per page of the text lists.
constexpr size_t kListStateLineOffsets[] = {82, 86, 90, 94, 98, 102, 106, 110, 683};

}  // namespace

// Copies bytes because the packed fields lie unaligned, for example at 26 or 663. The last offset
// that fits is 691, as 691 + 4 = 695, the size of the block.
int32_t ListStateIntAt(const ListState& state, size_t offset) {
  int32_t value = 0;
  if (offset + sizeof value <= sizeof state)
    memcpy(&value, reinterpret_cast<const uint8_t*>(&state) + offset, sizeof value);
  return value;
}

void SetListStateIntAt(ListState& state, size_t offset, int32_t value) {
  if (offset + sizeof value <= sizeof state) memcpy(reinterpret_cast<uint8_t*>(&state) + offset, &value, sizeof value);
}

ListState& State() {
  static ListState state = [] {
    ListState s;
    memset(&s, 0, sizeof s);
    return s;
  }();
  return state;
}

void SetDataListSettingsDefaults(ListState& s) {
  // Clears first, so that fields not set below, such as the print totals, start at zero.
  memset(&s, 0, sizeof s);
  s.marker = kStateUnchanged;
  s.listKind = 1;
  s.textList = 1;
  s.page = 1;
  strcpy(s.reportName, "DataListError");
  for (size_t offset : kListStateSwitchOffsets) SetListStateIntAt(s, offset, 1);
  for (size_t offset : kListStateLineOffsets) SetListStateIntAt(s, offset, kDefaultLines);
  s.printOption = 1;
  s.runWindowX = s.runWindowY = kDefaultWindowPosition;
  s.printWindowX = s.printWindowY = kDefaultWindowPosition;
  SetCellSettingsDefaults(s.keretCells, s.szimbolCells, s.egyvonalCells, s.elrendezCells, s.szekrenyCells,
                          s.keszulekCells);
}

void ResetListState() { SetDataListSettingsDefaults(State()); }

// A kind, page or switch out of range falls back to its default, while a line count moves to the
// nearer limit: 5 lines become 10, 300 become 256, a switch of 7 becomes 1.
bool CheckDataListSettings(ListState& state, int pageLimit) {
  bool changed = false;
  if (state.listKind < 1 || state.listKind > kListKinds) {
    state.listKind = 1;
    changed = true;
  }
  if (state.textList < 1 || state.textList > kTextLists) {
    state.textList = 1;
    changed = true;
  }
  if (state.page < 1 || state.page > pageLimit) {
    state.page = 1;
    changed = true;
  }
  // A name that fills all 21 bytes has no terminator; its last character is given up for one.
  if (strnlen(state.reportName, sizeof state.reportName) >= sizeof state.reportName) {
    state.reportName[sizeof state.reportName - 1] = 0;
    changed = true;
  }
  for (size_t offset : kListStateSwitchOffsets) {
    const int32_t value = ListStateIntAt(state, offset);
    if (value != 0 && value != 1) {
      SetListStateIntAt(state, offset, 1);
      changed = true;
    }
  }
  for (size_t offset : kListStateLineOffsets) {
    const int32_t value = ListStateIntAt(state, offset);
    const int32_t clamped = value < kMinListLines ? kMinListLines : value > kMaxListLines ? kMaxListLines : value;
    if (clamped != value) {
      SetListStateIntAt(state, offset, clamped);
      changed = true;
    }
  }
  // Called whatever the earlier checks found, so the cell settings are also brought into range.
  if (CheckCellSettings(reinterpret_cast<uint8_t*>(&state), sizeof state)) changed = true;
  return changed;
}

}  // namespace listora

using namespace listora;

void LoadListState(void) {
  ListState& s = State();
  char name[21] = {0};
  if (Resources() && LoadStringA(Resources(), kReportNameString, name, sizeof name) > 0) {
    memset(s.reportName, 0, sizeof s.reportName);
    memcpy(s.reportName, name, strnlen(name, sizeof s.reportName - 1));
  }
  const std::string path = ListStatePath();
  // A block read from a file that had to be brought into range is named once in the system log.
  if (LoadDataState(path.c_str(), &s, sizeof s) && CheckDataListSettings(s, kListPageLimit)) {
    const std::string line = "File refused: " + path + " (fields out of range); the fields out of range were reset";
    SystemLogMap(line.c_str(), "");
  }
  if (PlanStateRecord* plan = common::Module().planState) {
    plan->technical_plan_number = s.listKind;
    plan->current_page = s.page;
    plan->plan_kind = kListPlanKind;
  }
  // Set even after fields were reset above: a reset alone does not make SaveListState write the
  // file.
  s.marker = kStateUnchanged;
}

void SaveListState(void) {
  ListState& s = State();
  PlanStateRecord* plan = common::Module().planState;
  const int page = plan ? plan->current_page : s.page;
  if (plan && plan->plan_kind == kListPlanKind) {
    // The page and its title block are saved while the store's unit is still open.
    UpdatePageTool(page);
    SaveEmblemPage(kListPlanKind, page, 1);
  }
  ListStore& store = Store();
  if (store.unit >= 0) DataBaseUnitClose(store.unit);
  store.unit = -1;
  store.usable = store.writable = false;
  // A page outside 1..2048 is not taken over; the block then keeps its page and its marker.
  if (page >= 1 && page <= kListPageLimit && page != s.page) {
    s.page = static_cast<int16_t>(page);
    s.marker = kStateChanged;
  }
  if (s.marker != kStateUnchanged) {
    CreateDirectoryA(ListSubfolder().c_str(), nullptr);
    SaveDataState(ListStatePath().c_str(), &s, sizeof s);
  }
}
