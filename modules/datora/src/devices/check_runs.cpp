// The check and graphics refresh runs (see check_runs.h).
#include "devices/check_runs.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_runs.h"
#include "devices/device_attributes.h"
#include "devices/device_lists.h"
#include "devices/device_tree.h"
#include "devices/mounting_picture.h"
#include "devices/worker_dialog.h"
#include "editors/editor_pattern.h"
#include "libs/datascope/data_scope.h"
#include "libs/masterdialogs/dialog_host.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

namespace datora {

namespace {

constexpr char kSettings[] = "DataRefresh";
constexpr int kElementTotal = 8192;
constexpr int kNominalTotal = 16000;
enum LabelIndex { kCableLabel, kMaterialLabel, kTerminalLabel, kDeviceLabel };
constexpr int kCabinetKind = 5;
constexpr int kCabinetCostSegment = 5;

int Unit() { return common::MasterData().currentUnit; }
bool ManufacturerScope() { return Scope() == datascope::kScopeQualified; }

std::string NameOfElement(int level, int element, int chars) {
  char name[80] = {0};
  if (DataBaseNameRead(Unit(), level, element, name, chars + 1) < 0) return std::string();
  name[chars] = 0;
  return name;
}

// The parent of an element (the int16 of its segment 2) when it lies in 1..max, else 0.
int ParentOf(int level, int element, int max) {
  int16_t parent = 0;
  int length = 0;
  if (DataBaseSegmensRead(Unit(), level, element, 2, &parent, sizeof parent, &length) < 0 || length != 2) return 0;
  return parent >= 1 && parent <= max ? parent : 0;
}

// The name of a parent in 1..max, empty outside it; one element remembered per level so that the
// children of one parent read its name once.
struct ParentCache {
  int level = -1, element = 0;
  std::string name;
  const std::string& Of(int lvl, int e, int chars) {
    if (lvl != level || e != element) {
      level = lvl;
      element = e;
      name = e >= 1 ? NameOfElement(lvl, e, chars) : std::string();
    }
    return name;
  }
};

bool HasSegments(int level, int element) {
  int count = 0;
  return DataBaseGetSegmens(Unit(), level, element, &count, nullptr, 0) >= 0 && count > 0;
}

void Progress(const char* text) {
  if (__atomic_load_n(&CheckRun().messages, __ATOMIC_ACQUIRE)) SetProgressMessageText(text);
}

// A generated code where the stored one is empty, "?" or generated before.
void GenerateCodeIfDue(int level, int element, const char* letter) {
  ReadArticleCode(Unit(), level, element);
  if (!IsReplaceableArticleCode(common::MasterDataCode())) return;
  char code[ARTICLE_CODE_BYTES] = {0};
  MakeGeneratedArticleCode(code, letter, element, Unit());
  // A code generated before for this number stays as it is stored.
  if (strncmp(code, common::MasterDataCode(), ARTICLE_CODE_BYTES) == 0) return;
  AnyagSzamKI(Unit(), level, element, code);
}

// The cost record of an element rebuilt when its price comes from the internal database: the
// description from `text` (kept below 753 characters, so that it fits the field with its zero),
// the maker of a manufacturer database; any other record is neither changed nor written.
void RebuildCost(int level, int element, int segment, const std::string& text, bool cableUnit) {
  if (ReadCostData(Unit(), level, element, segment) < 0) return;
  CostDataRecord& cost = common::ElementRecords().cost;
  if (cost.flag != 1) return;
  // A record that comes out as it was stored is not written again.
  static CostDataRecord before;
  before = cost;
  memset(cost.text, 0, sizeof cost.text);
  memcpy(cost.text, text.data(), std::min(text.size(), static_cast<size_t>(752)));
  if (cableUnit && (!cost.quantityUnit[0] || strcmp(cost.quantityUnit, "db") == 0)) {
    memset(cost.quantityUnit, 0, sizeof cost.quantityUnit);
    cost.quantityUnit[0] = 'm';
  }
  CopyDatabaseMakerIntoCost(Unit());
  memcpy(cost.tag, "CostData_V10.0", sizeof cost.tag);
  if (memcmp(&before, &cost, sizeof cost) == 0) return;
  WriteCostData(Unit(), level, element, segment);
}

void SetTotal(int total) {
  common::PageRun().counter = 0;
  common::PageRun().total = total > 0 ? total : 1;
}

int ReadSetting(const char* key) {
  int32_t value = 1, current = 1;
  ReadUserIniInt(kSettings, key, &value, &current, 0, 1);
  return value;
}

// The command's run: the settings in, the dialog, the settings back.
void RunCheckDialog(HWND window, int kind, const char* templateName, const char* secondKey, int* second) {
  CheckRunState& r = CheckRun();
  r.kind = kind;
  r.messages = ReadSetting("Message");
  *second = ReadSetting(secondKey);
  const int oldMessages = r.messages, oldSecond = *second;
  RunWorkerDialog(window, templateName, DataCheckThreadMain, &r.messages, second);
  WriteUserIniInt(kSettings, "Message", oldMessages, r.messages);
  WriteUserIniInt(kSettings, secondKey, oldSecond, *second);
}

bool AskToRun(HWND window, int messageId) {
  if (StrovanBoxQuestion(window, Resources(), messageId, "", 32, 1) != IDOK) return false;
  if (WorkerRunning()) {
    MessageBeep(0);
    return false;
  }
  return true;
}

}  // namespace

CheckRunState& CheckRun() {
  static CheckRunState state;
  return state;
}

void LoadCableTerminalLabels() {
  CheckRunState& r = CheckRun();
  char cable[9] = {0};
  if (PlanString(164, cable, sizeof cable)) {
    // The first zero becomes a blank; the ninth byte ends the text.
    for (char& c : cable)
      if (!c) {
        c = ' ';
        break;
      }
    memset(r.cableLabel, 0, sizeof r.cableLabel);
    memcpy(r.cableLabel, cable, 8);
  }
  char terminal[12] = {0};
  if (PlanString(165, terminal, sizeof terminal)) {
    for (int i = 0; i < 11; ++i)
      if (!terminal[i]) terminal[i] = ' ';
    memset(r.terminalLabel, 0, sizeof r.terminalLabel);
    memcpy(r.terminalLabel, terminal, 11);
  }
}

std::string CheckErrorLine(int code, const char* text) {
  static char label[7] = "      ";
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    char buffer[7] = {0};
    if (VrSysString(119, buffer, sizeof buffer)) {
      for (char& c : buffer)
        if (!c) c = ' ';
      memcpy(label, buffer, 6);
      label[6] = 0;
    }
  }
  char line[72] = {0};
  if (code == 0) snprintf(line, sizeof line, "%s", "             ");
  else snprintf(line, sizeof line, "%s:[%4i]: ", label, code);
  AppendStringLimited(line, text ? text : "", sizeof line);
  return line;
}

void ShowCheckErrorLine(int code, const char* text) {
  if (!CheckRun().errors) return;
  const std::string line = CheckErrorLine(code, text);
  MessageBeep(0);
  SetMessageText(line.c_str());
  MessageLine(32000, 0);
}

void CheckMaterialData() {
  CheckRunState& r = CheckRun();
  SetTotal(kElementTotal);
  ParentCache group;
  for (int e = 1; e <= kElementTotal && WorkerMayGoOn(); ++e) {
    if (HasSegments(3, e)) {
      const std::string name = NameOfElement(3, e, 40);
      char text[160];
      snprintf(text, sizeof text, "[%i.] %s: %s", e, r.labels[kMaterialLabel], name.c_str());
      Progress(text);
      GenerateCodeIfDue(3, e, "M");
      const std::string& groupName = group.Of(2, ParentOf(3, e, 2048), 40);
      RebuildCost(3, e, 3, groupName + "\r\n   " + name, false);
    }
    StepPageProgressBar(1);
  }
}

void CheckCableData() {
  CheckRunState& r = CheckRun();
  SetTotal(kElementTotal);
  ParentCache group;
  for (int e = 1; e <= kElementTotal && WorkerMayGoOn(); ++e) {
    if (HasSegments(2, e)) {
      const std::string name = NameOfElement(2, e, 24);
      char text[160];
      snprintf(text, sizeof text, "[%i.] %s: %s", e, r.labels[kCableLabel], name.c_str());
      Progress(text);
      ReadCableTypeRecord(Unit(), e);
      CableTypeRecord& cable = common::ElementRecords().cable;
      if (IsReplaceableArticleCode(cable.texts[0])) {
        MakeGeneratedArticleCode(cable.texts[0], "C", e, Unit());
        WriteCableTypeRecord(Unit(), e);
      }
      const std::string& groupName = group.Of(1, ParentOf(2, e, 128), 24);
      RebuildCost(2, e, 3, std::string(r.cableLabel) + groupName + " / " + name, true);
    }
    StepPageProgressBar(1);
  }
}

void CheckTerminalData() {
  CheckRunState& r = CheckRun();
  SetTotal(kElementTotal);
  ParentCache second, first;
  for (int e = 1; e <= kElementTotal && WorkerMayGoOn(); ++e) {
    if (HasSegments(3, e)) {
      const std::string name = NameOfElement(3, e, 20);
      char text[160];
      snprintf(text, sizeof text, "[%i.] %s: %s", e, r.labels[kTerminalLabel], name.c_str());
      Progress(text);
      GenerateCodeIfDue(3, e, "T");
      const int parent = ParentOf(3, e, 4096);
      const std::string secondName = second.Of(2, parent, 20);
      const std::string& firstName = first.Of(1, parent >= 1 ? ParentOf(2, parent, 256) : 0, 20);
      const std::string pad = "\r\n           ";
      RebuildCost(3, e, 3, std::string(r.terminalLabel) + firstName + pad + secondName + pad + name, false);
    }
    StepPageProgressBar(1);
  }
}

// The pass's writes go into the store's open batch (no flush per element): a stopped pass keeps
// what it wrote for the elements visited so far and leaves the rest as they were, and a second run
// does the rest (it rewrites every element the same way); a killed one leaves the store as of its
// last commit.
void CheckDeviceData() {
  CheckRunState& r = CheckRun();
  DeviceTreeState& t = DeviceTree();
  // The pass reads the labels of many device names: the editor's copies come back afterwards.
  char savedLabels[3][kDeviceLabelBytes];
  memcpy(savedLabels, t.storedLabels, sizeof savedLabels);
  static char savedNames[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES];
  memcpy(savedNames, t.dataNames, sizeof savedNames);
  static char extended[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES];
  SetTotal(kNominalTotal);
  ParentCache type, name;
  int labelsOf = 0;
  char labels[3][kDeviceLabelBytes] = {};
  for (int e = 1; e <= kNominalTotal && WorkerMayGoOn(); ++e) {
    // The parent read tells whether the datum is there: most slots are read once this way (the
    // record database keeps an element's segment count for the reads that follow).
    int16_t parent = 0;
    int length = 0;
    const int found = DataBaseSegmensRead(Unit(), 4, e, 2, &parent, sizeof parent, &length);
    const bool visited =
        found >= 0 || (found == -TABULON_ERROR_NO_SEGMENT && HasSegments(4, e));
    if (visited) {
      char values[3][kDeviceValueBytes] = {};
      const std::string text = NameOfElement(4, e, 62);
      SplitNominalValues(text.c_str(), values[0], values[1], values[2]);
      if (__atomic_load_n(&r.messages, __ATOMIC_ACQUIRE)) {
        char line[200];
        snprintf(line, sizeof line, "[%i.] %s: %s - %s - %s", e, r.labels[kDeviceLabel], values[0], values[1], values[2]);
        SetProgressMessageText(line);
      }
      GenerateCodeIfDue(4, e, "D");
      const int typeElement = found >= 0 && length == 2 && parent >= 1 && parent <= 8192 ? parent : 0;
      const std::string typeName = type.Of(3, typeElement, 36);
      const int nameElement = typeElement >= 1 ? ParentOf(3, typeElement, 2048) : 0;
      const std::string& deviceName = name.Of(2, nameElement, 36);
      if (nameElement != labelsOf) {
        labelsOf = nameElement;
        for (auto& label : t.storedLabels) common::CopyFieldText(label, kDeviceLabelBytes, "?", 1);
        memset(t.dataNames, 0, sizeof t.dataNames);
        if (nameElement >= 1) LoadElementAttributeTexts_Datora(Unit(), nameElement);
        memcpy(labels, t.storedLabels, sizeof labels);
      }
      // A datum without extended data has no fourth segment, or an empty one: both read as no values.
      ReadExtendedNominalData(Unit(), e, extended);
      RebuildCost(4, e, 3,
                  BuildNominalCostDescription(deviceName.c_str(), typeName.c_str(), labels, values, t.dataNames, extended,
                                              ManufacturerScope()),
                  false);
    }
    StepPageProgressBar(1);
  }
  memcpy(t.storedLabels, savedLabels, sizeof savedLabels);
  memcpy(t.dataNames, savedNames, sizeof savedNames);
}

int EnsureCabinetCostSegment(int element) {
  if (common::MasterData().currentKind != kCabinetKind || element < 1) return 1;
  int count = 0;
  if (DataBaseGetSegmens(Unit(), 1, element, &count, nullptr, 0) < 0) return 1;
  if (count >= kCabinetCostSegment) return 0;
  return DataBaseSetSegmens(Unit(), 1, element, kCabinetCostSegment) >= 0 ? 0 : 1;
}

int WriteSymbolArticleCode(int unit, int level, int element, const char* code) {
  if (element < 1 || !code || code[0] == '?') return -1;
  char stored[ARTICLE_CODE_BYTES] = {0};
  memcpy(stored, code, strnlen(code, ARTICLE_CODE_BYTES - 1));
  return DataBaseSegmensWrite(unit, level, element, 4, stored, ARTICLE_CODE_BYTES);
}

std::string CabinetCostDescription(const char* name, const ArrangementRecord& arrangement) {
  // The sizes X, Y and Z in mm and the protection code lie at fixed places of the record.
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&arrangement);
  float size[3];
  memcpy(size, bytes + 16, sizeof size);
  int32_t protection = 0;
  memcpy(&protection, bytes + 4206, sizeof protection);
  const char* labels[3] = {"Sz\xe9less\xe9g:  ", "Magass\xe1g:   ", "M\xe9lys\xe9g:    "};
  std::string text = std::string("Szekr\xe9ny: ") + name;
  const std::string pad = "\r\n          ";
  for (int i = 0; i < 3; ++i) {
    char value[40];
    snprintf(value, sizeof value, "%6.1f [mm]", static_cast<double>(size[i]));
    text += pad + labels[i] + value;
  }
  char code[40] = {0};
  IPTextSet(protection, code, sizeof code);
  return text + pad + "IP v\xe9" "detts\xe9g:" + code;
}

void CheckCabinetData() {
  common::MasterDataState& md = common::MasterData();
  if (LoadSymbolList(Unit(), 0) < 0) return;
  // The work record of the arrangement comes back as it was after the pass.
  static ArrangementRecord saved;
  saved = common::CurrentArrangement();
  const int count = md.symbolCount;
  SetTotal(count);
  for (int i = 0; i < count && md.symbolList && WorkerMayGoOn(); ++i) {
    const int e = md.symbolList[i].number;
    char name[37] = {0};
    memcpy(name, md.symbolList[i].name, 36);
    if (__atomic_load_n(&CheckRun().messages, __ATOMIC_ACQUIRE)) {
      char text[120];
      snprintf(text, sizeof text, "(%i/%i) [%i.] %s: %s", i, count, e, "Szekr\xe9ny", name);
      SetProgressMessageText(text);
    }
    if (EnsureCabinetCostSegment(e) == 0) {
      ReadCostNumber(Unit(), 1, e);
      if (IsReplaceableArticleCode(common::MasterDataCode())) {
        char code[ARTICLE_CODE_BYTES] = {0};
        MakeGeneratedArticleCode(code, "B", e, Unit());
        if (strncmp(code, common::MasterDataCode(), ARTICLE_CODE_BYTES) != 0) WriteSymbolArticleCode(Unit(), 1, e, code);
      }
      ReadArrangementRecord(Unit(), 1, e, 2);
      RebuildCost(1, e, kCabinetCostSegment, CabinetCostDescription(name, common::CurrentArrangement()), false);
    }
    StepPageProgressBar(1);
  }
  FreeSymbolList();
  common::CurrentArrangement() = saved;
}

namespace {

// The type's picture made again from its symbol structures, as the structure editors make it
// (the terminal-strip property choosing the wired layout), and written as its segment 7; the
// structure itself is not written: its positions and width stay as its editor stored them.
int RefreshTypeGraphics(int deviceType, bool singleLine) {
  const int unit = DeviceTree().unit;
  const bool wired = GetDeviceTerminalProperty(unit, deviceType) == 1;
  const MountingRow row = DrawMountingSymbolRow(unit, deviceType, wired);
  DrawMountingBoxAndSingleLine(unit, deviceType, row, singleLine);
  // The progress dialog's graphics switch: the preview shows each picture as it is made.
  if (WorkerSecondSwitch()) RefreshPreviewWindow();
  return StoreDeviceMountingPicture(unit, deviceType);
}

}  // namespace

int RefreshDeviceTypeGraphics(int deviceType) { return RefreshTypeGraphics(deviceType, true); }

void RefreshAllDeviceTypeGraphics() {
  // The symbol stores first: a store that does not open ends the pass before anything is written.
  MountingStores stores;
  if (OpenMountingSymbolStores(nullptr, &stores) < 0) return;
  if (!stores.drawable) {
    CloseMountingSymbolStores(&stores);
    return;
  }
  // The two walks over the tree: the types counted first, then each refreshed.
  DeviceNameList* lists[2] = {nullptr, nullptr};
  DeviceTypeList* types = nullptr;
  void* blocks[3] = {nullptr, nullptr, nullptr};
  const DWORD sizes[3] = {sizeof(DeviceNameList), sizeof(DeviceNameList), sizeof(DeviceTypeList)};
  bool ok = true;
  for (int i = 0; i < 3; ++i) ok = ok && ZarvoMemLock(&blocks[i], sizes[i]);
  if (ok) {
    lists[0] = static_cast<DeviceNameList*>(blocks[0]);
    lists[1] = static_cast<DeviceNameList*>(blocks[1]);
    types = static_cast<DeviceTypeList*>(blocks[2]);
    DeviceNameList mains = {};
    const int mainCount = ReadDeviceListOf(kMainGroups, 1, &mains);
    for (int walk = 0; walk < 2 && WorkerMayGoOn(); ++walk) {
      int total = 0;
      for (int m = 0; m < mainCount && WorkerMayGoOn(); ++m) {
        const int groupCount = ReadDeviceListOf(kDeviceGroups, mains.entries[m].element, lists[0]);
        for (int g = 0; g < groupCount && WorkerMayGoOn(); ++g) {
          const int nameCount = ReadDeviceListOf(kDeviceNames, lists[0]->entries[g].element, lists[1]);
          for (int n = 0; n < nameCount && WorkerMayGoOn(); ++n) {
            const int typeCount = ReadDeviceListOf(kDeviceTypes, lists[1]->entries[n].element, types);
            for (int k = 0; k < typeCount && WorkerMayGoOn(); ++k) {
              if (types->entries[k].element < 1) continue;
              ++total;
              if (walk == 0) continue;
              char text[100];
              snprintf(text, sizeof text, "%s: %s", lists[1]->entries[n].name, types->entries[k].name);
              Progress(text);
              RefreshTypeGraphics(types->entries[k].element, stores.singleLine);
              StepPageProgressBar(1);
            }
          }
        }
      }
      if (walk == 0) SetTotal(total);
    }
  }
  for (void*& block : blocks)
    if (block) ZarvoMemFree(&block);
  // The preview of the current type is read again by the command once the dialog has closed.
  CloseMountingSymbolStores(&stores);
}

DWORD WINAPI DataCheckThreadMain(LPVOID) {
  CheckRunState& r = CheckRun();
  WorkerRunning() = 1;
  DataBaseSetErrorMapping(ShowCheckErrorLine);
  SetTotal(1);
  switch (r.kind) {
    case 5: CheckCabinetData(); break;
    case 6: CheckDeviceData(); break;
    case 7: CheckCableData(); break;
    case 8: CheckTerminalData(); break;
    case 9: CheckMaterialData(); break;
    case kRefreshGraphicsKind: RefreshAllDeviceTypeGraphics(); break;
    default: break;
  }
  DataBaseSetErrorMapping(nullptr);
  WorkerRunning() = 0;
  if (HWND dialog = WorkerDialog()) PostMessageA(dialog, WM_COMMAND, kWorkerEndedCommand, 0);
  return 0;
}

void CheckDataBaseCommand(HWND window) {
  CheckRunState& r = CheckRun();
  const int ids[4] = {161, 162, 164, 158};
  const int sizes[4] = {8, 8, 11, 11};
  for (int i = 0; i < 4; ++i) {
    char text[12] = {0};
    if (VrSysString(ids[i], text, sizes[i] + 1)) common::CopyFieldText(r.labels[i], sizeof r.labels[i], text, sizes[i]);
  }
  LoadCableTerminalLabels();
  if (!AskToRun(window, 160)) return;
  RunCheckDialog(window, common::MasterData().currentKind, "ThreadBox", "Error", &r.errors);
}

void RefreshGraphicsCommand(HWND window) {
  CheckRunState& r = CheckRun();
  if (!AskToRun(window, 162)) return;
  RunCheckDialog(window, kRefreshGraphicsKind, "ThreadKepBox", "Graphics", &r.graphics);
  DeviceTreeState& t = DeviceTree();
  t.terminalProperty = GetDeviceTerminalProperty(t.unit, t.selection.deviceType);
  ReloadCurrentTypePreview();
}

}  // namespace datora
