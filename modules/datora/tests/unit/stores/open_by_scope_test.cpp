// The stores of kinds 6 to 10 opened in the current scope, on stores made with the record
// database's own calls: the signature ladder and its version levels, the creation after message
// 202, the read-only scope, the newer store and the refused kinds.
#include <gtest/gtest.h>

#include "cables/cable_editor.h"

#include <fstream>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "shell/master_stores.h"

namespace datoratest {
namespace {

constexpr char kOpenByScopeData[] = "C:\\ZarvoWin32\\Data\\";

class OpenByScopeTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    datora::SetScope(0, false);
    strcpy(datora::State().scopeFolder, kOpenByScopeData);
    ReadDataHandleSettings();
    ShowScopeEditPermission(nullptr);
  }

  // A store of the folder with this signature and header segment count.
  static void MakeStore(const char* base, const char* signature, int headerSegments) {
    const std::string path = std::string(kOpenByScopeData) + base + ".Msf";
    const short levels[] = {2, 16, 16, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(20, path.c_str(), levels), 0);
    ASSERT_GE(DataBaseSetSegmens(20, 0, 1, headerSegments), 0);
    ASSERT_GE(DataBaseNameWrite(20, 0, 1, signature), 0);
    DataBaseUnitClose(20);
  }

  static int HeaderSegments(int unit, int element = 1) {
    int count = -1;
    DataBaseGetSegmens(unit, 0, element, &count, nullptr, 0);
    return count;
  }
};

TEST_F(OpenByScopeTest, CableStoresOfOlderGenerationsOpenWithTheirLevel) {
  struct Case {
    const char* signature;
    int opened;
    int level;
    const char* why;
  };
  const Case cases[] = {
      {"KabelDataBase for Brinvexo STROVAN V9.3", 1, 5, "current"},
      {"KabelDataBase for Brinvexo STROVAN V8.6", 1, 3, "V8.6"},
      {"KabelDataBase for Brinvexo STROVAN V8.0", 1, 1, "V8.0"},
      {"KabelDataBase for Brinvexo STROVAN V9.0", 1, 1, "current with its last digit 0"},
      {"KabelDataBase for Brinvexo STROVAN V6.0", 1, 0, "the V6.0 generation"},
      {"KabelDataBase for Brinvexo STROVAN V7.0", 0, -1, "no rung: message 70"},
  };
  for (const Case& c : cases) {
    std::remove(root->Host("ZarvoWin32/Data/Kabelek.Msf").c_str());
    MakeStore("Kabelek", c.signature, 1);
    hubrix_double::Reset();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);  // the cable editor needs the optical name lists
    common::MasterData().versionLevel = -1;
    EXPECT_EQ(datora::OpenStoreByScope(mainWindow, 7), c.opened) << c.why;
    if (c.level >= 0) {
      EXPECT_EQ(common::MasterData().versionLevel, c.level) << c.why;
    }
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    if (c.opened) {
      EXPECT_TRUE(boxes.empty()) << c.why;
      EXPECT_EQ(datora::CableEditor().unit, 8) << "the cable editor ran on the store: " << c.why;
    } else {
      ASSERT_EQ(boxes.size(), 1u) << c.why;
      EXPECT_EQ(boxes[0].numbers[2], 70);
      EXPECT_EQ(DataBaseUnitClose(8), -TABULON_ERROR_NOT_OPEN) << "the unit was closed";
    }
    EXPECT_EQ(datora::State().openKind, datora::kNoEditor);
  }
  // A terminal store with its current signature's last digit 0 has no such rung.
  MakeStore("Sorkapoc", "SwichPointDataBase for Brinvexo STROVAN V9.0", 1);
  EXPECT_EQ(datora::OpenStoreByScope(mainWindow, 8), 0);
}

TEST_F(OpenByScopeTest, AMissingStoreIsCreatedAfterTheQuestion) {
  struct Case {
    int kind;
    const char* base;
    int unit;
    int headerSegments;
    std::vector<int> capacities;
  };
  const Case cases[] = {{7, "Kabelek", 8, 1, {1, 128, 8192}},
                        {6, "Keszulek", 2, 3, {129, 512, 2048, 8192, 16000}},
                        {9, "Anyagok", 10, 1, {1, 64, 2048, 8192}},
                        {10, "Radadevo", 4, 1, {2, 2048, 1024}}};
  for (const Case& c : cases) {
    hubrix_double::Reset();
    standin::ui::AnswerNextBox(IDYES, std::string("#202 ") + c.base);
    EXPECT_EQ(datora::OpenStoreByScope(mainWindow, c.kind), 1) << c.base;
    EXPECT_TRUE(Boxes().empty()) << "the missing store is asked about, not reported";
    const std::string path = std::string(kOpenByScopeData) + c.base + ".Msf";
    ASSERT_GE(DataBaseUnitOpen(c.unit, path.c_str(), 0), 0) << c.base;
    char name[65] = {0};
    DataBaseNameRead(c.unit, 0, 1, name, 64);
    EXPECT_STREQ(name, datora::FindStoreKind(c.kind)->signature);
    EXPECT_EQ(HeaderSegments(c.unit), c.headerSegments) << c.base;
    std::vector<int> capacities;
    for (int level = 0; level < static_cast<int>(c.capacities.size()); ++level) {
      int capacity = 0;
      GetHiearcElems(c.unit, level, &capacity);
      capacities.push_back(capacity);
    }
    EXPECT_EQ(capacities, c.capacities) << c.base;
    if (c.kind == 10) {
      EXPECT_EQ(HeaderSegments(c.unit, 2), 2) << "the box devices' element 2";
    }
    DataBaseUnitClose(c.unit);
    EXPECT_EQ(ond->edit_permission, 1);
    EXPECT_EQ(host->plan_writable, 1);
  }
  EXPECT_EQ(datora::LastStateFilePath(), std::string(kOpenByScopeData) + "Radadevo.Sta");
}

TEST_F(OpenByScopeTest, NoAnswersNoStoreAndAReadOnlyScopeAsksNothing) {
  standin::ui::AnswerNextBox(IDNO, "#202 Kabelek");
  EXPECT_EQ(datora::OpenStoreByScope(mainWindow, 7), 0);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1);
  HostIni("DataHandle", "Work", "0");
  ReadDataHandleSettings();
  ShowScopeEditPermission(nullptr);
  EXPECT_EQ(datora::OpenStoreByScope(mainWindow, 7), 0);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1) << "no second question";
  EXPECT_FALSE(std::ifstream(root->Host("ZarvoWin32/Data/Kabelek.Msf")).good());
}

TEST_F(OpenByScopeTest, AStoreOfANewerProgramOpensReadOnly) {
  for (int segments : {3, 12, 13}) {
    std::remove(root->Host("ZarvoWin32/Data/Keszulek.Msf").c_str());
    MakeStore("Keszulek", "AparatDataBase for Brinvexo STROVAN V9.3", segments);
    ond->edit_permission = 0;
    host->plan_writable = 0;
    ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 6), 1);
    // An empty fifth segment carries no sign-in record: no sign-in is asked.
    const int expected = segments > 12 ? 0 : 1;
    EXPECT_EQ(ond->edit_permission, expected) << segments;
    EXPECT_EQ(host->plan_writable, expected) << segments;
  }
}

TEST_F(OpenByScopeTest, KindsOutsideSixToTenAndBoxDevicesOfMakersAreRefused) {
  EXPECT_EQ(datora::OpenStoreByScope(mainWindow, 5), 0);
  EXPECT_EQ(datora::OpenStoreByScope(mainWindow, 11), 0);
  datora::SetScope(3, false);
  EXPECT_EQ(datora::OpenStoreByScope(mainWindow, 10), 0);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
  EXPECT_EQ(hubrix_double::CountOf("SetQualifiedDataBaseType_Manufacturer"), 0);
}

}  // namespace
}  // namespace datoratest
