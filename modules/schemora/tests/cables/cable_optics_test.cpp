// The optical data dialog of a cable: the template chosen by the optical flags and fibres, the
// patch switch restarting the dialog with the other template, a one-fibre patch, the jack nature
// that gives fibre 2 no connector of its own, OK's connector check, the owner's check boxes, the
// listed cable's edit, and the jack choice through the master-database module's stand-in.
#include <fstream>
#include <sstream>

#include <testsupport/scratch.h>

#include "cable_fixture.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_optics.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The buffer starts zeroed, so a control that is missing or empty reads as an empty string, and a
// text longer than 127 characters is cut.
std::string Text(HWND dialog, int id) {
  char text[128] = {0};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// A dialog that only shows its template and ends with the button pressed.
INT_PTR CALLBACK PlainDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  // The button's id becomes the result of DialogBoxParamA. Other commands fall through to FALSE,
  // so clicks on check boxes leave the dialog open.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

// Keeps three stored cables that differ in fibre count and places. A test picks one with UseCable,
// changes the work record through WorkCable(), Ends() or SetJack, queues the answers for the
// dialogs and only then opens the editor, because the dialog call returns only once the dialog has
// ended.
class CableOpticsTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    GivePlaces({1, 1});
    // The table must be loaded before the cables are stored and saved after them. UseCable reads
    // them back by the same indexes 0 to 2.
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    StoreCable(0, 1, 2, 2, "K-1");  // two fibres between two places
    StoreCable(1, 1, 1, 1, "K-2");  // one fibre in one place
    StoreCable(2, 1, 2, 12, "K-3");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    // This is the default answer for every test; UseCable with optical = false replaces it with 0.
    hubrix_double::SetResult("IsThisCableOptical", 1);
  }
  // Takes the zero-based index of a stored cable, while CurrentCable counts from one: index 2
  // selects cable 3. The return type must stay void, because ASSERT_EQ returns without a value.
  void UseCable(int index, bool optical = true) {
    CableEditState& w = CableWork();
    w.CableField = 1;
    w.CurrentCable = index + 1;
    w.CableMatchesEnds = 1;
    ASSERT_EQ(ReadCableRecord(index, 2), 2);
    // The optical data sits in the first six bytes of type_data as three 16-bit numbers: 3, 2, 5
    // for an optical type and 0, 2, 0 otherwise. They must be written after ReadCableRecord, which
    // fills the work record.
    uint8_t* data = reinterpret_cast<uint8_t*>(&WorkCable().record.type_data);
    const int16_t values[3] = {optical ? int16_t(3) : int16_t(0), 2, optical ? int16_t(5) : int16_t(0)};
    memcpy(data, values, sizeof values);
    if (!optical) hubrix_double::SetResult("IsThisCableOptical", 0);
  }
  // Gives a pointer into the work record itself, not a copy, so what a test writes here is what
  // the dialog edits. Index 0 is the near end and 1 the far end.
  CableEndAccessories* Ends() { return CableAccessories(WorkCable().record); }
  // Packs the jack as one 32-bit code with the type in the low half and the nature in the high
  // half. Type 1 with nature 2 gives 0x00020001. The memcpy writes all four bytes whatever the
  // alignment of JackCode.
  void SetJack(int group, int type, int nature) {
    const int32_t code = type | (nature << 16);
    memcpy(Ends()[group].JackCode, &code, sizeof code);
  }
  // Lists the opened dialogs by template name in the order of opening. A restart counts as a new
  // opening, so one call of the editor can leave several names here.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Dialog) out.push_back(e.name);
    return out;
  }
};

TEST_F(CableOpticsTest, TheTemplateFollowsTheFlagsAndTheFibres) {
  CableRecord r{};
  // Starts as true so that the check below proves that OpticsTemplate writes false, and does not
  // merely leave the value alone.
  bool patch = true;
  EXPECT_STREQ(OpticsTemplate(r, &patch), "SetOpticalCableABox");
  EXPECT_FALSE(patch);
  // Bit 0 is the optical flag. With it set, 2 fibres take the B template and 12 take the A
  // template; the test does not fix where between them the change lies.
  r.flags = 1;
  r.core_count = 2;
  EXPECT_STREQ(OpticsTemplate(r, &patch), "SetOpticalCableBBox");
  r.core_count = 12;
  EXPECT_STREQ(OpticsTemplate(r, &patch), "SetOpticalCableABox");
  // Bits 0 and 1 together, optical and patch, with a single fibre lead to the patch template and
  // set the output flag.
  r.flags = 3;
  r.core_count = 1;
  EXPECT_STREQ(OpticsTemplate(r, &patch), "SetOpticalPatchBox");
  EXPECT_TRUE(patch);
}

TEST_F(CableOpticsTest, ATypeWithoutOpticalDataShowsDashesInTheOpticalFields) {
  UseCable(2, false);
  std::vector<std::string> texts;
  // The texts are collected inside RunCode because the controls exist only while the dialog is
  // open. The twelve-fibre cable is used, so template A is the one to expect.
  standin::ui::AnswerNextDialog("SetOpticalCableABox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  for (int id : {32111, 32112, 32113, 32121, 32122}) texts.push_back(Text(dialog, id));
                                })});
  EXPECT_EQ(EditCableOptics(MainWindow()), 0);
  EXPECT_EQ(texts, std::vector<std::string>(5, "-"));
  EXPECT_EQ(WorkCable().record.flags, 0);
}

TEST_F(CableOpticsTest, ThePatchSwitchReopensTheOtherTemplateAndKeepsTheUndoCopy) {
  UseCable(0);
  // Taken before the first opening. The comparison at the end would fail if a restart took a fresh
  // undo copy, since the flags have changed by then.
  const CableRecordBuffer before = WorkCable();
  uint8_t flagsInPatch = 0;
  // The click on 2106 itself ends the first two dialogs, so their answers name no button. The
  // third one is cancelled, and all three belong to a single call of EditCableOptics.
  standin::ui::AnswerNextDialog("SetOpticalCableBBox", 0, {ClickOn(2106)});
  standin::ui::AnswerNextDialog("SetOpticalPatchBox", 0,
                                {RunCode([&](HWND) { flagsInPatch = WorkCable().record.flags; }), ClickOn(2106)});
  standin::ui::AnswerNextDialog("SetOpticalCableBBox", IDCANCEL);
  EXPECT_EQ(EditCableOptics(MainWindow()), 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"SetOpticalCableBBox", "SetOpticalPatchBox", "SetOpticalCableBBox"}));
  // The flags are caught inside the second dialog, as the later Cancel wipes them. The mask 7
  // covers bit 0 for optical, bit 1 for patch and bit 2 for by hand.
  EXPECT_EQ(flagsInPatch & 7, 7) << "optical, patch and patch by hand";
  EXPECT_EQ(memcmp(&WorkCable(), &before, sizeof before), 0) << "Cancel put the copy of the first opening back";
}

TEST_F(CableOpticsTest, APatchOfOneFibreHasItsFibreTwoControlsDisabledAndEmpty) {
  UseCable(1);
  // Neither the optical nor the patch bit is set in 0x08, yet the patch template is expected: the
  // patch follows here from the cable's one fibre and its single place.
  WorkCable().record.flags = 0x08;
  // Each variable starts with the opposite of what is expected, so the test also fails if the code
  // in the dialog never runs.
  bool fibre2Enabled = true;
  std::string label = "x", code = "x";
  int patchChecked = 0, patchEnabled = 1;
  standin::ui::AnswerNextDialog("SetOpticalPatchBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  // The three results are joined with OR, so one enabled fibre 2
                                  // control is enough to fail the check.
                                  fibre2Enabled = IsWindowEnabled(GetDlgItem(dialog, 1231)) ||
                                                  IsWindowEnabled(GetDlgItem(dialog, 32105)) ||
                                                  IsWindowEnabled(GetDlgItem(dialog, 1251));
                                  code = Text(dialog, 1231);
                                  label = Text(dialog, 32107);
                                  patchChecked = static_cast<int>(IsDlgButtonChecked(dialog, 2106));
                                  patchEnabled = IsWindowEnabled(GetDlgItem(dialog, 2106));
                                })});
  EditCableOptics(MainWindow());
  EXPECT_FALSE(fibre2Enabled);
  EXPECT_EQ(code, "");
  EXPECT_EQ(label, "");
  EXPECT_EQ(patchChecked, BST_CHECKED);
  EXPECT_FALSE(patchEnabled) << "a patch by its places is not switched off by hand";
  EXPECT_EQ(Shown(), std::vector<std::string>{"SetOpticalPatchBox"});
}

TEST_F(CableOpticsTest, JackNatureTwoGivesFibreTwoNoConnectorOfItsOwn) {
  UseCable(0);
  WorkCable().record.flags = 0x07;  // a patch by hand between two places
  SetJack(0, 1, 2);
  // Fibre 2 gets a number and a code beforehand so that their removal can be seen. The dialog must
  // show dashes in place of LC-2, and after OK the number 44 must have become 0.
  Ends()[0].fibres[1].MaterialNumber = 44;
  snprintf(Ends()[0].fibres[1].MaterialCode, 15, "LC-2");
  std::string code, text;
  int same = 0;
  standin::ui::AnswerNextDialog("SetOpticalPatchBox", IDOK, {RunCode([&](HWND dialog) {
                                  code = Text(dialog, 1231);
                                  text = Text(dialog, 1325);
                                  same = static_cast<int>(IsDlgButtonChecked(dialog, 1232));
                                })});
  EXPECT_EQ(EditCableOptics(MainWindow()), 1);
  EXPECT_EQ(code, "-");
  EXPECT_EQ(text, "-");
  EXPECT_EQ(same, BST_CHECKED);
  EXPECT_EQ(Ends()[0].fibres[1].MaterialNumber, 0);
}

TEST_F(CableOpticsTest, OkWithEveryCodeEmptyOrADashClearsTheMaterialsAndAnUnknownCodeAsksOnce) {
  UseCable(1);
  WorkCable().record.flags = 0x03;
  for (int g = 0; g < 2; ++g)
    for (int f = 0; f < 2; ++f) {
      AccessoryEntry& e = Ends()[g].fibres[f];
      // The numbers run from 10 to 13, none of them zero, so each clearing shows. The codes
      // alternate: an even g + f gives an empty code and an odd one a dash, so each end has both
      // kinds.
      e.MaterialNumber = 10 + g * 2 + f;
      snprintf(e.MaterialMaker.name, sizeof e.MaterialMaker.name, "Maker");
      snprintf(e.MaterialCode, sizeof e.MaterialCode, "%s", (g + f) % 2 ? "-" : "");
    }
  standin::ui::AnswerNextDialog("SetOpticalPatchBox", IDOK, {TypeText(32104, "L1")});
  EXPECT_EQ(EditCableOptics(MainWindow()), 1);
  EXPECT_STREQ(Ends()[0].fibres[0].PatchLabel, "L1");
  for (int g = 0; g < 2; ++g)
    for (int f = 0; f < 2; ++f) {
      EXPECT_EQ(Ends()[g].fibres[f].MaterialNumber, 0) << g << f;
      EXPECT_EQ(Ends()[g].fibres[f].MaterialMaker.name[0], 0) << g << f;
    }

  // Two unknown codes without a maker: message 386 for the first; its first button cancels.
  snprintf(Ends()[0].fibres[0].MaterialCode, 15, "XX-1");
  snprintf(Ends()[1].fibres[0].MaterialCode, 15, "XX-2");
  // Taken after the unknown codes are in place and before the dialog, so the comparison at the end
  // also proves that the typed label L2 is not kept.
  const CableRecordBuffer before = WorkCable();
  // Starts a fresh record of calls, so the count below holds only this opening's questions. The
  // optical answer is set again after the reset, not before it.
  hubrix_double::Reset();
  hubrix_double::SetResult("IsThisCableOptical", 1);
  standin::ui::AnswerNextDialog("SetOpticalPatchBox", IDOK, {TypeText(32104, "L2")});
  standin::ui::AnswerNextBox(IDOK, "#386");
  EXPECT_EQ(EditCableOptics(MainWindow()), 0);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  // Both ends hold an unknown code, but the check stops at the first one when the question is
  // answered with cancel; XX-2 is never asked about.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers[2], 386);
  EXPECT_EQ(asked[0].texts[0], "XX-1");
  EXPECT_EQ(memcmp(&WorkCable(), &before, sizeof before), 0);
}

TEST_F(CableOpticsTest, TheOwnersChecksFollowTheFlagsAlsoAfterCancel) {
  struct Case {
    uint8_t flags;
    int optical, patch, option;
  };
  // The option bit 0x08 counts only together with the patch bit: 0x0B is 8 + 2 + 1 and checks all
  // three boxes, while 0x09 is 8 + 1 and checks only the optical one.
  const Case cases[] = {{0x00, 0, 0, 0}, {0x01, 1, 0, 0}, {0x03, 1, 1, 0}, {0x0B, 1, 1, 1}, {0x09, 1, 0, 0}};
  for (const Case& c : cases) {
    WorkCable().record.flags = c.flags;
    int got[3] = {-1, -1, -1};
    standin::ui::AnswerNextDialog("KabelModositBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                    ShowCableOpticalChecks(dialog);
                                    // Controls 2105, 2106 and 2107 are read in the order optical,
                                    // patch, option, matching the fields of Case. The -1 start
                                    // values tell a check that never ran from an unchecked box.
                                    for (int i = 0; i < 3; ++i) got[i] = static_cast<int>(IsDlgButtonChecked(dialog, 2105 + i));
                                  })});
    // PlainDialog sets no check boxes itself, so the states read above come from
    // ShowCableOpticalChecks.
    DialogBoxParamA(Resources(), "KabelModositBox", MainWindow(), PlainDialog, 0);
    EXPECT_EQ(got[0], c.optical) << int(c.flags);
    EXPECT_EQ(got[1], c.patch) << int(c.flags);
    EXPECT_EQ(got[2], c.option) << int(c.flags);
  }
}

TEST_F(CableOpticsTest, AListedCableTakesTheEditedRecordOnlyAtOk) {
  ond->OperationRunFlag = 1;
  ASSERT_EQ(LoadCableEditTable(nullptr), 0);
  CableEditTable& t = EditTable();
  // Three cables give four rows, and the first cable stands at row 1, not row 0.
  ASSERT_EQ(t.count, 4);
  t.current = 1;  // the two-fibre cable between two places
  CableEditEntry& row = t.Row(1);
  // The same three 16-bit numbers 3, 2, 5 that UseCable writes, here as little-endian bytes. They
  // go into the row's own image, because the listed edit starts from the row.
  memcpy(&row.WorkImage.record.type_data, "\x03\x00\x02\x00\x05\x00", 6);
  standin::ui::AnswerNextDialog("SetOpticalCableBBox", 0, {ClickOn(2106)});
  // A dash stands for no connector, so OK passes the code check without a question.
  standin::ui::AnswerNextDialog("SetOpticalPatchBox", IDOK, {TypeText(1221, "-")});
  EXPECT_EQ(EditListedCableOptics(MainWindow()), 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"SetOpticalCableBBox", "SetOpticalPatchBox"}));
  EXPECT_EQ(row.WorkImage.record.flags & 7, 7);
  EXPECT_EQ(CompareCableEdits(nullptr), 1);

  standin::ui::ClearEvents();
  const CableRecordBuffer kept = row.WorkImage;
  // The patch template opens at once this time, because the earlier OK left the patch flags in the
  // row. The typed LC must then be lost with Cancel.
  standin::ui::AnswerNextDialog("SetOpticalPatchBox", 0, {TypeText(1221, "LC"), ClickOn(IDCANCEL)});
  EXPECT_EQ(EditListedCableOptics(MainWindow()), 0);
  EXPECT_EQ(memcmp(&row.WorkImage, &kept, sizeof kept), 0) << "Cancel leaves the row";
  FreeCableEditTable();
}

TEST_F(CableOpticsTest, AChosenConnectorGoesToBothFibresOfAnEndThatShareIt) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
  root->WriteFile("PickoraAnswer.ini", "[SetAnyag]\nChosen=1\nGroup=2\nMaterial=5\n");
  UseCable(0);
  WorkCable().record.flags = 0x07;
  // Both ends get nature 1, so the only difference between them is the number 9 given to fibre 2
  // of the far end. That number is what stops the sharing there.
  SetJack(0, 1, 1);
  SetJack(1, 1, 1);
  Ends()[1].fibres[1].MaterialNumber = 9;  // the far end's fibres have connectors of their own
  std::string text;
  int number = -1;
  // The first click chooses for the near end and the second for the far end. The record is read
  // before OK, which shows that the choice reaches fibre 2 at once.
  standin::ui::AnswerNextDialog("SetOpticalPatchBox", IDOK, {ClickOn(1316), ClickOn(1336), RunCode([&](HWND dialog) {
                                  text = Text(dialog, 1325);
                                  number = Ends()[0].fibres[1].MaterialNumber;
                                })});
  EXPECT_EQ(EditCableOptics(MainWindow()), 1);
  EXPECT_EQ(text, "Material 5") << "fibre 2's description shows the shared connector";
  EXPECT_EQ(number, 5);
  EXPECT_STREQ(Ends()[0].fibres[0].MaterialText, "Material 5");
  EXPECT_STREQ(Ends()[0].fibres[1].MaterialText, "Material 5") << "fibre 2 shares fibre 1's connector";
  EXPECT_STREQ(Ends()[1].fibres[1].MaterialText, "") << "not shared at the far end";
  EXPECT_STREQ(Ends()[1].fibres[0].MaterialText, "Material 5");
}

TEST_F(CableOpticsTest, TheJackComesFromTheMasterDatabaseModuleWhichIsFreedAfterTheCall) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/libDatoraDouble.so", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  int32_t code = 0;
  char installed[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\Strovan\\Datora.dll", installed, sizeof installed);
  DeleteFileA(installed);
  EXPECT_EQ(ChooseOpticalJackNature(MainWindow(), nullptr, &code), 0);
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts[0], "Datora.Dll");
  root->WriteFile("ZarvoWin32/Strovan/Datora.dll", bytes.str());
  root->WriteFile("DatoraAnswer.ini", "[SetTerminalOpticalNature]\nResult=1\nType=4\nNature=2\n");
  EXPECT_EQ(ChooseOpticalJackNature(MainWindow(), nullptr, &code), 1);
  // Type 4 in the low half and nature 2 in the high half give 0x00020004, the same packing as in
  // SetJack.
  EXPECT_EQ(code, 4 | (2 << 16));
  EXPECT_EQ(ChooseOpticalJackNature(MainWindow(), nullptr, &code), 0) << "the same jack again";
  char path[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\Strovan\\Datora.dll", path, sizeof path);
  // The handle lookup does not load anything, so null means that no call above left the module
  // loaded.
  EXPECT_EQ(GetModuleHandleA(path), nullptr);
}

}  // namespace
}  // namespace schemoratest
