// The placed devices of a mounting place in the device modification dialogs (see
// place_device_rows.h).
#include "place_device_rows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "cables/cable_list_kit.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/masterdata/element_records.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "devices/device_part_bookkeeping.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

constexpr int kNameCombo = 10409;
constexpr int kNameBytes = 31;
constexpr int kNominalBytes = 63;
constexpr int kStrips = 62;

uint8_t* Bytes(PlacedDeviceItem& item) { return reinterpret_cast<uint8_t*>(&item); }
const uint8_t* Bytes(const PlacedDeviceItem& item) { return reinterpret_cast<const uint8_t*>(&item); }

bool ConfirmationsOn() {
  const Ond* ond = TheOnd();
  return ond && ond->system_state && ond->system_state->confirm_questions != 0;
}

// The text copied into a field of the entry: the field cleared first.
void PutText(PlacedDeviceItem& item, int offset, int size, const char* text) {
  memset(Bytes(item) + offset, 0, static_cast<size_t>(size));
  memcpy(Bytes(item) + offset, text, strnlen(text, static_cast<size_t>(size - 1)));
}

const char* const kStateTexts[5] = {"", "Megl\xe9v\xf5.......", "Felhaszn\xe1lt.......", "Bontand\xf3........",
                                    "Cser\xe9lend\xf5........"};

std::string Slot(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

PlaceDeviceSession& PlaceDevices() {
  static PlaceDeviceSession session;
  return session;
}

int PlacedDeviceCount() {
  const int count = common::PlacedDevices().count;
  return std::clamp(count - 1, 0, kPlacedDeviceItems - 1);
}

PlacedDeviceItem* PlacedDeviceEntry(int i) {
  if (i < 0 || i >= PlacedDeviceCount()) return nullptr;
  return &common::PlacedDevices().items[i + 1];
}

std::string PlacedText(const PlacedDeviceItem& item, int offset, int size) {
  return Slot(reinterpret_cast<const char*>(Bytes(item) + offset), static_cast<size_t>(size));
}

void TakePlaceDeviceCopy(int i) {
  PlaceDeviceSession& s = PlaceDevices();
  s.currentItem = i;
  s.itemChanged = 0;
  s.savedListChanged = common::ListFiles().placedChanged;
  const PlacedDeviceItem* item = PlacedDeviceEntry(i);
  s.savedItem = item ? *item : PlacedDeviceItem{};
}

void WriteBackPlaceDevice(HWND dialog, int ask, int final) {
  PlaceDeviceSession& s = PlaceDevices();
  DeviceDialogState& d = DeviceDialog();
  PlacedDeviceItem* item = PlacedDeviceEntry(s.currentItem);
  if (d.device < 1 || !item) return;
  if (dialog) {
    char name[kNameBytes] = {};
    GetDlgItemTextA(dialog, kNameCombo, name, sizeof name);
    memset(d.name, 0, sizeof d.name);
    memcpy(d.name, name, strnlen(name, kNameBytes - 1));
  }
  DeviceWorkRecord& w = common::CurrentDevice();
  if (ask && final && !d.terminalType && !w.flags[1] && w.panelPosition != -1) w.panelPosition = -1;

  // What this call takes over.
  const bool strip = w.flags[1] != (d.terminalType ? 1 : 0);
  if (strip) w.flags[1] = d.terminalType ? 1 : 0;
  const bool cableable = w.flags[0] != (d.cableable ? 1 : 0);
  if (cableable) w.flags[0] = d.cableable ? 1 : 0;
  const bool nominalChoice = w.nominalReference != d.nominalNumber;
  if (nominalChoice) w.nominalReference = static_cast<int16_t>(d.nominalNumber);
  const bool nominalText = strncmp(w.nominalText, d.nominalText, sizeof w.nominalText) != 0;
  const bool state = w.flags[3] != d.state;
  if (state) w.flags[3] = static_cast<uint8_t>(d.state);
  const bool name = strncmp(w.deviceName, d.name, kNameBytes) != 0;
  if (name) {
    memset(w.deviceName, 0, sizeof w.deviceName);
    memcpy(w.deviceName, d.name, strnlen(d.name, kNameBytes - 1));
  }
  const bool options = w.value_14269 != static_cast<uint8_t>(d.options1501);
  if (options) w.value_14269 = static_cast<uint8_t>(d.options1501);
  if (!d.terminalType) {
    d.panelPosition = -1;
    d.panelNumber = w.panelNumber;
  }
  const bool position = w.panelPosition != d.panelPosition;
  if (position) w.panelPosition = static_cast<int16_t>(d.panelPosition);
  const bool number = w.panelByte != static_cast<uint8_t>(d.panelNumber);
  if (number) w.panelByte = static_cast<uint8_t>(d.panelNumber);
  uint8_t* attributes = reinterpret_cast<uint8_t*>(w.costAmounts);
  if (memcmp(attributes, d.attributes, sizeof d.attributes) != 0) {
    memcpy(attributes, d.attributes, sizeof d.attributes);
    d.recordChanged = 1;
  }
  if (memcmp(w.block_13498, d.labelTable, sizeof d.labelTable) != 0) {
    memcpy(w.block_13498, d.labelTable, sizeof d.labelTable);
    d.recordChanged = 1;
  }

  if (final) {
    // Only a change the device itself keeps counts; the strip switch and the nominal choice show
    // through the fields they bring along.
    const bool counted = cableable || nominalText || state || name || options || position || number;
    const bool flagged = d.recordChanged || d.boxPartsChanged || d.symbolPartsChanged || d.structureChanged;
    const bool write = counted || flagged || s.itemChanged;
    if (write) {
      if (ask && ConfirmationsOn() &&
          StrovanBoxQuestion(dialog, Resources(), kWriteBackQuestion, Slot(w.designation, sizeof w.designation).c_str(),
                             16, 4) != IDYES) {
        if (s.itemChanged) {
          *item = s.savedItem;
          common::ListFiles().placedChanged = s.savedListChanged;
        }
        return;
      }
      if (d.structureChanged && d.device > 0) {
        memset(d.partMarks, 0, sizeof d.partMarks);
        memset(d.boxMarks, 0, sizeof d.boxMarks);
        FlagDevicePartsForRedraw();
        RedrawFlaggedDeviceParts(0);
        RewriteDevicePartCellsOnPages();
        SaveFlaggedDeviceParts();
        RedrawFlaggedDeviceParts(1);
      }
      const int parts = std::clamp<int>(w.symbolPartCount, 0, DEVICE_SYMBOL_PARTS);
      for (int i = 0; i < parts; ++i) common::CurrentParts().parts[i].placedIndex = 0;
      WriteDeviceWorkRecord(common::Stores().fieldUnit, d.device, 1, d.symbolPartsChanged, d.boxPartsChanged);
    }
  }

  // The entry follows what changed.
  if (strip) {
    if (d.terminalType) {
      const ProjectSettingsRecord* settings = Settings();
      SetPlacedInt16(*item, placed::kPosition,
                     static_cast<int16_t>(settings ? settings->default_terminal_position : 0));
      const int panel = w.panelNumber >= 1 ? w.panelNumber : (settings ? settings->default_terminal_strip : 0) + 1;
      Bytes(*item)[placed::kStrip] = static_cast<uint8_t>(panel);
      Bytes(*item)[placed::kFlag7] = 0;
    } else {
      SetPlacedInt16(*item, placed::kPosition, -1);
      Bytes(*item)[placed::kStrip] = static_cast<uint8_t>(w.panelNumber);
    }
  }
  if (nominalChoice) PutText(*item, placed::kNominal, kNominalBytes, w.nominalText);
  if (name) PutText(*item, placed::kName, kNameBytes, w.deviceName);
  if (cableable) Bytes(*item)[placed::kCableable] = w.flags[0];
  if (state) Bytes(*item)[placed::kState] = w.flags[3];
  if (position) SetPlacedInt16(*item, placed::kPosition, w.panelPosition);
  if (number) Bytes(*item)[placed::kStrip] = w.panelByte;
  if (strip || cableable || nominalChoice || nominalText || state || name || options || position || number) {
    common::ListFiles().placedChanged = true;
    s.itemChanged = 1;
  }
}

std::string PlaceDeviceRowText(const PlacedDeviceItem& item, int column, const MountingPlaceRecord* place) {
  switch (column) {
    case 0: {
      char sign[8] = {};
      AppendDeviceSign(sign);
      return sign + PlacedText(item, placed::kDesignation, 17);
    }
    case 1: {
      ManufacturerRef maker{};
      memcpy(&maker, Bytes(item) + placed::kMaker, sizeof maker);
      char text[64] = {};
      GetManufacturerNameText(maker, PlacedInt16(item, placed::kType), text, sizeof text);
      return text;
    }
    case 2: return PlacedText(item, placed::kTypeText, 37);
    case 3: return PlacedText(item, placed::kName, kNameBytes);
    case 4:
    case 5:
    case 6: {
      char values[3][kNominalBytes + 1] = {};
      const std::string nominal = PlacedText(item, placed::kNominal, kNominalBytes);
      SplitNominalValues(nominal.c_str(), values[0], values[1], values[2]);
      const char* value = values[column - 4];
      return value[0] == '?' ? std::string() : std::string(value);
    }
    case 7: {
      const int state = Bytes(item)[placed::kState];
      return state >= 1 && state <= 4 ? kStateTexts[state] : "";
    }
    case 8: return Bytes(item)[placed::kCableable] >= 1 ? PlaceDevices().cableableCaption : "";
    case 9: {
      const int position = PlacedInt16(item, placed::kPosition);
      const int number = static_cast<int8_t>(Bytes(item)[placed::kStrip]);
      if (position >= 0) {
        const int strip = std::clamp(number, 1, kStrips);
        std::string text = "Sorkapocsl\xe9" "c:......";
        if (place) text += Slot(place->rail_signs[strip - 1], sizeof place->rail_signs[0]);
        text += "/";
        if (position == 0) {
          text += "eleje.......";
        } else if (position == kStripEnd) {
          text += "v\xe9ge........";
          if (Bytes(item)[placed::kMark] & 1) text += "*";
        } else {
          char at[16] = {};
          snprintf(at, sizeof at, "%4i.", (place ? place->strip_number_offsets[strip - 1] : 0) + position);
          text += at;
        }
        return text;
      }
      if (number >= 1) {
        std::string text = "Panel:...... ";
        if (place && number <= kStrips) text += Slot(place->panel_names[number - 1], sizeof place->panel_names[0]);
        return text;
      }
      return "";
    }
    default: return "";
  }
}

PlaceDeviceRowLook PlaceDeviceRowColours(const PlacedDeviceItem* item, LPARAM itemData, bool selected, bool focused) {
  if (selected) return {RGB(0, 0, 127), RGB(255, 255, 255)};
  if (focused) return {RGB(127, 127, 127), RGB(0, 0, 0)};
  if (itemData == kListPlaceholderItem) return {RGB(192, 192, 192), RGB(255, 0, 0)};
  if (item && PlacedInt16(*item, placed::kPosition) >= 0)
    return {(Bytes(*item)[placed::kMark] & 1) ? RGB(255, 107, 127) : RGB(214, 214, 255), RGB(0, 0, 0)};
  return {GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)};
}

void DrawPlaceDeviceRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc, const PlacedDeviceBuffer* list) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  const LPARAM data = static_cast<LPARAM>(item->itemData);
  const int count = list ? std::clamp<int>(list->count - 1, 0, kPlacedDeviceItems - 1) : 0;
  const PlacedDeviceItem* entry = list && data >= 0 && data < count ? &list->items[data + 1] : nullptr;
  const PlaceDeviceRowLook look = PlaceDeviceRowColours(entry, data, (item->itemState & ODS_SELECTED) != 0,
                                                        (item->itemState & ODS_FOCUS) != 0);
  HBRUSH brush = CreateSolidBrush(look.background);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, look.text);
  if (!entry) {
    char none[64] = {};
    VrSysString(142, none, sizeof none);
    DrawCableColumnText(item->hDC, none, item->rcItem);
    return;
  }
  const common::PlanDataState& plan = common::PlanData();
  const int position = PlaceDevices().place;
  const MountingPlaceRecord* place = position >= 1 && position <= plan.placeCount ? common::PlaceAt(position) : nullptr;
  int left = item->rcItem.left;
  for (int c = 0; c < 10 && c < desc->column_count; ++c) {
    RECT cell = item->rcItem;
    cell.left = left;
    left += desc->current_widths[c];
    cell.right = left;
    DrawCableColumnText(item->hDC, PlaceDeviceRowText(*entry, c, place).c_str(), cell);
  }
}

}  // namespace schemora
