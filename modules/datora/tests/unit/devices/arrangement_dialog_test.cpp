// The arrangement dialog of command 1104 over a type and its nominal datum: the opening mode and
// status from the stored references, what is disabled, and what OK, Cancel and a deletion leave in
// the store.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <gtest/gtest.h>

#include <hubrix/qualified.h>
#include <tabulon.h>
#include <testsupport/hubrix_double/hubrix_double.h>
#include <testsupport/scratch.h>

#include "common/lists/example_window.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_records.h"
#include "devices/arrangement_editor.h"
#include "devices/arrangement_picture_dialog.h"
#include "devices/device_tree.h"
#include "devices/nominal_view.h"
#include "devices_fixture.h"
#include "../qualification/qualification_fixture.h"
#include "libs/datascope/data_scope.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "libs/masterdialogs/symbol_select.h"
#include "shell/datora_state.h"

namespace datoratest {
namespace {

using standin::ui::AnswerNextBox;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;

class ArrangementDialogTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    BuildTree({{1}});
    const short levels[] = {16, 2048, 0};
    ASSERT_GE(CreateMasterDataFile(6, kDataFolder, "Elrendez", levels, "PlaceSymbolData for Brinvexo STROVAN V8.4"), 0);
    ASSERT_GE(DataBaseSetSegmens(6, 1, 17, 2), 0);
    ASSERT_GE(DataBaseNameWrite(6, 1, 17, "Plate"), 0);
    ArrangementRecord plate = {};
    plate.dimensions[0] = 45.0f;
    plate.dimensions[1] = 80.0f;
    plate.dimensions[2] = 70.5f;
    ASSERT_GE(DataBaseSegmensWrite(6, 1, 17, 2, &plate, sizeof plate), 0);
    // The store's symbol list: symbols 1 to 40.
    common::MasterDataState& md = common::MasterData();
    md.symbolCount = 40;
    ASSERT_EQ(AllocSymbolList(), 0);
    for (int i = 0; i < 40; ++i) {
      md.symbolList[i].number = static_cast<int16_t>(i + 1);
      snprintf(md.symbolList[i].name, sizeof md.symbolList[i].name, "S%i", i + 1);
    }
    ASSERT_GE(WriteSymbolGroupList(6, 4, 0), 0);
    FreeSymbolList();
    DataBaseUnitClose(6);
    OpenDevicesForWriting();
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 12), 0);
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, 2, 8), 0);
    datora::DeviceTreeState& t = datora::DeviceTree();
    t.unit = kDeviceUnit;
    t.selection.deviceType = 1;
    strcpy(t.selection.typeName, "B16");
    ond->edit_permission = 1;
  }
  void TearDown() override {
    datora::DeviceTree() = datora::DeviceTreeState();
    DevicesFixture::TearDown();
  }
  static int16_t Reference(int level, int element) {
    int16_t value = 0;
    int length = 0;
    DataBaseSegmensRead(kDeviceUnit, level, element, 6, &value, sizeof value, &length);
    return length == 2 ? value : static_cast<int16_t>(-99);
  }
  static bool On(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)) != 0; }
};

TEST_F(ArrangementDialogTest, ANominalSymbolOpensInNominalModeAndTypeModeStoresMinusOneOnOk) {
  datora::DeviceTree().selection.nominal = 2;
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 4, 2, 6, 17), 0);
  std::string status, title, sizes;
  bool nominalMode = false;
  AnswerNextDialog("ElrendezesMegadasBox", IDOK,
                   {RunCode([&](HWND d) {
                      status = Text(d, 1668);
                      sizes = Text(d, 20120) + " " + Text(d, 20121) + " " + Text(d, 20122);
                      char caption[200] = {0};
                      GetWindowTextA(d, caption, sizeof caption);
                      title = caption;
                      nominalMode = IsDlgButtonChecked(d, 32122) == BST_CHECKED;
                    }),
                    ClickOn(32121)});
  EXPECT_EQ(datora::ArrangementPictureCommand(mainWindow), 1);
  EXPECT_EQ(status, "N\xe9vleges adathoz rendelt szimb\xf3lum: Plate [17]");
  EXPECT_TRUE(nominalMode);
  EXPECT_EQ(sizes, "45.00[mm] 80.00[mm] 70.50[mm]") << "the shown symbol's sizes";
  EXPECT_NE(title.find(" B16"), std::string::npos) << title;
  EXPECT_EQ(Reference(4, 2), -1) << "type mode drops the nominal datum's reference";
  EXPECT_EQ(Reference(3, 1), -99) << "the type's reference is untouched";
}

TEST_F(ArrangementDialogTest, ASymbolChosenInNominalModeIsWrittenToTheNominalDatumOnly) {
  datora::DeviceTree().selection.nominal = 2;
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 12), 0);
  std::string status;
  AnswerNextDialog("ElrendezesMegadasBox", IDOK,
                   {ClickOn(32122), ClickOn(32110), RunCode([&](HWND d) { status = Text(d, 1668); })});
  AnswerNextDialog("SzimbolSelectBox", IDOK, {RunCode([](HWND) { datora::Selection().choice->number = 40; })});
  EXPECT_EQ(datora::ArrangementPictureCommand(mainWindow), 1);
  EXPECT_EQ(Reference(4, 2), 5040);
  EXPECT_EQ(Reference(3, 1), 12);
  EXPECT_EQ(status.rfind("N\xe9vleges adathoz rendelt szimb\xf3lum: ", 0), 0u) << status;
  EXPECT_NE(status.find("[40]"), std::string::npos) << status;
}

TEST_F(ArrangementDialogTest, WithoutTheArrangementSymbolStoreTheDialogIsNotShownAndNothingChanges) {
  ASSERT_TRUE(DeleteFileA((std::string(kDataFolder) + "Elrendez.Msf").c_str()));
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 12), 0);
  bool shown = false;
  AnswerNextDialog("ElrendezesMegadasBox", IDOK, {RunCode([&](HWND) { shown = true; })});
  EXPECT_EQ(datora::ArrangementPictureCommand(mainWindow), 0);
  EXPECT_FALSE(shown);
  EXPECT_EQ(Reference(3, 1), 12);
  standin::ui::ClearQueue();  // the answer that was never asked for
}

TEST_F(ArrangementDialogTest, InTheQualifiedScopeWithoutTheMakersStoreNoSymbolCanBeChosen) {
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 12), 0);
  QualifiedDataBaseTable* saved = ond->qualified_databases;
  static QualifiedDataBaseTable table;
  memset(&table, 0, sizeof table);
  ond->qualified_databases = &table;
  const int scope = datora::Scope();
  datora::SetScope(datascope::kScopeQualified, false);
  std::string status;
  bool choose = true, symbolRadio = true;
  AnswerNextDialog("ElrendezesMegadasBox", IDCANCEL, {RunCode([&](HWND d) {
                     status = Text(d, 1668);
                     choose = On(d, 1515);
                     symbolRadio = On(d, 32102);
                   })});
  datora::ArrangementPictureCommand(mainWindow);
  datora::SetScope(scope, false);
  ond->qualified_databases = saved;
  EXPECT_EQ(status, "T\xedpushoz rendelt elrendez\xe9si szimb\xf3lum: Nincs elnevezve... [12]");
  EXPECT_FALSE(choose);
  EXPECT_FALSE(symbolRadio);
  EXPECT_EQ(datora::MakerArrangementUnit(), -1) << "given back after the dialog";
}

TEST_F(ArrangementDialogTest, DisabledControlsWithoutANominalDatumAndWithoutEditPermission) {
  bool nominalOn = true, okOn = false, helpOn = false;
  AnswerNextDialog("ElrendezesMegadasBox", IDCANCEL, {RunCode([&](HWND d) {
                     nominalOn = false;
                     for (int id : {32103, 32104, 32107, 32108, 32110, 32111, 32122, 32109}) nominalOn |= On(d, id);
                     okOn = On(d, IDOK);
                   })});
  datora::ArrangementPictureCommand(mainWindow);
  EXPECT_FALSE(nominalOn);
  EXPECT_TRUE(okOn);

  ond->edit_permission = 0;
  datora::DeviceTree().selection.nominal = 2;
  bool anyOn = true;
  AnswerNextDialog("ElrendezesMegadasBox", IDCANCEL, {RunCode([&](HWND d) {
                     anyOn = false;
                     for (int id : {32121, 32122, 32101, 32102, 32103, 32104, 1515, 1513, 32105, 32106, 32107, 32108,
                                    32110, 32111, IDOK})
                       anyOn |= On(d, id);
                     helpOn = On(d, 2082) && On(d, IDCANCEL) && On(d, 32109);
                   })});
  datora::ArrangementPictureCommand(mainWindow);
  EXPECT_FALSE(anyOn);
  EXPECT_TRUE(helpOn);
}

TEST_F(ArrangementDialogTest, ReleasingTheTypeSymbolReturnsToItsStoredPictureAndDeletionSurvivesCancel) {
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 17), 0);
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 1, 9, "record", 6), 0);
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 1, 10, "drawing", 7), 0);
  std::string status;
  AnswerNextDialog("ElrendezesMegadasBox", IDOK, {ClickOn(1513), RunCode([&](HWND d) { status = Text(d, 1668); })});
  AnswerNextBox(IDYES, "Plate [17]");
  EXPECT_EQ(datora::ArrangementPictureCommand(mainWindow), 1);
  EXPECT_EQ(Reference(3, 1), 5000);
  EXPECT_EQ(status, "Az elrendez\xe9si k\xe9p a k\xe9sz\xfcl\xe9k t\xedpushoz szerkesztett k\xe9p");

  // The own picture deleted, then Cancel: the reference no longer points at the empty segments.
  AnswerNextDialog("ElrendezesMegadasBox", IDCANCEL, {ClickOn(32106)});
  AnswerNextBox(IDYES, "t\xf6rl\xf6");
  EXPECT_EQ(datora::ArrangementPictureCommand(mainWindow), 0);
  EXPECT_EQ(Reference(3, 1), -1);
  EXPECT_EQ(Segment(3, 1, 10, kDeviceUnit), "");
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// The lines the preview 1670 draws when it is painted now.
int PreviewLines(HWND d) {
  drawcore::ClearDisplayList();
  HWND preview = GetDlgItem(d, 1670);
  InvalidateRect(preview, nullptr, TRUE);
  UpdateWindow(preview);
  int lines = 0;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList())
    lines += item.op == drawcore::DisplayOp::Line && item.control == 1670;
  return lines;
}

// The preview draws what the status names: the type's own picture from its drawing segment, the
// chosen symbol's drawing from the arrangement store, nothing once the picture is deleted; the
// host's drawing scale and view come back after the dialog.
TEST_F(ArrangementDialogTest, ThePreviewDrawsTheShownPictureAndTheHostDrawingComesBack) {
  const std::vector<uint8_t> own = DrawingBuilder().Line({{0, 0}, {40, 0}}).Line({{0, 0}, {0, 40}}).Image();
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 1, 10, own.data(), static_cast<int>(own.size())), 0);
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 5000), 0);
  {
    const std::vector<uint8_t> symbol = DrawingBuilder().Line({{0, 0}, {10, 10}}).Image();
    DataBaseUnitClose(6);
    ASSERT_GE(DataBaseUnitOpen(6, (std::string(kDataFolder) + "Elrendez.Msf").c_str(), 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(6, 1, 17, 1, symbol.data(), static_cast<int>(symbol.size())), 0);
    DataBaseUnitClose(6);
  }
  DrawingSizeBlock& z = *datora::Host()->drawing_size;
  z.drawingScale = 0.5;
  double scaleInDialog = 0;
  int ownLines = -1, symbolLines = -1, deletedLines = -1;
  AnswerNextDialog("ElrendezesMegadasBox", IDCANCEL,
                   {RunCode([&](HWND d) {
                      scaleInDialog = z.drawingScale;
                      ownLines = PreviewLines(d);
                    }),
                    ClickOn(32102), RunCode([&](HWND d) { symbolLines = PreviewLines(d); }),
                    ClickOn(32101), ClickOn(32106), RunCode([&](HWND d) { deletedLines = PreviewLines(d); })});
  AnswerNextDialog("SzimbolSelectBox", IDOK, {RunCode([](HWND) { datora::Selection().choice->number = 17; })});
  AnswerNextBox(IDYES);
  EXPECT_EQ(datora::ArrangementPictureCommand(mainWindow), 0);
  EXPECT_EQ(ownLines, 2) << "the type's own picture";
  EXPECT_EQ(symbolLines, 1) << "the chosen symbol's drawing";
  EXPECT_EQ(deletedLines, 0) << "the deleted picture";
  EXPECT_DOUBLE_EQ(scaleInDialog, 0.1);
  EXPECT_DOUBLE_EQ(z.drawingScale, 0.5) << "the host's drawing scale is given back";
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// The picture editor behind 32105 / 32107, driven by a step that runs inside its own loop.
std::function<void(HWND)>& EditorStep() {
  static std::function<void(HWND)> step;
  return step;
}
void CALLBACK RunEditorStep(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  HWND window = datora::ArrangementEditor().window;
  if (!window) return;
  if (EditorStep()) EditorStep()(window);
  if (datora::ArrangementEditor().window) DestroyWindow(datora::ArrangementEditor().window);
}

class ArrangementEditorTest : public ArrangementDialogTest {
 protected:
  // The dialog opened, the type's editor opened with the step, then the dialog's answer.
  // `box`: the answer to the save question, 0 when none is expected.
  int RunEditor(int button, int answer, std::function<void(HWND)> step, int box = 0) {
    EditorStep() = std::move(step);
    AnswerNextDialog("ElrendezesMegadasBox", answer,
                     {RunCode([](HWND) { SetTimer(nullptr, 0, 1, RunEditorStep); }), ClickOn(button)});
    if (box) AnswerNextBox(box);
    return datora::ArrangementPictureCommand(mainWindow);
  }
  static int SegmentLength(int level, int element, int segment) {
    static char buffer[128000];
    int length = -1;
    if (DataBaseSegmensRead(kDeviceUnit, level, element, segment, buffer, sizeof buffer, &length) < 0) return -1;
    return length;
  }
  // Runs the editor with a No answer queued for a question that must not come; true when it
  // stayed unasked.
  bool AskedNothing(int button, int answer, std::function<void(HWND)> step) {
    RunEditor(button, answer, std::move(step), IDNO);
    const bool unasked = standin::ui::Pending() == 1;
    standin::ui::ClearQueue();
    return unasked;
  }
  static void Command(HWND w, int id) { SendMessageA(w, WM_COMMAND, static_cast<WPARAM>(id), 0); }
  static bool Grayed(HWND w, int position, int id) {
    HMENU menu = GetSubMenu(GetMenu(w), position);
    SendMessageA(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), position);
    return (GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) != 0;
  }
};

TEST_F(ArrangementEditorTest, TheTitleNamesTheTypeAndClosingWithoutChangesAsksNothing) {
  std::string title;
  EXPECT_TRUE(AskedNothing(32105, IDCANCEL, [&](HWND w) {
    char text[200] = {0};
    GetWindowTextA(w, text, sizeof text);
    title = text;
    Command(w, 21002);
  }));
  EXPECT_EQ(title, "K\xe9sz\xfcl\xe9k t\xedpus elrendez\xe9si k\xe9pe: B16");
  EXPECT_LE(SegmentLength(3, 1, 9), 0);
  EXPECT_LE(SegmentLength(3, 1, 10), 0);
}

// Only the sizes changed: the question comes on closing, Yes writes the record segment and no
// drawing, and the dialog's reference stays (no picture was saved).
TEST_F(ArrangementEditorTest, ChangingOnlyTheSizesWritesTheRecordAndNoDrawing) {
  RunEditor(
      32105, IDOK,
      [&](HWND w) {
        common::CurrentArrangement().dimensions[0] = 12.5f;
        Command(w, 21002);
      },
      IDYES);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the save question was asked";
  EXPECT_EQ(datora::ArrangementSaveQuestion(true),
            "A k\xe9sz\xfcl\xe9k t\xedpus: B16\nelrendez\xe9si k\xe9pe megv\xe1ltozott!\nLementi?");
  ArrangementRecord stored = {};
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(kDeviceUnit, 3, 1, 9, &stored, sizeof stored, &length), 0);
  EXPECT_FLOAT_EQ(stored.dimensions[0], 12.5f);
  EXPECT_LE(SegmentLength(3, 1, 10), 0) << "no drawing written";
  EXPECT_EQ(Reference(3, 1), -99);
}

// A drawn line saved with 1003 goes to the drawing segment, closing then asks nothing, and the
// dialog's OK makes the type's reference its own picture.
TEST_F(ArrangementEditorTest, ASavedDrawingMakesTheReferenceTheOwnPicture) {
  EXPECT_TRUE(AskedNothing(32105, IDOK, [&](HWND w) {
    LineStyleData style = {};
    DrawPoint points[2] = {{0, 0}, {20, 0}};
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
    Command(w, 1003);
    Command(w, 21002);
  })) << "all was saved before closing";
  EXPECT_GT(SegmentLength(3, 1, 10), DC_STORE_PREFIX_BYTES);
  EXPECT_EQ(Reference(3, 1), 5000);
}

TEST_F(ArrangementEditorTest, WithoutEditPermissionSaveAndTakeOverAreDisabledAndClosingNeverAsks) {
  std::vector<int> grayed;
  EXPECT_TRUE(AskedNothing(32105, IDCANCEL, [&](HWND w) {
    ond->edit_permission = 0;
    common::CurrentArrangement().dimensions[0] = 3.0f;
    for (int id : {1003, 20103, 20105, 20122, 20123}) grayed.push_back(Grayed(w, 0, id) ? 1 : 0);
    Command(w, 1003);
    Command(w, 21002);
  }));
  EXPECT_EQ(grayed, std::vector<int>(5, 1));
  EXPECT_LE(SegmentLength(3, 1, 9), 0);
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// A nominal datum's own picture: the window names the type and the set values, the save gives the
// nominal datum its segments and writes its record (7) and drawing (8) segments, and OK makes its
// reference 10000, while the type's segments stay empty.
TEST_F(ArrangementEditorTest, TheNominalPictureIsTitledByItsValuesAndSavedToTheNominalDatum) {
  static datora::NominalList nominals;
  memset(&nominals, 0, sizeof nominals);
  datora::DeviceTreeState& t = datora::DeviceTree();
  t.nominals = &nominals;
  nominals.entries[0].element = 2;
  strcpy(nominals.entries[0].text, "16\t230\t3");
  t.counts[datora::kNominals] = 1;
  t.selection.nominal = 2;
  ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, 2, 3), 0) << "a nominal datum of three segments gets its eight";
  strcpy(t.storedLabels[0], "In");
  strcpy(t.storedLabels[1], "?");
  strcpy(t.storedLabels[2], "P");
  std::string title;
  EditorStep() = [&](HWND w) {
    char text[200] = {0};
    GetWindowTextA(w, text, sizeof text);
    title = text;
    LineStyleData style = {};
    DrawPoint points[2] = {{0, 0}, {5, 5}};
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
    common::CurrentArrangement().dimensions[1] = 7.0f;
    Command(w, 1003);
    Command(w, 21002);
  };
  AnswerNextDialog("ElrendezesMegadasBox", IDOK,
                   {ClickOn(32122), RunCode([](HWND) { SetTimer(nullptr, 0, 1, RunEditorStep); }), ClickOn(32107)});
  EXPECT_EQ(datora::ArrangementPictureCommand(mainWindow), 1);
  EXPECT_EQ(title, "K\xe9sz\xfcl\xe9k n\xe9vleges adat elrendez\xe9si k\xe9pe: B16, In=16, P=3");
  EXPECT_GT(SegmentLength(4, 2, 8), DC_STORE_PREFIX_BYTES);
  ArrangementRecord stored = {};
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(kDeviceUnit, 4, 2, 7, &stored, sizeof stored, &length), 0);
  EXPECT_FLOAT_EQ(stored.dimensions[1], 7.0f);
  EXPECT_EQ(Reference(4, 2), 10000);
  EXPECT_LE(SegmentLength(3, 1, 10), 0);
  EXPECT_LE(SegmentLength(3, 1, 9), 0);
  t.nominals = nullptr;
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// The menu states with edit permission: save only once something changed, the take-over items on,
// the edit menu without the repeat item and with copy off while nothing is designated.
TEST_F(ArrangementEditorTest, SaveIsOfferedOnceSomethingChangedAndTheEditMenuHasNoRepeatItem) {
  bool saveAtOpen = false, saveAfterChange = true, takeOver = true, copy = false, repeatGone = false;
  RunEditor(
      32105, IDCANCEL,
      [&](HWND w) {
        saveAtOpen = Grayed(w, 0, 1003);
        common::CurrentArrangement().dimensions[2] = 4.0f;
        saveAfterChange = Grayed(w, 0, 1003);
        takeOver = Grayed(w, 0, 20122);
        copy = Grayed(w, 4, 8001);
        repeatGone = GetMenuState(GetSubMenu(GetMenu(w), 4), 1015, MF_BYCOMMAND) == static_cast<UINT>(-1);
        Command(w, 21002);
      },
      IDNO);
  EXPECT_TRUE(saveAtOpen);
  EXPECT_FALSE(saveAfterChange);
  EXPECT_FALSE(takeOver);
  EXPECT_TRUE(copy) << "nothing designated";
  EXPECT_TRUE(repeatGone);
  EXPECT_LE(SegmentLength(3, 1, 9), 0) << "No keeps the store as it was";
}

// The size button edits a copy of the record (Cancel keeps it), the outline rectangle, the
// mounting-point and the name caption tools draw into the record, and the save writes all of it to
// the type's record segment.
TEST_F(ArrangementEditorTest, TheSizeButtonAndTheToolsChangeTheRecordThatTheSaveWrites) {
  float widthAfterCancel = -1;
  std::string captionLine;
  RunEditor(32105, IDCANCEL, [&](HWND w) {
    AnswerNextDialog("ElrendezBox", IDCANCEL, {standin::ui::TypeText(32103, "600")});
    Command(w, 20120);
    widthAfterCancel = common::CurrentArrangement().dimensions[0];
    AnswerNextDialog("ElrendezBox", IDOK,
                     {standin::ui::TypeText(32101, "400"), standin::ui::TypeText(32102, "300"),
                      standin::ui::TypeText(32103, "600")});
    Command(w, 20120);
    Command(w, 20211);
    DrawcoreQueueClick(0, 0);
    DrawcoreQueueClick(300, 500);
    DrawcoreRunScript();
    Command(w, 20119);
    DrawcoreQueueClick(50, 50);
    DrawcoreQueueClick(250, 450);
    DrawcoreRunScript();
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    // The name caption placed at a click, turned and anchored at the middle in the dialog.
    AnswerNextDialog("FeliratForgatBox", IDOK, {standin::ui::ClickOn(1501), standin::ui::ClickOn(2055)});
    Command(w, 20210);
    captionLine = drawcore::CurrentMessageLine();
    DrawcoreQueueClick(20, 30);
    DrawcoreRunScript();
    Command(w, 1003);
    Command(w, 20119);  // left running: closing the window ends it
    Command(w, 21002);
  });
  EXPECT_EQ(standin::ui::Pending(), 0u) << "both size dialogs were shown";
  EXPECT_EQ(widthAfterCancel, 0) << "Cancel leaves the record as it was";
  EXPECT_EQ(DrawcoreIsCommandRunning(), 0) << "no tool outlives the window";
  EXPECT_EQ(captionLine.find("not built yet"), std::string::npos) << captionLine;
  ArrangementRecord stored = {};
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(kDeviceUnit, 3, 1, 9, &stored, sizeof stored, &length), 0);
  EXPECT_FLOAT_EQ(stored.dimensions[0], 600);
  EXPECT_FLOAT_EQ(stored.dimensions[1], 300);
  EXPECT_FLOAT_EQ(stored.dimensions[2], 400);
  EXPECT_EQ(stored.outlineCount, 5);
  EXPECT_EQ(stored.outline[2].x, 300);
  EXPECT_EQ(stored.outline[2].y, 500);
  EXPECT_EQ(stored.symbolCount, 2);
  EXPECT_EQ(stored.symbolX[1], 250);
  EXPECT_EQ(stored.textX, 20);
  EXPECT_EQ(stored.textY, 30);
  EXPECT_EQ(stored.textAngle, 90);
  EXPECT_EQ(stored.textSizeCode, 4);
}

// 1642 switches between the editor's own colours and the host's: switched off, the colours shown
// become the editor's set and the host's come back; switched on, the editor's set is shown again.
// The switch is the arrangement symbols' bit of the colour word, and the menu item carries its mark.
// After the window the host shows its own colours. Without a settings file the editor's set is
// the one of the host's start values (all 0 in the stand-in).
TEST_F(ArrangementEditorTest, TheColourSwitchKeepsTheEditorsSetApartFromTheHosts) {
  DrawingSettingsBlock& s = *datora::Host()->drawing_settings;
  s.displayColours[0] = 111;
  ond->module_colour_bits &= ~4u;
  std::vector<int> shown;
  std::vector<int> checked;
  auto note = [&](HWND w) {
    shown.push_back(s.displayColours[0]);
    HMENU menu = GetSubMenu(GetMenu(w), 1);
    SendMessageA(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 1);
    checked.push_back((GetMenuState(menu, 1642, MF_BYCOMMAND) & MF_CHECKED) ? 1 : 0);
  };
  RunEditor(32105, IDCANCEL, [&](HWND w) {
    note(w);
    Command(w, 1642);
    note(w);
    s.displayColours[0] = 222;  // a colour changed while the editor's set is shown
    Command(w, 1642);
    note(w);
    Command(w, 1642);
    note(w);
    Command(w, 1642);
    Command(w, 21002);
  });
  EXPECT_EQ(shown, (std::vector<int>{111, 0, 111, 222}));
  EXPECT_EQ(checked, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(ond->module_colour_bits & 4u, 0u);
  EXPECT_EQ(s.displayColours[0], 111) << "the host's own colours after the window";
}

// A host command that was running is put aside while the window lives and comes back after it;
// the cursor clip and the host's window and view rectangles are the ones from before the window.
TEST_F(ArrangementEditorTest, TheHostsRunningCommandAndWindowRectanglesComeBackAfterTheWindow) {
  ApplDllVezMu& h = *datora::Host();
  h.menu_state_bits |= 0x80;
  h.running_command_id = 321;
  h.window_rect_copy = {10, 20, 300, 400};
  h.view_rect_copy = {11, 21, 290, 390};
  int bitsInside = -1, idInside = -1;
  RunEditor(32105, IDCANCEL, [&](HWND w) {
    bitsInside = h.menu_state_bits & 0x80;
    idInside = h.running_command_id;
    h.window_rect = {0, 0, 5, 5};
    h.view_rect = {0, 0, 6, 6};
    Command(w, 21002);
  });
  const int bitsAfter = h.menu_state_bits & 0x80, idAfter = h.running_command_id;
  h.menu_state_bits &= ~0x80;
  h.running_command_id = 0;
  EXPECT_EQ(bitsInside, 0);
  EXPECT_EQ(idInside, 0);
  EXPECT_EQ(bitsAfter, 0x80);
  EXPECT_EQ(idAfter, 321);
  const RECT window = h.window_rect, view = h.view_rect;
  EXPECT_EQ(std::vector<LONG>({window.left, window.top, window.right, window.bottom}), std::vector<LONG>({10, 20, 300, 400}));
  EXPECT_EQ(std::vector<LONG>({view.left, view.top, view.right, view.bottom}), std::vector<LONG>({11, 21, 290, 390}));
}

// Without edit permission the tools only beep and the size dialog cannot be confirmed: the record
// stays as loaded.
TEST_F(ArrangementEditorTest, WithoutEditPermissionTheToolsAndTheSizeDialogChangeNothing) {
  ArrangementRecord after = {};
  int beeps = -1;
  RunEditor(32105, IDCANCEL, [&](HWND w) {
    ond->edit_permission = 0;
    const int before = Beeps();
    for (int id : {20211, 20119, 20121}) {
      Command(w, id);
      DrawcoreQueueClick(10, 10);
      DrawcoreQueueClick(90, 90);
      DrawcoreRunScript();
    }
    beeps = Beeps() - before;
    AnswerNextDialog("ElrendezBox", IDOK, {standin::ui::TypeText(32103, "600")});
    Command(w, 20120);
    after = common::CurrentArrangement();
    Command(w, 21002);
  });
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the size dialog was shown";
  EXPECT_EQ(beeps, 3);
  EXPECT_EQ(after.outlineCount, 0);
  EXPECT_EQ(after.symbolCount, 0);
  EXPECT_EQ(after.dimensions[0], 0);
  EXPECT_LE(SegmentLength(3, 1, 9), 0);
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

class ArrangementHandOverTest : public DevicesFixture {};

// From the device editor: while the arrangement dialog runs its preview holds the host's drawing,
// the editor's preview has given its view up; afterwards the editor's preview has it again.
TEST_F(ArrangementHandOverTest, TheEditorsPreviewGivesTheDrawingToTheDialogAndGetsItBack) {
  const short levels[] = {16, 2048, 0};
  ASSERT_GE(CreateMasterDataFile(6, kDataFolder, "Elrendez", levels, "PlaceSymbolData for Brinvexo STROVAN V8.4"), 0);
  DataBaseUnitClose(6);
  int attachedBefore = -1, attachedInDialog = -1, attachedAfter = -1;
  RunDevices({ClickOn(1603), ClickOn(1303), ClickOn(1623), ClickOn(1634),
              RunCode([&](HWND) { attachedBefore = common::example::BoxExample().attached ? 1 : 0; }),
              ClickOn(1104),
              RunCode([&](HWND) { attachedAfter = common::example::BoxExample().attached ? 1 : 0; })},
             [&] {
               Name("Kapcsol\xf3k");
               Name("Megszak\xedt\xf3k");
               Name("Kismegszak\xedt\xf3");
               Name("B16");
               AnswerNextDialog("ElrendezesMegadasBox", IDCANCEL, {RunCode([&](HWND) {
                                  attachedInDialog = common::example::BoxExample().attached ? 1 : 0;
                                })});
             });
  EXPECT_EQ(attachedBefore, 1);
  EXPECT_EQ(attachedInDialog, 0);
  EXPECT_EQ(attachedAfter, 1);
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// The take-over into the picture editor: an arrangement symbol of the central store (into the
// picture and as a block), and the picture a device type of a device store names, chosen through
// the selection library's double.
class ArrangementTakeOverTest : public ArrangementEditorTest {
 protected:
  void SetUp() override {
    ArrangementEditorTest::SetUp();
    own = DrawingBuilder().Line({{0, 0}, {40, 0}}).Line({{0, 0}, {0, 40}}).Image();
    symbol = DrawingBuilder().Line({{5, 5}, {25, 25}}).Image();
    ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 1, 10, own.data(), static_cast<int>(own.size())), 0);
    ArrangementRecord record = {};
    record.dimensions[0] = 45.0f;
    record.dimensions[1] = 1.0f;
    ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 1, 9, &record, sizeof record), 0);
    ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 5000), 0);
    scopes = datascope::Scope();
  }
  void TearDown() override {
    datascope::Scope() = scopes;
    if (ond->qualified_databases == &table) ond->qualified_databases = nullptr;
    ArrangementEditorTest::TearDown();
  }
  // Symbol 5 of a central arrangement store: the symbol's drawing and a record of 30 x 40 x 50.
  void MakeCentralSymbol() {
    const std::string folder = datora::ScopeFolder(datascope::kScopeCentral);
    CreateDirectoryA(folder.c_str(), nullptr);
    const short levels[] = {16, 2048, 0};
    ASSERT_GE(CreateMasterDataFile(12, folder.c_str(), "Elrendez", levels, "PlaceSymbolData for Brinvexo STROVAN V8.4"), 0);
    ASSERT_GE(DataBaseSetSegmens(12, 1, 5, 2), 0);
    ASSERT_GE(DataBaseNameWrite(12, 1, 5, "Cab"), 0);
    ASSERT_GE(DataBaseSegmensWrite(12, 1, 5, 1, symbol.data(), static_cast<int>(symbol.size())), 0);
    ArrangementRecord record = {};
    record.dimensions[0] = 30.0f;
    record.dimensions[1] = 40.0f;
    record.dimensions[2] = 50.0f;
    ASSERT_GE(DataBaseSegmensWrite(12, 1, 5, 2, &record, sizeof record), 0);
    common::MasterDataState& md = common::MasterData();
    md.symbolCount = 1;
    ASSERT_EQ(AllocSymbolList(), 0);
    md.symbolList[0].number = 5;
    strcpy(md.symbolList[0].name, "Cab");
    ASSERT_GE(WriteSymbolGroupList(12, 4, 0), 0);
    FreeSymbolList();
    DataBaseUnitClose(12);
    datascope::Scope().workInUse = 0;
    datascope::Scope().centerInUse = 1;
  }
  // The selection library's double answering device type `type`, and the source it leaves in the
  // certified table's device entry.
  void PickType(int type, int source) {
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    root->WriteFile("PickoraAnswer.ini", "[KeszulekTipusKiv]\nChosen=1\nElement=" + std::to_string(type) + "\n");
    memset(&table, 0, sizeof table);
    table.kinds[5].lift_type = source;
    ond->qualified_databases = &table;
  }
  std::string Stored(int segment) { return Segment(3, 1, segment, kDeviceUnit); }
  static std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }
  static float StoredSize(const std::string& record, int k) {
    ArrangementRecord r = {};
    memcpy(&r, record.data(), std::min(record.size(), sizeof r));
    return r.dimensions[k];
  }
  std::vector<uint8_t> own, symbol;
  datascope::ScopeState scopes;
  QualifiedDataBaseTable table;
};

TEST_F(ArrangementTakeOverTest, ASymbolTakenIntoThePictureBringsItsDrawingAndRecord) {
  MakeCentralSymbol();
  RunEditor(32105, IDOK, [&](HWND w) {
    AnswerNextDialog("SzimbolSelectBox", IDOK, {RunCode([](HWND) { datora::Selection().choice->number = 5; })});
    Command(w, 20103);
    Command(w, 1003);
    Command(w, 21002);
  });
  EXPECT_EQ(Stored(10), Bytes(symbol)) << "the symbol's drawing replaces the picture";
  EXPECT_FLOAT_EQ(StoredSize(Stored(9), 0), 30.0f) << "and its record the picture's";
  EXPECT_EQ(Reference(3, 1), 5000) << "the picture stays the type's own, not a reference";
  EXPECT_NE(DataBaseUnitClose(12), 0) << "the source store was closed";
}

TEST_F(ArrangementTakeOverTest, ASymbolTakenAsABlockAddsItsDrawingAndLeavesTheRecord) {
  MakeCentralSymbol();
  RunEditor(32105, IDOK, [&](HWND w) {
    AnswerNextDialog("SzimbolSelectBox", IDOK, {RunCode([](HWND) { datora::Selection().choice->number = 5; })});
    Command(w, 20105);
    Command(w, 1003);
    Command(w, 21002);
  });
  const std::string drawing = Stored(10);
  EXPECT_EQ(drawing.size(), own.size() + symbol.size() - DC_STORE_PREFIX_BYTES) << "the block is added";
  EXPECT_EQ(drawing.compare(DC_STORE_PREFIX_BYTES, own.size() - DC_STORE_PREFIX_BYTES, Bytes(own), DC_STORE_PREFIX_BYTES,
                            std::string::npos),
            0)
      << "behind the picture's own records";
  EXPECT_FLOAT_EQ(StoredSize(Stored(9), 0), 45.0f) << "the record is left";
}

// Without any source the device picture take-over says so and the picture stays; the symbol
// take-over likewise with its own text.
TEST_F(ArrangementTakeOverTest, WithoutASourceTheTakeOverSaysSoAndNothingChanges) {
  datascope::Scope().workInUse = 0;
  datascope::Scope().centerInUse = 0;
  bool changed = true;
  RunEditor(32105, IDCANCEL, [&](HWND w) {
    AnswerNextBox(IDOK, "Nincs elrendez\xe9s \xe1temel\xe9s forr\xe1s adatb\xe1zis!");
    Command(w, 20122);
    AnswerNextBox(IDOK, "Nincs \xe1temel\xe9s forr\xe1s adatb\xe1zis!");
    Command(w, 20103);
    changed = datora::DrawBuffers().state.changed == 1;
    Command(w, 21002);
  });
  EXPECT_EQ(standin::ui::Pending(), 0u) << "both messages were shown";
  EXPECT_FALSE(changed);
  EXPECT_EQ(Stored(10), Bytes(own));
}

// The device picture of the chosen type, from the open workspace store: a type without any
// reference clears the picture, a type whose reference is an arrangement symbol brings that
// symbol's drawing and record, an own picture its segments; a source the table does not know is
// refused and leaves the picture.
TEST_F(ArrangementTakeOverTest, TheChosenTypesPictureReplacesThePicture) {
  const std::vector<uint8_t> plate = DrawingBuilder().Line({{1, 1}, {2, 2}}).Line({{3, 3}, {4, 4}}).Line({{5, 5}, {6, 6}}).Image();
  DataBaseUnitClose(6);
  ASSERT_GE(DataBaseUnitOpen(6, (std::string(kDataFolder) + "Elrendez.Msf").c_str(), 1), 0);
  ASSERT_GE(DataBaseSegmensWrite(6, 1, 17, 1, plate.data(), static_cast<int>(plate.size())), 0);
  DataBaseUnitClose(6);
  const std::vector<uint8_t> third = DrawingBuilder().Line({{0, 0}, {9, 9}}).Image();
  for (int type : {2, 3, 4}) ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, type, 12), 0);
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 3, 6, 17), 0);
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 4, 6, 5000), 0);
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 4, 10, third.data(), static_cast<int>(third.size())), 0);
  ArrangementRecord fourth = {};
  fourth.dimensions[1] = 12.0f;
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 4, 9, &fourth, sizeof fourth), 0);
  struct Case {
    int type, source;
    std::string drawing;
    float height;  // the stored record's second size
  };
  const Case cases[] = {
      {2, 1, std::string(DC_STORE_PREFIX_BYTES, '\0'), 1.0f},  // no reference: cleared, the record left
      {3, 1, Bytes(plate), 80.0f},                          // the symbol "Plate" with its record
      {4, 1, Bytes(third), 12.0f},                          // the type's own picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 1, 10, own.data(), static_cast<int>(own.size())), 0);
    PickType(c.type, c.source);
    RunEditor(32105, IDOK, [&](HWND w) {
      Command(w, 20122);
      Command(w, 1003);
      Command(w, 21002);
    });
    const std::string drawing = Stored(10);
    EXPECT_EQ(drawing.substr(DC_STORE_PREFIX_BYTES), c.drawing.substr(DC_STORE_PREFIX_BYTES));
    EXPECT_FLOAT_EQ(StoredSize(Stored(9), 1), c.height);
  }
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 1, 10, own.data(), static_cast<int>(own.size())), 0);
  PickType(3, 7);
  bool changed = true;
  RunEditor(32105, IDCANCEL, [&](HWND w) {
    AnswerNextBox(IDOK, "[3003]");
    Command(w, 20122);
    changed = datora::DrawBuffers().state.changed == 1;
    Command(w, 21002);
  });
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the source fault was shown";
  EXPECT_FALSE(changed);
  EXPECT_EQ(Stored(10), Bytes(own));
}


// 32101 on a type with a symbol makes the work record the empty one of a new picture: no sizes,
// the host's text height, the view -50, -50 to 550, 1150 in the preview's scale 0.1. The picture
// window, with no record stored yet, starts from it and shows that view.
TEST_F(ArrangementEditorTest, ANewOwnPictureStartsFromTheEmptyRecordInThePreviewsScale) {
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 17), 0);
  datora::Host()->drawing_settings->currentTextStyle.TextHeigth = 3.5;
  ArrangementRecord inDialog = {};
  std::string sizes;
  DrawPoint viewMin = {0, 0}, viewMax = {0, 0};
  EditorStep() = [&](HWND w) {
    viewMin = datora::Host()->drawing_settings->viewWindowMin;
    viewMax = datora::Host()->drawing_settings->viewWindowMax;
    Command(w, 21002);
  };
  AnswerNextDialog("ElrendezesMegadasBox", IDCANCEL,
                   {ClickOn(32101), RunCode([&](HWND d) {
                      inDialog = common::CurrentArrangement();
                      sizes = Text(d, 20120) + " " + Text(d, 20121) + " " + Text(d, 20122);
                      SetTimer(nullptr, 0, 1, RunEditorStep);
                    }),
                    ClickOn(32105)});
  datora::ArrangementPictureCommand(mainWindow);
  EXPECT_EQ(std::vector<float>(inDialog.extents, inDialog.extents + 4), (std::vector<float>{-5, 55, -5, 115}));
  EXPECT_FLOAT_EQ(inDialog.textAngle, 0.0f) << "the host's text height is no angle";
  EXPECT_EQ(inDialog.textSizeCode, common::TextStyleSizeCode(common::DataSystemState().arrangementTextStyle));
  EXPECT_EQ(sizes, "0.00[mm] 0.00[mm] 0.00[mm]");
  EXPECT_EQ(std::vector<double>({viewMin.x, viewMin.y, viewMax.x, viewMax.y}), (std::vector<double>{-5, -5, 55, 115}));
  EXPECT_EQ(Reference(3, 1), 17) << "Cancel keeps the stored reference";
}

// In the qualified scope the table's arrangement kind names the maker's store while the dialog
// runs (its place in the list, certified use on, the maker's code) and is put back afterwards.
TEST_F(ArrangementDialogTest, InTheQualifiedScopeTheTableNamesTheMakersArrangementStoreMeanwhile) {
  QualifiedDataBaseTable* saved = ond->qualified_databases;
  static QualifiedDataBaseTable table;
  memset(&table, 0, sizeof table);
  strcpy(table.kinds[5].name, "ACME");
  table.kinds[3].selected = 2;
  strcpy(table.kinds[3].name, "OLD");
  ond->qualified_databases = &table;
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 30);
  hubrix_double::SetResult("GetQualifiedDataBase_Manufacturer_ListaNumber", 5);
  const int scope = datora::Scope();
  datora::SetScope(datascope::kScopeQualified, false);
  QualifiedKindState during = {};
  AnswerNextDialog("ElrendezesMegadasBox", IDCANCEL, {RunCode([&](HWND) { during = table.kinds[3]; })});
  datora::ArrangementPictureCommand(mainWindow);
  datora::SetScope(scope, false);
  ond->qualified_databases = saved;
  EXPECT_EQ(during.selected, 5);
  EXPECT_EQ(during.qualified, 1);
  EXPECT_STREQ(during.name, "ACME");
  EXPECT_EQ(table.kinds[3].selected, 2);
  EXPECT_EQ(table.kinds[3].qualified, 0);
  EXPECT_STREQ(table.kinds[3].name, "OLD");
}

// While the window lives: the host's module-close callback is cleared, the module's main graphics
// function is registered and the root toolbar follows the edit permission; the window's menu is
// owner-drawn with the module's drawing-window table; a move gives the host the client area above
// the control row; the layer list gives the focus back on a mouse move; the size button is pressed
// while its dialog is open and a second press meanwhile opens nothing.
void CloseCallback() {}
TEST_F(ArrangementEditorTest, TheWindowTakesTheHostsDrawingForItsLifeAndGivesItBack) {
  ApplDllVezMu& h = *datora::Host();
  h.module_close_callback = CloseCallback;
  bool closeCleared = false, focusBack = false, pressed = false;
  RECT view = {}, client = {};
  RunEditor(32105, IDCANCEL, [&](HWND w) {
    closeCleared = h.module_close_callback == nullptr;
    SetWindowPos(w, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageA(w, WM_MOVE, 0, MAKELPARAM(40, 30));
    view = h.view_rect;
    GetClientRect(w, &client);
    HWND list = GetDlgItem(w, 1511);
    SetFocus(list);
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(1511, CBN_SETFOCUS), reinterpret_cast<LPARAM>(list));
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    focusBack = GetFocus() == w;
    AnswerNextDialog("ElrendezBox", IDCANCEL, {RunCode([&](HWND) {
                       pressed = (SendDlgItemMessageA(w, 20120, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
                       Command(w, 20120);  // no second dialog: the script holds none
                     })});
    Command(w, 20120);
    Command(w, 21002);
  });
  EXPECT_TRUE(closeCleared);
  EXPECT_EQ(h.module_close_callback, &CloseCallback) << "given back after the window";
  EXPECT_EQ(std::vector<LONG>({view.left, view.top, view.right, view.bottom}),
            std::vector<LONG>({client.left, client.top, client.right, client.bottom - 24}));
  EXPECT_TRUE(focusBack);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(standin::ui::Pending(), 0u);
  EXPECT_EQ(SendDlgItemMessageA(nullptr, 20120, BM_GETSTATE, 0, 0), 0);
  const auto graphics = hubrix_double::CallsOf("SetMainGrafikFunkction");
  ASSERT_EQ(graphics.size(), 2u);
  EXPECT_NE(graphics[0].numbers[0], 0) << "registered while the window lives";
  EXPECT_EQ(graphics[1].numbers[0], 0) << "cleared when it closes";
  const auto menus = hubrix_double::CallsOf("MadeSTROVANOwnerDrawMenu");
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].numbers[1], 12);
  EXPECT_EQ(hubrix_double::CountOf("MadeSecondOwnerDrawMenu"), 1);
  const auto bars = hubrix_double::CallsOf("CheckModulRootBars");
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].numbers[0], 0) << "with edit permission the root toolbar is enabled";
  EXPECT_EQ(hubrix_double::CountOf("DisabledAllNonFunkcionTool"), 1);
}

// In a project database the window takes the project's display switches and parts (only those
// switched on) and gives them to the host's sheet settings before its settings file is written.
TEST_F(ArrangementEditorTest, InAProjectDatabaseTheProjectsDisplayPartsGoWithTheSheet) {
  ProjectDisplaySettings& d = *ond->project_display_settings;
  d.use_colours = 1;
  d.colours[3] = 0x112233;
  d.use_fonts = 0;
  strcpy(d.fonts[0], "Project Font");
  const int scope = datora::Scope();
  datora::SetScope(datascope::kScopeProject, false);
  datora::ModuleDisplayBlock taken;
  EditorStep() = [&](HWND w) {
    taken = datora::ModuleDisplay();
    Command(w, 21002);
  };
  SetTimer(nullptr, 0, 1, RunEditorStep);
  datora::EditArrangementPicture(mainWindow, 1);
  datora::SetScope(scope, false);
  EXPECT_TRUE(taken.colours);
  EXPECT_EQ(taken.colourTable[3], 0x112233);
  EXPECT_FALSE(taken.fonts);
  EXPECT_FALSE(taken.lineWidths);
  // The parts that are switched on reach the host's drawing-size block, the others stay.
  DrawingSizeBlock& z = *datora::Host()->drawing_size;
  strcpy(z.fonts[0], "Host Font");
  z.colours[3] = 7;
  datora::ModuleDisplay() = taken;
  datora::ModuleToHostDisplayBlock();
  EXPECT_EQ(z.colours[3], 0x112233);
  EXPECT_STREQ(z.fonts[0], "Host Font");
  datora::ModuleDisplay() = datora::ModuleDisplayBlock();
}

// The selection library's windows take the host's drawing area over while the device type is
// chosen: the picture window has its own back afterwards, chosen or not.
TEST_F(ArrangementTakeOverTest, TheHostsDrawingAreaComesBackAfterTheTypeChoice) {
  for (bool chosen : {true, false}) {
    SCOPED_TRACE(chosen);
    PickType(2, 1);
    root->WriteFile("PickoraAnswer.ini", std::string("[KeszulekTipusKiv]\nMovesView=1\nChosen=") + (chosen ? "1" : "0") +
                                             "\nElement=2\n");
    RECT before = {}, after = {}, frameBefore = {}, frameAfter = {};
    RunEditor(32105, IDCANCEL, [&](HWND w) {
      before = datora::Host()->view_rect;
      frameBefore = datora::Host()->window_rect;
      Command(w, 20122);
      after = datora::Host()->view_rect;
      frameAfter = datora::Host()->window_rect;
      datora::DrawBuffers().state.changed = 0;
      Command(w, 21002);
    });
    EXPECT_EQ(std::vector<LONG>({after.left, after.top, after.right, after.bottom}),
              std::vector<LONG>({before.left, before.top, before.right, before.bottom}));
    EXPECT_EQ(std::vector<LONG>({frameAfter.left, frameAfter.top, frameAfter.right, frameAfter.bottom}),
              std::vector<LONG>({frameBefore.left, frameBefore.top, frameBefore.right, frameBefore.bottom}));
    EXPECT_NE(before.right, 3) << "the double's rectangle is not the window's";
  }
}
}  // namespace
}  // namespace datoratest
