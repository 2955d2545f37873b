// Linking a page connection element with one on another page, in the stand-in host: on a field
// whose page connection file lists an element on page 2, a wire from the junction point of page 1
// to a free cell makes an element there; its dialog (10111) is answered with "connect", the link
// dialog with the connection list that links directly and the page-2 element's row. Both cells
// then target each other and both records of "PageWire.Inf" carry the new targets.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class PageLinkInTheHost : public HostRun {};

struct Record {
  int own, page, column, row, partner, field, targetPage, targetColumn, targetRow;
};
Record RecordAt(const std::string& file, size_t index) {
  const unsigned char* r = reinterpret_cast<const unsigned char*>(file.data()) + 53 + index * 240;
  auto i16 = [&](int at) { return static_cast<int>(static_cast<int16_t>(r[at] | (r[at + 1] << 8))); };
  return {i16(0), i16(3), r[5], r[6], i16(7), r[9], i16(10), r[12], r[13]};
}

// The facility with its two pages, the module loaded on page 1, and a wire from the junction point
// (40, 30) down to the free cell (40, 40), clicked twice: its open end becomes a page connection
// element.
const std::string kElementMade = std::string(
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "call SchemoraFacility.Dll SchemoraMakePageLinkPages = 0\n"
    "stop\n"
    "start\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n") +
    kWireToElement;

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
  const Record listed = RecordAt(file, 0), added = RecordAt(file, 1);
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
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 2 40 40 = 0x14140101\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "call Schemora.Dll SchemoraCellWord 2 40 40 = 0x14140101\n"
      "command 13005\n"
      "call Schemora.Dll SchemoraCellWord 2 20 20 = 0x28280081\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/PageWire.Inf"));
  ASSERT_EQ(file.size(), 53u + 2 * 240u);
  EXPECT_EQ(RecordAt(file, 0).targetPage, 1);
  EXPECT_EQ(RecordAt(file, 1).targetPage, 2);
}

}  // namespace
