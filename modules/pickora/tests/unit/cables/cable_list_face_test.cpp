// The cable picker's list face over the project's cable store: the caller's core count as an
// exact or at-least filter, a choice with its core names and position file, a type without
// constructions that cannot be chosen, and the rows the optical filter leaves.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <hubrix_double.h>
#include <tabulon.h>

#include "cable_store_fixture.h"
#include "cables/cable_list_rows.h"
#include "frame/list_fill.h"
#include "cables/cable_picker.h"
#include "list_face_helpers.h"
#include "pickora_fixture.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

constexpr int kUnit = 12;
constexpr int kProject = 0x02;
constexpr int kOrMore = 0x400;
const char kFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\";

void WaitForFill() { PumpWhile(pickora::CableListBusy); }

// The rows shown by their most precise name.
std::string Rows(HWND dialog) {
  return ShownRowNames(dialog, 1651, pickora::CableSlots(), [](const pickora::CableListRow& r) {
    return r.construction >= 1 ? r.constructionName : r.typeName;
  });
}

std::string Text(HWND dialog, int id) {
  char text[64] = {0};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

class CableListFaceTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    EnterDemoProject();
    BuildCableStore(kUnit, kFolder);
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
  }
  void TearDown() override {
    DataBaseUnitClose(kUnit);
    pickora::ClearCableSlots();
    PickoraFixture::TearDown();
  }
  struct Outputs {
    int16_t type = 5, construction = 0;
    int cores = 0;
    char typeName[25] = "old", constructionName[25] = "old";
    char coreNames[126 * 32];
    uint8_t optical[54];
    Outputs() {
      memset(coreNames, 'x', sizeof coreNames);
      memset(optical, 'x', sizeof optical);
    }
  };
  int Pick(Outputs& o, int flags = kProject) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    return SetKabelTipus(mainWindow, &o.type, &o.construction, &o.cores, o.typeName, o.constructionName, o.coreNames,
                         o.optical, flags, nullptr);
  }
  static bool StoreOpen() {
    int16_t ignored = 0;
    return DataBaseJellemzoRead(kUnit, 0, 1, &ignored, 1) >= 0;
  }
};

TEST_F(CableListFaceTest, AnExactCoreCountOffersOnlyThoseCablesAndTheChoiceCarriesItsCores) {
  table->kinds[pickora::kCableMakerKind].select = 0;
  std::string rows, count;
  standin::ui::AnswerNextDialog("ListasKabelKivalasztas_Box", IDOK,
                                {RunCode([&](HWND d) {
                                   WaitForFill();
                                   // Every row, the scope combo and the cores are drawn once.
                                   RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                   rows = Rows(d);
                                   count = Text(d, 32105);
                                 }),
                                 PickRow(1651, 0), ClickOn(IDOK)});
  Outputs o;
  o.cores = 3;
  ASSERT_EQ(Pick(o), 1);
  EXPECT_EQ(rows, "3x1.5");
  EXPECT_EQ(count, "3");
  EXPECT_EQ(o.type, 1);
  EXPECT_EQ(o.construction, 1);
  EXPECT_EQ(o.cores, 3);
  EXPECT_STREQ(o.coreNames, "BK");
  for (int i = 0; i < 32; ++i) EXPECT_EQ(o.coreNames[32 + i], 0) << "the empty second core name is left zero";
  EXPECT_STREQ(o.coreNames + 64, "GY");
  EXPECT_EQ(table->kinds[pickora::kCableMakerKind].select, 0) << "the kind's face is put back";
  EXPECT_FALSE(StoreOpen()) << "no cable store stays open";
  const std::string state = root->ReadFile("ZarvoWin32/Projects/Demo.All/Kabelek.Sta");
  ASSERT_EQ(state.size(), 55u);
  int16_t construction = 0;
  memcpy(&construction, state.data() + 3, 2);
  EXPECT_EQ(construction, 1);
}

TEST_F(CableListFaceTest, AnAtLeastCoreCountShowsItsArrowAndACancelClearsEverything) {
  std::string rows, count;
  standin::ui::AnswerNextDialog("ListasKabelKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   WaitForFill();
                                   rows = Rows(d);
                                   count = Text(d, 32105);
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  o.cores = 4;
  EXPECT_EQ(Pick(o, kProject | kOrMore), 0);
  EXPECT_EQ(rows, "5x2.5");
  EXPECT_EQ(count, "4->");
  EXPECT_EQ(o.type, -1);
  EXPECT_EQ(o.construction, -1);
  EXPECT_EQ(o.cores, -1);
  EXPECT_STREQ(o.typeName, "");
  EXPECT_EQ(o.coreNames[0], 0);
  EXPECT_EQ(o.optical[0], 0);
  EXPECT_FALSE(StoreOpen());
  EXPECT_EQ(ond->OperationRunFlag, 0);
}

// The fields above the rows and above the cores follow their lists' columns.
TEST_F(CableListFaceTest, TheFieldsOverTheColumnsFollowTheirWidths) {
  int construction = 0, coreName = 0;
  standin::ui::AnswerNextDialog("ListasKabelKivalasztas_Box", IDCANCEL, {RunCode([&](HWND d) {
                                  WaitForFill();
                                  construction = MovedByWiderColumn(d, 1651, 1, 32104);
                                  coreName = MovedByWiderColumn(d, 1652, 0, 32122);
                                })});
  table->kinds[pickora::kCableMakerKind].select = 1;
  Outputs o;
  Pick(o);
  EXPECT_EQ(construction, 40);
  EXPECT_EQ(coreName, 40);
}

TEST_F(CableListFaceTest, ATypeWithoutConstructionsIsListedButCannotBeChosen) {
  table->kinds[pickora::kCableMakerKind].select = 1;
  std::string rows, construction;
  bool okEnabled = true;
  standin::ui::AnswerNextDialog("ListasKabelKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   WaitForFill();
                                   rows = Rows(d);
                                 }),
                                 PickRow(1651, 2), RunCode([&](HWND d) {
                                   construction = Text(d, 32104);
                                   okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0;
                                   SendMessageA(d, WM_COMMAND, IDOK, 0);
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(rows, "3x1.5,5x2.5,URES");
  EXPECT_EQ(construction, "(48x?.?mm2)");
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(o.construction, -1);
}

HANDLE& FillGate() {
  static HANDLE gate = nullptr;
  return gate;
}
void HoldFill() { WaitForSingleObject(FillGate(), INFINITE); }

TEST_F(CableListFaceTest, ACancelDuringTheFillOfALargeStoreEndsTheWorkerBeforeThePickerReturns) {
  // 16 types of 128 constructions each: 2048 rows to read.
  DataBaseUnitClose(kUnit);
  ASSERT_TRUE(DeleteFileA("C:\\ZarvoWin32\\Projects\\Demo.All\\Kabelek.Msf"));
  const short levels[] = {1, 128, 2048, 0};
  ASSERT_GE(CreateMasterDataFile(kUnit, kFolder, "Kabelek", levels, common::kCableSignature), 0);
  std::vector<std::string> names;
  names.reserve(16 + 128);
  std::vector<CableEntry> types, constructions;
  for (int t = 1; t <= 16; ++t) {
    names.push_back("T" + std::to_string(t));
    types.push_back({t, names.back().c_str()});
  }
  for (int c = 1; c <= 128; ++c) {
    names.push_back("C" + std::to_string(c));
    constructions.push_back({c, names.back().c_str()});
  }
  WriteCableTypeList(kUnit, types);
  for (int t = 1; t <= 16; ++t) WriteCableConstructions(kUnit, t, constructions);
  DataBaseUnitClose(kUnit);
  table->kinds[pickora::kCableMakerKind].select = 1;
  FillGate() = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  pickora::SetListFillStartHook(HoldFill);
  bool busy = false;
  standin::ui::AnswerNextDialog("ListasKabelKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND) {
                                   busy = pickora::CableListBusy();
                                   SetEvent(FillGate());
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  pickora::SetListFillStartHook(nullptr);
  CloseHandle(FillGate());
  EXPECT_TRUE(busy);
  EXPECT_FALSE(pickora::CableListBusy()) << "the worker was waited for";
  EXPECT_EQ(ond->OperationRunFlag, 0);
  Sleep(30);
  size_t rows = 0;
  for (int i = 0; i < 51; ++i) rows += pickora::CableSlots()[i].rows.size();
  EXPECT_EQ(rows, 0u) << "nothing is added once the picker has returned";
  EXPECT_FALSE(StoreOpen());
  EXPECT_EQ(o.type, -1);
}

TEST_F(CableListFaceTest, AllDatabasesListAMakersCablesUnderItsNameAndAChoiceThereKeepsItsOwnPosition) {
  constexpr int kMakerUnit = 21;
  strcpy(system.manufacturers_folder, "C:\\Manufacturers\\");
  CreateDirectoryA("C:\\Manufacturers", nullptr);
  BuildCableStore(kMakerUnit, "C:\\Manufacturers\\");
  ASSERT_GE(OpenMasterDataFile(kMakerUnit, "C:\\Manufacturers\\", 7, "Kabelek", common::kCableSignature, 0), 0);
  const int kind = pickora::kCableMakerKind;
  QualifiedDataBaseSlot& slot = table->slots[QUALIFIED_SYMBOL_KINDS + (kind - 3) * QUALIFIED_MAKER_SLOTS + 2];
  strcpy(slot.name, "ACME");
  slot.used = 1;
  table->kinds[kind].select = 1;
  table->kinds[kind].select_from_all = 1;
  hubrix_double::SetResult("GetFromModul_Manufacturer", kind);
  hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
  hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer.2", kMakerUnit);
  std::string rows, labels;
  standin::ui::AnswerNextDialog("ListasKabelKivalasztas_Box", IDOK,
                                {RunCode([&](HWND d) {
                                   WaitForFill();
                                   rows = Rows(d);
                                   for (const auto& [s, r] : ShownListRows(d)) labels += pickora::CableSlots()[s].label[1];
                                 }),
                                 PickRow(1651, 4), ClickOn(4103), ClickOn(IDOK)});
  Outputs o;
  ASSERT_EQ(Pick(o, 0x23), 1);
  ASSERT_EQ(hubrix_double::CallsOf("GetQualifiedDataBase_Property").size(), 1u) << "the chosen row's maker's properties";
  EXPECT_EQ(hubrix_double::CallsOf("GetQualifiedDataBase_Property")[0].texts.at(0), "ACME");
  DataBaseUnitClose(kMakerUnit);
  EXPECT_EQ(rows, "3x1.5,5x2.5,URES,3x1.5,5x2.5,URES");
  EXPECT_EQ(labels, "LLLCCC") << "the project's rows, then ACME's";
  EXPECT_EQ(o.construction, 2);
  EXPECT_EQ(table->kinds[kind].qualified, 1);
  EXPECT_EQ(table->kinds[kind].selected, 2) << "the maker's slot in the certified table";
  EXPECT_EQ(root->ReadFile("Manufacturers/ACME-Kabelek.Sta").size(), 55u);
  EXPECT_TRUE(root->ReadFile("ZarvoWin32/Projects/Demo.All/Kabelek.Sta").empty()) << "the project's position is not written";
}

}  // namespace
}  // namespace pickoratest
