// The label plate dialog: a device without a plate, the plate switched on with its defaults, the
// first line's source and free text (also typed by the virtual keyboard), the size fields, OK only
// after a real change, OK publishing the working copies and Cancel dropping them; the quarter
// turns and the colour swatches.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <records/appl_dll_vez_mu.h>
#include <standin/ui_script.h>

#include "common/base/module_state.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "device_store_fixture.h"
#include "libs/devicedialogs/device_materials.h"
#include "libs/devicedialogs/device_work_state.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/label_plate_dialog.h"

namespace schemoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::FocusOn;
using standin::ui::TypeText;

// These tests run the label plate dialog without a user: a list of steps is queued with
// AnswerNextDialog, ShowFeliratiTablaBox then runs them, and the queued button ends the dialog.
// The plate record and the material table lie in the shared DeviceDialog() state, so a test seeds
// them before the call and reads there what OK published or Cancel left. The queue must be filled
// before the dialog opens, since the call returns only once it has closed. Later tests cover the
// plate text, the part move data, colour and text choosers, row dragging, tooltips and fonts.
class LabelPlateDialogTest : public DeviceStoreFixture {
 protected:
  // The dialog state holds the plate as raw bytes, and this gives a typed reference into them.
  // Assigning to it sets what the next opening starts from.
  LabelPlateRecord& Saved() {
    return *reinterpret_cast<LabelPlateRecord*>(schemora::DeviceDialog().labelTable);
  }
  DeviceMaterialTable& SavedTable() {
    return *reinterpret_cast<DeviceMaterialTable*>(schemora::DeviceDialog().attributes);
  }
  // The step runs later, inside the dialog, and writes through the captured reference, so the
  // string must outlive the ShowFeliratiTablaBox call. The place of the step in the list decides
  // which moment is read.
  static ControlAction Read(int control, std::string& out) {
    return standin::ui::RunCode([control, &out](HWND d) {
      char text[256] = {};
      GetDlgItemTextA(d, control, text, sizeof text);
      out = text;
    });
  }
  static ControlAction Enabled(int control, bool& out) {
    return standin::ui::RunCode([control, &out](HWND d) { out = IsWindowEnabled(GetDlgItem(d, control)) != FALSE; });
  }
};

TEST_F(LabelPlateDialogTest, WithoutAPlateOnlyTheSwitchTheMaterialsAndTheButtonsAreEnabled) {
  // One material row (an empty list shows its placeholder, disabled).
  SavedTable().quantities[0] = 1;
  strcpy(SavedTable().codes[0], "P-1");
  std::vector<int> enabled;
  const std::vector<int> probed = {32101, 32103, 32104, 32105, 10409, 32108, 32110, 32212, 32120, 34104, 1668,
                                   1906,  1315,  1316,  1318,  2082,  IDCANCEL, IDOK};
  standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                  for (int id : probed)
                                    if (IsWindowEnabled(GetDlgItem(d, id))) enabled.push_back(id);
                                })});
  EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 0);
  // The found ids keep the order of the probed list, so the expected list must follow it too. IDOK
  // is missing because nothing has changed yet.
  EXPECT_EQ(enabled, std::vector<int>({32101, 1906, 1315, 1316, 1318, 2082, IDCANCEL}));
}

TEST_F(LabelPlateDialogTest, SwitchingThePlateOnGivesItsDefaultsAndOkPublishesTheWorkingCopies) {
  std::string width, height, first;
  bool okBefore = true;
  // The order of the steps matters: OK is probed before the switch is clicked, the defaults are
  // read after it, and the free text source (32105) is chosen before text is typed, because
  // without a plate the field 10409 is disabled.
  standin::ui::AnswerNextDialog(
      "Felirati_Tabla_Box", IDOK,
      {Enabled(IDOK, okBefore), ClickOn(32101),
       Read(32108, width), Read(32110, height), Read(32122, first), ClickOn(32105), TypeText(10409, "PUMP 1")});
  EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 1);
  EXPECT_FALSE(okBefore);
  EXPECT_EQ(width, "100.0mm");
  EXPECT_EQ(height, "20.0mm");
  EXPECT_EQ(first, "13.0mm");
  const LabelPlateRecord& r = Saved();
  EXPECT_EQ(r.plateFlags & 1, 1);
  EXPECT_EQ(r.options, kLabelFreeText);
  EXPECT_STREQ(r.freeText, "PUMP 1");
  EXPECT_DOUBLE_EQ(r.width, 100.0);
  EXPECT_DOUBLE_EQ(r.height, 20.0);
  EXPECT_DOUBLE_EQ(r.charWidth1, 4.0);
  EXPECT_DOUBLE_EQ(r.frameDistance, 2.0);
  EXPECT_EQ(r.textColour2, static_cast<int32_t>(RGB(255, 0, 0)));
  // The byte layout is checked beside the fields: the options lie at byte 1 and the free text
  // starts at byte 2. Moving members of the record would pass the checks above and fail here.
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&r);
  EXPECT_EQ(bytes[1], 0x10);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 2)), "PUMP 1");
}

TEST_F(LabelPlateDialogTest, OkStaysOffUntilSomethingDiffersAndCancelDropsTheChanges) {
  LabelPlateRecord plate{};
  plate.plateFlags = 1;
  // The defaults go into the saved plate first, so the dialog opens on a complete record and OK
  // has no difference to report at the start.
  schemora::SetLabelPlateDefaults(plate);
  Saved() = plate;
  SavedTable() = DeviceMaterialTable{};
  bool before = true, changed = false, undone = true;
  // The same switch is clicked three times: the first click makes a difference, the second takes
  // it back, and the third leaves one standing so that Cancel has something to drop.
  standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL,
                                {Enabled(IDOK, before), ClickOn(32212), Enabled(IDOK, changed), ClickOn(32212),
                                 Enabled(IDOK, undone), ClickOn(32212)});
  EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 0);
  EXPECT_FALSE(before);
  EXPECT_TRUE(changed);
  // OK follows a comparison with the saved state, not the mere fact that something was touched, so
  // a change undone by hand disables it again.
  EXPECT_FALSE(undone) << "undone by hand";
  EXPECT_EQ(memcmp(&Saved(), &plate, sizeof plate), 0) << "Cancel leaves the saved copy";
}

TEST_F(LabelPlateDialogTest, SizesAreCorrectedWhenTheirFieldIsLeft) {
  LabelPlateRecord plate{};
  plate.plateFlags = 1;
  schemora::SetLabelPlateDefaults(plate);
  // The frame takes 7 from the default height of 20, which leaves 13 for the line. That is why the
  // 14 typed below comes back as 13.0mm.
  plate.options |= kLabelFrame;
  Saved() = plate;
  std::string first, width;
  const int beeps = Beeps();
  // A size is corrected when the focus leaves its field, so each Read comes after a FocusOn for
  // another control. Reading straight after the typing would show the raw input.
  standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDOK,
                                {TypeText(32122, "14"), FocusOn(32108), Read(32122, first), TypeText(32108, "2000"),
                                 FocusOn(32110), Read(32108, width)});
  EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 1);
  EXPECT_EQ(first, "13.0mm");
  EXPECT_EQ(width, "1000.0mm");
  // One beep for each of the two corrections, 14 to 13 and 2000 to 1000.
  EXPECT_EQ(Beeps() - beeps, 2);
  EXPECT_DOUBLE_EQ(Saved().textHeight1, 13.0);
  EXPECT_DOUBLE_EQ(Saved().width, 1000.0);
}

TEST_F(LabelPlateDialogTest, TheVirtualKeyboardTypesTheFreeText) {
  LabelPlateRecord plate{};
  plate.plateFlags = 1;
  schemora::SetLabelPlateDefaults(plate);
  // The source is already free text, so the text from the keyboard is the one difference this
  // script makes, and OK must accept it.
  plate.options = kLabelFreeText;
  Saved() = plate;
  drawcore::SetVirtualKeyboardText("KEYS");
  standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDOK, {ClickOn(16103)});
  EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 1);
  EXPECT_STREQ(Saved().freeText, "KEYS");
}

TEST(LabelPlateSupport, QuarterTurnsRotateTheVector) {
  // The vector (1, 0) goes to (0, 1), (-1, 0) and (0, -1) for turns 1 to 3. Other numbers leave it
  // as it is and are not reduced by 4: turn 5 gives (1, 0), where a reduction to turn 1 would give
  // (0, 1).
  const struct {
    int turn;
    double x, y;
  } cases[] = {{1, 0, 1}, {2, -1, 0}, {3, 0, -1}, {0, 1, 0}, {5, 1, 0}, {-1, 1, 0}};
  for (const auto& c : cases) {
    // Both outputs start at 9, a value no case expects, so a turn that writes nothing is noticed.
    double x = 9, y = 9;
    schemora::RotateVectorByQuarterTurns(c.turn, 1, 0, &x, &y);
    EXPECT_DOUBLE_EQ(x, c.x) << c.turn;
    EXPECT_DOUBLE_EQ(y, c.y) << c.turn;
  }
}

}  // namespace
}  // namespace schemoratest

#include "libs/devicedialogs/label_plate_drawing.h"

namespace schemoratest {
namespace {

TEST_F(LabelPlateDialogTest, TheFirstLineFollowsItsSourceAndAnEmptyOneShowsQuestionMarks) {
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  strcpy(d.name, "Pump");
  strcpy(d.designation, "M12");
  // The sign put before a designation is taken from the same function the program uses, so the
  // expected text follows it and does not assume a fixed character.
  char sign[64] = {};
  AppendDeviceSign(sign);
  const struct {
    uint8_t options;
    const char* freeText;
    std::string expected;
  } cases[] = {
      {kLabelDeviceName, "x", "Pump"},
      {kLabelDesignation, "x", std::string(sign) + "M12"},
      {kLabelFreeText, "PUMP 1", "PUMP 1"},
      {kLabelFreeText, "", "???"},
      {0, "x", "???"},
  };
  for (const auto& c : cases) {
    LabelPlateRecord r{};
    r.options = c.options;
    strcpy(r.freeText, c.freeText);
    char text[260];
    schemora::BuildLabelPlateText(r, text);
    EXPECT_EQ(std::string(text), c.expected) << int(c.options);
  }
  // The name is emptied after the cases above have used it, which shows that a chosen source
  // without content gives question marks for the device name as well.
  d.name[0] = 0;
  LabelPlateRecord r{};
  r.options = kLabelDeviceName;
  char text[260];
  schemora::BuildLabelPlateText(r, text);
  EXPECT_STREQ(text, "???");
}

}  // namespace
}  // namespace schemoratest

#include "devices/part_move_device_data.h"

namespace schemoratest {
namespace {

TEST_F(LabelPlateDialogTest, ThePartMoveDataShowTheDeviceOrItsSubDevice) {
  // A plain window with bare edit children stands in for the dialog. The display code finds its
  // fields by control id, so the ids are what has to match.
  HWND dialog = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  for (int id : {1614, 1615, 4107, 4108, 4109, 4110, 1410, 3201, 3202, 3203, 32401, 32402, 32403, 1656, 1672, 1625})
    CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 10, 10, dialog, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                    nullptr, nullptr);
  auto Text = [&](int id) {
    char text[128] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return std::string(text);
  };
  DeviceWorkRecord w{};
  strcpy(w.typeName, "Motor");
  // The nominal values are separated by tabs and go to the three fields in order. A "?" means no
  // value and is shown as an empty field, so the fields read "", "400 V" and "5 kW".
  strcpy(w.nominalText, "?\t400 V\t5 kW");
  w.nominalReference = 3;
  strcpy(w.deviceName, "Pump");
  strcpy(w.subTypeNames[0], "Brake");
  strcpy(w.subNominalTexts[0], "24 V");
  strcpy(w.subPrefixes[0], "B");
  schemora::PartMoveDeviceView view;
  // The view holds a pointer to the record and no copy, so w has to live as long as the view is
  // used.
  view.device = &w;
  schemora::ShowPartMoveDeviceData(dialog, view);
  EXPECT_EQ(Text(1410), "Motor");
  EXPECT_EQ(std::vector<std::string>({Text(3201), Text(3202), Text(3203)}),
            std::vector<std::string>({"", "400 V", "5 kW"}));
  EXPECT_EQ(Text(1625), "Pump");
  // A sub-device without nominal data: three empty values; none at all: "---".
  view.mode = 2;
  // Sub-device 0 has the text "24 V", yet its three value fields must be empty. The same controls
  // held "400 V" and "5 kW" a moment ago, so this also proves that old values are cleared.
  view.subDevice = 0;
  schemora::ShowPartMoveDeviceData(dialog, view);
  EXPECT_EQ(Text(1410), "Brake");
  EXPECT_EQ(Text(1614), "B");
  EXPECT_EQ(std::vector<std::string>({Text(3201), Text(3202), Text(3203)}), std::vector<std::string>({"", "", ""}));
  // Index -1 stands for no sub-device: the display shows "---" and disables field 4108, and does
  // not look into the arrays.
  view.subDevice = -1;
  schemora::ShowPartMoveDeviceData(dialog, view);
  EXPECT_EQ(Text(4107), "---");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 4108)));
  DestroyWindow(dialog);
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// A plate with every group on: free text source, frame and a second text.
LabelPlateRecord FullPlate() {
  LabelPlateRecord plate{};
  plate.plateFlags = 1;
  // The defaults must come before the lines below, because they set the height to 20 and would
  // overwrite the 40. The greater height leaves room for two lines: 40 less 7 for the frame and 13
  // for the second line is 20, enough for the 13 of the first.
  schemora::SetLabelPlateDefaults(plate);
  plate.options = kLabelFreeText | kLabelFrame;
  plate.height = 40.0;
  strcpy(plate.secondText, "LINE 2");
  return plate;
}

class LabelPlateControlsTest : public LabelPlateDialogTest {
 protected:
  // The chooser's answer and style and the queued dialogs are held outside the test object. They
  // are cleared here so that a test that stops early does not pass them on to the next one.
  void TearDown() override {
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserTextStyle(nullptr);
    standin::ui::ClearQueue();
    LabelPlateDialogTest::TearDown();
  }
  // This is the host's own settings block and no copy: the dialog changes the same colour table
  // and pending text style that the tests inspect.
  static DrawingSettingsBlock* Block() {
    return static_cast<ApplDllVezMu*>(common::Module().host)->drawing_settings;
  }
  static ControlAction Entries(int combo, std::vector<std::string>& out) {
    return RunCode([combo, &out](HWND d) {
      out.clear();
      const LRESULT n = SendDlgItemMessageA(d, combo, CB_GETCOUNT, 0, 0);
      for (LRESULT i = 0; i < n; ++i) {
        // CB_GETLBTEXT takes no buffer size, so the entries a test adds must stay shorter than 64
        // characters.
        char text[64] = {};
        SendDlgItemMessageA(d, combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        out.push_back(text);
      }
    });
  }
};

// Each combo goes through three openings: add, look and delete, look again. All three end with
// Cancel, so the histories are kept apart from the plate record that Cancel drops.
TEST_F(LabelPlateControlsTest, EachHistoryKeepsWhatItsButtonsAddAndDeleteForTheNextOpening) {
  const struct {
    int combo, add, remove;
    const char* text;
  } kCases[] = {{10409, 2071, 2072, "FREE"},  {1656, 2073, 2074, "GREY"},      {1101, 32317, 32217, "BLUE"},
                {1221, 32323, 32223, "RED"},  {34104, 34103, 34102, "SECOND"}, {34113, 34112, 34111, "GREEN"},
                {1668, 652, 653, "NOTE"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.combo);
    // The plate with every group on is set again in each round, so the combos of the frame and of
    // the second line can be used as well.
    Saved() = FullPlate();
    std::vector<std::string> reopened, others, afterDelete;
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL, {TypeText(c.combo, c.text), ClickOn(c.add)});
    schemora::ShowFeliratiTablaBox(nullptr);
    // The second list comes from another combo, 1668, or 1221 when 1668 itself is the case. It
    // must be empty: an entry there would mean that two combos share one history, or that an
    // earlier round did not delete its own.
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL,
                                  {Entries(c.combo, reopened), Entries(c.combo == 1668 ? 1221 : 1668, others),
                                   TypeText(c.combo, c.text), ClickOn(c.remove)});
    schemora::ShowFeliratiTablaBox(nullptr);
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL, {Entries(c.combo, afterDelete)});
    schemora::ShowFeliratiTablaBox(nullptr);
    EXPECT_EQ(reopened, std::vector<std::string>({c.text}));
    EXPECT_TRUE(others.empty()) << "each combo has its own history";
    EXPECT_TRUE(afterDelete.empty());
    // A step that cannot be carried out is recorded and does not stop the dialog, so the list is
    // checked and then cleared, which ties a failure to the combo of its round.
    EXPECT_TRUE(standin::ui::Failures().empty());
    standin::ui::ClearFailures();
  }
}

TEST_F(LabelPlateControlsTest, AColourButtonStoresTheChosenColourAndACancelledChoiceChangesNothing) {
  // Each case names the button and the record member it must change. Two buttons, 2002 and 2001,
  // lead to the same plate colour.
  const struct {
    int button;
    int32_t LabelPlateRecord::*colour;
  } kCases[] = {{2002, &LabelPlateRecord::plateColour},
                {2004, &LabelPlateRecord::frameColour},
                {2006, &LabelPlateRecord::textColour1},
                {2001, &LabelPlateRecord::plateColour},
                {2008, &LabelPlateRecord::textColour2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.button);
    const LabelPlateRecord plate = FullPlate();
    Saved() = plate;
    bool okAfterCancel = true;
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL, {ClickOn(c.button), Enabled(IDOK, okAfterCancel)});
    // For this chooser 1 means cancelled and 0 means chosen. The result is set before the dialog
    // opens, since the click happens inside the call below.
    hubrix_double::SetResult("SetColor", 1);
    schemora::ShowFeliratiTablaBox(nullptr);
    EXPECT_FALSE(okAfterCancel);
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDOK, {ClickOn(c.button)});
    hubrix_double::SetResult("SetColor", 0);
    hubrix_double::SetResult("SetColor.colour", RGB(200, 100, 50));
    EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 1);
    // The expected record is the seeded plate with a single member replaced. Comparing all bytes
    // therefore also catches a button that changes a second colour.
    LabelPlateRecord expected = plate;
    expected.*c.colour = static_cast<int32_t>(RGB(200, 100, 50));
    EXPECT_EQ(memcmp(&Saved(), &expected, sizeof expected), 0) << "the pair's colour alone";
  }
}

// The chooser names a colour by its slot in the host's table, while a line stores the colour
// itself. The dialog lends slot 0 to the line's own colour for the time of the choice and
// afterwards puts back both the slot and the host's pending text style.
TEST_F(LabelPlateControlsTest, TheTextChooserSetsTheLineAndGivesTheHostItsStyleAndColoursBack) {
  DrawingSettingsBlock* host = Block();
  ASSERT_NE(host, nullptr);
  // Every slot gets its own colour, so the stored value tells which slot was read: slot 3 gives
  // RGB(30, 1, 1) and slot 5 gives RGB(50, 1, 1).
  for (int i = 0; i < 8; ++i) host->colourTable[i] = RGB(10 * i, 1, 1);
  TextStyleData pending{};
  pending.TextHeigth = 7.5;
  host->currentTextStyle = pending;
  const struct {
    int button, slot;
    double height, storedHeight;
    int beeps;
  } kCases[] = {
      // Slot 0 holds the line's own colour for the chooser; slot 3 is a colour of the table.
      {2100, 0, 9.0, 9.0, 0},
      // Too high for the plate: 40 less the frame band of 7 and the second line's 13 leaves 20.
      {2100, 3, 30.0, 20.0, 1},
      {34116, 5, 8.0, 8.0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.button * 100 + c.slot);
    LabelPlateRecord plate = FullPlate();
    // This colour is not in the table. If it is stored after a choice of slot 0, it can only have
    // come through the lent slot.
    plate.textColour1 = plate.textColour2 = RGB(1, 2, 3);
    plate.style1 = plate.style2 = 1;
    Saved() = plate;
    TextStyleData picked{};
    picked.TextColor = c.slot;
    picked.TextBold = 1;
    picked.TextUnderline = 1;
    picked.font_number = 2;
    picked.TextWidht = 5.0;
    picked.TextHeigth = c.height;
    DrawcoreSetChooserTextStyle(&picked);
    DrawcoreSetChooserAnswer(1);
    const int beeps = Beeps();
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDOK, {ClickOn(c.button)});
    EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 1);
    const LabelPlateRecord& r = Saved();
    const bool first = c.button == 2100;
    // The style is a sum of bits: 2 for bold and 4 for underline make 6. The starting 1 is gone,
    // so a choice replaces the style and does not add to it.
    EXPECT_EQ(first ? r.style1 : r.style2, 6) << "bold and underline, not italic";
    EXPECT_EQ(first ? r.font1 : r.font2, 2);
    EXPECT_EQ(first ? r.textColour1 : r.textColour2, static_cast<int32_t>(c.slot ? RGB(10 * c.slot, 1, 1) : RGB(1, 2, 3)));
    EXPECT_DOUBLE_EQ(first ? r.charWidth1 : r.charWidth2, 5.0);
    EXPECT_DOUBLE_EQ(first ? r.textHeight1 : r.textHeight2, c.storedHeight);
    EXPECT_EQ(Beeps() - beeps, c.beeps);
    EXPECT_EQ(first ? r.style2 : r.style1, 1) << "the other line is untouched";
    EXPECT_EQ(host->colourTable[0], static_cast<int32_t>(RGB(0, 1, 1))) << "slot 0 given back";
    EXPECT_DOUBLE_EQ(host->currentTextStyle.TextHeigth, 7.5) << "the pending style given back";
  }
}

TEST_F(LabelPlateControlsTest, ACancelledTextChooserChangesNothingAndTheNextChoiceStillTakes) {
  DrawingSettingsBlock* host = Block();
  ASSERT_NE(host, nullptr);
  // Slot 0 starts as RGB(9, 9, 0), so a line colour left behind in it would show in the check
  // after the cancel.
  for (int i = 0; i < 8; ++i) host->colourTable[i] = RGB(9, 9, i);
  const LabelPlateRecord plate = FullPlate();
  Saved() = plate;
  TextStyleData picked{};
  picked.TextBold = 1;
  picked.TextHeigth = 3.0;
  picked.TextWidht = 2.0;
  DrawcoreSetChooserTextStyle(&picked);
  DrawcoreSetChooserAnswer(0);
  bool okAfterCancel = true, okAfterChoice = false;
  int32_t slotDuringCancel = 0;
  // Cancel and choice happen in one opening. Both lines are cancelled first, then a step changes
  // the chooser's answer to 1 and the second line is tried again, so state left by a cancelled
  // choice would spoil the accepted one.
  standin::ui::AnswerNextDialog(
      "Felirati_Tabla_Box", IDOK,
      {ClickOn(2100), ClickOn(34116), Enabled(IDOK, okAfterCancel),
       RunCode([&](HWND) { slotDuringCancel = host->colourTable[0]; }),
       RunCode([](HWND) { DrawcoreSetChooserAnswer(1); }), ClickOn(34116), Enabled(IDOK, okAfterChoice)});
  EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 1);
  EXPECT_FALSE(okAfterCancel);
  EXPECT_EQ(slotDuringCancel, static_cast<int32_t>(RGB(9, 9, 0))) << "slot 0 given back after a cancel";
  EXPECT_TRUE(okAfterChoice);
  EXPECT_EQ(Saved().style1, plate.style1);
  // Bold alone gives 2. The first line was cancelled and never chosen again, so its style stays as
  // seeded.
  EXPECT_EQ(Saved().style2, 2);
  EXPECT_DOUBLE_EQ(Saved().textHeight2, 3.0);
  EXPECT_DOUBLE_EQ(Saved().charWidth2, 2.0);
  EXPECT_EQ(Saved().textColour2, plate.textColour2) << "slot 0 held the line's own colour for the chooser";
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

// A material row dragged in the list and released at a point of the dialog: over another row, or
// (to < 0) below the list, outside every row.
void DragMaterialRow(HWND dialog, int from, int to) {
  // No real mouse is involved: the list's notice that a drag has begun is sent to the dialog by
  // hand, followed by the mouse messages the dialog handles during a drag.
  HWND list = GetDlgItem(dialog, 1906);
  ASSERT_NE(list, nullptr);
  NMLISTVIEW begin{};
  begin.hdr.hwndFrom = list;
  begin.hdr.idFrom = 1906;
  begin.hdr.code = LVN_BEGINDRAG;
  begin.iItem = from;
  SendMessageA(dialog, WM_NOTIFY, 1906, reinterpret_cast<LPARAM>(&begin));
  POINT p{};
  if (to >= 0) {
    RECT row{};
    ASSERT_TRUE(ListView_GetItemRect(list, to, &row, LVIR_BOUNDS)) << to;
    p = {row.left + 10, (row.top + row.bottom) / 2};
    // The row's rectangle is in the list's coordinates while the mouse messages below go to the
    // dialog, so the point is converted. Unconverted, it would be off by the list's place in the
    // dialog.
    MapWindowPoints(list, dialog, &p, 1);
  } else {
    RECT r{};
    GetWindowRect(list, &r);
    // A point 20 pixels below the list's lower edge lies outside every row. It is a screen
    // position and needs its own conversion to the dialog.
    p = {r.left + 10, r.bottom + 20};
    ScreenToClient(dialog, &p);
  }
  // The move comes before the release, as in a real drag, and both carry the same point.
  SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

// Dragging material rows in the plate dialog: a row dropped on another moves there, one dropped
// outside the list is deleted; OK is enabled by either and publishes the new table.
TEST_F(LabelPlateDialogTest, AMaterialRowDraggedOntoARowMovesThereAndOneDraggedOutIsDeleted) {
  // The dragged row is taken out and put in at the target's place, not exchanged with it: A, B, C
  // with row 0 dropped on row 2 gives B, C, A, where an exchange would give C, B, A. Dropping row
  // 1 outside closes the gap and leaves the third code empty.
  const struct {
    int from, to;
    std::vector<std::string> codes;
  } kCases[] = {{0, 2, {"B", "C", "A"}}, {2, 0, {"C", "A", "B"}}, {1, -1, {"A", "C", ""}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.from * 10 + c.to);
    // The table is built anew for each case, because OK has published the reordered one of the
    // case before.
    SavedTable() = DeviceMaterialTable{};
    for (int i = 0; i < 3; ++i) {
      SavedTable().quantities[i] = i + 1;
      snprintf(SavedTable().codes[i], sizeof SavedTable().codes[i], "%c", 'A' + i);
    }
    bool ok = false;
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDOK,
                                  {standin::ui::PickRow(1906, c.from),
                                   standin::ui::RunCode([&](HWND d) { DragMaterialRow(d, c.from, c.to); }),
                                   Enabled(IDOK, ok)});
    EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 1);
    EXPECT_TRUE(ok);
    std::vector<std::string> codes;
    for (int i = 0; i < 3; ++i) codes.push_back(SavedTable().codes[i]);
    EXPECT_EQ(codes, c.codes);
  }
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

// The tooltips each dialog registers: control, text and text source.
using Tip = std::vector<long long>;
// The recorded calls pile up over a test, so the caller notes their number before opening a dialog
// and passes it here to get the later ones alone.
std::vector<Tip> TipsSince(size_t first) {
  std::vector<Tip> tips;
  const auto calls = hubrix_double::CallsOf("SetToolTipWindow");
  for (size_t i = first; i < calls.size(); ++i)
    tips.push_back({calls[i].numbers[2], calls[i].numbers[3], calls[i].numbers[4]});
  return tips;
}

TEST_F(LabelPlateDialogTest, ThePlateDialogAndTheRowDialogRegisterTheirTooltips) {
  SavedTable() = DeviceMaterialTable{};
  SavedTable().quantities[0] = SavedTable().quantities[1] = 1;
  strcpy(SavedTable().codes[0], "A");
  strcpy(SavedTable().codes[1], "B");
  // Row 1 has a maker and row 0 has none, which is the one difference the row dialog's tooltips
  // depend on below.
  strcpy(reinterpret_cast<char*>(SavedTable().makers[1]), "MAKER");
  size_t first = hubrix_double::CallsOf("SetToolTipWindow").size();
  standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL);
  schemora::ShowFeliratiTablaBox(nullptr);
  EXPECT_EQ(TipsSince(first), std::vector<Tip>({{16103, 188, 2},
                                                {2071, 15001, 1},
                                                {2072, 15002, 1},
                                                {2073, 15001, 1},
                                                {2074, 15002, 1},
                                                {32317, 15001, 1},
                                                {32217, 15002, 1},
                                                {32323, 15001, 1},
                                                {32223, 15002, 1},
                                                {652, 15001, 1},
                                                {653, 15002, 1}}));
  // The row dialog: the chooser's tooltip, and the maker's properties only for a row with a maker.
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    first = hubrix_double::CallsOf("SetToolTipWindow").size();
    // Two dialogs are queued before the call. The click on 1316 in the plate dialog opens the row
    // dialog while the first is still running, so both answers must be waiting in that order.
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDCANCEL,
                                  {standin::ui::PickRow(1906, row), ClickOn(1316)});
    standin::ui::AnswerNextDialog("KapcsoltMegadasBox", IDCANCEL);
    schemora::ShowFeliratiTablaBox(nullptr);
    std::vector<Tip> rowTips = TipsSince(first);
    // The first 11 entries are the plate dialog's own tooltips, checked above. They are registered
    // before the row dialog opens, so dropping them leaves those of the row dialog.
    rowTips.erase(rowTips.begin(), rowTips.begin() + 11);
    EXPECT_EQ(rowTips, row == 0 ? std::vector<Tip>({{1316, 15010, 0}})
                                : std::vector<Tip>({{1316, 15010, 0}, {4103, 1673, 0}}));
  }
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

// A line's text combo is written in the line's font (a symbol font with its own character set),
// its font name is shown beside it, and both follow a font chosen in the text chooser.
TEST_F(LabelPlateControlsTest, TheTextCombosUseTheirLinesFontAndFollowAChosenOne) {
  ApplDllVezMu* host = static_cast<ApplDllVezMu*>(common::Module().host);
  ASSERT_TRUE(host && host->drawing_size);
  // A line stores a font number, which is an index into this list. Slot 0 is the seeded plate's
  // font and slot 2 the one chosen below.
  strcpy(host->drawing_size->fonts[0], "Arial");
  strcpy(host->drawing_size->fonts[2], "Wingdings");
  Saved() = FullPlate();
  struct Shown {
    std::string face, name1, name2;
    int charset = -1;
  } before, after;
  // The font is examined inside the dialog, while the combo and its font still exist. The script
  // calls this before and after the choice, each time with its own result.
  auto Look = [](Shown& out) {
    return RunCode([&out](HWND d) {
      LOGFONTA font{};
      HFONT f = reinterpret_cast<HFONT>(SendDlgItemMessageA(d, 10409, WM_GETFONT, 0, 0));
      if (f && GetObjectA(f, sizeof font, &font)) {
        out.face = font.lfFaceName;
        out.charset = font.lfCharSet;
      }
      char text[64] = {};
      GetDlgItemTextA(d, 2066, text, sizeof text);
      out.name1 = text;
      GetDlgItemTextA(d, 34115, text, sizeof text);
      out.name2 = text;
    });
  };
  TextStyleData picked{};
  picked.font_number = 2;
  // Width 4 and height 13 equal the first line's defaults, so no size correction mixes into the
  // change of font.
  picked.TextWidht = 4.0;
  picked.TextHeigth = 13.0;
  DrawcoreSetChooserTextStyle(&picked);
  DrawcoreSetChooserAnswer(1);
  standin::ui::AnswerNextDialog("Felirati_Tabla_Box", IDOK, {Look(before), ClickOn(2100), Look(after)});
  EXPECT_EQ(schemora::ShowFeliratiTablaBox(nullptr), 1);
  EXPECT_EQ(before.face, "Arial");
  EXPECT_EQ(before.charset, DEFAULT_CHARSET);
  EXPECT_EQ(before.name1, "Arial");
  EXPECT_EQ(before.name2, "Arial");
  EXPECT_EQ(after.face, "Wingdings");
  // A symbol font has to be requested with its own character set. With the default set Windows may
  // pick another font, and the combo would not show the signs that the plate will carry.
  EXPECT_EQ(after.charset, SYMBOL_CHARSET);
  EXPECT_EQ(after.name1, "Wingdings");
  EXPECT_EQ(after.name2, "Arial") << "the second line keeps its font";
  EXPECT_EQ(Saved().font1, 2);
}

}  // namespace
}  // namespace schemoratest
