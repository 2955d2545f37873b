// The batch DXF file names: the field, plan, GOST and place parts by their modes, the page number
// with its offset, the generated parts kept inside the chosen folder, and [DXF_Files] read with
// its defaults and written only where a value changed.
#include <gtest/gtest.h>

#include <string>

#include "batch/dxf_batch_names.h"
#include "docuvane_fixture.h"

namespace docuvanetest {
namespace {

using docuvane::DxfBatchNames;
using docuvane::DxfBatchSettings;
using docuvane::DxfPageNaming;

// Checks how a batch DXF path is put together from settings, plan names and the data of one page,
// and how the settings survive a save and reload. Names and Settings build fixed inputs for the
// tests that need no fixture: those pass everything to BatchDxfPath as arguments. The fixture
// tests go through the shared DxfNames() record instead, which they reset before loading, and work
// on an ini file and real folders.
DxfBatchNames Names() {
  DxfBatchNames n;
  // The accented letters are single bytes of a Windows code page, not UTF-8. The literal for the
  // seventh name is split because b and e are hex digits: unsplit, the escape would run on into
  // them.
  const char* const plans[8] = {"Tervjegyz\xe9k", "\xc1ramut", "Elrendez\xe9s", "Szerel\xe9s",
                                "Egyvonal",     "M\xfbszaki", "K\xe1" "bel", "Anyag"};
  for (int k = 0; k < 8; ++k) snprintf(n.planNames[k], sizeof n.planNames[k], "%s", plans[k]);
  return n;
}

DxfBatchSettings Settings(int fieldMode, int planMode, int placeMode) {
  DxfBatchSettings s;
  strcpy(s.sDXFPath, "C:\\Out\\");
  s.bProjetName = 1;
  strcpy(s.sDXFField, "Sajat");
  s.bFieldMod = fieldMode;
  s.bPlanMod = planMode;
  s.bPlaceMod = placeMode;
  // U0 to U7 carry their own index, so an expected path shows which entry was picked: kind 20
  // gives U7, kind 16 gives U0.
  for (int k = 0; k < 8; ++k) snprintf(s.sDXFPlan[k], sizeof s.sDXFPlan[k], "U%i", k);
  return s;
}

TEST(DxfBatchNames, ThePartsFollowTheirModes) {
  const DxfBatchNames names = Names();
  // Field mode 0 takes the standard name and the number, 1 the user's name and the number, 2 the
  // field's designation. Plan mode 0 takes the standard plan name, 1 the page's own name, 2 the
  // user's name for that plan. Place mode chooses between =AE.01+NE, -AE.01-NE and the place's
  // entry number.
  struct Case { int fieldMode, planMode, placeMode, field, kind, page, offset; const char* own; bool gost;
                const char* path; };
  // The field number is padded with underscores to three characters: 7 gives Mezo__7, 12 gives
  // Sajat_12 and 123 gives Mezo123. The offset is added to the page, so page 2 with offset 3
  // becomes 5. An own name of ?x shrinks to a dash, and the page number's dash follows it, hence
  // --12. In that row neither the place nor the GOST part is added.
  const Case kCases[] = {
      {0, 0, 0, 7, 2, 12, 0, "", false, "C:\\Out\\Demo\\Mezo__7\\\xc1ramut-12.Dxf"},
      {0, 0, 0, 123, 2, 1, 0, "", false, "C:\\Out\\Demo\\Mezo123\\\xc1ramut-1.Dxf"},
      {0, 0, 0, 5, 6, 2, 3, "", false, "C:\\Out\\Demo\\Mezo__5\\Egyvonal-5.Dxf"},
      {0, 0, 0, 1, 8, 12, 0, "", false, "C:\\Out\\Demo\\Mezo__1\\Szerel\xe9s=AE.01+NE-12.Dxf"},
      {0, 0, 1, 1, 10, 3, 0, "", false, "C:\\Out\\Demo\\Mezo__1\\Elrendez\xe9s-AE.01-NE-3.Dxf"},
      {0, 0, 2, 1, 10, 3, 0, "", false, "C:\\Out\\Demo\\Mezo__1\\Elrendez\xe9s-4-3.Dxf"},
      {0, 0, 0, 1, 12, 2, 0, "", false, "C:\\Out\\Demo\\Mezo__1\\M\xfbszaki-9-2.Dxf"},
      {0, 0, 0, 1, 3, 2, 0, "", true, "C:\\Out\\Demo\\Mezo__1\\\xc1ramut-D-2.Dxf"},
      {0, 1, 0, 1, 8, 12, 0, "?x", true, "C:\\Out\\Demo\\Mezo__1\\--12.Dxf"},
      {0, 1, 0, 1, 4, 2, 0, "Own", true, "C:\\Out\\Demo\\Mezo__1\\Own-2.Dxf"},
      {1, 2, 0, 12, 20, 1, 0, "", false, "C:\\Out\\Demo\\Sajat_12\\U7-1.Dxf"},
      {2, 2, 0, 12, 16, 1, 0, "", false, "C:\\Out\\Demo\\AE.01\\U0-1.Dxf"},
  };
  for (const Case& c : kCases) {
    const DxfBatchSettings s = Settings(c.fieldMode, c.planMode, c.placeMode);
    DxfPageNaming page;
    page.project = "Demo";
    page.field = c.field;
    page.fieldDesignation = "AE.01";
    page.planKind = c.kind;
    page.ownPlanName = c.own;
    page.placeName = "NE";
    page.placeEntry = 4;
    page.technicalPlan = 9;
    page.page = c.page;
    page.pageOffset = c.offset;
    page.gost = c.gost;
    EXPECT_EQ(docuvane::BatchDxfPath(s, names, page), c.path) << c.path;
  }
  DxfBatchSettings s = Settings(0, 0, 0);
  // Without the project name the Demo level disappears; a default page naming stands for field 1.
  s.bProjetName = 0;
  EXPECT_EQ(docuvane::BatchFieldFolder(s, names, DxfPageNaming()), "C:\\Out\\Mezo__1\\");
}

TEST(DxfBatchNames, GeneratedPartsStayInsideTheFolder) {
  const DxfBatchNames names = Names();
  // These modes put the designation and the own plan name, both free text, straight into the path.
  DxfBatchSettings s = Settings(2, 1, 0);
  DxfPageNaming page;
  page.project = "..";
  page.fieldDesignation = "C:\\Windows";
  page.ownPlanName = "..\\..\\x";
  const std::string path = docuvane::BatchDxfPath(s, names, page);
  // Separators and the colon each become an underscore, as do dots at the start of a part. The own
  // name therefore turns into two underscores for its leading dots, one for the backslash, the
  // inner dots unchanged, one more underscore and x.
  EXPECT_EQ(path, "C:\\Out\\__\\C__Windows\\___.._x-1.Dxf");
  EXPECT_TRUE(docuvane::IsInsideFolder("C:\\Out\\", path));
  struct Case { const char* part; const char* plain; };
  // Dots and spaces are replaced at either end of a part but dots inside it stay, so AE.01 comes
  // through unchanged.
  const Case kCases[] = {{"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"}, {" x. ", "_x__"},
                         {"\x01tab\t", "_tab_"},  {"..", "__"}, {"AE.01", "AE.01"}};
  for (const Case& c : kCases) EXPECT_EQ(docuvane::PlainNamePart(c.part), c.plain) << c.part;
  struct Inside { const char* path; bool inside; };
  // Case and slash direction make no difference. Steps upward are counted: a\..\.. ends one level
  // above the folder. Outer merely begins with the same letters, and the folder itself does not
  // count as inside.
  const Inside kPaths[] = {{"C:\\Out\\a\\b.Dxf", true}, {"c:/out/a.Dxf", true}, {"C:\\Out\\..\\a.Dxf", false},
                           {"C:\\Out\\a\\..\\..\\b.Dxf", false}, {"C:\\Outer\\a.Dxf", false}, {"C:\\Out\\", false}};
  for (const Inside& c : kPaths) EXPECT_EQ(docuvane::IsInsideFolder("C:\\Out\\", c.path), c.inside) << c.path;
}

class DxfBatchSettingsTest : public DocuvaneFixture {};

TEST_F(DxfBatchSettingsTest, OnlyChangedKeysAreWritten) {
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  docuvane::DxfNames() = DxfBatchNames();
  docuvane::LoadDxfBatchSettings();
  DxfBatchSettings& s = docuvane::DxfNames().settings;
  EXPECT_EQ(std::string(s.sDXFPath).substr(std::string(s.sDXFPath).size() - 15), "ZarvoWin32\\Tmp\\");
  EXPECT_STREQ(s.sDXFField, "Mezo");
  EXPECT_STREQ(s.sDXFPlan[1], "\xc1ramut");
  EXPECT_EQ(s.bProjetName, 1);
  s.bPlanMod = 2;
  // The array counts from 0 and the ini keys from 1, so entry 3 is saved as sDXFPlan4.
  strcpy(s.sDXFPlan[3], "Mine");
  docuvane::SaveDxfBatchSettings();
  const char* ini = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  char keys[1024] = {0};
  GetPrivateProfileSectionA("DXF_Files", keys, sizeof keys, ini);
  std::string all;
  // The section comes back as key=value strings, each ended by a zero, with an empty string after
  // the last; that one stops the loop.
  for (const char* k = keys; *k; k += strlen(k) + 1) all += std::string(k) + ";";
  EXPECT_EQ(all, "bPlanMod=2;sDXFPlan4=Mine;");
  // The record is emptied before the second load, otherwise the values still in memory would pass
  // for values read from the file.
  docuvane::DxfNames() = DxfBatchNames();
  docuvane::LoadDxfBatchSettings();
  EXPECT_EQ(docuvane::DxfNames().settings.bPlanMod, 2);
  EXPECT_STREQ(docuvane::DxfNames().settings.sDXFPlan[3], "Mine");
}

TEST_F(DxfBatchSettingsTest, TheFieldFolderIsMadeOrTheRunStopsWithMessage80) {
  docuvane::DxfNames() = DxfBatchNames();
  docuvane::LoadDxfBatchSettings();
  DxfBatchSettings& s = docuvane::DxfNames().settings;
  strcpy(s.sDXFPath, "C:\\Out\\");
  s.bProjetName = 0;
  CreateDirectoryA("C:\\Out", nullptr);
  // MakeBatchFieldFolder gets no field number as an argument; it comes from current_field in these
  // settings, and 5 gives Mezo__5.
  common::Module().settings = &settings;
  settings.current_field = 5;
  EXPECT_EQ(docuvane::MakeBatchFieldFolder(nullptr), 1);
  EXPECT_NE(GetFileAttributesA("C:\\Out\\Mezo__5"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(docuvane::MakeBatchFieldFolder(nullptr), 1) << "an existing folder is taken";
  EXPECT_TRUE(Messages().empty());
  char path[MAX_PATH];
  // MakeBatchDxfFileName receives just the page number. The plan kind is taken from the open plan,
  // here 6 for Egyvonal.
  plan.plan_kind = 6;
  ASSERT_TRUE(docuvane::MakeBatchDxfFileName(3, path, sizeof path));
  EXPECT_STREQ(path, "C:\\Out\\Mezo__5\\Egyvonal-3.Dxf");

  // An ordinary file takes the name of the target folder, so no directory can be created beneath
  // it and the run has to stop.
  FILE* f = fopen(root->Host("Blocked").c_str(), "wb");
  ASSERT_TRUE(f);
  fclose(f);
  strcpy(s.sDXFPath, "C:\\Blocked\\");
  EXPECT_EQ(docuvane::MakeBatchFieldFolder(nullptr), 0);
  EXPECT_EQ(Messages(), (std::vector<long long>{80}));
}

}  // namespace
}  // namespace docuvanetest
