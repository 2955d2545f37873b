#include "devices/device_symbol_remap.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/symbol_structure_dialogs.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kCircuitUnit = 4;
constexpr int kSingleLineUnit = 5;
constexpr int kCircuitKind = 2;
constexpr int kSingleLineKind = 3;
constexpr int kLocalSymbolsMax = 2048;
constexpr int kCertifiedSymbolsMax = 4096;
constexpr int kNameBytes = 36;
constexpr int kMissingCircuit = 814, kMissingSingleLine = 813;
constexpr int kLocalIntoCertified = 820, kSingleLineIntoCertified = 821;
constexpr char kAskAgain[] = "\nTov\xe1\x62\x62i hiba eset\xe9n is megjelenjen ez az \xfczenet?";
constexpr char kSingleLineSignature[] = "SingleSymbolData for Brinvexo STROVAN V8.4";

bool Local(int number) { return number >= 1 && number <= kLocalSymbolsMax; }
bool Certified(int number) { return number > kLocalSymbolsMax && number <= kCertifiedSymbolsMax; }

int Clamped(int count) { return count < 0 || count > DEVICE_CONNECT_POINTS_MAX ? 0 : count; }

std::string Name(int unit, int level, int element) {
  char name[kNameBytes + 4] = {0};
  if (DataBaseNameRead(unit, level, element, name, kNameBytes + 1) < 0) return std::string();
  return std::string(name, strnlen(name, kNameBytes));
}

// The target store's symbol names and numbers.
std::vector<std::pair<std::string, int>> TargetNames(int unit, int kind) {
  std::vector<std::pair<std::string, int>> names;
  if (LoadSymbolList(unit, kind) < 0) return names;
  const common::MasterDataState& md = common::MasterData();
  for (int i = 0; i < md.symbolCount; ++i)
    names.emplace_back(std::string(md.symbolList[i].name, strnlen(md.symbolList[i].name, kNameBytes)),
                       md.symbolList[i].number);
  FreeSymbolList();
  return names;
}

int Find(const std::vector<std::pair<std::string, int>>& names, const std::string& name) {
  for (const auto& n : names)
    if (n.first == name) return n.second;
  return 0;
}

// Yes keeps asking, No silences the message.
void Ask(HWND window, bool& asking, int message, const char* text) {
  if (!asking) return;
  if (StrovanBoxQuestion(window, Resources(), message, text, 48, 4) == IDNO) asking = false;
}

void AskFrame(HWND window, int message, const std::string& frameName) {
  bool& asking = SymbolRemapAsk().frameMismatch;
  if (!asking) return;
  char format[256] = {0};
  LoadStringA(Resources(), static_cast<UINT>(message), format, sizeof format);
  char text[512] = {0};
  snprintf(text, sizeof text, format, frameName.c_str());
  const std::string question = std::string(text) + kAskAgain;
  if (StrovanBoxQuestion(window, nullptr, -1, question.c_str(), 48, 4) == IDNO) asking = false;
}

bool SamePair(const float a[2], const float b[2]) { return a[0] == b[0] && a[1] == b[1]; }

int PointCount(const SymbolFrameRecord& f) {
  return f.connectPointCount < 0 ? 0 : std::min<int>(f.connectPointCount, FRAME_CONNECT_POINTS);
}

}  // namespace

SymbolRemapAsking& SymbolRemapAsk() {
  static SymbolRemapAsking asking;
  return asking;
}

int CompareTakeOverFrames(const SymbolFrameRecord& source, const SymbolFrameRecord& target, int mapping[16]) {
  for (int k = 0; k < 16; ++k) mapping[k] = k;
  if (source.connectPointCount != target.connectPointCount) return 803;
  const FrameCoordinates& s = source.frame;
  const FrameCoordinates& t = target.frame;
  for (int v = 0; v < 4; ++v)
    if (s.left[v] != t.left[v] || s.lower[v] != t.lower[v] || s.right[v] != t.right[v] || s.upper[v] != t.upper[v])
      return 804 + v;
  const int count = PointCount(target);
  for (int k = 0; k < count; ++k)
    for (int v = 0; v < 4; ++v) {
      int match = -1;
      for (int j = 0; j < count && match < 0; ++j)
        if (SamePair(target.connectPoints[k].position[v], source.connectPoints[j].position[v])) match = j;
      if (match < 0) return 808 + v;
      if (v == 0) mapping[k] = match;
    }
  return 0;
}

void ReorderPointNames(DeviceConnectPoint& item, const int mapping[16]) {
  const int count = std::max(0, std::min<int>(item.pointCount, 16));
  DeviceConnectPointEntry before[16];
  memcpy(before, item.points, sizeof before);
  for (int k = 0; k < count; ++k) {
    const int from = mapping[k] >= 0 && mapping[k] < 16 ? mapping[k] : k;
    memcpy(item.points[k].name, before[from].name, sizeof item.points[k].name);
  }
}

std::string SingleLineEntryText(const char* name, int position) {
  char tail[16];
  snprintf(tail, sizeof tail, " - (%2i)", position);
  return std::string(name, strnlen(name, 28)) + tail;
}

int TakeOverCircuitSymbols(HWND window, const SymbolRemapRun& run) {
  ReadDeviceSymbolConnectPoints(run.sourceUnit, run.sourceType);
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  const int count = Clamped(list.count);
  list.count = static_cast<int16_t>(count);
  if (count == 0) return 0;
  bool anyLocal = false, anyCertified = false;
  for (int i = 0; i < count; ++i) {
    anyLocal |= Local(list.items[i].symbol_number);
    anyCertified |= Certified(list.items[i].symbol_number);
  }
  if (anyLocal && run.certifiedTarget) {
    StrovanBoxQuestion(window, Resources(), kLocalIntoCertified, nullptr, 16, 0);
    return 1;
  }
  if (anyCertified && OpenQualifiedDataBase_Symbol(window, 0) < 1) return 1;
  // A certified symbol keeps its number; its frame is read from the certified store, whose unit
  // the table gives (a unit outside 17..127 is logged and leaves the frame unset).
  for (int i = 0; i < count; ++i) {
    const int number = list.items[i].symbol_number;
    int frame = -1;
    if (Certified(number) && GetSymbolFrameNumber(kCircuitUnit, number, &frame) == 0 && frame >= 1 && frame <= 1024) {
      SymbolFrameRecord record = {};
      ReadSymbolFrameRecord(common::CertifiedSymbolUnit(), frame, &record);
    }
  }
  if (!anyLocal) return 0;

  // The local symbols' names and frames in the source store.
  struct Mapped {
    std::string name;
    int frame = -1;
    SymbolFrameRecord record = {};
    int target = 0;
    bool failed = false;
    int mapping[16];
  };
  std::vector<Mapped> symbols(static_cast<size_t>(count));
  DataBaseUnitClose(kCircuitUnit);
  common::MasterData().currentKind = kCircuitKind;
  if (OpenMasterDataFile(kCircuitUnit, run.sourceFolder.c_str(), kCircuitKind, "Radadevo",
                         common::kCircuitSymbolSignature, 0) < 0)
    return 1;
  for (int i = 0; i < count; ++i) {
    Mapped& m = symbols[static_cast<size_t>(i)];
    const int number = list.items[i].symbol_number;
    if (!Local(number)) continue;
    m.name = Name(kCircuitUnit, 1, number);
    GetSymbolFrameNumber(kCircuitUnit, number, &m.frame);
    if (m.frame >= 1 && m.frame <= 1024) ReadSymbolFrameRecord(kCircuitUnit, m.frame, &m.record);
    else m.frame = -1;
  }
  DataBaseUnitClose(kCircuitUnit);
  if (OpenMasterDataFile(kCircuitUnit, run.targetFolder.c_str(), kCircuitKind, "Radadevo",
                         common::kCircuitSymbolSignature, 0) < 0)
    return 1;
  const auto names = TargetNames(kCircuitUnit, kCircuitKind);
  bool failed = false;
  for (int i = 0; i < count; ++i) {
    Mapped& m = symbols[static_cast<size_t>(i)];
    if (!Local(list.items[i].symbol_number)) continue;
    m.target = Find(names, m.name);
    if (m.target < 1) {
      m.failed = true;
      Ask(window, SymbolRemapAsk().missingCircuit, kMissingCircuit, m.name.c_str());
    } else {
      int frame = -1;
      GetSymbolFrameNumber(kCircuitUnit, m.target, &frame);
      if (m.frame < 1 || frame < 1) {
        m.failed = true;
      } else {
        SymbolFrameRecord target = {};
        ReadSymbolFrameRecord(kCircuitUnit, frame, &target);
        const int message = CompareTakeOverFrames(m.record, target, m.mapping);
        if (message) {
          m.failed = true;
          AskFrame(window, message, Name(kCircuitUnit, 2, frame));
        }
      }
    }
    failed |= m.failed;
  }
  if (failed) {
    std::vector<int> status(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
      status[static_cast<size_t>(i)] = symbols[static_cast<size_t>(i)].failed ? 0 : list.items[i].symbol_number;
    ShowDeviceSymbolListBox(window, status);
    DataBaseUnitClose(kCircuitUnit);
    return 1;
  }
  for (int i = 0; i < count; ++i) {
    const Mapped& m = symbols[static_cast<size_t>(i)];
    if (!Local(list.items[i].symbol_number)) continue;
    list.items[i].symbol_number = static_cast<int16_t>(m.target);
    ReorderPointNames(list.items[i], m.mapping);
  }
  DataBaseUnitClose(kCircuitUnit);
  return 0;
}

void TakeOverSingleLineSymbols(HWND window, const SymbolRemapRun& run, int targetUnit, int newType) {
  ReadDeviceSingleLineConnectPoints(run.sourceUnit, run.sourceType);
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  const int count = Clamped(list.count);
  list.count = static_cast<int16_t>(count);
  if (count == 0) return;
  bool anyLocal = false;
  for (int i = 0; i < count; ++i) anyLocal |= Local(list.items[i].symbol_number);
  auto write = [&] {
    if (WriteDeviceSingleLineConnectPoints(targetUnit, newType, 1) >= 0)
      StampMasterDataSignature(window, targetUnit, 5, common::kDeviceSignature);
  };
  if (!anyLocal) {
    write();
    return;
  }
  if (run.certifiedTarget) {
    StrovanBoxQuestion(window, Resources(), kSingleLineIntoCertified, nullptr, 16, 0);
    return;
  }
  std::vector<std::string> sourceNames(static_cast<size_t>(count));
  DataBaseUnitClose(kSingleLineUnit);
  common::MasterData().currentKind = kSingleLineKind;
  if (OpenMasterDataFile(kSingleLineUnit, run.sourceFolder.c_str(), kSingleLineKind, "Egyvonal", kSingleLineSignature,
                         0) < 0)
    return;
  for (int i = 0; i < count; ++i)
    if (Local(list.items[i].symbol_number)) sourceNames[static_cast<size_t>(i)] = Name(kSingleLineUnit, 1, list.items[i].symbol_number);
  DataBaseUnitClose(kSingleLineUnit);
  if (OpenMasterDataFile(kSingleLineUnit, run.targetFolder.c_str(), kSingleLineKind, "Egyvonal", kSingleLineSignature,
                         0) < 0)
    return;
  const auto names = TargetNames(kSingleLineUnit, kSingleLineKind);
  DataBaseUnitClose(kSingleLineUnit);
  // Rebuilt from scratch: the mapped local symbols, and every certified symbol in its place.
  std::unique_ptr<DeviceConnectPointList> rebuilt(new DeviceConnectPointList(list));
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const DeviceConnectPoint& item = list.items[i];
    if (Certified(item.symbol_number)) {
      rebuilt->items[kept++] = item;
      continue;
    }
    if (!Local(item.symbol_number)) continue;
    const std::string& name = sourceNames[static_cast<size_t>(i)];
    const int target = Find(names, name);
    if (target < 1) {
      Ask(window, SymbolRemapAsk().missingSingleLine, kMissingSingleLine, name.c_str());
      continue;
    }
    DeviceConnectPoint& entry = rebuilt->items[kept];
    entry = item;
    entry.symbol_number = static_cast<int16_t>(target);
    const std::string text = SingleLineEntryText(name.c_str(), kept + 1);
    memset(entry.name, 0, sizeof entry.name);
    memcpy(entry.name, text.data(), std::min(text.size(), sizeof entry.name - 1));
    ++kept;
  }
  if (kept == 0) return;
  rebuilt->count = static_cast<int16_t>(kept);
  memcpy(&list, rebuilt.get(), sizeof list);
  write();
}

}  // namespace datora
