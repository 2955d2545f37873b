// The "CableWireSort" settings and the sign dialogs of the cable mark: a key is written only when
// its value changed, an unset progress position reads as "centre", a direction click takes effect
// at once.
#include "cable_fixture.h"
#include "cables/cable_sign_settings.h"
#include "common/base/user_ini.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::RunCode;

class CableSignSettingsTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    CableWireSort() = CableWireSortSettings();
    WritePrivateProfileStringA("CableWireSort", nullptr, nullptr, common::UserIniPath());
  }
  std::string Key(const char* key) {
    char text[32] = "";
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
  int showEnabled = -1;
  standin::ui::AnswerNextDialog("KabelSignSetBox", IDOK, {RunCode([&](HWND dialog) {
                                                           showEnabled = IsWindowEnabled(GetDlgItem(dialog, 1810));
                                                         }),
                                                         ClickOn(1810)});
  EXPECT_EQ(ShowSignSettingsDialog(MainWindow()), 1);
  EXPECT_EQ(showEnabled, TRUE) << "mode 2 enables the show-pages option";
  EXPECT_EQ(Key("Graphics"), "0");
  EXPECT_EQ(Key("CoreSign"), "") << "an unchanged mode is not written";
  EXPECT_EQ(Key("Point_X"), "") << "an unchanged position is not written";

  int radio = -1;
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

  standin::ui::AnswerNextDialog("KabelSignSetBox", IDCANCEL, {ClickOn(32101), ClickOn(1810)});
  EXPECT_EQ(ShowSignSettingsDialog(MainWindow()), 0);
  EXPECT_EQ(CableWork().CoreSignMode, 1) << "cancel keeps the mode";
  EXPECT_EQ(CableWireSort().Graphics, 0);
}

TEST_F(CableSignSettingsTest, ADirectionClickTakesEffectAtOnceEvenWhenTheDialogIsCancelled) {
  const struct {
    int button, direction;
  } cases[] = {{32104, 0}, {32105, 1}, {32103, 2}};
  for (const auto& c : cases) {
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

}  // namespace
}  // namespace schemoratest
