// The cable picker's tree face over the project's cable store: the type and construction handed
// back with the core count, the core names and the optical data, a cancel that clears them all,
// the store closed in every case, the position file, a type without constructions, and the
// core count that asks for the list face with the kind's face kept.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "cables/cable_picker.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/cable_records.h"
#include "cable_store_fixture.h"
#include "pickora_fixture.h"
#include "records/system_state_block.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

constexpr int kCablePickerUnit = 12;
constexpr int kCablePickerProject = 0x02;
const char kCablePickerFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\";
const char kStateFile[] = "ZarvoWin32/Projects/Demo.All/Kabelek.Sta";

// Lets the dialog paint its version trigger and run its timers for a while.
void LetTheDialogRun(HWND dialog) {
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  for (int i = 0; i < 20; ++i) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(5);
  }
}

class CablePickerTest : public DemoStorePickerTest {
 protected:
  CablePickerTest() : DemoStorePickerTest(kCablePickerUnit) {}
  void BuildStore() override { BuildCableStore(kCablePickerUnit, kCablePickerFolder); }
  struct Outputs {
    int16_t type = 5, construction = 0;
    int16_t guard = 0x7777;  // a caller's neighbour field, untouched
    int cores = 0;
    char typeName[25] = "old", constructionName[25] = "old";
    char coreNames[126 * 32];
    uint8_t optical[54];
    Outputs() {
      memset(coreNames, 'x', sizeof coreNames);
      memset(optical, 'x', sizeof optical);
    }
  };
  int Pick(Outputs& o, int flags = kCablePickerProject) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    return SetKabelTipus(mainWindow, &o.type, &o.construction, &o.cores, o.typeName, o.constructionName, o.coreNames,
                         o.optical, flags, nullptr);
  }
};

TEST_F(CablePickerTest, AChoiceHandsBackTheCableWithItsCoresAndClosesTheStore) {
  Outputs o;
  std::string coreLine;
  standin::ui::AnswerNextDialog("KabelekBox", 0, {RunCode([&](HWND d) {
                                  char text[32] = {0};
                                  SendDlgItemMessageA(d, 32103, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
                                  coreLine = text;
                                }),
                                                      RunCode(LetTheDialogRun), RunCode(LetTheDialogRun), ClickOn(IDOK)});
  EXPECT_EQ(Pick(o), 1);
  EXPECT_EQ(coreLine, "1.\tBK");
  EXPECT_EQ(o.type, 1);
  EXPECT_EQ(o.construction, 1);
  EXPECT_EQ(o.cores, 3);
  EXPECT_EQ(o.guard, 0x7777) << "16-bit elements written as such";
  EXPECT_STREQ(o.typeName, "NYY");
  EXPECT_STREQ(o.constructionName, "3x1.5");
  EXPECT_STREQ(o.coreNames, "BK");
  EXPECT_EQ(std::string(o.coreNames + 32, 32), std::string(32, '\0')) << "an empty core name stays cleared";
  EXPECT_STREQ(o.coreNames + 64, "GY");
  EXPECT_EQ(std::string(o.coreNames + 96, 32), std::string(32, '\0')) << "beyond the core count: cleared";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(o.optical), 54), std::string(54, '\0'));
  EXPECT_FALSE(UnitOpen(kCablePickerUnit)) << "the picker closes its local store";
  EXPECT_EQ(hubrix_double::CallsOf("CheckQualifiedPlanVersions").size(), 1u) << "once per dialog";
}

TEST_F(CablePickerTest, ACancelClearsEveryOutputAndWritesNoPosition) {
  Outputs o;
  standin::ui::AnswerNextDialog("KabelekBox", IDCANCEL, {PickRow(1204, 1)});
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(o.type, -1);
  EXPECT_EQ(o.construction, -1);
  EXPECT_EQ(o.cores, -1);
  EXPECT_STREQ(o.typeName, "");
  EXPECT_STREQ(o.constructionName, "");
  EXPECT_EQ(std::string(o.coreNames, sizeof o.coreNames), std::string(sizeof o.coreNames, '\0'));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(o.optical), 54), std::string(54, '\0'));
  EXPECT_FALSE(root->Exists(kStateFile));
  EXPECT_FALSE(UnitOpen(kCablePickerUnit));
}

TEST_F(CablePickerTest, TheChosenConstructionIsRememberedAndATypeWithoutOneCannotBeChosen) {
  Outputs o;
  standin::ui::AnswerNextDialog("KabelekBox", 0, {PickRow(1204, 1), ClickOn(IDOK)});
  EXPECT_EQ(Pick(o), 1);
  EXPECT_EQ(o.construction, 2);
  EXPECT_EQ(o.cores, 5);
  const std::string stored = root->ReadFile(kStateFile);
  ASSERT_EQ(stored.size(), sizeof(datora::CableSelection));
  datora::CableSelection s;
  memcpy(&s, stored.data(), sizeof s);
  EXPECT_EQ(s.construction, 2);

  Outputs none;
  std::string shown;
  standin::ui::AnswerNextDialog("KabelekBox", 0, {PickRow(1203, 1), ReadTexts({{1202, &shown}}), ClickOn(IDOK)});
  EXPECT_EQ(Pick(none), 0);
  EXPECT_EQ(shown, "(48x?.?mm2)");
  EXPECT_EQ(none.construction, -1);
  EXPECT_FALSE(UnitOpen(kCablePickerUnit));
}

TEST_F(CablePickerTest, ACoreCountAsksForTheListFaceAndKeepsTheKindsFace) {
  // The list face opens instead of the tree; ended without a choice, the face setting stays.
  table->kinds[pickora::kCableMakerKind].select = 0;
  Outputs o;
  o.cores = 12;
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(table->kinds[pickora::kCableMakerKind].select, 0);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "KabelekBox") << "no tree face";
  EXPECT_EQ(o.cores, -1);
}

TEST(CableSelectionRecord, IsReadAsStored) {
  datora::CableSelection s;
  memset(&s, 'x', sizeof s);
  s.type = 4;
  s.construction = -7;
  datora::RepairCableSelection(s, "Nincs tipusa");
  EXPECT_EQ(s.changed, 255);
  EXPECT_EQ(s.type, 4);
  EXPECT_EQ(s.typeName[24], 0);
  EXPECT_EQ(s.construction, -1);
  EXPECT_STREQ(s.constructionName, "(48x?.?mm2)");
}

}  // namespace
}  // namespace pickoratest
