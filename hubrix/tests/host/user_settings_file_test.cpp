// The project user settings file "UserSettings.xml" (the plan-nature state of the user's default
// and of the project) and the central library's read-only open of a field's data file.
#include <tabulon.h>

#include "hubrix_fixture.h"
#include "records/project_settings_record.h"

namespace hubrixtest {
namespace {

// The first argument of the load and save calls picks the file: 0 for this one, the user's
// default, and 1 for the project's.
const char kUserFile[] = "ZarvoWin32/UserSettings/UserSettings.xml";
const char kProjectFile[] = "ZarvoWin32/Projects/Proj.All/UserSettings.xml";

class UserSettingsFileTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
    // The project file's path is built from this name, "Proj" giving the folder "Proj.All", so it
    // must be set before any load or save of the project copy.
    strcpy(ond().system_state->project_name, "Proj");
    fs::create_directories(root->Host("ZarvoWin32/Projects/Proj.All"));
  }

  // A record with a value of its own in every field the file carries.
  static PlanNatureState Filled() {
    PlanNatureState s;
    // Clears the padding bytes as well as the fields, because the tests compare whole records with
    // memcmp.
    memset(&s, 0, sizeof s);
    s.nature_mode = 2;
    int n = 0;
    for (PlanNatureMethod* m : {&s.removal, &s.construction}) {
      // n is 1 for removal and 2 for construction, so the two methods differ: the wire width is
      // 1.25 in the first and 2.5 in the second. Values swapped between them would show.
      ++n;
      snprintf(m->compare_project, sizeof m->compare_project, "Compare%i", n);
      m->mode = static_cast<uint8_t>(n);
      m->line = {n, n + 1, n + 2};
      m->brush.brush = {n, n + 3, n + 10};
      m->brush.pie = 1;
      m->wire_width = 1.25 * n;
      m->element_width = 3.5;
      m->cross_line = {n + 5, 7, 1};
      m->disposition_width = 0.75;
      m->rail = 0, m->rail_fitting = 1, m->short_cut = 0, m->short_cut_fitting = 1, m->change = 1;
      m->length = 44.5;
      m->cost_code = 0, m->device_table = 1, m->dbase_list = 1, m->context_refresh = 0, m->same_device = 0;
      int p = 0;
      for (PlanNaturePlanEntry* e : {&m->circuit, &m->fitting, &m->disposition}) {
        e->set = static_cast<uint8_t>(p % 2);
        e->mode = static_cast<uint8_t>(p);
        // The first entry, circuit, keeps an empty layer name, which gives the writer the case of
        // a Layer element with Set alone.
        if (p) snprintf(e->layer_name, sizeof e->layer_name, "Layer %i-%i", n, p);
        e->layer_set = 2;
        ++p;
      }
    }
    PlanRealization& r = s.realisation;
    uint8_t* flags = &r.register_plan;
    // Writes 28 one-byte flags in a row, starting at register_plan, as 0, 1, 0, 1 and so on. This
    // relies on their being consecutive in the record; a field of another type put among them
    // would be overwritten.
    for (int i = 0; i <= 27; ++i) flags[i] = static_cast<uint8_t>(i % 2);
    r.change = 1;
    strcpy(r.change_sign, "A1");
    strcpy(r.change_date, "2024.03.02.");
    // The text joins a windows-1250 letter with the characters XML reserves, so both the encoding
    // and the escaping have to survive the round trip.
    strcpy(r.change_description, "K\xe1 & <b> 'x'");
    strcpy(r.change_boss, "F\xf5n\xf6k");
    strcpy(r.change_controller, "Ellen\xf5r");
    // The delete marks stay 0 because change is 1: a load does not set the two together, so a
    // record with both would not read back equal.
    r.delete_marks = 0, r.delete_last = 0, r.code = 1;
    strcpy(r.code_text, "K-12");
    r.nature = 1;
    strcpy(r.nature_text, "\xc1t\xe9p\xedt\xe9s");
    return s;
  }
  std::string FileText(const char* relative) { return root->ReadFile(relative); }
  void WriteText(const char* relative, const std::string& body) {
    root->WriteFile(relative,
                    "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?>\r\n" + body);
  }
};

TEST_F(UserSettingsFileTest, ProjectCopyReadsBackWhatWasSaved) {
  PlanNatureState saved = Filled();
  SavePlanNatureState(1, &saved);
  PlanNatureState read;
  // Cleared first for the same reason as in Filled: stray bytes between the fields would fail the
  // comparison.
  memset(&read, 0, sizeof read);
  ASSERT_EQ(LoadPlanNatureState(1, &read), 0);
  EXPECT_EQ(memcmp(&read, &saved, sizeof saved), 0) << FileText(kProjectFile);

  std::string text = FileText(kProjectFile);
  // rfind with position 0 can match only at the very start, so this checks how the file begins.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?>", 0), 0u);
  EXPECT_NE(text.find("\r\n<!-- Brinvexo STROVAN: Project UserSettings: V9.10.160830 -->\r\n<PlanNature>"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n\t<Nature Mode=\"2\"/>"), std::string::npos);
  EXPECT_NE(text.find("\r\n\t\t<Datas Mode=\"1\" Elem=\"3.50\" Wire=\"1.25\" SameDevice=\"0\" Dispozition=\"0.75\" "
                      "Rail=\"0\" RailFitt=\"1\" ShortCat=\"0\" ShortCatFitt=\"1\" Change=\"1\" Long=\"44.50\"/>"),
            std::string::npos)
      << text;
  // Filled gives the first brush 1, 4 and 11, so the expected text also fixes the order: Style
  // takes the first value, Color the second, Type the third.
  EXPECT_NE(text.find("<Brush Color=\"4\" Style=\"1\" Type=\"11\" Pie=\"1\"/>"), std::string::npos);
  EXPECT_NE(text.find("\r\n\t\t\t<Description>K\xe1 &amp; &lt;b&gt; "), std::string::npos) << text;
  EXPECT_NE(text.find("</Description>\r\n\t\t\t<Boss>F\xf5n\xf6k</Boss>"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n\t\t</Change>"), std::string::npos);
  EXPECT_NE(text.find("</PlanNature>\r\n<Realization>"), std::string::npos);
}

TEST_F(UserSettingsFileTest, UserDefaultLeavesTheProjectsOwnValues) {
  PlanNatureState saved = Filled();
  SavePlanNatureState(0, &saved);
  std::string text = FileText(kUserFile);
  EXPECT_EQ(text.find("CompareProject"), std::string::npos) << "never in the user's default";
  EXPECT_NE(text.find("<Layer Set=\"2\"/>"), std::string::npos) << "an empty layer name writes Set alone";

  // Even a default file that names them does not change the project's own values.
  SavePlanNatureState(1, &saved);
  // The project copy holds CompareProject and Nature, which a saved default leaves out. Put in
  // place of the default file, it tests that the load ignores them too.
  fs::copy_file(root->Host(kProjectFile), root->Host(kUserFile), fs::copy_options::overwrite_existing);
  PlanNatureState read;
  memset(&read, 0, sizeof read);
  strcpy(read.removal.compare_project, "Mine");
  read.nature_mode = 1;
  ASSERT_EQ(LoadPlanNatureState(0, &read), 0);
  EXPECT_EQ(read.nature_mode, 1);
  EXPECT_STREQ(read.removal.compare_project, "Mine");
  EXPECT_EQ(read.removal.length, 44.5) << "the rest is taken";
}

TEST_F(UserSettingsFileTest, PresentElementsResetMissingAttributesAndValuesAreLimited) {
  // Three levels of absence are covered: a missing element keeps the old values, a missing
  // attribute of a present element takes its default, and a method of unknown type is skipped, so
  // its Long of 50 turns up nowhere.
  WriteText(kProjectFile,
            "<PlanNature>"
            "<Method Type=\"BreakDown\"><Datas Mode=\"7\" Wire=\"4\"/><Plan Type=\"Fitting\"><Layer Name=\"L\"/></Plan></Method>"
            "<Method Type=\"Construction\"><Datas Long=\"5\" Elem=\"99\"/></Method>"
            "<Method Type=\"Other\"><Datas Long=\"50\"/></Method>"
            "</PlanNature>"
            "<Realization><Data Set=\"0\"><Change Set=\"1\"/><Delete Set=\"1\" Last=\"0\"/></Data></Realization>");
  PlanNatureState s = Filled();
  s.realisation.delete_marks = 0;
  PlanNatureState before = s;
  ASSERT_EQ(LoadPlanNatureState(1, &s), 0);
  EXPECT_EQ(s.removal.mode, 3) << "a mode of 7 is read as 3";
  EXPECT_EQ(s.removal.length, 30) << "Datas is present without Long";
  EXPECT_EQ(s.removal.wire_width, 4);
  // Filled sets rail to 0, so the 1 comes from the default for an attribute missing in a present
  // Datas.
  EXPECT_EQ(s.removal.rail, 1) << "its default";
  EXPECT_STREQ(s.removal.fitting.layer_name, "L");
  EXPECT_EQ(s.removal.fitting.layer_set, 0);
  EXPECT_EQ(s.removal.fitting.mode, before.removal.fitting.mode) << "no Datas in the plan: kept";
  EXPECT_EQ(memcmp(&s.removal.line, &before.removal.line, sizeof s.removal.line), 0) << "no Line: kept";
  EXPECT_EQ(s.construction.length, 10) << "a length of 5 is read as 10";
  // The Elem of 99 is cut to the upper limit, 10.
  EXPECT_EQ(s.construction.element_width, 10);
  EXPECT_EQ(s.realisation.data, 0);
  EXPECT_EQ(s.realisation.change, 1);
  EXPECT_EQ(s.realisation.delete_marks, 0) << "never set together with the change record";
  EXPECT_EQ(s.realisation.delete_last, 0);
  EXPECT_STREQ(s.realisation.change_sign, "") << "Change is present: its missing Sign is empty";
  EXPECT_EQ(s.nature_mode, before.nature_mode) << "no Nature element";
  EXPECT_EQ(s.realisation.circuit, before.realisation.circuit) << "no Plan element in Realization";
}

TEST_F(UserSettingsFileTest, MissingOrBrokenFilesChangeNothingTheyDoNotHold) {
  PlanNatureState s = Filled();
  PlanNatureState before = s;
  EXPECT_EQ(LoadPlanNatureState(1, &s), 1) << "no file";
  EXPECT_EQ(memcmp(&s, &before, sizeof s), 0);

  // Neither Method nor PlanNature is closed. What was read before the end still counts, and the
  // result is 0 as for a complete file.
  WriteText(kProjectFile, "<PlanNature><Nature Mode=\"3\"/><Method Type=\"BreakDown\"><Datas Long=\"60\"/>");
  EXPECT_EQ(LoadPlanNatureState(1, &s), 0) << "a missing closing tag ends the reading at the end of the file";
  EXPECT_EQ(s.nature_mode, 3);
  EXPECT_EQ(s.removal.length, 60);

  // A name with a path separator and ".." would lead out of the projects folder, so no path is
  // made from it and the load answers as for a missing file.
  strcpy(ond().system_state->project_name, "..\\x");
  EXPECT_EQ(LoadPlanNatureState(1, &s), 1) << "no plain project name, no path";
  SavePlanNatureState(1, &s);
  EXPECT_FALSE(root->Exists("ZarvoWin32/Projects/x.All"));
}

TEST_F(UserSettingsFileTest, AQuoteInAValueDoesNotEndItsAttribute) {
  PlanNatureState s = Filled();
  strcpy(s.realisation.change_sign, "a\"b");
  // Written as it stands, this text would close its attribute and add a Set of 0. The writer turns
  // the quotes into apostrophes, so the value changes slightly but code stays 1.
  strcpy(s.realisation.code_text, "x\" Set=\"0");
  SavePlanNatureState(1, &s);
  PlanNatureState read;
  memset(&read, 0, sizeof read);
  ASSERT_EQ(LoadPlanNatureState(1, &read), 0);
  EXPECT_STREQ(read.realisation.change_sign, "a'b");
  EXPECT_STREQ(read.realisation.code_text, "x' Set='0");
  EXPECT_EQ(read.realisation.code, 1);
}

TEST_F(UserSettingsFileTest, FieldDataFileOpensReadOnlyWithItsSignatureLadder) {
  ond().project_settings->current_field = 1;
  ond().project_version_code = 39;
  fs::create_directories(root->Host("ZarvoWin32/Projects/Proj.All/MEZO_1"));
  const char* path = "C:\\ZarvoWin32\\Projects\\Proj.All\\MEZO_1\\Mezo.Dat";
  EXPECT_EQ(HubrixOpenFieldDataFileForRead(mainWindow, 1), 1) << "no file";
  struct Case {
    const char* signature;
    int result;
  };
  const Case cases[] = {{"FieldData for Brinvexo STROVAN V9.1L", 0},
                        {"FieldData for Brinvexo STROVAN V100L", 0},
                        {"FieldData for Brinvexo STROVAN V200L", 1}};
  for (const Case& c : cases) {
    const short levels[] = {16, 0};
    // The file of the round before is removed so that each signature goes into a newly made store.
    // It is built on unit 9, apart from unit 1, which the open under test takes.
    DeleteFileA(path);
    ASSERT_EQ(DataBaseUnitNewOpen(9, path, levels), 0);
    DataBaseNameWrite(9, 0, 1, c.signature);
    DataBaseUnitClose(9);
    std::string text;
    // The refusal shows a message box, so its answer has to be set up before the call.
    if (c.result) AnswerStrovanBox(IDOK, &text);
    // Set to 1 in every round, so that the 0 afterwards shows the call cleared it, whether the
    // file was accepted or refused.
    host->plan_writable = 1;
    EXPECT_EQ(HubrixOpenFieldDataFileForRead(mainWindow, 1), c.result) << c.signature;
    EXPECT_EQ(ond().field_store_writable, 0) << "a read-only open offers no writing";
    EXPECT_EQ(host->plan_writable, 0) << c.signature;
    if (c.result) {
      EXPECT_NE(text.find("Proj - :"), std::string::npos) << text;
      // The refused store's unit is free again: the next field opens on the same number.
      EXPECT_GE(DataBaseUnitOpen(1, path, 0), 0) << "unit 1 was left taken";
    } else {
      EXPECT_EQ(IsDataBaseWrite(1), 0) << "read-only";
    }
    // Closes unit 1 after either branch: the store opened by the call, or the one opened just
    // above to show that the unit was free.
    DataBaseUnitClose(1);
  }
}

}  // namespace
}  // namespace hubrixtest
