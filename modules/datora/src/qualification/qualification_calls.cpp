// The control call of the symbol qualification for the tests and the stand-in host (see
// datora/testing.h).
#include <datora/testing.h>

#include <string>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "libs/masterdialogs/dialog_host.h"
#include "qualification/qualification_dialog.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

// Runs the qualification command on the ".Msf" file of store kind 1, 2 or 3 in the scope folder
// and returns its result, or -1 for another kind or a failed open.
int DatoraQualifySymbols(int kind) {
  const datora::StoreKind* entry = kind >= 1 && kind <= 3 ? datora::FindStoreKind(kind) : nullptr;
  if (!entry) return -1;
  const std::string path = std::string(datora::State().scopeFolder) + entry->baseName + ".Msf";
  const int opened = DataBaseUnitOpen(entry->unit, path.c_str(), 1);
  if (opened < 0 && opened != -4) return -1;
  const ApplDllVezMu* host = datora::Host();
  const int result = datora::SymbolQualificationCommand(host ? host->main_window : nullptr, kind, entry->unit);
  // After -4 the command has run too, but the unit was not opened by this call and stays as it is.
  if (opened >= 0) DataBaseUnitClose(entry->unit);
  return result;
}
