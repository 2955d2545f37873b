// The plan-parts append command in the stand-in host: 13762 on the demo facility, SRC chosen with
// its field 1 and all its three pages, the bus-wire redirections confirmed, the cable set dialog
// left with Cancel, the copy put before the current page 1, the pre-copy report pictured and
// confirmed, the copy run under the progress box. Then the open field is read back from its store
// and files: four pages (SRC's three first, the field's own page moved to 4),
// the copied pages drawn and pictured, the saved state and the options for the next use.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/devices/device_records.h"
#include "host_run_fixture.h"
#include "records/logical_grid.h"

namespace {

using schemora_e2e::Exists;
using schemora_e2e::ReadAll;

const std::string kAppendDialogRun =
    schemora_e2e::kAppendSourceMade +
    "dialog PlanPartsAppendBox click 2018 click 1823 click 10034 click 22027 click 32102 click 1\n"
    "dialog ProjectSetForPlansAppendBox select 2006 \"SRC\" click 1\n"
    "dialog CLapKijelolBox click 2061 click 1\n"
    "dialog KorvezetekAtiranyitBox click 1\n"
    "dialog CableCopySetBox answer cancel\n"
    "dialog QuestionForKabelErBox paint 32102 C:\\ZarvoWin32\\Tmp\\AppendReport.svg click 1\n"
    "dialog PagesCopyGeneralasBox settle\n"
    "command 13762\n"
    "call Schemora.Dll SchemoraCurrentPage = 3\n"
    "call Schemora.Dll SchemoraAppendSourceState 0 0 = 1\n"
    "call Schemora.Dll SchemoraAppendSourceState 1 0 = 1\n"
    "svg C:\\ZarvoWin32\\Tmp\\AppendedPage3.svg display\n"
    "command 13004\n"
    "svg C:\\ZarvoWin32\\Tmp\\AppendedPage2.svg display\n"
    "command 13004\n"
    "svg C:\\ZarvoWin32\\Tmp\\AppendedPage1.svg display\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

const char kAppendTargetStore[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat";
constexpr int kAppendReadUnit = 31;

class PlanAppendDialogInTheHost : public schemora_e2e::HostRun {};

TEST_F(PlanAppendDialogInTheHost, SourcePagesOfAnotherFacilityAreInsertedBeforeTheCurrentPage) {
  ASSERT_EQ(Run(kAppendDialogRun), host::kExitOk) << err.str() << out.str();
  // The field's store: four pages, each with its logical page; the field's device kept.
  ASSERT_GE(DataBaseUnitOpen(kAppendReadUnit, kAppendTargetStore, 0), 0);
  int16_t counts[5] = {};
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(kAppendReadUnit, 0, 5, 2, counts, sizeof counts, &length), 0);
  EXPECT_EQ(counts[1], 4) << "SRC's three pages before the field's own";
  static DeviceWorkRecord w;
  memset(&w, 0, sizeof w);
  ASSERT_GE(DataBaseSegmensRead(kAppendReadUnit, DEVICE_LEVEL, 1, 1, &w, sizeof w, &length), 0);
  EXPECT_STREQ(w.designation, "K1");
  for (int page = 1; page <= 4; ++page)
    EXPECT_EQ(DataBaseCheck(kAppendReadUnit, kLogicalPageLevel, page), 0) << "the logical page of page " << page;
  DataBaseUnitClose(kAppendReadUnit);
  // The drawings of the copies written, nothing left staged beside them.
  for (int page = 1; page <= 4; ++page) {
    const std::string drawing = root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Aram_" + std::to_string(page) + ".Grf");
    EXPECT_FALSE(Exists(drawing + ".new")) << page;
  }
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/PageFiles.jrn")));
  // The report: the source facility and the closing question.
  const std::string report = ReadAll(root.Host("ZarvoWin32/Tmp/AppendReport.svg"));
  EXPECT_NE(report.find(">SRC<"), std::string::npos) << report.substr(0, 400);
  EXPECT_NE(report.find("Indulhat a m"), std::string::npos) << "the copy may start";
  // "AppendMod" kept for the next use.
  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(ini.find("AppendMod=1"), std::string::npos) << ini;
  // Page 2 of SRC (new page 2) carries the bus wire, the device and the cable mark: its picture
  // converts and is not blank.
  for (int page = 1; page <= 3; ++page) {
    const std::string svg = root.Host("ZarvoWin32/Tmp/AppendedPage" + std::to_string(page) + ".svg");
    ASSERT_TRUE(Exists(svg)) << page;
    const std::string png = svg + ".png";
    ASSERT_EQ(system(("rsvg-convert -o '" + png + "' '" + svg + "'").c_str()), 0) << "rsvg-convert of page " << page;
    EXPECT_GT(ReadAll(png).size(), 1000u) << "page " << page;
  }
  const std::string page2 = ReadAll(root.Host("ZarvoWin32/Tmp/AppendedPage2.svg"));
  EXPECT_NE(page2.find("<polyline"), std::string::npos) << "the copied page's drawing";
}

// The demo field given ten pages, page 4 made current, SRC's three pages inserted before it; the
// next use of the command shows the same source and pages.
const std::string kAppendTenPagesRun =
    FacilityRun({"SchemoraMakeAppendSource", "SchemoraMakeAppendTargetPages"}) +
    "command 13005\n"
    "command 13005\n"
    "command 13005\n"
    "call Schemora.Dll SchemoraCurrentPage = 4\n"
    "dialog PlanPartsAppendBox click 2018 click 1823 click 32102 click 1\n"
    "dialog ProjectSetForPlansAppendBox select 2006 \"SRC\" click 1\n"
    "dialog CLapKijelolBox click 2061 click 1\n"
    "dialog QuestionForKabelErBox click 1\n"
    "dialog PagesCopyGeneralasBox settle\n"
    "command 13762\n"
    "call Schemora.Dll SchemoraCurrentPage = 6\n"
    // The next use shows the source and the pages of the completed copy.
    "dialog PlanPartsAppendBox shows 2001 \"SRC\" shows 1851 \"1-3.lapok....\" click 2\n"
    "command 13762\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

TEST_F(PlanAppendDialogInTheHost, TheLaterPagesMoveUpWithTheirLinksAndDeviceParts) {
  ASSERT_EQ(Run(kAppendTenPagesRun), host::kExitOk) << err.str() << out.str();
  ASSERT_GE(DataBaseUnitOpen(kAppendReadUnit, kAppendTargetStore, 0), 0);
  int16_t counts[5] = {};
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(kAppendReadUnit, 0, 5, 2, counts, sizeof counts, &length), 0);
  EXPECT_EQ(counts[1], 13);
  // Old page p (1..10) is page p, or p + 3 from page 4 on; its link to old page p % 10 + 1 follows.
  const auto moved = [](int page) { return page >= 4 ? page + 3 : page; };
  const size_t cell = static_cast<size_t>(40 * kGridColumns + 70);
  for (int old = 1; old <= 10; ++old) {
    std::vector<uint32_t> wire(kGridCells, 0);
    ASSERT_GE(DataBaseSegmensRead(kAppendReadUnit, kLogicalPageLevel, moved(old), kSegmentWire, wire.data(), kPlaneBytes,
                                  &length),
              0);
    EXPECT_EQ(static_cast<int>((wire[cell] >> 7) & 0x1FF), moved(old % 10 + 1)) << "old page " << old;
  }
  // SRC's page 2 (new page 5) linked to its page 3, which is new page 6.
  std::vector<uint32_t> wire(kGridCells, 0);
  ASSERT_GE(DataBaseSegmensRead(kAppendReadUnit, kLogicalPageLevel, 5, kSegmentWire, wire.data(), kPlaneBytes, &length),
            0);
  EXPECT_EQ(static_cast<int>((wire[cell] >> 7) & 0x1FF), 6);
  // The device part of old page 5 is on page 8.
  static DevicePartTable parts;
  memset(&parts, 0, sizeof parts);
  ASSERT_GE(DataBaseSegmensRead(kAppendReadUnit, DEVICE_LEVEL, 1, 2, &parts, sizeof parts, &length), 0);
  EXPECT_EQ(parts.parts[0].pageNumber, 8);
  DataBaseUnitClose(kAppendReadUnit);
}

}  // namespace
