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

// Drives the material picker through SetAnyag with scripted dialogs over small stores built on
// disk. Each test queues its clicks and probes first, then calls the picker, which runs them while
// its list is open and returns 1 after OK and 0 after Cancel. A worker fills the list, so the
// scripts wait for it before reading rows. Afterwards the tests check the outputs, the position
// files, the kind table and the calls recorded by the central library's double. The maker tests
// add a second store, so that rows of two databases share one list.
constexpr int kMaterialListFaceUnit = 12;
constexpr int kMaterialListFaceProject = 0x02;
constexpr int kMaterials = 8;
const char kMaterialListFaceFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\";

// Needed after each step that starts a fill, before rows or chosen fields are read; until then the
// list may be incomplete.
void MaterialListFaceWaitForFill() { PumpWhile(pickora::MaterialListBusy); }

// The rows shown by their most precise name.
std::string MaterialListFaceRows(HWND dialog) {
  // A row may stop at any level, and a number below 1 means that the level is absent. A sub-group
  // without materials thus appears as "Ures" and a group without sub-groups as "Magany", beside
  // full rows such as "KS 10".
  return ShownRowNames(dialog, 1651, pickora::MaterialSlots(), [](const pickora::MaterialListRow& r) {
    return r.material >= 1 ? r.materialName : r.subGroup >= 1 ? r.subGroupName : r.groupName;
  });
}

class MaterialListFaceTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    EnterDemoProject();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    // 1 opens the list face, the dialog that the scripts below answer.
    table->kinds[kMaterials].select = 1;
  }
  // The unit is closed and the slots are emptied here too, because both outlive a picker call and
  // a later test would find them.
  void TearDown() override {
    DataBaseUnitClose(kMaterialListFaceUnit);
    pickora::ClearMaterialSlots();
    PickoraFixture::TearDown();
  }
  // The starting values differ from what the tests expect back, so an output the picker did not
  // write is noticed. After Cancel the material must read -1, not the 0 set here.
  struct Outputs {
    int subGroup = 7, material = 0;
    char subGroupName[41] = "old", materialName[41] = "old", code[15] = "old";
  };
  // Offers the project's database alone. A required kind of 0 leaves the property filter to the
  // user.
  int Pick(Outputs& o, int requiredKind = 0) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    return SetAnyag(mainWindow, &o.subGroup, &o.material, o.subGroupName, o.materialName, o.code, kMaterialListFaceProject, nullptr,
                    requiredKind);
  }
};

TEST_F(MaterialListFaceTest, AChosenRowIsTheOutputAndTheSlotsPosition) {
  BuildMaterialStore(kMaterialListFaceUnit, kMaterialListFaceFolder);
  std::string rows, title;
  bool tabulonsWindow = false;
  // The script runs inside SetAnyag. Rows, title and window are copied to locals there because the
  // dialog no longer exists when the call returns.
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDOK,
                                {RunCode([&](HWND d) {
                                   MaterialListFaceWaitForFill();
                                   // Every row, the scope combo and the cores are drawn once.
                                   RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                   rows = MaterialListFaceRows(d);
                                   tabulonsWindow = GetDatabaseHwnd() == d;
                                 }),
                                 PickRow(1651, 1), RunCode([&](HWND d) {
                                   // Read after the row is picked, since the title carries the
                                   // store version of the chosen row.
                                   char text[128] = {0};
                                   GetWindowTextA(d, text, sizeof text);
                                   title = text;
                                 })});
  Outputs o;
  ASSERT_EQ(Pick(o), 1);
  EXPECT_TRUE(tabulonsWindow) << "the list face takes Tabulon's messages while it is open";
  EXPECT_NE(title.find(" 'V10.0'"), std::string::npos) << title << ": the chosen row's store version";
  EXPECT_EQ(rows, "KS 10,KS 16,Ures,Magany") << "an empty sub-group and a group without sub-groups are rows too";
  EXPECT_EQ(o.subGroup, 1);
  EXPECT_EQ(o.material, 2);
  EXPECT_STREQ(o.materialName, "KS 16");
  EXPECT_STREQ(o.code, "CODE-16");
  const std::string state = root->ReadFile("ZarvoWin32/Projects/Demo.All/Anyagok.Sta");
  // The position file is a fixed record of 130 bytes with the material as a 16-bit number at
  // offset 5. That offset is odd, so the value is copied out instead of being read through a
  // pointer.
  ASSERT_EQ(state.size(), 130u);
  int16_t material = 0;
  memcpy(&material, state.data() + 5, 2);
  EXPECT_EQ(material, 2);
  EXPECT_EQ(table->kinds[kMaterials].select, 1) << "the face is kept";
  EXPECT_EQ(ond->OperationRunFlag, 0);
}

TEST_F(MaterialListFaceTest, TheAnyPropertyFilterHidesMaterialsWithoutAKindOverTheRowsReadOnce) {
  BuildMaterialStore(kMaterialListFaceUnit, kMaterialListFaceFolder);
  std::string rows;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND) {
                                   MaterialListFaceWaitForFill();
                                   // The store goes away: a refilter must use the rows read already.
                                   for (int i = 0; i < pickora::kListScopeSlots; ++i)
                                     if (pickora::MaterialSlots()[i].loaded) DataBaseUnitClose(pickora::MaterialSlots()[i].unit);
                                 }),
                                 ClickOn(32110), RunCode([&](HWND d) {
                                   // The click on the filter starts the list anew, so the script
                                   // waits a second time. Of the four rows only "KS 10" has a kind
                                   // and remains.
                                   MaterialListFaceWaitForFill();
                                   rows = MaterialListFaceRows(d);
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(rows, "KS 10");
  EXPECT_EQ(o.material, -1);
  bool written = false;
  // The double records every property that is saved, in order; the first text of a call is the
  // property's name.
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SaveQualifiedDataBaseState_Property_Int"))
    written = written || (!c.texts.empty() && c.texts[0] == "PropertyType");
  EXPECT_TRUE(written) << "the property filter is written back without a required kind";
}

// The texts, filter edits and the property combo above the list follow the columns.
TEST_F(MaterialListFaceTest, TheFieldsOverTheColumnsFollowTheirWidths) {
  BuildMaterialStore(kMaterialListFaceUnit, kMaterialListFaceFolder);
  // The label starts at 99 because its expected result is 0, which an unset variable of 0 would
  // also give.
  int group = 0, combo = 0, label = 99;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL, {RunCode([&](HWND d) {
                                  MaterialListFaceWaitForFill();
                                  // The arguments are the list, the column made wider and the
                                  // control watched. Widening column 0 must leave the field over
                                  // it in place and push the next one 40 to the right.
                                  label = MovedByWiderColumn(d, 1651, 0, 32101);
                                  group = MovedByWiderColumn(d, 1651, 0, 32102);
                                  combo = MovedByWiderColumn(d, 1651, 3, 32106);
                                })});
  Outputs o;
  Pick(o);
  EXPECT_EQ(label, 0) << "the first column's field stays";
  EXPECT_EQ(group, 40) << "the group's field after the wider first column";
  EXPECT_EQ(combo, 40) << "the property combo after the wider material column";
}

TEST_F(MaterialListFaceTest, TheCostDataOfTheChosenRowsMaterialAreShownFromItsStore) {
  BuildMaterialStore(kMaterialListFaceUnit, kMaterialListFaceFolder);
  bool shown = false;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND) {
                                   MaterialListFaceWaitForFill();
                                   // The answer for the cost box is queued from inside the
                                   // picker's script, so it is ready before the click on 1220
                                   // opens that box. The flag is set from within the box and
                                   // proves that it came up.
                                   standin::ui::AnswerNextDialog("KoltsegMegadasBox", IDOK,
                                                                 {RunCode([&](HWND) { shown = true; })});
                                 }),
                                 PickRow(1651, 0), ClickOn(1220), ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  EXPECT_TRUE(shown);
}

TEST_F(MaterialListFaceTest, TheSettingsBoxKeepsThePropertySwitchOnlyAfterOk) {
  BuildMaterialStore(kMaterialListFaceUnit, kMaterialListFaceFolder);
  // Cancel comes first so that the switch is still off when the OK pass toggles it.
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                  {RunCode([&](HWND) {
                                     MaterialListFaceWaitForFill();
                                     standin::ui::AnswerNextDialog("ListasAnyagKivalasztasSet_Box", answer,
                                                                   {ClickOn(32101), ClickOn(answer)});
                                   }),
                                   ClickOn(32135), ClickOn(IDCANCEL)});
    Outputs o;
    EXPECT_EQ(Pick(o), 0);
    // -1 would mean that nothing was saved. The picker saves the switch even when it is cancelled
    // itself, so the Cancel pass expects a stored 0. Calls of the first pass are still recorded in
    // the second, hence the loop keeps the last value.
    int written = -1;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("SaveQualifiedDataBaseState_Property_State"))
      if (!c.texts.empty() && c.texts[0] == "PropertyError") written = static_cast<int>(c.numbers[1]);
    EXPECT_EQ(written, answer == IDOK ? 1 : 0);
  }
}

// One group with 32 sub-groups of 64 materials: long enough a fill to stop in its middle.
void BuildLargeStore() {
  const short levels[] = {1, 64, 2048, 8192, 0};
  // A fatal assertion leaves just this function, not the test that called it.
  ASSERT_GE(CreateMasterDataFile(kMaterialListFaceUnit, kMaterialListFaceFolder, "Anyagok", levels, common::kMaterialSignature), 0);
  WriteMaterialList(kMaterialListFaceUnit, 0, 1, {{1, "Nagy", 0}});
  std::vector<MaterialEntry> subs;
  std::vector<std::string> names;
  // The entries keep pointers into these strings. Without room for all 96 names, a growing vector
  // would move the strings and leave the earlier pointers dangling.
  names.reserve(64 + 32);
  for (int s = 1; s <= 32; ++s) {
    names.push_back("S" + std::to_string(s));
    subs.push_back({s, names.back().c_str(), 0});
  }
  WriteMaterialList(kMaterialListFaceUnit, 1, 1, subs);
  std::vector<MaterialEntry> materials;
  for (int m = 1; m <= 64; ++m) {
    names.push_back("M" + std::to_string(m));
    materials.push_back({m, names.back().c_str(), 0});
  }
  // The same 64 materials go under each of the 32 sub-groups, which gives 2048 rows to read.
  for (int s = 1; s <= 32; ++s) WriteMaterialList(kMaterialListFaceUnit, 2, s, materials);
  DataBaseUnitClose(kMaterialListFaceUnit);
}

// The hook is a plain function and can capture nothing, so the event it waits on is kept here; the
// reference lets the test store and close the handle.
HANDLE& MaterialListFaceFillGate() {
  static HANDLE gate = nullptr;
  return gate;
}
// Stops the worker at the start of its fill. The gate has to be opened before Cancel is handled,
// because the picker waits for the worker and neither would go on.
void MaterialListFaceHoldFill() { WaitForSingleObject(MaterialListFaceFillGate(), INFINITE); }

TEST_F(MaterialListFaceTest, OkDuringAFillIsIgnoredAndCancelEndsTheWorkerBeforeThePickerReturns) {
  BuildLargeStore();
  // A manual-reset event stays open once set, so any later fill passes without waiting.
  MaterialListFaceFillGate() = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  pickora::SetListFillStartHook(MaterialListFaceHoldFill);
  bool busyAtOk = false, openAfterOk = false;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   busyAtOk = pickora::MaterialListBusy();
                                   // SendMessage returns after the dialog has handled OK, so the
                                   // next line sees whether the window survived it.
                                   SendMessageA(d, WM_COMMAND, IDOK, 0);
                                   openAfterOk = IsWindow(d) != 0;
                                   SetEvent(MaterialListFaceFillGate());  // the worker reads on while Cancel comes
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  // The hook is removed before its event is closed; otherwise a later fill would wait on a handle
  // that is no longer valid.
  pickora::SetListFillStartHook(nullptr);
  CloseHandle(MaterialListFaceFillGate());
  EXPECT_TRUE(busyAtOk) << "the fill still runs when OK comes";
  EXPECT_TRUE(openAfterOk) << "OK during the fill does nothing";
  EXPECT_FALSE(pickora::MaterialListBusy()) << "the worker was waited for";
  EXPECT_EQ(ond->OperationRunFlag, 0);
  size_t after = 0;
  for (int i = 0; i < pickora::kListScopeSlots; ++i) after += pickora::MaterialSlots()[i].rows.size();
  // A worker still alive would get time to add rows here, and the second sum would show them.
  Sleep(30);
  size_t later = 0;
  for (int i = 0; i < pickora::kListScopeSlots; ++i) later += pickora::MaterialSlots()[i].rows.size();
  EXPECT_EQ(after, 0u) << "the rows are emptied once the worker has ended";
  EXPECT_EQ(later, 0u) << "no row is added once the picker has returned";
  EXPECT_EQ(o.material, -1);
}

// The chosen row as the dialog shows it: its slot's label and its material.
std::string Chosen(HWND dialog) {
  // Both fields belong to the selected row, so "ACME KS 16" tells the maker's material from the
  // project's one of the same name.
  char label[64] = {0}, material[64] = {0};
  GetDlgItemTextA(dialog, 32101, label, sizeof label);
  GetDlgItemTextA(dialog, 32104, material, sizeof material);
  return std::string(label) + " " + material;
}

// A maker's store beside the project's: "ACME" in the certified table's first slot of the kind,
// its store open on unit 20 with its own position file, remembered as the kind's maker.
class MaterialMakerListTest : public MaterialListFaceTest {
 protected:
  static constexpr int kMakerUnit = 20;
  void SetUp() override {
    MaterialListFaceTest::SetUp();
    // The maker's store and its position file both lie in this folder; the file name puts the
    // maker's name before that of the store.
    strcpy(system.manufacturers_folder, "C:\\Manufacturers\\");
    CreateDirectoryA("C:\\Manufacturers", nullptr);
    BuildMaterialStore(kMaterialListFaceUnit, kMaterialListFaceFolder);
    BuildMaterialStore(kMakerUnit, "C:\\Manufacturers\\");
    // The double only reports unit 20 as the maker's and opens nothing, so the store has to be
    // open on it already.
    ASSERT_GE(OpenMasterDataFile(kMakerUnit, "C:\\Manufacturers\\", 9, "Anyagok", common::kMaterialSignature, 0), 0);
    // The maker slots follow the symbol kinds, in one block per kind starting with kind 3. For
    // kind 8 five blocks are skipped, and the index is the first slot of its own block.
    QualifiedDataBaseSlot& slot = table->slots[QUALIFIED_SYMBOL_KINDS + (kMaterials - 3) * QUALIFIED_MAKER_SLOTS];
    strcpy(slot.name, "ACME");
    slot.used = 1;
    slot.unit = kMakerUnit;
    QualifiedKindState& kind = table->kinds[kMaterials];
    // The maker is remembered three ways that must agree: the qualified mark, the name, and the
    // slot number within the kind's block, here 0. The last field makes the picker start with all
    // databases.
    kind.qualified = 1;
    strcpy(kind.name, "ACME");
    kind.selected = 0;
    kind.select_from_all = 1;
    hubrix_double::SetResult("GetFromModul_Manufacturer", kMaterials);
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer.unit", kMakerUnit);
    hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", kMakerUnit);
    // The two files remember different materials, 1 for the project and 2 for the maker, so a
    // selection taken from the wrong file is visible.
    WritePosition("ZarvoWin32/Projects/Demo.All/Anyagok.Sta", 1);
    WritePosition("Manufacturers/ACME-Anyagok.Sta", 2);
  }
  void TearDown() override {
    DataBaseUnitClose(kMakerUnit);
    MaterialListFaceTest::TearDown();
  }
  void WritePosition(const char* path, int16_t material) {
    // Starts from an empty selection so that the fields not set here hold defined values. The
    // record is written as its raw bytes, the form the picker reads.
    datora::MaterialSelection s = datora::EmptyMaterialSelection("none");
    s.changed = 1;
    s.group = s.subGroup = 1;
    s.material = material;
    root->WriteFile(path, std::string(reinterpret_cast<const char*>(&s), sizeof s));
  }
  // 0x23 is the project's 0x02 joined with 0x01 for the list of all databases and 0x20 for the
  // makers.
  int PickAll(Outputs& o) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    return SetAnyag(mainWindow, &o.subGroup, &o.material, o.subGroupName, o.materialName, o.code, 0x23, nullptr, 0);
  }
};

TEST_F(MaterialMakerListTest, AllDatabasesListTheMakersRowsAndSelectTheRememberedOneInItsSlotOnly) {
  std::string rows, chosen;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDOK,
                                {RunCode([&](HWND d) {
                                   MaterialListFaceWaitForFill();
                                   rows = MaterialListFaceRows(d);
                                   // No row has been picked yet, so this is the selection that the
                                   // fill itself made. The OK that follows accepts it as it
                                   // stands.
                                   chosen = Chosen(d);
                                 }),
                                 ClickOn(IDOK)});
  Outputs o;
  ASSERT_EQ(PickAll(o), 1);
  EXPECT_EQ(rows, "KS 10,KS 16,Ures,Magany,KS 10,KS 16,Ures,Magany") << "the project's rows, then the maker's";
  EXPECT_EQ(chosen, "ACME KS 16") << "the remembered material is the maker's, not the project's";
  EXPECT_EQ(o.material, 2);
  EXPECT_EQ(table->kinds[kMaterials].qualified, 1) << "the maker's database is the one chosen";
  const std::string state = root->ReadFile("Manufacturers/ACME-Anyagok.Sta");
  ASSERT_EQ(state.size(), 130u);
  // The two bytes are the 16-bit material 1, low byte first. The length is given because the zero
  // byte would otherwise end the text early.
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Projects/Demo.All/Anyagok.Sta").substr(5, 2), std::string("\x01\x00", 2))
      << "the project's position is left as it was";
}

TEST_F(MaterialMakerListTest, ThePropertyButtonAsksForTheMakerOfTheChosenRowAndBeepsForALocalOne) {
  // Rows 0 to 3 are the project's, so row 4 is the first of the maker's. The button is clicked on
  // one row of each.
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND) { MaterialListFaceWaitForFill(); }), PickRow(1651, 0), ClickOn(4103),
                                 PickRow(1651, 4), ClickOn(4103), ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(PickAll(o), 0);
  const auto calls = hubrix_double::CallsOf("GetQualifiedDataBase_Property");
  ASSERT_EQ(calls.size(), 1u) << "the project's row has no maker to show";
  EXPECT_EQ(calls[0].texts.at(0), "ACME");
}

TEST_F(MaterialMakerListTest, TheMakersEntryOfTheComboListsThatMakerAloneAndTheRememberedButtonComesBackToIt) {
  std::string alone, back;
  standin::ui::AnswerNextDialog("ListasAnyagKivalasztas_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   MaterialListFaceWaitForFill();
                                   HWND combo = GetDlgItem(d, 1111);
                                   const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
                                   // The makers come last in the combo and there is just one, so
                                   // the last entry is ACME.
                                   SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
                                   // CB_SETCURSEL sends no notification to the parent, so the
                                   // change is announced by hand, as a user's choice would be.
                                   SendMessageA(d, WM_COMMAND, MAKEWPARAM(1111, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
                                   MaterialListFaceWaitForFill();
                                   // Adds the first letter of each shown row's label. Four rows of
                                   // ACME give "AAAA"; a row from another database would lengthen
                                   // the text.
                                   for (const auto& [slot, row] : ShownListRows(d)) alone += pickora::MaterialSlots()[slot].label[0];
                                   // Back to the first entry, so that the remembered button really
                                   // has to change the database to reach the maker again.
                                   SendMessageA(combo, CB_SETCURSEL, 0, 0);
                                   SendMessageA(d, WM_COMMAND, MAKEWPARAM(1111, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
                                   MaterialListFaceWaitForFill();
                                 }),
                                 ClickOn(32331), RunCode([&](HWND d) {
                                   MaterialListFaceWaitForFill();
                                   back = Chosen(d);
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(PickAll(o), 0);
  EXPECT_EQ(alone, "AAAA") << "only the maker's rows";
  EXPECT_EQ(back, "ACME KS 16");
}

}  // namespace
}  // namespace pickoratest
