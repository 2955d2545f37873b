// The cable editor on the certified manufacturer databases: another maker's database chosen in the
// scope list is opened in the editor's place, its types listed and its versions checked; a database
// that cannot be opened ends the editor.
#include <gtest/gtest.h>

#include <memory>

#include <hubrix/qualified.h>

#include "cable_fixture.h"
#include "records/ond.h"

namespace datoratest {
namespace {

using namespace cabletest;

constexpr int kMakerGroup = 6;
constexpr int kChosenUnit = 20;
constexpr int kEmptyUnit = 21;

class CableScopeSwitchTest : public CableEditorTest {
 public:
  void SetUp() override {
    CableEditorTest::SetUp();
    // The workspace store gets type "T" from the editor; opened as unit 20 it stands for maker
    // Beta's database.
    BuildType({"3x1.5"});
    table = std::make_unique<QualifiedDataBaseTable>();
    memset(table.get(), 0, sizeof *table);
    Maker(2, "Alpha");
    Maker(5, "Beta");
    table->kinds[kMakerGroup].qualified = 1;
    table->kinds[kMakerGroup].selected = 2;
    ond->qualified_databases = table.get();
    hubrix_double::SetResult("GetFromModul_Manufacturer", kMakerGroup);
    datora::SetScope(3, false);
    // The editor starts on Alpha's database, here a unit with nothing open.
    common::MasterData().currentUnit = kEmptyUnit;
  }
  void TearDown() override {
    ond->qualified_databases = nullptr;
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(kChosenUnit);
    CableEditorTest::TearDown();
  }
  void Maker(int slot, const char* name) {
    QualifiedDataBaseSlot& s = table->slots[QUALIFIED_SYMBOL_KINDS + (kMakerGroup - 3) * 48 + slot];
    strcpy(s.name, name);
    s.used = 1;
  }
  static int TypeRows(HWND dialog) { return static_cast<int>(SendDlgItemMessageA(dialog, 1203, LB_GETCOUNT, 0, 0)); }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(CableScopeSwitchTest, AnotherMakersDataBaseIsOpenedListedAndChecked) {
  ASSERT_GE(DataBaseUnitOpen(kChosenUnit, kCableStore, 0), 0);
  hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", kChosenUnit);
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
  int before = -1, after = -1;
  standin::ui::AnswerNextDialog("KabelekBox", IDCANCEL,
                                {RunCode([&](HWND d) { before = TypeRows(d); }),
                                 standin::ui::PickRowText(1111, "Beta"),
                                 RunCode([&](HWND d) { after = TypeRows(d); })});
  ASSERT_EQ(datora::OpenCableEditor(mainWindow), 1);
  EXPECT_EQ(before, 0) << "Alpha's database has no types";
  EXPECT_EQ(after, 1) << "Beta's type";
  const std::vector<hubrix_double::Call> reopened = hubrix_double::CallsOf("ReOpenQualifiedDataBase_Manufacturer");
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_EQ(reopened[0].numbers[0], kMakerGroup);
  EXPECT_EQ(reopened[0].numbers[1], 5);
  EXPECT_EQ(reopened[0].numbers[2], 1) << "write access asked";
  bool checked = false;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("CheckQualifiedPlanVersions"))
    if (c.numbers.size() == 4 && c.numbers[3] == kChosenUnit) checked = true;
  EXPECT_TRUE(checked) << "the versions of the chosen database checked";
  EXPECT_EQ(common::MasterData().currentUnit, kChosenUnit);
}

TEST_F(CableScopeSwitchTest, ADataBaseThatDoesNotOpenEndsTheEditor) {
  hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", -1);
  // OK would end it with 1.
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {standin::ui::PickRowText(1111, "Beta")});
  datora::OpenCableEditor(mainWindow);
  std::string ended;
  for (const standin::ui::Event& e : standin::ui::Events())
    if (e.name == "KabelekBox") ended = std::to_string(e.answer);
  EXPECT_EQ(ended, "0") << "ended by the failed switch, not by the script's OK";
}

}  // namespace
}  // namespace datoratest
