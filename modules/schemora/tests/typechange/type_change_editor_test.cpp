// The part mapping editor of one listed device: an unmarked row only says so; a redirect written
// back on OK is what the change run carries out, Cancel leaves the matching's mapping, and a later
// matching run forgets the edit; changed options match every entry again and open the editor anew;
// the device dialogs' type data and point lists are as before once the editor has closed.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include "testsupport/hubrix_double/hubrix_double.h"
#include <standin/ui_script.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "libs/circuitsettings/type_change_options.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/type_change_check.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page_store.h"
#include "typechange/type_change_editor.h"
#include "typechange/type_change_images.h"
#include "typechange/type_change_run.h"
#include "typechange/type_change_fixture.h"
#include "typechange/type_change_store.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

class TypeChangeEditorTest : public TypeChangeFixture {
 protected:
  void SetUp() override {
    TypeChangeFixture::SetUp();
    ClearTypeChangeSession();
    ClearTypeChangeRun();
    common::SetDataFolder("C:\\TypeChangeEditor\\");
    CreateDirectoryA("C:\\TypeChangeEditor", nullptr);
    // Device 1: parts of symbols 3 and 4 at (10, 5) and (20, 5) of page 1. The target, type 6,
    // has two parts of symbol 3 and one of symbol 4, so that old part 0 could take either.
    WriteSystemDeviceType(common::DataFolder(), 6, "TYPE-6", {3, 3, 4});
    ASSERT_NO_FATAL_FAILURE(MatchT1Against({3, 3, 4}));
    const TypeChangeSession& s = TypeChange();
    ASSERT_EQ(s.list.size(), 1u);
    ASSERT_EQ(s.list[0].targetOfSource[0], 0);
    ASSERT_EQ(s.list[0].targetOfSource[1], 2);
    standin::ui::ClearEvents();
    hubrix_double::Reset();
  }
  void TearDown() override {
    standin::ui::ClearQueue();
    ClearTypeChangeSession();
    ClearTypeChangeRun();
    circuitsettings::ForgetDeviceTypeChangeMode();
    TypeChangeRunState().symbols.reset();
    TypeChangeRunState().box.reset();
    common::ResetDataFolder();
    TypeChangeFixture::TearDown();
  }
  static int Opened(const char* name) {
    int n = 0;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.name == name) ++n;
    return n;
  }
  // The editor's dialog: the first row selected, the redirect, then old part 0 given target part 1.
  void AnswerWithRedirect(INT_PTR button) {
    AnswerNextDialog("MultiDeviceTypeChangeBox", button, {PickRow(1663, 0), ClickOn(32122)});
    AnswerNextDialog("RedirectDeviceTypeChangeBox", IDOK, {PickRow(1663, 1)});
  }
};

TEST_F(TypeChangeEditorTest, AnUnmarkedRowOnlySaysSo) {
  TypeChange().list[0].marked = 0;
  EXPECT_EQ(EditDevicePartMapping(MainWindow(), 0), 0);
  const auto asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].texts[0], "A k\xe9sz\xfcl\xe9k nincs kijel\xf6lve a m\xfbvelet v\xe9grehajt\xe1s\xe1ra!");
  EXPECT_EQ(Opened("MultiDeviceTypeChangeBox"), 0);
  // No row, or a row past the list: nothing at all.
  EXPECT_EQ(EditDevicePartMapping(MainWindow(), -1), 0);
  EXPECT_EQ(EditDevicePartMapping(MainWindow(), 1), 0);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
}

TEST_F(TypeChangeEditorTest, CancelLeavesTheMatchingsMappingAndOkWritesTheRedirectBack) {
  TypeChangeSession& s = TypeChange();
  const TypeChangeListEntry engine = s.list[0];
  // The device dialogs' type data and lists as an open device dialog holds them.
  strcpy(DeviceDialog().typeName, "OWN");
  common::DeviceConnectPoints().count = 7;

  AnswerWithRedirect(IDCANCEL);
  EXPECT_EQ(EditDevicePartMapping(MainWindow(), 0), 1);
  EXPECT_EQ(memcmp(&s.list[0], &engine, sizeof engine), 0) << "Cancel writes nothing back";

  std::string shown;
  AnswerNextDialog("MultiDeviceTypeChangeBox", IDOK,
                   {RunCode([&](HWND) { shown = TypeChangeRow(0).match; }), PickRow(1663, 0), ClickOn(32122)});
  AnswerNextDialog("RedirectDeviceTypeChangeBox", IDOK, {PickRow(1663, 1)});
  EXPECT_EQ(EditDevicePartMapping(MainWindow(), 0), 1);
  EXPECT_EQ(shown, "(1)->[1]") << "the editor opens with the matching's pairing";
  const TypeChangeListEntry& e = s.list[0];
  EXPECT_EQ(e.targetOfSource[0], 1);
  EXPECT_EQ(e.sourceOfTarget[1], 0);
  EXPECT_EQ(e.sourceOfTarget[0], -1);
  EXPECT_EQ(e.targetOfSource[1], 2) << "the other pairing kept";
  EXPECT_EQ(e.state, engine.state) << "the state is not worked out again";
  EXPECT_EQ(memcmp(e.partState, engine.partState, sizeof e.partState), 0);

  EXPECT_STREQ(DeviceDialog().typeName, "OWN");
  EXPECT_EQ(common::DeviceConnectPoints().count, 7);
  EXPECT_EQ(common::CurrentDevice().typeReference, 12);
  EXPECT_EQ(standin::ui::Failures(), std::vector<std::string>{});
}

TEST_F(TypeChangeEditorTest, AnEditTakenStraightToTheRunIsCarriedOutAndALaterMatchingForgetsIt) {
  AnswerWithRedirect(IDOK);
  ASSERT_EQ(EditDevicePartMapping(MainWindow(), 0), 1);
  ASSERT_EQ(TypeChange().list[0].targetOfSource[0], 1);

  // Marking another row runs the matching again: the edit is gone.
  TypeChangeListEntry edited = TypeChange().list[0];
  MatchTypeChangeEntries(TypeChange(), false);
  EXPECT_EQ(TypeChange().list[0].targetOfSource[0], 0);
  TypeChange().list[0] = edited;

  // Straight to the run: old part 0 (column 10) goes to target part 1, target part 0 stays unplaced.
  TypeChangeRun& run = TypeChangeRunState();
  run.symbols.reset(new ::DeviceConnectPointList());
  run.box.reset(new BoxConnectPointList());
  memset(run.symbols.get(), 0, sizeof *run.symbols);
  memset(run.box.get(), 0, sizeof *run.box);
  run.symbols->count = 3;
  const int16_t symbols[3] = {3, 3, 4};
  for (int i = 0; i < 3; ++i) run.symbols->items[i].symbol_number = symbols[i];
  ASSERT_EQ(ApplyTypeChangeToDevice(0, Unit()), kResultDone);
  ASSERT_EQ(WriteChangedDevices(Unit()), 1);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  const DevicePartRecord* parts = common::CurrentParts().parts;
  EXPECT_EQ(common::CurrentDevice().typeReference, 6);
  EXPECT_NE(parts[0].state, 2);
  EXPECT_EQ(parts[1].state, 2);
  EXPECT_EQ(parts[1].column, 10);
  EXPECT_EQ(parts[2].column, 20);
}

TEST_F(TypeChangeEditorTest, ChangedOptionsMatchEveryEntryAgainAndOpenTheEditorAnew) {
  TypeChangeSession& s = TypeChange();
  // An earlier edit: old part 0 on target part 1.
  s.list[0].targetOfSource[0] = 1;
  s.list[0].sourceOfTarget[0] = -1;
  s.list[0].sourceOfTarget[1] = 0;
  std::string first, second;
  // The options button, and in the options the connection flag turned off.
  AnswerNextDialog("MultiDeviceTypeChangeBox", IDCANCEL,
                   {RunCode([&](HWND) { first = TypeChangeRow(0).match; }), ClickOn(32123)});
  AnswerNextDialog("SetDeviceTypeChangeModeBox", IDOK, {ClickOn(32101)});
  AnswerNextDialog("MultiDeviceTypeChangeBox", IDCANCEL, {RunCode([&](HWND) { second = TypeChangeRow(0).match; })});
  EXPECT_EQ(EditDevicePartMapping(MainWindow(), 0), 1);
  EXPECT_EQ(Opened("MultiDeviceTypeChangeBox"), 2);
  EXPECT_EQ(Opened("SetDeviceTypeChangeModeBox"), 1);
  EXPECT_EQ(circuitsettings::LoadDeviceTypeChangeMode() & circuitsettings::kMatchConnects, 0)
      << "the options are stored before the entries are matched again";
  EXPECT_EQ(first, "(1)->[2]");
  EXPECT_EQ(second, "(1)->[1]") << "the new automatic mapping";
  EXPECT_EQ(s.list[0].targetOfSource[0], 0);
  EXPECT_EQ(s.list[0].sourceOfTarget[1], -1);
}

TEST_F(TypeChangeEditorTest, TheTargetIsReadFromItsDatabaseOrReportedMissing) {
  TypeChangeSession& s = TypeChange();
  strcpy(s.target.nominalNames[0], "U");
  strcpy(s.target.nominalText, "230\t10");
  EXPECT_FALSE(LoadTargetTypeForEditor(MainWindow()));
  EXPECT_EQ(common::DeviceConnectPoints().count, 3);
  EXPECT_EQ(common::DeviceConnectPoints().items[2].symbol_number, 4);
  EXPECT_EQ(DeviceDialog().typeNumber, 6);
  EXPECT_STREQ(DeviceDialog().nominalText, "230") << "fitted to the one named value";
  EXPECT_STREQ(TypeChangeTarget().name, "TYPE-6");

  strcpy(s.target.maker.name, "Gone maker");
  EXPECT_TRUE(LoadTargetTypeForEditor(MainWindow()));
  EXPECT_EQ(common::DeviceConnectPoints().count, 0) << "no item of the type read before is left as the target's";
  s.target.typeNumber = 0;
  EXPECT_TRUE(LoadTargetTypeForEditor(MainWindow()));
  // A target that cannot be loaded still opens the editor, with no target parts: not the three of
  // a list an earlier read left in the module's buffer.
  s.target.typeNumber = 6;
  common::DeviceConnectPoints().count = 3;
  int rows = -1;
  AnswerNextDialog("MultiDeviceTypeChangeBox", IDCANCEL,
                   {RunCode([&](HWND d) { rows = ListView_GetItemCount(GetDlgItem(d, 1663)); })});
  EXPECT_EQ(EditDevicePartMapping(MainWindow(), 0), 1);
  EXPECT_EQ(rows, 2);
}

TEST_F(TypeChangeEditorTest, TheTargetsNominalTextIsFittedToItsNominalDataNames) {
  // Type 6 names one nominal datum ("U", attribute element 1); its nominal 1 holds two values.
  const std::string path = std::string(common::DataFolder()) + "Keszulek.Msf";
  ASSERT_GE(DataBaseUnitOpen(kSystemDeviceUnit, path.c_str(), 1), 0);
  const int16_t group = 1;
  ASSERT_GE(DataBaseSegmensWrite(kSystemDeviceUnit, 3, 6, 2, &group, sizeof group), 0);
  DataBaseSetSegmens(kSystemDeviceUnit, 2, 1, 4);
  ClearAttributeTexts();
  strcpy(common::ElementRecords().attributes.texts[0], "U");
  ASSERT_GE(WriteAttributeTexts(kSystemDeviceUnit, 1), 0);
  DataBaseSetSegmens(kSystemDeviceUnit, 4, 1, 2);
  DataBaseNameWrite(kSystemDeviceUnit, 4, 1, "230\t10");
  strcpy(DeviceDialog().nominalNames[0], "OWN");
  DeviceTypeImage& t = TypeChange().target;
  LoadTargetImageFromUnit(t, kSystemDeviceUnit);
  DataBaseUnitClose(kSystemDeviceUnit);
  EXPECT_STREQ(t.nominalNames[0], "U");
  EXPECT_STREQ(t.nominalText, "230");
  EXPECT_STREQ(t.nominalValues[1], "");
  EXPECT_STREQ(DeviceDialog().nominalNames[0], "OWN") << "the device dialogs' names put back";
}

}  // namespace
}  // namespace schemoratest
