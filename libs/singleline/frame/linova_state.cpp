// The single-line module's state and its texts.
#include "linova_state.h"

#include <string.h>

#include "common/base/module_state.h"
#include "libs/drawmodule/module_texts.h"
#include "records/appl_dll_vez_mu.h"

namespace linova {
namespace {

using drawmodule::TextSlot;
using Source = drawmodule::TextSource;

// The central library's shared strings, each with its built-in default (Windows-1250), which stays
// when the string is not found.
const TextSlot kSlots[] = {
    {121, Source::Central, 11, "Nincs...  "},
    {122, Source::Central, 19, "Nincs elnevezve..."},
    {109, Source::Central, 13, "Nincs tipusa"},
    {139, Source::Central, 13, "T\xedpus n\xe9lk\xfcl"},
    {143, Source::Central, 17, "\xdaj berendez\xe9s..."},
    {144, Source::Central, 22, "Megl\xe9v\xf5 berendez\xe9s..."},
    {145, Source::Central, 26, "Felhaszn\xe1lt berendez\xe9s..."},
    {256, Source::Central, 23, "Bontand\xf3 berendez\xe9s..."},
    {518, Source::Central, 25, "Cser\xe9lend\xf5 berendez\xe9s..."},
    {146, Source::Central, 14, "Megjelen\xedtett"},
    {147, Source::Central, 10, "Paneles.."},
    {148, Source::Central, 15, "Kispaneles...."},
    {180, Source::Central, 6, "l\xe9" "c.."},
    {196, Source::Central, 11, "Kijel\xf6lt.."},
    {197, Source::Central, 14, "\xdaj k\xe9sz\xfcl\xe9k.."},
    {198, Source::Central, 19, "Megl\xe9v\xf5 k\xe9sz\xfcl\xe9k.."},
    {140, Source::Central, 11, "Megl\xe9v\xf5..."},
    {141, Source::Central, 15, "Felhaszn\xe1lt..."},
    {255, Source::Central, 13, "Bontand\xf3...."},
    {519, Source::Central, 19, "Cser\xe9lend\xf5........"},
    {199, Source::Central, 15, "-V\xe1laszthat\xf3.."},
    {200, Source::Central, 13, "Tervezett..."},
    {237, Source::Central, 15, "Nem paneles..."},
    {238, Source::Central, 21, "V\xedzszintes ir\xe1ny\xfa..."},
    {239, Source::Central, 21, "F\xfcgg\xf5leges ir\xe1ny\xfa..."},
    {204, Source::Central, 16, " -Fed\xf5lap- ...."},
    {205, Source::Central, 19, " -Egyvonalas- ...."},
    {101, Source::Central, 6, "lap.."},
    {206, Source::Central, 21, "Nincs elhelyezve!..."},
    {106, Source::Central, 8, "Mez\xf5:.."},
};
drawmodule::TextSlotTable& Texts() {
  static drawmodule::TextSlotTable texts(kSlots);
  return texts;
}

}  // namespace

ModuleState& State() {
  static ModuleState state;
  return state;
}

void LoadModuleTexts() {
  Texts().Load();
  ModuleState& m = State();
  for (int i = 0; i < 3; ++i) {
    memset(m.resourceTexts[i], 0, sizeof m.resourceTexts[i]);
    if (Resources()) LoadStringA(Resources(), 3 + i, m.resourceTexts[i], sizeof m.resourceTexts[i]);
  }
}

const char* ModuleText(int id) { return Texts().Text(id); }

}  // namespace linova
