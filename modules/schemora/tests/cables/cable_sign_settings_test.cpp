// The "CableWireSort" settings and the sign dialogs of the cable mark: a key is written only when
// its value changed, an unset progress position reads as "centre", a direction click takes effect
// at once, the preview draws the picked mark with the dialog's values beside its wire stubs.
#include <set>

#include "cable_fixture.h"
#include "cables/cable_sign_preview.h"
#include "cables/cable_sign_settings.h"
#include "common/base/user_ini.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// Drives the sign dialogs with scripted answers and checks what they leave behind: keys in the
// user INI file, the live CableWork() state and the drawn preview. An answer is queued with
// AnswerNextDialog before the dialog is opened; its actions run in their order, and then the given
// button closes the dialog. SetUp resets the settings in memory as well as the INI section, so an
// empty key means that the dialog wrote nothing.
class CableSignSettingsTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    CableWireSort() = CableWireSortSettings();
    // A null key name deletes the whole section, so no key of an earlier test can pass for one
    // written here.
    WritePrivateProfileStringA("CableWireSort", nullptr, nullptr, common::UserIniPath());
  }
  std::string Key(const char* key) {
    char text[32] = "";
    // The default is empty, so a key that is not there reads as an empty string.
    GetPrivateProfileStringA("CableWireSort", key, "", text, sizeof text, common::UserIniPath());
    return text;
  }
};

TEST_F(CableSignSettingsTest, OnlyTheChangedKeyIsWrittenAndAnUnsetPositionMeansCentred) {
  LoadCableWireSortSettings();
  EXPECT_EQ(CableWireSort().PointX, -16384) << "never set: the progress dialog is centred";
  EXPECT_EQ(CableWireSort().PointY, -16384);
  EXPECT_EQ(CableWireSort().Graphics, 1);
  CableWork().CoreSignMode = 2;
  // Neither TRUE nor FALSE, so the check below fails if the script did not run.
  int showEnabled = -1;
  standin::ui::AnswerNextDialog("KabelSignSetBox", IDOK, {RunCode([&](HWND dialog) {
                                                           showEnabled = IsWindowEnabled(GetDlgItem(dialog, 1810));
                                                         }),
                                                         ClickOn(1810)});
  EXPECT_EQ(ShowSignSettingsDialog(MainWindow()), 1);
  EXPECT_EQ(showEnabled, TRUE) << "mode 2 enables the show-pages option";
  // Graphics was 1 and the click on 1810 turned it to 0; being the only value that changed, it is
  // the only key written.
  EXPECT_EQ(Key("Graphics"), "0");
  EXPECT_EQ(Key("CoreSign"), "") << "an unchanged mode is not written";
  EXPECT_EQ(Key("Point_X"), "") << "an unchanged position is not written";

  int radio = -1;
  // The mode is still 2 here, carried over from the first dialog. The option is read after the
  // click on 32102, because it has to be disabled while the dialog is still open.
  standin::ui::AnswerNextDialog("KabelSignSetBox", IDOK, {ClickOn(32102), RunCode([&](HWND dialog) {
                                                           showEnabled = IsWindowEnabled(GetDlgItem(dialog, 1810));
                                                           radio = IsDlgButtonChecked(dialog, 32102);
                                                         })});
  EXPECT_EQ(ShowSignSettingsDialog(MainWindow()), 1);
  EXPECT_EQ(radio, BST_CHECKED);
  EXPECT_EQ(showEnabled, FALSE);
  EXPECT_EQ(CableWork().CoreSignMode, 1);
  EXPECT_EQ(Key("CoreSign"), "1");
  EXPECT_EQ(Key("Graphics"), "0");

  // Both clicks alter controls that OK would have taken over; after Cancel the mode stays 1 and
  // Graphics stays 0.
  standin::ui::AnswerNextDialog("KabelSignSetBox", IDCANCEL, {ClickOn(32101), ClickOn(1810)});
  EXPECT_EQ(ShowSignSettingsDialog(MainWindow()), 0);
  EXPECT_EQ(CableWork().CoreSignMode, 1) << "cancel keeps the mode";
  EXPECT_EQ(CableWireSort().Graphics, 0);
}

TEST_F(CableSignSettingsTest, ADirectionClickTakesEffectAtOnceEvenWhenTheDialogIsCancelled) {
  // The button numbers do not follow the directions: 32103 stands for direction 2, 32104 for 0 and
  // 32105 for 1.
  const struct {
    int button, direction;
  } cases[] = {{32104, 0}, {32105, 1}, {32103, 2}};
  for (const auto& c : cases) {
    // Starts from a direction other than the expected one, so that only the click can bring it
    // about.
    CableWork().SignDirection = c.direction == 0 ? 1 : 0;
    int checked = -1;
    standin::ui::AnswerNextDialog("KabelSignDirBox", IDCANCEL, {ClickOn(c.button), RunCode([&](HWND dialog) {
                                                                 checked = IsDlgButtonChecked(dialog, c.button);
                                                               })});
    EXPECT_EQ(ShowSignDirectionDialog(MainWindow()), 0);
    EXPECT_EQ(CableWork().SignDirection, c.direction) << c.button;
    EXPECT_EQ(checked, BST_CHECKED) << c.button;
  }
}

TEST_F(CableSignSettingsTest, ThePreviewDrawsTheMarkWithTheDialogsValuesBesideItsWireStubs) {
  // A wire along row 20 through the mark at (20, 20) and on downwards from it.
  Kieg(19, 20) |= 2u;
  // Value 2 is the wire to the cell on the right and value 1 the wire to the cell below. The left
  // stub therefore comes from cell (19, 20).
  Kieg(20, 20) |= 2u | 1u;
  // The cell holds cable 7, core 2, while the dialog gets cable 5, core 3, so the drawn numbers
  // tell which of the two the preview used.
  Mark(20, 20, 1, 7, 2, 1);
  settings.cable_sign_mode = 0;  // the mark shows its cable and core numbers
  // Kept for the comparison after each direction, as the preview must leave the cell's planes
  // unchanged.
  const uint32_t wire = Wire(20, 20), halo = Halo(20, 20), kieg = Kieg(20, 20);
  CableEditState& w = CableWork();
  w.PickedColumn = 20, w.PickedRow = 20;
  w.CableField = 1;
  w.CurrentCable = 5;
  w.CoreNumber = 3;
  const struct {
    int direction;
    double angle;
  } cases[] = {{0, 0}, {1, 90}, {2, 0}};  // 2: the wire goes down from the cell, along the row
  for (const auto& c : cases) {
    w.SignDirection = static_cast<uint8_t>(c.direction);
    drawcore::ClearDisplayList();
    standin::ui::AnswerNextDialog("KabelSignDirBox", IDCANCEL,
                                  {RunCode([](HWND dialog) { DrawSignDirectionPreview(dialog, 1616); })});
    ShowSignDirectionDialog(MainWindow());
    std::set<std::string> texts;
    // No expected angle is -1, so a missing cable text fails the check.
    double angle = -1;
    std::set<std::pair<double, double>> stubs;  // the far ends of the lines from the centre
    for (const drawcore::DisplayItem& item : drawcore::DisplayList()) {
      if (item.op == drawcore::DisplayOp::Text && !item.text.empty()) {
        texts.insert(item.text);
        if (item.text == "5") angle = item.angle;
      }
      if (item.op == drawcore::DisplayOp::Line && item.points.size() == 2) {
        // A line may be stored in either direction, so both of its points are compared with the
        // centre (100, 145) and the opposite one is kept. Stubs are 7.5 long, and the downward one
        // ends at 137.5 because y grows upwards.
        if (item.points[0].x == 100 && item.points[0].y == 145) stubs.insert({item.points[1].x, item.points[1].y});
        if (item.points[1].x == 100 && item.points[1].y == 145) stubs.insert({item.points[0].x, item.points[0].y});
      }
    }
    EXPECT_EQ(texts, (std::set<std::string>{"5", "3"})) << "the dialog's cable and core, not the cell's";
    EXPECT_EQ(angle, c.angle) << c.direction;
    EXPECT_TRUE(stubs.count({107.5, 145})) << "right";
    EXPECT_TRUE(stubs.count({92.5, 145})) << "left, from the cell on the left";
    EXPECT_TRUE(stubs.count({100, 137.5})) << "down";
    EXPECT_EQ(Wire(20, 20), wire);
    EXPECT_EQ(Halo(20, 20), halo);
    EXPECT_EQ(Kieg(20, 20), kieg) << "the cell as it was";
  }
}

}  // namespace
}  // namespace schemoratest
