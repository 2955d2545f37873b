// The article-code lookup in the scope's material store and the two record lists.
#include <gtest/gtest.h>

#include <string.h>

#include <drawcore/testing.h>

#include "common/masterdata/element_records.h"
#include "libs/datascope/data_scope.h"
#include "devices/record_lists.h"
#include "../editors/editors_fixture.h"

namespace datoratest {
namespace {

// The lookup loads its index of codes into the shared master data when it needs it, and the record
// lists are shared as well, so the fixture clears them around each test.
class RecordListsTest : public EditorsFixture {
 protected:
  // Materials M1..M3 with the codes "A-1".."A-3".
  void SetUp() override {
    EditorsFixture::SetUp();
    Build(3);
    OpenForWriting();
    for (int m = 1; m <= 3; ++m) AnyagSzamKI(kMaterialUnit, 3, m, ("A-" + std::to_string(m)).c_str());
    CloseStore();
    // An index loaded before the codes were written would not know them; it also has to be absent
    // for the test that expects no loading.
    FreeMaterialIndex();
  }
  void TearDown() override {
    FreeMaterialIndex();
    datora::ClearUsageResults();
    datora::ClearSymbolPageRecords();
    EditorsFixture::TearDown();
  }
};

TEST_F(RecordListsTest, TheGivenMaterialsOwnCodeIsFoundWithoutTheIndex) {
  // The argument works both ways: it brings the material to try first and takes back the one
  // found.
  int material = 2;
  EXPECT_EQ(datora::FindMaterialByArticleCode("A-2", &material), 0);
  EXPECT_EQ(material, 2);
  EXPECT_EQ(common::MasterData().materialIndex, nullptr) << "the index was not loaded";
}

// The scope's graphic symbol table: a folder without "GrfSymbol.Dat" gets the installation's
// default table first, and the host is handed the scope's own file.
TEST_F(RecordListsTest, AScopeWithoutItsSymbolTableGetsTheDefaultBeforeTheHostLoadsIt) {
  root->WriteFile("ZarvoWin32/QmSymbl.dat", "default symbols");
  // The central folder has a table of its own, which must survive; the workspace folder is given
  // none and receives the default.
  root->WriteFile("ZarvoWin32/Center/GrfSymbol.Dat", "central symbols");
  struct Case {
    int scope;
    const char* file;
    const char* content;
  };
  for (const Case& c : {Case{datascope::kScopeWorkspace, "ZarvoWin32/Data/GrfSymbol.Dat", "default symbols"},
                        Case{datascope::kScopeCentral, "ZarvoWin32/Center/GrfSymbol.Dat", "central symbols"}}) {
    SCOPED_TRACE(c.file);
    datora::SetScope(c.scope, false);
    // Set to a scope that neither case uses, so the last check proves that the load has recorded
    // its own.
    datascope::Scope().lastLoaded = datascope::kScopeProject;
    EXPECT_EQ(LoadScopeGrafikSymbolTable(1), 0);
    EXPECT_EQ(root->ReadFile(c.file), c.content);
    std::string windowsPath = std::string("C:\\") + c.file;
    for (char& ch : windowsPath)
      if (ch == '/') ch = '\\';
    EXPECT_EQ(drawcore::LoadedSymbolTable(), windowsPath);
    EXPECT_EQ(datascope::Scope().lastLoaded, c.scope);
  }
  // The scope is shared state, so the workspace is put back.
  datora::SetScope(datascope::kScopeWorkspace, false);
}

TEST_F(RecordListsTest, OtherCodesGoThroughTheIndex) {
  struct Case {
    const char* code;
    int given;
    int result;
    int material;
  };
  // A wrong or zero starting material does not disturb the search. An unknown code gives 1 and
  // sets the material to 0, and "A-" shows that the beginning of a code is not enough.
  const Case cases[] = {{"A-3", 1, 0, 3}, {"A-1", 0, 0, 1}, {"B-9", 2, 1, 0}, {"A-", 0, 1, 0}};
  for (const Case& c : cases) {
    int material = c.given;
    // The lookup reads another store; the 7 is a marker that shows whether the level of the open
    // one came through unchanged.
    common::MasterData().versionLevel = 7;
    EXPECT_EQ(datora::FindMaterialByArticleCode(c.code, &material), c.result) << c.code;
    EXPECT_EQ(material, c.material) << c.code;
    EXPECT_EQ(common::MasterData().versionLevel, 7) << "the open editor's store keeps its level";
  }
  // A certified or manufacturer scope looks nothing up.
  datora::SetScope(datascope::kScopeQualified, false);
  int material = 7;
  // Result 0 with the material untouched: in this scope 0 does not tell that the code exists.
  EXPECT_EQ(datora::FindMaterialByArticleCode("B-9", &material), 0);
  EXPECT_EQ(material, 7);
}

TEST_F(RecordListsTest, AListReadsWhatWasThereAtItsRewindAndEmptyOutputsAtItsEnd) {
  datora::AddUsageResult(1, "-K1 with a long designation", 5, "16A\t1P");
  // The rewind fixes how far the reading goes, so the result added next stays unread until another
  // rewind.
  datora::RewindUsageResults();
  datora::AddUsageResult(2, "-K2", 6, "10A");
  int field = 0, nominal = 0;
  char designation[18], text[63];
  ASSERT_EQ(datora::NextUsageResult(&field, designation, &nominal, text), 1);
  EXPECT_EQ(field, 1);
  // Seventeen characters and the closing zero fill the 18 bytes.
  EXPECT_EQ(std::string(designation), "-K1 with a long d") << "cut to its 18-byte field";
  EXPECT_EQ(nominal, 5);
  EXPECT_STREQ(text, "16A\t1P");
  // At the end the outputs are reset to -1 and empty, so a caller does not keep the previous
  // result's values.
  EXPECT_EQ(datora::NextUsageResult(&field, designation, &nominal, text), 0) << "added after the rewind";
  EXPECT_EQ(field, -1);
  EXPECT_EQ(nominal, -1);
  EXPECT_STREQ(designation, "");
  datora::RewindUsageResults();
  int read = 0;
  while (datora::NextUsageResult(&field, designation, &nominal, text)) ++read;
  // After the second rewind both results are read.
  EXPECT_EQ(read, 2);

  datora::SymbolPageRecord record = {};
  record.value = 7;
  // A byte far into the data shows that the record is kept whole and not just its first fields.
  record.data[1179] = 9;
  datora::AddSymbolPageRecord(record);
  datora::RewindSymbolPageRecords();
  datora::SymbolPageRecord out;
  ASSERT_EQ(datora::NextSymbolPageRecord(&out), 1);
  EXPECT_EQ(out.value, 7);
  EXPECT_EQ(out.data[1179], 9);
  EXPECT_EQ(datora::NextSymbolPageRecord(&out), 0);
  // The end of this list clears the output record too.
  EXPECT_EQ(out.value, 0);
}

}  // namespace
}  // namespace datoratest
