// The pages of field 1 chosen and its plans numbered in the stand-in host, as the demo does: the
// documentation module on the documentation facility with the current field as its scope (23002);
// 29003 opens the field's plans dialog "MezoTervBox", where every circuit page (29031) and every
// single-line page (29050) is chosen and 29401 numbers the plans in "PlanNumberBox" (common part
// "MINTA S ", unique part of the circuit plans "E 101") behind "PlanNumberGenBox"; OK saves the
// choice in the field's "Selected.Inf".
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/titleblock/stamp_data.h"
#include "libs/pageoutput/page_selection.h"
#include "testsupport/host_script.h"

namespace {

const char kChoiceAndNumbering[] =
    "dialog ApplDialogBoxLog click 23002 click 29003 answer ok\n"
    "dialog MezoTervBox click 29031 click 29050 click 29401 answer ok\n"
    "dialog PlanNumberBox text 12001 \"MINTA S \" text 32312 \"E 101\" answer ok\n"
    "dialog PlanNumberGenBox settle\n"
    "command 32102\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Selected.Inf\n";

constexpr char kChoiceFile[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Selected.Inf";

std::string StoredChoice(int level, int element, int segment) {
  std::string bytes(128, '\0');
  if (DataBaseUnitOpen(9, kChoiceFile, 0) < 0) return std::string();
  int length = 0;
  if (DataBaseSegmensRead(9, level, element, segment, &bytes[0], static_cast<int>(bytes.size()), &length) < 0)
    length = 0;
  DataBaseUnitClose(9);
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

pageoutput::PageSelectionRecord StoredList(int level, int element, int segment) {
  pageoutput::PageSelectionRecord r;
  memset(&r, 0, sizeof r);
  const std::string bytes = StoredChoice(level, element, segment);
  if (bytes.size() == sizeof r) memcpy(&r, bytes.data(), sizeof r);
  return r;
}

TEST(PageChoiceInTheHost, TheFieldsChosenPagesAreSavedAndItsCircuitPlanNumbered) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Docuvane.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, std::string("clock 2024-02-12 10:00:00\n"
                                                           "strict on\n"
                                                           "start\n"
                                                           "call SchemoraFacility.Dll SchemoraMakeDocumentFacility = 0\n"
                                                           "stop\n"
                                                           "start\n") +
                                                   kChoiceAndNumbering + "dialog StrovanBox answer ok\n"));
  const pageoutput::PageSelectionRecord circuit = StoredList(0, 1, 3);
  EXPECT_EQ(circuit.head.state, pageoutput::kSelectionAll);
  EXPECT_EQ(circuit.head.pageCount, 2);
  EXPECT_EQ(circuit.head.selectedCount, 2);
  const pageoutput::PageSelectionRecord single = StoredList(0, 1, 6);
  EXPECT_EQ(single.head.state, pageoutput::kSelectionAll);
  EXPECT_EQ(single.head.pageCount, 1);
  EXPECT_EQ(StoredList(1, 1, 1).head.selectedCount, 0) << "the place's layout pages stay unchosen";
  const std::string totals = StoredChoice(0, 1, 1);
  ASSERT_EQ(totals.size(), sizeof(pageoutput::PageSelectionTotals));
  pageoutput::PageSelectionTotals t;
  memcpy(&t, totals.data(), sizeof t);
  EXPECT_EQ(t.state, pageoutput::kSelectionSome);
  // The cover page, the two circuit pages, the single-line page and the place's layout page; all
  // but the layout page chosen (29031 takes the cover pages with the circuit pages).
  EXPECT_EQ(t.pageTotal, 5);
  EXPECT_EQ(t.selectedTotal, 4);
  EXPECT_EQ(StoredList(0, 1, 2).head.selectedCount, 1) << "the cover page";
  // The circuit plan's stamp data in the field store.
  ASSERT_GE(DataBaseUnitOpen(9, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0), 0);
  PlanStampData stamp;
  memset(&stamp, 0, sizeof stamp);
  int length = 0;
  DataBaseSegmensRead(9, 0, 5, 1, &stamp, sizeof stamp, &length);
  DataBaseUnitClose(9);
  EXPECT_STREQ(stamp.drawing_number, "MINTA S E 101");
}

}  // namespace
