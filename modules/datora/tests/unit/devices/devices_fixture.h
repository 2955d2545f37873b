// The setting of the device editor's tests: the editors' setting with an empty device store in
// the workspace's data folder, made with the module's own creation, the editor run as button
// 1106 runs it, and read-backs of the store.
#pragma once

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <tabulon.h>

#include "../editors/editors_fixture.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_records.h"
#include "devices/device_tree.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {

// A symbol of a test store: its name and the points of its frame (the frame -5..5 by -10..10).
struct SymbolShape {
  const char* name;
  std::vector<std::pair<float, float>> points;
};

constexpr char kDeviceStore[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";
constexpr char kDeviceState[] = "C:\\ZarvoWin32\\Data\\Keszulek.Sta";
constexpr int kDeviceUnit = 2;

// The device store opened for writing on its unit.
inline bool OpenDeviceStoreForWriting() { return DataBaseUnitOpen(kDeviceUnit, kDeviceStore, 1) >= 0; }
// A kill test of a writer of the device store: children killed in turn, child i
// (i * 15013) % 90000 us after its round 1 + i % 3 began. Each child opens the store for writing
// at its first round and calls write(n) round after round, its first n 1000 past the child
// before's; check() looks at the store after each kill.
inline void KillDeviceStoreWriters(int children, bool (*write)(int), void (*check)()) {
  int next = 1;
  for (int i = 0; i < children; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 15013) % 90000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started =
        testsupport::KillWhileWriting(RoundsOnceOpened(OpenDeviceStoreForWriting, write), 1 + i % 3, pause, next);
    next += 1000;
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    check();
  }
}

class DevicesFixture : public EditorsFixture {
 public:
  void SetUp() override {
    EditorsFixture::SetUp();
    datora::DeviceTree() = datora::DeviceTreeState();
    common::MasterData().currentKind = 6;
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    MakeDataFolderStore(kDeviceUnit, "Keszulek", levels, common::kDeviceSignature);
  }
  void TearDown() override {
    CloseUnits({kDeviceUnit});
    EditorsFixture::TearDown();
  }
  // The editor with the actions played in "KeszulekBox"; `then` queues the dialogs it opens.
  void RunDevices(const std::vector<standin::ui::ControlAction>& actions, const std::function<void()>& then = nullptr,
                  INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("KeszulekBox", button, actions);
    if (then) then();
    ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 6), 1);
  }
  // Through the editor's buttons: main group, group, the device name "Kismegszakító" with the
  // labels given and its type "B16".
  void MakeBreakerType(const char* label1 = "In", const char* label2 = "P\xf3lus") {
    std::vector<standin::ui::ControlAction> steps = {standin::ui::ClickOn(1603), standin::ui::ClickOn(1303),
                                                     standin::ui::ClickOn(1623)};
    if (label1) steps.push_back(standin::ui::TypeText(1628, label1));
    if (label2) steps.push_back(standin::ui::TypeText(1629, label2));
    steps.push_back(standin::ui::ClickOn(1634));
    RunDevices(steps, [] {
      Name("Kapcsol\xf3k");
      Name("Megszak\xedt\xf3k");
      Name("Kismegszak\xedt\xf3");
      Name("B16");
    });
  }
  // A symbol store of the kind in the workspace with the symbols 1.. and a frame of its own each.
  // A certified store is made on its own unit under another name and left open.
  static void MakeSymbolStore(int kind, const std::vector<SymbolShape>& symbols, int certifiedUnit = 0) {
    const datora::StoreKind* kindStore = datora::FindStoreKind(kind);
    datora::StoreKind own = *kindStore;
    datora::StoreKind* store = &own;
    if (certifiedUnit) {
      own.unit = certifiedUnit;
      own.baseName = "Minositett";
    }
    ASSERT_GE(CreateMasterDataFile(store->unit, datora::State().scopeFolder, store->baseName, store->levels,
                                   store->signature),
              0);
    std::vector<SymbolListItem> list;
    for (size_t i = 0; i < symbols.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      SymbolListItem item = {};
      item.number = static_cast<int16_t>(number);
      strcpy(item.name, symbols[i].name);
      list.push_back(item);
      ASSERT_GE(DataBaseNameWrite(store->unit, 1, number, symbols[i].name), 0);
      int16_t frameNumber = static_cast<int16_t>(number);
      ASSERT_GE(DataBaseJellemzoWrite(store->unit, 1, number, &frameNumber, 1), 0);
      SymbolFrameRecord frame = {};
      frame.connectPointCount = static_cast<int16_t>(symbols[i].points.size());
      for (int v = 0; v < 4; ++v) {
        frame.frame.left[v] = -5;
        frame.frame.lower[v] = -10;
        frame.frame.right[v] = 5;
        frame.frame.upper[v] = 10;
      }
      for (size_t k = 0; k < symbols[i].points.size(); ++k) {
        frame.connectPoints[k].position[0][0] = symbols[i].points[k].first;
        frame.connectPoints[k].position[0][1] = symbols[i].points[k].second;
        frame.connectPoints[k].name[0] = {symbols[i].points[k].first + 2, symbols[i].points[k].second, 0, 0};
      }
      ASSERT_EQ(EnsureElementSegments(store->unit, 2, number, 1), 0);
      ASSERT_GE(DataBaseSegmensWrite(store->unit, 2, number, 1, &frame, sizeof frame), 0);
    }
    int16_t count = static_cast<int16_t>(list.size());
    ASSERT_GE(DataBaseJellemzoWrite(store->unit, 0, 1, &count, 1), 0);
    ASSERT_EQ(EnsureElementSegments(store->unit, 0, 1, 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(store->unit, 0, 1, 1, list.data(), static_cast<int>(list.size() * sizeof list[0])),
              0);
    if (!certifiedUnit) DataBaseUnitClose(store->unit);
  }
  static void OpenDevicesForReading() { ASSERT_GE(DataBaseUnitOpen(kReadUnit, kDeviceStore, 0), 0); }
  static void OpenDevicesForWriting() { ASSERT_GE(DataBaseUnitOpen(kDeviceUnit, kDeviceStore, 1), 0); }
  static std::string StoredName(int level, int element) {
    char name[80] = {0};
    if (DataBaseNameRead(kReadUnit, level, element, name, sizeof name) < 0) return "<none>";
    return name;
  }
  // A name list's entries as "element:name".
  static std::vector<std::string> ListOf(int level, int element, int entryBytes, int tagBytes = 15) {
    const std::string list = Segment(level, element, 1);
    std::vector<std::string> out;
    for (size_t at = static_cast<size_t>(tagBytes); at + static_cast<size_t>(entryBytes) <= list.size();
         at += static_cast<size_t>(entryBytes)) {
      int16_t number = 0;
      memcpy(&number, list.data() + at, 2);
      out.push_back(std::to_string(number) + ":" + std::string(list.c_str() + at + 2));
    }
    return out;
  }
  // A tree built with the editor's own element operations on the open unit: main groups, each with
  // groups, each with device names (names "M1".., "G1".., "N1".. unless given).
  static void BuildTree(const std::vector<std::vector<int>>& shape) {
    OpenDevicesForWriting();
    datora::DeviceTreeState& t = datora::DeviceTree();
    datora::DeviceNameList lists[3] = {};
    t.unit = kDeviceUnit;
    t.mainGroups = &lists[0];
    t.groups = &lists[1];
    t.names = &lists[2];
    int groupNo = 0, nameNo = 0;
    for (size_t m = 0; m < shape.size(); ++m) {
      const int main = datora::CreateDeviceElement(datora::kMainGroups, 1);
      ASSERT_GE(main, 2);
      const std::string mainName = "M" + std::to_string(m + 1);
      DataBaseNameWrite(kDeviceUnit, 0, main, mainName.c_str());
      datora::AppendDeviceEntry(datora::kMainGroups, main, mainName.c_str());
      memset(&lists[1], 0, sizeof lists[1]);
      t.counts[datora::kDeviceGroups] = 0;
      t.selection.mainGroup = static_cast<int16_t>(main);
      for (int names : shape[m]) {
        const int group = datora::CreateDeviceElement(datora::kDeviceGroups, main);
        const std::string groupName = "G" + std::to_string(++groupNo);
        DataBaseNameWrite(kDeviceUnit, 1, group, groupName.c_str());
        datora::AppendDeviceEntry(datora::kDeviceGroups, group, groupName.c_str());
        memset(&lists[2], 0, sizeof lists[2]);
        t.counts[datora::kDeviceNames] = 0;
        t.selection.group = static_cast<int16_t>(group);
        for (int n = 0; n < names; ++n) {
          const int name = datora::CreateDeviceElement(datora::kDeviceNames, group);
          const std::string nameText = "N" + std::to_string(++nameNo);
          DataBaseNameWrite(kDeviceUnit, 2, name, nameText.c_str());
          datora::AppendDeviceEntry(datora::kDeviceNames, name, nameText.c_str());
        }
        ASSERT_GE(datora::WriteDeviceList(datora::kDeviceNames), 0);
      }
      ASSERT_GE(datora::WriteDeviceList(datora::kDeviceGroups), 0);
    }
    ASSERT_GE(datora::WriteDeviceList(datora::kMainGroups), 0);
    DataBaseUnitClose(kDeviceUnit);
    datora::DeviceTree() = datora::DeviceTreeState();
  }
};

}  // namespace datoratest
