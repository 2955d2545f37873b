// The attributes of a device name: the dialog's OK writes the labels and the 64 names only when
// they changed (the names as their tagged text), the row rules under the usage protection, the
// IEC template and type, and the cost description built from the labels.
#include <string.h>

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "common/masterdata/device_name_data.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/device_attributes.h"
#include "devices_fixture.h"
#include "records/appl_dll_vez_mu.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::SetCheckState;
using standin::ui::TypeText;

class DeviceAttributesTest : public DevicesFixture {};

TEST_F(DeviceAttributesTest, OkWritesTheNamesAndLabelsThatChanged) {
  BuildTree({{1}});
  RunDevices({ClickOn(1819)}, [] {
    standin::ui::AnswerNextDialog("BovitettJellemzoBox", IDOK, {TypeText(1614, "Gy\xe1rt\xf3")});
  });
  OpenDevicesForReading();
  EXPECT_EQ(Segment(2, 1, 5), "<Attributs><Attrib0>Gy\xe1rt\xf3</Attrib0></Attributs>");
  EXPECT_EQ(Segment(2, 1, 3), "") << "the labels did not change";
  DataBaseUnitClose(kReadUnit);
  // Clearing label 1 clears all three: they changed, so they are written.
  RunDevices({TypeText(1628, "In"), ClickOn(1819)}, [] {
    standin::ui::AnswerNextDialog("BovitettJellemzoBox", IDOK, {TypeText(1629, "P"), TypeText(1628, "")});
  });
  OpenDevicesForReading();
  const std::string labels = Segment(2, 1, 3);
  ASSERT_EQ(labels.size(), 79u);
  EXPECT_STREQ(labels.c_str() + 16, "?");
  EXPECT_STREQ(labels.c_str() + 37, "?");
  EXPECT_EQ(Segment(2, 1, 5), "<Attributs><Attrib0>Gy\xe1rt\xf3</Attrib0></Attributs>");
}

TEST_F(DeviceAttributesTest, RowsInUseAreProtected) {
  datora::AttributeEditState s;
  s.editable = true;
  for (int i = 0; i < 8; ++i) snprintf(s.names[i], sizeof s.names[i], "A%i", i);
  s.rowUse[5] = 1;
  s.rowCount = datora::CountAttributeRows(s.names, true);
  EXPECT_EQ(s.rowCount, 9) << "eight names and the new-entry row";
  for (int row = 0; row <= 5; ++row) {
    s.current = row;
    EXPECT_FALSE(datora::CanMoveAttributeRow(s)) << row;
    EXPECT_FALSE(datora::InsertAttributeRow(s)) << row;
    EXPECT_FALSE(datora::MoveAttributeRow(s, 7)) << row;
  }
  EXPECT_FALSE(datora::DeleteSelectedAttributeRows(s, {0, 3, 5}));
  s.current = 6;
  EXPECT_TRUE(datora::InsertAttributeRow(s));
  EXPECT_STREQ(s.names[6], "<Insert>");
  EXPECT_STREQ(s.names[7], "A6");
  EXPECT_FALSE(datora::InsertAttributeRow(s)) << "a second <Insert>";
  s.current = 8;
  EXPECT_TRUE(datora::MoveAttributeRow(s, 7));
  EXPECT_STREQ(s.names[7], "A7");
  EXPECT_STREQ(s.names[8], "A6");
  EXPECT_TRUE(datora::DeleteSelectedAttributeRows(s, {6}));
  EXPECT_STREQ(s.names[6], "A7");
  EXPECT_STREQ(s.names[7], "A6");

  datora::AttributeEditState full;
  full.editable = true;
  for (int i = 0; i < 64; ++i) snprintf(full.names[i], sizeof full.names[i], "R%i", i);
  full.rowCount = datora::CountAttributeRows(full.names, true);
  EXPECT_EQ(full.rowCount, 64) << "no new-entry row";
  full.current = 10;
  EXPECT_FALSE(datora::InsertAttributeRow(full));
  // Typing into the new-entry row adds the next one.
  datora::AttributeEditState fresh;
  fresh.editable = true;
  fresh.rowCount = datora::CountAttributeRows(fresh.names, true);
  EXPECT_FALSE(datora::TypeAttributeName(fresh, ""));
  EXPECT_TRUE(datora::TypeAttributeName(fresh, "  Gy"));
  EXPECT_STREQ(fresh.names[0], "Gy");
  EXPECT_EQ(fresh.rowCount, 2);
}

// The names go into a tagged text as they stand: a "<" or ">" would change what is read back, so
// the writer refuses such a table whole and typing refuses the characters.
TEST_F(DeviceAttributesTest, TheNameTextTagsUsedSlotsAndRefusesNamesThatWouldBreakTheTags) {
  BuildTree({{1}});
  OpenDevicesForWriting();
  datora::DeviceTreeState& t = datora::DeviceTree();
  t.unit = kDeviceUnit;
  auto written = [&] {
    DataBaseUnitClose(kDeviceUnit);
    OpenDevicesForReading();
    const std::string text = Segment(2, 1, 5);
    DataBaseUnitClose(kReadUnit);
    OpenDevicesForWriting();
    return text;
  };
  EXPECT_EQ(datora::WriteNameExtendedAttributes(kDeviceUnit, 1), 0);
  EXPECT_EQ(written(), "<Attributs></Attributs>") << "no used slots: the two tags only";
  strcpy(t.dataNames[0], "A");
  strcpy(t.dataNames[2], "B");
  EXPECT_GE(datora::WriteNameExtendedAttributes(kDeviceUnit, 1), 0);
  EXPECT_EQ(written(), "<Attributs><Attrib0>A</Attrib0><Attrib2>B</Attrib2></Attributs>");
  for (const char* bad : {"a<b", "</Attrib3>", "x>"}) {
    strcpy(t.dataNames[5], bad);
    EXPECT_EQ(datora::WriteNameExtendedAttributes(kDeviceUnit, 1), -1) << bad;
    EXPECT_EQ(written(), "<Attributs><Attrib0>A</Attrib0><Attrib2>B</Attrib2></Attributs>") << bad;
    EXPECT_STREQ(t.dataNames[5], bad) << "the caller keeps its table";
  }
  EXPECT_EQ(datora::WriteNameExtendedAttributes(kDeviceUnit, 0), -1);
  DataBaseUnitClose(kDeviceUnit);
  // Typing: the name is refused, the row keeps what it had.
  datora::AttributeEditState s;
  s.editable = true;
  strcpy(s.names[0], "Old");
  s.rowCount = datora::CountAttributeRows(s.names, true);
  EXPECT_FALSE(datora::TypeAttributeName(s, "a<b"));
  EXPECT_EQ(datora::CommitExtendedAttributeName(nullptr, s, "x>y", false), 0);
  EXPECT_STREQ(s.names[0], "Old");
  EXPECT_EQ(datora::CommitExtendedAttributeName(nullptr, s, "New", false), 1);
  EXPECT_STREQ(s.names[0], "New");
}

// Drags a row of the attribute list and lets go outside every row.
void DragRowOutOfTheList(HWND dialog, int row) {
  NMLISTVIEW drag;
  memset(&drag, 0, sizeof drag);
  drag.hdr.hwndFrom = GetDlgItem(dialog, 1615);
  drag.hdr.idFrom = 1615;
  drag.hdr.code = LVN_BEGINDRAG;
  drag.iItem = row;
  SendMessageA(dialog, WM_NOTIFY, 1615, reinterpret_cast<LPARAM>(&drag));
  SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

TEST_F(DeviceAttributesTest, ARowDraggedOutOfTheListIsRemovedUnlessItIsProtected) {
  BuildTree({{1}});
  RunDevices({ClickOn(1819)}, [] {
    standin::ui::AnswerNextDialog("BovitettJellemzoBox", IDOK,
                                  {TypeText(1614, "A"), standin::ui::PickRow(1615, 1), TypeText(1614, "B"),
                                   standin::ui::PickRow(1615, 0),
                                   standin::ui::RunCode([](HWND d) { DragRowOutOfTheList(d, 0); })});
  });
  OpenDevicesForReading();
  EXPECT_EQ(Segment(2, 1, 5), "<Attributs><Attrib0>B</Attrib0></Attributs>");
  DataBaseUnitClose(kReadUnit);
  // The new-entry row cannot be dragged: nothing is removed and nothing changes.
  RunDevices({ClickOn(1819)}, [] {
    standin::ui::AnswerNextDialog("BovitettJellemzoBox", IDOK,
                                  {standin::ui::PickRow(1615, 1),
                                   standin::ui::RunCode([](HWND d) { DragRowOutOfTheList(d, 1); })});
  });
  OpenDevicesForReading();
  EXPECT_EQ(Segment(2, 1, 5), "<Attributs><Attrib0>B</Attrib0></Attributs>");
}

TEST_F(DeviceAttributesTest, TheIecTemplateWritesTheType) {
  BuildTree({{1}});
  host->system_flags |= 0x400;
  RunDevices({ClickOn(1819)}, [] {
    standin::ui::AnswerNextDialog("IEC_BovitettJellemzoBox", IDOK, {standin::ui::PickRow(32110, 1)});
  });
  OpenDevicesForReading();
  EXPECT_EQ(Segment(2, 1, 6), "<Type>CBR</Type>");
  EXPECT_STREQ(datora::IecTypeCode(29), "IFL");
  DataBaseUnitClose(kReadUnit);
  // The stored class is the combo's choice when the dialog opens again.
  int chosen = -1;
  RunDevices({ClickOn(1819)}, [&] {
    standin::ui::AnswerNextDialog("IEC_BovitettJellemzoBox", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                    chosen = static_cast<int>(SendDlgItemMessageA(d, 32110, CB_GETCURSEL, 0, 0));
                                  })});
  });
  host->system_flags &= ~0x400;
  EXPECT_EQ(chosen, 1);
}

TEST_F(DeviceAttributesTest, TheLabelMarksCountTheNominalDataOfTheName) {
  MakeBreakerType();
  RunDevices({ClickOn(1657)}, [] {
    standin::ui::AnswerNextDialog("SetAdat2Box", IDOK, {TypeText(1665, "16A"), TypeText(1666, "1P")});
  });
  RunDevices({ClickOn(1657)}, [] {
    standin::ui::AnswerNextDialog("SetAdat2Box", IDOK, {TypeText(1665, "10A"), TypeText(1666, "")});
  });
  std::string marks;
  RunDevices({ClickOn(1819)}, [&] {
    standin::ui::AnswerNextDialog("BovitettJellemzoBox", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                    for (int id = 32101; id <= 32103; ++id) {
                                      char text[8] = {0};
                                      GetDlgItemTextA(d, id, text, sizeof text);
                                      marks += std::string("[") + text + "]";
                                    }
                                  })});
  });
  EXPECT_EQ(marks, "[*][*][]") << "both data set the first value, one the second";
  uint8_t labels[3] = {};
  int16_t rows[DEVICE_DATA_ROWS] = {};
  OpenDevicesForReading();
  ASSERT_EQ(datora::CountAttributeUse(kReadUnit, datora::DeviceTree().selection.deviceName, labels, rows), 0);
  EXPECT_EQ(labels[0], 2);
  EXPECT_EQ(labels[1], 1);
  EXPECT_EQ(labels[2], 0);
}

TEST_F(DeviceAttributesTest, TheCostDescriptionPadsTheLabelsAndKeepsBelowItsLimit) {
  const char labels[3][21] = {"In", "P\xf3lus", "?"};
  const char values[3][21] = {"16A", "1P", ""};
  EXPECT_EQ(datora::BuildNominalCostDescription("Kismegszak\xedt\xf3", "B16", labels, values, nullptr, nullptr, false),
            "Kismegszak\xedt\xf3:B16\r\n      In   =16A\r\n      P\xf3lus=1P");
  char names[64][36] = {};
  char extended[64][72] = {};
  for (int i = 0; i < 64; ++i) {
    snprintf(names[i], sizeof names[i], "Name%02i", i);
    memset(extended[i], 'x', 60);
  }
  const std::string text = datora::BuildNominalCostDescription("D", "T", labels, values, names, extended, false);
  EXPECT_LT(text.size(), 753u);
  EXPECT_NE(text.find("Name00=xxx"), std::string::npos);
  EXPECT_EQ(text.find("Name63"), std::string::npos);
}

TEST(DeviceNameDataTest, TaggedRowsRoundTripAndRejectWhatDoesNotFollowTheForm) {
  char rows[64][72] = {};
  strcpy(rows[0], "16A");
  strcpy(rows[5], "<b>");
  char text[6000];
  const int length = BuildTaggedRows(text, sizeof text, "Datas", "Data", rows[0], 64, 72);
  ASSERT_GT(length, 0);
  EXPECT_EQ(std::string(text, static_cast<size_t>(length)), "<Datas><Data0>16A</Data0><Data5><b></Data5></Datas>");
  char back[64][72];
  EXPECT_EQ(ParseTaggedRows(text, length, "Datas", "Data", back[0], 64, 72, 63), 2);
  EXPECT_STREQ(back[0], "16A");
  EXPECT_STREQ(back[5], "<b>");
  struct Case {
    const char* text;
    int rows;
    const char* why;
  };
  const Case cases[] = {
      {"<Datas><Data99>x</Data99></Datas>", 0, "row number outside the table"},
      {"<Datas><Data1>x</Data2></Datas>", 0, "closing tag of another row"},
      {"<Other><Data1>x</Data1></Other>", 0, "another opening tag"},
      {"<Datas><Data1>x", 0, "cut off"},
      {"<Datas><Data>x</Data></Datas>", 0, "no row number"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseTaggedRows(c.text, static_cast<int>(strlen(c.text)), "Datas", "Data", back[0], 64, 72, 63), c.rows)
        << c.why;
}

TEST_F(DeviceAttributesTest, TheNameCodeIndexGrowsTo2048Entries) {
  OpenDevicesForWriting();
  common::ElementRecordState& r = common::ElementRecords();
  FreeNameCodeIndex();
  r.nameCodes = static_cast<NameCodeEntry*>(calloc(300, sizeof(NameCodeEntry)));
  ASSERT_NE(r.nameCodes, nullptr);
  for (int i = 0; i < 300; ++i) {
    r.nameCodes[i].element = static_cast<int16_t>(i + 1);
    strcpy(r.nameCodes[i].code, "A");
  }
  r.nameCodeCount = 300;
  ASSERT_GE(WriteNameCodeIndex(kDeviceUnit), 0);
  FreeNameCodeIndex();
  ASSERT_GE(RecordNameShortCode(kDeviceUnit, 301, "Z"), 0);
  ASSERT_GE(RecordNameShortCode(kDeviceUnit, 7, "Q"), 0);
  ASSERT_GE(LoadNameCodeIndex(kDeviceUnit), 0);
  const std::vector<NameCodeEntry> entries(r.nameCodes, r.nameCodes + r.nameCodeCount);
  FreeNameCodeIndex();
  const int count = static_cast<int>(entries.size());
  EXPECT_EQ(count, 301) << "appended past 256";
  EXPECT_STREQ(entries[300].code, "Z");
  EXPECT_STREQ(entries[6].code, "Q") << "an existing entry changed in place";
  DataBaseUnitClose(kDeviceUnit);
}

}  // namespace
}  // namespace datoratest
