// The plan registry module's state and its texts.
#include "planora_state.h"

#include "common/base/module_state.h"
#include "libs/drawmodule/module_texts.h"
#include "records/appl_dll_vez_mu.h"

namespace planora {
namespace {

using drawmodule::TextSlot;
using Source = drawmodule::TextSource;

// In the order the init loads them.
const TextSlot kSlots[] = {
    {124, Source::Plan, 7, "mez\xf5.."},
    {163, Source::Plan, 28, "l\xe9tes\xedtm\xe9ny k\xf6z\xf6s tervek..."},
    {121, Source::Central, 11, "Nincs...  "},
    {122, Source::Central, 19, "Nincs elnevezve..."},
    {106, Source::Central, 8, "Mez\xf5:.."},
    {146, Source::Central, 14, "Megjelen\xedtett"},
    {147, Source::Central, 10, "Paneles.."},
    {148, Source::Central, 15, "Kispaneles...."},
    {200, Source::Central, 13, "Tervezett..."},
};
// The table is a function-local static, so it is built from kSlots on the first call and
// LoadModuleTexts and ModuleText share that one object. Nothing depends on the initialization
// order between source files.
drawmodule::TextSlotTable& Texts() {
  static drawmodule::TextSlotTable texts(kSlots);
  return texts;
}

}  // namespace

// The first call creates the state with the member defaults. Callers get a reference to it, so a
// change made through it shows in every later call.
ModuleState& State() {
  static ModuleState state;
  return state;
}

void LoadModuleTexts() { Texts().Load(); }

const char* ModuleText(int id) { return Texts().Text(id); }

}  // namespace planora
