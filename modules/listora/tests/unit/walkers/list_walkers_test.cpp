// The master-database walkers: which records and empty branches reach the operation and are
// counted, the longest lists walked, the run's continue flag stopping a walk with every unit it
// opened closed, and the scope's databases: their signatures, and in the manufacturer scope the
// maker's units (above 16 only, never closed).
#include <stdint.h>
#include <string.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "libs/listmakers/data_list_makers.h"
#include "master_data_stores.h"
#include "records/ond.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace listoratest {
namespace {

// Runs the walkers over small stores and notes each index they hand to an operation, along with
// the count they keep. The operations are plain functions without state of their own, so the
// indexes go into one static vector that has to be emptied before each walk. Most cases call a
// walker directly on an open unit. The later tests go through the calls that find and open the
// databases themselves, and there the signature, the scope and the closing of units matter.
std::vector<int>& WalkHanded() {
  static std::vector<int> handed;
  return handed;
}
void RecordHandOver(int index) { WalkHanded().push_back(index); }
// Stops the run at the first record.
void StopAtFirst(int index) {
  WalkHanded().push_back(index);
  // Cleared after the index is noted, so a walk that heeds the flag hands over exactly one.
  common::Module().ond->OperationRunFlag = 0;
}
// Asks for the lost space only to see whether the call fails, which it does with a negative result
// on a closed unit; the sizes are not used.
bool WalkUnitOpen(int unit) {
  long lost = 0, size = 0;
  return DataBaseGetLostSpace(unit, &lost, &size) >= 0;
}

class ListWalkers : public MasterDataStores {
 public:
  using MasterDataStores::List;

 protected:
  void SetUp() override {
    MasterDataStores::SetUp();
    // The vector outlives a test, and the run flag may have been cleared by the test before.
    WalkHanded().clear();
    ond->OperationRunFlag = 1;
  }
  // A new store of the data folder (the device stores keep their main groups on level 0 too).
  void FreshStore(const char* base) {
    const std::string path = std::string("C:\\ZarvoWin32\\Data\\") + base + ".Msf";
    // An earlier case may have left a store of the same name, and its lists must not be found in
    // the new one.
    DeleteFileA(path.c_str());
    const short levels[] = {8, 8, 8, 8, 8, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(unit, path.c_str(), levels), 0);
  }
  // A store of the data folder with its signature, as the walkers open it, on the unit given.
  void SignedStore(int on, const listora::ListDatabase& db) {
    // Sets the fixture's unit, which FreshStore and List work on. The store stays open afterwards,
    // so the caller closes it.
    unit = on;
    FreshStore(db.baseName);
    ASSERT_GE(DataBaseNameWrite(unit, 0, 1, db.signature), 0);
  }
};

TEST_F(ListWalkers, WhatReachesTheOperationAndIsCounted) {
  struct Case {
    const char* what;
    const char* base;
    std::function<void(ListWalkers&)> make;
    void (*walk)(int, listora::RecordOperation);
    // An index is the place in the list of the deepest level; -1 stands for a branch that has no
    // such list.
    std::vector<int> handed;
    int count;
  } cases[] = {
      {"a material group without subgroups", "Anyagok",
       [](ListWalkers& t) { t.List(0, 1, "Material_V10.0", 47, {{2, "Empty group"}}); }, listora::WalkMaterials, {-1},
       1},
      {"a subgroup without materials and one with two", "Anyagok",
       [](ListWalkers& t) {
         t.List(0, 1, "Material_V10.0", 47, {{2, "Ducts"}});
         // "None" is handed over as -1, then A and B of "Two" as 0 and 1, which makes 3 records.
         t.List(1, 2, "Material_V10.0", 47, {{3, "None"}, {4, "Two"}});
         t.List(2, 4, "Material_V10.0", 47, {{5, "A"}, {6, "B"}});
       },
       listora::WalkMaterials, {-1, 0, 1}, 3},
      {"a device type of element 0", "Keszulek",
       [](ListWalkers& t) {
         t.List(0, 1, "NameList_V10.0", 39, {{2, "Main"}});
         t.List(0, 2, "NameList_V10.0", 39, {{3, "Group"}});
         t.List(1, 3, "NameList_V10.0", 39, {{4, "Device"}});
         // "Zero" has element 0 and is passed over, but it keeps its place: T1 is handed over as
         // 1, not 0, and the count is 1.
         t.List(2, 4, "TypeList_V10.0", 43, {{0, "Zero"}, {5, "T1"}}, false);
       },
       listora::WalkDevices, {1}, 1},
      {"a device without types", "Keszulek",
       [](ListWalkers& t) {
         t.List(0, 1, "NameList_V10.0", 39, {{2, "Main"}});
         t.List(0, 2, "NameList_V10.0", 39, {{3, "Group"}});
         t.List(1, 3, "NameList_V10.0", 39, {{4, "Device"}});
       },
       listora::WalkDevices, {-1}, 1},
      {"a main group without groups and a group without devices", "Keszulek",
       [](ListWalkers& t) {
         // "Main" has no groups and the group under "Other" no devices. Neither is handed over or
         // counted: for devices, a -1 comes only from a device without types.
         t.List(0, 1, "NameList_V10.0", 39, {{2, "Main"}, {6, "Other"}});
         t.List(0, 6, "NameList_V10.0", 39, {{3, "Group"}});
       },
       listora::WalkDevices, {}, 0},
      {"a cable type without cables", "Kabelek",
       [](ListWalkers& t) { t.List(0, 1, "CableType_V10.0", 31, {{2, "NYY"}}); }, listora::WalkCables, {-1}, 1},
      {"a terminal group without types and a type without terminals", "Sorkapoc",
       [](ListWalkers& t) {
         // Here both levels count: "Empty" without types gives one -1 and "UK 5" without terminals
         // the other.
         t.List(0, 1, nullptr, 23, {{2, "Empty"}, {3, "Rail"}});
         t.List(1, 3, nullptr, 23, {{4, "UK 5"}});
       },
       listora::WalkTerminals, {-1, -1}, 2},
  };
  for (const Case& c : cases) {
    FreshStore(c.base);
    c.make(*this);
    WalkHanded().clear();
    c.walk(unit, RecordHandOver);
    EXPECT_EQ(WalkHanded(), c.handed) << c.what;
    EXPECT_EQ(listora::WalkState().recordCount, c.count) << c.what;
    // The count pass counts alike and hands nothing over.
    c.walk(unit, nullptr);
    EXPECT_EQ(listora::WalkState().recordCount, c.count) << c.what << ", counted";
    DataBaseUnitClose(unit);
  }
}

TEST_F(ListWalkers, AListLongerThanItsLargestCountIsWalkedToThatCount) {
  FreshStore("Kabelek");
  std::vector<std::pair<int, std::string>> types;
  for (int i = 0; i < 200; ++i) types.push_back({i + 2, "T" + std::to_string(i)});
  const int tagLength = static_cast<int>(strlen("CableType_V10.0")) + 1;
  // The buffer holds the tag with its zero, 16 bytes, then records of 31: two bytes of element
  // number and the name from the third on. Record 1 starts at 16 + 31 = 47.
  std::vector<char> buffer(static_cast<size_t>(tagLength + 201 * 31), 0);
  memcpy(buffer.data(), "CableType_V10.0", static_cast<size_t>(tagLength));
  for (size_t i = 0; i < types.size(); ++i) {
    const int16_t element = static_cast<int16_t>(types[i].first);
    memcpy(buffer.data() + tagLength + i * 31, &element, sizeof element);
    strcpy(buffer.data() + tagLength + i * 31 + 2, types[i].second.c_str());
  }
  ASSERT_GE(DataNameListKI_Version(unit, 0, 31, buffer.data(), 1, 200, "CableType_V10.0", tagLength), 0);
  listora::WalkCables(unit, nullptr);
  // Each type has no cables and so counts as one record; of the 200 only the first 128 are walked.
  EXPECT_EQ(listora::WalkState().recordCount, 128);
}

TEST_F(ListWalkers, AStoppedDeviceWalkClosesEveryUnitItOpened) {
  SignedStore(2, listora::kDeviceDatabase);
  List(0, 1, "NameList_V10.0", 39, {{2, "Main"}});
  List(0, 2, "NameList_V10.0", 39, {{3, "Group"}});
  List(1, 3, "NameList_V10.0", 39, {{4, "Device"}, {5, "Second"}});
  // Closed because the walk opens the device store on this unit itself.
  DataBaseUnitClose(2);
  for (const listora::ListDatabase* symbols :
       {&listora::kCircuitSymbolDatabase, &listora::kSingleLineDatabase, &listora::kArrangementDatabase}) {
    SignedStore(symbols->unit, *symbols);
    DataBaseUnitClose(symbols->unit);
  }
  WalkDeviceDataBase(StopAtFirst);
  // Neither device has types, so the first gives -1 and clears the run flag.
  EXPECT_EQ(WalkHanded(), std::vector<int>{-1}) << "the second device is not reached";
  for (int u : {2, 4, 5, 6}) EXPECT_FALSE(WalkUnitOpen(u)) << "unit " << u;

  // Without the symbol stores an operation gets nothing; a count pass needs none of them.
  DeleteFileA("C:\\ZarvoWin32\\Data\\Elrendez.Msf");
  // The stopped walk left the flag at 0, which would also keep the next walk from handing anything
  // over.
  ond->OperationRunFlag = 1;
  WalkHanded().clear();
  WalkDeviceDataBase(RecordHandOver);
  EXPECT_TRUE(WalkHanded().empty());
  EXPECT_EQ(CountDeviceRecords(), 2);
  // The device store and the symbol stores on 4 and 5 must be closed again even though the walk
  // could not begin.
  for (int u : {2, 4, 5}) EXPECT_FALSE(WalkUnitOpen(u)) << "unit " << u;
}

TEST_F(ListWalkers, AStoreOfAnotherSignatureIsNotWalked) {
  unit = listora::kCableDatabase.unit;
  FreshStore("Kabelek");
  // Written where the right signature would stand. The list below holds one type, so a walk would
  // count 1 and the 0 shows that none took place.
  DataBaseNameWrite(unit, 0, 1, "MaterialDataBase for Brinvexo STROVAN V9.3");
  List(0, 1, "CableType_V10.0", 31, {{2, "NYY"}});
  DataBaseUnitClose(unit);
  EXPECT_EQ(CountCableRecords(), 0);
  EXPECT_FALSE(WalkUnitOpen(listora::kCableDatabase.unit));
}

TEST_F(ListWalkers, TheManufacturerScopeWalksTheMakersUnitWhenItIsUsable) {
  const int makerUnit = 20;
  SignedStore(makerUnit, listora::kCableDatabase);
  List(0, 1, "CableType_V10.0", 31, {{2, "NYY"}, {3, "NYM"}});
  listora::Shell().choice.scope = 3;
  listmakers::DataListMakers().units[4] = 12;
  EXPECT_EQ(CountCableRecords(), 0) << "a unit of 12 is no maker database";
  // 20 is above 16, so the same call now walks the maker's store and counts its two types.
  listmakers::DataListMakers().units[4] = makerUnit;
  EXPECT_EQ(CountCableRecords(), 2);
  EXPECT_TRUE(WalkUnitOpen(makerUnit)) << "the maker's unit stays open";
  DataBaseUnitClose(makerUnit);
}

}  // namespace
}  // namespace listoratest
