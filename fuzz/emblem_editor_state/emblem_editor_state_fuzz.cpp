// The stamp editor's state "EmblemaSys.Sta" (21 bytes) as the editor reads it at its start: the
// file read over the defaults and settled for an 800 x 600 host window. Whatever the file holds,
// the flags are 0 or 1, the field index lies in 0..104 and the dialog's corner inside the window;
// written back and read again, the state stays as it was.
#include <string.h>

#include <string>

#include <hubrix/state_files.h>

#include "base/stampel_module.h"
#include "fuzz_support.h"

namespace {

constexpr const char* kRelative = "ZarvoWin32/Strovan/EmblemaSys.Sta";
constexpr const char* kFile = "C:\\ZarvoWin32\\Strovan\\EmblemaSys.Sta";
constexpr int kWidth = 800, kHeight = 600;

bool Settled(const stampel::EmblemEditorState& s) {
  return (s.dialogOpen == 0 || s.dialogOpen == 1) && (s.hideWhilePlacing == 0 || s.hideWhilePlacing == 1) &&
         s.fieldIndex >= 0 && s.fieldIndex <= 104 && s.dialogX >= 0 && s.dialogX < kWidth && s.dialogY >= 0 &&
         s.dialogY < kHeight;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("ZarvoWin32/Strovan");
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  stampel::EmblemEditorState state = stampel::kDefaultEmblemEditorState;
  stampel::LoadEmblemEditorState(state, kFile, kWidth, kHeight);
  if (!Settled(state)) __builtin_trap();
  state.changed = 1;
  SaveDataState(kFile, &state, sizeof state);
  if (fuzz::ReadFile(kRelative).size() != sizeof state) __builtin_trap();
  stampel::EmblemEditorState again = stampel::kDefaultEmblemEditorState;
  stampel::LoadEmblemEditorState(again, kFile, kWidth, kHeight);
  if (memcmp(&again, &state, sizeof state) != 0) __builtin_trap();
  return 0;
}

// States as the editor writes them (the defaults, the dialog open on the last field), a file cut
// short, one too long, a field index outside 0..104 and a corner outside the host window.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Strovan");
  auto written = [](stampel::EmblemEditorState state) {
    state.changed = 1;
    SaveDataState(kFile, &state, sizeof state);
    return fuzz::ReadFile(kRelative);
  };
  const std::string defaults = written(stampel::kDefaultEmblemEditorState);
  seeds.push_back({"defaults.sta", defaults});
  seeds.push_back({"dialog_open.sta", written({1, 1, 1, 104, 420, 310})});
  seeds.push_back({"short.sta", defaults.substr(0, 11)});
  seeds.push_back({"long.sta", defaults + std::string(9, '\x7f')});
  seeds.push_back({"field_outside.sta", written({1, 0, 0, 105, 76, 82})});
  seeds.push_back({"corner_outside.sta", written({1, 1, 0, 27, -40, 9000})});
}
