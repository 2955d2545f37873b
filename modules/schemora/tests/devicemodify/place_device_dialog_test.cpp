// The dialog over a mounting place's devices: what Cancel and OK keep, moving from device to
// device and from place to place, the double click on a cell, and the appending of parts inside
// its snapshot.
#include <string.h>

#include <commctrl.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "../devices/device_store_fixture.h"
#include "common/fieldfiles/list_files.h"
#include "common/project/plan_data_segments.h"
#include "devicemodify/device_parts_append.h"
#include "devicemodify/place_device_dialog.h"
#include "devicemodify/place_device_rows.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;

// Two places and two devices, 5 and 6, both at place 1. The device records lie in the field's
// store and the placed entries in a file of their own on unit 15, so a test can tell which of the
// two a button stored.
class PlaceDeviceDialog : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "K", "K1", 1);
    StoreDevice(6, "K", "K2", 1);
    common::PlanDataState& p = common::PlanData();
    // The plan is shared by all tests and is about to point at this fixture's array, so its own
    // values are kept for TearDown.
    keptPlaces = p.places;
    keptCount = p.placeCount;
    keptPosition = p.currentPlacePosition;
    memset(places, 0, sizeof places);
    for (int i = 0; i < 2; ++i) {
      places[i].list_element = i + 1;
      places[i].place_number = i + 1;
      snprintf(places[i].designation, sizeof places[i].designation, "P%i", i + 1);
    }
    p.places = places;
    p.placeCount = 2;
    p.currentPlacePosition = 1;
    const short levels[] = {256, 255, 255, 255, 255, 0};
    const std::string path = FieldFolder(1) + "\\PlaceAparat.Inf";
    ASSERT_EQ(DataBaseUnitNewOpen(15, path.c_str(), levels), 0);
    ASSERT_EQ(DataBaseNameWrite(15, 0, 1, "PlaceAparats for Brinvexo STROVAN V8.4"), 0);
    // Closed after being created, so that the tests work with the file as OpenPlaceAparatFile
    // opens it. That call answers -1 when it succeeds here.
    DataBaseUnitClose(15);
    ASSERT_EQ(OpenPlaceAparatFile(0), -1);
    // Place 1 holds the two devices, place 2 none.
    LoadPlacedDevices(1, 0, kPlacedDeviceSegment);
    PlacedDeviceBuffer& list = common::PlacedDevices();
    // The count is one more than the number of devices: they stand at items 1 and 2, and item 0 is
    // not one of them. The dialog's rows count from 0, so row 0 is item 1.
    list.count = 3;
    for (int i = 0; i < 2; ++i) {
      SetPlacedInt16(list.items[i + 1], placed::kDevice, static_cast<int16_t>(5 + i));
      SetPlacedInt16(list.items[i + 1], placed::kPosition, -1);
      snprintf(list.items[i + 1].designation, 17, "K%i", i + 1);
    }
    // The entries were filled in directly, so the change flag is set by hand before the save.
    common::ListFiles().placedChanged = true;
    SavePlacedDevices(1, kPlacedDeviceSegment);
    DataBaseUnitClose(15);
    system.confirm_questions = 0;
    // Forgets the calls made while setting up, so a test that looks for a question sees only those
    // of its own dialog.
    hubrix_double::Reset();
  }
  void TearDown() override {
    DataBaseUnitClose(15);
    common::PlanDataState& p = common::PlanData();
    p.places = keptPlaces;
    p.placeCount = keptCount;
    p.currentPlacePosition = keptPosition;
    // The session outlives the dialog, and some tests read it after closing, so it is reset here
    // for the next test.
    PlaceDevices() = PlaceDeviceSession();
    DeviceStoreFixture::TearDown();
  }
  // The stored list of place 1.
  static const PlacedDeviceBuffer& Stored(int place = 1) {
    DataBaseUnitClose(15);
    EXPECT_EQ(OpenPlaceAparatFile(0), -1);
    LoadPlacedDevices(place, 0, kPlacedDeviceSegment);
    return common::PlacedDevices();
  }
  // Reads the record into the shared current device, so it is called only after the dialog has
  // closed; under an open dialog it would replace the device being edited.
  static std::string StoredName(int device) {
    ReadDeviceWorkRecord(Unit(), device, 1, 1);
    return common::CurrentDevice().deviceName;
  }
  // Setting the text alone leaves the name typed but not taken. The edit notification sent after
  // it is what makes the dialog take it over, as when a user types.
  static void Rename(HWND dialog, const char* name) {
    SetDlgItemTextA(dialog, 10409, name);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(10409, CBN_EDITCHANGE), 0);
  }
  static std::string Text(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  MountingPlaceRecord places[2];
  MountingPlaceRecord* keptPlaces = nullptr;
  int keptCount = 0, keptPosition = 1;
};

TEST_F(PlaceDeviceDialog, CancelStillStoresTheEntriesWrittenBackButNotTheDevice) {
  AnswerNextDialog("KeszSzerModBox", IDCANCEL, {RunCode([](HWND d) {
                     Rename(d, "Pump");
                     // The command that a double click on the ninth column posts. Here it turns on
                     // the entry's cableable flag, checked below as a raw byte of the stored item.
                     SendMessageA(d, WM_COMMAND, 10406, 0);
                   })});
  OpenPlaceDeviceModifyDialog();
  const PlacedDeviceBuffer& list = Stored();
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(PlacedText(list.items[1], placed::kName, 31), "Pump");
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&list.items[1])[placed::kCableable], 1);
  // The write-back touched the current device's entry alone.
  EXPECT_EQ(PlacedText(list.items[2], placed::kName, 31), "");
  EXPECT_EQ(StoredName(5), "") << "only a final write-back stores the device";
}

TEST_F(PlaceDeviceDialog, ThePlaceFieldsFollowThePlaceListsColumns) {
  // Each field's left edge after the one before by that one's column width, and the texts kept.
  std::vector<int> lefts, widths;
  std::string designation;
  AnswerNextDialog("KeszSzerModBox", IDCANCEL, {RunCode([&](HWND d) {
                     HWND list = GetDlgItem(d, 10402);
                     ListView_SetColumnWidth(list, 0, 90);
                     ListView_SetColumnWidth(list, 2, 33);
                     // The columns were resized by message, so the dialog is sent a notification
                     // from the list, upon which it lays out its fields again.
                     NMHDR nm{list, 10402, static_cast<UINT>(NM_SETFOCUS)};
                     SendMessageA(d, WM_NOTIFY, 10402, reinterpret_cast<LPARAM>(&nm));
                     for (int c = 0; c < 6; ++c) {
                       RECT r{};
                       // Left edges are in screen coordinates. Only their differences are
                       // compared, so the position of the dialog does not matter.
                       GetWindowRect(GetDlgItem(d, 13101 + c), &r);
                       lefts.push_back(r.left);
                       widths.push_back(ListView_GetColumnWidth(list, c));
                     }
                     designation = Text(d, 13102);
                   })});
  OpenPlaceDeviceModifyDialog();
  ASSERT_EQ(lefts.size(), 6u);
  // With the widths set above, the second field starts 90 to the right of the first and the fourth
  // 33 to the right of the third.
  for (int c = 1; c < 6; ++c) EXPECT_EQ(lefts[c] - lefts[c - 1], widths[c - 1]) << "field " << c;
  // Makes sure the list really took the new width; otherwise the loop could pass on unchanged
  // columns.
  EXPECT_EQ(widths[0], 90);
  EXPECT_NE(designation.find("P1"), std::string::npos) << designation;
}

// The counterpart of the Cancel test: the same kind of change, but OK also makes the final
// write-back, so the name reaches the device record as well as the entry.
TEST_F(PlaceDeviceDialog, OkStoresTheDeviceAndItsEntry) {
  AnswerNextDialog("KeszSzerModBox", IDOK, {RunCode([](HWND d) { Rename(d, "Fan"); })});
  OpenPlaceDeviceModifyDialog();
  EXPECT_EQ(PlacedText(Stored().items[1], placed::kName, 31), "Fan");
  EXPECT_EQ(StoredName(5), "Fan");
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty()) << "OK does not ask";
}

TEST_F(PlaceDeviceDialog, MovingToAnotherDeviceWritesTheCurrentOneBackButTheSameRowDoesNothing) {
  std::string shownAfterSameRow, shownAfterOther;
  int beeps = 0;
  AnswerNextDialog("KeszSzerModBox", IDCANCEL, {RunCode([&](HWND d) {
                     SetDlgItemTextA(d, 10409, "Lamp");  // typed, not taken yet
                     // Row 0 is already current, so nothing is written back or refreshed: the
                     // typed text stays in the field and the entry's name stays empty.
                     SelectPlaceDevice(d, 0);
                     shownAfterSameRow = Text(d, 10409);
                     EXPECT_EQ(PlacedText(*PlacedDeviceEntry(0), placed::kName, 31), "") << "the same row";
                     const int before = Beeps();
                     // The place has rows 0 and 1 only. Row 2 gives one beep and leaves the
                     // current device as it was.
                     SelectPlaceDevice(d, 2);
                     beeps = Beeps() - before;
                     EXPECT_EQ(PlaceDevices().currentItem, 0);
                     // A real move: device 5 is written back for good and device 6 is loaded,
                     // whose name is empty. The write-back takes Lamp from the field although no
                     // edit notification was sent for it.
                     SelectPlaceDevice(d, 1);
                     shownAfterOther = Text(d, 10409);
                     EXPECT_EQ(DeviceDialog().device, 6);
                   })});
  OpenPlaceDeviceModifyDialog();
  EXPECT_EQ(shownAfterSameRow, "Lamp") << "not refreshed";
  EXPECT_EQ(beeps, 1) << "a row beyond the devices";
  EXPECT_EQ(shownAfterOther, "");
  // The dialog was closed with Cancel, yet the name is stored: leaving a device stores it at once,
  // and Cancel does not undo that.
  EXPECT_EQ(StoredName(5), "Lamp") << "the final write-back of the device left";
  EXPECT_EQ(PlacedText(Stored().items[1], placed::kName, 31), "Lamp");
}

TEST_F(PlaceDeviceDialog, ChoosingAPlaceLoadsItsDevicesOnlyWhenItIsAnother) {
  // The read count, the enabled flag and the name start with values the checks below reject, so
  // the test cannot pass if the script never ran.
  int readsOnSame = -1;
  int device = 0;
  bool nameEnabled = true;
  std::string name = "?";
  AnswerNextDialog("KeszSzerModBox", IDCANCEL, {RunCode([&](HWND d) {
                     tabulon::testing::SetCallLogging(true);
                     tabulon::testing::ClearCallLog();
                     // Index 0 is the current place. Logging was switched on and cleared just
                     // before, so the count covers this call alone, and a sum of 0 means neither a
                     // read nor a write.
                     DevicePlaceSelected(d, 0);
                     readsOnSame = tabulon::testing::CountCalls("DataBaseSegmensRead") +
                                   tabulon::testing::CountCalls("DataBaseSegmensWrite");
                     tabulon::testing::SetCallLogging(false);
                     Rename(d, "Heater");
                     // Index 1 is the place without devices. The renamed entry of place 1 has to
                     // be saved before the buffer is loaded for the new place, or the name would
                     // be lost.
                     DevicePlaceSelected(d, 1);
                     device = DeviceDialog().device;
                     nameEnabled = IsWindowEnabled(GetDlgItem(d, 10409)) != 0;
                     name = Text(d, 10409);
                   })});
  OpenPlaceDeviceModifyDialog();
  EXPECT_EQ(readsOnSame, 0) << "the current place: nothing saved or loaded";
  EXPECT_EQ(device, kNoDevice);
  EXPECT_EQ(PlaceDevices().currentItem, -1);
  EXPECT_FALSE(nameEnabled);
  EXPECT_EQ(name, "");
  EXPECT_EQ(PlacedText(Stored(1).items[1], placed::kName, 31), "Heater") << "the old place saved first";
  common::PlanData().currentPlacePosition = 1;
}

// Ten columns of width 10, so x 45 lies in column 4 and x 85 in column 8. Columns without a
// command give 0, and so do x 105 beyond the last column and x -3 before the first. Nothing here
// needs a store or a dialog.
TEST(PlaceDeviceCells, ADoubleClickPostsTheCommandOfItsColumn) {
  ListControlDesc desc{};
  desc.column_count = 10;
  for (int c = 0; c < 10; ++c) desc.current_widths[c] = 10;
  struct Case {
    int x;
    int command;
  } cases[] = {{5, 0},      {35, 0},     {45, 1106}, {65, 1106}, {75, 0},
               {85, 10406}, {95, 1108}, {105, 0},    {-3, 0}};
  for (const Case& c : cases) EXPECT_EQ(PlaceDeviceCellCommand(PlaceDeviceColumnAt(desc, 0, c.x)), c.command) << c.x;
  // The row starts at 20, so x 25 lies 5 into it, which is column 0.
  EXPECT_EQ(PlaceDeviceColumnAt(desc, 20, 25), 0) << "counted from the row's left edge";
}

TEST_F(PlaceDeviceDialog, CancelledAppendingLeavesTheDeviceAndItsTablesAsTheyWere) {
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  DeviceDialog().device = 5;
  // One flag is set before the call and the other is not, while the script below turns both round.
  // Restoring has to bring back a 1 and a 0, so neither clearing both nor setting both would pass.
  DeviceDialog().symbolPartsChanged = 1;
  const DeviceWorkRecord record = common::CurrentDevice();
  // Full copies of the tables, taken before the call because the script changes the same shared
  // tables the dialog works on.
  std::unique_ptr<DevicePartTable> parts(new DevicePartTable(common::CurrentParts()));
  std::unique_ptr<DeviceBoxTable> boxes(new DeviceBoxTable(common::CurrentBoxes()));
  bool ran = false;
  // Stands in for appending by changing the record, a part, a box and both flags while the dialog
  // is open, after the function has taken its snapshot.
  AnswerNextDialog("KeszulekHozzafuzBox", IDCANCEL, {RunCode([&ran](HWND) {
                     ran = true;
                     common::CurrentDevice().symbolPartCount = 7;
                     strcpy(common::CurrentDevice().deviceName, "changed");
                     common::CurrentParts().parts[0].symbolNumber = 99;
                     common::CurrentBoxes().boxes[0].width = 12;
                     DeviceDialog().boxPartsChanged = 1;
                     DeviceDialog().symbolPartsChanged = 0;
                   })});
  EXPECT_EQ(AppendDeviceParts(MainWindow(), 1), 0);
  // Without this check the comparisons below would also pass if the dialog had never opened, as
  // nothing would have been changed.
  EXPECT_TRUE(ran);
  // Compares the whole record byte for byte, so a change left in a field the test does not name is
  // found too.
  EXPECT_EQ(memcmp(&record, &common::CurrentDevice(), sizeof record), 0);
  EXPECT_EQ(memcmp(parts.get(), &common::CurrentParts(), sizeof *parts), 0);
  EXPECT_EQ(memcmp(boxes.get(), &common::CurrentBoxes(), sizeof *boxes), 0);
  EXPECT_EQ(DeviceDialog().symbolPartsChanged, 1);
  EXPECT_EQ(DeviceDialog().boxPartsChanged, 0);
}

}  // namespace
}  // namespace schemoratest
