// The chart module's state and its texts.
#include "chartix_state.h"

#include <stdint.h>
#include <string.h>

#include "common/base/module_state.h"
#include "libs/drawmodule/module_texts.h"
#include "records/appl_dll_vez_mu.h"

namespace chartix {
namespace {

using drawmodule::TextSlot;
using Source = drawmodule::TextSource;

// Keeps the module's single state object and answers what the host's setup asks of the sheets: the
// GOST standard and the custom sheet format, both false without a host. Texts come from a slot
// table that LoadModuleTexts fills, or directly from the resource library, with a default in
// either case.
constexpr int32_t kGostStandardFlag = 0x10000;

// The texts of empty cells and of the cable tables' heads, each with its built-in default
// (Windows-1250), which stays when the string is not found.
const TextSlot kChartSlots[] = {
    {121, Source::Central, 11, "Nincs...  "},
    {122, Source::Central, 19, "Nincs elnevezve..."},
    {109, Source::Central, 13, "Nincs tipusa"},
    {139, Source::Central, 13, "T\xedpus n\xe9lk\xfcl"},
    {161, Source::Central, 8, "K\xe1" "bel.."},
    {124, Source::Plan, 7, "mez\xf5.."},
    {106, Source::Central, 8, "Mez\xf5:.."},
    {164, Source::Plan, 8, "K\xe1" "bel.."},
};
drawmodule::TextSlotTable& ChartTexts() {
  static drawmodule::TextSlotTable texts(kChartSlots);
  return texts;
}

}  // namespace

ModuleState& State() {
  static ModuleState state;
  return state;
}

bool GostStandard() { return Host() && (Host()->system_flags & kGostStandardFlag) != 0; }

bool CustomSheetFormat(double* strip, double* titleBlock) {
  ApplDllVezMu* host = Host();
  const uint8_t* format = host ? static_cast<const uint8_t*>(host->stamp_area_block) : nullptr;
  if (!format) return false;
  int32_t bits = 0;
  // Offsets 6, 26 and 34 are not aligned for an int32_t or a double, hence the copies. The two
  // outputs are written only when the result is true.
  memcpy(&bits, format + 6, sizeof bits);
  if (!(bits & 1)) return false;
  memcpy(strip, format + 26, sizeof *strip);
  memcpy(titleBlock, format + 34, sizeof *titleBlock);
  return true;
}

void LoadModuleTexts() { ChartTexts().Load(); }

const char* ModuleText(int id) { return ChartTexts().Text(id); }

std::string ResourceText(int id, const char* fallback) {
  char buffer[256] = {0};
  // LoadStringA gives 0 for an unknown id, and cuts a text at 255 characters to fit the buffer.
  if (!Resources() || LoadStringA(Resources(), static_cast<UINT>(id), buffer, sizeof buffer) <= 0)
    return fallback ? fallback : "";
  return buffer;
}

}  // namespace chartix
