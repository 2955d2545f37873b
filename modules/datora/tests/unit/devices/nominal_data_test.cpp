// The nominal data of the device editor on a workspace store: a datum entered, copied, modified
// and deleted through the editor's buttons and what that leaves in the store (the element, its
// name and parent, the generated article code, the cost record, the life-flag stamp, the type's
// nominal list), the refusals of the entry dialogs, and the delete of a whole type.
#include <gtest/gtest.h>

#include <string.h>

#include "common/masterdata/element_records.h"
#include "devices/nominal_data.h"
#include "devices_fixture.h"
#include "shell/qualified_identity.h"

namespace datoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::SetCheckState;
using standin::ui::TypeText;

// The tests act through the editor's buttons inside RunDevices and afterwards open the store for
// reading, so an expectation checks what was saved and not what the editor still holds in memory.
class NominalDataTest : public DevicesFixture {
 protected:
  // Enters a datum for a type with two labels and no extended attribute; with such an attribute
  // the click opens "SetBov2Box" instead, and this answer would not fit.
  void AddDatum(const std::string& v1, const std::string& v2) {
    RunDevices({ClickOn(1657)}, [&] { AnswerNextDialog("SetAdat2Box", IDOK, {TypeText(1665, v1), TypeText(1666, v2)}); });
  }
  // The dialogs in the order they opened. "KeszulekBox" is left out so that a test can compare the
  // list with the entry dialogs alone; events pile up, so a test clears them after its
  // preparation.
  static std::vector<std::string> DialogsShown() {
    std::vector<std::string> names;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Dialog && e.name != "KeszulekBox") names.push_back(e.name);
    return names;
  }
  // Needs the store open for reading. The record starts zeroed and takes at most its own size, so
  // an absent or shorter segment leaves zeros in the rest and a longer one cannot overrun it.
  static CostDataRecord StoredCost(int element) {
    CostDataRecord cost = {};
    const std::string bytes = Segment(4, element, 3);
    memcpy(&cost, bytes.data(), std::min(bytes.size(), sizeof cost));
    return cost;
  }
};

TEST_F(NominalDataTest, ANewDatumGetsItsElementCodeCostRecordAndListEntry) {
  MakeBreakerType();
  // MakeBreakerType works in the editor too, so its events are dropped before the dialogs are
  // counted.
  standin::ui::ClearEvents();
  AddDatum("16A", "1P");
  EXPECT_EQ(DialogsShown(), std::vector<std::string>{"SetAdat2Box"});
  OpenDevicesForReading();
  EXPECT_EQ(StoredName(4, 1), "16A\t1P");
  // The parent is a two-byte number, low byte first: 1 is the type's element. The length is given
  // because the literal holds a zero byte.
  EXPECT_EQ(Segment(4, 1, 2), std::string("\x01\x00", 2));
  // Going through c_str() ends the comparison at the first zero, whatever fills the segment after
  // the code.
  EXPECT_EQ(std::string(Segment(4, 1, 1).c_str()), "X-D-00001");
  const CostDataRecord cost = StoredCost(1);
  EXPECT_STREQ(cost.tag, "CostData_V10.0");
  EXPECT_EQ(cost.flag, 1);
  // The description is built from the name, the type and one line for each label, the labels
  // padded so that the equal signs stand under each other.
  EXPECT_STREQ(cost.text, "Kismegszak\xedt\xf3:B16\r\n      In   =16A\r\n      P\xf3lus=1P");
  const std::string list = Segment(3, 1, 1);
  // A header of 18 bytes and one entry of 69 make 87.
  ASSERT_EQ(list.size(), 87u);
  EXPECT_EQ(list.substr(0, 18), std::string("NominalList_V10.0\0", 18));
  EXPECT_EQ(ListOf(3, 1, 69, 18), std::vector<std::string>{"1:16A\t1P"});
}

// A new datum's code is generated from its element number; in a manufacturer database with the
// maker's short code "ABC" (its identity record) the code carries it.
TEST_F(NominalDataTest, ANewDatumIsCodedWithItsElementAndTheMakersShortCode) {
  struct Case {
    int scope;
    const char* code;
  };
  // Both cases write the same identity record, so the scope alone decides between "D" and "ABC" in
  // the code.
  for (const Case& c : {Case{datascope::kScopeWorkspace, "X-D-00012"}, Case{datascope::kScopeQualified, "X-ABC-00012"}}) {
    SCOPED_TRACE(c.code);
    // The store has to be closed before its file can be deleted and created anew; without a new
    // store the second case would find element 12 taken by the first.
    DataBaseUnitClose(kDeviceUnit);
    ASSERT_TRUE(DeleteFileA(kDeviceStore));
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(kDeviceUnit, kDataFolder, "Keszulek", levels, common::kDeviceSignature), 0);
    DataBaseUnitClose(kDeviceUnit);
    // The saved state and the tree in memory go too, or the editor could start from a selection
    // that belongs to the deleted store.
    DeleteFileA(kDeviceState);
    datora::DeviceTree() = datora::DeviceTreeState();
    MakeBreakerType();
    // Elements 1 to 11 of the nominal level are taken (by another type's data).
    OpenDevicesForWriting();
    // With 1 to 11 occupied the new datum becomes element 12, which the code shows padded to five
    // digits: 00012.
    for (int e = 1; e <= 11; ++e) ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, e, 3), 0);
    datora::IdentityRecord identity = {};
    memcpy(identity.tag, "V10.0", 6);
    strcpy(identity.articlePrefix, "ABC");
    ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 0, 1, datora::kIdentitySegment, &identity, sizeof identity), 0);
    DataBaseUnitClose(kDeviceUnit);
    const int scope = datora::Scope();
    // The scope changes when the editor is already running and goes back before the run ends, so
    // the entry alone happens under the case's scope.
    RunDevices({RunCode([&](HWND) { datora::SetScope(c.scope, false); }), ClickOn(1657),
                RunCode([&](HWND) { datora::SetScope(scope, false); })},
               [] { AnswerNextDialog("SetAdat2Box", IDOK, {TypeText(1665, "16A"), TypeText(1666, "1P")}); });
    datora::SetScope(scope, false);
    OpenDevicesForReading();
    EXPECT_EQ(StoredName(4, 12), "16A\t1P");
    EXPECT_EQ(std::string(Segment(4, 12, 1).c_str()), c.code);
    // Closed within the loop because the next case deletes this file.
    DataBaseUnitClose(kReadUnit);
  }
}

// A name with an extended attribute takes the "SetBov" family; a device data value reads back as
// it was typed, so the edit takes no more than the 63 characters the readers give back (mended).
TEST_F(NominalDataTest, ExtendedDataReadBackAsTyped) {
  MakeBreakerType();
  // Gives the name its extended attribute first; that is what makes the next entry open the dialog
  // with field 32103.
  RunDevices({ClickOn(1819)}, [] { AnswerNextDialog("BovitettJellemzoBox", IDOK, {TypeText(1614, "Gy\xe1rt\xf3")}); });
  std::string shown;
  standin::ui::ClearEvents();
  RunDevices({ClickOn(1657)}, [&] {
    // Seventy characters are typed and the field is read before OK, so `shown` is what the edit
    // accepted: 63 of them.
    AnswerNextDialog("SetBov2Box", IDOK, {TypeText(1665, "16A"), TypeText(1666, "1P"), TypeText(32103, std::string(70, 'w')),
                                          RunCode([&](HWND d) { shown = Text(d, 32103); })});
  });
  EXPECT_EQ(DialogsShown(), std::vector<std::string>{"SetBov2Box"});
  OpenDevicesForReading();
  static char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES];
  // The result of the read below is not checked; zeroed rows make a failed read show up as an
  // empty value in the comparison.
  memset(values, 0, sizeof values);
  ReadExtendedNominalData(kReadUnit, 1, values);
  EXPECT_EQ(shown, std::string(63, 'w'));
  EXPECT_EQ(std::string(values[0]), shown) << "the value typed is the value read back";
  // The extended value stays out of the element's name, which is still made of the two label
  // values.
  EXPECT_EQ(StoredName(4, 1), "16A\t1P");
}

TEST_F(NominalDataTest, ANameWithoutLabelsOpensNoEntryDialog) {
  MakeBreakerType(nullptr, nullptr);
  standin::ui::ClearEvents();
  hubrix_double::Reset();
  // The button is enabled by the test itself, so the click reaches its handler whatever state the
  // editor gave it, and the handler's own refusal is what gets tested.
  RunDevices({RunCode([](HWND d) { EnableWindow(GetDlgItem(d, 1657), TRUE); }), ClickOn(1657)});
  EXPECT_TRUE(DialogsShown().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#209 Kismegszak\xedt\xf3"});
  OpenDevicesForReading();
  EXPECT_FALSE(Exists(4, 1));
}

// The first character of each value becomes a question mark, 10A to ?0A and 3P to ?P, so a copy
// accepted as offered does not repeat the values of its original.
TEST_F(NominalDataTest, ACopyStartsFromTheCurrentValuesWithAQuestionMarkAndKeepsTheCost) {
  MakeBreakerType();
  AddDatum("10A", "3P");
  std::string first, second;
  RunDevices({ClickOn(1661)}, [&] {
    // Nothing is typed: the two fields are read as the dialog offers them and then accepted.
    AnswerNextDialog("SetAdat2Box", IDOK, {RunCode([&](HWND d) {
                       first = Text(d, 1665);
                       second = Text(d, 1666);
                     })});
  });
  EXPECT_EQ(first, "?0A");
  EXPECT_EQ(second, "?P");
  OpenDevicesForReading();
  EXPECT_EQ(StoredName(4, 2), "?0A\t?P");
  EXPECT_EQ(Segment(4, 2, 2), std::string("\x01\x00", 2));
  // The description therefore still speaks of 10A and 3P although the copy is named ?0A and ?P.
  EXPECT_STREQ(StoredCost(2).text, StoredCost(1).text) << "the cost record is the copied one";
  EXPECT_EQ(ListOf(3, 1, 69, 18), (std::vector<std::string>{"1:10A\t3P", "2:?0A\t?P"}));
}

TEST_F(NominalDataTest, TheEntryDialogRefusesAnEmptyFirstValueAndASiblingsValues) {
  MakeBreakerType();
  AddDatum("10A", "3P");
  AddDatum("16A", "3P");
  struct Case {
    std::string typed;
    std::string box;
  };
  // An empty first value brings message 210 with no text after it; 10A with 3P are the values of
  // the first datum, so message 203 names them.
  const Case cases[] = {{"", "#210 "}, {"10A", "#203 10A\t3P"}};
  for (const Case& c : cases) {
    hubrix_double::Reset();
    bool stayed = false;
    RunDevices({ClickOn(1657)}, [&] {
      // OK is pressed as a step and must be refused; the closing IDCANCEL then ends the dialog,
      // which would otherwise stay open. Visibility is read between the two.
      AnswerNextDialog("SetAdat2Box", IDCANCEL,
                       {TypeText(1665, c.typed), TypeText(1666, "3P"), ClickOn(IDOK),
                        RunCode([&](HWND d) { stayed = IsWindow(d) && IsWindowVisible(d); })});
    });
    EXPECT_TRUE(stayed) << c.typed;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.typed;
  }
  // The modified datum's own values are not a sibling's.
  hubrix_double::Reset();
  RunDevices({ClickOn(1658)}, [] { AnswerNextDialog("SetAdat2BoxLife", IDOK, {}); });
  EXPECT_TRUE(BoxTexts().empty());
  OpenDevicesForReading();
  // Elements 1 and 2 are the two data entered above; a third would mean that a refused entry was
  // stored after all.
  EXPECT_FALSE(Exists(4, 3));
}

TEST_F(NominalDataTest, ModifyWritesTheStampOnlyForChangedFlagsAndRegeneratesOnlyGeneratedCodes) {
  MakeBreakerType();
  // Two modifications of the same datum follow: the first leaves the flags alone and types a code,
  // the second changes a flag and types a code beginning with "X-".
  AddDatum("16A", "1P");
  // Unchanged flags and a typed code.
  RunDevices({TypeText(1221, "M-12"), ClickOn(1658)}, [] { AnswerNextDialog("SetAdat2BoxLife", IDOK, {}); });
  OpenDevicesForReading();
  EXPECT_TRUE(Segment(4, 1, 9).empty()) << "no stamp record for unchanged flags";
  EXPECT_EQ(std::string(Segment(4, 1, 1).c_str()), "M-12");
  // The reading unit is closed before the editor works on the store again.
  DataBaseUnitClose(kReadUnit);
  // Changed flags, and a code that looks generated.
  RunDevices({TypeText(1221, "X-Q"), ClickOn(1658)},
             [] { AnswerNextDialog("SetAdat2BoxLife", IDOK, {SetCheckState(32101, BST_CHECKED)}); });
  OpenDevicesForReading();
  const std::string stamp = Segment(4, 1, 9);
  // The flags are the four bytes at offset 6 of the 58-byte stamp; the check box 32101 alone gives
  // the value 4.
  ASSERT_EQ(stamp.size(), 58u);
  int32_t flags = 0;
  memcpy(&flags, stamp.data() + 6, 4);
  EXPECT_EQ(flags, 4);
  // "X-Q" was replaced by the code generated for element 1, while "M-12" above was kept.
  EXPECT_EQ(std::string(Segment(4, 1, 1).c_str()), "X-D-00001");
  const std::string list = Segment(3, 1, 1);
  ASSERT_EQ(list.size(), 87u);
  // Past the 18-byte header, the flags stand 65 bytes into the entry and are its last four: 65 + 4
  // = 69.
  memcpy(&flags, list.data() + 18 + 65, 4);
  EXPECT_EQ(flags, 4) << "the list entry carries the new flags";
}

TEST_F(NominalDataTest, ModifyKeepsTheCostRecordAndRebuildsOnlyItsDescription) {
  MakeBreakerType();
  AddDatum("16A", "1P");
  OpenDevicesForWriting();
  // The read fills the shared record that the write below stores, so the fields not set here keep
  // what the entry gave them.
  ASSERT_GE(ReadCostData(kDeviceUnit, 4, 1, 3), 0);
  CostDataRecord& cost = common::ElementRecords().cost;
  cost.values[0] = 100.0;
  strcpy(cost.text, "old text");
  cost.lineValues[0] = 2;
  cost.lineValues[1] = 1;
  strcpy(cost.lineCodes[0], "A-1");
  strcpy(cost.lineCodes[1], "A-2");
  ASSERT_GE(WriteCostData(kDeviceUnit, 4, 1, 3), 0);
  DataBaseUnitClose(kDeviceUnit);

  // Just the first value is retyped; the second keeps the 1P the dialog offers, as the rebuilt
  // description shows.
  RunDevices({ClickOn(1658)}, [] { AnswerNextDialog("SetAdat2BoxLife", IDOK, {TypeText(1665, "20A")}); });
  OpenDevicesForReading();
  const CostDataRecord kept = StoredCost(1);
  EXPECT_EQ(kept.flag, 1);
  EXPECT_EQ(kept.values[0], 100.0);
  EXPECT_EQ(kept.lineValues[0], 2.0);
  EXPECT_EQ(kept.lineValues[1], 1.0);
  EXPECT_STREQ(kept.lineCodes[1], "A-2");
  EXPECT_STREQ(kept.text, "Kismegszak\xedt\xf3:B16\r\n      In   =20A\r\n      P\xf3lus=1P");
  EXPECT_EQ(StoredName(4, 1), "20A\t1P");
}

TEST_F(NominalDataTest, WithTwoLabelsTheThirdValueOfAModifiedDatumIsEmpty) {
  MakeBreakerType();
  AddDatum("16A", "1P");
  // Starts as a text the editor should not give, so the test fails if the step that reads the
  // value does not run.
  std::string third = "-";
  RunDevices({ClickOn(1658), RunCode([&](HWND) { third = datora::DeviceTree().selection.values[2]; })},
             [] { AnswerNextDialog("SetAdat2BoxLife", IDOK, {}); });
  EXPECT_EQ(third, "");
}

TEST_F(NominalDataTest, DeletingTheOnlyDatumLeavesAnEmptyListAndNoCurrentDatum) {
  MakeBreakerType();
  AddDatum("16A", "1P");
  int current = 0;
  // The selection is read while the editor is still running, right after the delete; starting from
  // 0 makes the -1 a value really read.
  RunDevices({ClickOn(1660), RunCode([&](HWND) { current = datora::DeviceTree().selection.nominal; })},
             [] { standin::ui::AnswerNextBox(IDYES); });
  EXPECT_EQ(current, -1);
  OpenDevicesForReading();
  EXPECT_FALSE(Exists(4, 1));
  // The list segment itself remains, as a bare header without entries.
  EXPECT_EQ(Segment(3, 1, 1).size(), 18u);
}

TEST_F(NominalDataTest, DeletingATypeAsksFirstAndTakesItsNominalDataWithIt) {
  MakeBreakerType();
  AddDatum("10A", "1P");
  AddDatum("16A", "1P");
  // No: nothing goes.
  hubrix_double::Reset();
  // The box is answered No first, on the same data that the second run deletes.
  RunDevices({ClickOn(1637)}, [] { standin::ui::AnswerNextBox(IDNO); });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#107 K\xe9sz\xfcl\xe9k t\xedpus= 'B16' !\n"});
  OpenDevicesForReading();
  EXPECT_TRUE(Exists(3, 1));
  DataBaseUnitClose(kReadUnit);

  RunDevices({ClickOn(1637)}, [] { standin::ui::AnswerNextBox(IDYES); });
  OpenDevicesForReading();
  EXPECT_FALSE(Exists(3, 1));
  // Both data under the type go with it, not just the current one.
  EXPECT_FALSE(Exists(4, 1));
  EXPECT_FALSE(Exists(4, 2));
  // 15 bytes are the header of the list kept with the name, one level above the type.
  EXPECT_EQ(Segment(2, 1, 1).size(), 15u) << "the name's type list is empty";
}

}  // namespace
}  // namespace datoratest
