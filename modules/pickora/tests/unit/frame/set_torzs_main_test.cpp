// SetTorzsMain: the records refused by version and size, the resource library loaded once and its
// texts taken where they exist; the library loaded and freed as its callers do.
#include <gtest/gtest.h>

#include <drawcore.h>
#include <hubrix/tooltips.h>

#include "pickora_fixture.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

class SetTorzsMainTest : public PickoraFixture {};

TEST_F(SetTorzsMainTest, RecordsOfAnotherVersionOrSizeAreRefusedBeforeTheResourceLibraryLoads) {
  ExpectRecordsRefused(SetTorzsMain,
                       {
                           {"V9.10", 10009, "V10.0", 287243, "System Data version error! ('ApplDllVezMu' structura)"},
                           {"V9.11", 10008, "V10.0", 287243, "System Data long error! ('ApplDllVezMu' structura)"},
                           {"V9.11", 10009, "V9.00", 287243, "System Data version error! ('Ond' structura)"},
                           {"V9.11", 10009, "V10.0", 287242, "System Data long error! ('Ond' structura)"},
                       },
                       [this](const RefusedRecords& c) {
                         const std::vector<standin::ui::Event> boxes = Boxes();
                         EXPECT_EQ(boxes[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
                         EXPECT_EQ(common::Module().resources, nullptr) << c.text;
                       });
  standin::ui::ClearEvents();
  EXPECT_EQ(SetTorzsMain(host, ond), 1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_NE(common::Module().resources, nullptr);
}

TEST_F(SetTorzsMainTest, AMissingResourceLibraryIsNamedByItsFullPath) {
  char path[MAX_PATH] = {0};
  SetSystemRcName("\\ZarvoWin32\\Strovan\\Pickora", path, sizeof path);
  std::remove(root->Host("ZarvoWin32/Strovan/PickoraHunRc.dll").c_str());
  EXPECT_EQ(SetTorzsMain(host, ond), 0);
  ExpectOnlyTheLoadError(path);
}

TEST_F(SetTorzsMainTest, TheResourceTextsReplaceTheDefaultsWhereTheyExistAndASecondCallKeepsTheLibrary) {
  // A resource library with only some of the texts.
  root->WriteFile("ZarvoWin32/Strovan/PickoraHunRc.dll",
                  "STRINGTABLE\nBEGIN\n  142 \"Own project\"\n  301 \"Own qualified\"\nEND\n");
  ASSERT_EQ(SetTorzsMain(host, ond), 1);
  const pickora::SharedTexts& t = pickora::Library().texts;
  EXPECT_STREQ(t.project, "Own project");
  EXPECT_STREQ(t.qualified, "Own qualified");
  EXPECT_STREQ(t.qualifiedManufacturer, "Qualified/Manufacturer...") << "string 302 missing: the default";
  EXPECT_STREQ(t.workspace, "WorkSpace...");
  EXPECT_STREQ(t.unnamed, "Nincs elnevezve...");
  EXPECT_NE(pickora::Library().helpName[0], 0);
  const HINSTANCE first = common::Module().resources;
  std::remove(root->Host("ZarvoWin32/Strovan/PickoraHunRc.dll").c_str());
  EXPECT_EQ(SetTorzsMain(host, ond), 1) << "the library held is used again";
  EXPECT_EQ(common::Module().resources, first);
  EXPECT_TRUE(Boxes().empty());
}

// The library as its callers use it: loaded, bound, freed; the central library gets its tooltip
// resource back, the resource library goes with it, and the next load starts afresh.
TEST_F(SetTorzsMainTest, ALoadedLibraryGivesEverythingBackWhenFreedAndComesBackFresh) {
  using SetTorzsMainProc = int (*)(ApplDllVezMu*, Ond*);
  // The loaded library reaches the central library's recording double of this process.
  hubrix_double::SetResult("GetModulRc", 0x1234);
  char resourcePath[MAX_PATH] = {0};
  SetSystemRcName("\\ZarvoWin32\\Strovan\\Pickora", resourcePath, sizeof resourcePath);

  HMODULE library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Pickora.Dll");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(GetProcAddress(library, "OndApplMain"), nullptr) << "a service library, not a module";
  for (const char* name : {"SetAramSzimbol", "SetSzimbol", "SetSzimbolNumbers", "SzimbDlgProc", "SetAnyag",
                           "SetKabelTipus", "KabelekDlg", "SetSorkapocsTipus", "SorkapocsDlg", "KoltsegMegadas"})
    EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
  // The shared routines its callers take from it by name.
  for (const char* name : {"AnyagSzamKI", "DataNameListBE", "DataNameListBE_Version", "DataNameListKI",
                           "DataNameListKI_Version", "ZarvoMemLock", "ZarvoMemFree", "qm_sprintf"})
    EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
  auto bind = reinterpret_cast<SetTorzsMainProc>(GetProcAddress(library, "SetTorzsMain"));
  ASSERT_NE(bind, nullptr);
  ASSERT_EQ(bind(host, ond), 1);
  EXPECT_NE(GetModuleHandleA(resourcePath), nullptr);
  hubrix_double::Reset();
  FreeLibrary(library);
  const std::vector<hubrix_double::Call> given = hubrix_double::CallsOf("SetModulRc");
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0].numbers[0], 0x1234) << "what GetModulRc gave";
  EXPECT_EQ(GetModuleHandleA(resourcePath), nullptr) << "the resource library went with it";
  EXPECT_EQ(GetModuleHandleA("C:\\ZarvoWin32\\Strovan\\Pickora.Dll"), nullptr);

  // Loaded again: no resource library held from before, so a missing one is noticed.
  std::remove(root->Host("ZarvoWin32/Strovan/PickoraHunRc.dll").c_str());
  library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Pickora.Dll");
  ASSERT_NE(library, nullptr);
  bind = reinterpret_cast<SetTorzsMainProc>(GetProcAddress(library, "SetTorzsMain"));
  standin::ui::ClearEvents();
  EXPECT_EQ(bind(host, ond), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "LoadLibrary ERROR");
  FreeLibrary(library);
}

}  // namespace
}  // namespace pickoratest
