// The connection row of a terminal read from the field's "Conection" list: the count of the
// terminal's connection records, the selection left for the terminal-connection sub-dialog (with
// the slot at the terminal's cell), and a strip that other work had loaded kept.
#include <gtest/gtest.h>

#include <commctrl.h>
#include <string.h>

#include <vector>

#include "../terminals/strip_work_fixture.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/list_files.h"
#include "elementtool/connect_point_lines.h"
#include "terminals/strip_work.h"
#include "list_rows.h"
#include "numbered_texts.h"

namespace schemoratest {
namespace {

class ConnectPointRecords : public StripWorkFixture {
 protected:
  void SetUp() override {
    StripWorkFixture::SetUp();
    NumberedTexts::SetShared(100, 520);
    host->text_table = texts_.HostTable();
    list_ = MakeTwoColumnList();
  }
  void TearDown() override {
    DestroyWindow(list_);
    host->text_table = nullptr;
    StripWorkFixture::TearDown();
  }
  NumberedTexts texts_;
  HWND list_ = nullptr;
};

TEST_F(ConnectPointRecords, TheTerminalsConnectionsAndItsSelection) {
  OpenUnits();
  std::vector<TerminalConnectRecord> records(10);
  for (TerminalConnectRecord& r : records) memset(&r, 0, sizeof r);
  records[6].kind = 1;
  records[6].connections = 2;
  // Its wire ends: slot 0 at the terminal's cell on another page, slots 1 and 3 at it on this one.
  plan.current_page = 4;
  termrec::SetEnd(records[6], 0, 0, 3, 12, 12);
  termrec::SetEnd(records[6], 0, 1, 4, 13, 12);
  termrec::SetEnd(records[6], 0, 2, 4, 12, 12);
  termrec::SetEnd(records[6], 0, 3, 4, 12, 12);
  StoreStrip(1, records);
  DataBaseUnitClose(10);
  DataBaseUnitClose(13);
  unitsOpen = false;
  // Strip 1 of place 1 as other work left it loaded.
  TerminalStripBuffer& loaded = common::StripBuffer();
  memset(&loaded, 0, sizeof loaded);
  loaded.header.count = 1;

  Halo(12, 12) = 1u << 16;
  Leir(12, 12) = (2u << 3) | (7u << 8);
  ListControlDesc desc{};
  schemora::FillConnectPointAttributes(list_, desc, 12, 12);
  const std::vector<ListRow> rows = ReadListRows(list_);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().label, "T469");
  EXPECT_EQ(rows.back().value, "2. T468");
  EXPECT_EQ(rows.back().flags, 0x4010001u);
  const schemora::TerminalConnectSelection& s = schemora::TerminalConnectSelected();
  EXPECT_EQ(s.place, 1);
  EXPECT_EQ(s.strip, 1);
  EXPECT_EQ(s.terminal, 6);
  EXPECT_EQ(s.offset, 10);
  EXPECT_EQ(s.slot, 2) << "the first slot at the terminal's cell of this page";
  EXPECT_EQ(loaded.header.count, 1) << "the loaded strip is put back";
}

}  // namespace
}  // namespace schemoratest
