// The qualification dialog through the command: the worker fills the rows once the list is first
// drawn; the filter texts count the rows; OK saves what changed, Cancel nothing; Cancel with
// revoked rows asks first; a row's candidate is chosen by hand in the assignment dialog; without
// edit permission nothing can be assigned; the rules of the rows without a window.
#include <gtest/gtest.h>

#include <standin/ui_script.h>

#include <datora/testing.h>

#include "qualification/qualification_dialog.h"
#include "qualification/qualification_rows.h"
#include "qualification_fixture.h"

namespace datoratest {
namespace {

using datora::AssignAutomatic;
using datora::AssignManual;
using datora::AssignRevoked;
using datora::Qualification;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// Drives the command from outside: a test fills the two stores, queues a script of answers for the
// dialogs and then calls the command, which returns when the dialog is closed. The script's steps
// run inside the open dialog and copy what they see into locals of the test, which are checked
// after the return. Choices are read back from the store through Stored, as the lists in memory
// are emptied by then. The last test opens no window and works on hand-made entries of the
// qualification state.
class QualificationDialogTest : public QualificationFixture {
 public:
  void SetUp() override {
    QualificationFixture::SetUp();
    // The command gets its certified unit from this double, so it must name the store that the
    // base SetUp has just created.
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", kCertifiedUnit);
    host->plan_writable = 1;
  }
  // Two own single-line symbols: the first drawn as the certified one, the second as nothing.
  void TwoSymbols() {
    // Own1 has the drawing of Cert1 and is matched automatically; Own2 holds a text and no line,
    // so its candidate is not good enough. One of two rows assigned gives the 50% of the filter
    // texts.
    AddSymbol(kOwnUnit, 3, 1, "Own1", 0, TwoLines());
    AddSymbol(kOwnUnit, 3, 2, "Own2", 0, DrawingBuilder().Text("Q", {0, 0}).Image());
    AddSymbol(kCertifiedUnit, 3, 1, "Cert1", 0, TwoLines());
    // AddSymbol stores the drawing but only remembers the list item; without this call the stores
    // would have no lists to load.
    WriteLists();
  }
  static standin::ui::ControlAction WaitForRows() {
    // Steps that read or assign rows must come after this wait. A failed ASSERT leaves just this
    // lambda, so the later steps still run.
    return RunCode([](HWND dialog) { ASSERT_TRUE(datora::WaitForSymbolCompare(dialog, 20000)); });
  }
  static std::string Text(HWND dialog, int control) {
    char text[200] = {0};
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
  }
};

TEST_F(QualificationDialogTest, TheWorkerFillsTheRowsAndOkSavesTheAutomaticChoice) {
  TwoSymbols();
  std::vector<std::string> filters;
  bool okEnabled = false;
  // Queued before the command, which does not return while the dialog is open. Capturing by
  // reference holds because the locals outlive that call.
  standin::ui::AnswerNextDialog("SymbolToQulifiedBox", IDOK, {WaitForRows(), RunCode([&](HWND dialog) {
                                                                for (int id = 32101; id <= 32105; ++id) filters.push_back(Text(dialog, id));
                                                                okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
                                                              })});
  EXPECT_EQ(datora::SymbolQualificationCommand(mainWindow, 3, kOwnUnit), IDOK);
  ASSERT_EQ(filters.size(), 5u);
  EXPECT_EQ(filters[0], "Mind [2db 100%]");
  EXPECT_EQ(filters[1], "Csak a 'Megfeleltetve' [1db 50%]");
  EXPECT_EQ(filters[3], "Csak a 'Nincs megfeleltetve' [1db 50%]");
  EXPECT_TRUE(okEnabled) << "the automatic choice is a change";
  EXPECT_EQ(Stored(1, 1).number, 1);
  EXPECT_EQ(Stored(1, 1).flags, AssignAutomatic);
  // An entry without a record reads as number 0; Stored starts from -1, so a read that set nothing
  // would fail here.
  EXPECT_EQ(Stored(1, 2).number, 0);
  EXPECT_TRUE(Qualification().masterSymbols.empty()) << "the lists are emptied after the dialog";
}

TEST_F(QualificationDialogTest, CancelWritesNothingAndAsksFirstWhileRowsAreRevoked) {
  TwoSymbols();
  Store(1, 2, 7, AssignAutomatic);  // no such certified symbol any more: revoked
  // Yes keeps the dialog open, No closes it without saving.
  bool openAfterYes = false;
  // The double's answer is switched between the steps: the click on Cancel meets Yes and the
  // dialog stays, then No is set and the script's own IDCANCEL closes it. Each attempt asks once,
  // hence two questions below.
  standin::ui::AnswerNextDialog("SymbolToQulifiedBox", IDCANCEL,
                                {WaitForRows(), RunCode([](HWND) { hubrix_double::SetResult("StrovanBoxQuestion", IDYES); }),
                                 ClickOn(IDCANCEL), RunCode([&](HWND dialog) {
                                   openAfterYes = Qualification().dialog == dialog && IsWindow(dialog);
                                   hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
                                 })});
  EXPECT_EQ(datora::SymbolQualificationCommand(mainWindow, 3, kOwnUnit), IDCANCEL);
  EXPECT_TRUE(openAfterYes);
  int asked = 0;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    asked += !c.texts.empty() && c.texts.back().rfind("Olyan 'Szimb\xf3l' elemek vannak", 0) == 0;
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Stored(1, 1).number, 0) << "Cancel writes nothing";
  EXPECT_EQ(Stored(1, 2).number, 7);
  EXPECT_EQ(Stored(1, 2).flags, AssignAutomatic);
}

TEST_F(QualificationDialogTest, ARowIsAssignedByHandAndARevokedRowKeepsItsManualChoice) {
  AddSymbol(kOwnUnit, 3, 1, "Own1", 0, TwoLines());
  AddSymbol(kOwnUnit, 3, 2, "Own2", 0, DrawingBuilder().Text("Q", {0, 0}).Image());
  AddSymbol(kCertifiedUnit, 3, 1, "Cert1", 0, TwoLines());
  AddSymbol(kCertifiedUnit, 3, 2, "Cert2", 0, TwoLines());
  WriteLists();
  Store(1, 2, 7, AssignAutomatic);  // revoked on loading
  // The position is captured by value, since the step runs after assignRow has returned.
  auto assignRow = [](int position) {
    return RunCode([=](HWND dialog) {
      Qualification().currentRow = position;
      // The assignment dialog opens on the row's chosen candidate, or on the first.
      standin::ui::AnswerNextDialog("SymbolToQulifiedAssignBox", IDOK);
      // SendMessageA returns when the assignment dialog has closed, so the answer to that dialog
      // has to be queued before it.
      SendMessageA(dialog, WM_COMMAND, 1616, 0);
    });
  };
  standin::ui::AnswerNextDialog("SymbolToQulifiedBox", IDOK, {WaitForRows(), assignRow(0), assignRow(1)});
  EXPECT_EQ(datora::SymbolQualificationCommand(mainWindow, 3, kOwnUnit), IDOK);
  EXPECT_EQ(Stored(1, 1).number, 1) << "the chosen candidate, already the automatic one";
  EXPECT_EQ(Stored(1, 1).flags, AssignManual) << "confirmed by hand";
  // Every certified symbol is a candidate of a single-line symbol, so the revoked row still has a
  // list. With nothing chosen the dialog opens on the first, and OK turns the stored 7 into 1.
  EXPECT_EQ(Stored(1, 2).number, 1);
  EXPECT_EQ(Stored(1, 2).flags, AssignManual) << "a choice by hand ends the revocation";
}

TEST_F(QualificationDialogTest, WithoutEditPermissionTheAssignmentDialogDoesNotOpen) {
  TwoSymbols();
  INT_PTR result = 0;
  standin::ui::AnswerNextDialog("SymbolToQulifiedBox", IDCANCEL, {WaitForRows(), RunCode([&](HWND dialog) {
                                                                    // Taken away after the rows are filled, so that the
                                                                    // load runs as usual and just the assignment is
                                                                    // refused.
                                                                    host->plan_writable = 0;
                                                                    Qualification().currentRow = 0;
                                                                    result = datora::AssignSymbolManually(dialog);
                                                                  })});
  datora::SymbolQualificationCommand(mainWindow, 3, kOwnUnit);
  EXPECT_EQ(result, 2);
  EXPECT_GE(Beeps(), 1);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "SymbolToQulifiedAssignBox");
}

TEST_F(QualificationDialogTest, TheControlCallQualifiesTheCircuitSymbolsOfTheScopesStore) {
  // The scope's circuit symbol store instead of the fixture's own store.
  DataBaseUnitClose(kOwnUnit);
  const short levels[] = {2, 2048, 1024, 0};
  ASSERT_GE(DataBaseUnitNewOpen(kOwnUnit, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", levels), 0);
  // Circuit symbols are compared only through their frame's candidates: without the fitting frame
  // 3 in both stores the identical drawings would give no match.
  AddFrame(kOwnUnit, 3, "K3", Frame(20, 0));
  AddFrame(kCertifiedUnit, 3, "K3", Frame(20, 0));
  AddSymbol(kOwnUnit, 2, 1, "Nyit\xf3", 3, TwoLines());
  AddSymbol(kCertifiedUnit, 2, 1, "Nyit\xf3", 3, TwoLines());
  WriteLists();
  DataBaseUnitClose(kOwnUnit);
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Data\\");
  standin::ui::AnswerNextDialog("SymbolToQulifiedBox", IDOK, {WaitForRows()});
  EXPECT_EQ(DatoraQualifySymbols(2), IDOK);
  ASSERT_GE(DataBaseUnitOpen(kOwnUnit, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", 1), 0) << "the call closed the store again";
  EXPECT_EQ(Stored(1, 1).number, 1);
  EXPECT_EQ(Stored(1, 1).flags, AssignAutomatic);
  // No dialog answer is queued here: kind 5 must be refused before a dialog opens.
  EXPECT_EQ(DatoraQualifySymbols(5), -1);
}

TEST_F(QualificationDialogTest, RowRulesWithoutAWindow) {
  datora::QualificationState& q = Qualification();
  q.kind = 3;
  datora::CertifiedSymbolEntry certified;
  certified.number = 4;
  q.certifiedSymbols.push_back(certified);
  datora::MasterSymbolEntry e;
  e.number = 1;
  e.candidates.push_back(datora::SymbolMatch{4, 0, 0, 0x80000, 0.5});
  // Number and flags equal the stored pair below, so the entry counts as unchanged, while index 3
  // lies beyond the one certified entry and yields the error line.
  e.selected = datora::SymbolMatch{4, 3, AssignAutomatic, 0x80000, 0.5};  // index 3 is gone
  e.stored = datora::SymbolAssignment{4, AssignAutomatic};
  q.masterSymbols.push_back(e);
  EXPECT_EQ(datora::CertifiedEntryLines(q, 3), (std::vector<std::string>{"Hib\xe1s megfeleltet\xe9s!!!"}));
  EXPECT_FALSE(datora::AssignButtonStates(q, true).ok) << "nothing differs from the store";
  ASSERT_TRUE(datora::AssignEntryManually(q.masterSymbols[0], 0));
  EXPECT_EQ(q.masterSymbols[0].selected.flags, AssignManual);
  EXPECT_TRUE(datora::AssignButtonStates(q, true).ok) << "the flags alone changed";
  EXPECT_FALSE(datora::AssignButtonStates(q, false).ok) << "nothing without edit permission";
  EXPECT_FALSE(datora::AssignEntryManually(q.masterSymbols[0], 1));

  // The filters: a revoked row is listed as not assigned, but its count leaves it out.
  datora::MasterSymbolEntry revoked;
  revoked.selected.flags = AssignRevoked;
  q.masterSymbols.push_back(revoked);
  EXPECT_TRUE(datora::PassesFilter(q.masterSymbols[1], 3));
  EXPECT_TRUE(datora::PassesFilter(q.masterSymbols[1], 4));
  EXPECT_FALSE(datora::PassesFilter(q.masterSymbols[0], 3));
  const std::vector<std::string> texts = datora::FilterTexts(q.masterSymbols);
  // The first row is assigned and the second revoked, so 0 of 2 are counted here although the
  // second passes filter 3; the next text counts it, 1 of 2.
  EXPECT_EQ(texts[3], "Csak a 'Nincs megfeleltetve' [0db 0%]");
  EXPECT_EQ(texts[4], "Az automatikusan visszavont megfeleltet\xe9sek [1db 50%]");
  EXPECT_EQ(datora::RevokedQuestion(q).rfind("Olyan 'Szimb\xf3l' elemek vannak,\n", 0), 0u);
  // Without rows there is no total to divide by; the first text gives 100% then.
  EXPECT_EQ(datora::FilterTexts({}).at(0), "Mind [0db 100%]");
}

}  // namespace
}  // namespace datoratest
