// The circuit module's text slots (the slot loader is the drawing modules' frame's).
#include "circuit_state.h"
#include "common/project/plan_data_segments.h"
#include "libs/drawmodule/module_texts.h"
#include "module_frame.h"

namespace schemora {
namespace {

using drawmodule::TextSlot;
using Source = drawmodule::TextSource;

// In the order the init loads them.
const TextSlot kSlots[] = {
    {3, Source::Module, 16, ""},
    {4, Source::Module, 16, ""},
    {5, Source::Module, 16, ""},
    {12, Source::Module, 25, ""},
    {13, Source::Module, 25, ""},
    {14, Source::Module, 15, ""},
    {15, Source::Module, 15, ""},
    {16, Source::Module, 15, ""},
    {19, Source::Module, 15, ""},
    {37, Source::Module, 12, ""},
    {38, Source::Module, 24, ""},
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
    {147, Source::Central, 12, "Paneles...."},
    {148, Source::Central, 19, "Kispaneles........"},
    {180, Source::Central, 11, "l\xe9" "c......."},
    {232, Source::Central, 10, "\xe9r......."},
    {196, Source::Central, 17, "Kijel\xf6lt........"},
    {197, Source::Central, 19, "\xdaj k\xe9sz\xfcl\xe9k......."},
    {254, Source::Central, 11, "\xdaj........"},
    {198, Source::Central, 26, "Megl\xe9v\xf5 k\xe9sz\xfcl\xe9k........."},
    {140, Source::Central, 15, "Megl\xe9v\xf5......."},
    {141, Source::Central, 19, "Felhaszn\xe1lt......."},
    {255, Source::Central, 17, "Bontand\xf3........"},
    {519, Source::Central, 19, "Cser\xe9lend\xf5........"},
    {199, Source::Central, 18, "-V\xe1laszthat\xf3....."},
    {200, Source::Central, 17, "Tervezett......."},
    {237, Source::Central, 19, "Nem paneles......."},
    {181, Source::Central, 24, "Tervjel megjelenik!...."},
    {182, Source::Central, 30, "Tervjel nem jelenik meg!....."},
    {183, Source::Central, 22, "Tervjel nincs........"},
    {124, Source::Plan, 7, "mez\xf5.."},
    {229, Source::Central, 13, "eleje......."},
    {230, Source::Central, 13, "v\xe9ge........"},
    {227, Source::Central, 13, "Panel:......"},
    {228, Source::Central, 16, "\xdaj lapra......."},
    {231, Source::Central, 20, "Sorkapocsl\xe9" "c:......"},
    {106, Source::Central, 8, "Mez\xf5:.."},
    {153, Source::Module, 15, "tartal\xe9k......"},
    {156, Source::Module, 10, "Van......"},
    {157, Source::Module, 13, "Nincs......."},
    {226, Source::Module, 14, "Csere........"},
    {178, Source::Central, 23, "\xc1tk\xf6t\xe9spont..........."},
    {179, Source::Central, 23, "Csavaros k\xf6t\xe9spont...."},
    {233, Source::Central, 12, "Doboz......"},
    {234, Source::Central, 14, "Szimbol......"},
    {235, Source::Central, 13, "(Csat)......"},
    {236, Source::Central, 13, "(Ref)......."},
    // The name of the connection name layer (a host layer name: 32 bytes).
    {191, Source::Module, 32, "Lap,-mez\xf5kapcsolat nevek..."},
};
// The third value of a row is the slot's size in bytes with the terminating zero: "Nincs...  " has
// 10 characters and its slot 11. A longer default needs a larger size. The defaults are
// single-byte Windows-1250 text, where \xf5 is one byte. A literal is split after \xe9 when a "c"
// follows, because "c" is a hexadecimal digit and would otherwise be read as part of the escape.
constexpr int kSlotCount = sizeof kSlots / sizeof kSlots[0];
// Adding or dropping a row stops the build until this number is changed too. It checks the count
// only: an id entered twice, or a wrong size, passes.
static_assert(kSlotCount == 57);

// The table is built from `kSlots` on the first call and is the same object from then on; it
// outlives a close of the module, and the next init loads into it again.
drawmodule::TextSlotTable& Texts() {
  static drawmodule::TextSlotTable texts(kSlots);
  return texts;
}

}  // namespace

// The init calls this after `OpenModuleFieldData` and before `OpenCircuitSymbolStore`. The load
// has to come before the default place name is set, since that name is read back from the slot
// just filled.
void LoadModuleTexts() {
  Texts().Load();
  // The default name of a new mounting place follows the central text 122.
  common::SetDefaultPlaceName(ModuleText(122));
}

// `id` is the string id in a row's first column, not the row's position: 122 is the thirteenth
// row. The ids have gaps and are not sorted (109 follows 122), so they cannot index `kSlots`.
const char* ModuleText(int id) {
  return Texts().Text(id);
}

}  // namespace schemora
