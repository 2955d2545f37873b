// The check before a type change: the question and its skip flags, the comparison's OK, its row
// height and texts, the first sub-device slot hidden while it is open, and the refusal when its
// tables cannot be had.
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/display_list.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "libs/circuitsettings/type_change_options.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_questions.h"
#include "devices/type_change_check.h"
#include "devices/type_change_matching.h"
#include "device_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// The tests run the check before a type change from start to end: each queues scripted answers for
// the dialogs, calls CheckDeviceTypeChange, and looks at its result, the marks and the order of
// the dialogs shown. Result 0 lets the change go on and 1 stops it. The dialogs are open only
// during that call, so answers must be queued first, and whatever exists only while a dialog is
// open is read by steps that run inside it. The fixture writes the pairing maps by hand, so no
// matching pass is needed.
constexpr int kCheckMode = 1, kLookMode = 0;

class TypeChangeCheck : public DeviceStoreFixture {
 protected:
  // The stored device, the new type's symbols and the pairing maps have to agree, since the
  // comparison shows all three side by side. The ini flags are written before any check can read
  // them.
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    // The symbols have no frames here: their default frames would all pair by layout.
    WritePrivateProfileStringA("DeviceTypeChange", "FrameSame", "-", common::UserIniPath());
    Skip("-", "-");
    // Device 5 with parts of symbols 3 and 4, both placed; the new type offers symbols 4 and 9.
    StoreDevice(5, "K", "K2", 2);
    NewType({4, 9});
    // The maps are shared and keep the values of the previous test, so each entry is set back
    // first; -1 stands for no partner. The symbol equivalence tables are not reset here, so tests
    // that change them must restore them.
    PartMatchMaps& m = PartMatches();
    for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i)
      m.open[i] = m.symbolKey[i] = m.oldToNew[i] = m.newToOld[i] = m.taken[i] = -1, m.matchKind[i] = 0;
    // The first pass paired old part 1 with new part 0; old part 0 has no partner.
    m.oldToNew[1] = 0, m.newToOld[0] = 1, m.taken[0] = 4;
    // The old part without a partner gets 2 here and the paired one keeps -1; the redirect test
    // sets its two parts in the same way.
    m.open[0] = 2;
    const char labels[3][21] = {"I", "U", ""};
    // The tab parts the two ratings, and the comparison later shows "400V" in a field of its own.
    // The third label is left empty.
    NoteTypeChangeNewType(7, "TYPE-N", "16A\t400V", labels);
  }
  // The settings and the matching mode are kept in memory once read; dropping them makes the next
  // test read its own ini values.
  void TearDown() override {
    ForgetDeviceTypeChangeSettings();
    circuitsettings::ForgetDeviceTypeChangeMode();
    DeviceStoreFixture::TearDown();
  }
  // The names run crosswise to the modes: AlwaysLook skips the question of the check mode and
  // AlwaysCheck that of the look mode. The settings are forgotten after both writes, or the check
  // could go on with the values read before.
  static void Skip(const char* look, const char* check) {
    WritePrivateProfileStringA("DeviceTypeChange", "AlwaysLook", look, common::UserIniPath());
    WritePrivateProfileStringA("DeviceTypeChange", "AlwaysCheck", check, common::UserIniPath());
    ForgetDeviceTypeChangeSettings();
  }
  // The order of the symbols gives the new part numbers, so {4, 9} makes symbol 4 new part 0. An
  // empty list stands for a type without parts.
  static void NewType(const std::vector<int>& symbols) {
    ::DeviceConnectPointList& list = common::DeviceConnectPoints();
    memset(&list, 0, sizeof list);
    list.count = static_cast<int16_t>(symbols.size());
    for (size_t i = 0; i < symbols.size(); ++i) {
      list.items[i].symbol_number = static_cast<int16_t>(symbols[i]);
      list.items[i].pointCount = 2;
    }
  }
  // The event log holds other kinds of steps too; only dialogs are taken, in the order they opened
  // since the last clearing.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const auto& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Dialog) names.push_back(e.name);
    return names;
  }
  // The three tables are compared as raw bytes, so a change in any field shows up without listing
  // the fields.
  static std::string Snapshot() {
    const common::DeviceModelState& s = common::Devices();
    std::string bytes(reinterpret_cast<const char*>(&s.work), sizeof s.work);
    bytes.append(reinterpret_cast<const char*>(&s.parts), sizeof s.parts);
    bytes.append(reinterpret_cast<const char*>(&s.boxes), sizeof s.boxes);
    return bytes;
  }
  static bool OkEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE; }
};

TEST_F(TypeChangeCheck, TheQuestionsAnswersDecide) {
  struct Case {
    int mode;
    const char* look;
    const char* check;
    int button;  // in the question; 0: no question expected
    int result, cancelled;
    std::vector<std::string> shown;
    const char* why;
  } cases[] = {
      {kCheckMode, "-", "-", IDYES, 0, 0, {"CheckDeviceTypeChangeBox"}, "accepted without the comparison"},
      {kCheckMode, "-", "-", IDNO, 1, 1, {"CheckDeviceTypeChangeBox"}, "declined: the cancelled mark"},
      {kCheckMode, "-", "-", IDCANCEL, 1, 0, {"CheckDeviceTypeChangeBox"}, "cancelled"},
      {kCheckMode, "-", "-", IDOK, 1, 0, {"CheckDeviceTypeChangeBox", "DeviceTypeChangeBox"}, "on to the comparison"},
      {kLookMode, "-", "-", IDYES, 0, 0, {"LookDeviceTypeChangeBox"}, "the look question"},
      {kCheckMode, "+", "-", 0, 1, 0, {"DeviceTypeChangeBox"}, "AlwaysLook skips the check question"},
      {kLookMode, "-", "+", 0, 1, 0, {"DeviceTypeChangeBox"}, "AlwaysCheck skips the look question"},
      {kLookMode, "+", "-", IDYES, 0, 0, {"LookDeviceTypeChangeBox"}, "the other mode's flag does not count"},
  };
  for (const Case& c : cases) {
    Skip(c.look, c.check);
    standin::ui::ClearEvents();
    const char* question = c.mode == kCheckMode ? "CheckDeviceTypeChangeBox" : "LookDeviceTypeChangeBox";
    // The click decides how the question ends; the 0 is only the answer that the script passes
    // along with it.
    if (c.button) AnswerNextDialog(question, 0, {ClickOn(c.button)});
    // This answer is queued for every case, also where the question already ends the check. It
    // then stays unused, and the queue is cleared at the end of the case so that the next one does
    // not meet it.
    AnswerNextDialog("DeviceTypeChangeBox", IDCANCEL);
    EXPECT_EQ(CheckDeviceTypeChange(MainWindow(), c.mode), c.result) << c.why;
    // Only "no" sets the cancelled mark. Cancelling gives the same result 1, so a caller needs the
    // mark to tell the two apart.
    EXPECT_EQ(TypeChangeMarks().cancelled, c.cancelled) << c.why;
    EXPECT_EQ(Shown(), c.shown) << c.why;
    standin::ui::ClearQueue();
  }
}

TEST_F(TypeChangeCheck, TheSkipBoxOfTheQuestionIsStoredForItsMode) {
  // The steps run in order: the box is ticked first, because the second click ends the question.
  AnswerNextDialog("CheckDeviceTypeChangeBox", 0, {ClickOn(32102), ClickOn(IDYES)});
  EXPECT_EQ(CheckDeviceTypeChange(MainWindow(), kCheckMode), 0);
  char text[4] = {};
  GetPrivateProfileStringA("DeviceTypeChange", "AlwaysLook", "", text, sizeof text, common::UserIniPath());
  // The question of the check mode stores its tick under AlwaysLook and leaves AlwaysCheck alone.
  EXPECT_STREQ(text, "+");
  GetPrivateProfileStringA("DeviceTypeChange", "AlwaysCheck", "", text, sizeof text, common::UserIniPath());
  EXPECT_STREQ(text, "-");
  standin::ui::ClearEvents();
  // No answer is queued for the question, as the stored flag must lead straight to the comparison.
  AnswerNextDialog("DeviceTypeChangeBox", IDCANCEL);
  CheckDeviceTypeChange(MainWindow(), kCheckMode);
  EXPECT_EQ(Shown(), std::vector<std::string>{"DeviceTypeChangeBox"}) << "asked no more";
}

TEST_F(TypeChangeCheck, OkNeedsAPartnerForEveryPlacedPart) {
  struct Case {
    int unplace;  // old part made unplaced, -1 none
    bool ok;
    const char* why;
  } cases[] = {
      {-1, false, "placed old part 0 has no partner"},
      {0, true, "old part 0 is not placed"},
  };
  for (const Case& c : cases) {
    // The change stays in the device for the rest of the test, so the case that leaves both parts
    // placed has to come first.
    if (c.unplace >= 0) common::CurrentParts().parts[c.unplace].state = 0;
    // The start value is the opposite of the expected one, so a step that never runs fails the
    // test instead of passing it.
    bool enabled = !c.ok;
    TypeChangeRowTexts row0, row1;
    AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
    // The row texts are copied while the comparison is open, because they come from work tables
    // that are freed when it ends.
    AnswerNextDialog("DeviceTypeChangeBox", IDCANCEL, {RunCode([&](HWND dialog) {
                       enabled = OkEnabled(dialog);
                       row0 = TypeChangeRow(0);
                       row1 = TypeChangeRow(1);
                     })});
    CheckDeviceTypeChange(MainWindow(), kCheckMode);
    EXPECT_EQ(enabled, c.ok) << c.why;
    EXPECT_EQ(row0.dropped, c.unplace != 0) << c.why << ": the red cross only for a placed part";
    // The texts count from 1 while the maps count from 0: old part 1 paired with new part 0 reads
    // as 2 to 1, and the row of the new part shows the same pair from its side.
    EXPECT_EQ(row1.match, "(2)->[1]") << c.why;
    EXPECT_EQ(row0.backMatch, "[1]<-(2)") << c.why;
    EXPECT_EQ(row1.newNumber, "9.") << c.why;
  }
}

TEST_F(TypeChangeCheck, OkEndsWithTheChangeAllowed) {
  // With its only unpaired part no longer placed, the comparison has OK enabled from the start, so
  // the scripted answer can end it.
  common::CurrentParts().parts[0].state = 0;
  AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
  AnswerNextDialog("DeviceTypeChangeBox", IDOK);
  EXPECT_EQ(CheckDeviceTypeChange(MainWindow(), kCheckMode), 0);
  // A null pointer shows that the tables went with the dialog; anything that reads them later must
  // expect that.
  EXPECT_EQ(TypeChangeWork().oldParts, nullptr) << "the work tables freed";
}

TEST_F(TypeChangeCheck, RowsAreAsTallAsTheLargestConnectionCount) {
  struct Case {
    // The numbers fit 14 pixels for each connection and 2 more: 20 give 282 and 8 give 114. With 3
    // the height stays at 114, so there is a lower limit.
    int connections, height;
  } cases[] = {{20, 282}, {8, 114}, {3, 114}};
  for (const Case& c : cases) {
    // Only one old part is changed, yet the height holds for the whole list: the rows share one
    // height, set by the largest count.
    common::CurrentParts().parts[1].terminalCount = static_cast<int16_t>(c.connections);
    int height = 0;
    AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
    AnswerNextDialog("DeviceTypeChangeBox", IDCANCEL, {RunCode([&](HWND) { height = TypeChangeRowHeight(); })});
    CheckDeviceTypeChange(MainWindow(), kCheckMode);
    EXPECT_EQ(height, c.height) << c.connections;
  }
}

TEST_F(TypeChangeCheck, EachSidesPartIsPicturedInItsColumnFromTheRowsTop) {
  struct Case {
    int newParts;   // the new type's part count
    size_t pictures;
  } cases[] = {{2, 2u}, {0, 1u}};
  // Without new parts the row still shows the old part, so one picture remains and the column of
  // the new one stays empty.
  for (const Case& c : cases) {
    if (c.newParts == 0) NewType({});
    std::vector<standin::gdi::DrawOp> ops;
    int left2 = 0, left8 = 0;
    AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
    AnswerNextDialog("DeviceTypeChangeBox", IDCANCEL, {RunCode([&](HWND dialog) {
      HWND list = GetDlgItem(dialog, 1662);
      // The left edge of a column is the sum of the widths before it, so columns 0 and 1 give the
      // edge of column 2, and columns 0 to 7 that of column 8.
      for (int col = 0; col < 8; ++col) {
        const int width = ListView_GetColumnWidth(list, col);
        if (col < 2) left2 += width;
        left8 += width;
      }
      // Clearing first keeps the painting done when the dialog opened out of the recorded
      // operations.
      standin::gdi::ClearPaintings();
      // The row is drawn by sending the owner-draw message by hand, so the test chooses the
      // rectangle and knows each coordinate to expect.
      DRAWITEMSTRUCT item{};
      item.CtlType = ODT_LISTVIEW;
      item.CtlID = 1662;
      item.itemID = 0;
      item.itemData = 0;
      item.hwndItem = list;
      item.hDC = GetDC(list);
      item.rcItem = {0, 100, 1200, 100 + TypeChangeRowHeight()};
      SendMessageA(dialog, WM_DRAWITEM, 1662, reinterpret_cast<LPARAM>(&item));
      ReleaseDC(list, item.hDC);
      ops = standin::gdi::WindowPainting(list).ops;
    })});
    CheckDeviceTypeChange(MainWindow(), kCheckMode);
    std::vector<LONG> pictured;
    // The row starts at 100 and the pictures one pixel lower, so a fill with its top at 101 is
    // taken as the background of a picture.
    for (const auto& op : ops)
      if (op.call == standin::gdi::Call::FillRect && op.rect.top == 101) pictured.push_back(op.rect.left);
    ASSERT_EQ(pictured.size(), c.pictures) << c.newParts;
    EXPECT_EQ(pictured[0], left2) << "the old part in column 2";
    if (c.pictures > 1) {
      EXPECT_EQ(pictured[1], left8) << "the new part in column 8";
    }
  }
}

// The options button of either dialog opens the type change options beside it; options accepted
// there end the dialog with the options-changed mark, so that the parts are matched again, and
// cancelled options leave the dialog open and the flags as they were.
TEST_F(TypeChangeCheck, TheOptionsButtonsEditTheMatchingFlags) {
  struct Case {
    const char* dialog;
    int button;
    INT_PTR optionsAnswer;
    int changed;
  } cases[] = {
      {"CheckDeviceTypeChangeBox", 32103, IDOK, 1},
      {"CheckDeviceTypeChangeBox", 32103, IDCANCEL, 0},
      {"DeviceTypeChangeBox", 32123, IDOK, 1},
      {"DeviceTypeChangeBox", 32123, IDCANCEL, 0},
  };
  for (const Case& c : cases) {
    const std::string why = std::string(c.dialog) + (c.optionsAnswer == IDOK ? " accepted" : " cancelled");
    // Each case starts with the frame flag off. An accepted case stores it as on, so it has to be
    // written back and the remembered mode dropped.
    WritePrivateProfileStringA("DeviceTypeChange", "FrameSame", "-", common::UserIniPath());
    circuitsettings::ForgetDeviceTypeChangeMode();
    ASSERT_EQ(circuitsettings::LoadDeviceTypeChangeMode(), 15 & ~circuitsettings::kMatchFrameSame);
    standin::ui::ClearEvents();
    const bool comparison = strcmp(c.dialog, "DeviceTypeChangeBox") == 0;
    // The comparison is only reached through the OK of the question, so that answer goes into the
    // queue before it.
    if (comparison) AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
    // If the options are cancelled the dialog stays open, and this IDCANCEL then ends it; accepted
    // options end it before that answer is needed.
    AnswerNextDialog(c.dialog, IDCANCEL, {ClickOn(c.button)});
    // The number 32103 is the frame flag's box in this dialog but the options button in the
    // question. The tick turns the mode from 15 without the frame bit into the full 15, and is
    // dropped on cancel.
    AnswerNextDialog("SetDeviceTypeChangeModeBox", c.optionsAnswer, {ClickOn(32103)});
    // Both outcomes give 1, so only the options-changed mark tells the caller to match the parts
    // again.
    EXPECT_EQ(CheckDeviceTypeChange(MainWindow(), kCheckMode), 1) << why;
    EXPECT_EQ(TypeChangeMarks().optionsChanged, c.changed) << why;
    EXPECT_EQ(circuitsettings::LoadDeviceTypeChangeMode(), c.changed ? 15 : 15 & ~circuitsettings::kMatchFrameSame) << why;
    std::vector<std::string> shown = {"CheckDeviceTypeChangeBox"};
    if (comparison) shown.push_back("DeviceTypeChangeBox");
    shown.push_back("SetDeviceTypeChangeModeBox");
    EXPECT_EQ(Shown(), shown) << why;
    standin::ui::ClearQueue();
  }
}

TEST_F(TypeChangeCheck, TheFirstSubDeviceSlotIsHiddenWhileTheComparisonIsOpen) {
  common::CurrentDevice().subTypeReferences[0] = 17;
  // The start value is neither 0 nor 17, so it shows if the step inside the dialog did not run.
  int during = -1;
  AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
  AnswerNextDialog("DeviceTypeChangeBox", IDCANCEL,
                   {RunCode([&](HWND) { during = common::CurrentDevice().subTypeReferences[0]; })});
  CheckDeviceTypeChange(MainWindow(), kCheckMode);
  EXPECT_EQ(during, 0);
  // Hiding must be undone even though the comparison was cancelled, or the device would lose its
  // sub-device reference.
  EXPECT_EQ(common::CurrentDevice().subTypeReferences[0], 17);
}

TEST_F(TypeChangeCheck, TheComparisonShowsBothTypes) {
  std::string oldType, newType, newValue, newCount;
  AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
  AnswerNextDialog("DeviceTypeChangeBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     char text[64];
                     GetDlgItemTextA(dialog, 1690, text, sizeof text), oldType = text;
                     GetDlgItemTextA(dialog, 32111, text, sizeof text), newType = text;
                     // The second rating is shown alone, which means the text "16A\t400V" is split
                     // at its tab.
                     GetDlgItemTextA(dialog, 32102, text, sizeof text), newValue = text;
                     GetDlgItemTextA(dialog, 32202, text, sizeof text), newCount = text;
                   })});
  CheckDeviceTypeChange(MainWindow(), kCheckMode);
  EXPECT_EQ(oldType, common::CurrentDevice().typeName);
  EXPECT_EQ(newType, "TYPE-N");
  EXPECT_EQ(newValue, "400V");
  EXPECT_EQ(newCount, "2");
}

TEST_F(TypeChangeCheck, WithoutItsTablesTheCheckRefusesAndChangesNothing) {
  // With both questions skipped the check goes straight on to getting its tables, so no dialog
  // answer is needed.
  Skip("+", "+");
  const std::string before = Snapshot();
  // Each of the four allocations fails once in turn, so the earlier ones have to be given back
  // when a later one cannot be had.
  for (unsigned n = 1; n <= 4; ++n) {
    standin::FailNthAllocation(n);
    EXPECT_EQ(CheckDeviceTypeChange(MainWindow(), kCheckMode), 1) << "allocation " << n;
    // The failure is switched off at once, because the checks below allocate memory themselves.
    standin::FailNthAllocation(0);
    // A plain comparison is used so that a failure does not print the raw bytes of the tables.
    EXPECT_TRUE(Snapshot() == before) << "allocation " << n;
    EXPECT_EQ(TypeChangeWork().oldParts, nullptr) << "allocation " << n;
  }
}

TEST_F(TypeChangeCheck, SymbolNumbersShowTheirCertifiedForm) {
  PartMatchMaps& m = PartMatches();
  // The old values are saved because these entries belong to shared maps that the fixture does not
  // reset.
  const int16_t kept = m.symbolEquivalence[11];
  const uint8_t read = m.symbolEquivalenceRead[11];
  // The table is indexed by the symbol number less 1, so entry 11 belongs to symbol 12. The read
  // mark has to be set with it, for the value to count as already looked up.
  m.symbolEquivalence[11] = 340, m.symbolEquivalenceRead[11] = 1;
  // Numbers of the certified range are shown less 2048, so 2050 becomes 2 behind the mark.
  EXPECT_EQ(TypeChangeSymbolNumberText(2050), "[M] 2.");
  EXPECT_EQ(TypeChangeSymbolNumberText(12), "12. ---> [M] 340.");
  EXPECT_EQ(TypeChangeSymbolNumberText(13), "13.");
  m.symbolEquivalence[11] = kept, m.symbolEquivalenceRead[11] = read;
  // Equal row numbers end the arrow in the middle of the row, at 150. A partner further up or down
  // moves the end by 28 to either side, to 122 or 178.
  EXPECT_EQ(TypeChangeArrowEndY(3, 3, 100, 200), 150);
  EXPECT_EQ(TypeChangeArrowEndY(3, 1, 100, 200), 122);
  EXPECT_EQ(TypeChangeArrowEndY(3, 5, 100, 200), 178);
}

TEST_F(TypeChangeCheck, ARedirectGivesTheDroppedPartAPartnerAndOkComesBack) {
  // Both old parts have symbol 3, as have both new parts: old part 0 holds new part 0, old part 1
  // could take either and holds none.
  common::CurrentParts().parts[1].symbolNumber = 3;
  NewType({3, 3});
  PartMatchMaps& m = PartMatches();
  // Only the two pairs in use are cleared; the fixture has already set the other entries to -1.
  for (int i = 0; i < 2; ++i) m.oldToNew[i] = m.newToOld[i] = m.taken[i] = -1;
  m.oldToNew[0] = 0, m.newToOld[0] = 0, m.taken[0] = 3, m.open[0] = -1, m.open[1] = 2;
  // Each value starts as the opposite of what is expected, so a step that is skipped cannot pass.
  bool before = true, redirectOffered = false, after = false;
  AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
  // The order of the steps matters: row 1 must be picked before the redirect button can be found
  // enabled, and OK is read again only after the redirect dialog has closed.
  AnswerNextDialog("DeviceTypeChangeBox", IDOK,
                   {RunCode([&](HWND d) { before = OkEnabled(d); }), standin::ui::PickRow(1662, 1),
                    RunCode([&](HWND d) { redirectOffered = IsWindowEnabled(GetDlgItem(d, 32122)) != FALSE; }),
                    ClickOn(32122), RunCode([&](HWND d) { after = OkEnabled(d); })});
  // This answer is used while the comparison is still open, as the click on 32122 opens the
  // redirect dialog from within it. Picking row 1 chooses the new part 1, the only one still
  // without a partner.
  AnswerNextDialog("RedirectDeviceTypeChangeBox", IDOK, {standin::ui::PickRow(1663, 1)});
  EXPECT_EQ(CheckDeviceTypeChange(MainWindow(), kCheckMode), 0);
  EXPECT_FALSE(before);
  EXPECT_TRUE(redirectOffered) << "an ambiguous placed part";
  EXPECT_TRUE(after);
  // Both directions have to be set together; a pair held in one map only would show differently on
  // the two sides of the list.
  EXPECT_EQ(m.oldToNew[1], 1);
  EXPECT_EQ(m.newToOld[1], 1);
  EXPECT_EQ(m.oldToNew[0], 0) << "the other pairing kept";
}

// A side's data sheet: the label lines (the caption's only with a caption, the placement's only
// for a placed part), the values in the same lines, the certified forms of the numbers, and the
// turned reference written after the frame number in a red line.
TEST_F(TypeChangeCheck, ASidesSheetListsItsLabelsAndValuesLineByLine) {
  PartMatchMaps& m = PartMatches();
  const int16_t kept = m.symbolEquivalence[11];
  const uint8_t read = m.symbolEquivalenceRead[11];
  m.symbolEquivalence[11] = 340, m.symbolEquivalenceRead[11] = 1;
  // The zeroed record has state 0, so the part counts as not placed and the last line reads
  // "Nincs" instead of a page and a position.
  DevicePartRecord part{};
  part.symbolNumber = 12;
  part.terminalCount = 3;
  PartFrameRecord frame{};
  frame.frameNumber = 2050;
  strcpy(frame.frameName, "Coil frame");
  TypeChangePartSheet sheet = TypeChangePartSheetOf(part, "Coil", frame, 0, 0);
  // The lines are checked by index from here on, so their number must be right first.
  ASSERT_EQ(sheet.labels.size(), 7u) << "no placement lines while not placed";
  EXPECT_EQ(sheet.labels[0], "") << "no caption, no caption label";
  EXPECT_EQ(sheet.labels[5], "Csatlakoz\xe1s:");
  EXPECT_EQ(sheet.values, (std::vector<std::string>{"", "Coil", "12. ---> [M] 340.", "Coil frame", "[M] 2.", "3. db", "Nincs"}));
  EXPECT_EQ(sheet.redLine, -1);

  strcpy(part.freeText, "A1-A2");
  part.state = 2;
  // Page 4 with the offset 10 given below is shown as 14, and column 12 at 5 mm a column gives the
  // 60 mm in the position text.
  part.pageNumber = 4;
  part.column = 12;
  part.row = 7;
  // Four kinds are turned references, each with its own direction word. The kinds 2 and -1 add
  // nothing to the frame number and mark no line red.
  struct Case {
    int kind;
    const char* frameText;
    int redLine;
  } cases[] = {{0x10, "[M] 2.Ref: Balra!", 4}, {0x20, "[M] 2.Ref: Jobbra!", 4}, {0x40, "[M] 2.Ref: Fel!", 4},
               {0x80, "[M] 2.Ref: Le!", 4},    {2, "[M] 2.", -1},               {-1, "[M] 2.", -1}};
  for (const Case& c : cases) {
    sheet = TypeChangePartSheetOf(part, "Coil", frame, c.kind, 10);
    ASSERT_EQ(sheet.labels.size(), 8u) << c.kind;
    ASSERT_EQ(sheet.values.size(), 8u) << c.kind;
    EXPECT_EQ(sheet.labels[0], "R\xe9sz elnevez\xe9s:");
    EXPECT_EQ(sheet.values[0], "A1-A2");
    EXPECT_EQ(sheet.values[4], c.frameText) << c.kind;
    // The red line is an index into the values: 4 is the line of the frame number, and -1 means
    // none.
    EXPECT_EQ(sheet.redLine, c.redLine) << c.kind;
    EXPECT_EQ(sheet.values[6], "14. lap") << "the page offset is added";
    EXPECT_NE(sheet.values[7].find("(60mm,210mm)"), std::string::npos) << sheet.values[7];
  }
  m.symbolEquivalence[11] = kept, m.symbolEquivalenceRead[11] = read;
}

// A drawn row: the old part's sheet and connection names on the left; an old part without symbol
// shows only its label and "Nincs megadva!" in red.
TEST_F(TypeChangeCheck, ARowDrawsTheOldPartsSheetOrItsMissingSymbol) {
  std::vector<standin::gdi::DrawOp> withSymbol, withoutSymbol;
  std::string connection;
  int left5 = 0;
  AnswerNextDialog("CheckDeviceTypeChangeBox", IDOK);
  AnswerNextDialog("DeviceTypeChangeBox", IDCANCEL, {RunCode([&](HWND dialog) {
    HWND list = GetDlgItem(dialog, 1662);
    // Columns 0 to 4 form the old part's half, so their total width is the border used below to
    // leave out the texts of the new part.
    for (int col = 0; col < 5; ++col) left5 += ListView_GetColumnWidth(list, col);
    // Each call clears the recorded painting, draws row 0 and returns only its operations, so the
    // two drawings can be compared.
    auto draw = [&] {
      standin::gdi::ClearPaintings();
      DRAWITEMSTRUCT item{};
      item.CtlType = ODT_LISTVIEW;
      item.CtlID = 1662;
      item.hwndItem = list;
      item.hDC = GetDC(list);
      item.rcItem = {0, 100, 1200, 100 + TypeChangeRowHeight()};
      SendMessageA(dialog, WM_DRAWITEM, 1662, reinterpret_cast<LPARAM>(&item));
      ReleaseDC(list, item.hDC);
      return standin::gdi::WindowPainting(list).ops;
    };
    // This is the comparison's own copy of the old part, valid only while the dialog is open; the
    // device's tables are not changed by the edits.
    DevicePartRecord& old = TypeChangeWork().oldParts[0];
    if (old.terminalCount < 1) old.terminalCount = 1;
    strcpy(old.terminals[0].name, "Q7");
    connection = "Q7";
    // The drawing with the symbol has to come first, since the symbol number is then set to 0 and
    // not restored.
    withSymbol = draw();
    old.symbolNumber = 0;
    withoutSymbol = draw();
  })});
  CheckDeviceTypeChange(MainWindow(), kCheckMode);
  // The texts of the old (left) half.
  auto texts = [&](const std::vector<standin::gdi::DrawOp>& ops) {
    std::vector<std::pair<std::string, COLORREF>> out;
    for (const auto& op : ops)
      if (op.call == standin::gdi::Call::DrawText && op.rect.left < left5) out.push_back({op.text, op.textColor});
    return out;
  };
  auto has = [](const std::vector<std::pair<std::string, COLORREF>>& t, const std::string& text) {
    for (const auto& [shown, colour] : t)
      if (shown == text) return true;
    return false;
  };
  // Narrow columns cut their texts short with an ellipsis: the short texts are read whole.
  const auto drawn = texts(withSymbol);
  int connectionLines = 0;
  // Only the first three letters are compared, because the narrow column may cut the rest of the
  // label.
  for (const auto& [text, colour] : drawn) connectionLines += text.compare(0, 3, "Csa") == 0;
  EXPECT_EQ(connectionLines, 1) << "the connection count's label";
  EXPECT_TRUE(has(drawn, "1. db")) << "the connection count";
  ASSERT_FALSE(connection.empty());
  EXPECT_TRUE(has(drawn, connection)) << "the connection name in its line";
  const auto missing = texts(withoutSymbol);
  // These two checks mean something only because the same texts were found in the first drawing of
  // the same row.
  EXPECT_FALSE(has(missing, "1. db"));
  EXPECT_FALSE(has(missing, connection));
  bool warned = false;
  // Start of text and colour must belong to the same drawn text, so a red text elsewhere in the
  // half does not count as the warning.
  for (const auto& [text, colour] : missing) warned |= text.compare(0, 3, "Nin") == 0 && colour == RGB(255, 0, 0);
  EXPECT_TRUE(warned) << "\"Nincs megadva!\" in red";
}


}  // namespace
}  // namespace schemoratest
