// The emblem page of a page kind: its file by kind and variant, the page tool's list kind, the
// edit permission of a missing, read-only or writable file, the save asked with message 401 only
// for a changed page, the plan-marker text of the page, and the window title without a page.
#include <string.h>

#include <string>

#include <drawcore.h>

#include "base/stampel_module.h"
#include "common/titleblock/emblem_pages.h"
#include "fields/stamp_field_texts.h"
#include "pages/emblem_switching.h"
#include "records/ond.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

TEST(EmblemPageKinds, FilesVariantsAndPageToolListKinds) {
  struct Case {
    int kind;
    const char* file;
    int listKind;
  };
  const Case cases[] = {
      {1, "AramElso_1.Emb", 0},  {2, "Aram_2.Emb", 1},     {3, "AramKesz_2.Emb", 2}, {4, "AramKabel_2.Emb", 3},
      {5, "Egyvonal_1.Emb", 0},  {6, "Egyvonal_2.Emb", 1}, {9, "Elrendez_1.Emb", 0}, {13, "AdatLista_1.Emb", 0},
      {16, "Lista_2.Emb", 1},    {18, "Lista_2.Emb", 1},   {19, "Lista_1.Emb", 0},
  };
  for (const Case& c : cases) {
    char name[64] = {0};
    ASSERT_TRUE(common::MakeEmblemFileName(c.kind, stampel::PageKindVariant(c.kind), name, sizeof name)) << c.kind;
    EXPECT_STREQ(name, c.file) << c.kind;
    EXPECT_EQ(stampel::PageToolListKind(c.kind), c.listKind) << c.kind;
  }
  EXPECT_EQ(stampel::PageKindVariant(0), 0);
  EXPECT_EQ(stampel::PageKindVariant(21), 0);
}

class EmblemSwitching : public StampelFixture {
 protected:
  static constexpr const char* kFirstPage = "C:\\ZarvoWin32\\Data\\AramElso_1.Emb";
  // The workspace on page kind 1, with an empty emblem sheet of kind 1 when asked.
  void Ready(bool withSheet) {
    WriteScopeChoice(0, 1);
    if (withSheet) {
      Enter();
      ASSERT_TRUE(Loaded());
      ASSERT_EQ(SaveStrovanTervlap(common::kEmblemSignature, "C:\\ZarvoWin32\\Data\\", "AramElso_1.Emb", host->drawing_size), 1);
      Command(21002);
    }
    Enter();
    ASSERT_TRUE(Loaded());
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }
  void PutText() {
    DrawingSettingsBlock* s = host->drawing_settings;
    strcpy(s->elementText, "Brinvexo");
    s->elementTextLength = 8;
    s->elementTextStyle.TextHeigth = 3.0;
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
  }
  int TextRecordsOfTheFile() {
    LoadEmblemPage(1, 1, 0);
    int n = 0;
    rewind_record();
    for (int type; (type = next_record(DC_WALK_ALL, 1)) != 0;) n += type == DC_REC_TEXT;
    return n;
  }
};

TEST_F(EmblemSwitching, AMissingOrReadOnlyFileGivesAReadOnlyPageThatIsNeverSaved) {
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only file" : "missing file");
    if (readOnly) {
      Ready(true);
      Command(21002);
      SetFileAttributesA(kFirstPage, FILE_ATTRIBUTE_READONLY);
      Enter();
      hubrix_double::Reset();
      hubrix_double::SetHostRecord(host);
    } else {
      Ready(false);
    }
    EXPECT_EQ(host->plan_writable, 0);
    PutText();
    hubrix_double::SetResult("StrovanBoxQuestion", 6);
    EXPECT_EQ(Command(1003), 0);
    SaveEmblemPageAsked(mainWindow, 1);
    EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
    Command(21002);
    SetFileAttributesA(kFirstPage, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(kFirstPage);
  }
}

TEST_F(EmblemSwitching, AChangedPageIsSavedAfterYesAndAnUnchangedOneIsNotAsked) {
  Ready(true);
  EXPECT_EQ(host->plan_writable, 1) << "the workspace may be edited and the file written";
  SaveEmblemPageAsked(mainWindow, 1);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0) << "nothing changed";
  PutText();
  hubrix_double::SetResult("StrovanBoxQuestion", 7);
  SaveEmblemPageAsked(mainWindow, 1);
  ASSERT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 401);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[4], 4) << "yes and no";
  hubrix_double::SetResult("StrovanBoxQuestion", 6);
  SaveEmblemPageAsked(mainWindow, 1);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 2);
  EXPECT_EQ(TextRecordsOfTheFile(), 1) << "Yes rewrote the file";
}

TEST_F(EmblemSwitching, TheSaveCommandWritesWithoutAsking) {
  Ready(true);
  PutText();
  EXPECT_EQ(Command(1003), 0);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
  EXPECT_EQ(TextRecordsOfTheFile(), 1);
}

TEST_F(EmblemSwitching, AKindOutsideTheOfferedOnesIsKindOne) {
  Ready(true);
  SwitchEmblemPage(17);
  EXPECT_EQ(stampel::Editor().choice.reserved_2, 1);
  SwitchEmblemPage(6);
  EXPECT_EQ(stampel::Editor().choice.reserved_2, 6);
  EXPECT_EQ(host->plan_writable, 0) << "no single-line emblem in the folder";
}

// Every page kind's name as the page's marker: the circuit diagram's four pages first, then the
// single-line, mounting, layout, general technical and database list pages, each a first and a
// further page, and the register and list pages; kinds 17..20 name the register pages again.
TEST_F(EmblemSwitching, EachPageKindIsNamedInItsOrder) {
  Ready(false);
  struct Case {
    int kind;
    const char* name;
  };
  const Case cases[] = {
      {1, "\xc1ram\xfatterv els\xf5 lap form\xe1tuma."},
      {2, "\xc1ram\xfatterv logikai lap form\xe1tuma."},
      {3, "\xc1ram\xfatterv k\xe9sz\xfcl\xe9kt\xe1" "bl\xe1zat lap form\xe1tuma."},
      {4, "\xc1ram\xfatterv k\xe1" "belt\xe1" "bl\xe1zat lap form\xe1tuma."},
      {5, "Egyvonalasterv els\xf5 lap form\xe1tuma."},
      {6, "Egyvonalasterv m\xe1sodik \xe9s minden tov\xe1" "bbi lap form\xe1tuma."},
      {7, "Szerel\xe9sterv els\xf5 lap form\xe1tuma."},
      {8, "Szerel\xe9sterv m\xe1sodik \xe9s minden tov\xe1" "bbi lap form\xe1tuma."},
      {9, "Elrendez\xe9sterv els\xf5 lap form\xe1tuma."},
      {10, "Elrendez\xe9sterv m\xe1sodik \xe9s minden tov\xe1" "bbi lap form\xe1tuma."},
      {11, "\xc1ltal\xe1nos m\xfbszakiterv els\xf5 lap form\xe1tuma."},
      {12, "\xc1ltal\xe1nos m\xfbszakiterv m\xe1sodik \xe9s minden tov\xe1" "bbi lap form\xe1tuma."},
      {13, "Adatb\xe1zis lista els\xf5 lap form\xe1tuma."},
      {14, "Adatb\xe1zis lista m\xe1sodik \xe9s minden tov\xe1" "bbi lap form\xe1tuma."},
      {15, "Tervjegyz\xe9k,k\xe1" "bellista,anyaglista tervlapok els\xf5 lap form\xe1tuma."},
      {16, "Tervjegyz\xe9k,k\xe1" "bellista,anyaglista tervlapok 2. lap form\xe1tuma."},
  };
  for (const Case& c : cases) {
    SwitchEmblemPage(c.kind);
    EXPECT_EQ(std::string(ond->page_titles, static_cast<size_t>(ond->page_title_length)), c.name) << c.kind;
    EXPECT_STREQ(stampel::FieldTexts().pageKindName[c.kind - 1], c.name) << c.kind;
  }
  for (int kind = 17; kind <= 20; ++kind)
    EXPECT_STREQ(stampel::FieldTexts().pageKindName[kind - 1], cases[14 + (kind - 17) % 2].name) << kind;
}

// The page-title text that the host shows as the page's marker: the kind's name as its one line,
// whatever the titles and page marks of a plan held before.
TEST_F(EmblemSwitching, ThePlanMarkerTextIsTheKindsName) {
  Ready(false);
  memset(ond->page_titles, 'x', 300);
  ond->page_titles[100] = '\n';
  ond->page_title_length = 300;
  ond->page_marks[5] = 7;
  SwitchEmblemPage(3);
  const std::string name = stampel::FieldTexts().pageKindName[2];
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(std::string(ond->page_titles), name);
  EXPECT_EQ(ond->page_title_length, static_cast<int32_t>(name.size()));
  EXPECT_EQ(ond->page_title_line_starts[0], 0);
  EXPECT_EQ(ond->page_title_line_starts[1], -1);
  EXPECT_EQ(ond->page_title_line_starts[511], -1);
  EXPECT_EQ(ond->page_marks[5], 0);
}

TEST_F(EmblemSwitching, TheTitleWithoutAPageKeepsItsDashes) {
  EXPECT_EQ(stampel::StampEditorTitle(false), "Brinvexo STROVAN V10.1 -  - - - - ");
}

}  // namespace
}  // namespace stampeltest
