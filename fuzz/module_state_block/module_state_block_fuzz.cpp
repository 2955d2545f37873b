// The master-database module's state block "Tabulon.Sta": the input is read as the module's start
// reads it, its scope chosen with the folder of that scope, the block marked changed and written
// back as the module's close writes it, and read again; a scope outside 0 to 3 after either read
// is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"

namespace {

const char kRelative[] = "ZarvoWin32/Strovan/Tabulon.Sta";

struct Records {
  std::vector<uint8_t> ond = std::vector<uint8_t>(sizeof(Ond), 0);
  SystemStateBlock system;
};

void Attach() {
  static Records r;
  memset(r.ond.data(), 0, r.ond.size());
  memset(&r.system, 0, sizeof r.system);
  Ond* ond = reinterpret_cast<Ond*>(r.ond.data());
  memcpy(ond->version, "V10.0", 6);
  ond->record_size = sizeof(Ond);
  ond->system_state = &r.system;
  strcpy(r.system.data_folder, "C:\\ZarvoWin32\\Data\\");
  strcpy(r.system.centre_folder, "C:\\ZarvoWin32\\Center\\");
  strcpy(r.system.manufacturers_folder, "C:\\ZarvoWin32\\Gyarto\\");
  strcpy(r.system.projects_folder, "C:\\ZarvoWin32\\Projects\\");
  strcpy(r.system.project_name, "Fuzz");
  common::ModuleState& m = common::Module();
  m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  m.ond = ond;
  datora::State() = datora::DatoraState();
  fuzz::MakeFolder("ZarvoWin32/Strovan");
}

void ReadBlock() {
  datora::LoadModuleStateBlock();
  if (datora::Scope() < 0 || datora::Scope() > 3) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attach();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  ReadBlock();
  datora::SetScopeFolder();
  datora::SetScope(datora::Scope(), true);
  datora::DatoraState& s = datora::State();
  SaveDataState(datora::StateFilePath().c_str(), &s.block, sizeof s.block);
  s = datora::DatoraState();
  ReadBlock();
  return 0;
}

// State blocks as the module's close writes them: each scope, and a block whose other bytes the
// stamp editor and the refresh settings changed.
void WriteSeeds(fuzz::Seeds& seeds) {
  for (int scope = 0; scope <= 3; ++scope) {
    Attach();
    fuzz::RemoveFile(kRelative);
    datora::SetScope(scope, true);
    datora::DatoraState& s = datora::State();
    if (scope == 3) {
      s.block.reserved_2 = 4;
      s.block.packer = 2;
      memset(s.block.refresh, 0, 5);
    }
    SaveDataState(datora::StateFilePath().c_str(), &s.block, sizeof s.block);
    seeds.push_back({"scope_" + std::to_string(scope) + ".sta", fuzz::ReadFile(kRelative)});
  }
}
