// The detail views: the rows of the extended data up to the last slot in use, message 209 without
// a header, the box connection points of a type (the empty list's own item without any).
#include <gtest/gtest.h>

#include <commctrl.h>
#include <string.h>

#include <hubrix_double.h>
#include <tabulon.h>

#include "common/masterdata/device_name_data.h"
#include "devices/device_detail_views.h"
#include "device_store_fixture.h"
#include "pickora_fixture.h"
#include "records/appl_dll_vez_mu.h"

namespace pickoratest {
namespace {

// Checks how the detail dialogs turn a chosen device into rows, texts and marks. The row count is
// tested on plain arrays; the fixture's tests write a small store on unit 12, queue an answer for
// a dialog by its template name, call the show function and compare what the queued code read from
// the controls. The answer must be queued before the show call, because the dialog is opened and
// closed inside that call. Tests that write into the store close unit 12 and open it again with 1
// as the last argument.
TEST(ExtendedRows, TheRowCountIsTheLastSlotWithANameOrAValue) {
  static char names[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES];
  static char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES];
  memset(names, 0, sizeof names);
  memset(values, 0, sizeof values);
  EXPECT_EQ(pickora::ExtendedRowCount(names, values), 0);
  strcpy(values[39], "x");
  EXPECT_EQ(pickora::ExtendedRowCount(names, values), 40) << "only slot 40 set";
  strcpy(names[63], "last");
  EXPECT_EQ(pickora::ExtendedRowCount(names, values), 64);
}

// Gives each test a store with two types, TYPE-A without box points and TYPE-B with three, open on
// unit 12. TearDown closes the unit before the base fixture takes its own things down.
class DetailViewsTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    CreateDirectoryA("C:\\Store", nullptr);
    DeviceStoreContents contents;
    contents.typeBoxes = {0, 3};
    WriteDeviceStore(12, "C:\\Store\\", contents);
    ASSERT_GE(DataBaseUnitOpen(12, "C:\\Store\\Keszulek.Msf", 0), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(12);
    PickoraFixture::TearDown();
  }
};

TEST_F(DetailViewsTest, TheExtendedDataBoxFollowsTheHeadersInUse) {
  pickora::DetailChoice c;
  c.deviceName = 1;
  c.nominal = 1;
  c.deviceNameText = "Kontaktor";
  c.headers[0] = "U";
  c.headers[1] = "I";
  c.headers[2] = "?";
  standin::ui::AnswerNextDialog("SetBov2Box", IDOK);
  pickora::ShowExtendedDataBox(mainWindow, c);
  bool opened = false;
  for (const standin::ui::Event& e : standin::ui::Events()) opened = opened || e.name == "SetBov2Box";
  EXPECT_TRUE(opened) << "two headers in use";

  c.headers[0] = c.headers[1] = "?";
  // Forgets the first opening, since the last loop demands that no SetBov event follows.
  standin::ui::ClearEvents();
  pickora::ShowExtendedDataBox(mainWindow, c);
  const std::vector<hubrix_double::Call> shown = hubrix_double::CallsOf("StrovanBoxQuestion");
  // The calls of both shows are counted together, so a single one also proves that the first show
  // asked nothing.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].numbers[2], 209);
  EXPECT_EQ(shown[0].texts[0], "Kontaktor");
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_EQ(e.name.find("SetBov"), std::string::npos);
}

TEST_F(DetailViewsTest, TheBoxStructureListsTheTypesPointsOrItsEmptyItem) {
  struct Case { int type; int rows; LPARAM first; const char* why; };
  // Type numbers count from 1 while typeBoxes counts from 0: type 2 reads entry 1 and has three
  // points, type 1 reads entry 0 and has none.
  const Case cases[] = {{2, 3, 0, "TYPE-B: three box points"}, {1, 1, 32000, "TYPE-A: the empty list's own item"}};
  for (const Case& c : cases) {
    pickora::DetailChoice choice;
    choice.type = c.type;
    int rows = -1;
    LPARAM first = -1;
    standin::ui::AnswerNextDialog("DobozFelepitBox", IDOK, {standin::ui::RunCode([&](HWND d) {
                                    HWND list = GetDlgItem(d, 1661);
                                    rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                                    LVITEMA item = {};
                                    item.mask = LVIF_PARAM;
                                    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
                                    first = item.lParam;
                                  })});
    pickora::ShowBoxStructureDialog(mainWindow, choice);
    EXPECT_EQ(rows, c.rows) << c.why;
    EXPECT_EQ(first, c.first) << c.why;
  }
}

TEST_F(DetailViewsTest, TheAttributeNamesListUpToTheLastNameFromTheTemplateOfTheNamingFlag) {
  // Attrib numbers count from 0 and Attrib1 is left out, so the last name is in the third row and
  // the list has 3 rows. The hex escapes end at n and l because those are no hex digits; a letter
  // from a to f there would be read into the escape.
  const char names[] = "<Attributs><Attrib0>Sz\xedn</Attrib0><Attrib2>S\xfaly</Attrib2></Attributs>";
  DataBaseUnitClose(12);
  ASSERT_GE(DataBaseUnitOpen(12, "C:\\Store\\Keszulek.Msf", 1), 0);
  // Writes the names to segment 5 of device name 1, the one the choices below ask for; the length
  // leaves out the closing zero.
  ASSERT_GE(DataBaseSegmensWrite(12, 2, 1, 5, names, static_cast<int>(strlen(names))), 0);
  struct Case { int32_t flags; const char* box; const char* why; };
  const Case cases[] = {{0, "BovitettJellemzoListBox", "plain naming"}, {0x400, "IEC_BovitettJellemzoListBox", "IEC naming"}};
  for (const Case& c : cases) {
    host->system_flags = c.flags;
    pickora::DetailChoice choice;
    choice.deviceName = 1;
    choice.headers[0] = "U";
    int rows = -1;
    std::string first, shown, iecCombo;
    standin::ui::ClearEvents();
    standin::ui::AnswerNextDialog(c.box, IDOK, {standin::ui::RunCode([&](HWND d) {
                                    rows = static_cast<int>(SendDlgItemMessageA(d, 1662, LVM_GETITEMCOUNT, 0, 0));
                                    char text[64] = {0};
                                    // Read before a row is picked, so field 1614 has to show the
                                    // first name by itself.
                                    GetDlgItemTextA(d, 1614, text, sizeof text);
                                    first = text;
                                    iecCombo = GetDlgItem(d, 32110) ? "combo" : "";
                                  }),
                                                standin::ui::PickRow(1662, 2), standin::ui::RunCode([&](HWND d) {
                                    char text[64] = {0};
                                    GetDlgItemTextA(d, 1614, text, sizeof text);
                                    shown = text;
                                  })});
    pickora::ShowDeviceAttributesDialog(mainWindow, choice);
    bool opened = false;
    for (const standin::ui::Event& e : standin::ui::Events()) opened = opened || e.name == c.box;
    EXPECT_TRUE(opened) << c.why;
    EXPECT_EQ(rows, 3) << c.why << ": up to the last name, the empty second one included";
    EXPECT_EQ(first, "Sz\xedn") << c.why;
    EXPECT_EQ(shown, "S\xfaly") << c.why;
    EXPECT_EQ(iecCombo, c.flags ? "combo" : "") << c.why;
  }
  host->system_flags = 0;
}

// Follows the counts from the stored nominal data through MarkUsedDeviceAttributes to the marks in
// the dialog. The nominal data are numbered on through the store: 1 belongs to TYPE-A, 2 and 3 to
// TYPE-B.
TEST_F(DetailViewsTest, TheUseMarksCountTheNominalDataOfEveryTypeOfTheName) {
  DataBaseUnitClose(12);
  CreateDirectoryA("C:\\Marks", nullptr);
  DeviceStoreContents contents;
  // Tabs part the value columns: the first has 400V, 230V and 24V, the second 10A and 16A, the
  // third nothing, which gives the counts 3, 2 and 0.
  contents.nominals = {{"400V"}, {"230V\t10A", "24V\t16A"}};
  WriteDeviceStore(12, "C:\\Marks\\", contents);
  ASSERT_GE(DataBaseUnitOpen(12, "C:\\Marks\\Keszulek.Msf", 1), 0);
  static char rows[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES];
  memset(rows, 0, sizeof rows);
  strcpy(rows[5], "x");
  ASSERT_GE(WriteExtendedNominalData(12, 2, rows), 0);
  // The buffer is not cleared in between, so record 3 holds rows 0 and 5 while record 2 holds row
  // 5; row 0 is counted once and row 5 twice.
  strcpy(rows[0], "y");
  ASSERT_GE(WriteExtendedNominalData(12, 3, rows), 0);

  // The 9s show that each entry is written, those with a count of 0 too.
  uint8_t valueUse[3] = {9, 9, 9};
  int16_t attributeUse[DEVICE_DATA_ROWS];
  for (int16_t& use : attributeUse) use = 9;
  ASSERT_EQ(pickora::MarkUsedDeviceAttributes(12, 1, valueUse, attributeUse), 0);
  EXPECT_EQ(valueUse[0], 3) << "one nominal of TYPE-A and two of TYPE-B set the first value";
  EXPECT_EQ(valueUse[1], 2);
  EXPECT_EQ(valueUse[2], 0);
  EXPECT_EQ(attributeUse[0], 1);
  EXPECT_EQ(attributeUse[5], 2);
  for (int r : {1, 4, 6, 63}) EXPECT_EQ(attributeUse[r], 0) << "row " << r;

  // The arrays still hold the counts of name 1, so zeros here mean that a name without types
  // clears them as well.
  ASSERT_EQ(pickora::MarkUsedDeviceAttributes(12, 7, valueUse, attributeUse), 0) << "a name without types";
  EXPECT_EQ(valueUse[0] + valueUse[1] + valueUse[2], 0);
  EXPECT_EQ(attributeUse[5], 0);

  // The dialog shows the marks of the value columns in use.
  pickora::DetailChoice choice;
  choice.unit = 12;
  choice.deviceName = 1;
  std::string marks;
  standin::ui::AnswerNextDialog("BovitettJellemzoListBox", IDOK, {standin::ui::RunCode([&](HWND d) {
                                  for (int id = 32101; id <= 32103; ++id) {
                                    char text[8] = {0};
                                    GetDlgItemTextA(d, id, text, sizeof text);
                                    marks += std::string("[") + text + "]";
                                  }
                                })});
  pickora::ShowDeviceAttributesDialog(mainWindow, choice);
  EXPECT_EQ(marks, "[*][*][]");
}

TEST_F(DetailViewsTest, TheIecComboShowsTheNamesStoredClassAndCannotBeChanged) {
  DataBaseUnitClose(12);
  ASSERT_GE(DataBaseUnitOpen(12, "C:\\Store\\Keszulek.Msf", 1), 0);
  struct Case { const char* stored; int position; const char* why; };
  // Entry 0 of the combo stands for no known class, so an unknown code and an absent one both
  // choose it.
  const Case cases[] = {{"<Type>MOT</Type>", 12, "a stored class, the twelfth"}, {"<Type>XYZ</Type>", 0, "not one of the codes"},
                        {"", 0, "none stored"}};
  host->system_flags = 0x400;
  for (const Case& c : cases) {
    ASSERT_GE(DataBaseSegmensWrite(12, 2, 1, 6, c.stored, static_cast<int>(strlen(c.stored))), 0);
    pickora::DetailChoice choice;
    choice.unit = 12;
    choice.deviceName = 1;
    int count = -1, chosen = -1;
    bool enabled = true;
    std::string line;
    standin::ui::AnswerNextDialog("IEC_BovitettJellemzoListBox", IDOK, {standin::ui::RunCode([&](HWND d) {
                                    count = static_cast<int>(SendDlgItemMessageA(d, 32110, CB_GETCOUNT, 0, 0));
                                    chosen = static_cast<int>(SendDlgItemMessageA(d, 32110, CB_GETCURSEL, 0, 0));
                                    enabled = IsWindowEnabled(GetDlgItem(d, 32110)) != 0;
                                    char text[128] = {0};
                                    // Entry 12 is read in every case, whatever is chosen, so the
                                    // text check concerns the list and not the choice.
                                    SendDlgItemMessageA(d, 32110, CB_GETLBTEXT, 12, reinterpret_cast<LPARAM>(text));
                                    line = text;
                                  })});
    pickora::ShowDeviceAttributesDialog(mainWindow, choice);
    EXPECT_EQ(count, 30) << c.why;
    EXPECT_EQ(chosen, c.position) << c.why;
    EXPECT_FALSE(enabled) << c.why;
    EXPECT_EQ(line, "MOT  -Motor") << c.why;
  }
  host->system_flags = 0;
}

}  // namespace
}  // namespace pickoratest
