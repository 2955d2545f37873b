// The database lists module in the stand-in host with the real central library, on the demo's
// catalogue written with a fixed clock into the workspace: command 32115 loads "Listora.Dll" on the
// workspace's list page store "DataList.Dat" that holds one page of the first list kind; the page
// commands run on the list pages (a new page 2 and back to page 1, so the list state is unchanged); the module's test entry writes the device text list, which must be
// byte-equal to its golden file (Windows-1250, CR LF, the foot's date of the fixed clock); 32121
// shows the About box and 31999 unloads the module.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <tabulon.h>

#include "testsupport/host_script.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ListoraInTheHost, TheWorkspacesListStoreAndDeviceTextList) {
  const std::string missing =
      testsupport::MissingHostLibrary({"Hubrix.Dll", "Listora.Dll", "ListoraFacility.Dll", "ProjexaDataSet.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  // The workspace scope, as the master-database module leaves it chosen.
  root.WriteFile("ZarvoWin32/Strovan/Tabulon.Sta", std::string("\xff\x00\x01\x00", 4) + std::string(10, '\1'));
  ASSERT_TRUE(testsupport::RunHostScript(root,
                                         "clock 2024-02-12 10:00:00\n"
                                         "strict on\n"
                                         "start\n"
                                         "call ProjexaDataSet.Dll ProjexaWriteDemoCatalogue = 0\n"
                                         "call ProjexaDataSet.Dll ProjexaTakeDemoCatalogue = 0\n"
                                         "call ListoraFacility.Dll ListoraWriteListStore 1 1 = 0\n"
                                         "command 32115\n"
                                         "expect-file C:\\ZarvoWin32\\Data\\List\\DataList.Dat\n"
                                         "command 1001\n"
                                         "command 1003\n"
                                         "command 13004\n"
                                         "call Listora.Dll ListoraWriteTextList 8 Keszulek = 0\n"
                                         "expect-file C:\\ZarvoWin32\\Data\\List\\KeszulekElem.Txt\n"
                                         "dialog AboutBox answer ok\n"
                                         "command 32121\n"
                                         "command 31999\n"
                                         // Page 2 stayed empty: an empty page is no page of the list.
                                         "call ListoraFacility.Dll ListoraStoredPageCount 1 = 1\n"
                                         // Back on the page it opened on: the list state is not written.
                                         "call ListoraFacility.Dll ListoraStatePage = -1\n"
                                         "stop\n"));
  const std::string list = root.Host("ZarvoWin32/Data/List/");
  const int unit = GetFirstFreeUnit();
  ASSERT_GE(DataBaseUnitOpen(unit, "C:\\ZarvoWin32\\Data\\List\\DataList.Dat", 0), 0);
  char name[65] = {0};
  ASSERT_GE(DataBaseNameRead(unit, 0, 1, name, 64), 0);
  EXPECT_STREQ(name, "DataBaseLists for Brinvexo STROVAN V6.0");
  DataBaseUnitClose(unit);
  const std::string golden = ReadAll(testsupport::SourceDir() + "/modules/listora/tests/e2e/golden/KeszulekElem.Txt");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadAll(list + "KeszulekElem.Txt"), golden);
}

}  // namespace
