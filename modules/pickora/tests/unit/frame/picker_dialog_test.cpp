// What every picker dialog does alike: its colour by the scope shown, the tooltips given to the
// central library, the About box and the property button, Tabulon's window given back; and the
// animation over a list while it fills.
#include <gtest/gtest.h>

#include <commctrl.h>
#include <standin/call_log.h>

#include "frame/picker_dialog.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "pickora_fixture.h"

namespace pickoratest {
namespace {

constexpr int kKind = 8;

// A plain static window plays the dialog, and the tests hand messages straight to
// PickerDialogMessage. No dialog procedure runs in between, so the return value shows directly
// whether a message was taken.
class PickerDialogTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, mainWindow, nullptr, nullptr, nullptr);
    // These are the controls the tests look up: 4103 is the property button, 32135 gets the second
    // tooltip, 4004 takes the scope colour, and 1842 is the place of the list animation.
    for (int id : {1110, 4004, 4103, 32135, 1842})
      CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, dialog,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  void TearDown() override {
    if (IsWindow(dialog)) DestroyWindow(dialog);
    datascope::ScopeCombo() = datascope::ScopeComboState();
    PickoraFixture::TearDown();
  }
  HWND dialog = nullptr;
};

// The qualified flag and the scope in the combo change together from row to row: a maker's
// database gives the qualified colour and an enabled property button, a project gives the local
// colour and a disabled one.
TEST_F(PickerDialogTest, TheDialogIsGreyOnlyWhileAMakersDatabaseIsShown) {
  struct Case {
    int qualified, scope;
    COLORREF colour;
    bool propertyEnabled;
  };
  const Case cases[] = {{1, datascope::kManufacturerData, pickora::kQualifiedScopeColour, true},
                        {0, datascope::kProjectData, pickora::kLocalScopeColour, false}};
  for (const Case& c : cases) {
    table->kinds[kKind].qualified = c.qualified;
    datascope::ScopeCombo().current = c.scope;
    pickora::PickerDialogLook look;
    // The call record is emptied for each row, so the counts below belong to one InitPickerDialog
    // call and do not add up over the loop.
    hubrix_double::Reset();
    pickora::InitPickerDialog(dialog, look, kKind, 8);
    EXPECT_EQ(look.colour, c.colour) << c.qualified;
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 4103)) != FALSE, c.propertyEnabled) << c.qualified;
    EXPECT_EQ(GetDatabaseHwnd(), dialog) << "the dialog takes Tabulon's messages";
    const auto tips = hubrix_double::CallsOf("SetToolTipWindow");
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0].numbers[2], 4103);
    EXPECT_EQ(tips[0].numbers[3], 1673);
    EXPECT_EQ(tips[1].numbers[2], 32135);
    EXPECT_EQ(tips[1].numbers[3], 1676);
    ASSERT_EQ(hubrix_double::CallsOf("SetModulRc").size(), 1u);
    INT_PTR result = 0;
    HDC dc = GetDC(dialog);
    // The answer to WM_CTLCOLORSTATIC is a brush, handed back through result, while the return
    // value says whether the message was handled. For 1842 it is false, so the default colouring
    // applies.
    EXPECT_TRUE(pickora::PickerDialogMessage(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, 4004)), look, &result));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(result), look.brush);
    EXPECT_FALSE(pickora::PickerDialogMessage(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(GetDlgItem(dialog, 1842)), look, &result))
        << "other statics keep their colour";
    ReleaseDC(dialog, dc);
    // Each row makes its own look with its own brush and tooltips, so each must be ended with
    // WM_DESTROY. The message is merely passed to the function; the window stays alive for the
    // next row.
    pickora::PickerDialogMessage(dialog, WM_DESTROY, 0, 0, look, &result);
    EXPECT_EQ(look.brush, nullptr);
    EXPECT_EQ(hubrix_double::CallsOf("DestroyToolTipWindow").size(), 1u);
  }
}

TEST_F(PickerDialogTest, AboutAndTabulonsWindowGoBack) {
  HWND before = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  SetNewHwnd(before);
  {
    // The keeper has to exist before InitPickerDialog, which replaces Tabulon's window with the
    // dialog. It gives the earlier window back when the block ends, so the check for it stands
    // after the brace.
    pickora::TabulonWindowKeeper keeper;
    pickora::PickerDialogLook look;
    pickora::InitPickerDialog(dialog, look, kKind, 8);
    // Clearing here drops the calls made while the dialog was set up, leaving those caused by the
    // About command.
    hubrix_double::Reset();
    INT_PTR result = 0;
    EXPECT_TRUE(pickora::PickerDialogMessage(dialog, WM_COMMAND, pickora::kAboutCommand, 0, look, &result));
    const auto about = hubrix_double::CallsOf("BoxAbout");
    ASSERT_EQ(about.size(), 1u);
    EXPECT_EQ(about[0].numbers[2], 1);
    EXPECT_EQ(about[0].texts[0], "V10.1.231123");
    // IDOK is not a shared command, so it is reported as unhandled and left to the particular
    // picker.
    EXPECT_FALSE(pickora::PickerDialogMessage(dialog, WM_COMMAND, IDOK, 0, look, &result));
    pickora::PickerDialogMessage(dialog, WM_DESTROY, 0, 0, look, &result);
  }
  EXPECT_EQ(GetDatabaseHwnd(), before);
  // Tabulon is made to forget the window before it is destroyed, or it would keep a dead handle
  // for later tests.
  SetNewHwnd(nullptr);
  DestroyWindow(before);
}

// A list face is a picker dialog like the tree faces (Tabulon's window, tooltips, colour, About),
// with item 1006 on its system menu; its 4103 is its own, shown for the chosen row's maker, so the
// scope neither enables it nor answers it.
TEST_F(PickerDialogTest, AListFaceKeepsItsPropertyButtonAndGetsTheColumnsItem) {
  // In the first test these same settings enabled 4103. The button is disabled by hand below, so
  // finding it still disabled shows that the list face's setup leaves it alone.
  table->kinds[kKind].qualified = 1;
  datascope::ScopeCombo().current = datascope::kManufacturerData;
  EnableWindow(GetDlgItem(dialog, 4103), FALSE);
  pickora::PickerDialogLook look;
  hubrix_double::Reset();
  pickora::InitListFaceDialog(dialog, look, kKind);
  EXPECT_EQ(look.colour, pickora::kQualifiedScopeColour);
  EXPECT_EQ(GetDatabaseHwnd(), dialog);
  EXPECT_EQ(hubrix_double::CallsOf("SetToolTipWindow").size(), 2u);
  EXPECT_EQ(hubrix_double::CallsOf("SetDlgSysMenu").size(), 1u);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 4103))) << "left as the face set it";
  INT_PTR result = 0;
  // The look remembers that it belongs to a list face: command 4103 is passed on unhandled and no
  // property box opens, while About is still answered.
  EXPECT_FALSE(pickora::PickerDialogMessage(dialog, WM_COMMAND, 4103, 0, look, &result)) << "the face's own";
  EXPECT_TRUE(hubrix_double::CallsOf("ShowQualifiedDataBaseProperty").empty());
  EXPECT_TRUE(pickora::PickerDialogMessage(dialog, WM_COMMAND, pickora::kAboutCommand, 0, look, &result));
  pickora::PickerDialogMessage(dialog, WM_DESTROY, 0, 0, look, &result);
}

TEST_F(PickerDialogTest, TheFillAnimationPlaysClip1001InsideThePlaceholder) {
  standin::ClearCallLog();
  // The placeholder is hidden first, so finding it shown afterwards is the work of
  // StartListFillAnimation.
  ShowWindow(GetDlgItem(dialog, 1842), SW_HIDE);
  HWND animation = pickora::StartListFillAnimation(dialog, 1842);
  ASSERT_NE(animation, nullptr);
  // The style bit is read because the dialog itself is never shown. IsWindowVisible would be false
  // here whatever the placeholder's own state.
  EXPECT_TRUE(GetWindowLongA(GetDlgItem(dialog, 1842), GWL_STYLE) & WS_VISIBLE) << "the placeholder is shown";
  EXPECT_EQ(GetDlgCtrlID(animation), 201);
  // The animation is a child of the dialog, not of the placeholder, so its position has to be
  // worked out from the placeholder's rectangle.
  EXPECT_EQ(GetParent(animation), dialog);
  char cls[32] = {};
  GetClassNameA(animation, cls, sizeof cls);
  EXPECT_STREQ(cls, "SysAnimate32");
  RECT place, clip;
  GetWindowRect(GetDlgItem(dialog, 1842), &place);
  GetWindowRect(animation, &clip);
  // The clip is inset by two dialog frame widths on the left and two frame heights at the bottom.
  // Both rectangles are in screen coordinates, so they can be subtracted directly.
  EXPECT_EQ(clip.left - place.left, 2 * GetSystemMetrics(SM_CXDLGFRAME));
  EXPECT_EQ(place.bottom - clip.bottom, 2 * GetSystemMetrics(SM_CYDLGFRAME));
  EXPECT_TRUE(SendMessageA(animation, ACM_ISPLAYING, 0, 0));
  const std::vector<std::string> log = standin::CallLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "ACM_OPEN #1001"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "ACM_PLAY #1001 0..-1 x-1"), log.end()) << "first to last frame, endless";
  EXPECT_EQ(pickora::StartListFillAnimation(dialog, 999), nullptr) << "no placeholder, no animation";
}

}  // namespace
}  // namespace pickoratest
