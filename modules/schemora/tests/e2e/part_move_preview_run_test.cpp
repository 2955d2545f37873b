// A part move into an existing device, with the target dialog's structure previews, and a type
// change whose comparison finds a placed part without partner, in the stand-in host. "K3" of
// TYPE-B with its three parts (symbols 1, 2, 2) lies on page 2, "K1" of TYPE-B with its two parts
// and two material rows on page 1. In "SubDevicePartMovePart" the user names K1 as the target,
// looks at the moved device alone ("DeviceStructureBox") and at K1 with K3 appended as its
// sub-device ("DeviceSubPartStructureBox"), resting the pointer on a part cell of each, and
// confirms: K3's parts become K1's sub-device parts on every page, K3 leaves the plan. Then the
// type change check's comparison, where the user redirects a part with two possible partners, or
// finds OK greyed for a placed part left without one.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const std::string kPlan =
    FacilityRun({"SchemoraMakeDevicePage", "SchemoraMakeSecondDevicePage", "SchemoraMakeMoveTargetDevices"}) +
    "command 13005\n"
    "call Schemora.Dll SchemoraCurrentPage = 2\n";

// K3 moved whole (32102) into K1 through the target dialog, with both previews looked at on the way.
const char kMoveIntoK1[] =
    "command 10106\n"
    "click 50 220\n"
    "dialog KeszulekModositBox click 1627\n"
    "dialog DevicePartMove click 32102 click 1\n"
    "dialog SubDevicePartMovePart select 10408 0 text 1614 Q click 1621 click 1622 click 1\n"
    "dialog DeviceStructureBox hover 31001 shows 31101 \",20,21,22\" click 1\n"
    "dialog DeviceSubPartStructureBox hover 31002 shows 31101 \"Q/????,30,31,32\" shows 1906 \"LP-4020\" shows 1906 \"CS-M4\" click 1\n"
    "click 50 220\n"
    "escape\n"
    "command 1003\n"
    "command 31999\n";


class PartMovePreviewInTheHost : public HostRun {};

TEST_F(PartMovePreviewInTheHost, TheWholeDeviceMovesIntoAnExistingDeviceAfterBothPreviews) {
  // The previews: the moved device alone names its second part (connections 20..), the appended
  // sub-device its third with the prefix typed in the target dialog, and K1's two materials are
  // listed. After the move: K1 holds its two parts and K3's three as sub-device "Q", the cells of
  // page 2 name K1's parts 3 to 5, page 1 keeps K1's own, and K3 is gone from the store and the
  // group of "K".
  const int result = Run(std::string(kPlan) + kMoveIntoK1 +
                         "command 32106\n"
                         "call Schemora.Dll SchemoraModuleReady = 1\n"
                         "call Schemora.Dll SchemoraCurrentPage = 2\n"
                         "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x206\n"
                         "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x208\n"
                         "call Schemora.Dll SchemoraCellWord 1 30 5 = 0x20a\n"
                         "call Schemora.Dll SchemoraCellWord 1 31 5 = 0x20a\n"
                         "svg C:\\ZarvoWin32\\Tmp\\MovedIntoK1.svg display\n"
                         "command 13004\n"
                         "call Schemora.Dll SchemoraCurrentPage = 1\n"
                         "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x202\n"
                         "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x204\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 3 = 1\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string k1 = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_GE(k1.size(), 14609u);
  EXPECT_EQ(TextAt(k1, 6), "K1");
  EXPECT_EQ(TextAt(k1, 171), "TYPE-B");
  EXPECT_EQ(Int16At(k1, 27), 5) << "two own parts and three moved";
  EXPECT_EQ(Int16At(k1, 289), 2) << "the sub-device keeps K3's type";
  EXPECT_EQ(Int16At(k1, 485), 3);
  EXPECT_EQ(TextAt(k1, 5477), "Q") << "the prefix typed before the preview";
  for (const char* line : {"part 1 state 2", "part 2 state 2", "part 3 state 2", "part 4 state 2", "part 5 state 2"})
    EXPECT_NE(k1.find(line), std::string::npos) << line;
  EXPECT_NE(k1.find(" K1\n"), std::string::npos);
  EXPECT_EQ(k1.find(" K3\n"), std::string::npos) << "K3 left the group of K";
  const std::string sheet = ReadAll(root.Host("ZarvoWin32/Tmp/MovedIntoK1.svg"));
  EXPECT_NE(sheet.find("-K1"), std::string::npos);
  EXPECT_EQ(sheet.find("-K3"), std::string::npos);
}

// A type change through the check on the device under the pointer at (50, 220) of the current
// page: the type of row `row` picked, the question (the review "LookDeviceTypeChangeBox" of a new
// order, the check "CheckDeviceTypeChangeBox" of a placed part left without partner) answered to
// go on, then the comparison's steps.
std::string TypeChangeRun(int row, const std::string& comparison, const char* question = "LookDeviceTypeChangeBox") {
  return "command 10106\n"
         "click 50 220\n"
         "dialog KeszulekModositBox click 1106 click 1\n"
         "dialog KeszulekSelectBox select 1633 " + std::to_string(row) + " click 1\n"
         "dialog " + std::string(question) + " click 1\n"
         "dialog DeviceTypeChangeBox " + comparison + "\n"
         "click 50 220\n"
         "escape\n"
         "command 1003\n";
}

// K1's parts (symbols 1, 2) against TYPE-C (2, 1, 2): the part of symbol 2 could go to new part 1
// or 3, the part of symbol 1 goes to new part 2; both keep their cells, which then name the new
// part numbers given.
class TypeChangeComparisonInTheHost : public HostRun {
 protected:
  void ChangeK1(const std::string& comparison, int firstCell, int secondCell) {
    const std::string run =
        FacilityRun({"SchemoraMakeDevicePage", "SchemoraAddThreePartReversedType"}) +
        TypeChangeRun(2, comparison) +
        "call Schemora.Dll SchemoraCellWord 1 10 5 = " + std::to_string(firstCell) + "\n"
        "call Schemora.Dll SchemoraCellWord 1 20 5 = " + std::to_string(secondCell) + "\n"
        "command 31999\n"
        "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
        "dialog StrovanBox answer ok\n";
    ASSERT_EQ(Run(run), host::kExitOk) << err.str() << out.str();
    const std::string k1 = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
    EXPECT_EQ(TextAt(k1, 171), "TYPE-C");
    EXPECT_EQ(Int16At(k1, 27), 3);
  }
};

TEST_F(TypeChangeComparisonInTheHost, ThePairingTheCheckFoundIsKept) { ChangeK1("click 1", 0x204, 0x202); }

TEST_F(TypeChangeComparisonInTheHost, ARedirectedPairingGivesThePartTheOtherPartner) {
  // Row 1 (the part of symbol 2) selected, 32122, and new part 3 chosen in
  // "RedirectDeviceTypeChangeBox".
  ChangeK1("select 1662 1 click 32122 click 1\ndialog RedirectDeviceTypeChangeBox select 1663 2 click 1", 0x204, 0x206);
}

TEST_F(PartMovePreviewInTheHost, APlacedPartWithoutPartnerKeepsTheComparisonsOkGreyed) {
  // K3's three placed parts (symbols 1, 2, 2) against TYPE-A (1, 2): the second part of symbol 2
  // finds no partner, OK stays greyed, and Cancel leaves K3 of TYPE-B with its cells as they were.
  const int result = Run(std::string(kPlan) + TypeChangeRun(0, "greyed 1 click 2", "CheckDeviceTypeChangeBox") +
                         "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x602\n"
                         "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x604\n"
                         "call Schemora.Dll SchemoraCellWord 1 30 5 = 0x606\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 3 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string k3 = ReadAll(root.Host("ZarvoWin32/Tmp/Device3.dump"));
  EXPECT_EQ(TextAt(k3, 171), "TYPE-B");
  EXPECT_EQ(Int16At(k3, 41), 2);
  EXPECT_EQ(Int16At(k3, 27), 3);
  for (const char* line : {"part 1 state 2", "part 2 state 2", "part 3 state 2"})
    EXPECT_NE(k3.find(line), std::string::npos) << line;
}

}  // namespace
