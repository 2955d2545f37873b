// The designation navigator's search (see navigator_search.h).
#include "search/navigator_search.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/navigator.h>
#include <hubrix/page_services.h>
#include <standin/path_map.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/entry/module_entry.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "frame/feature_steps.h"
#include "frame/module_frame.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/drawmodule/module_window.h"
#include "libs/sheet/sheet_host.h"
#include "pageconnect/field_connect.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "search/device_element_display.h"
#include "search/device_search_dialog.h"

namespace schemora {

namespace {

constexpr int kFacilityWidth = 32, kDesignationWidth = 16, kPlaceWidth = 16, kDeviceWidth = 16, kTerminalWidth = 8;
constexpr int kProbeUnit = 127;
constexpr int kFieldKind = 2;
constexpr int kErrorIcon = 16, kOkButton = 0, kYesNoButtons = 4;
constexpr int kPlansViewCommand = 21004;
constexpr int kFirstTerminalNames = 16;
constexpr int kPlacedPart = 2;

// The words of a designation text as far as they were given, for the messages.
struct NavigatorWords {
  std::string designation, place, device, terminal;
  bool hasPlace = false, hasDevice = false, hasTerminal = false;
  std::string Extra(bool withTerminal) const {
    std::string out = "=" + designation;
    if (hasPlace) out += " +" + place;
    if (hasDevice) out += " -" + device;
    if (withTerminal && hasTerminal) out += " :" + terminal;
    return out;
  }
};

HWND NavigatorOwner() {
  const ApplDllVezMu* host = Host();
  if (!host) return nullptr;
  if (host->command_window && *host->command_window) return *host->command_window;
  return host->main_window;
}

int NavigatorMessageBox(int id, const std::string& extra, int buttons) {
  const Ond* ond = TheOnd();
  return StrovanBoxQuestion(NavigatorOwner(), ond ? ond->hubrix_resources : nullptr, id, extra.c_str(), kErrorIcon,
                            buttons);
}

void SkipNavigatorBlanks(const char*& p) {
  while (*p == ' ' || *p == '\t') ++p;
}

// The word up to the next blank; a word longer than its width is kept whole, so that it matches
// nothing of that width.
std::string ReadNavigatorWord(const char*& p) {
  const char* start = p;
  while (*p && *p != ' ' && *p != '\t') ++p;
  return std::string(start, static_cast<size_t>(p - start));
}

// After blanks, the marker and the word behind it: false when the marker is not there.
bool ReadMarkedWord(const char*& p, char marker, std::string* word) {
  const char* q = p;
  SkipNavigatorBlanks(q);
  if (*q != marker) return false;
  ++q;
  *word = ReadNavigatorWord(q);
  p = q;
  return true;
}

std::string BoundedField(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

int CurrentFieldNumber() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}
int FieldKind(int index) {
  return index >= 0 && index < 255 ? common::Stores().descriptions.field_state[index] : 0;
}

// The last field id slot with the text (first: the first one); -1 none.
int FindFieldIdSlot(const std::string& id, bool last) {
  if (id.empty() || id.size() > static_cast<size_t>(kDesignationWidth)) return -1;
  int found = -1;
  for (int i = 0; i < 255; ++i) {
    const char* slot = common::Stores().fieldTable.field_ids[i];
    if (BoundedField(slot, sizeof common::Stores().fieldTable.field_ids[0]) != id) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

// The place in use of the loaded field with the name and designation index; -1 none.
int FindLoadedPlace(const std::string& name, int designationIndex) {
  const common::PlanDataState& plan = common::PlanData();
  if (name.size() > static_cast<size_t>(kPlaceWidth)) return -1;
  for (int i = 0; i < plan.placeCount && plan.places; ++i) {
    const MountingPlaceRecord& p = plan.places[i];
    if (p.place_number < 1 || p.field_number != designationIndex) continue;
    if (BoundedField(p.designation, sizeof p.designation) == name) return i;
  }
  return -1;
}

void RedrawCurrentPage() {
  ResetHighlightMarkerList();
  if (const PlanStateRecord* plan = PlanState()) LoadPlanPage(plan->current_page);
  SetDrawingSize();
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  UpdatePageNavigationButtons();
}

// Asked with Yes and No: Yes opens the device search dialog, No redraws the page.
void AskForDeviceSearch(int id, const std::string& extra) {
  if (NavigatorMessageBox(id, extra, kYesNoButtons) == IDYES) DeviceSearchCommand();
  else RedrawCurrentPage();
}

// The module lets the host go before the facility or field it shows changes under it, closing as
// every other way out does: its page saved, its stores closed, its memory given back.
void CloseForOtherPlans() {
  CloseCircuitModule();
  CloseModule();
  drawmodule::SetPlansWiewCommand(kPlansViewCommand);
}

// Another facility: its project store probed read-only, then the module closes and the facility
// becomes the current project. 0 when its store does not open.
int SwitchFacility(const std::string& word) {
  char path[MAX_PATH] = {};
  MakeProjectAllFilePath(word.c_str(), ".Let", path);
  DataBaseSetNoError(10);
  if (DataBaseUnitOpen(kProbeUnit, path, 0) < 0) return 0;
  DataBaseUnitClose(kProbeUnit);
  CloseForOtherPlans();
  Ond* ond = TheOnd();
  if (ond && ond->system_state) {
    memset(ond->system_state->project_name, 0, sizeof ond->system_state->project_name);
    memcpy(ond->system_state->project_name, word.data(), word.size());
  }
  if (ond) ond->project_settings_loaded = ond->field_state = 0;
  ClearProjectTreePagesState(-1);
  return 1;
}

// Field index f (0-based) made the current field; false when neither it nor the previous field
// could be opened again.
bool SwitchNavigatorField(int f) {
  const int previous = CurrentFieldNumber();
  if (f == previous - 1) return true;
  const ApplDllVezMu* host = Host();
  HWND owner = host ? host->main_window : nullptr;
  if (PlanStateRecord* plan = PlanState()) plan->change_marker = 1;
  if (SwitchToField(owner, f + 1) < 0) {
    ReopenField(owner, previous);
    return false;
  }
  if (ProjectSettingsRecord* s = Settings()) s->change_marker = 1;
  if (PlanStateRecord* plan = PlanState()) plan->change_marker = 1;
  return true;
}

std::string DeviceExtraText() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  char text[96] = {};
  MakePlaceDesignation(1, w.placeNumber, w.panelNumber, text);
  AppendDeviceSign(text);
  return text + BoundedField(w.designation, sizeof w.designation);
}

int MakeCurrentDevice(int device) {
  DeviceDialog().device = device;
  return ReadDeviceWorkRecord(common::Stores().fieldUnit, device, 1, 1);
}

int PartCount() {
  const int n = common::CurrentDevice().symbolPartCount;
  return n < 0 ? 0 : (n > DEVICE_SYMBOL_PARTS ? DEVICE_SYMBOL_PARTS : n);
}
int PointCount() {
  const int n = common::CurrentDevice().terminalPointCount;
  return n < 0 ? 0 : (n > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : n);
}

// "DeviceSearch f d p t": numbers from character 13 on, each at most `width` characters.
int ReadNumericField(const char*& p, int width) {
  char digits[8] = {};
  int n = 0;
  while (*p && *p != ' ' && n < width) digits[n++] = *p++;
  while (*p && *p != ' ') ++p;
  if (*p) ++p;
  return atoi(digits);
}

void NumericDeviceSearch(int device, int part, int terminal) {
  if (device < 1) {
    NavigatorMessageBox(kNavDeviceNotFound, "", kOkButton);
    RedrawCurrentPage();
    return;
  }
  MakeCurrentDevice(device);
  std::string extra = DeviceExtraText();
  int message = 0;
  if (terminal < 1) {
    message = kNavNoTerminal;
  } else if (part < 1) {
    if (terminal > PointCount()) {
      message = kNavTerminalNotFound;
    } else {
      const DeviceTerminalPoint& p = common::CurrentBoxes().points[terminal - 1];
      if (p.ownerBox > 0) {
        RedrawCurrentPage();
        ShowDeviceElementOnSheet(kShowBoxTerminal, terminal - 1, 0, 1);
        return;
      }
      message = kNavNotPlaced;
      extra += " :" + BoundedField(p.name, sizeof p.name);
    }
  } else if (part > PartCount()) {
    message = kNavTerminalNotFound;
  } else {
    const DevicePartRecord& r = common::CurrentParts().parts[part - 1];
    if (r.state == kPlacedPart) {
      RedrawCurrentPage();
      ShowDeviceElementOnSheet(kShowSymbolPart, terminal, part - 1, 1);
      return;
    }
    message = kNavNotPlaced;
    if (terminal <= r.terminalCount && terminal <= DEVICE_PART_TERMINALS)
      extra += " :" + BoundedField(r.terminals[terminal - 1].name, sizeof r.terminals[0].name);
  }
  NavigatorMessageBox(message, extra, kOkButton);
  RedrawCurrentPage();
}

// The device of the name (under the place when one was given) from the field store's designation
// groups; its items fill the device search dialog's list. 0 none.
int FindNavigatorDevice(const std::string& name, int placeIndex) {
  DeviceDialogState& d = DeviceDialog();
  d.deviceListCount = 0;
  d.currentListEntry = -1;
  if (name.size() > static_cast<size_t>(kDeviceWidth)) return 0;
  const int unit = common::Stores().fieldUnit;
  common::DeviceModelState& model = common::Devices();
  if (ReadGroupIndexTable(unit) < 0) return 0;
  const int codes = model.codeCount;
  for (int g = 0; g < codes; ++g) {
    if (ReadDeviceGroupItems(unit, model.codes[g].groupElement) < 0) continue;
    for (int i = 0; i < model.groupCount; ++i) {
      const DesignationGroupItem& item = model.group[i];
      if (item.device <= 0) continue;
      if (d.deviceListCount < DESIGNATION_GROUP_ITEMS) d.deviceList[d.deviceListCount++] = item;
      if (placeIndex >= 0 && item.place != placeIndex + 1) continue;
      if (BoundedField(item.designation, sizeof item.designation) != name) continue;
      d.currentListEntry = d.deviceListCount - 1;
      return item.device;
    }
  }
  return 0;
}

// The terminal's name as typed: the sub-device prefix and the project's separator before it when
// the part or point belongs to a sub-device.
std::string FullTerminalName(int index, int kind, const char* name, size_t size) {
  char prefix[8] = {};
  char own[16] = {};
  memcpy(own, name, strnlen(name, size < sizeof own ? size : sizeof own - 1));
  if (!GetSubDevicePrefix(index, kind, prefix)) return own;
  char full[16] = {};
  ComposeTerminalName(full, prefix, own);
  return full;
}

void ShowNamedTerminal(const NavigatorWords& w) {
  RedrawCurrentPage();
  const std::string extra = w.Extra(true);
  if (w.terminal.size() > static_cast<size_t>(kTerminalWidth)) {
    AskForDeviceSearch(kNavTerminalNotFound, extra);
    return;
  }
  DevicePartTable& table = common::CurrentParts();
  const int parts = PartCount();
  // An unplaced part counts the names it has.
  for (int p = 0; p < parts; ++p) {
    DevicePartRecord& r = table.parts[p];
    if (r.state == kPlacedPart) continue;
    int n = 0;
    while (n < kFirstTerminalNames && r.terminals[n].name[0]) ++n;
    if (n < kFirstTerminalNames) r.terminalCount = static_cast<int16_t>(n);
  }
  for (int p = 0; p < parts; ++p) {
    const DevicePartRecord& r = table.parts[p];
    const int count = r.terminalCount < 0 ? 0 : (r.terminalCount > DEVICE_PART_TERMINALS ? DEVICE_PART_TERMINALS : r.terminalCount);
    for (int t = 0; t < count; ++t) {
      if (FullTerminalName(p, 0, r.terminals[t].name, sizeof r.terminals[t].name) != w.terminal) continue;
      if (r.state == kPlacedPart) ShowDeviceElementOnSheet(kShowSymbolPart, 0, p, 1);
      else AskForDeviceSearch(kNavNotPlaced, extra);
      return;
    }
  }
  for (int i = 0; i < PointCount(); ++i) {
    const DeviceTerminalPoint& point = common::CurrentBoxes().points[i];
    if (FullTerminalName(i, 1, point.name, sizeof point.name) != w.terminal) continue;
    if (point.ownerBox > 0) ShowDeviceElementOnSheet(kShowBoxTerminal, i, 0, 1);
    else AskForDeviceSearch(kNavNotPlaced, extra);
    return;
  }
  AskForDeviceSearch(kNavTerminalNotFound, extra);
}

void DesignationSearch(const char* text) {
  const char* p = text;
  SkipNavigatorBlanks(p);
  const std::string facility = ReadNavigatorWord(p);
  if (facility.empty() || facility[0] == '.') {
    NavigatorMessageBox(kNavBadFacilityWord, "", kOkButton);
    return;
  }
  const Ond* ond = TheOnd();
  const std::string current =
      ond && ond->system_state ? BoundedField(ond->system_state->project_name, sizeof ond->system_state->project_name) : "";
  if (facility != current) {
    // Only a plain folder name may become a path component and the current project.
    if (!IsPlainFacilityWord(facility) || !SwitchFacility(facility))
      NavigatorMessageBox(kNavFacilityNotOpened, facility, kOkButton);
    return;
  }
  NavigatorWords w;
  if (!ReadMarkedWord(p, '=', &w.designation) || w.designation.empty()) {
    NavigatorMessageBox(kNavNoDesignation, "", kOkButton);
    return;
  }
  const int currentField = CurrentFieldNumber();
  if (FieldKind(currentField - 1) != kFieldKind) {
    // The facility's common plans are shown: the first field of the facility instead.
    ReadFieldDescriptions(common::Stores().projectUnit);
    for (int i = 0; i < 255; ++i)
      if (FieldKind(i) == kFieldKind) {
        if (ProjectSettingsRecord* s = Settings()) s->current_field = static_cast<uint8_t>(i + 1);
        CloseForOtherPlans();
        ClearProjectTreePagesState(-1);
        return;
      }
    return;
  }
  int field = FindFieldIdSlot(w.designation, true);
  if (field < 0) {
    NavigatorMessageBox(kNavDesignationNotFound, "=" + w.designation, kOkButton);
    return;
  }
  int group = -1;
  if (FieldKind(field) != kFieldKind && !FindPlaceFieldByDesignation(p, w.designation.c_str(), &field, &group)) {
    NavigatorMessageBox(kNavDesignationNotFound, "=" + w.designation, kOkButton);
    return;
  }
  std::string second;
  const char* afterSecond = p;
  if (ReadMarkedWord(afterSecond, '=', &second) && !second.empty()) {
    p = afterSecond;
    group = FindFieldIdSlot(second, false);
    if (group < 0) {
      NavigatorMessageBox(kNavDesignationNotFound, "=" + second, kOkButton);
      return;
    }
    w.designation = second;
  }
  if (!SwitchNavigatorField(field)) return;
  const int groupNumber = group < 0 ? CurrentFieldNumber() : group + 1;

  int placeIndex = -1;
  std::string place;
  if (ReadMarkedWord(p, '+', &place) && !place.empty()) {
    w.place = place;
    w.hasPlace = true;
    placeIndex = FindLoadedPlace(place, groupNumber);
    if (placeIndex < 0) {
      NavigatorMessageBox(kNavPlaceNotFound, w.Extra(false), kOkButton);
      return;
    }
  }
  if (!ReadMarkedWord(p, '-', &w.device)) {
    NavigatorMessageBox(kNavNoDevice, "", kOkButton);
    RedrawCurrentPage();
    return;
  }
  if (w.device.empty()) {
    NavigatorMessageBox(kNavNoDevice, w.Extra(false), kOkButton);
    RedrawCurrentPage();
    return;
  }
  w.hasDevice = true;
  const int device = FindNavigatorDevice(w.device, placeIndex);
  if (device < 1) {
    NavigatorMessageBox(kNavDeviceNotFound, w.Extra(false), kOkButton);
    RedrawCurrentPage();
    return;
  }
  MakeCurrentDevice(device);
  if (!ReadMarkedWord(p, ':', &w.terminal) || w.terminal.empty()) {
    AskForDeviceSearch(kNavNoTerminal, w.Extra(false));
    return;
  }
  w.hasTerminal = true;
  ShowNamedTerminal(w);
}

void NumericSearch(const char* text) {
  const size_t length = strlen(text);
  const char* p = text + (length > 13 ? 13 : length);
  const int field = ReadNumericField(p, 3);
  const int device = ReadNumericField(p, 4);
  const int part = ReadNumericField(p, 4);
  const int terminal = ReadNumericField(p, 4);
  if (field < 0 || field > 254) {
    NavigatorMessageBox(kNavNoDesignation, "", kOkButton);
    return;
  }
  if (!SwitchNavigatorField(field)) return;
  NumericDeviceSearch(device, part, terminal);
}

}  // namespace

bool IsPlainFacilityWord(const std::string& word) {
  return word.size() <= static_cast<size_t>(kFacilityWidth) && word.find("..") == std::string::npos &&
         standin::IsPlainName(word.c_str());
}

int FindPlaceFieldByDesignation(const char* rest, const char* designation, int* field, int* group) {
  (void)designation;
  const char* p = rest;
  std::string name;
  if (!ReadMarkedWord(p, '+', &name) || name.empty()) return 0;
  if (FindLoadedPlace(name, *field + 1) >= 0) {
    *group = *field;
    *field = CurrentFieldNumber() - 1;
    return 1;
  }
  common::ProjectStoreState& stores = common::Stores();
  ProjectSettingsRecord* settings = Settings();
  if (!settings) return 0;
  const int keptUnit = stores.fieldUnit;
  const int keptField = settings->current_field;
  int result = 0;
  stores.fieldUnit = kProbeUnit;
  for (int i = 0; i < 255 && !result; ++i) {
    if (FieldKind(i) != kFieldKind || i + 1 == keptField) continue;
    settings->current_field = static_cast<uint8_t>(i + 1);
    char path[MAX_PATH] = {};
    MakeFieldFilePath("Mezo", ".Dat", path);
    if (DataBaseUnitOpen(kProbeUnit, path, 0) < 0) continue;
    LoadSzerhelyRecords();
    if (FindLoadedPlace(name, *field + 1) >= 0) {
      *group = *field;
      *field = i;
      result = 1;
    }
    DataBaseUnitClose(kProbeUnit);
  }
  stores.fieldUnit = keptUnit;
  settings->current_field = static_cast<uint8_t>(keptField);
  LoadSzerhelyRecords();
  return result;
}

void NavigatorDesignationSearch(int navigatorFlag, const char* text) {
  // A module that has let the host go for other plans searches nothing more: a text still on its
  // way would run on the plans being left.
  const ApplDllVezMu* host = Host();
  if (host && host->module_close_request) return;
  if (!text) {
    MessageBeep(0);
    return;
  }
  SetMessageText(text);
  MessageLine(32000, nullptr);
  if (!navigatorFlag && strstr(text, "DeviceSearch")) {
    NumericSearch(text);
    return;
  }
  if (navigatorFlag) {
    HWND navigator = NavigatorOwner();
    SetWindowPos(navigator, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(navigator, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (NAVIGATOR_Funkcion_Check()) return;
  }
  // A 2049 has passed the central library's navigator link, which asks the same check before it
  // sends the text on as 2049: it is not asked again here.
  DesignationSearch(text);
}

}  // namespace schemora
