// The shared equipment dialog elements: the state combo and list texts, the typeless button and
// the label-offset trackbars.
#include "libs/singleline/equipment/equipment_model.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/devices/device_model.h"
#include "standin/call_log.h"
#include "standin/display_list.h"

namespace {

// A state without a list text gives an empty string, not null: EXPECT_STREQ treats null and "" as
// different. The accented letters are single bytes, not UTF-8, so the bytes must match exactly.
TEST(SinglEquipmentStates, ListTextsAreShortAndEmptyForNew) {
  EXPECT_STREQ(linova::EquipmentStateListText(0), "") << "a new device shows nothing in lists";
  EXPECT_STREQ(linova::EquipmentStateListText(1), "Megl\xE9v\xF5...");
  EXPECT_STREQ(linova::EquipmentStateListText(3), "Bontand\xF3....");
  EXPECT_STREQ(linova::EquipmentStateListText(4), "Cser\xE9lend\xF5........");
  EXPECT_STREQ(linova::EquipmentStateListText(5), "");
  EXPECT_STREQ(linova::EquipmentStateListText(-1), "");
}

TEST(SinglLabelSample, TheWorldWindowOfThirtyMillimetresFillsTheControl) {
  // The control starts away from 0,0 and isn't square, so a forgotten left/top or one scale used
  // for both axes would show. Its middle is (60, 50); 30 mm span 100 pixels across and 60 down.
  // For the last row, x is 60 + 7.5 * 100 / 30 = 85 and y is 50 + 7.5 * 60 / 30 = 65, as y grows
  // upwards in millimetres and downwards in pixels.
  const RECT control{10, 20, 110, 80};
  const struct {
    double x, y;
    LONG px, py;
    const char* why;
  } cases[] = {{0, 0, 60, 50, "the origin in the middle"},
               {15, 15, 110, 20, "+15 mm at the top right"},
               {-15, -15, 10, 80, "-15 mm at the bottom left"},
               {7.5, -7.5, 85, 65, "a quarter from the middle"}};
  for (const auto& c : cases) {
    const POINT p = linova::LabelSamplePixel(control, c.x, c.y);
    EXPECT_EQ(p.x, c.px) << c.why;
    EXPECT_EQ(p.y, c.py) << c.why;
  }
}

// The label text of the sample stands upright, or turned by the equipment's angle when the sample
// follows it; the turned font is given back.
TEST(SinglLabelSample, TheLabelTurnsWithTheAngleItIsGiven) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 100, 60);
  HGDIOBJ kept = SelectObject(dc, bitmap);
  // Counted after the DC and bitmap exist, so a higher count in the loop can come only from
  // something a draw call left behind.
  const size_t objects = standin::gdi::LiveObjectCount();
  DRAWITEMSTRUCT item{};
  item.hDC = dc;
  item.rcItem = RECT{0, 0, 100, 60};
  for (const double angle : {0.0, 90.0, 270.0}) {
    linova::DrawLabelSample(&item, 2, 3, "-Q1", angle);
    EXPECT_EQ(standin::gdi::LiveObjectCount(), objects) << "every object given back";
  }
  // All three calls painted the same bitmap, so its operations hold one "-Q1" per angle, in call
  // order. Escapement is in tenths of a degree: 90.0 becomes 900.
  std::vector<LONG> escapements;
  for (const standin::gdi::DrawOp& op : standin::gdi::BitmapPainting(bitmap).ops)
    if (op.call == standin::gdi::Call::TextOut && op.text == "-Q1") escapements.push_back(op.font.escapement);
  EXPECT_EQ(escapements, (std::vector<LONG>{0, 900, 2700}));
  // The bitmap has to leave the DC before it is deleted, as GDI doesn't delete a bitmap that is
  // still selected.
  SelectObject(dc, kept);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST(SinglLabelOffsetTrackbars, PositionsRunAgainstTheYAxis) {
  // X is 15 + offset and Y is 15 - offset, rounded to the nearest whole position and held within
  // 0..30. For 2.4 these are 17.4 and 12.6, giving 17 and 13; plain truncation would give 12 for
  // Y.
  const struct {
    double offset;
    int x, y;
  } cases[] = {{15, 30, 0}, {-15, 0, 30}, {0, 15, 15}, {2.4, 17, 13}, {20, 30, 0}, {-40, 0, 30}};
  for (const auto& c : cases) {
    EXPECT_EQ(linova::LabelOffsetTrackbarPosX(c.offset), c.x) << c.offset;
    EXPECT_EQ(linova::LabelOffsetTrackbarPosY(c.offset), c.y) << c.offset;
  }
  EXPECT_DOUBLE_EQ(linova::LabelOffsetFromTrackbarY(0), 15) << "the Y trackbar's top stands for +15 mm";
  EXPECT_DOUBLE_EQ(linova::LabelOffsetFromTrackbarY(30), -15);
  EXPECT_DOUBLE_EQ(linova::LabelOffsetFromTrackbarX(0), -15);
  EXPECT_DOUBLE_EQ(linova::LabelOffsetFromTrackbarX(31), 15) << "clamped to the range";
}

// The log keeps growing over a test, so callers compare counts from before and after. rfind with
// position 0 matches only entries that begin with the name.
int SinglBeepsLogged() {
  int n = 0;
  for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
  return n;
}

TEST(SinglLabelOffsetEdits, OutOfRangeBeepsAndKeepsTheOldValue) {
  // Refused rows expect 3, the value set before each call. Both limits belong to the range. "nan"
  // needs its own row because it compares false against either limit, so a plain "below or above"
  // check would let it through.
  const struct {
    const char* text;
    bool taken;
    double offset;
  } cases[] = {{"15.00 mm", true, 15}, {"-15", true, -15}, {"2.5", true, 2.5}, {"15.01", false, 3},
               {"-15.5 mm", false, 3}, {"", false, 3}, {"mm", false, 3}, {"nan", false, 3}};
  for (const auto& c : cases) {
    double offset = 3;
    const int beeps = SinglBeepsLogged();
    EXPECT_EQ(linova::TakeTypedLabelOffset(c.text, &offset), c.taken) << c.text;
    EXPECT_DOUBLE_EQ(offset, c.offset) << c.text;
    EXPECT_EQ(SinglBeepsLogged(), beeps + (c.taken ? 0 : 1)) << c.text;
  }
}

TEST(SinglLabelOffsetEdits, StepsStopAtTheLimits) {
  EXPECT_FALSE(linova::LabelOffsetStepAllowed(15, +1)) << "an offset of 15 disables the plus button";
  EXPECT_TRUE(linova::LabelOffsetStepAllowed(15, -1));
  EXPECT_FALSE(linova::LabelOffsetStepAllowed(-15, -1));
  // A step is half a millimetre, so 14.5 lands exactly on the limit and is still taken.
  double offset = 14.5;
  EXPECT_TRUE(linova::StepLabelOffset(&offset, +1));
  EXPECT_DOUBLE_EQ(offset, 15);
  const int beeps = SinglBeepsLogged();
  EXPECT_FALSE(linova::StepLabelOffset(&offset, +1));
  EXPECT_DOUBLE_EQ(offset, 15);
  EXPECT_EQ(SinglBeepsLogged(), beeps + 1);
  // A step that would overshoot is refused, not shortened to the limit: -14.8 - 0.5 is -15.3, so
  // the offset stays at -14.8.
  offset = -14.8;
  EXPECT_FALSE(linova::StepLabelOffset(&offset, -1)) << "a step past -15 beeps";
  EXPECT_DOUBLE_EQ(offset, -14.8);
}

// Gives each test a parent window that is never shown and a fresh device state. That state is
// shared by the whole program, so it is reset on both sides of a test to keep record edits from
// reaching another one.
struct SinglEquipmentDialogParts : ::testing::Test {
  HWND parent = nullptr;
  void SetUp() override {
    InitCommonControls();
    common::Devices() = common::DeviceModelState();
    parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
  }
  void TearDown() override {
    // Destroying the parent destroys its child controls too, so the tests don't clean up what
    // Child() made.
    DestroyWindow(parent);
    common::Devices() = common::DeviceModelState();
  }
  // For a child window the menu argument carries the control id; the cast through intptr_t widens
  // it to pointer size first.
  HWND Child(const char* cls, int id, DWORD style = 0) {
    return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 26, parent,
                           reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
  }
  static std::string TextOf(HWND h) {
    char text[64] = "";
    GetWindowTextA(h, text, sizeof text);
    return text;
  }
};

TEST_F(SinglEquipmentDialogParts, TypelessButtonTextAndEnabling) {
  HWND button = Child("BUTTON", linova::kTypelessButtonId);
  // A reference into the shared state: UpdateTypelessButton gets only the window and a flag, and
  // sees these edits through the current record.
  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = 3;
  linova::UpdateTypelessButton(parent, true);
  EXPECT_EQ(TextOf(button), "T\xEDpus n\xE9lk\xFCl");
  EXPECT_TRUE(IsWindowEnabled(button));

  w.typeReference = -1;
  linova::UpdateTypelessButton(parent, true);
  EXPECT_EQ(TextOf(button), "T\xEDpus n\xE9lk\xFCl >>>");
  EXPECT_TRUE(IsWindowEnabled(button));

  linova::UpdateTypelessButton(parent, false);
  EXPECT_FALSE(IsWindowEnabled(button)) << "the dialog part is disabled";

  w.symbolPartCount = 1;
  common::CurrentParts().parts[0].state = 2;
  linova::UpdateTypelessButton(parent, true);
  EXPECT_FALSE(IsWindowEnabled(button)) << "a symbol part is placed";
  // Cleared so that the next disabled result can't come from the placed part.
  common::CurrentParts().parts[0].state = 0;

  w.value_13776 = 32;
  const int32_t count = 1;
  // The field is reached by its byte offset, 13827 + 140 + 4 = 13971. That is odd, hence memcpy
  // instead of an int32_t pointer. The offset depends on the record's layout and must follow any
  // change to it.
  memcpy(reinterpret_cast<unsigned char*>(&w) + 13827 + 5 * 28 + 4, &count, sizeof count);
  linova::UpdateTypelessButton(parent, true);
  EXPECT_FALSE(IsWindowEnabled(button)) << "the identity is locked";
}

TEST_F(SinglEquipmentDialogParts, StateComboAndTrackbarsShowTheRecord) {
  HWND combo = Child("COMBOBOX", 10410, CBS_DROPDOWNLIST);
  linova::FillEquipmentStateCombo(combo, 3);
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 3);
  // State 9 has no entry among the five, so the selection falls back to the first one instead of
  // staying at 3 or becoming empty.
  linova::FillEquipmentStateCombo(combo, 9);
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 5) << "refilled, not appended";
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);

  HWND across = Child(TRACKBAR_CLASSA, 0);
  HWND upright = Child(TRACKBAR_CLASSA, 0, TBS_VERT);
  // The range is set before the position because a trackbar limits its position to the current
  // range.
  SendMessageA(across, TBM_SETRANGE, TRUE, MAKELPARAM(0, 30));
  SendMessageA(upright, TBM_SETRANGE, TRUE, MAKELPARAM(0, 30));
  linova::SetLabelOffsetTrackbars(across, upright, -5, 12);
  // 15 - 5 = 10 across and 15 - 12 = 3 upright.
  EXPECT_EQ(SendMessageA(across, TBM_GETPOS, 0, 0), 10);
  EXPECT_EQ(SendMessageA(upright, TBM_GETPOS, 0, 0), 3);
}

TEST_F(SinglEquipmentDialogParts, TheTrackbarsFrameTheSampleInsideFrame10304) {
  CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 20, 200, 150, parent,
                  reinterpret_cast<HMENU>(static_cast<intptr_t>(linova::kLabelSampleFrame)), nullptr, nullptr);
  // Made at 0,0 with 100 x 26 pixels; the positions checked below are therefore the work of
  // CreateLabelOffsetTrackbars.
  HWND sample = Child("STATIC", linova::kLabelSampleControl);
  const auto bars = linova::CreateLabelOffsetTrackbars(parent, 15, 15);
  ASSERT_NE(bars.horizontal, nullptr);
  ASSERT_NE(bars.vertical, nullptr);
  auto inParent = [this](HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    // Two points are converted because a RECT is two corners; the result is in the parent's client
    // coordinates, like those the frame was created with.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  const int cx = GetSystemMetrics(SM_CXDLGFRAME), cy = GetSystemMetrics(SM_CYDLGFRAME);
  const RECT s = inParent(sample), h = inParent(bars.horizontal), v = inParent(bars.vertical);
  EXPECT_EQ(s.left, 10 + cx);
  EXPECT_EQ(s.top, 20 + cy);
  // The 26 pixels taken off are the Y trackbar's width. With a border of 3 the sample would be 200
  // - 6 - 26 = 168 wide.
  EXPECT_EQ(s.right - s.left, 200 - 2 * cx - 26);
  // Of the 38 pixels, 26 are the X trackbar's height and 12 stay free beneath it.
  EXPECT_EQ(s.bottom - s.top, 150 - 2 * cy - 38);
  EXPECT_EQ(h.top, s.bottom) << "the X trackbar under the sample";
  EXPECT_EQ(h.bottom - h.top, 26);
  EXPECT_EQ(h.right - h.left, s.right - s.left);
  EXPECT_EQ(v.left, s.right) << "the Y trackbar right of it";
  EXPECT_EQ(v.right - v.left, 26);
  EXPECT_EQ(SendMessageA(bars.horizontal, TBM_GETRANGEMAX, 0, 0), 30);
  EXPECT_EQ(SendMessageA(bars.horizontal, TBM_GETPOS, 0, 0), 30);
  EXPECT_EQ(SendMessageA(bars.vertical, TBM_GETPOS, 0, 0), 0) << "+15 mm at the top";

  // The sample control has no children, so the frame can't be found under it.
  EXPECT_EQ(linova::CreateLabelOffsetTrackbars(sample, 0, 0).horizontal, nullptr) << "no frame: nothing made";
}

}  // namespace
