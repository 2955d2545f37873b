// The material picker's list face over the project's material store: the rows the worker reads,
// a choice with its outputs and position file, the property filter, and a Cancel in the middle of
// a long fill that ends the worker before the picker returns.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix_double.h>
#include <tabulon.h>

#include "material_store_fixture.h"
#include "frame/list_fill.h"
#include "materials/material_list_rows.h"
#include "materials/material_picker.h"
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
constexpr int kMaterials = 8;
const char kFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\";

void WaitForFill() { PumpWhile(pickora::MaterialListBusy); }

// The rows shown by their most precise name.
std::string Rows(HWND dialog) {
  std::string out;
  for (const auto& [slot, row] : ShownListRows(dialog)) {
    const auto& r = pickora::MaterialSlots()[slot].rows[static_cast<size_t>(row)];
    out += std::string(out.empty() ? "" : ",") + (r.material >= 1 ? r.materialName : r.subGroup >= 1 ? r.subGroupName : r.groupName);
  }
  return out;
}

class MaterialListFaceTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    EnterDemoProject();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    table->kinds[kMaterials].select = 1;
  }
  void TearDown() override {
    DataBaseUnitClose(kUnit);
    pickora::ClearMaterialSlots();
    PickoraFixture::TearDown();
  }
  struct Outputs {
    int subGroup = 7, material = 0;
    char subGroupName[41] = "old", materialName[41] = "old", code[15] = "old";
  };
  int Pick(Outputs& o, int requiredKind = 0) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    return SetAnyag(mainWindow, &o.subGroup, &o.material, o.subGroupName, o.materialName, o.code, kProject, nullptr,
                    requiredKind);
  }
};

TEST_F(MaterialListFaceTest, AChosenRowIsTheOutputAndTheSlotsPosition) {
  BuildMaterialStore(kUnit, kFolder);
  std::string rows;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDOK,
                                {RunCode([&](HWND d) {
                                   WaitForFill();
                                   // Every row, the scope combo and the cores are drawn once.
                                   RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                   rows = Rows(d);
                                 }),
                                 PickRow(1651, 1)});
  Outputs o;
  ASSERT_EQ(Pick(o), 1);
  EXPECT_EQ(rows, "KS 10,KS 16,Ures,Magany") << "an empty sub-group and a group without sub-groups are rows too";
  EXPECT_EQ(o.subGroup, 1);
  EXPECT_EQ(o.material, 2);
  EXPECT_STREQ(o.materialName, "KS 16");
  EXPECT_STREQ(o.code, "CODE-16");
  const std::string state = root->ReadFile("ZarvoWin32/Projects/Demo.All/Anyagok.Sta");
  ASSERT_EQ(state.size(), 130u);
  int16_t material = 0;
  memcpy(&material, state.data() + 5, 2);
  EXPECT_EQ(material, 2);
  EXPECT_EQ(table->kinds[kMaterials].select, 1) << "the face is kept";
  EXPECT_EQ(ond->OperationRunFlag, 0);
}

TEST_F(MaterialListFaceTest, TheAnyPropertyFilterHidesMaterialsWithoutAKindOverTheRowsReadOnce) {
  BuildMaterialStore(kUnit, kFolder);
  std::string rows;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND) {
                                   WaitForFill();
                                   // The store goes away: a refilter must use the rows read already.
                                   for (int i = 0; i < pickora::kListScopeSlots; ++i)
                                     if (pickora::MaterialSlots()[i].loaded) DataBaseUnitClose(pickora::MaterialSlots()[i].unit);
                                 }),
                                 ClickOn(32110), RunCode([&](HWND d) {
                                   WaitForFill();
                                   rows = Rows(d);
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(rows, "KS 10");
  EXPECT_EQ(o.material, -1);
  bool written = false;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SaveQualifiedDataBaseState_Property_Int"))
    written = written || (!c.texts.empty() && c.texts[0] == "PropertyType");
  EXPECT_TRUE(written) << "the property filter is written back without a required kind";
}

TEST_F(MaterialListFaceTest, TheCostDataOfTheChosenRowsMaterialAreShownFromItsStore) {
  BuildMaterialStore(kUnit, kFolder);
  bool shown = false;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND) {
                                   WaitForFill();
                                   standin::ui::AnswerNextDialog("KoltsegMegadasBox", IDOK,
                                                                 {RunCode([&](HWND) { shown = true; })});
                                 }),
                                 PickRow(1651, 0), ClickOn(1220), ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  EXPECT_TRUE(shown);
}

TEST_F(MaterialListFaceTest, TheSettingsBoxKeepsThePropertySwitchOnlyAfterOk) {
  BuildMaterialStore(kUnit, kFolder);
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                  {RunCode([&](HWND) {
                                     WaitForFill();
                                     standin::ui::AnswerNextDialog("ListasAnyagKivalasztasSet_Box", answer,
                                                                   {ClickOn(32101), ClickOn(answer)});
                                   }),
                                   ClickOn(32135), ClickOn(IDCANCEL)});
    Outputs o;
    EXPECT_EQ(Pick(o), 0);
    int written = -1;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("SaveQualifiedDataBaseState_Property_State"))
      if (!c.texts.empty() && c.texts[0] == "PropertyError") written = static_cast<int>(c.numbers[1]);
    EXPECT_EQ(written, answer == IDOK ? 1 : 0);
  }
}

// One group with 32 sub-groups of 64 materials: long enough a fill to stop in its middle.
void BuildLargeStore() {
  const short levels[] = {1, 64, 2048, 8192, 0};
  ASSERT_GE(CreateMasterDataFile(kUnit, kFolder, "Anyagok", levels, common::kMaterialSignature), 0);
  WriteMaterialList(kUnit, 0, 1, {{1, "Nagy", 0}});
  std::vector<MaterialEntry> subs;
  std::vector<std::string> names;
  names.reserve(64 + 32);
  for (int s = 1; s <= 32; ++s) {
    names.push_back("S" + std::to_string(s));
    subs.push_back({s, names.back().c_str(), 0});
  }
  WriteMaterialList(kUnit, 1, 1, subs);
  std::vector<MaterialEntry> materials;
  for (int m = 1; m <= 64; ++m) {
    names.push_back("M" + std::to_string(m));
    materials.push_back({m, names.back().c_str(), 0});
  }
  for (int s = 1; s <= 32; ++s) WriteMaterialList(kUnit, 2, s, materials);
  DataBaseUnitClose(kUnit);
}

HANDLE& FillGate() {
  static HANDLE gate = nullptr;
  return gate;
}
void HoldFill() { WaitForSingleObject(FillGate(), INFINITE); }

TEST_F(MaterialListFaceTest, OkDuringAFillIsIgnoredAndCancelEndsTheWorkerBeforeThePickerReturns) {
  BuildLargeStore();
  FillGate() = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  pickora::SetListFillStartHook(HoldFill);
  bool busyAtOk = false, openAfterOk = false;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   busyAtOk = pickora::MaterialListBusy();
                                   SendMessageA(d, WM_COMMAND, IDOK, 0);
                                   openAfterOk = IsWindow(d) != 0;
                                   SetEvent(FillGate());  // the worker reads on while Cancel comes
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  pickora::SetListFillStartHook(nullptr);
  CloseHandle(FillGate());
  EXPECT_TRUE(busyAtOk) << "the fill still runs when OK comes";
  EXPECT_TRUE(openAfterOk) << "OK during the fill does nothing";
  EXPECT_FALSE(pickora::MaterialListBusy()) << "the worker was waited for";
  EXPECT_EQ(ond->OperationRunFlag, 0);
  size_t after = 0;
  for (int i = 0; i < pickora::kListScopeSlots; ++i) after += pickora::MaterialSlots()[i].rows.size();
  Sleep(30);
  size_t later = 0;
  for (int i = 0; i < pickora::kListScopeSlots; ++i) later += pickora::MaterialSlots()[i].rows.size();
  EXPECT_EQ(after, 0u) << "the rows are emptied once the worker has ended";
  EXPECT_EQ(later, 0u) << "no row is added once the picker has returned";
  EXPECT_EQ(o.material, -1);
}

}  // namespace
}  // namespace pickoratest
