// A single-line symbol's drawing as its symbol store holds it: the input is segment 1 of symbol 7
// of the project's "Egyvonal.Msf" (host records of any length and any types, behind a paste
// store prefix), read as the single-line module reads a chosen symbol and turned into the symbol
// group with each of the mirror flags 0..3. A drawing above the buffer is refused and reported
// once; what is loaded never reaches past the segment, and the group is head, members, tail.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <hubrix_double.h>
#include <tabulon.h>
#include <testsupport/single_line_symbols.h>

#include "common/base/module_state.h"
#include "facility_stores.h"
#include "fuzz_support.h"
#include "libs/singleline/symbols/symbol_graphics.h"

namespace {

using namespace fuzzfacility;

const char kStore[] = "ZarvoWin32/Projects/Fuzz.All/Egyvonal.Msf";

using fuzz::Expect;

// The project's single-line store with the input as symbol 7's drawing; false when the store does
// not take it.
bool MakeSymbolStore(const uint8_t* data, size_t size) {
  const short levels[] = {256, 255, 255, 0};
  if (!MakeStore(kStore, levels, "SingleSymbolData for Brinvexo STROVAN V8.4")) return false;
  DataBaseSetSegmens(kUnit, 1, 7, 2);
  const bool ok = size == 0 || DataBaseSegmensWrite(kUnit, 1, 7, 1, data, static_cast<int>(size)) >= 0;
  DataBaseUnitClose(kUnit);
  return ok;
}

int PasteUsedBytes() {
  DrawingDataAdress(0);
  DrawStoreHeader header;
  memcpy(&header, GetPasteDataAdress(), sizeof header);
  DrawingDataAdress(1);
  return header.usedLength;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attach();
  hubrix_double::Reset();
  if (!MakeSymbolStore(data, size)) return 0;
  for (int mirror = 0; mirror <= 3; ++mirror) {
    linova::CurrentSymbol() = linova::CurrentSymbolState();
    linova::CurrentSymbol().kind = 5;
    linova::CurrentSymbol().number = 7;
    linova::CurrentSymbol().mirror = mirror;
    linova::SymbolLines().stored.lineSet = mirror & 1;
    linova::RefreshWorkingSymbolLine();
    DrawingDataAdress(0);
    grafik_layers_clear();
    DrawingDataAdress(1);
    const size_t reportsBefore = hubrix_double::CallsOf("SystemLogMap").size();
    const bool loaded = linova::LoadCurrentSymbolGraphics();
    const size_t reports = hubrix_double::CallsOf("SystemLogMap").size() - reportsBefore;
    const bool tooLong = size > static_cast<size_t>(linova::kMostSymbolDrawingBytes);
    Expect(!(loaded && tooLong));
    Expect(reports == (loaded ? 0u : tooLong ? 1u : reports) && reports <= 1);
    if (!loaded) {
      Expect(PasteUsedBytes() == 0);
      continue;
    }
    Expect(PasteUsedBytes() + DC_STORE_PREFIX_BYTES == static_cast<int>(size));
    linova::BuildSymbolPasteBlock(mirror);
    DrawingDataAdress(0);
    rewind_record();
    int first = next_record(DC_WALK_ALL, 1), last = first, heads = first == DC_REC_GROUP_HEAD;
    for (int t; (t = next_record(DC_WALK_ALL, 1)) != 0;) {
      last = t;
      heads += t == DC_REC_GROUP_HEAD;
    }
    DrawingDataAdress(1);
    Expect(first == DC_REC_GROUP_HEAD && last == DC_REC_GROUP_TAIL && heads == 1);
  }
  return 0;
}

void WriteSeeds(fuzz::Seeds& seeds) {
  Attach();
  seeds.push_back({"breaker-7.seg", testsupport::BreakerSymbolImage()});
  seeds.push_back({"transformer-8.seg", testsupport::TransformerSymbolImage()});
}
