// Field connections from the element dialog: the plain field connection (only the field in the
// cell, the two texts beside it, no record changed), the remembered texts, going over to a
// field that is the current one or cannot be opened, and linking with a partner in another field
// chosen from its list or pointed at.
#include "page_connect_fixture.h"
#include "pageconnect/field_connect.h"

namespace schemoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class FieldConnectTest : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    Element(20, 20, 0, 42);
    before = PageWireOf({Record(3, 20, 20, 42, "A")});
    StorePageWire(before);
    FieldConnect() = FieldConnectState();
  }
  // The element's dialog answered with its field button, then "LapMezoElhagyBox".
  int FieldFromElementDialog(INT_PTR answer, std::vector<standin::ui::ControlAction> steps) {
    standin::ui::AnswerNextDialog("LapKapcsolatBox", 0, {ClickOn(10202)});
    standin::ui::AnswerNextDialog("LapMezoElhagyBox", answer, steps);
    return EditPageConnectElement(20, 20, 1, 1);
  }
  std::vector<std::string> ConnectTexts() {
    std::vector<std::string> out;
    for (const TextRecord& t : Texts())
      if (t.graphic == kConnectTextFirst || t.graphic == kConnectTextSecond) out.push_back(t.text);
    return out;
  }
  // The element leads to field 2 (which has element 9 at (30, 20) on page 1): its field button,
  // the field dialog's go-over, then the link dialog in field 2 with the steps.
  int LinkInSecondField(std::vector<standin::ui::ControlAction> linkSteps) {
    MakeSecondField({Record(1, 30, 20, 9, "B")});
    Wire(20, 20) = 2;
    linkSteps.insert(linkSteps.begin(), RunCode([this](HWND) { listField = settings.current_field; }));
    standin::ui::AnswerNextDialog("LapKapcsolatBox", 0, {ClickOn(10202)});
    standin::ui::AnswerNextDialog("LapMezoElhagyBox", IDCANCEL, {ClickOn(22023)});
    standin::ui::AnswerNextDialog("MezoLapKijelolBox", 0, linkSteps);
    return EditPageConnectElement(20, 20, 1, 1);
  }
  // Both records and the source cell name each other; field 1's page 3 is shown again.
  void ExpectBothFieldsLinked() {
    EXPECT_EQ(settings.current_field, 1) << "back in the source field";
    EXPECT_EQ(plan.current_page, 3) << "on the source page";
    const PageConnectRecord source = StoredRecord(0), partner = StoredRecord(0, 2);
    EXPECT_EQ(source.target_field, 2);
    EXPECT_EQ(source.target_page, 1);
    EXPECT_EQ(source.target_column, 30);
    EXPECT_EQ(source.target_row, 20);
    EXPECT_EQ(source.partner_number, 9);
    EXPECT_EQ(partner.target_field, 1);
    EXPECT_EQ(partner.target_page, 3);
    EXPECT_EQ(partner.target_column, 20);
    EXPECT_EQ(partner.target_row, 20);
    EXPECT_EQ(partner.partner_number, 42);
    EXPECT_EQ(Wire(20, 20), 2u | (1u << 7) | (30u << 16) | (20u << 24)) << "the source cell targets the partner";
  }
  std::string before;
  int listField = 0;
};

TEST_F(FieldConnectTest, APlainFieldConnectionKeepsOnlyTheFieldAndItsTexts) {
  struct Case { uint32_t wire; uint32_t expectedWire, expectedKieg; const char* why; };
  const Case kCases[] = {
      {5u, 5u, (1u << 29) | (1u << 30), "field 5"},
      {2u | (1u << 7) | (4u << 16), 2u, (1u << 29) | (1u << 30) | (1u << 31), "field 130: bit 7 in LOG_Kieg bit 31"},
  };
  for (const Case& c : kCases) {
    Wire(20, 20) = c.wire;
    // The wire directions stay; the texts written before are there (bit 30).
    Kieg(20, 20) = (Kieg(20, 20) & (1u << 30)) | (c.wire == 5u ? 0x3u : 0x80000003u);
    EXPECT_EQ(FieldFromElementDialog(IDOK, {TypeText(1656, "=ME005"), TypeText(10202, "-K1:3")}), 1) << c.why;
    EXPECT_EQ(Wire(20, 20), c.expectedWire) << c.why;
    EXPECT_EQ(Kieg(20, 20), c.expectedKieg | 0x3u) << c.why;
    EXPECT_EQ(ConnectTexts(), (std::vector<std::string>{"=ME005", "-K1:3"})) << c.why;
  }
  EXPECT_EQ(PageWire(), before) << "no record changes";
  EXPECT_EQ(host->logical_page_state, 2);
}

TEST_F(FieldConnectTest, EmptyTextsTakeThoseOfTheLastConfirmedFieldConnection) {
  Wire(20, 20) = 5;
  FieldFromElementDialog(IDOK, {TypeText(1656, "FIRST"), TypeText(10202, "SECOND")});
  Element(30, 20, 0, 43);
  std::string first, second;
  standin::ui::AnswerNextDialog("LapMezoElhagyBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  char text[128] = {};
                                  GetDlgItemTextA(dialog, 1656, text, sizeof text);
                                  first = text;
                                  GetDlgItemTextA(dialog, 10202, text, sizeof text);
                                  second = text;
                                })});
  PageConnect().source.column = 30;
  PageConnect().source.row = 20;
  char none1[kConnectTextBytes] = {}, none2[kConnectTextBytes] = {};
  EXPECT_EQ(EditFieldConnection(none1, none2), 0);
  EXPECT_EQ(first, "FIRST");
  EXPECT_EQ(second, "SECOND");
  EXPECT_EQ(Wire(30, 20), 0u) << "cancelled: the element is left as it was";
}

TEST_F(FieldConnectTest, TheCurrentFieldIsRefusedAndTheDialogStaysOpen) {
  bool open = false;
  EXPECT_EQ(FieldFromElementDialog(IDCANCEL, {ClickOn(22023), RunCode([&](HWND dialog) {
                                                open = IsWindow(dialog) != 0;
                                              })}),
            1);
  EXPECT_EQ(Messages(), (std::vector<int>{130}));
  EXPECT_TRUE(open);
  EXPECT_EQ(Wire(20, 20), 0u);
}

TEST_F(FieldConnectTest, AFieldThatCannotBeOpenedLeavesTheSourceFieldOpen) {
  Wire(20, 20) = 7;  // field 7 does not exist
  FieldFromElementDialog(IDCANCEL, {ClickOn(22023)});
  EXPECT_EQ(settings.current_field, 1) << "back in the source field";
  EXPECT_EQ(plan.current_page, 3) << "on the source page";
  EXPECT_EQ(PageWire(), before) << "no record written";

  // A field that opens but cannot be written is named with the project.
  strcpy(common::Stores().fieldTable.field_ids[1], "ME002");
  ReportFieldNotWriteable(mainWindow, 2);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().numbers[2], 139);
  EXPECT_EQ(boxes.back().texts[0], "Proj - :ME002");
}

TEST_F(FieldConnectTest, APartnerFromTheOtherFieldsListLinksBothFieldsAndTheSourceFieldIsOpenAgain) {
  EXPECT_EQ(LinkInSecondField({ClickOn(10602), PickRow(1651, 0), ClickOn(IDOK)}), 1);
  EXPECT_EQ(listField, 2) << "the partner is chosen in field 2";
  ExpectBothFieldsLinked();
}

TEST_F(FieldConnectTest, PointingAtThePartnerInTheOtherFieldLinksBothFieldsAndTheSourceFieldIsOpenAgain) {
  EXPECT_EQ(LinkInSecondField({ClickOn(10601), ClickOn(IDOK)}), 0) << "the pointing runs: the pick does not restart";
  EXPECT_EQ(listField, 2) << "the partner is pointed at in field 2";
  EXPECT_EQ(settings.current_field, 2) << "field 2 stays open while the pointing runs";
  Element(30, 20, 0, 9);  // the partner on field 2's page shown
  Click(30, 20);
  ExpectBothFieldsLinked();
  EXPECT_EQ(PageConnect().runningCommand, kPickPageConnectCommand) << "the element pick is back";
}

}  // namespace
}  // namespace schemoratest
