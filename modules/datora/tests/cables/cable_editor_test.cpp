// The cable editor on a workspace cable store: types and constructions with what they write (the
// tagged lists, the record with its generated code and the core count from the name, the cost
// record), the stored fields with their limits and the record's written length, the end codes
// against the workspace material database, the deletes, and the core colour dialog with its
// templates.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "cable_fixture.h"

namespace datoratest {
namespace {

using namespace cabletest;

TEST_F(CableEditorTest, ANewConstructionTakesItsCoresFromItsNameAndGetsItsCodeAndCostRecord) {
  BuildType({"24x1.5", "200x", " 3x2.5"});
  OpenForReading();
  const std::string types = Segment(0, 1, 1);
  ASSERT_EQ(types.size(), 16u + 31u);
  EXPECT_EQ(types.substr(0, 16), std::string("CableType_V10.0\0", 16));
  EXPECT_STREQ(types.data() + 18, "T");
  const std::string constructions = Segment(1, 1, 1);
  ASSERT_EQ(constructions.size(), 21u + 3 * 31u);
  EXPECT_EQ(constructions.substr(0, 21), std::string("CableConstruct_V10.0\0", 21));

  struct Case {
    int element;
    int cores;
    const char* code;
    const char* cost;
  };
  const Case cases[] = {
      {1, 24, "X-C-00001", "K\xe1""bel:  T / 24x1.5"},
      {2, 48, "X-C-00002", "K\xe1""bel:  T / 200x"},
      {3, 3, "X-C-00003", "K\xe1""bel:  T /  3x2.5"},
  };
  for (const Case& c : cases) {
    const CableTypeRecord r = StoredRecord(c.element);
    EXPECT_STREQ(r.tag, "V10.0");
    EXPECT_EQ(r.coreCount, c.cores) << c.element;
    EXPECT_STREQ(r.texts[0], c.code);
    EXPECT_DOUBLE_EQ(r.value62, 10.0);
    EXPECT_EQ(Segment(2, c.element, 1).size(), 184u) << "no core names";
    const std::string cost = Segment(2, c.element, 3);
    ASSERT_EQ(cost.size(), 2116u);
    EXPECT_STREQ(cost.c_str() + 15, c.cost);
    EXPECT_STREQ(cost.c_str() + 787, "fm") << "a cable is counted in metres";
    EXPECT_EQ(Segment(2, c.element, 2), std::string("\x01\x00", 2)) << "the parent type";
  }
}

TEST_F(CableEditorTest, CoreCountFromTheLeadingNumberOfTheName) {
  const std::pair<const char*, int> cases[] = {{"24x1.5", 24}, {"200x", 0}, {"  7G1.5", 7}, {"0x1", 0},
                                               {"126x0.5", 126}, {"127", 0}, {"x24", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(datora::CoreCountFromName(c.first), c.second) << c.first;
}

TEST_F(CableEditorTest, StoredFieldsAreHeldInTheirLimits) {
  BuildType({"3x2.5"});
  struct Case {
    const char* cores;
    const char* diameter;
    int storedCores;
    double storedDiameter;
  };
  const Case cases[] = {{"0", "250", 1, 200.0}, {"500", "0.5", 126, 1.0}, {"12", "17.5 [mm]", 12, 17.5}};
  for (const Case& c : cases) {
    std::string shown;
    RunEditor({TypeText(1222, c.cores), TypeText(1828, c.diameter), RunCode([&](HWND d) {
                 datora::StoreCableFields(d);
                 datora::ShowCableFields(d, false);
                 shown = Text(d, 1828);
               })});
    OpenForReading();
    const CableTypeRecord r = StoredRecord(1);
    CloseReading();
    EXPECT_EQ(r.coreCount, c.storedCores) << c.cores;
    EXPECT_DOUBLE_EQ(r.value62, c.storedDiameter) << c.diameter;
    char expected[40];
    snprintf(expected, sizeof expected, "%.1f [mm]", c.storedDiameter);
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(CableEditorTest, SpinButtonsBeepAtTheirLimits) {
  BuildType({"126x1"});
  std::string cores, diameter;
  standin::ClearCallLog();
  RunEditor({TypeText(1828, "200"), ClickOn(1853), ClickOn(1849), RunCode([&](HWND d) {
               cores = Text(d, 1222);
               diameter = Text(d, 1828);
             })});
  EXPECT_EQ(cores, "126");
  EXPECT_EQ(diameter, "200.0 [mm]");
  int beeps = 0;
  for (const std::string& e : standin::CallLog()) beeps += e.rfind("MessageBeep", 0) == 0;
  EXPECT_GE(beeps, 2) << "each click at a limit beeps (the auto-repeat may add clicks)";
}

TEST_F(CableEditorTest, TheWrittenRecordEndsAtTheLastNamedCore) {
  BuildType({"3x1.5"});
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(32101)});
  standin::ui::AnswerNextDialog("CableCoreColorBox", IDOK,
                                {TypeText(32102, "fekete"), PickRow(32101, 1), TypeText(32102, "barna")});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  OpenForReading();
  const std::string stored = Segment(2, 1, 1);
  EXPECT_EQ(stored.size(), 248u) << "184 + 2 x 32: the third core has no name";
  EXPECT_STREQ(stored.c_str() + 184, "fekete");
  EXPECT_STREQ(stored.c_str() + 216, "barna");
}

TEST_F(CableEditorTest, AnEndCodeMustNameAWorkspaceMaterial) {
  BuildType({"3x1.5"});
  // A material store with one material "A-100" (element 4).
  const short levels[] = {1, 64, 2048, 8192, 0};
  common::MasterData().currentKind = 9;
  ASSERT_GE(CreateMasterDataFile(10, kCableDataFolder, "Anyagok", levels, common::kMaterialSignature), 0);
  ASSERT_GE(DataBaseNameWrite(10, 3, 4, "M"), 0);
  ASSERT_GE(DataBaseSetSegmens(10, 3, 4, 3), 0);
  ASSERT_GE(AnyagSzamKI(10, 3, 4, "A-100"), 0);
  DataBaseUnitClose(10);
  common::MasterData().currentKind = 7;
  RunEditor({TypeText(1223, "NOPE"), FocusOn(1224), TypeText(1224, "A-100"), FocusOn(1221)});
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], "#161 NOPE");
  OpenForReading();
  const CableTypeRecord r = StoredRecord(1);
  EXPECT_STREQ(r.texts[1], "?") << "the unknown code changed nothing";
  EXPECT_STREQ(r.texts[2], "A-100");
  EXPECT_EQ(r.endMaterials[0], 0);
  EXPECT_EQ(r.endMaterials[1], 4);
}

TEST_F(CableEditorTest, DeletingATypeTakesItsConstructions) {
  BuildType({"3x1.5", "5x2.5"});
  RunEditor({ClickOn(1214)}, [] { standin::ui::AnswerNextBox(IDYES); });
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], "#107 K\xe1""bel t\xedpus= 'T' !\n");
  OpenForReading();
  char name[64];
  EXPECT_LT(DataBaseNameRead(kCableReadUnit, 1, 1, name, sizeof name), 0);
  for (int element : {1, 2}) EXPECT_LT(DataBaseNameRead(kCableReadUnit, 2, element, name, sizeof name), 0) << element;
  EXPECT_EQ(Segment(0, 1, 1).size(), 16u) << "an empty type list";
}

TEST_F(CableEditorTest, DeletingAConstructionSelectsTheNextOne) {
  BuildType({"3x1.5", "5x2.5"});
  std::string current;
  RunEditor({PickRow(1204, 0), ClickOn(1218), RunCode([&](HWND d) { current = Text(d, 1202); })},
            [] { standin::ui::AnswerNextBox(IDYES); });
  EXPECT_EQ(current, "5x2.5");
  EXPECT_EQ(BoxTexts()[0], "#107 K\xe1""bel szerkezet= '3x1.5' !\n");
  OpenForReading();
  EXPECT_EQ(Segment(1, 1, 1).size(), 21u + 31u);
}

// ---- Core colours ----

class CoreColourTest : public CableEditorTest {
 public:
  std::string TemplatePath(const char* name) { return std::string("C:\\ZarvoWin32\\Template\\") + name; }
  void SetUp() override {
    CableEditorTest::SetUp();
    CreateDirectoryA("C:\\ZarvoWin32\\Template", nullptr);
  }
  static void WriteTemplate(const std::string& path, const char* stamp, int colours) {
    WritePrivateProfileStringA("HeadLine", "ColorHead", stamp, path.c_str());
    for (int i = 0; i < colours; ++i) {
      char key[16], value[16];
      snprintf(key, sizeof key, "Color%i", i);
      snprintf(value, sizeof value, "c%i", i + 1);
      WritePrivateProfileStringA("Core", key, value, path.c_str());
    }
  }
  static void Rows(int count, const char* prefix) {
    datora::CoreColourState& s = datora::CoreColours();
    s.count = count;
    for (int row = 0; row < count; ++row) snprintf(s.rows[row], 16, "%s%i", prefix, row + 1);
  }
};

TEST_F(CoreColourTest, ATemplateFillsTheRowsUpToItsLastColour) {
  const std::string path = TemplatePath("Ten.Clr");
  WriteTemplate(path, datora::kCoreColourStamp, 10);
  Rows(12, "old");
  ASSERT_EQ(datora::LoadCoreColourTemplate(nullptr, path.c_str()), 0);
  const datora::CoreColourState& s = datora::CoreColours();
  EXPECT_STREQ(s.rows[0], "c1");
  EXPECT_STREQ(s.rows[9], "c10");
  EXPECT_STREQ(s.rows[10], "") << "the row of the missing colour is emptied";
  EXPECT_STREQ(s.rows[11], "old12") << "the rows after it keep their names";
}

TEST_F(CoreColourTest, ATemplateOfAnotherStampChangesNoRow) {
  const std::string path = TemplatePath("Other.Clr");
  WriteTemplate(path, "Some other stamp", 3);
  Rows(3, "old");
  EXPECT_EQ(datora::LoadCoreColourTemplate(nullptr, path.c_str()), 1);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], "#185 " + path);
  EXPECT_STREQ(datora::CoreColours().rows[0], "old1");
}

TEST_F(CoreColourTest, ASavedTemplateHoldsExactlyTheRowsOfTheConstruction) {
  const std::string path = TemplatePath("Three.Clr");
  WriteTemplate(path, "stale", 9);
  Rows(3, "n");
  ASSERT_EQ(datora::SaveCoreColourTemplate(path.c_str()), 0);
  std::ifstream in("C:/ZarvoWin32/Template/Three.Clr");
  char keys[512] = {0};
  GetPrivateProfileStringA("Core", nullptr, "", keys, sizeof keys, path.c_str());
  std::vector<std::string> names;
  for (const char* k = keys; *k; k += strlen(k) + 1) names.push_back(k);
  EXPECT_EQ(names, (std::vector<std::string>{"Color0", "Color1", "Color2"}));
  char head[80] = {0};
  GetPrivateProfileStringA("HeadLine", "ColorHead", "", head, sizeof head, path.c_str());
  EXPECT_STREQ(head, datora::kCoreColourStamp);
}

TEST_F(CoreColourTest, OkFollowsWhetherARowDiffersFromTheRecord) {
  BuildType({"2x1"});
  bool atStart = true, afterChange = false, afterTypingBack = true;
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(32101)});
  standin::ui::AnswerNextDialog("CableCoreColorBox", IDCANCEL,
                                {RunCode([&](HWND d) { atStart = Enabled(d, IDOK); }), TypeText(32102, "kek"),
                                 RunCode([&](HWND d) { afterChange = Enabled(d, IDOK); }), TypeText(32102, ""),
                                 RunCode([&](HWND d) { afterTypingBack = Enabled(d, IDOK); })});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  EXPECT_FALSE(atStart);
  EXPECT_TRUE(afterChange);
  EXPECT_FALSE(afterTypingBack);
}

TEST_F(CoreColourTest, TheRowListKeepsItsColumnWidthsAndTheSystemMenuPutsTheDefaultsBack) {
  BuildType({"2x1"});
  auto width = [](HWND d, int column) {
    return static_cast<int>(SendDlgItemMessageA(d, 32101, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
  };
  std::vector<std::string> cells;
  // The name column widened by the user.
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(32101)});
  standin::ui::AnswerNextDialog("CableCoreColorBox", IDCANCEL,
                                {RunCode([&](HWND d) {
                                  SendDlgItemMessageA(d, 32101, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(150, 0));
                                  char text[32] = {0};
                                  LVITEMA item = {};
                                  item.iSubItem = 0;
                                  item.pszText = text;
                                  item.cchTextMax = sizeof text;
                                  SendDlgItemMessageA(d, 32101, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&item));
                                  cells.push_back(text);
                                })});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  char stored[16] = {0};
  GetPrivateProfileStringA("CableCoreColort", "Button1", "", stored, sizeof stored,
                           "C:\\ZarvoWin32\\UserSettings\\UserList.ini");
  EXPECT_STREQ(stored, "150") << "the widened column stored at the close";
  EXPECT_EQ(cells, std::vector<std::string>{"2. \xe9r"}) << "the row label of row 2";
  // The next opening shows it so; the system menu's item puts the defaults back.
  std::vector<int> widths;
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(32101)});
  standin::ui::AnswerNextDialog("CableCoreColorBox", IDCANCEL,
                                {RunCode([&](HWND d) {
                                  widths.push_back(width(d, 1));
                                  SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
                                  for (int column = 0; column < 3; ++column) widths.push_back(width(d, column));
                                })});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  EXPECT_EQ(widths, (std::vector<int>{150, 70, 110, 18}));
}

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

TEST_F(CableEditorTest, EveryOpeningChecksTheVersionsOnce) {
  for (int opening = 1; opening <= 2; ++opening) {
    standin::ui::AnswerNextDialog("KabelekBox", IDCANCEL, {RunCode(LetTheDialogRun), RunCode(LetTheDialogRun)});
    ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
    EXPECT_EQ(hubrix_double::CountOf("CheckQualifiedPlanVersions"), opening) << "opening " << opening;
  }
}

TEST_F(CableEditorTest, WithoutTheOpticalListsTheEditorDoesNotOpen) {
  hubrix_double::SetResult("LoadOpticalDataBase", 0);
  EXPECT_EQ(datora::OpenCableEditor(mainWindow), 0);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "KabelekBox");
}

}  // namespace
}  // namespace datoratest
