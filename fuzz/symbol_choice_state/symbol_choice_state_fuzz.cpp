// The current-symbol record of a symbol store's ".Sta" file: the input is read as the symbol
// editor and the selection dialog read it; every field must then be one they can use (a number of
// -1..2048, texts that end inside their fields, a group of 0..63, exactly one mode, placed or not
// placed positions), and the record written back and read again must come back unchanged.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "libs/masterdialogs/symbol_choice.h"

namespace {

const char kRelative[] = "ZarvoWin32/Data/Radadevo.Sta";
const char kPath[] = "C:\\ZarvoWin32\\Data\\Radadevo.Sta";

void Attach() {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  fuzz::MakeFolder("ZarvoWin32/Data");
}

bool Terminated(const char* field, size_t width) { return memchr(field, 0, width) != nullptr; }

void Check(const datora::SymbolChoiceState& s) {
  if (s.number < -1 || s.number > 2048) abort();
  if (!Terminated(s.name, sizeof s.name) || !Terminated(s.search, sizeof s.search)) abort();
  if (s.group < 0 || s.group > 63) abort();
  const int32_t mode = s.mode & ~datora::kModeUngroupedShown;
  if (mode != 1 && mode != 2 && mode != 4 && mode != 8) abort();
  if (s.left != datora::kNotPlaced && (s.left < -16384 || s.left > 16384)) abort();
  if (s.top != datora::kNotPlaced && (s.top < -16384 || s.top > 16384)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attach();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  datora::SymbolChoiceState state = datora::ResetChoiceState();
  datora::LoadChoiceState(kPath, state);
  Check(state);
  state.changed = datora::kChoiceChanged;
  datora::SaveChoiceState(kPath, state);
  datora::SymbolChoiceState again = datora::ResetChoiceState();
  datora::LoadChoiceState(kPath, again);
  Check(again);
  if (memcmp(&state, &again, sizeof state) != 0) abort();
  return 0;
}

// Records as the editor and the selection dialog write them: a reset one, one with a current
// symbol placed in group mode with a search text, and one in the certified number range.
void WriteSeeds(fuzz::Seeds& seeds) {
  Attach();
  for (int n = 0; n < 3; ++n) {
    datora::SymbolChoiceState s = datora::ResetChoiceState();
    if (n >= 1) {
      s.number = n == 1 ? 7 : 2048;
      strcpy(s.name, n == 1 ? "Nyit\xf3" : "Z\xe1r\xf3");
      s.left = 120;
      s.top = 80;
      s.group = 5;
      s.mode = n == 1 ? datora::kModeGroups | datora::kModeUngroupedShown : datora::kModeNumber;
      s.groupsLow = 0x21;
      strcpy(s.search, "ab");
    }
    s.changed = datora::kChoiceChanged;
    fuzz::RemoveFile(kRelative);
    datora::SaveChoiceState(kPath, s);
    seeds.push_back({"choice_" + std::to_string(n) + ".sta", fuzz::ReadFile(kRelative)});
  }
}
