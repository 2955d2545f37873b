// Plan markers of the open plan: the set stored in the field database and its fallbacks (the
// template file, the built-in markers), the walk over a page's markers and "Marker.ini".
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>

#include <hubrix/page_services.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

constexpr int kPlanMarkersUnit = 7;
constexpr int kPlanMarkersRecord = 161;
constexpr int kPlanMarkersHead = 7;

class PlanMarkersTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    fs::create_directories(root->Host("Data"));
    StartWithoutDialog();
    short levels[] = {256, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kPlanMarkersUnit, "C:\\Data\\field.db", levels), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(kPlanMarkersUnit);
    HubrixFixture::TearDown();
  }

  unsigned char* Set() { return reinterpret_cast<unsigned char*>(ond().plan_markers); }
  const char* Name(int i) { return reinterpret_cast<const char*>(Set() + kPlanMarkersHead + i * kPlanMarkersRecord); }
  int Sequence(int i) { return Set()[kPlanMarkersHead + i * kPlanMarkersRecord + 64]; }
  int Int(int i, int offset) {
    int v;
    memcpy(&v, Set() + kPlanMarkersHead + i * kPlanMarkersRecord + offset, 4);
    return v;
  }
  void Name(int i, const char* name, int sequence) {
    unsigned char* r = Set() + kPlanMarkersHead + i * kPlanMarkersRecord;
    memset(r, 0, 64);
    strcpy(reinterpret_cast<char*>(r), name);
    r[64] = static_cast<unsigned char>(sequence);
  }
  int SegmentCount() {
    int count = -1;
    DataBaseGetSegmens(kPlanMarkersUnit, 0, 13, &count, nullptr, 0);
    return count;
  }
  int SegmentLength() {
    int sizes[1] = {0}, count = 0;
    DataBaseGetSegmens(kPlanMarkersUnit, 0, 13, &count, sizes, 1);
    return sizes[0];
  }
  void Template(const std::string& markers) {
    fs::create_directories(root->Host("ZarvoWin32/Template"));
    std::ofstream(root->Host("ZarvoWin32/Template/MarkeredPlans.Markers"))
        << "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?>\r\n<Markers>" << markers
        << "\r\n</Markers>\r\n";
  }
};

TEST_F(PlanMarkersTest, FieldWithoutSetGetsBuiltInMarkersAndTheFirstSaveStoresThem) {
  // No template either: the built-in markers, and no error counted in a module's report.
  ond().error_count = 0;
  LoadFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_EQ(ond().error_count, 0) << "the missing template is no error";
  EXPECT_STREQ(reinterpret_cast<const char*>(Set()), "V9.11");
  EXPECT_EQ(static_cast<int8_t>(Set()[6]), -1);
  const char* names[] = {"Bont\xE1s", "\xC9p\xEDt\xE9s", "Rekonstrukci\xF3", "1. Provizor \xE1llapot"};
  const int brushColour[] = {16, 24, 28, 21};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(Name(i), names[i]);
    EXPECT_EQ(Sequence(i), i + 1);
    EXPECT_EQ(Int(i, 65), 3);                  // OutLine
    EXPECT_EQ(Int(i, 85), brushColour[i]);     // Brush colour
  }
  EXPECT_EQ(Int(3, 89), 12) << "the fourth marker's brush type";
  EXPECT_EQ(Sequence(4), 0);

  SaveFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_EQ(SegmentCount(), 0) << "an unchanged set is not written";

  Set()[6] = 2;  // the user chose a marker
  SaveFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_EQ(SegmentCount(), 1);
  EXPECT_EQ(SegmentLength(), kPlanMarkersHead + 4 * kPlanMarkersRecord) << "trimmed after the last named record (index 3)";

  unsigned char saved[4837];
  memcpy(saved, Set(), sizeof saved);
  memset(Set(), 0x55, sizeof saved);
  LoadFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_EQ(memcmp(Set(), saved, sizeof saved), 0) << "read back whole, the rest zero";
}

TEST_F(PlanMarkersTest, FailedWriteKeepsTheSetUnstoredAndTheNextSaveWrites) {
  LoadFieldMarkeredPlanState(kPlanMarkersUnit);
  Set()[6] = 1;
  SaveFieldMarkeredPlanState(kPlanMarkersUnit);
  Name(4, "Uj", 5);
  tabulon::testing::FailWrite(kPlanMarkersUnit, 1);
  SaveFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_EQ(SegmentLength(), kPlanMarkersHead + 4 * kPlanMarkersRecord) << "the failed write changed nothing";
  std::ifstream log(root->Host("ZarvoWin32/Strovan/Config/System.Map"));
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Marker save"), std::string::npos) << "the failure is in the system log";
  SaveFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_EQ(SegmentLength(), kPlanMarkersHead + 5 * kPlanMarkersRecord) << "the next save writes the changed set";
  memset(Set(), 0, 4837);
  LoadFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_STREQ(Name(4), "Uj");
}

TEST_F(PlanMarkersTest, TemplateStandsInAndIsReadWithinItsLimits) {
  std::string markers =
      "<Marker Name=\"Egy\" Sequence=\"45\" OutLine=\"2\"><Brush Color=\"40\" Style=\"1\" Type=\"12\" Pie=\"1\"/>"
      "<Line Color=\"5\" Style=\"3\" Widht=\"2\"/></Marker>"
      "<Marker Sequence=\"2\" OutLine=\"0\"></Marker>";
  for (int i = 2; i < 31; ++i) markers += "<Marker Name=\"M" + std::to_string(i) + "\" Sequence=\"3\"></Marker>";
  Template(markers);
  LoadFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_STREQ(Name(0), "Egy");
  EXPECT_EQ(Sequence(0), 30) << "Sequence clamped to 1..30";
  EXPECT_EQ(Int(0, 65), 1) << "OutLine clamped to 0..1";
  EXPECT_EQ(Int(0, 81), 1);   // brush style
  EXPECT_EQ(Int(0, 85), 31);  // brush colour clamped
  EXPECT_EQ(Int(0, 89), 12);
  EXPECT_EQ(Int(0, 93), 1);   // pie
  EXPECT_EQ(Int(0, 69), 3);   // line style
  EXPECT_EQ(Int(0, 77), 2);   // line width
  EXPECT_STREQ(Name(1), "-") << "a missing name";
  EXPECT_EQ(Int(1, 65), 0);
  EXPECT_STREQ(Name(29), "M29");
  EXPECT_EQ(Sequence(29), 3) << "the 31st marker is skipped";

  // A stored set of another version gives way to the template as well.
  DataBaseSegmensWrite(kPlanMarkersUnit, 0, 13, 1, "V9.10\0", 7);
  memset(Set(), 0, 4837);
  LoadFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_STREQ(Name(0), "Egy");
}

TEST_F(PlanMarkersTest, TemplateWithoutMarkersGivesTheBuiltInOnes) {
  Template("");
  LoadFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_STREQ(Name(0), "Bont\xE1s");
  EXPECT_EQ(Sequence(3), 4);
}

TEST_F(PlanMarkersTest, WalkGivesTheMarkersOfThePageInListOrder) {
  LoadFieldMarkeredPlanState(kPlanMarkersUnit);
  EXPECT_EQ(RewindMarkeredList(15), 0) << "only markers 0 and 1";
  Name(4, "Negy", 6);
  Name(5, "Ot", 5);
  Name(6, "", 7);  // a Sequence without a name is no marker
  int marker = -1;
  ASSERT_EQ(RewindMarkeredList(1 << 6), 1);
  EXPECT_EQ(NextMarkeredList(&marker), 1);
  EXPECT_EQ(marker, 4);
  EXPECT_EQ(NextMarkeredList(&marker), 0);
  EXPECT_EQ(marker, 0);

  ASSERT_EQ(RewindMarkeredList((1 << 6) | (1 << 7) | (1 << 8) | (1 << 4)), 1);
  std::vector<int> walked;
  while (NextMarkeredList(&marker)) walked.push_back(marker);
  EXPECT_EQ(walked, (std::vector<int>{2, 5, 4})) << "by Sequence; the unnamed record 6 left out";
  EXPECT_EQ(Sequence(6), 7) << "the walk works on a copy";

  // A stored Sequence beyond the list must not reach outside the order table.
  Set()[kPlanMarkersHead + 5 * kPlanMarkersRecord + 64] = 200;
  ASSERT_EQ(RewindMarkeredList(1 << 7), 1);
  EXPECT_EQ(NextMarkeredList(&marker), 0);
}

TEST_F(PlanMarkersTest, SettingsFileIsReadWithinTheScreenAndWrittenWhenChanged) {
  int x = 0, y = 0, option = 9;
  GetUserMarkered_PageExecute(&x, &y, &option);
  EXPECT_EQ(x, -16384);
  EXPECT_EQ(y, -16384);
  EXPECT_EQ(option, 0);

  SaveUserMarkered_PageExecute(120, 80, 1);
  ASSERT_EQ(SubSystemSave(0), 0);
  char value[64] = {0};
  GetPrivateProfileStringA("Point-G", "Point.X", "", value, sizeof value,
                           "C:\\ZarvoWin32\\UserSettings\\Marker.ini");
  EXPECT_STREQ(value, "120");
  GetPrivateProfileStringA("Set", "Graphics", "", value, sizeof value, "C:\\ZarvoWin32\\UserSettings\\Marker.ini");
  EXPECT_STREQ(value, "1");
  GetPrivateProfileStringA("Set", "Radius", "none", value, sizeof value, "C:\\ZarvoWin32\\UserSettings\\Marker.ini");
  EXPECT_STREQ(value, "none") << "unchanged values are not written";
}

// The settings are read at the installation: a fresh library with a prepared file.
class MarkerSettingsReadTest : public HubrixFixture {};

TEST_F(MarkerSettingsReadTest, PointsAreLimitedAndStarKeepsTheDefault) {
  const char* ini = "C:\\ZarvoWin32\\UserSettings\\Marker.ini";
  WritePrivateProfileStringA("Point-G", "Point.X", "99999", ini);
  WritePrivateProfileStringA("Point-G", "Point.Y", "*", ini);
  WritePrivateProfileStringA("Set", "Graphics", "1", ini);
  StartWithoutDialog();
  int x = 0, y = 0, option = 0;
  GetUserMarkered_PageExecute(&x, &y, &option);
  EXPECT_EQ(x, GetSystemMetrics(SM_CXMAXTRACK));
  EXPECT_EQ(y, -16384);
  EXPECT_EQ(option, 1);
}

}  // namespace
}  // namespace hubrixtest
