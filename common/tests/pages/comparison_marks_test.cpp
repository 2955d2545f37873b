// The designation of a place with its field, the comparison-copy marks of the plan's pages and the
// mark column of page lists.
#include <string.h>

#include <string>
#include <vector>

#include <standin/display_list.h>

#include <testsupport/module_fixture.h>

#include "common/pages/comparison_marks.h"
#include "common/pages/page_manager.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_settings.h"

namespace {

// Three places cover the cases of a field number: an ordinary one, 0 and the highest, 255. Only
// the fields these tests need get a name.
class PlaceDesignationTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    SetProjectSettingsDefaults();
    places.assign(3, MountingPlaceRecord());
    // Field numbers count from 1 and the index from 0, so 2 becomes index 1 and 255 becomes 254.
    // The number 0 gives index 0, not -1.
    const uint8_t fields[3] = {2, 0, 255};
    for (size_t i = 0; i < places.size(); ++i) {
      memset(&places[i], 0, sizeof places[i]);
      places[i].place_number = static_cast<int32_t>(i + 1);
      places[i].field_number = fields[i];
      snprintf(places[i].designation, sizeof places[i].designation, "NE%zu", i + 1);
    }
    // Panel 2 gets a name of its own. The other names stay empty, which is how panel 1 comes to be
    // written as the letter A.
    strcpy(places[0].panel_names[1], "K2");
    // The plan data only borrows the vector's storage, so places must not grow or be reassigned
    // after this line.
    common::PlanData().places = places.data();
    common::PlanData().placeCount = static_cast<int>(places.size());
    strcpy(common::Stores().fieldTable.field_ids[1], "AE.01");
    strcpy(common::Stores().fieldTable.field_ids[254], "ME000");
  }
  void TearDown() override {
    // The shared pointer is cleared before the fixture, and the vector with it, is destroyed.
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    memset(&common::Stores().fieldTable, 0, sizeof common::Stores().fieldTable);
    ModuleFixture::TearDown();
  }
  std::vector<MountingPlaceRecord> places;
};

TEST_F(PlaceDesignationTest, FieldIndexOfAPlace) {
  // Each pair is a place number and the expected index. Places count from 1, so 0, 4 and -2 are
  // outside the three records and give -1.
  const int expected[][2] = {{1, 1}, {2, 0}, {3, 254}, {0, -1}, {4, -1}, {-2, -1}};
  for (const auto& e : expected) EXPECT_EQ(GetPlaceFieldIndex(e[0]), e[1]) << "place " << e[0];
}

TEST_F(PlaceDesignationTest, DesignationWithTheField) {
  struct Case {
    int sign, place, panel;
    const char* text;
  };
  // Place 1 has field index 1, so its text is the sign, AE.01, a plus and NE1. Place 2 falls in
  // field index 0, which has no name, so both the sign and the field are left out. The unknown
  // place 7 gives question marks and place 0 an empty text.
  const Case cases[] = {
      {1, 1, 0, "=AE.01+NE1"}, {0, 1, 2, "AE.01+NE1/K2"}, {1, 1, 1, "=AE.01+NE1/A"},
      {1, 2, 0, "+NE2"},       {1, 3, 0, "=ME000+NE3"},   {1, 7, 0, "????"},
      {1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // Filled beforehand so that the empty result for place 0 shows that the buffer is really
    // written.
    char out[64] = "junk";
    MakePlaceDesignation(c.sign, c.place, c.panel, out);
    EXPECT_STREQ(out, c.text) << c.place << "/" << c.panel;
  }
  // The project setting overrides the argument: with field_sign 0 the equals sign is dropped
  // although the call asks for it.
  settings.field_sign = 0;
  char out[64];
  MakePlaceDesignation(1, 1, 0, out);
  EXPECT_STREQ(out, "AE.01+NE1") << "a project without a field sign";
}

// Both blocks are plain byte arrays inside the fixture, and the module reaches them through
// pointers. The tests therefore address their contents by byte offset, and a change of the record
// layouts has to be followed here.
class ComparisonMarksTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    memset(work, 0, sizeof work);
    ond->designation_work_block = work;
    ond->plan_markers = reinterpret_cast<PlanMarkerSet*>(markers);
    memset(markers, 0, sizeof markers);
    SetMarkerName(0, "Bont\xe1s");
    SetMarkerName(1, "\xc9p\xedt\xe9s");
  }
  void TearDown() override {
    // The page list is shared beyond the fixture, so its count is put back to 0 for the next test.
    common::Pages().pageCount = 0;
    ModuleFixture::TearDown();
  }
  // The name of marker 0 starts at byte 7 and that of marker 1 at 7 + 161 = 168. The array of 4837
  // bytes has room for thirty such steps, 7 + 30 * 161.
  void SetMarkerName(int index, const char* name) { strcpy(markers + 7 + 161 * index, name); }
  std::string ColumnText(int mask, int listFlag) {
    char text[300];
    common::BuildMarkerColumnText(mask, listFlag, text, sizeof text);
    return text;
  }
  uint8_t work[2333];
  char markers[4837];
};

TEST_F(ComparisonMarksTest, PagesWithACopyInTheComparisonFolderAreMarked) {
  MakeProject(nullptr, 0);
  settings.current_field = 3;
  plan.plan_kind = 2;
  common::Pages().pageCount = 3;
  // The comparison folder is the text at the start of the block. The marks are single bytes from
  // offset 285 on, so page 1 is at 285 and page 4 at 288.
  strcpy(reinterpret_cast<char*>(work), "C:\\Compare");
  root->WriteFile("Compare/Proj.All/MEZO_3/E-Aram_1.Grf", "x");
  root->WriteFile("Compare/Proj.All/MEZO_3/Aram_2.Grf", "x");
  root->WriteFile("Compare/Proj.All/MEZO_3/E-Aram_3.Grf", "x");
  // Page 2 starts with an old mark and the byte behind page 3 with a 9, so the checks can tell a
  // cleared mark from one that was not touched.
  work[285 + 1] = 1;
  work[285 + 3] = 9;

  hubrix_double::SetResult("IsDiffrent", 0);
  MarkPagesWithComparisonCopy();
  EXPECT_EQ(work[285], 0) << "without the difference display nothing is marked";
  // The old mark survives, so with the display off the call leaves the marks as they are and does
  // not clear them.
  EXPECT_EQ(work[286], 1);

  hubrix_double::SetResult("IsDiffrent", 1);
  MarkPagesWithComparisonCopy();
  EXPECT_EQ(hubrix_double::CallsOf("IsDiffrent").back().numbers[0], 4);
  EXPECT_EQ(work[285], 1);
  EXPECT_EQ(work[286], 0) << "a copy without the prefix does not count";
  EXPECT_EQ(work[287], 1);
  EXPECT_EQ(work[288], 9) << "pages beyond the count stay";

  // Wipes the folder text only. The marks at 285 and beyond keep their values of 1, so the zeros
  // checked below come from the call itself.
  memset(work, 0, 64);
  MarkPagesWithComparisonCopy();
  EXPECT_EQ(work[285] + work[287], 0) << "no comparison folder: no copies";
}

// In these cases bits 0x1 and 0x4 lead to marker 0, and 0x2 and 0x8 to marker 1. Names are quoted
// and joined by a comma; with the list flag the text gets a leading space and square brackets.
TEST_F(ComparisonMarksTest, MarkerNamesOfAMask) {
  EXPECT_EQ(ColumnText(0, 0), "");
  EXPECT_EQ(ColumnText(0x4, 0), "\"Bont\xe1s\"");
  EXPECT_EQ(ColumnText(0x1 | 0x8, 0), "\"Bont\xe1s\", \"\xc9p\xedt\xe9s\"");
  EXPECT_EQ(ColumnText(0x2, 1), " [\"\xc9p\xedt\xe9s\"]");
  SetMarkerName(0, "");
  EXPECT_EQ(ColumnText(0x4, 0), "\"Egyedi\"") << "a marker without a name";
  EXPECT_EQ(hubrix_double::CallsOf("RewindMarkeredList").back().numbers[0], 0x4);
}

// A quoted name takes 62 characters, so three of them with two separators make 190 and the
// 300-byte buffer is soon full. The text must then end in the ellipsis.
TEST_F(ComparisonMarksTest, LongMarkerTextsAreCut) {
  SetMarkerName(0, std::string(60, 'M').c_str());
  hubrix_double::SetResult("RewindMarkeredList", 1);
  hubrix_double::SetResult("NextMarkeredList", 1);  // the double walks marker 0 again and again
  std::string text = ColumnText(0x4 | 0x40, 0);
  // Asserted first because size() - 5 would wrap around for a shorter text and substr would throw.
  ASSERT_GT(text.size(), 185u);
  EXPECT_EQ(text.substr(text.size() - 5), ", ...");
  EXPECT_LE(hubrix_double::CountOf("NextMarkeredList"), 30) << "the walk is bounded";
}

TEST_F(ComparisonMarksTest, MarkColumnsDrawTheirPictureAndText) {
  // The bitmap holds two pictures side by side, each 10 wide and 8 high. In a row of 20 the top is
  // therefore (20 - 8) / 2 = 6.
  HBITMAP marks = CreateBitmap(20, 8, 1, 1, nullptr);
  ond->page_changed_bitmap = marks;
  // The drawing code takes the picture size from this field, so it has to be filled from the
  // bitmap it belongs to.
  GetObjectA(marks, sizeof ond->page_changed_bitmap_size, ond->page_changed_bitmap_size);
  hubrix_double::SetSharedString(278, "Differs");
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP surface = CreateCompatibleBitmap(screen, 300, 20);
  HGDIOBJ old = SelectObject(dc, surface);
  RECT r = {10, 0, 290, 20};
  DrawDifferenceMarkText(dc, &r);
  DrawMarkerColumnText(dc, &r, 0x8, 0);
  // The surface is taken out of the context before the context is deleted. It stays alive until
  // its recorded painting has been read.
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);

  std::vector<standin::gdi::DrawOp> ops;
  for (const standin::gdi::DrawOp& op : standin::gdi::BitmapPainting(surface).ops)
    if (op.call == standin::gdi::Call::BitBlt || std::string(standin::gdi::CallName(op.call)) == "DrawText")
      ops.push_back(op);
  // Each column draws its picture and then its text, which makes four operations. The count is
  // asserted because the checks below index them.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].call, standin::gdi::Call::BitBlt);
  EXPECT_EQ(ops[0].rect.left, 10);
  EXPECT_EQ(ops[0].rect.top, 6) << "centred in the row";
  EXPECT_EQ(ops[0].rect.right - ops[0].rect.left, 10);
  EXPECT_EQ(ops[0].source.left, 0) << "the first picture";
  EXPECT_EQ(ops[1].text, "Differs");
  EXPECT_GE(ops[1].rect.left, 20) << "beside the picture";
  EXPECT_EQ(ops[2].source.left, 10) << "the second picture";
  EXPECT_EQ(ops[3].text, "\"\xc9p\xedt\xe9s\"");
  DeleteObject(surface);
  DeleteObject(marks);
}

}  // namespace
