// The central library's build of the field data open: read-only, so that nothing of the central
// library ever writes a field store.
#include "field_data_read.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/testing.h>
#include <tabulon.h>

#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/core.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace hubrix {
namespace {

void ShowFieldError(HWND owner) {
  const Ond& ond = TheOnd();
  std::string text;
  if (const SystemStateBlock* state = ond.system_state)
    text.assign(state->project_name, strnlen(state->project_name, sizeof state->project_name));
  const FieldHeaderRecord& h = common::Stores().fieldHeader;
  text += " - :";
  text.append(h.name, strnlen(h.name, sizeof h.name));
  StrovanBoxQuestion(owner, Resources(), 51, text.c_str(), 16, 0);
}

}  // namespace

int OpenFieldDataFileForRead(HWND owner, int showError) {
  Ond& ond = TheOnd();
  ApplDllVezMu* host = Host();
  ond.field_store_writable = 0;
  if (host) host->plan_writable = 0;
  common::ProjectStoreState& stores = common::Stores();
  char path[MAX_PATH] = {0};
  MakeFieldFilePath("Mezo", ".Dat", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  // Opened read-only, the store is never written from here: the field-writable flag and the host's
  // plan-writable word stay 0, so that no menu offers a writing command on it.
  if (DataBaseUnitOpen(stores.fieldUnit, path, 0) < 0) return 1;
  stores.fieldOpen = true;
  char signature[65] = {0};
  bool read = DataBaseNameRead(stores.fieldUnit, 0, 1, signature, 64) >= 0;
  if (read && common::IsAcceptedFieldSignature(signature)) return 0;
  // A store that is not a field store of ours is not kept open: the unit is free for the next field.
  DataBaseUnitClose(stores.fieldUnit);
  stores.fieldOpen = false;
  if (read && showError) ShowFieldError(owner);
  return 1;
}

}  // namespace hubrix

using namespace hubrix;

int HubrixOpenFieldDataFileForRead(HWND owner, int showError) { return OpenFieldDataFileForRead(owner, showError); }
