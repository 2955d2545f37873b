// The user's targets of a block's devices and symbols: switched on without a picker, switched off
// before removed, nothing done to what keeps itself, everything put back on a cancel, the
// remembered targets of the stored type, data and symbol taken on OK, and the insert box's symbol
// status following the symbol targets.
#include <string.h>

#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "block_fixture.h"
#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/block_files.h"
#include "blocks/device_symbol_redirect.h"
#include "blocks/redirect_catalog.h"
#include "blocks/redirect_dialogs.h"

namespace schemoratest {
namespace {

using schemora::BlockDeviceRow;
using schemora::Catalog;

// These tests fill the shared catalog and block records by hand, run the redirection commands on a
// row or symbol, and check the targets, flags and return values. A Begin call notes the state at
// the start; the Changed calls compare with it, the Restore calls go back to it, and the Take
// calls write changed targets into the catalog for later blocks. In the flags, bit 0 means that a
// target is kept but switched off. Commands that refuse return 0 and beep where the tests count
// beeps.
class DeviceSymbolRedirect : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    // The catalog outlives a test, so it is replaced as a whole before anything is filled in.
    Catalog() = schemora::RedirectCatalog();
    // Must succeed before the next line reaches through the devices pointer.
    ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
    schemora::BlockData().devices->count = 1;
    // Types and data are found by stored number minus one, so ten entries serve the numbers 1 to
    // 10. Symbols are found by their number directly.
    Catalog().types.assign(10, schemora::RedirectTypeEntry{});
    Catalog().datas.assign(10, schemora::RedirectDataEntry{});
    Catalog().symbols.assign(4096, schemora::RedirectSymbolEntry{});
    // A frame of -1 means the symbol has no used frame, so choosing it as a target yields no fit.
    // Tests that need a usable target set the fit flags themselves.
    for (auto& s : Catalog().symbols) s.frame = -1;
  }
  void TearDown() override {
    Catalog() = schemora::RedirectCatalog();
    BlockFixture::TearDown();
  }
  // In these tests states 1 and 3 stand for a usable target and 5 for one that does not fit; kind
  // 0x80 makes the row keep its own type. Finish with the returned reference before adding another
  // row, since growing the list may move the rows.
  static BlockDeviceRow& AddRow(int manualType, int manualState, int manualFlags, int kind = 0) {
    BlockDeviceRow r;
    r.manualType = static_cast<int16_t>(manualType);
    r.manualState = static_cast<uint8_t>(manualState);
    r.manualFlags = static_cast<uint8_t>(manualFlags);
    r.kind = static_cast<uint8_t>(kind);
    Catalog().rows.push_back(r);
    return Catalog().rows.back();
  }
  // Marks entry k as in use by the block. used stays 1 however many symbols are added, so it
  // serves as a yes or no here, not as a count.
  static schemora::BlockSymbolEntry& Symbol(int k) {
    schemora::BlockData().symbols->used = 1;
    schemora::BlockSymbolEntry& e = schemora::BlockData().symbols->entries[k];
    e.inUse = 1;
    return e;
  }
};

// Runs without the fixture, so it frees the records itself instead of relying on what an earlier
// test left.
TEST(DeviceRedirectNoBlock, OpeningWithoutABlockOfDevicesShowsNothing) {
  schemora::FreeBlockDataRecords();
  EXPECT_FALSE(schemora::BeginDeviceRedirection());
  EXPECT_FALSE(schemora::BeginSymbolRedirection());
}

TEST_F(DeviceSymbolRedirect, ASwitchedOffTargetIsSwitchedOnAndAUsableOneSwitchedOffBeforeItGoes) {
  AddRow(5, 1, 1);  // usable, switched off
  AddRow(6, 3, 8);  // usable, on
  AddRow(7, 5, 1);  // does not fit
  ASSERT_TRUE(schemora::BeginDeviceRedirection());
  // The result tells the caller what to do: 1 means the row was changed, 2 that a target must be
  // picked, 0 that nothing was done.
  EXPECT_EQ(schemora::NewDeviceRowRedirection(0), 1) << "no picker";
  EXPECT_EQ(Catalog().rows[0].manualFlags & 1, 0);
  EXPECT_EQ(Catalog().rows[0].manualType, 5);
  EXPECT_EQ(schemora::NewDeviceRowRedirection(2), 2) << "an unusable target is picked again";

  // Undo takes a usable target away in two steps, so the first call can still be reversed by
  // switching it on again. The flags go from 8 to 9, then the type goes to 0, and a third call
  // finds nothing.
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(1), 1);
  EXPECT_EQ(Catalog().rows[1].manualType, 6) << "first switched off";
  EXPECT_EQ(Catalog().rows[1].manualFlags & 1, 1);
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(1), 1);
  EXPECT_EQ(Catalog().rows[1].manualType, 0) << "then removed";
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(1), 0) << "nothing left";
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(2), 1);
  EXPECT_EQ(Catalog().rows[2].manualType, 0) << "an unusable target goes at once";
  EXPECT_TRUE(schemora::DeviceRedirectionChanged());
}

TEST_F(DeviceSymbolRedirect, ARowThatKeepsItsOwnTypeBeepsAtEveryCommand) {
  // The row has a usable target that is switched on, so only the kind 0x80 can be the reason for
  // the refusals.
  AddRow(4, 3, 8, 0x80);
  standin::ClearCallLog();
  EXPECT_EQ(schemora::NewDeviceRowRedirection(0), 0);
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(0), 0);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, true), 0);
  EXPECT_EQ(Beeps(), 3);
  EXPECT_EQ(Catalog().rows[0].manualType, 4);
  EXPECT_EQ(Catalog().rows[0].manualFlags, 8);
}

TEST_F(DeviceSymbolRedirect, ADoubleClickTogglesInTheRedirectionColumnAndRemovesElsewhere) {
  AddRow(5, 3, 8);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, true), 1);
  EXPECT_EQ(Catalog().rows[0].manualFlags & 1, 1);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, true), 1);
  EXPECT_EQ(Catalog().rows[0].manualFlags & 1, 0);
  // Outside the redirection column the target goes in one step although it is switched on, unlike
  // with UndoDeviceRowRedirection.
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, false), 1);
  EXPECT_EQ(Catalog().rows[0].manualType, 0);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, false), 2) << "without a target it picks";
}

TEST_F(DeviceSymbolRedirect, CancelAfterUndoAllGivesEveryRowItsTargetBack) {
  AddRow(5, 3, 8).manualData = 2;
  // A target that was already switched off must come back switched off, not merely come back.
  AddRow(6, 1, 1);
  ASSERT_TRUE(schemora::BeginDeviceRedirection());
  EXPECT_FALSE(schemora::DeviceRedirectionChanged());
  schemora::UndoAllDeviceRedirections();
  EXPECT_EQ(Catalog().rows[0].manualType, 0);
  EXPECT_TRUE(schemora::RestoreDeviceRedirections());
  EXPECT_EQ(Catalog().rows[0].manualType, 5);
  EXPECT_EQ(Catalog().rows[0].manualData, 2);
  EXPECT_EQ(Catalog().rows[0].manualFlags, 8);
  EXPECT_EQ(Catalog().rows[1].manualType, 6);
  EXPECT_EQ(Catalog().rows[1].manualFlags, 1);
  // The first restore made the rows equal to the noted state, so a second one finds no difference
  // and reports false.
  EXPECT_FALSE(schemora::RestoreDeviceRedirections()) << "nothing changed any more";
}

TEST_F(DeviceSymbolRedirect, OkRemembersTheChangedTypeAndDataOfTheStoredOnes) {
  BlockDeviceRow& changed = AddRow(0, 0, 0);
  // Stored type 3 and stored data 4 lead to types[2] and datas[3] below.
  changed.storedType = 3;
  changed.storedData = 4;
  BlockDeviceRow& same = AddRow(9, 3, 8);
  same.storedType = 2;
  Catalog().types[1].target = 9;
  ASSERT_TRUE(schemora::BeginDeviceRedirection());
  standin::ClearCallLog();
  ASSERT_EQ(schemora::SetDeviceRowTarget(0, 7, 2), 1);
  // Choosing the target the row already has counts as no change: it returns 0 and beeps.
  EXPECT_EQ(schemora::SetDeviceRowTarget(0, 7, 2), 0) << "the same choice again";
  EXPECT_EQ(Beeps(), 1);
  schemora::TakeDeviceRedirections();
  EXPECT_EQ(Catalog().types[2].target, 7);
  EXPECT_EQ(Catalog().datas[3].target, 2);
  EXPECT_EQ(Catalog().types[1].target, 9) << "an unchanged row keeps its type's target";
}

TEST_F(DeviceSymbolRedirect, ACertifiedSymbolCannotBeRedirected) {
  schemora::BlockSymbolEntry& e = Symbol(2100);
  // This flag is what blocks the symbol. New, double click and undo each refuse with one beep, and
  // the status check leaves the symbol out of the misfits although it has no target.
  e.automaticFlags = schemora::kCertifiedKept;
  standin::ClearCallLog();
  EXPECT_EQ(schemora::NewSymbolRedirection(2100), 0);
  EXPECT_EQ(schemora::SymbolEntryDoubleClick(2100, true), 0);
  EXPECT_EQ(schemora::UndoSymbolRedirection(2100), 0);
  EXPECT_EQ(Beeps(), 3);
  EXPECT_TRUE(schemora::SymbolEntryKeepsItself(2100));
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 0) << "only certified symbols: all fit";
}

TEST_F(DeviceSymbolRedirect, SymbolTargetsSwitchOffBeforeTheyGoAndOkRemembersThem) {
  schemora::BlockSymbolEntry& e = Symbol(3);
  ASSERT_TRUE(schemora::BeginSymbolRedirection());
  EXPECT_EQ(schemora::NewSymbolRedirection(3), 2) << "no target yet: pick";
  ASSERT_EQ(schemora::SetSymbolTarget(3, 12), 1);
  EXPECT_EQ(e.manualTarget, 12);
  EXPECT_EQ(e.manualFlags, 0) << "a symbol without a used frame has no fit";
  EXPECT_EQ(schemora::UndoSymbolRedirection(3), 1);
  EXPECT_EQ(e.manualTarget, 0) << "an unusable target goes at once";
  // Sets a full fit by hand, because SetSymbolTarget could not find one without a frame. Only with
  // a fit does undo switch the target off first instead of removing it.
  e.manualTarget = 12;
  e.manualFlags = schemora::kFitFull;
  EXPECT_EQ(schemora::UndoSymbolRedirection(3), 1);
  EXPECT_EQ(e.manualTarget, 12);
  EXPECT_EQ(e.manualFlags & 1, 1) << "switched off";
  EXPECT_EQ(schemora::NewSymbolRedirection(3), 1) << "switched on without a picker";
  EXPECT_EQ(e.manualFlags & 1, 0);
  EXPECT_TRUE(schemora::SymbolRedirectionChanged());
  schemora::TakeSymbolRedirections();
  EXPECT_EQ(Catalog().symbols[3].target, 12);
  // Even after the targets were taken, restore returns to the state noted by
  // BeginSymbolRedirection, when the entry had no target.
  schemora::RestoreSymbolRedirections();
  EXPECT_EQ(e.manualTarget, 0);
}

TEST_F(DeviceSymbolRedirect, TheSymbolStatusFollowsTheTargetsOfTheOwnSymbols) {
  schemora::BlockSymbolEntry& e = Symbol(3);
  // 1 means at least one symbol of the block lacks a full fit, 0 that none does. Without a dialog
  // window only the returned status is tested.
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 1) << "no target";
  e.manualTarget = 12;
  e.manualFlags = schemora::kFitBoxes;
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 1) << "equal boxes only";
  e.manualFlags = schemora::kFitFull;
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 0);
  Symbol(4);
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 1) << "every own symbol must fit";
}

// The dialogs over them.
class RedirectDialogs : public DeviceSymbolRedirect {
 protected:
  // The base set-up comes first, since AppendBlockDevice needs the records allocated there.
  // Clearing the events lets a test conclude from an empty list that no dialog was opened.
  void SetUp() override {
    DeviceSymbolRedirect::SetUp();
    standin::ui::ClearEvents();
    schemora::BlockDeviceEntry* e = schemora::AppendBlockDevice();
    ASSERT_NE(e, nullptr);
    strcpy(e->work[0].designation, "K1");
  }
  // A control that does not exist also reads as disabled, because IsWindowEnabled returns 0 for a
  // null window.
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
};

TEST_F(RedirectDialogs, TheDeviceDialogShowsNothingWithoutABlockOfDevices) {
  schemora::FreeBlockDataRecords();
  EXPECT_EQ(schemora::ShowDeviceRedirectBox(nullptr), 0);
  EXPECT_TRUE(standin::ui::Events().empty());
}

TEST_F(RedirectDialogs, UndoInTheDialogAndCancelPutsTheTargetBack) {
  AddRow(5, 3, 8).storedType = 2;
  // Each flag starts at the opposite of what is expected, so the test also fails if the scripted
  // steps never run. The steps write to these locals while ShowDeviceRedirectBox is still running.
  bool okAtStart = true, okAfterUndo = false, undoEnabled = false;
  standin::ui::AnswerNextDialog("DeviceBlockControlBox", IDCANCEL,
                                {standin::ui::RunCode([&](HWND d) {
                                   okAtStart = Enabled(d, IDOK);
                                   undoEnabled = Enabled(d, 1615);
                                 }),
                                 standin::ui::ClickOn(1615),
                                 standin::ui::RunCode([&](HWND d) { okAfterUndo = Enabled(d, IDOK); })});
  EXPECT_EQ(schemora::ShowDeviceRedirectBox(nullptr), IDCANCEL);
  EXPECT_FALSE(okAtStart) << "nothing changed yet";
  EXPECT_TRUE(undoEnabled) << "the first row is selected and has a target";
  EXPECT_TRUE(okAfterUndo);
  // The one click on 1615 only switched the target off, which was enough to enable OK; cancel
  // clears that bit again.
  EXPECT_EQ(Catalog().rows[0].manualFlags, 8) << "back as it was";
  EXPECT_EQ(Catalog().types[1].target, 0) << "nothing remembered";
}

TEST_F(RedirectDialogs, OkRemembersWhatTheDialogChanged) {
  AddRow(5, 3, 8).storedType = 2;
  Catalog().types[1].target = 5;
  // Two clicks are needed: the first switches the usable target off, the second removes it. OK
  // then writes the empty target over the 5 remembered for stored type 2.
  standin::ui::AnswerNextDialog("DeviceBlockControlBox", IDOK,
                                {standin::ui::ClickOn(1615), standin::ui::ClickOn(1615)});
  EXPECT_EQ(schemora::ShowDeviceRedirectBox(nullptr), IDOK);
  EXPECT_EQ(Catalog().rows[0].manualType, 0);
  EXPECT_EQ(Catalog().types[1].target, 0) << "the stored type forgets its target";
}

TEST_F(RedirectDialogs, ACertifiedSymbolRowCannotBeRedirectedInTheDialog) {
  Symbol(2100).automaticFlags = schemora::kCertifiedKept;
  bool chooseEnabled = true;
  int beeps = 0;
  standin::ui::AnswerNextDialog("SymbolBlockControlBox", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                  chooseEnabled = Enabled(d, 1616);
                                  // Cleared inside the dialog, so that only the beep of the
                                  // command below is counted.
                                  standin::ClearCallLog();
                                  // Sent straight to the dialog because the button is disabled:
                                  // the handler has to refuse by itself and not rely on the
                                  // button's state.
                                  SendMessageA(d, WM_COMMAND, 1616, 0);
                                  beeps = Beeps();
                                })});
  EXPECT_EQ(schemora::ShowSymbolRedirectBox(nullptr), IDCANCEL);
  EXPECT_FALSE(chooseEnabled);
  EXPECT_EQ(beeps, 1);
  char columns[7][512];
  schemora::SymbolRowTexts(2100, columns);
  EXPECT_STREQ(std::string(columns[1]).substr(0, 5).c_str(), "M:53.");
}

}  // namespace
}  // namespace schemoratest
