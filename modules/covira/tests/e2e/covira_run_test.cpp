// The cover-page module in the stand-in host with the real central library, on the facility the
// facility library makes: the user picks "cover pages" (32105), the module shows the field's cover
// pages (plan kind 1) with the single-line code (libs/singleline), and its exit keeps the cover
// page it showed in the field's plan state and the number of cover pages as the field's
// page-number offset in the project store; its contents command keeps the plan-kind choice.
#include <gtest/gtest.h>

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "modules/linova/tests/e2e/linova_host_fixture.h"
#include "records/project_settings_record.h"
#include "testsupport/host_script.h"

namespace {

int16_t ShortAt(const std::string& bytes, size_t at) {
  int16_t v = 0;
  if (bytes.size() >= at + 2) memcpy(&v, bytes.data() + at, 2);
  return v;
}

constexpr char kFacility[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "stop\n";

// The demo facility with two cover pages and a circuit page.
constexpr char kCoverFacility[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeCoverFacility = 0\n"
    "stop\n";

// A run with the cover pages open.
const std::string kCoverPages =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "command 32105\n";

// The single-line module's run setting (the same sources), with the cover-page module there too.
class CoviraInTheHost : public linova_e2e::LinovaHostRun {
 protected:
  void SetUp() override {
    linova_e2e::LinovaHostRun::SetUp();
    if (!IsSkipped() && !testsupport::MissingHostLibrary({"Covira.Dll"}).empty()) GTEST_SKIP() << "Covira.Dll is not built";
  }
  std::string PlanState() { return root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Sta"); }
  // Field 1's entry of the page-number offsets (L1 E1 S5 of the project store), -1 when unread.
  int FieldOneOffset() {
    if (DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.Let", 0) < 0) return -1;
    int16_t offsets[255] = {0};
    int length = 0;
    const bool read = DataBaseSegmensRead(31, 1, 1, 5, offsets, sizeof offsets, &length) >= 0;
    DataBaseUnitClose(31);
    return read && length >= 2 ? offsets[0] : -1;
  }
  // The five page counts of L0 E5 S2 of field 1's store (the cover pages first).
  bool CoverCounts(int16_t counts[5]) {
    if (DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0) < 0) return false;
    int length = 0;
    const bool read = DataBaseSegmensRead(31, 0, 5, 2, counts, 5 * sizeof(int16_t), &length) >= 0;
    DataBaseUnitClose(31);
    return read && length == 10;
  }
  // A segment of an element of level 0 of field 1's store ("<none>" when unread).
  std::string ElementSegment(int element, int segment) {
    if (DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0) < 0) return "<none>";
    char bytes[4096] = {0};
    int length = 0;
    const bool read = DataBaseSegmensRead(31, 0, element, segment, bytes, sizeof bytes, &length) >= 0;
    DataBaseUnitClose(31);
    return read ? std::string(bytes, static_cast<size_t>(length)) : "<none>";
  }
  bool WriteCounts(const int16_t counts[5]) {
    if (DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 1) < 0) return false;
    int segments = 0;
    DataBaseGetSegmens(31, 0, 5, &segments, nullptr, 0);
    if (segments < 2) DataBaseSetSegmens(31, 0, 5, 2);
    const bool written = DataBaseSegmensWrite(31, 0, 5, 2, counts, 5 * sizeof(int16_t)) >= 0;
    DataBaseUnitClose(31);
    return written;
  }
  // The five choice fields of the project's stored settings (empty when unread).
  std::string StoredChoice() {
    const std::string stored = root.ReadFile("ZarvoWin32/Projects/Demo.All/Demo.Sta");
    if (stored.size() != sizeof(ProjectSettingsRecord)) return std::string();
    std::string ons;
    for (size_t at = offsetof(ProjectSettingsRecord, contents_all); at <= offsetof(ProjectSettingsRecord, contents_kind4_pages);
         at += 4) {
      int32_t v = 0;
      memcpy(&v, stored.data() + at, sizeof v);
      ons += std::to_string(v);
    }
    return ons;
  }
  // The single-line module's connection line from (20, y) to (80, y), ended.
  static std::string ConnectionLine(int y) {
    const std::string at = std::to_string(y);
    return "command 13605\n"
           "click 20 " + at + "\n"
           "click 80 " + at + "\n"
           "click 80 " + at + "\n"
           "escape\n";
  }
  // A run that opens the cover pages, runs the steps before, and places the contents table with
  // the dialog's steps on the current cover page, saved and drawn into Cover.svg.
  int RunContents(const std::string& before, const std::string& dialogSteps) {
    return Run(
        "clock 2024-02-12 10:00:00\n"
        "strict on\n"
        "start\n"
        "command 32105\n" + before +
        "dialog TartalomBox " + dialogSteps + " answer ok\n"
        "command 13010\n"
        "click 30 250\n"
        "click 30 250\n"
        "command 1003\n"
        "svg C:\\ZarvoWin32\\Tmp\\Cover.svg display\n"
        "command 31999\n"
        "dialog StrovanBox answer ok\n");
  }
};

TEST_F(CoviraInTheHost, TheLauncherLoadsTheModuleOnTheCoverPages) {
  ASSERT_EQ(Run(std::string(kFacility) +
                "start\n"
                "command 32105\n"
                "command 32105\n"
                "command 103\n"
                "dialog AboutBox answer ok\n"
                "command 32121\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(state[7]), 1) << "the cover pages were the current plan";
  EXPECT_EQ(ShortAt(state, 11), 1);
  EXPECT_EQ(ShortAt(state, 13), 1) << "the cover page remembered at the exit";
}

// The demo field with three circuit pages counted and no cover page yet: a line drawn with the
// single-line module's connection-line command on the first cover page and saved, a second made,
// drawn on and saved; the exit remembers it, the next load opens on it, the circuit count of the
// same segment stays, and the field's page-number offset is the number of cover pages.
TEST_F(CoviraInTheHost, TheExitKeepsThePageAndWritesTheCoverPageCountAsTheOffset) {
  ASSERT_EQ(Run(kFacility), host::kExitOk)
      << err.str() << out.str();
  const int16_t before[5] = {0, 3, 0, 0, 0};
  ASSERT_TRUE(WriteCounts(before));
  ASSERT_EQ(Run(kCoverPages + ConnectionLine(20) +
                "command 1003\n"
                "command 1001\n"
                + ConnectionLine(20) +
                "command 1003\n"
                "command 31999\n"
                "command 32105\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(state[7]), 1);
  EXPECT_EQ(ShortAt(state, 13), 2) << "cover page 2 remembered";
  EXPECT_EQ(ShortAt(state, 11), 2) << "and shown by the second load";
  int16_t counts[5] = {0};
  ASSERT_TRUE(CoverCounts(counts));
  EXPECT_EQ(counts[0], 2) << "two cover pages";
  EXPECT_EQ(counts[1], 3) << "the circuit module's count of the same segment kept";
  EXPECT_EQ(FieldOneOffset(), 2) << "the circuit pages are numbered after the two cover pages";
  EXPECT_EQ(ElementSegment(6, 2), "<none>") << "the single-line pages' counts (element 6) untouched";
}

// A new cover page drawn on and left without 1003: the exit saves it before it writes the offset,
// so the offset counts it with the page count it gave the field.
TEST_F(CoviraInTheHost, ANewPageLeftUnsavedIsCountedInTheOffset) {
  ASSERT_EQ(Run(kFacility), host::kExitOk) << err.str() << out.str();
  ASSERT_EQ(Run(kCoverPages + ConnectionLine(20) +
                "command 1003\n"
                "command 1001\n"
                + ConnectionLine(40) +
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  int16_t counts[5] = {0};
  ASSERT_TRUE(CoverCounts(counts));
  EXPECT_EQ(counts[0], 2) << "the second cover page saved by the exit";
  EXPECT_EQ(FieldOneOffset(), 2) << "and counted in the page-number offset";
}

// 13010 on the cover pages: the plan-kind choice of the dialog is kept with the project settings
// even when nothing else of the dialog changed, and the all choice and the single ones exclude
// each other.
TEST_F(CoviraInTheHost, AChangeOfTheChoiceAloneIsSavedAndTheSingleChoicesClearAll) {
  ASSERT_EQ(Run(kFacility), host::kExitOk) << err.str() << out.str();
  ASSERT_EQ(RunContents("", "click 12032"), host::kExitOk) << err.str() << out.str();
  EXPECT_EQ(StoredChoice(), "00100") << "the circuit pages alone, with nothing else of the dialog changed";
  ASSERT_EQ(RunContents("", "click 12033 click 12030"), host::kExitOk) << err.str() << out.str();
  EXPECT_EQ(StoredChoice(), "10000") << "the all choice clears the single ones";
  ASSERT_EQ(RunContents("", "click 12031"), host::kExitOk) << err.str() << out.str();
  EXPECT_EQ(StoredChoice(), "01000") << "a single choice clears the all choice";
}

// A context text on cover page 1 and the contents of the cover pages placed on cover page 2: the
// table, drawn and placed on the sheet, lists page 1 with its title under the plan's heading.
TEST_F(CoviraInTheHost, TheContentsOfTheCoverPagesArePlacedOnTheCoverPage) {
  ASSERT_EQ(Run(kFacility), host::kExitOk) << err.str() << out.str();
  ASSERT_EQ(RunContents("dialog SetTextStringBox text 305 \"Demo cover\" answer ok\n"
                        "command 13008\n"
                        "click 150 60\n"
                        "dialog SetTextStringBox answer cancel\n"
                        "click 150 60\n"
                        "escape\n"
                        "command 1003\n"
                        "command 1001\n",
                        "click 12031"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string picture = root.ReadFile("ZarvoWin32/Tmp/Cover.svg");
  EXPECT_NE(picture.find(">Demo cover<"), std::string::npos) << picture;
  EXPECT_NE(picture.find(">1  .lap..<"), std::string::npos) << "the entry's page" << picture;
}

// The all choice (the facility's stored one) on a field with one cover page, three circuit pages
// and two pages of kind 3: the summary entries of kind 3 stand at its first and last pages, 5 and 6,
// behind the cover and circuit pages, each titled as the device tables.
TEST_F(CoviraInTheHost, TheAllChoiceSumsUpKind3AtItsFirstAndLastPages) {
  ASSERT_EQ(Run(kFacility), host::kExitOk) << err.str() << out.str();
  const int16_t counts[5] = {1, 3, 2, 0, 0};
  ASSERT_TRUE(WriteCounts(counts));
  ASSERT_EQ(RunContents("", ""), host::kExitOk) << err.str() << out.str();
  const std::string picture = root.ReadFile("ZarvoWin32/Tmp/Cover.svg");
  EXPECT_NE(picture.find(">5  .lap..<"), std::string::npos) << picture;
  EXPECT_NE(picture.find(">6  .lap..<"), std::string::npos) << picture;
  EXPECT_EQ(picture.find(">7  .lap..<"), std::string::npos) << picture;
  const std::string title = ">K\xc3\xa9sz\xc3\xbcl\xc3\xa9kt\xc3\xa1" "bl\xc3\xa1zatok<";  // the device tables
  size_t titles = 0;
  for (size_t at = picture.find(title); at != std::string::npos; at = picture.find(title, at + 1)) ++titles;
  EXPECT_EQ(titles, 2u) << "the first and the last page of the device tables";
}

// The demo's run on the facility with two cover pages (their titles "Title page" and "Contents"
// as context texts) and the circuit page "Feeders": a free text on cover page 1, the contents with
// the all choice placed on cover page 2 and saved; the page's records hold one row per page with
// its title, the counts and the offset count the two cover pages, and the all choice is stored.
TEST_F(CoviraInTheHost, TheDemosContentsListTheCoverAndCircuitPagesWithTheirTitles) {
  ASSERT_EQ(Run(kCoverFacility), host::kExitOk) << err.str() << out.str();
  // A stored choice of the circuit pages alone (its table placed on cover page 1), which the
  // demo's steps change to the all choice.
  ASSERT_EQ(RunContents("", "click 12032"), host::kExitOk) << err.str() << out.str();
  ASSERT_EQ(StoredChoice(), "00100");
  ASSERT_EQ(Run(kCoverPages +
                "dialog SetTextStringBox text 305 \"Demo cover\" answer ok\n"
                "command 13607\n"
                "dialog SetTextStringBox answer cancel\n"
                "click 60 110\n"
                "command 1003\n"
                "command 13005\n"
                "dialog TartalomBox click 12031 click 12030 answer ok\n"
                "command 13010\n"
                "click 30 230\n"
                "click 30 230\n"
                "command 1003\n"
                "call Covira.Dll CoviraPageRecords C:\\ZarvoWin32\\Tmp\\CoverRecords.txt\n"
                "command 31999\n"
                "call Covira.Dll CoviraFieldPageOffset 1 = 2\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = root.ReadFile("ZarvoWin32/Tmp/CoverRecords.txt");
  auto count = [&records](const std::string& text) {
    int n = 0;
    for (size_t at = records.find(text); at != std::string::npos; at = records.find(text, at + 1)) ++n;
    return n;
  };
  // "Contents" is the page's heading too.
  const struct {
    const char* text;
    int rows;
  } kRows[] = {{"1  .lap..", 1}, {"2  .lap..", 1}, {"3  .lap..", 1}, {"4  .lap..", 0},
               {"Title page", 1}, {"Contents", 2}, {"Feeders", 1}};
  for (const auto& row : kRows) EXPECT_EQ(count(row.text), row.rows) << row.text << "\n" << records;
  int16_t counts[5] = {0};
  ASSERT_TRUE(CoverCounts(counts));
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 1) << "the circuit page";
  EXPECT_EQ(FieldOneOffset(), 2);
  EXPECT_EQ(StoredChoice(), "10000") << "the all choice kept";
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u);
  EXPECT_EQ(ShortAt(state, 13), 2) << "cover page 2 remembered";
}

// The cover pages in their frame: page 1 under its own title block, page 2 under the title block of
// the later pages; each shows the plan's own drawing number and name and its page number.
TEST_F(CoviraInTheHost, EachCoverPageStandsInItsFrameUnderItsTitleBlock) {
  ASSERT_EQ(Run(kCoverFacility), host::kExitOk) << err.str() << out.str();
  ASSERT_EQ(Run(kCoverPages +
                "svg C:\\ZarvoWin32\\Tmp\\Cover1.svg display\n"
                "command 13005\n"
                "svg C:\\ZarvoWin32\\Tmp\\Cover2.svg display\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const struct {
    const char* file;
    const char* page;
  } kPages[] = {{"ZarvoWin32/Tmp/Cover1.svg", ">1<"}, {"ZarvoWin32/Tmp/Cover2.svg", ">2<"}};
  for (const auto& p : kPages) {
    const std::string picture = root.ReadFile(p.file);
    for (const char* text : {">E 100<", ">Demo cover pages<", p.page})
      EXPECT_NE(picture.find(text), std::string::npos) << p.file << " " << text;
    EXPECT_NE(picture.find("<polyline"), std::string::npos) << p.file << ": the frame";
  }
  EXPECT_NE(root.ReadFile("ZarvoWin32/Tmp/Cover1.svg").find(">Title page<"), std::string::npos);
}

// The marker refresh (31730) of cover page 1 after a context text was added: the cover pages'
// titles are stored in their own segments (3 and 4 of element 5) and the circuit page's title in
// segment 6 of the same element stays.
TEST_F(CoviraInTheHost, TheMarkerRefreshStoresTheCoverTitlesBesideTheCircuitTitles) {
  ASSERT_EQ(Run(kCoverFacility), host::kExitOk) << err.str() << out.str();
  ASSERT_EQ(ElementSegment(5, 6), "Feeders\n");
  ASSERT_EQ(Run(kCoverPages +
                "dialog SetTextStringBox text 305 \"Demo cover\" answer ok\n"
                "command 13008\n"
                "click 150 60\n"
                "dialog SetTextStringBox answer cancel\n"
                "click 150 60\n"
                "escape\n"
                "command 31730\n"
                "command 1003\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string coverTitles = ElementSegment(5, 4);
  EXPECT_NE(coverTitles.find("Demo cover"), std::string::npos) << coverTitles;
  EXPECT_NE(coverTitles.find("Contents"), std::string::npos) << "page 2's title kept: " << coverTitles;
  const std::string length = ElementSegment(5, 3);
  ASSERT_EQ(length.size(), 4u);
  int32_t stored = 0;
  memcpy(&stored, length.data(), 4);
  EXPECT_EQ(stored, static_cast<int32_t>(coverTitles.size()));
  EXPECT_EQ(ElementSegment(5, 6), "Feeders\n") << "the circuit page's title untouched";
}

}  // namespace
