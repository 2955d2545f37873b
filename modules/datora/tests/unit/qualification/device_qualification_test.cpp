// The device qualification's candidates and run: each device type's state from its symbols and
// their stored assignments (a certified symbol whose frame does not fit is no replacement), one
// read per own symbol however many types use it, the filters and their counts, the replacement of
// a replaceable type's symbol lists in the device store, and a placed part taking the certified
// symbol with its frame's places (left whole when the certified frame is missing).
#include <gtest/gtest.h>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "devices/device_tree.h"
#include "devices/worker_dialog.h"
#include "qualification/device_qualification.h"
#include "qualification/device_qualification_dialog.h"
#include "qualification/drawing_compare.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "libs/datascope/data_scope.h"
#include "shell/datora_state.h"
#include "qualification_fixture.h"

namespace datoratest {
namespace {

using datora::DeviceQualification;

constexpr int kDevices = 2;

class DeviceQualificationTest : public QualificationFixture {
 public:
  void SetUp() override {
    QualificationFixture::SetUp();
    common::MasterData().currentKind = 6;
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(kDevices, "C:\\ZarvoWin32\\Data\\", "Keszulek", levels, common::kDeviceSignature), 0);
    datora::DeviceTree() = datora::DeviceTreeState();
    DeviceQualification().ClearCaches();
    datora::DeviceQualificationState& q = DeviceQualification();
    q.deviceUnit = kDevices;
    q.circuitUnit = kOwnUnit;
    q.certifiedUnit = kCertifiedUnit;
    q.filter = 0;
    q.boxSwitch = true;
    // Own symbols 17 (frame 3) and 18 (frame 3); certified 305 (frame 3, fits) and 306 (frame 4,
    // another surface); 17 is assigned to 305, 18 to 306.
    AddFrame(kOwnUnit, 3, "K3", Frame(20, 0));
    AddFrame(kCertifiedUnit, 3, "K3", Frame(20, 0));
    AddFrame(kCertifiedUnit, 4, "K4", Frame(40, 0));
    AddSymbol(kOwnUnit, 2, 17, "S17", 3, TwoLines());
    AddSymbol(kOwnUnit, 2, 18, "S18", 3, TwoLines());
    AddSymbol(kCertifiedUnit, 2, 305, "C305", 3, TwoLines());
    AddSymbol(kCertifiedUnit, 2, 306, "C306", 4, TwoLines());
    WriteLists();
    Store(1, 17, 305, datora::AssignAutomatic);
    Store(1, 18, 306, datora::AssignAutomatic);
  }
  void TearDown() override {
    DeviceQualification().ClearCaches();
    DataBaseUnitClose(kDevices);
    QualificationFixture::TearDown();
  }
  static void WriteList(int level, int element, const char* tag, int itemSize, const std::vector<std::pair<int, std::string>>& items) {
    std::vector<uint8_t> b(static_cast<size_t>(15 + itemSize * 129), 0);
    for (size_t i = 0; i < items.size(); ++i) {
      uint8_t* at = b.data() + 15 + i * static_cast<size_t>(itemSize);
      const int16_t n = static_cast<int16_t>(items[i].first);
      memcpy(at, &n, 2);
      snprintf(reinterpret_cast<char*>(at + 2), 30, "%s", items[i].second.c_str());
    }
    DataNameListKI_Version(kDevices, level, itemSize, b.data(), element, static_cast<int>(items.size()), tag, 15);
  }
  // One main group, one group, one device name with the types, each with its circuit symbols and
  // box points.
  static void Types(const std::vector<std::pair<std::vector<int>, int>>& types) {
    WriteList(0, 1, "NameList_V10.0", 39, {{2, "M"}});
    WriteList(0, 2, "NameList_V10.0", 39, {{1, "G"}});
    WriteList(1, 1, "NameList_V10.0", 39, {{1, "N"}});
    std::vector<std::pair<int, std::string>> entries;
    for (size_t t = 0; t < types.size(); ++t) {
      const int element = static_cast<int>(t + 1);
      entries.push_back({element, "T" + std::to_string(element)});
      DataBaseSetSegmens(kDevices, 3, element, 12);
      DeviceConnectPointList& list = common::DeviceConnectPoints();
      memset(&list, 0, sizeof list);
      list.count = static_cast<int16_t>(types[t].first.size());
      for (size_t i = 0; i < types[t].first.size(); ++i) list.items[i].symbol_number = static_cast<int16_t>(types[t].first[i]);
      WriteDeviceSymbolConnectPoints(kDevices, element, 0);
      BoxConnectPointList& box = common::BoxConnectPoints();
      memset(&box, 0, sizeof box);
      box.count = static_cast<int16_t>(types[t].second);
      WriteDeviceBoxConnectPoints(kDevices, element, 0);
    }
    WriteList(2, 1, "TypeList_V10.0", 43, entries);
  }
  static std::vector<int> States() {
    datora::BuildDeviceTypeList(kDevices);
    std::vector<int> out;
    for (const datora::DeviceTypeCandidate& c : DeviceQualification().candidates) out.push_back(c.state);
    return out;
  }
};

TEST_F(DeviceQualificationTest, EachTypesStateFollowsWhatItsSymbolsCanBeReplacedBy) {
  Types({{{2049 + 304}, 0},   // certified 305 with its drawing: already replaced
         {{17}, 0},           // assigned to 305, which fits: replaceable
         {{18}, 0},           // assigned to 306, whose frame does not fit: not replaceable
         {{17, 18}, 0},       // one of two: partly
         {{}, 3},             // box points only: nothing to replace
         {{19}, 0}});         // no assignment
  EXPECT_EQ(States(), (std::vector<int>{4, 2, 0, 1, 4, 0}));
  const datora::DeviceQualificationState& q = DeviceQualification();
  EXPECT_EQ(q.circuit[18].certified, 0) << "an assignment whose frame does not fit is not kept";
  EXPECT_EQ(q.candidates[1].typeName, "T2");
  EXPECT_EQ(q.candidates[1].deviceNameText, "N");
  EXPECT_EQ(q.candidates[4].boxTerminalCount, 3);
  EXPECT_TRUE(datora::PassesDeviceFilter(q.candidates[4], 0, true));
  EXPECT_FALSE(datora::PassesDeviceFilter(q.candidates[4], 0, false)) << "a box-only type without the box switch";
  EXPECT_TRUE(datora::PassesDeviceFilter(q.candidates[2], 3, true));
  EXPECT_TRUE(datora::PassesDeviceFilter(q.candidates[3], 3, true));
  EXPECT_FALSE(datora::PassesDeviceFilter(q.candidates[1], 3, true));
  const std::vector<std::string> texts = datora::DeviceFilterTexts(DeviceQualification());
  EXPECT_EQ(texts[0], "Mind [6db 100%]");
  EXPECT_EQ(texts[1], "Csak azok, amelyek most helyettes\xedthet\xf5k [1db 17%]");
  EXPECT_EQ(texts[4], "A doboz fel\xe9p\xedt\xe9s\xfb" "ek is [1db 17%]");
}

TEST_F(DeviceQualificationTest, AnOwnSymbolUsedByManyTypesIsReadOnce) {
  std::vector<std::pair<std::vector<int>, int>> types(50, {{17}, 0});
  Types(types);
  const std::vector<int> states = States();
  EXPECT_EQ(states, std::vector<int>(50, 2));
  EXPECT_EQ(DeviceQualification().assignmentReads, 1);
  EXPECT_EQ(DeviceQualification().drawingReads, 2) << "the own drawing and its certified one";
}

TEST_F(DeviceQualificationTest, TheRunWritesTheCertifiedNumbersOfAReplaceableTypeOnly) {
  Types({{{17}, 0}, {{18}, 0}});
  ASSERT_EQ(States(), (std::vector<int>{2, 0}));
  datora::ReplaceDeviceTypeSymbols(kDevices, false);
  ReadDeviceSymbolConnectPoints(kDevices, 1);
  ASSERT_EQ(common::DeviceConnectPoints().count, 1);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 2353) << "own 17 becomes certified 305 + 2048";
  ReadDeviceSymbolConnectPoints(kDevices, 2);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 18) << "a type that is not replaceable stays";
  // The next list sees the replaced type as replaced.
  DeviceQualification().ClearCaches();
  DeviceQualification().certifiedUnit = kCertifiedUnit;
  EXPECT_EQ(States(), (std::vector<int>{4, 0})) << "the replaced type is replaced at the next opening";
}

TEST_F(DeviceQualificationTest, APlacedPartTakesTheCertifiedSymbolWithItsFramesPlacesOrStaysWhole) {
  Types({{{17}, 0}});
  States();
  datora::DeviceQualificationState& q = DeviceQualification();
  // The certified frame's places of rotation 0, recognisable.
  ASSERT_GE(q.drawingIndex[2048 + 305], 0);
  const int frame = q.certifiedDrawings[static_cast<size_t>(q.drawingIndex[2048 + 305])].framePosition;
  ASSERT_GE(frame, 0);
  SymbolFrameRecord& f = q.certifiedFrames[static_cast<size_t>(frame)].frame;
  f.connectPointCount = 1;
  f.deviceSign[0].x = 7.5f;
  f.connectPoints[0].position[0][0] = 2.5f;
  f.connectPoints[0].position[1][0] = 9.0f;
  DevicePartTable& parts = common::CurrentParts();
  memset(&parts, 0, sizeof parts);
  parts.parts[0].symbolNumber = 17;
  parts.parts[0].rotation = 7;  // read as rotation 0
  parts.parts[1].symbolNumber = 17;
  parts.parts[1].rotation = 1;
  parts.parts[2].symbolNumber = 18;  // no replacement
  datora::UpdateDevicePartSymbols(1, 0, 3);
  EXPECT_EQ(parts.parts[0].symbolNumber, 2353);
  EXPECT_FLOAT_EQ(parts.parts[0].signX, 7.5f);
  EXPECT_FLOAT_EQ(parts.parts[0].terminals[0].x, 2.5f);
  EXPECT_FLOAT_EQ(parts.parts[1].terminals[0].x, 9.0f) << "the places of the part's own rotation";
  EXPECT_EQ(parts.parts[2].symbolNumber, 18);

  // Without the certified frame the part is left whole, and the later parts are still done.
  q.certifiedDrawings[static_cast<size_t>(q.drawingIndex[2048 + 305])].framePosition = -1;
  memset(&parts, 0, sizeof parts);
  parts.parts[0].symbolNumber = 17;
  parts.parts[0].signX = 1.0f;
  datora::UpdateDevicePartSymbols(1, 0, 1);
  EXPECT_EQ(parts.parts[0].symbolNumber, 17);
  EXPECT_FLOAT_EQ(parts.parts[0].signX, 1.0f);
}

// The list dialog: its rows are built behind the progress dialog after it opens; the filters
// count and choose the rows; OK asks the question, No (7) returns to the list with its filter and
// the run's answer ends it with OK.
TEST_F(DeviceQualificationTest, TheListDialogBuildsItsRowsAndOkAsksBeforeTheRun) {
  Types({{{17}, 0}, {{18}, 0}, {{}, 2}});
  host->plan_writable = 1;
  datora::DeviceTree().unit = kDevices;
  std::vector<std::string> filters;
  int allRows = -1, replaceableRows = -1, rowsWithoutBoxes = -1, rowsAfterNo = -1;
  bool okEnabled = false;
  auto rows = [](HWND dialog) { return static_cast<int>(SendDlgItemMessageA(dialog, 1651, LVM_GETITEMCOUNT, 0, 0)); };
  standin::ui::ClearEvents();
  standin::ui::AnswerNextDialog(
      "DeviceToQulifiedBox", IDOK,
      {standin::ui::RunCode([&](HWND dialog) {
         for (int i = 0; i < 500 && !DeviceQualification().listBuilt; ++i) {
           MSG msg;
           while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
             TranslateMessage(&msg);
             DispatchMessageA(&msg);
           }
           Sleep(5);
         }
         ASSERT_TRUE(DeviceQualification().listBuilt);
         for (int id = 32101; id <= 32105; ++id) {
           char text[200] = {0};
           GetDlgItemTextA(dialog, id, text, sizeof text);
           filters.push_back(text);
         }
         allRows = rows(dialog);
         okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
       }),
       standin::ui::ClickOn(32102), standin::ui::RunCode([&](HWND dialog) { replaceableRows = rows(dialog); }),
       standin::ui::ClickOn(32101), standin::ui::ClickOn(32105),
       standin::ui::RunCode([&](HWND dialog) { rowsWithoutBoxes = rows(dialog); }), standin::ui::ClickOn(32102),
       standin::ui::ClickOn(IDOK), standin::ui::RunCode([&](HWND dialog) { rowsAfterNo = rows(dialog); }),
       standin::ui::ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("ThreadDeviceBox", 0);
  standin::ui::AnswerNextDialog("DeviceToQulifiedQuestionDlgBox", 7);
  standin::ui::AnswerNextDialog("DeviceToQulifiedQuestionDlgBox", IDOK);
  EXPECT_EQ(DialogBoxParamA(datora::Resources(), "DeviceToQulifiedBox", mainWindow, datora::DeviceQualificationDlgProc, 0), IDOK);
  ASSERT_EQ(filters.size(), 5u);
  EXPECT_EQ(filters[0], "Mind [3db 100%]");
  EXPECT_EQ(filters[1], "Csak azok, amelyek most helyettes\xedthet\xf5k [1db 33%]");
  EXPECT_EQ(filters[2], "Csak azok, amelyek m\xe1r helyettes\xedtve vannak [1db 33%]");
  EXPECT_EQ(filters[3], "Csak azok, amelyek nem helyettes\xedthet\xf5k [1db 33%]");
  EXPECT_EQ(allRows, 3);
  EXPECT_TRUE(okEnabled) << "a replaceable type and edit permission";
  EXPECT_EQ(replaceableRows, 1);
  EXPECT_EQ(rowsWithoutBoxes, 2) << "the box-only type is left out without the box switch";
  EXPECT_EQ(rowsAfterNo, 1) << "No returns to the list with its filter";
  int questions = 0;
  for (const standin::ui::Event& e : standin::ui::Events()) questions += e.name == "DeviceToQulifiedQuestionDlgBox";
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(DeviceQualification().filter, 1);
}

// The question: a run of the replaceable types; in the project scope a repeat over the facility
// when only replaced types are left; nothing to ask otherwise. OK needs edit permission.
TEST_F(DeviceQualificationTest, TheQuestionsCaseAndTextsFollowWhatIsLeftToReplace) {
  datora::DeviceQualificationState& q = DeviceQualification();
  auto candidate = [](int state, int symbols) {
    datora::DeviceTypeCandidate c;
    c.state = state;
    c.symbolCount = symbols;
    return c;
  };
  struct Case {
    std::vector<std::pair<int, int>> types;
    bool project;
    int expected, repeat;
    bool ok;
  };
  const Case cases[] = {
      {{{2, 1}, {4, 1}}, false, 0, 0, true},
      {{{2, 1}, {4, 1}}, true, 0, 0, true},
      {{{4, 1}, {0, 1}}, true, 1, 1, true},
      {{{4, 1}, {4, 2}, {4, 0}}, true, 1, 2, true},
      {{{4, 1}, {0, 1}}, false, 2, 0, false},
      {{{4, 0}, {1, 1}}, true, 2, 0, false},
      {{}, true, 2, 0, false},
  };
  for (const Case& c : cases) {
    q.candidates.clear();
    for (auto [state, symbols] : c.types) q.candidates.push_back(candidate(state, symbols));
    EXPECT_EQ(datora::DeviceQuestionCase(q, c.project), c.expected);
    EXPECT_EQ(q.repeatCount, c.repeat);
    EXPECT_EQ(datora::DeviceQualificationOkAllowed(q, true, c.project), c.ok);
    EXPECT_FALSE(datora::DeviceQualificationOkAllowed(q, false, c.project));
  }
  q.candidates = {candidate(4, 1)};
  datora::DeviceQuestionCase(q, true);
  const std::vector<std::string> repeat = datora::DeviceQuestionLines(q, true);
  EXPECT_EQ(repeat.front(), "A helyettes\xedthet\xf5 t\xedpusok sz\xe1ma: 0.");
  EXPECT_EQ(repeat[1], "A m\xe1r helyettes\xedtett t\xedpusok sz\xe1ma: 1.");
  EXPECT_EQ(repeat.back(), "\xdajra v\xe9grehajtja a t\xedpus fel\xe9p\xedt\xe9sek helyettes\xedt\xe9s\xe9t\na l\xe9tes\xedtn\xe9nyben?");
  q.candidates = {candidate(2, 1)};
  datora::DeviceQuestionCase(q, false);
  const std::vector<std::string> once = datora::DeviceQuestionLines(q, false);
  EXPECT_EQ(once.size(), 3u) << "no facility lines outside the project scope";
  EXPECT_EQ(once.back(), "V\xe9grehajtja a t\xedpus fel\xe9p\xedt\xe9sek helyettes\xedt\xe9s\xe9t?");
}

// The rows' texts and colours: names with the defined attribute names only, counts above 0,
// the state colours and the structure cells' paste colours.
TEST_F(DeviceQualificationTest, RowTextsAndColours) {
  datora::DeviceTypeCandidate c;
  c.mainGroupName = "M";
  c.groupName = "G";
  c.deviceNameText = "N";
  c.typeName = "T";
  snprintf(c.designationCode, sizeof c.designationCode, "%s", "XK");
  snprintf(c.attributeNames[1], sizeof c.attributeNames[1], "%s", "Ie");
  c.symbolCount = 2;
  EXPECT_EQ(datora::DeviceNameLines(c), (std::vector<std::string>{"M", "G", "N", "Tervjel: XK", "Jellemz\xf5 2: Ie"}));
  EXPECT_EQ(datora::DeviceTypeLines(c), (std::vector<std::string>{"T", "Szimb\xf3l=2."}));
  c.symbolCount = 0;
  c.boxTerminalCount = 4;
  EXPECT_EQ(datora::DeviceTypeLines(c), (std::vector<std::string>{"T", "Doboz=4."}));
  EXPECT_EQ(datora::DeviceRowColour(4), RGB(226, 240, 170));
  EXPECT_EQ(datora::DeviceRowColour(2), RGB(237, 244, 203));
  EXPECT_EQ(datora::DeviceRowColour(1), RGB(245, 241, 203));
  EXPECT_EQ(datora::DeviceRowColour(0), RGB(248, 190, 148));
  EXPECT_EQ(datora::StructureFillColour(2, false, false), RGB(237, 244, 203));
  EXPECT_EQ(datora::StructureFillColour(2, false, true), RGB(226, 240, 170));
  EXPECT_EQ(datora::StructureFillColour(2, true, false), RGB(213, 255, 250));
  EXPECT_EQ(datora::StructureFillColour(2, true, true), RGB(194, 255, 248));
  EXPECT_EQ(datora::StructureFillColour(0, false, true), 0xFFFFFFFFu);
}

// The command beeps in the certified scope and opens nothing.
TEST_F(DeviceQualificationTest, TheCommandOnlyBeepsInTheCertifiedScope) {
  const int kept = datora::State().block.scope;
  datora::State().block.scope = 3;
  const int before = Beeps();
  standin::ui::ClearEvents();
  EXPECT_EQ(datora::DeviceQualificationCommand(mainWindow), 0);
  EXPECT_EQ(Beeps(), before + 1);
  EXPECT_TRUE(standin::ui::Events().empty());
  datora::State().block.scope = kept;
}

// The run behind its progress dialog in the workspace scope: only the device store changes, the
// replaceable type's own symbol written as its certified number.
TEST_F(DeviceQualificationTest, TheRunBehindItsProgressDialogReplacesTheReplaceableTypes) {
  Types({{{17}, 0}, {{18}, 0}});
  ASSERT_EQ(States(), (std::vector<int>{2, 0}));
  DeviceQualification().replaceableCount = 1;
  // The single-line store the run opens beside the device store.
  const short levels[] = {1, 2048, 0};
  ASSERT_GE(CreateMasterDataFile(5, datora::State().scopeFolder, "Egyvonal", levels, "SingleSymbolData for Brinvexo STROVAN V8.4"), 0);
  DataBaseUnitClose(5);
  standin::ui::AnswerNextDialog("ThreadDeviceExecuteBox", 0);
  datora::RunDeviceQualificationInThread(mainWindow);
  EXPECT_EQ(datora::WorkerRunning().load(), 0);
  ReadDeviceSymbolConnectPoints(kDevices, 1);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 2353);
  ReadDeviceSymbolConnectPoints(kDevices, 2);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 18);
}

// A structure cell: the symbols side by side while they fit, the "more" marker after the last
// that fits, and the frame around the assigned own symbol and around its certified one.
TEST_F(DeviceQualificationTest, AStructureCellPlacesTheSymbolsThatFitAndMarksTheRest) {
  Types({{std::vector<int>(20, 17), 0}});
  ASSERT_EQ(States(), std::vector<int>{2});
  ASSERT_GE(datora::CreateCompareStore(&datora::DrawingStoreZero(), datora::kCompareStoreBytes), 0);
  const datora::DeviceTypeCandidate& c = DeviceQualification().candidates[0];
  const datora::StructurePlan wide = datora::PlanTypeStructure(c, false, 0, 100000);
  ASSERT_EQ(wide.places.size(), 20u);
  EXPECT_FALSE(wide.more);
  const double width = wide.places[0].width;
  ASSERT_GT(width, 1.0) << "the drawing widened by 0.5 on both sides";
  for (size_t i = 1; i < wide.places.size(); ++i) EXPECT_DOUBLE_EQ(wide.places[i].x, wide.places[i - 1].x + width);
  EXPECT_TRUE(wide.places[0].framed) << "an own symbol with an assignment is framed in the current cell";
  EXPECT_FALSE(wide.places[0].certified);

  const double available = 3.5 * width + 2;
  const datora::StructurePlan narrow = datora::PlanTypeStructure(c, false, 0, available);
  EXPECT_EQ(narrow.places.size(), 3u);
  EXPECT_TRUE(narrow.more);
  EXPECT_DOUBLE_EQ(narrow.end, 3 * width + 2) << "the marker takes 2 units after the last symbol";

  const datora::StructurePlan after = datora::PlanTypeStructure(c, true, 0, 100000);
  ASSERT_FALSE(after.places.empty());
  EXPECT_TRUE(after.places[0].certified) << "the new cell shows the certified drawing";
  EXPECT_EQ(after.places[0].drawing->symbolNumber, 305);
  EXPECT_TRUE(after.places[0].framed);
  datora::FreeCompareStore(&datora::DrawingStoreZero());
}

TEST_F(DeviceQualificationTest, LongTextsAreShortenedWithDots) {
  const auto chars = [](const std::string& t) { return static_cast<double>(t.size()); };
  EXPECT_EQ(datora::ShortenTextToWidth("abcdefghij", 20, chars), "abcdefghij");
  EXPECT_EQ(datora::ShortenTextToWidth("abcdefghij", 8, chars), "abcd...");
  EXPECT_EQ(datora::ShortenTextToWidth("abcdefghij", 10, chars), "abcdef...") << "a text as long as the width is too long";
  EXPECT_EQ(datora::ShortenTextToWidth("ab", 2, chars), "..");
  EXPECT_EQ(datora::ShortenTextToWidth("abcdefghij", 1, chars), "abcdefghij") << "no width, no cut";
  EXPECT_EQ(datora::ShortenTextToWidth("abcdef", 2, chars), "...") << "the dots stay when nothing else fits";
}

// The question's "Graphics" switch is the run's second switch, written back to the settings and
// read again at the next module life; No ends the question with 7.
TEST_F(DeviceQualificationTest, TheQuestionsGraphicsSwitchIsKeptInTheSettings) {
  datora::DeviceQualificationPlace() = datora::DeviceQualificationSettingsState();
  datora::LoadDeviceQualificationSettings();
  ASSERT_EQ(datora::DeviceQualificationPlace().current.graphics, 1) << "on unless set";
  int shown = -1;
  standin::ui::AnswerNextDialog("DeviceToQulifiedQuestionDlgBox", 7,
                                {standin::ui::RunCode([&](HWND dialog) { shown = IsDlgButtonChecked(dialog, 1810); }),
                                 standin::ui::ClickOn(1810)});
  EXPECT_EQ(DialogBoxParamA(datora::Resources(), "DeviceToQulifiedQuestionDlgBox", mainWindow,
                            datora::DeviceQualificationQuestionDlgProc, 0),
            7);
  EXPECT_EQ(shown, BST_CHECKED);
  EXPECT_EQ(datora::DeviceQualificationPlace().current.graphics, 0);
  datora::SaveDeviceQualificationSettings();
  datora::DeviceQualificationPlace() = datora::DeviceQualificationSettingsState();
  datora::LoadDeviceQualificationSettings();
  EXPECT_EQ(datora::DeviceQualificationPlace().current.graphics, 0);
  EXPECT_EQ(datora::DeviceQualificationPlace().current.width, -16384) << "the list dialog not placed yet";
  datora::DeviceQualificationPlace() = datora::DeviceQualificationSettingsState();
}

// The run in the project scope: the replaceable type is replaced in the device store and a placed
// device of that type in a field of the facility takes the certified symbol in its part.
TEST_F(DeviceQualificationTest, InTheProjectScopeThePlacedDevicesOfAReplacedTypeTakeTheCertifiedSymbol) {
  Types({{{17}, 0}, {{18}, 0}});
  ASSERT_EQ(States(), (std::vector<int>{2, 0}));
  strcpy(system.project_name, "Alpha1");
  CreateDirectoryA("C:\\Projects\\Alpha1.All", nullptr);
  datora::SetScope(datascope::kScopeProject, false);
  // The project store with field 3 (slot 2).
  const short projectLevels[] = {2, 2, 0};
  ASSERT_GE(DataBaseUnitNewOpen(5, "C:\\Projects\\Alpha1.All\\Alpha1.Let", projectLevels), 0);
  DataBaseNameWrite(5, 0, 1, "ProjectData");
  static ProjectFieldDescriptions d;
  memset(&d, 0, sizeof d);
  memcpy(d.version, "V8.40", 6);
  d.field_state[2] = 2;
  strcpy(d.names[2], "F3");
  DataBaseSetSegmens(5, 1, 1, 4);
  ASSERT_GE(DataBaseSegmensWrite(5, 1, 1, 4, &d, sizeof d), 0);
  DataBaseUnitClose(5);
  // The field's store with two devices: one of the replaceable type, one of the other.
  settings.current_field = 3;
  char folder[MAX_PATH];
  GetFieldFolderPath(folder);
  CreateDirectoryA(folder, nullptr);
  char path[MAX_PATH];
  MakeFieldFilePath("Mezo", ".Dat", path);
  const int field = common::Stores().fieldUnit;
  const short fieldLevels[] = {256, 255, 255, 4096, 513, 0};
  ASSERT_GE(DataBaseUnitNewOpen(field, path, fieldLevels), 0);
  DataBaseNameWrite(field, 0, 1, "FieldData for Brinvexo STROVAN V100L");
  common::DeviceModelState& m = common::Devices();
  m.codeCount = 1;
  m.codes[0].groupElement = 1;
  strcpy(m.codes[0].code, "K");
  WriteGroupIndexTable(field);
  m.groupCount = 2;
  for (int i = 0; i < 2; ++i) {
    memset(&m.group[i], 0, sizeof m.group[i]);
    m.group[i].device = i + 1;
  }
  WriteDeviceGroupItems(field, 1);
  for (int i = 0; i < 2; ++i) {
    ResetDeviceWorkRecords(1, 1, 0);
    DeviceWorkRecord& w = m.work;
    memset(w.subTypeReferences, 0, sizeof w.subTypeReferences);
    snprintf(w.designation, sizeof w.designation, "-K%i", i + 1);
    w.typeReference = static_cast<int16_t>(i + 1);
    w.symbolPartCount = 1;
    m.parts.parts[0].symbolNumber = static_cast<int16_t>(17 + i);
    WriteDeviceWorkRecord(field, i + 1, 1, 1, 0);
  }
  DataBaseUnitClose(field);
  settings.current_field = 1;
  const short levels[] = {1, 2048, 0};
  ASSERT_GE(CreateMasterDataFile(5, datora::State().scopeFolder, "Egyvonal", levels, "SingleSymbolData for Brinvexo STROVAN V8.4"), 0);
  DataBaseUnitClose(5);

  DeviceQualification().replaceableCount = 1;
  standin::ui::AnswerNextDialog("ThreadDeviceExecuteBox", 0);
  datora::RunDeviceQualificationInThread(mainWindow);
  ReadDeviceSymbolConnectPoints(kDevices, 1);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 2353);
  ASSERT_EQ(OpenMezoDataForWrite(3, field), 0);
  ASSERT_GE(ReadDeviceWorkRecord(field, 1, 1, 0), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].symbolNumber, 2353) << "the placed part of the replaced type";
  ASSERT_GE(ReadDeviceWorkRecord(field, 2, 1, 0), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].symbolNumber, 18) << "a device of a type that stays";
  DataBaseUnitClose(field);
  common::Stores() = common::ProjectStoreState();
}

}  // namespace
}  // namespace datoratest
