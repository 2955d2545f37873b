// The check list and the error list of a type change: the sections and their conditions, the cut
// after 40 and 60 lines, the result texts, the device name lines, and the information form of the
// check dialog.
#include <gtest/gtest.h>

#include <string.h>

#include <standin/ui_script.h>

#include "devices/device_store_fixture.h"
#include "typechange/type_change_lists.h"

namespace schemoratest {
namespace {

using schemora::ReportLine;
using schemora::TypeChange;
using schemora::TypeChangeListEntry;
using schemora::TypeChangeSession;

// Entries without a place: the field and place designations of no place come first.
class TypeChangeListsTest : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    schemora::ClearTypeChangeSession();
    TypeChange().source.symbolPartCount = 1;
  }
  void TearDown() override {
    schemora::ClearTypeChangeSession();
    DeviceStoreFixture::TearDown();
  }
  TypeChangeListEntry& Add(const char* designation, uint8_t state, uint8_t kind = 0) {
    TypeChangeListEntry e;
    memset(&e, 0, sizeof e);
    e.marked = 1;
    e.subDevice = -1;
    e.state = state;
    e.placedParts[0] = 1;
    e.matchKind[0] = kind;
    strcpy(e.designation, designation);
    strcpy(e.description, "leiras");
    TypeChange().list.push_back(e);
    return TypeChange().list.back();
  }
  static std::vector<std::string> Texts(const std::vector<ReportLine>& lines, ReportLine::Kind kind) {
    std::vector<std::string> out;
    for (const ReportLine& l : lines)
      if (l.kind == kind) out.push_back(l.text);
    return out;
  }
};

TEST_F(TypeChangeListsTest, TheCheckListShowsEachSectionWithItsEntriesAsTheFlagsAllow) {
  TypeChangeSession& s = TypeChange();
  Add("K1", 0);
  Add("K2", schemora::kEntryChangeable | schemora::kEntryApproximate, schemora::kMatchByFrame);
  Add("K3", schemora::kEntryChangeable | schemora::kEntryApproximate, 64);
  Add("K4", schemora::kEntryChangeable);
  Add("K5", 0).marked = 0;
  s.someChangeable = true;
  std::vector<ReportLine> lines = schemora::TypeChangeCheckLines(s);
  // Without the approximate flag only the section of devices that cannot be changed.
  EXPECT_EQ(Texts(lines, ReportLine::kHeading).size(), 1u);
  EXPECT_EQ(Texts(lines, ReportLine::kEntry), (std::vector<std::string>{"=****+****-K1"}));

  s.approximate = true;
  lines = schemora::TypeChangeCheckLines(s);
  const std::vector<std::string> headings = Texts(lines, ReportLine::kHeading);
  ASSERT_EQ(headings.size(), 3u);  // the layout section has no entries and is left out
  EXPECT_NE(headings[1].find("keret ID"), std::string::npos);
  EXPECT_NE(headings[2].find("referencia"), std::string::npos);
  EXPECT_EQ(Texts(lines, ReportLine::kSubHeading).size(), 1u);
  EXPECT_EQ(Texts(lines, ReportLine::kEntry), (std::vector<std::string>{"=****+****-K1", "=****+****-K2", "=****+****-K3"}));
  EXPECT_EQ(Texts(lines, ReportLine::kSeparator).size(), 3u);
  for (const ReportLine& l : lines)
    if (l.kind == ReportLine::kEntry) {
      EXPECT_EQ(l.colour, RGB(255, 0, 0));
      EXPECT_EQ(l.detail, "leiras");
    }

  s.someChangeable = s.approximate = false;
  EXPECT_TRUE(schemora::TypeChangeCheckLines(s).empty());
}

TEST_F(TypeChangeListsTest, MoreThanFortyLinesEndWithTooManyEntries) {
  TypeChangeSession& s = TypeChange();
  for (int i = 0; i < 50; ++i) Add("K", 0);
  s.someChangeable = true;
  const std::vector<ReportLine> lines = schemora::TypeChangeCheckLines(s);
  EXPECT_EQ(Texts(lines, ReportLine::kEntry).size(), 39u);  // the heading is the 40th line
  ASSERT_EQ(lines.back().kind, ReportLine::kTooMany);
  EXPECT_EQ(lines.back().text, "T\xfal sok hiba bejegyz\xe9s...");
  EXPECT_EQ(lines.back().colour, RGB(255, 0, 0));
}

TEST_F(TypeChangeListsTest, TheErrorListOfALongListShowsOnlyTheFailedDevicesWithTheirResults) {
  TypeChangeSession& s = TypeChange();
  for (int i = 0; i < 61; ++i) Add("K", 1);
  strcpy(s.list[10].designation, "F1");
  s.list[10].result = schemora::kResultDataError;
  strcpy(s.list[40].designation, "F2");
  s.list[40].result = schemora::kResultTooMany;
  std::vector<ReportLine> lines = schemora::TypeChangeErrorLines(s);
  std::vector<ReportLine> entries;
  for (const ReportLine& l : lines)
    if (l.kind == ReportLine::kEntry) entries.push_back(l);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, "=****+****-F1");
  EXPECT_EQ(entries[0].detail, "K\xe9sz\xfcl\xe9k adat hiba!!!");
  EXPECT_EQ(entries[1].detail, "T\xfal sok az \xf6sszes\xedtett szimb\xf3lum vagy doboz elemek sz\xe1ma!!!");
  EXPECT_EQ(entries[1].detailColour, RGB(164, 0, 0));

  // Sixty entries or fewer: all of them, the good ones in green.
  s.list.resize(60);
  lines = schemora::TypeChangeErrorLines(s);
  int good = 0;
  for (const ReportLine& l : lines)
    if (l.kind == ReportLine::kEntry && l.detail == "Nincs hiba." && l.detailColour == RGB(0, 164, 0)) ++good;
  EXPECT_EQ(good, 58);
}

TEST_F(TypeChangeListsTest, ASubDeviceIsNamedWithItsSuffixOrItsIndex) {
  TypeChangeListEntry& e = Add("K7", 1);
  e.subDevice = 2;
  EXPECT_EQ(schemora::FormatTypeChangeDeviceName(e), "=****+****-K7[3]");
  strcpy(e.subSuffix, "B");
  settings.sub_device_terminal_separator = 0;
  EXPECT_EQ(schemora::FormatTypeChangeDeviceName(e), "=****+****-K7:B");
  settings.sub_device_terminal_separator = '/';
  EXPECT_EQ(schemora::FormatTypeChangeDeviceName(e), "=****+****-K7/B");
}

TEST_F(TypeChangeListsTest, TheInformationFormHasOneButtonWithTheOkText) {
  Add("K1", 0);
  TypeChange().someChangeable = true;
  std::string ok;
  bool noShown = true, cancelShown = true;
  standin::ui::AnswerNextDialog("QuestionForDAllDeviceTypeModificBox", 0,
                                {standin::ui::RunCode([&](HWND d) {
                                  char text[64] = {};
                                  GetDlgItemTextA(d, 1, text, sizeof text);
                                  ok = text;
                                  noShown = IsWindowVisible(GetDlgItem(d, 7));
                                  cancelShown = IsWindowVisible(GetDlgItem(d, 2));
                                  EndDialog(d, 1);
                                })});
  EXPECT_EQ(schemora::ShowTypeChangeCheckList(schemora::MainWindow(), false), 1);
  EXPECT_EQ(ok, "Rendben.");  // module string 174, at most 8 characters
  EXPECT_FALSE(noShown);
  EXPECT_FALSE(cancelShown);
}

TEST_F(TypeChangeListsTest, TheErrorQuestionIsAskedOnlyAfterAFailureAndOnlyOkGoesOn) {
  Add("K1", 1);
  standin::ui::ClearEvents();
  EXPECT_FALSE(schemora::AskAfterTypeChangeErrors(schemora::MainWindow()));  // nothing failed: no question
  TypeChange().list[0].result = schemora::kResultUnmatched;
  standin::ui::AnswerNextDialog("QuestionForDeviceChangeBox", 1);
  EXPECT_FALSE(schemora::AskAfterTypeChangeErrors(schemora::MainWindow()));
  standin::ui::AnswerNextDialog("QuestionForDeviceChangeBox", 7);
  EXPECT_TRUE(schemora::AskAfterTypeChangeErrors(schemora::MainWindow()));
}

}  // namespace
}  // namespace schemoratest
