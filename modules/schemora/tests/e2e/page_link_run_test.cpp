// Linking a page connection element with one on another page, in the stand-in host: on a field
// whose page connection file lists an element on page 2, a wire from the junction point of page 1
// to a free cell makes an element there; its dialog (10111) is answered with "connect", the link
// dialog with the connection list that links directly and the page-2 element's row. Both cells
// then target each other and both records of "PageWire.Inf" carry the new targets.
#include <stdio.h>
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class PageLinkInTheHost : public HostRun {};

// The facility with its two pages, the module loaded on page 1, and a wire from the junction point
// (40, 30) down to the free cell (40, 40), clicked twice: its open end becomes a page connection
// element.
const std::string kElementMade = FacilityRun({"SchemoraMakePageLinkPages"}) + kWireToElement;

// The page-1 element at (40, 40) linked with the page-2 element at (20, 20): so before and after the
// page is saved and the module unloaded and loaded again.
const std::string kLinkedThroughTheReload =
    "call Schemora.Dll SchemoraCellWord 2 40 40 = 0x14140101\n"
    "command 1003\n"
    "command 31999\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "call Schemora.Dll SchemoraCellWord 2 40 40 = 0x14140101\n";

TEST_F(PageLinkInTheHost, AnElementLinkedToTheListedElementOfPage2TargetsItAndBothRecordsFollow) {
  const int result = Run(
      std::string(kElementMade) +
      "call Schemora.Dll SchemoraCellWord 1 40 40 = 0x3fa\n"
      "command 10111\n"
      "click 200 45\n"
      "dialog LapKapcsolatBox answer 1\n"
      "dialog MezoLapKijelolBox click 10602 select 1651 0 answer ok\n"
      "click 200 45\n"
      "escape\n"
      // Field 1, page 2, column 20, row 20 in LOG_Wire of the new element.
      "call Schemora.Dll SchemoraCellWord 2 40 40 = 0x14140101\n"
      "call Schemora.Dll SchemoraCurrentPage = 1\n"
      "command 1003\n"
      "command 13005\n"
      "call Schemora.Dll SchemoraCurrentPage = 2\n"
      // Field 1, page 1, column 40, row 40 in the page-2 element.
      "call Schemora.Dll SchemoraCellWord 2 20 20 = 0x28280081\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/PageWire.Inf"));
  ASSERT_EQ(file.size(), 53u + 2 * 240u) << "the new element's record is appended";
  const PageConnectFileRecord listed = PageConnectRecordAt(file, 0), added = PageConnectRecordAt(file, 1);
  EXPECT_EQ(listed.page, 2);
  EXPECT_EQ(listed.own, 7);
  EXPECT_EQ(listed.field, 1);
  EXPECT_EQ(listed.targetPage, 1);
  EXPECT_EQ(listed.targetColumn, 40);
  EXPECT_EQ(listed.targetRow, 40);
  EXPECT_EQ(added.page, 1);
  EXPECT_EQ(added.column, 40);
  EXPECT_EQ(added.row, 40);
  EXPECT_EQ(added.field, 1);
  EXPECT_EQ(added.targetPage, 2);
  EXPECT_EQ(added.targetColumn, 20);
  EXPECT_EQ(added.targetRow, 20);
  EXPECT_EQ(added.partner, 7) << "the partner's number from the list";
  EXPECT_EQ(std::string(file.data() + 53 + 176), "X2") << "the listed record keeps its name";
}

// By pointing: the page list of the link dialog chooses page 2, which the module shows; the user
// points at the element there (cell (20, 20), sheet point (100, 145)). Page 2 is saved with its
// link before page 1 comes back, so the module unloaded and loaded again still finds both links.
TEST_F(PageLinkInTheHost, PointingAtThePartnerOnPage2SavesItsPageBeforeTheSourcePageComesBack) {
  const int result = Run(
      std::string(kElementMade) +
      "command 1003\n"
      "command 10111\n"
      "click 200 45\n"
      "dialog LapKapcsolatBox answer 1\n"
      "dialog MezoLapKijelolBox click 10600 select 1652 1 answer ok\n"
      "click 200 45\n"
      "call Schemora.Dll SchemoraCurrentPage = 2\n"
      "click 100 145\n"
      "click 100 145\n"
      "call Schemora.Dll SchemoraCurrentPage = 1\n"
      "escape\n" +
      kLinkedThroughTheReload +
      "command 13005\n"
      "call Schemora.Dll SchemoraCellWord 2 20 20 = 0x28280081\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/PageWire.Inf"));
  ASSERT_EQ(file.size(), 53u + 2 * 240u);
  EXPECT_EQ(PageConnectRecordAt(file, 0).targetPage, 1);
  EXPECT_EQ(PageConnectRecordAt(file, 1).targetPage, 2);
}

// The connection list finds no connection file (a field that was never analysed): it says so and
// lists nothing, which leaves OK disabled; the page list chosen after it confirms its page all the
// same, and pointing at the element on page 2 links the two. The page list shows the current page
// again: the wire and its element, drawn but not saved yet, are saved with it, not read over.
TEST_F(PageLinkInTheHost, ThePageListChosenAfterAnEmptyConnectionListStillConfirmsItsPage) {
  ASSERT_EQ(Run("clock 2024-02-12 10:00:00\n"
                "strict on\n"
                "start\n"
                "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                "call SchemoraFacility.Dll SchemoraMakePageLinkPages = 0\n"),
            host::kExitOk)
      << err.str() << out.str();
  ASSERT_EQ(remove(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/PageWire.Inf").c_str()), 0);
  const int result = Run(
      "clock 2024-02-12 10:00:00\n"
      "strict on\n"
      "start\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n" +
      kWireToElement +
      "command 10111\n"
      "click 200 45\n"
      "dialog LapKapcsolatBox answer 1\n"
      "dialog MezoLapKijelolBox click 10602 click 10600 select 1652 1 answer ok\n"
      "dialog StrovanBox answer ok\n"
      "click 200 45\n"
      "click 100 145\n"
      "click 100 145\n"
      "escape\n" +
      kLinkedThroughTheReload +
      "call Schemora.Dll SchemoraCellWord 1 40 40 = 0x3fa\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  EXPECT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
