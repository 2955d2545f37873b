// The device rows of the main apparatus tables on the frame's field store and a local device
// database: the texts of a typed device, a typeless one and one whose record cannot be read, the
// bound of 4090 rows with the count left out, and the write-back of only what the list changed.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore/testing.h>
#include <windows.h>
#include <tabulon.h>

#include "libs/singleline/aparattable/aparat_rows.h"
#include "common/lists/list_control.h"
#include "libs/elementtool/sign_groups_and_swatches.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/project/project_store.h"
#include "equipment/equipment_dialog_fixture.h"
#include "equipment/stored_devices.h"

namespace linovatest {
namespace {

// Builds a small project in the fixture's field store and a device database beside it, collects
// the device rows from both, and checks the rows, their write-back and the sign-group list.
// Devices reach the rows through two stores: the group items say which devices exist, and each
// device's work record supplies its texts. Tests may therefore list a device without giving it a
// record. The records, the group items and the rows live in shared module state that each read
// overwrites, so a value needed later must be copied first. SetUp and TearDown both empty the rows
// so that nothing passes from one test to the next.
class AparatRowsTest : public EquipmentDialogFixture {
 protected:
  // A failed ASSERT here is a fatal failure in SetUp, so gtest skips the test body instead of
  // running it against a half-built database.
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    linova::AparatRows() = linova::MainAparatRows();
    // The local device database: name element 1 "Kismegszakito" with the attribute texts "In", none
    // and "?"; type element 5 of that name.
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(2, common::MasterDataFolder(), "Keszulek", levels, common::kDeviceSignature), 0);
    DataBaseNameWrite(2, 2, 1, "Kismegszakito");
    // The attribute texts are a shared buffer. It is cleared before two of the three are set, so
    // the second is stored empty rather than with whatever was there before.
    AttributeTexts& a = common::ElementRecords().attributes;
    memset(&a, 0, sizeof a);
    strcpy(a.texts[0], "In");
    strcpy(a.texts[2], "?");
    ASSERT_GE(WriteAttributeTexts(2, 1), 0);
    // The parent ties type element 5 to name element 1. A record with type reference 5 gets its
    // name and attribute texts through this link.
    const int16_t parent = 1;
    ASSERT_GE(DataBaseSegmensWrite(2, 3, 5, 2, &parent, sizeof parent), 0);
    DataBaseUnitClose(2);
  }
  void TearDown() override {
    linova::AparatRows() = linova::MainAparatRows();
    EquipmentDialogFixture::TearDown();
  }
  // Reads the record into the shared current device, lets the callback edit it in place and writes
  // it back, so fields the callback leaves alone keep their stored values. The device must already
  // have a record. A failed ASSERT leaves only this helper; the calling test goes on.
  template <typename Change>
  static void ChangeRecord(int device, Change change) {
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 1, 1), 0);
    change(common::CurrentDevice());
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 0, 0), 0);
  }
  // Returns a copy, because the next read replaces the shared current device. It uses EXPECT since
  // gtest's ASSERT macros cannot be used in a function that returns a value.
  static DeviceWorkRecord Record(int device) {
    EXPECT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
    return common::CurrentDevice();
  }
  // An item of code Q's group naming a device that has no record.
  static void AddItemWithoutRecord(int device) {
    ReadGroupIndexTable(Unit());
    common::DeviceModelState& m = common::Devices();
    // The item is appended to the first code's group, so a device must have been stored before
    // this is called.
    ASSERT_GT(m.codeCount, 0);
    ASSERT_GE(ReadDeviceGroupItems(Unit(), m.codes[0].groupElement), 0);
    DesignationGroupItem& item = m.group[m.groupCount++];
    memset(&item, 0, sizeof item);
    item.device = device;
    ASSERT_GE(WriteDeviceGroupItems(Unit(), m.codes[0].groupElement), 0);
  }
  // The pointer goes into the rows vector and is valid only until the rows are collected or reset
  // again. Null means no row names the device.
  static const linova::MainAparatRow* RowOf(int device) {
    for (const linova::MainAparatRow& r : linova::AparatRows().rows)
      if (r.device == device) return &r;
    return nullptr;
  }
};

TEST_F(AparatRowsTest, EachRowTakesItsTextsFromTheRecordAndTheDeviceDatabase) {
  const int typed = StoreSingleLineDevice(1, 1, 10, 10);
  const int typeless = StoreSingleLineDevice(2, 1, 20, 10);
  ChangeRecord(typed, [](DeviceWorkRecord& w) {
    w.typeReference = 5;
    // This flag holds the table group, counted from 1; the row is expected to show the same 3.
    w.flags[2] = 3;
    strcpy(w.typeName, "B16");
    strcpy(w.deviceName, "Feeder");
    // Tab-separated values pair up by position with the type's attribute texts "In", empty and
    // "?". Only 16A has a usable text above it, so 3P and 6kA must not appear in the row.
    strcpy(w.nominalText, "16A\t3P\t6kA");
  });
  ChangeRecord(typeless, [](DeviceWorkRecord& w) {
    w.typeReference = -1;
    // Three values are stored on purpose: without a type there are no attribute texts to put them
    // under, so the row shows none.
    strcpy(w.nominalText, "1\t2\t3");
  });
  AddItemWithoutRecord(77);
  // The result is 0 although device 77 cannot be read: a missing record gives a row of question
  // marks and does not fail the collection.
  ASSERT_EQ(linova::CollectMainAparatRows(nullptr), 0);
  ASSERT_EQ(linova::AparatRows().rows.size(), 3u);
  const linova::MainAparatRow* a = RowOf(typed);
  const linova::MainAparatRow* b = RowOf(typeless);
  const linova::MainAparatRow* c = RowOf(77);
  ASSERT_TRUE(a && b && c);
  struct Case {
    std::string got, expected;
    const char* why;
  };
  const Case cases[] = {
      {a->designation, "-Q1", "the designation with the device sign"},
      {a->name, "Kismegszakito", "the type's name from the device database"},
      {a->type, "B16", "the record's type text"},
      {a->text, "Feeder", "the device's text"},
      {a->attributes[0], "In", "the type's first attribute text"},
      {a->nominal[0], "16A", "a value under an attribute text"},
      {a->nominal[1], "", "no second attribute text: no second value"},
      {a->nominal[2], "", "an attribute text of \"?\": no third value"},
      {b->name, "-", "a device without a type"},
      {b->nominal[0], "", "and without values"},
      {c->fieldText, "=?", "an unread record"},
      {c->placeText, "+?", ""},
      {c->designation, "-?", ""},
      {c->name, "?", ""},
      {c->text, "?", ""},
  };
  for (const Case& k : cases) EXPECT_EQ(k.got, k.expected) << k.why;
  EXPECT_EQ(a->tableGroup, 3);
  // The current and the stored group start out equal, so a freshly collected row counts as
  // unchanged when the rows are saved.
  EXPECT_EQ(a->storedTableGroup, 3);
  EXPECT_EQ(c->tableGroup, linova::kUnreadAparatRow) << "an unread row belongs to no group";
}

// Only a row whose group or text changed is written, and of its record only those two fields; an
// unread row never.
TEST_F(AparatRowsTest, OnlyTheChangedRowsAreWrittenBack) {
  const int first = StoreSingleLineDevice(1, 1, 10, 10);
  const int second = StoreSingleLineDevice(2, 1, 20, 10);
  AddItemWithoutRecord(77);
  ASSERT_EQ(linova::CollectMainAparatRows(nullptr), 0);
  const DeviceWorkRecord before = Record(first);
  linova::MainAparatRow* r = const_cast<linova::MainAparatRow*>(RowOf(first));
  strcpy(r->text, "Renamed");
  // The unread row is changed as well, yet the save must report 1 and not 2.
  const_cast<linova::MainAparatRow*>(RowOf(77))->tableGroup = 1;
  EXPECT_EQ(linova::SaveMainAparatRows(), 1) << "the text of one row";
  DeviceWorkRecord after = Record(first);
  EXPECT_STREQ(after.deviceName, "Renamed");
  // The one field that was meant to change is put back to its old bytes, so the comparison of the
  // whole record covers everything else in it.
  memcpy(after.deviceName, before.deviceName, sizeof after.deviceName);
  EXPECT_EQ(memcmp(&after, &before, sizeof after), 0) << "nothing else of the record";
  EXPECT_EQ(linova::SaveMainAparatRows(), 0) << "the stored values follow: nothing more to write";
  const_cast<linova::MainAparatRow*>(RowOf(second))->tableGroup = 26;
  EXPECT_EQ(linova::SaveMainAparatRows(), 1);
  EXPECT_EQ(Record(second).flags[2], 26);
  EXPECT_NE(ReadDeviceWorkRecord(Unit(), 77, 0, 0), 0) << "the unread row made no record";
}

// A field whose sign groups name more devices than the store's bound: the first 4090 are rows, the
// message line counts the others.
TEST_F(AparatRowsTest, DevicesPastTheBoundAreCountedOnTheMessageLine) {
  common::DeviceModelState& m = common::Devices();
  m = common::DeviceModelState();
  constexpr int kCodes = 17, kPerCode = 241;  // 4097 items
  m.codeCount = kCodes;
  for (int c = 0; c < kCodes; ++c) {
    m.codes[c].groupElement = static_cast<int16_t>(c + 1);
    m.codes[c].code[0] = static_cast<char>('A' + c);
  }
  ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
  int device = 0;
  for (int c = 0; c < kCodes; ++c) {
    m.groupCount = kPerCode;
    for (int i = 0; i < kPerCode; ++i) {
      memset(&m.group[i], 0, sizeof m.group[i]);
      m.group[i].device = ++device;
    }
    // The element number must equal the groupElement given to the same code above, because the
    // index leads to the items through it.
    ASSERT_GE(WriteDeviceGroupItems(Unit(), c + 1), 0);
  }
  ASSERT_EQ(linova::CollectMainAparatRows(nullptr), 0);
  EXPECT_EQ(linova::AparatRows().rows.size(), 4090u);
  EXPECT_EQ(linova::AparatRows().leftOut, 7);
  EXPECT_NE(drawcore::CurrentMessageLine().find("7 "), std::string::npos) << drawcore::CurrentMessageLine();
  // Devices are numbered on from code to code, so 4090 in the last row shows that the rows keep
  // the index order and that the tail, 4091 to 4097, is what was dropped.
  EXPECT_EQ(linova::AparatRows().rows.back().device, 4090);
}

}  // namespace
}  // namespace linovatest

namespace linovatest {
namespace {

// The device list's sign-group list: one row a code of the field, the remembered one selected.
TEST_F(AparatRowsTest, TheSignGroupListShowsTheFieldsCodesWithTheRememberedOneSelected) {
  StoreSingleLineDevice(1, 1, 10, 10, "Q");
  StoreSingleLineDevice(1, 1, 20, 10, "K");
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 200, 100, mainWindow, nullptr, nullptr, nullptr);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  column.cx = 60;
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  ListControlDesc desc;
  memset(&desc, 0, sizeof desc);
  desc.column_count = 1;
  struct Case {
    const char* remembered;
    int selected;
  };
  // The same list is filled three times, so a count of 2 each time also shows that a fill replaces
  // the old rows. "X" comes last, after a round that selected a row: it matches no code and must
  // leave nothing selected.
  for (const Case& c : {Case{"K", 1}, Case{"Q", 0}, Case{"X", -1}}) {
    SCOPED_TRACE(c.remembered);
    const int selected = elementtool::FillSignGroupList(list, &desc, Unit(), c.remembered);
    ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 2);
    char first[8] = {0};
    LVITEMA item{};
    item.pszText = first;
    item.cchTextMax = sizeof first;
    SendMessageA(list, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(first, "Q") << "in the order of the group index";
    // Starting from -1 makes the search include the first row; the control answers -1 when no row
    // is selected.
    const int shown = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    EXPECT_EQ(selected, shown < 0 ? -1 : shown);
    EXPECT_EQ(selected, c.selected);
  }
  DestroyWindow(list);
}

}  // namespace
}  // namespace linovatest
