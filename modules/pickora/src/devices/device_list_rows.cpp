#include "devices/device_list_rows.h"

#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/name_lists.h"
#include "devices/device_picker_state.h"
#include "frame/library_state.h"
#include "frame/list_scope_slots.h"
#include "frame/picker_frame.h"
#include "records/ond.h"

namespace pickora {
namespace {

bool Running() {
  const Ond* ond = Application();
  return !ond || ond->OperationRunFlag != 0;
}

int ReadListOf(int unit, int ownerLevel, int owner, void* buffer, int bytes, int entry, const char* tag, int tagBytes) {
  return ReadOwnersNameList(unit, ownerLevel, owner, buffer, bytes, entry, datora::kDeviceListEntries, tag, tagBytes);
}

void Copy(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  memcpy(field, text, strnlen(text, size - 1));
}

}  // namespace

DeviceScopeSlot* Slots() {
  static DeviceScopeSlot slots[kDeviceScopeSlots];
  return slots;
}

void ClearSlots() {
  for (int i = 0; i < kDeviceScopeSlots; ++i) Slots()[i] = DeviceScopeSlot();
}

DeviceListFilters& ListFilters() {
  static DeviceListFilters filters;
  return filters;
}

bool RowPassesFilters(const DeviceListRow& row) {
  const DevicePickerState& p = DevicePicker();
  const DeviceListFilters& f = ListFilters();
  const QualifiedKindState* k = KindState(kDeviceMakerKind);
  const int exact = k && k->alphabetic == 1 ? 1 : 0;
  if (f.deviceOn && f.device[0] && !ListFieldHolds(row.deviceName, f.device, exact)) return false;
  if (f.typeOn && f.type[0] && !ListFieldHolds(row.typeName, f.type, exact)) return false;
  if (p.signFilter && !p.takeOver && p.signCode[0] && !ListFieldHolds(row.signCode, p.signCode, exact)) return false;
  TypePoints t;
  t.symbolCount = row.symbolCount;
  t.symbols = row.symbols;
  t.boxCount = row.boxCount;
  return PointsFitFilters(p, t, true);
}

bool BuildScopeDeviceRows(int unit, int slot, int conversionLevel, std::vector<void*> lists) {
  DeviceScopeSlot& s = Slots()[slot];
  s.unit = unit;
  s.conversionLevel = conversionLevel;
  s.rows.clear();
  s.loaded = false;
  auto* mains = static_cast<datora::DeviceNameList*>(lists[0]);
  auto* groups = static_cast<datora::DeviceNameList*>(lists[1]);
  auto* names = static_cast<datora::DeviceNameList*>(lists[2]);
  auto* types = static_cast<datora::DeviceTypeList*>(lists[3]);
  const DevicePickerState& p = DevicePicker();
  const bool symbols = p.symbolNumber > 0 || p.typeChange;
  const bool boxes = p.symbolNumber == 0 || p.typeChange;
  const int nameBytes = sizeof(datora::DeviceNameList), nameEntry = sizeof(datora::DeviceNameEntry);
  DeviceListRow row;
  auto emit = [&](int level) {
    for (int below = level + 1; below < 5; ++below) row.elements[below] = -1;
    s.rows.push_back(row);
  };
  const int mainCount = ReadListOf(unit, 0, 1, mains, nameBytes, nameEntry, datora::kNameListTag, 15);
  for (int m = 0; m < mainCount; ++m) {
    if (!Running()) return false;
    memset(&row, 0, sizeof row);
    row.elements[0] = mains->entries[m].element;
    if (row.elements[0] < 1) continue;
    Copy(row.mainGroupName, sizeof row.mainGroupName, mains->entries[m].name);
    const int groupCount = ReadListOf(unit, 0, row.elements[0], groups, nameBytes, nameEntry, datora::kNameListTag, 15);
    if (groupCount == 0) emit(0);
    for (int g = 0; g < groupCount; ++g) {
      if (!Running()) return false;
      row.elements[1] = groups->entries[g].element;
      Copy(row.groupName, sizeof row.groupName, groups->entries[g].name);
      memset(row.deviceName, 0, sizeof row.deviceName);
      const int nameCount = ReadListOf(unit, 1, row.elements[1], names, nameBytes, nameEntry, datora::kNameListTag, 15);
      if (nameCount == 0) emit(1);
      for (int n = 0; n < nameCount; ++n) {
        if (!Running()) return false;
        row.elements[2] = names->entries[n].element;
        Copy(row.deviceName, sizeof row.deviceName, names->entries[n].name);
        memset(row.signCode, 0, sizeof row.signCode);
        if (ReadNameShortCodeText(unit, row.elements[2], row.signCode) < 0) strcpy(row.signCode, "?");
        memset(row.typeName, 0, sizeof row.typeName);
        const int typeCount = ReadListOf(unit, 2, row.elements[2], types, sizeof(datora::DeviceTypeList),
                                         sizeof(datora::DeviceTypeEntry), datora::kTypeListTag, 15);
        if (typeCount == 0) emit(2);
        for (int t = 0; t < typeCount; ++t) {
          if (!Running()) return false;
          const datora::DeviceTypeEntry& e = types->entries[t];
          row.elements[3] = e.element;
          row.elements[4] = e.element == s.selection.deviceType ? s.selection.nominal : -1;
          Copy(row.typeName, sizeof row.typeName, e.name);
          row.lifeFlags = e.lifeFlags;
          row.symbolCount = row.boxCount = 0;
          if (symbols) {
            ReadDeviceSymbolConnectPoints(unit, e.element);
            const DeviceConnectPointList& points = common::DeviceConnectPoints();
            row.symbolCount = points.count < 0 ? 0 : points.count > 248 ? 248 : points.count;
            for (int i = 0; i < row.symbolCount; ++i) row.symbols[i] = points.items[i].symbol_number;
          }
          if (boxes) {
            ReadDeviceBoxConnectPoints(unit, e.element);
            const int count = common::BoxConnectPoints().count;
            row.boxCount = count < 0 ? 0 : count > BOX_CONNECT_POINTS_MAX ? BOX_CONNECT_POINTS_MAX : count;
          }
          s.rows.push_back(row);
        }
      }
    }
  }
  s.loaded = true;
  return true;
}

}  // namespace pickora
