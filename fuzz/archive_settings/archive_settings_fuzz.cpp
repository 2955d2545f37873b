// "SaveModLog.Ini" of the user settings as the data archives read it before their dialog: the
// file-type filter and the packer entries of the save and the load section, and a command line
// built from each entry. Any bytes are taken; an entry stays within its 72 characters, the filter
// within its 300 bytes, and a command line that is built never exceeds 255 characters nor carries
// a name that reads as an option.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "libs/archives/data_archives.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kArchiveIni[] = "ZarvoWin32/UserSettings/SaveModLog.Ini";

void BindArchiveHost() {
  static ApplDllVezMu host;
  memset(&host, 0, sizeof host);
  strcpy(host.install_root, "C:\\");
  common::Module().host = &host;
  fuzz::MakeFolder("ZarvoWin32/UserSettings");
}

void CheckEntries(const char* section) {
  const std::vector<std::string> entries = archives::ReadPackerEntries(section);
  for (const std::string& entry : entries) {
    if (entry.empty() || entry[0] == '*' || entry.size() > 72) abort();
    archives::DataArchiveChoice choice;
    choice.installRoot = "C:\\";
    choice.packerEntry = entry;
    choice.archiveFolder = "C:\\My Archives\\";
    choice.scopeFolder = "C:\\ZarvoWin32\\Data\\";
    choice.archiveName = entry.substr(entry.find('>') == std::string::npos ? 0 : entry.find('>') + 1);
    std::string line, refusal;
    if (archives::BuildDataArchiveCommand(choice, &line, &refusal)) {
      if (line.size() > static_cast<size_t>(archives::kCommandLineRoom)) abort();
      const size_t last = line.rfind(' ');
      if (last == std::string::npos || line[last + 1] == '-') abort();
    } else if (refusal.empty()) {
      abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BindArchiveHost();
  fuzz::WriteFile(kArchiveIni, data, size);
  if (archives::ReadArchiveFilterList().size() != 300) abort();
  CheckEntries("DataSaveMod");
  CheckEntries("DataLoadMod");
  return 0;
}

// The installation's settings and the same after a save, which keeps the archive folder.
void WriteSeeds(fuzz::Seeds& seeds) {
  BindArchiveHost();
  const std::string installed = "[Filter]\r\nModul0=Strovan arch\xedvum (*.zpk)@Strovan*.zpk@\r\n"
                                "[DataSaveMod]\r\nModul0=Packer>\\ZarvoWin32\\Packer a\r\n"
                                "[DataLoadMod]\r\nModul0=Packer>\\ZarvoWin32\\Packer x\r\n";
  fuzz::WriteFile(kArchiveIni, installed);
  seeds.push_back({"installed.ini", fuzz::ReadFile(kArchiveIni)});
  const std::string path = "C:\\ZarvoWin32\\UserSettings\\SaveModLog.Ini";
  WritePrivateProfileStringA("DataSaveMod", "DataSave", "C:\\My Archives", path.c_str());
  seeds.push_back({"after_a_save.ini", fuzz::ReadFile(kArchiveIni)});
}
