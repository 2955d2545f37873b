// The stamp editor's emblem dialog in the stand-in host: in the workspace on the first page's
// emblem (an empty sheet the module's test call writes), the dialog places the page-number field
// at one click, 1003 saves the sheet, 1010 prints it through the Printel double, the company mark
// is typed in its dialog, and the unload leaves the editor state, the scope choice and
// "Cegjel.dat" behind. The saved sheet is read back record by record.
#include <stdint.h>
#include <string.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "common/titleblock/emblem_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "testsupport/host_script.h"
#include "testsupport/printel_double/printel_call.h"

namespace {

std::string ReadEmblemRunFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text records of an emblem sheet as "<graphic type> <text>", read with Drawcore's sheet reader.
std::vector<std::string> EmblemTextRecords(const char* folder, const char* file) {
  std::vector<std::string> out;
  const ApplDllVezMu* host = static_cast<const ApplDllVezMu*>(DrawcoreTestHostRecord());
  const DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  if (!d) return out;
  DrawingDataAdress(1);
  if (LoadStrovanTervlap(0, common::kEmblemSignature, folder, file, nullptr, 0, 0) != 1) return out;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_TEXT || record_data_read(type) == 0) continue;
    out.push_back(std::to_string(GetGrafikType()) + " " + std::string(d->elementText, strnlen(d->elementText, sizeof d->elementText)));
  }
  grafik_layers_clear();
  return out;
}

TEST(StampelInTheHost, AFieldPlacedFromTheDialogIsSavedWithTheSheet) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Stampel.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  std::ifstream printel(testsupport::InstallationDir() + "/../lib/libPrintelDouble.so", std::ios::binary);
  std::stringstream printelBytes;
  printelBytes << printel.rdbuf();
  ASSERT_FALSE(printelBytes.str().empty()) << "the Printel double is built";
  root.WriteFile("ZarvoWin32/Strovan/Printel.dll", printelBytes.str());
  root.WriteFile("ZarvoWin32/Strovan/Tabulon.Sta", std::string("\xff\x00\x01\x00", 4) + std::string(10, '\1'));
  ASSERT_TRUE(testsupport::RunHostScript(root,
                                         "strict on\n"
                                         "start\n"
                                         "command 32116\n"
                                         "call Stampel.Dll StampelWriteEmptyEmblem 1 = 1\n"
                                         "expect-file C:\\ZarvoWin32\\Data\\AramElso_1.Emb\n"
                                         "command 13011\n"
                                         "window EmblemaDialogBox select 19001 0 select 19002 27\n"
                                         "click 250 20\n"
                                         "command 1003\n"
                                         "command 1010\n"
                                         "dialog CegjelDialogBox text 19501 \"Brinvexo Kft\" text 19502 \"1111 Budapest\" "
                                         "text 19503 \"Fo utca 1.\" answer ok\n"
                                         "window EmblemaDialogBox click 19005\n"
                                         "window EmblemaDialogBox answer ok\n"
                                         "command 31999\n"
                                         "expect-file C:\\ZarvoWin32\\Data\\Cegjel.dat\n"
                                         "stop\n"));
  const std::string state = ReadEmblemRunFile(root.Host("ZarvoWin32/Strovan/EmblemaSys.Sta"));
  ASSERT_EQ(state.size(), 21u);
  int32_t field = 0;
  memcpy(&field, &state[9], sizeof field);
  EXPECT_EQ(field, 27);
  const std::string choice = ReadEmblemRunFile(root.Host("ZarvoWin32/Strovan/Tabulon.Sta"));
  ASSERT_EQ(choice.size(), 14u);
  EXPECT_EQ(choice[2], 1);
  const std::string mark = ReadEmblemRunFile(root.Host("ZarvoWin32/Data/Cegjel.dat"));
  ASSERT_EQ(mark.size(), 63u);
  EXPECT_EQ(std::string(mark.c_str()), "Brinvexo Kft");
  EXPECT_EQ(std::string(mark.c_str() + 21), "1111 Budapest");
  EXPECT_EQ(std::string(mark.c_str() + 42), "Fo utca 1.");
  // One text record: the page-number field (index 27, code 12) with its placeholder.
  EXPECT_EQ(EmblemTextRecords("C:\\ZarvoWin32\\Data\\", "AramElso_1.Emb"),
            std::vector<std::string>{"660012 <Lapsz\xe1m...................>"});
  // The print: the page through Printel with the editor's empty emblem store.
  const std::string call = ReadEmblemRunFile(root.Host("PrintelCall.bin"));
  ASSERT_EQ(call.size(), sizeof(PrintelCall));
  PrintelCall printed;
  memcpy(&printed, call.data(), sizeof printed);
  EXPECT_EQ(printed.mode, 1);
  EXPECT_STREQ(printed.emblem.name, "ema.tmp");
  EXPECT_EQ(printed.emblem.data, nullptr);
}

}  // namespace
