// Placing plain single-line symbols (13014): the selection library bound and freed on every path,
// the certified numbers, the point input with the rubber block, the position box's angle, rotation
// buttons and its place beside the click, and the group of graphic type 200000 that OK places.
#include <gtest/gtest.h>

#include <string.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <hubrix/qualified.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <testsupport/single_line_symbols.h>

#include "common/devices/device_model.h"
#include "libs/singleline/equipment/equipment_entry.h"
#include "frame/frame_fixture.h"
#include "head_bytes.h"
#include "libs/devicedialogs/device_work_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "libs/singleline/symbols/symbol_graphics.h"
#include "libs/singleline/symbols/symbol_placement.h"
#include "symbols/symbol_stores.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The tests and the picker double talk through this file: a test writes the answers to give
// (Ready, Chosen, Number, Name) and reads back what the double was asked and how often it was
// loaded and freed.
const char kAnswers[] = "C:\\PickoraAnswer.ini";

std::string ReadAll(const std::string& path) {
  // Binary mode keeps the bytes of a library unchanged. A file that can't be opened gives an empty
  // string and no error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each test starts with a picker that answers symbol 7 named "QF" and a local store that holds a
// drawing under 7, so a command started without further setup reaches the point input. The three
// states outlive a test and are reset on both sides of it.
class SymbolPlacing : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    table = std::make_unique<QualifiedDataBaseTable>();
    memset(table.get(), 0, sizeof *table);
    ond->qualified_databases = table.get();
    linova::CurrentSymbol() = linova::CurrentSymbolState();
    linova::SymbolLines() = linova::SymbolLineState();
    linova::SymbolPlacement() = linova::SymbolPlacementState();
    InstallPicker("libPickoraDouble.so");
    // The element number must agree with the "Number" answer below, or the chosen symbol would
    // have no drawing to load.
    WriteSingleLineSymbolStore({{7, testsupport::BreakerSymbolImage()}});
    Answer("Chosen", "1");
    Answer("Number", "7");
    Answer("Name", "QF");
    EnterForCommands();
    host->drawing_size->currentLayer = 6;
  }
  void TearDown() override {
    linova::CurrentSymbol() = linova::CurrentSymbolState();
    linova::SymbolLines() = linova::SymbolLineState();
    linova::SymbolPlacement() = linova::SymbolPlacementState();
    FrameFixture::TearDown();
  }

  void InstallPicker(const char* build) {
    // The double is copied to the path and name under which the picker is looked for. Another call
    // overwrites the build that was there.
    root->WriteFile("ZarvoWin32/Strovan/Pickora.Dll", ReadAll(testsupport::InstallationDir() + "/../lib/" + build));
  }
  static void Answer(const char* key, const char* value) {
    WritePrivateProfileStringA("SetSzimbol", key, value, kAnswers);
  }
  static int Counted(const char* section, const char* key) {
    // A key that was never written reads as 0, so a count that is missing and a count of zero look
    // the same.
    return static_cast<int>(GetPrivateProfileIntA(section, key, 0, kAnswers));
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      texts.push_back(std::to_string(c.numbers[2]) + " " + c.texts[0]);
    return texts;
  }
  static void Box(std::vector<ControlAction> actions, INT_PTR button = IDOK) {
    // The answer is only queued here. The box opens while the click is being run, so Box has to be
    // called before Click.
    standin::ui::AnswerNextDialog("SzimbolPozicioBox", button, actions);
  }
  static void Click(double x, double y) {
    // The click waits in the queue until the script runs, so the whole placing, with its dialog,
    // is over when Click returns.
    DrawcoreQueueClick(x, y);
    DrawcoreRunScript();
  }
  static void Escape() {
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }

  struct Group {
    int graphicType, layer;
    std::vector<uint8_t> head;
  };
  // The group heads of the sheet.
  std::vector<Group> SheetGroups() {
    std::vector<Group> groups;
    DrawingDataAdress(1);
    rewind_record();
    for (int t; (t = next_record(DC_WALK_GROUP_HEADS, 1)) != 0;) {
      record_data_read(t);
      // The pointer leads into the host's one element buffer, which the next read overwrites; the
      // bytes are therefore copied into the group.
      const uint8_t* head = host->drawing_settings->groupHead;
      groups.push_back({GetGrafikType(), get_record_layer(), std::vector<uint8_t>(head, head + DC_GROUP_HEAD_BYTES)});
    }
    return groups;
  }

  // The paste store's records as bytes.
  static std::string PasteBytes() {
    DrawingDataAdress(0);
    const char* data = GetPasteDataAdress();
    DrawStoreHeader header;
    // The header gives the length in use, and only that many bytes after the prefix are returned.
    // The header itself stays out, so two results are equal exactly when the records are equal
    // byte for byte.
    memcpy(&header, data, sizeof header);
    std::string bytes(data + DC_STORE_PREFIX_BYTES, header.usedLength);
    DrawingDataAdress(1);
    return bytes;
  }

  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(SymbolPlacing, OkPlacesOneGroupAtThePointOnTheCurrentLayerAndTheCommandGoesOn) {
  // The scale must differ from 1.0 here, or neither the switch to 1.0 nor the return to the old
  // value at the end could be seen.
  host->drawing_settings->scaleX = 2.0;
  Command(13014);
  EXPECT_EQ(Counted("SetSzimbol", "Type"), 5);
  EXPECT_EQ(Counted("SetSzimbol", "First"), 1) << "the first choice of the command";
  EXPECT_EQ(Counted("SetSzimbol", "AskView"), 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  EXPECT_EQ(host->running_command_id, 13014);
  EXPECT_EQ(host->drawing_settings->scaleX, 1.0) << "1.0 while the symbol follows the pointer";

  // The answer is set before the click that opens the box. Button 20011 turns the symbol to a
  // shown angle of 90.
  Box({ClickOn(20011)});
  Click(100, 50);
  std::vector<Group> groups = SheetGroups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].graphicType, linova::kPlainSymbolGraphicType);
  EXPECT_EQ(groups[0].layer, 6);
  // The insertion point is two doubles at bytes 40 and 48, and the angle follows at 56.
  EXPECT_DOUBLE_EQ(DoubleAt(groups[0].head, 40), 100);
  EXPECT_DOUBLE_EQ(DoubleAt(groups[0].head, 48), 50);
  // 20011: shown 90, stored 270; the transform turns the head by the negative of what it is given.
  EXPECT_DOUBLE_EQ(linova::StoredAngleOfShown(DoubleAt(groups[0].head, 56)), 270);
  EXPECT_EQ(Int32At(groups[0].head, 178), 7);
  EXPECT_EQ(Int32At(groups[0].head, 187), 5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(groups[0].head.data()) + 142), "QF");
  // OK does not end the command: it goes straight on to the next point with the same symbol, and
  // only Escape ends it.
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the same symbol again";
  EXPECT_NE(host->status_word & 0x10, 0) << "a repeat";

  Escape();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(host->drawing_settings->scaleX, 2.0) << "the scale factor put back";
  EXPECT_EQ(SheetGroups().size(), 1u);
  // The picker was loaded for the choice, and by the end of the command each load must be matched
  // by a free.
  EXPECT_EQ(Counted("Library", "Loads"), Counted("Library", "Frees"));
}

TEST_F(SymbolPlacing, BackGoesToThePointAndCancelEndsWithoutPlacing) {
  Command(13014);
  // Control 1503 is the box's way back. It leaves the sheet empty and the command waiting for a
  // point, so the second click below can open the box again.
  Box({ClickOn(1503)}, 0);
  Click(100, 50);
  EXPECT_TRUE(SheetGroups().empty());
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "back to picking the point";
  Box({}, IDCANCEL);
  Click(120, 50);
  EXPECT_TRUE(SheetGroups().empty());
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  std::vector<long long> tips;
  // The box opens twice in this test and sets its tooltips each time, so only the first ten are
  // compared.
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow"))
    if (tips.size() < 10) tips.push_back(c.numbers[2] * 10000 + c.numbers[3]);
  // Each number is the control times 10000 plus the text: 200104501 is control 20010 with text
  // 4501.
  EXPECT_EQ(tips, (std::vector<long long>{200104501, 200114502, 200124503, 200134504, 103274505, 103294506,
                                          103284507, 103304507, 103324508, 103334509}))
      << "control and text of each tooltip";
}

TEST_F(SymbolPlacing, TheLibraryIsFreedOnEveryPath) {
  struct Case {
    const char* build;
    const char* ready;
    const char* chosen;
    std::vector<std::string> messages;
    const char* why;
  };
  const Case kCases[] = {
      {nullptr, "1", "1", {"11 Pickora.Dll"}, "no library"},
      {"libPickoraDoubleNoCable.so", "1", "1", {"11 Proc: SetSzimbol"}, "a library without the picker"},
      {"libPickoraDouble.so", "0", "1", {}, "SetTorzsMain answers 0: nothing more"},
      {"libPickoraDouble.so", "1", "0", {}, "nothing chosen"},
  };
  for (const Case& c : kCases) {
    // The reset clears the messages recorded for the previous case. The doubles need the host
    // record again afterwards, before the next command runs.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    // A null key removes the whole section, so the load and free counts start from nothing in each
    // case.
    WritePrivateProfileStringA("Library", nullptr, nullptr, kAnswers);
    // SetUp has already installed a working picker, so the case without a library has to delete
    // the file.
    if (c.build)
      InstallPicker(c.build);
    else
      std::remove(root->Host("ZarvoWin32/Strovan/Pickora.Dll").c_str());
    WritePrivateProfileStringA("SetAnyag", "Ready", c.ready, kAnswers);
    Answer("Chosen", c.chosen);
    Command(13014);
    EXPECT_EQ(Messages(), c.messages) << c.why;
    EXPECT_FALSE(DrawcoreIsCommandRunning()) << c.why << ": no placement";
    // Without a library both counts are 0 and agree too; the cases that load one show that an
    // early end still frees it.
    EXPECT_EQ(Counted("Library", "Loads"), Counted("Library", "Frees")) << c.why;
  }
}

TEST_F(SymbolPlacing, ACertifiedSingleLineChoiceIsStoredAbove2048) {
  // With the single-line kind marked as qualified, the picker's 12 is stored as 12 + 2048 = 2060,
  // the form that the graphics loader turns back into element 12 of the certified store. With the
  // mark off, the same answer stays 12.
  table->kinds[1].qualified = 1;
  Answer("Number", "12");
  // The picker is called directly and not through command 13014, so the test has to set the kind
  // itself.
  linova::CurrentSymbol().kind = 5;
  EXPECT_EQ(linova::ChooseSymbolWithPicker(mainWindow, 1, 0, 1), 1);
  EXPECT_EQ(linova::CurrentSymbol().number, 2060);
  table->kinds[1].qualified = 0;
  EXPECT_EQ(linova::ChooseSymbolWithPicker(mainWindow, 0, 0, 1), 1);
  EXPECT_EQ(linova::CurrentSymbol().number, 12);
  EXPECT_EQ(Counted("SetSzimbol", "First"), 0) << "choosing again";
}

// The equipment entry's 10323 chooses another symbol again (not as a command's first choice): a
// refused choice keeps the symbol, a chosen one is stored with its name; the own line attributes
// stay as the entry had them meanwhile.
TEST_F(SymbolPlacing, TheEquipmentEntryChangesItsSymbolAndKeepsItsOwnLine) {
  // The device model and the dialog state are not among the states the fixture resets, so this
  // test clears them at its start and again at its end.
  common::Devices() = common::DeviceModelState();
  schemora::ResetDeviceDialogState();
  snprintf(schemora::DeviceDialog().entry.lastCode, sizeof schemora::DeviceDialog().entry.lastCode, "Q");
  linova::CurrentSymbol().kind = 5;
  linova::CurrentSymbol().number = 3;
  snprintf(linova::CurrentSymbol().name, sizeof linova::CurrentSymbol().name, "Old");
  linova::SymbolLines().workingLineSet = 1;
  linova::SymbolLines().workingStyle = {0, 6, 4};
  // The first click on 10323 must be refused. The script changes the answer to "1" between the two
  // clicks, while the dialog is still open.
  Answer("Chosen", "0");
  int refusedKept = 0, chosen = 0;
  bool ownLineChecked = false;
  standin::ui::AnswerNextDialog(
      "EgyvonalasMegadBox", IDOK,
      {ClickOn(10323), RunCode([&](HWND) {
         // The entry is read inside the dialog, right after the click, because the second choice
         // replaces the value and it could not be seen after closing.
         refusedKept = linova::EquipmentEntry().symbol;
         Answer("Chosen", "1");
       }),
       ClickOn(10323), RunCode([&](HWND dialog) {
         chosen = linova::EquipmentEntry().symbol;
         ownLineChecked = IsDlgButtonChecked(dialog, 10329) == BST_CHECKED;
       })});
  ASSERT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 3, 0, 100, 50), 0);
  EXPECT_EQ(refusedKept, 3) << "a refused choice keeps the symbol";
  EXPECT_EQ(chosen, 7);
  EXPECT_TRUE(ownLineChecked);
  // Both clicks reached the picker, so the symbol kept after the first one is the result of a
  // refusal and not of a click that did nothing.
  EXPECT_EQ(Counted("SetSzimbol", "Calls"), 2);
  EXPECT_EQ(Counted("SetSzimbol", "First"), 0) << "chosen again, not first";
  // The record is read back from the store before it is checked, so the values below are what OK
  // wrote and not what the dialog left in memory.
  ASSERT_GE(ReadDeviceWorkRecord(common::Stores().fieldUnit, schemora::DeviceDialog().device, 0, 0), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.singleLineSymbol, 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(w.symbolName)), "QF");
  EXPECT_EQ(w.ownLineAttributes[0], 1) << "own lines kept on";
  EXPECT_EQ(w.ownLineAttributes[1], 6);
  schemora::ResetDeviceDialogState();
  common::Devices() = common::DeviceModelState();
}

// A plain symbol whose entry is cancelled keeps its symbol, mirrors and own line as they were
// before the entry changed them.
TEST_F(SymbolPlacing, ACancelledPlainSymbolEntryGivesTheSymbolBack) {
  schemora::ResetDeviceDialogState();
  linova::CurrentSymbol().kind = 5;
  linova::CurrentSymbol().number = 3;
  snprintf(linova::CurrentSymbol().name, sizeof linova::CurrentSymbol().name, "Old");
  // The three clicks change the symbol, a mirror and the own line, one after the other. Cancel has
  // to undo all three, and each is checked separately below.
  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDCANCEL, {ClickOn(10323), ClickOn(10333), ClickOn(10329)});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 1, 3, 0, 100, 50), 1);
  // This proves that the picker was really asked. Without it, a symbol still at 3 could also mean
  // that the entry never changed anything.
  EXPECT_EQ(Counted("SetSzimbol", "Calls"), 1) << "the symbol was changed in the entry";
  EXPECT_EQ(linova::CurrentSymbol().number, 3);
  EXPECT_STREQ(linova::CurrentSymbol().name, "Old");
  EXPECT_EQ(linova::CurrentSymbol().mirror, 0);
  EXPECT_EQ(linova::SymbolLines().workingLineSet, 0);
  schemora::ResetDeviceDialogState();
}

// The stored angle runs the other way from the shown one: stored is 360 less shown, and 0 stays 0.
// A typed 450 is brought to 90 and stored as 270; a typed -90 becomes 270 and is stored as 90. One
// spin step is 0.5, so up from 0 shows 0.5 and stores 359.5.
TEST_F(SymbolPlacing, TheAngleTypedSpunOrByButton) {
  struct Case {
    std::vector<ControlAction> actions;
    double stored;
    std::string shown;
    const char* why;
  };
  const Case kCases[] = {
      {{TypeText(10324, "450")}, 270, "90.0", "typed 450"},
      {{TypeText(10324, "-90")}, 90, "270.0", "typed -90"},
      {{ClickOn(10325)}, 359.5, "0.5", "spin up from 0"},
      {{ClickOn(10326)}, 0.5, "359.5", "spin down from 0"},
      {{ClickOn(20010)}, 0, "0.0", "button 0"},
      {{ClickOn(20011)}, 270, "90.0", "button 90"},
      {{ClickOn(20012)}, 180, "180.0", "button 180"},
      {{ClickOn(20013)}, 90, "270.0", "button 270"},
  };
  for (const Case& c : kCases) {
    // The angle is part of the placement state and lasts from one box to the next. The spin cases
    // count from 0, so each case must start there.
    linova::SymbolPlacement().angle = 0;
    Command(13014);
    std::string shown;
    std::vector<ControlAction> actions = c.actions;
    // The focus leaves the angle field before its text is read, so that a typed value is finished
    // and shown in its final form.
    actions.push_back(standin::ui::FocusOn(IDOK));
    actions.push_back(standin::ui::RunCode([&shown](HWND dialog) {
      char text[40] = {0};
      GetDlgItemTextA(dialog, 10324, text, sizeof text);
      shown = text;
    }));
    // The box is left by 1503 and not by OK, so the angle is checked without placing a group.
    actions.push_back(ClickOn(1503));
    Box(actions, 0);
    Click(100, 50);
    EXPECT_DOUBLE_EQ(linova::SymbolPlacement().angle, c.stored) << c.why;
    // Only the start of the text is compared, so something may follow the number.
    EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << c.why << ": " << shown;
    Escape();
  }
}

TEST_F(SymbolPlacing, TheMirrorsAndTheColourRebuildTheGroupFromTheStore) {
  Command(13014);
  // The group is already built when the command waits for its point, so these bytes are the
  // unmirrored state to compare with.
  const std::string built = PasteBytes();
  std::string once, twice;
  // Setting and clearing the mirror must give back exactly the first bytes, which holds because
  // each change builds the group from the stored drawing again. 10329 is checked last, so its
  // colour change is not part of either comparison.
  Box({standin::ui::SetCheckState(10333, BST_CHECKED), standin::ui::RunCode([&](HWND) { once = PasteBytes(); }),
       standin::ui::SetCheckState(10333, BST_UNCHECKED), standin::ui::RunCode([&](HWND) { twice = PasteBytes(); }),
       standin::ui::SetCheckState(10329, BST_CHECKED), ClickOn(1503)},
      0);
  Click(100, 50);
  EXPECT_NE(once, built) << "mirrored in X: the letters on the other side, the head's flags";
  EXPECT_EQ(twice, built) << "twice: the drawing as stored";
  EXPECT_EQ(linova::CurrentSymbol().mirror, 0);
  EXPECT_EQ(linova::SymbolLines().workingLineSet, 1);
  EXPECT_EQ(linova::SymbolLines().stored.lineSet, 0) << "only OK stores the line set";
  Escape();
}

// The box is 100 wide and 200 high and has two anchor points, 20 to each side of the click. It
// goes right of and below the click if it fits: at 780 it would end at 880, past 800, so it moves
// to 740 - 100 = 640. At 600 it would end at 800, past the bottom, so it moves to 560 - 200 = 360.
TEST_F(SymbolPlacing, TheBoxOpensBesideTheClickInsideTheClientArea) {
  const RECT client{0, 0, 800, 600};
  struct Case {
    POINT rightAbove, leftBelow;
    LONG x, y;
    const char* why;
  };
  const Case kCases[] = {
      {{420, 280}, {380, 320}, 420, 320, "room right and below"},
      {{780, 280}, {740, 320}, 640, 320, "near the right edge: left of the point"},
      {{420, 560}, {380, 600}, 420, 360, "near the bottom: above the point"},
      {{60, 560}, {20, 600}, 60, 360, "room right, above the point"},
      {{780, 100}, {740, 140}, 640, 140, "right edge, room below"},
  };
  for (const Case& c : kCases) {
    const POINT corner = linova::PositionBoxCorner(c.rightAbove, c.leftBelow, 100, 200, client);
    EXPECT_EQ(corner.x, c.x) << c.why;
    EXPECT_EQ(corner.y, c.y) << c.why;
  }
  // A box of 900 is wider than the client area. It does not fit on the right, and on the left it
  // would start at -35 - 900 = -935, so x is held at 0.
  const POINT clamped = linova::PositionBoxCorner({5, 150}, {-35, 190}, 900, 100, client);
  EXPECT_EQ(clamped.x, 0) << "never past the left edge";
}

}  // namespace
}  // namespace linovatest
