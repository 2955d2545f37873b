/*
 * Keeps the single picker state behind DevicePicker(), loads and saves its selection record, and
 * decides which device types pass the symbol filter. A stored type goes through TypePassesFilters,
 * which reads the needed point lists into shared buffers, then through TypeFitsFilters, which
 * reduces them to symbol numbers and counts, and ends in PointsFitFilters, where the decision is
 * made. The Need functions and PointsFitFilters test the same conditions and have to change
 * together. Collecting names by sign code and ending a face use the same state.
 */
#include "devices/device_picker_state.h"

#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "frame/library_state.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/masterdialogs/device_selection.h"
#include "records/ond.h"

namespace pickora {
namespace {

// Whether a count passes the filter's comparison (0 equal, 1 at least, other no test).
bool CountFits(int comparison, int count, int wanted) {
  if (comparison == 0) return count == wanted;
  if (comparison == 1) return count >= wanted;
  return true;
}

bool PointHasSymbol(int32_t number, int symbol, int alternative) { return number == symbol || number == alternative; }

// A list that was not read counts as no points, so a condition missing from
// FiltersNeedSymbolPoints would make PointsFitFilters judge the type as having none.
int PointCount(const DeviceConnectPointList* list) {
  if (!list) return 0;
  return list->count < 0 ? 0 : list->count > DEVICE_CONNECT_POINTS_MAX ? DEVICE_CONNECT_POINTS_MAX : list->count;
}

int BoxCount(const BoxConnectPointList* list) {
  if (!list) return 0;
  return list->count < 0 ? 0 : list->count > BOX_CONNECT_POINTS_MAX ? BOX_CONNECT_POINTS_MAX : list->count;
}

// The symbol part of a type-change test: the count, then the designations or the positions.
bool SymbolPointsFit(const DeviceTypeChangeFilter& f, const TypePoints& t) {
  // The count must not exceed DEVICE_CONNECT_POINTS_MAX, because it bounds the index into matched
  // below; PointCount clamps it for lists read from the unit.
  const int count = t.symbolCount;
  if (!CountFits(f.comparison, count, f.symbolPoints)) return false;
  const int entries = f.entryCount < 0 ? 0 : f.entryCount > kDeviceTypeChangeEntries ? kDeviceTypeChangeEntries : f.entryCount;
  if (f.matchByDesignation) {
    // Each entry that must be found takes the first point of its symbol not matched before.
    bool matched[DEVICE_CONNECT_POINTS_MAX] = {};
    for (int i = 0; i < entries; ++i) {
      // Entries without the flag use up no point. Two flagged entries for symbol 5 against points
      // 5 and 7 fail: the first takes point 0 and the second finds none left.
      if (!f.mustFind[i]) continue;
      int j = 0;
      while (j < count && (matched[j] || !PointHasSymbol(t.symbols[j], f.symbols[i], f.alternatives[i]))) ++j;
      if (j == count) return false;
      matched[j] = true;
    }
    return true;
  }
  // By position, entry i has to agree with point i, so more entries than points fails even when
  // the count comparison passed.
  for (int i = 0; i < entries; ++i)
    if (i >= count || !PointHasSymbol(t.symbols[i], f.symbols[i], f.alternatives[i])) return false;
  return true;
}

}  // namespace

DevicePickerState& DevicePicker() {
  static DevicePickerState state;
  return state;
}

void ResetDevicePicker() {
  DevicePicker() = DevicePickerState();
  // Has to follow the assignment above, which leaves the selection zero-filled instead of in its
  // reset form.
  DevicePicker().selection = datora::EmptyDeviceSelection();
}

void LoadDeviceSelection(const std::string& path, datora::DeviceSelectionRecord& record) {
  record = datora::EmptyDeviceSelection();
  if (path.empty()) return;
  if (LoadDataState(path.c_str(), &record, sizeof record)) datora::SanitizeDeviceSelection(record);
  // Overrides whatever state the file held; the tree face sets 1 as soon as it takes a row.
  record.state = 255;
}

void SaveDeviceSelection(const std::string& path, datora::DeviceSelectionRecord& record) {
  if (!path.empty()) SaveDataState(path.c_str(), &record, sizeof record);
}

bool FiltersNeedSymbolPoints(const DevicePickerState& s, bool zeroCounts) {
  if (!s.symbolFilter) return false;
  if (s.typeChange) return s.filter.symbolPoints > 0 || zeroCounts;
  return s.symbolNumber > 0;
}

bool FiltersNeedBoxPoints(const DevicePickerState& s, bool zeroCounts) {
  if (!s.symbolFilter) return false;
  if (s.typeChange) return s.filter.boxPoints > 0 || zeroCounts;
  return s.symbolNumber == 0;
}

bool PointsFitFilters(const DevicePickerState& s, const TypePoints& t, bool zeroCounts) {
  if (!s.symbolFilter) return true;
  if (s.typeChange) {
    const DeviceTypeChangeFilter& f = s.filter;
    if ((f.symbolPoints > 0 || zeroCounts) && !SymbolPointsFit(f, t)) return false;
    if (f.boxPoints > 0 || zeroCounts) {
      // The least count applies on top of the comparison: with comparison 1, boxPoints 2 and
      // leastBoxPoints 3, a type with 2 box points passes the first test and fails the second.
      if (!CountFits(f.comparison, t.boxCount, f.boxPoints) || t.boxCount < f.leastBoxPoints) return false;
    }
    return true;
  }
  if (s.symbolNumber > 0) {
    for (int i = 0; i < t.symbolCount; ++i)
      if (t.symbols[i] == s.symbolNumber) return true;
    return false;
  }
  // Symbol number 0 asks for a type with at least one box point; a negative number leaves the
  // filter without effect.
  if (s.symbolNumber == 0) return t.boxCount > 0;
  return true;
}

bool TypeFitsFilters(const DevicePickerState& s, const DeviceConnectPointList* symbols,
                     const BoxConnectPointList* boxes, bool zeroCounts) {
  int32_t numbers[DEVICE_CONNECT_POINTS_MAX] = {};
  TypePoints t;
  t.symbolCount = PointCount(symbols);
  for (int i = 0; i < t.symbolCount; ++i) numbers[i] = symbols->items[i].symbol_number;
  t.symbols = numbers;
  t.boxCount = BoxCount(boxes);
  return PointsFitFilters(s, t, zeroCounts);
}

bool TypePassesFilters(int unit, int type, bool zeroCounts) {
  const DevicePickerState& s = DevicePicker();
  const DeviceConnectPointList* symbols = nullptr;
  const BoxConnectPointList* boxes = nullptr;
  if (FiltersNeedSymbolPoints(s, zeroCounts)) {
    ReadDeviceSymbolConnectPoints(unit, type);
    symbols = &common::DeviceConnectPoints();
  }
  if (FiltersNeedBoxPoints(s, zeroCounts)) {
    ReadDeviceBoxConnectPoints(unit, type);
    boxes = &common::BoxConnectPoints();
  }
  return TypeFitsFilters(s, symbols, boxes, zeroCounts);
}

int FilterTypeListBySymbols(int unit, datora::DeviceTypeList& list, int count) {
  if (!DevicePicker().symbolFilter) return count;
  int kept = 0;
  // Compacts in place; kept never runs ahead of i, so no entry is overwritten before it was
  // tested.
  for (int i = 0; i < count && i < datora::kDeviceListEntries; ++i)
    if (TypePassesFilters(unit, list.entries[i].element, false)) list.entries[kept++] = list.entries[i];
  for (int i = kept; i < count && i < datora::kDeviceListEntries; ++i) memset(&list.entries[i], 0, sizeof list.entries[i]);
  return kept;
}

int CollectDevicesBySignCode(HWND owner, int unit, const char* code, datora::DeviceNameList& list) {
  memset(list.entries, 0, sizeof list.entries);
  if (!code || !code[0]) return 0;
  char wanted[4] = {0};
  // At most three characters are copied, which leaves the fourth byte as the terminator.
  memcpy(wanted, code, strnlen(code, 3));
  int count = 0;
  if (LoadNameCodeIndex(unit) >= 0) {
    const common::ElementRecordState& r = common::ElementRecords();
    for (int i = 0; i < r.nameCodeCount; ++i) {
      const NameCodeEntry& e = r.nameCodes[i];
      if (strncmp(e.code, wanted, sizeof e.code) != 0) continue;
      if (count == datora::kDeviceListEntries) {
        StrovanBoxQuestion(owner, Resources(), kSignCodeFullMessage, wanted, 16, 1);
        break;
      }
      datora::DeviceNameEntry& out = list.entries[count++];
      out.element = e.element;
      // An entry with a bad element or an unreadable name still takes a row and counts, under the
      // placeholder text.
      if (e.element < 1 || DataBaseNameRead(unit, datora::kDeviceNames, e.element, out.name, sizeof out.name) < 0) {
        memset(out.name, 0, sizeof out.name);
        memcpy(out.name, datora::kNothingText, sizeof datora::kNothingText - 1);
      }
      out.name[sizeof out.name - 1] = 0;
    }
  }
  FreeNameCodeIndex();
  return count;
}

void EndDevicePickerFace(HWND dialog, bool chosen) {
  // Stays IDCANCEL when nothing was chosen, so that path asks no question and ends the dialog with
  // 0.
  int answer = IDCANCEL;
  if (chosen) {
    Outdated() = {DevicePicker().typeFlags, DevicePicker().nominalFlags};
    answer = ConfirmOutdatedChoice(dialog, kDeviceMakerKind);
    if (answer == IDNO) return;
  }
  if (Application()) Application()->OperationRunFlag = 0;
  EndDialog(dialog, chosen && answer != IDCANCEL ? 1 : 0);
}

}  // namespace pickora
