// The manufacturer choice of the data lists: [ManufacturerList] read clamped and written only
// where it changed, the chosen kind's database opened first (a maker whose database does not open
// dropped), the makers of a kind sorted with digit runs as numbers, the empty logo and no choice
// outside the certified scope, the scope's edit permission, and the list stamp files.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "hubrix_double.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/ond.h"

namespace listmakers {
namespace {

// WritePrivateProfileStringA creates a missing file but not a missing folder, so SetUp makes both
// levels of this path first.
constexpr char kUserIni[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";

class DataListMakersTest : public testsupport::ModuleFixture {
 protected:
  // The base fixture goes first. The scope and the maker state live outside the test object, so
  // both are put back to their defaults here; otherwise one test's choice would reach the next.
  // The certified scope is the starting point, and tests that need another one set it themselves.
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    table.reset(new QualifiedDataBaseTable());
    // ond gets a bare pointer while the fixture keeps ownership, so the table has to live as long
    // as anything reads it through ond.
    ond->qualified_databases = table.get();
    datascope::Scope() = datascope::ScopeState();
    datascope::Scope().scope = datascope::kScopeQualified;
    DataListMakers() = DataListMakerState();
    hubrix_double::Reset();
  }
  void TearDown() override {
    datascope::Scope() = datascope::ScopeState();
    ModuleFixture::TearDown();
  }
  // The default "(none)" comes back only for a missing key or section, which keeps "never written"
  // apart from "written as an empty text".
  static std::string Get(const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA("ManufacturerList", key, "(none)", text, sizeof text, kUserIni);
    return text;
  }
  void Settings(const char* name, const char* kind) {
    WritePrivateProfileStringA("ManufacturerList", "Name", name, kUserIni);
    WritePrivateProfileStringA("ManufacturerList", "SetType", kind, kUserIni);
  }
  // The maker slots follow the symbol kinds in one flat table, with central kind 3 first. Kind 5,
  // slot 3 is therefore QUALIFIED_SYMBOL_KINDS + 2 * QUALIFIED_MAKER_SLOTS + 3; a kind below 3
  // would land before the maker part.
  void Slot(int kind, int slot, const char* name) {
    QualifiedDataBaseSlot& s = table->slots[QUALIFIED_SYMBOL_KINDS + (kind - 3) * QUALIFIED_MAKER_SLOTS + slot];
    strcpy(s.name, name);
    s.used = 1;
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(DataListMakersTest, TheSettingsAreReadClampedAndWrittenOnlyWhereTheyChanged) {
  Settings("Maker9", "9");
  // A unit number has to be prepared, because the double's own answer is -1 and the maker would be
  // dropped before the clamped kind could be checked.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 20);
  LoadDataListManufacturer();
  EXPECT_EQ(DataListMakers().kindIndex, 6) << "SetType 9 reads as 6";
  EXPECT_STREQ(DataListMakers().maker.name, "Maker9");
  // Unchanged: nothing is written (the keys removed meanwhile stay away).
  WritePrivateProfileStringA("ManufacturerList", nullptr, nullptr, kUserIni);
  // With the section gone, a comparison against the file would find both keys different and write
  // them. The test passes only if saving compares with the values remembered from loading.
  SaveDataListManufacturer();
  EXPECT_EQ(Get("Name"), "(none)");
  EXPECT_EQ(Get("SetType"), "(none)");
  // The kind changed: only SetType is written.
  DataListMakers().kindIndex = 2;
  SaveDataListManufacturer();
  EXPECT_EQ(Get("SetType"), "2");
  EXPECT_EQ(Get("Name"), "(none)");
  strcpy(DataListMakers().maker.name, "Maker10");
  SaveDataListManufacturer();
  EXPECT_EQ(Get("Name"), "Maker10");
}

TEST_F(DataListMakersTest, TheChosenKindOpensFirstAndAMakerWhoseDatabaseFailsIsDropped) {
  Settings("Maker9", "2");
  // The answer is prepared under the function name and the maker name together, so it stands for
  // Maker9 only.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer.Maker9", 21);
  LoadDataListManufacturer();
  const std::vector<hubrix_double::Call> opens = hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer");
  ASSERT_EQ(opens.size(), 6u);
  EXPECT_EQ(opens[0].numbers[1], 4) << "kind index 2 is the central kind 4, opened first";
  for (int i = 1; i <= kMakerKinds; ++i) EXPECT_EQ(DataListMakers().units[i], 21);
  // Entry 0 lies outside the makers' entries 1 to kMakerKinds: it stays 0 while a maker stands and
  // is 1 after the maker was dropped below.
  EXPECT_EQ(DataListMakers().units[0], 0);

  // Resetting discards the prepared answer as well as the recorded calls, so the next opening
  // fails and the count starts again at zero.
  hubrix_double::Reset();
  Settings("Maker8", "3");
  LoadDataListManufacturer();  // the double answers -1: the database does not open
  // The first failure ends the opening; the other kinds are not tried.
  EXPECT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer").size(), 1u);
  EXPECT_EQ(DataListMakers().kindIndex, 0);
  EXPECT_STREQ(DataListMakers().maker.name, "");
  EXPECT_EQ(DataListMakers().units[0], 1);
  SaveDataListManufacturer();
  EXPECT_EQ(Get("Name"), "Maker8") << "what was read is what stands: the fall-back is not written";
}

TEST_F(DataListMakersTest, MakersAreSortedWithDigitRunsAsNumbers) {
  Slot(5, 0, "Maker10");
  Slot(5, 3, "Maker9");
  Slot(5, 7, "Alpha");
  // The argument counts kinds from zero, so 2 reads central kind 5. The stored kindIndex counts
  // from one, where 2 is central kind 4.
  const std::vector<int> slots = CollectManufacturerNames(2);
  // By characters "Maker10" would come before "Maker9", since '1' is below '9'. By number 9
  // precedes 10, giving Alpha, Maker9, Maker10. The result holds slot numbers within the kind, not
  // table indexes.
  EXPECT_EQ(slots, (std::vector<int>{7, 3, 0}));
  EXPECT_TRUE(CollectManufacturerNames(1).empty());
}

TEST_F(DataListMakersTest, OutsideTheCertifiedScopeEveryLogoIsEmptyAndNothingIsChosen) {
  strcpy(DataListMakers().maker.name, "Maker9");
  // A maker name and units are set on purpose, so that the empty logos can come only from the
  // scope and not from a missing choice.
  for (int& u : DataListMakers().units) u = 30;
  for (int scope : {0, 1, 2}) {
    SCOPED_TRACE(scope);
    // The calls are cleared in each round, otherwise the six logos of the earlier scopes would be
    // counted again.
    hubrix_double::Reset();
    datascope::Scope().scope = scope;
    RedrawDataListManufacturerLogos(nullptr);
    const std::vector<hubrix_double::Call> logos = hubrix_double::CallsOf("DrawManufacturerLogoButton");
    ASSERT_EQ(logos.size(), 6u);
    for (const hubrix_double::Call& c : logos) {
      EXPECT_EQ(c.numbers[2], 255) << "the empty logo";
      EXPECT_EQ(c.texts[0], "");
    }
    ChooseManufacturerForKind(nullptr, 2, nullptr);
    ShowManufacturerKindProperty(nullptr, 2);
    EXPECT_TRUE(hubrix_double::CallsOf("GetQualifiedDataBase_Property").empty());
    EXPECT_EQ(DataListMakers().kindIndex, 0);
  }
  hubrix_double::Reset();
  // The same name and units under the certified scope now give the maker's logo, which shows that
  // the scope alone made the difference.
  datascope::Scope().scope = datascope::kScopeQualified;
  RedrawDataListManufacturerLogos(nullptr);
  const std::vector<hubrix_double::Call> logos = hubrix_double::CallsOf("DrawManufacturerLogoButton");
  ASSERT_EQ(logos.size(), 6u);
  EXPECT_EQ(logos[0].numbers[0], 32303);
  EXPECT_EQ(logos[0].numbers[1], 3);
  EXPECT_EQ(logos[0].numbers[2], 2);
  EXPECT_EQ(logos[0].texts[0], "Maker9");
}

TEST_F(DataListMakersTest, TheCertifiedScopeMayAlwaysBeEdited) {
  // Without work permission the workspace refuses editing, while the certified scope still answers
  // 1 and stores that answer in current.
  datascope::Scope().workPermission = 0;
  datascope::Scope().scope = datascope::kScopeWorkspace;
  EXPECT_EQ(ShowScopeEditPermission_Listora(nullptr), 0);
  datascope::Scope().scope = datascope::kScopeQualified;
  EXPECT_EQ(ShowScopeEditPermission_Listora(nullptr), 1);
  EXPECT_EQ(datascope::Scope().current, 1);
}

TEST_F(DataListMakersTest, TheStampFilesAreCopiedOnlyWhenTheFirstIsMissing) {
  strcpy(system.centre_folder, "C:\\Center\\");
  CreateDirectoryA("C:\\Center", nullptr);
  // Each file holds its own name, so a copy under the wrong name would show in the comparison.
  for (const char* f : {"AdatLista_1.Emb", "AdatLista_2.Emb", "Cegjel.Dat"}) root->WriteFile(std::string("Center/") + f, f);
  CreateDirectoryA("C:\\Makers", nullptr);
  InitDataListStampFiles("C:\\Makers\\Maker9\\");  // the list folder made
  for (const char* f : {"AdatLista_1.Emb", "AdatLista_2.Emb", "Cegjel.Dat"})
    EXPECT_EQ(root->ReadFile(std::string("Makers/Maker9/") + f), f);
  EXPECT_NE(GetFileAttributesA("C:\\Makers\\Maker9\\List"), INVALID_FILE_ATTRIBUTES);

  CreateDirectoryA("C:\\Other", nullptr);
  // Only the first stamp file exists here. Its presence alone decides: its content stays, the
  // second file is not fetched and no List folder is made.
  root->WriteFile("Other/AdatLista_1.Emb", "own");
  InitDataListStampFiles("C:\\Other\\");
  EXPECT_EQ(root->ReadFile("Other/AdatLista_1.Emb"), "own");
  EXPECT_EQ(GetFileAttributesA("C:\\Other\\AdatLista_2.Emb"), INVALID_FILE_ATTRIBUTES) << "nothing copied";
  EXPECT_EQ(GetFileAttributesA("C:\\Other\\List"), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace listmakers
