// The data cards of the selection's page view: the input chooses a symbol kind (its first byte)
// and gives the segments the card reader takes from a symbol element (the drawing, the arrangement
// record, the cost number, the time record and the view list), each behind its two-byte length.
// A card read must hold a drawing of at most a store's size, a terminated name and cost number and
// 0 to 12 views; its lines must stand inside every row height, top to bottom, and a second paint
// must read nothing more from the store.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/symbol_frames.h"
#include "fuzz_support.h"
#include "libs/masterdialogs/cabinet_view_records.h"
#include "libs/masterdialogs/symbol_cards.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr int kUnit = 21;
const char kStore[] = "C:\\ZarvoWin32\\Data\\Kartya.Msf";
const short kLevelSizes[] = {1, 16, 0};
const int kSegments[] = {1, 2, 4, 6, datora::kViewListSegment};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Kartya.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  return DataBaseUnitNewOpen(kUnit, kStore, kLevelSizes) >= 0 && DataBaseSetSegmens(kUnit, 1, 1, 10) >= 0;
}

std::string Chunk(const void* data, size_t size) {
  std::string out(2, '\0');
  out[0] = static_cast<char>(size & 0xFF);
  out[1] = static_cast<char>(size >> 8);
  out.append(static_cast<const char*>(data), size);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 200000 || !NewStore()) return 0;
  const int kind = 2 + data[0] % 4;  // circuit, single-line, arrangement and cabinet symbols
  DataBaseNameWrite(kUnit, 1, 1, "Fuzz");
  size_t at = 1;
  for (int segment : kSegments) {
    if (at + 2 > size) break;
    const size_t length = data[at] | static_cast<size_t>(data[at + 1]) << 8;
    at += 2;
    const size_t take = length < size - at ? length : size - at;
    if (take > 0) DataBaseSegmensWrite(kUnit, 1, 1, segment, data + at, static_cast<int>(take));
    at += take;
  }
  datora::ResetSymbolCardCache(kind, kUnit);
  std::string error;
  const datora::SymbolCard* card = datora::SymbolCardOfItem(1, error);
  if (!card) abort();
  if (card->drawing.size() > SYMBOL_GRAPHICS_BYTES) abort();
  if (strnlen(card->name, sizeof card->name) >= sizeof card->name) abort();
  if (strnlen(card->material, sizeof card->material) >= sizeof card->material) abort();
  if (card->viewCount < 0 || card->viewCount > datora::kMostNamedViews) abort();
  SymbolFrameRecord frame;
  common::FillDefaultSymbolFrame(&frame);
  for (int rowHeight = 4; rowHeight <= 28; ++rowHeight) {
    int last = -1;
    for (const datora::CardLine& line : datora::SymbolCardLines(*card, kind, rowHeight, frame, "", 0)) {
      if (line.line < 0 || line.line >= rowHeight || line.line <= last) abort();
      last = line.line;
    }
  }
  const int reads = datora::Cards().storeReads;
  if (datora::SymbolCardOfItem(1, error) != card || datora::Cards().storeReads != reads) abort();
  datora::ResetSymbolCardCache(2, 0);
  DataBaseUnitClose(kUnit);
  return 0;
}

// A cabinet as the editor stores it (drawing prefix, arrangement record, cost number, a time
// record marked outdated and a list of one view) and a single-line symbol with its drawing only.
void WriteSeeds(fuzz::Seeds& seeds) {
  static ArrangementRecord arrangement;
  memset(&arrangement, 0, sizeof arrangement);
  arrangement.dimensions[0] = 600;
  arrangement.dimensions[1] = 2000;
  arrangement.dimensions[2] = 400;
  arrangement.ipCode = 54;
  const char drawing[64] = {0};
  const char cost[15] = "X-B-00001";
  uint8_t time[58] = {0};
  time[6] = 1;
  static datora::CabinetViewList list;
  memset(&list, 0, sizeof list);
  strcpy(list.tag, "V10.0");
  list.viewCount = 1;
  strcpy(list.views[0].name, "Bels\xf5");
  std::string cabinet(1, '\3');
  cabinet += Chunk(drawing, sizeof drawing) + Chunk(&arrangement, sizeof arrangement) + Chunk(cost, sizeof cost) +
             Chunk(time, sizeof time) + Chunk(&list, sizeof list);
  seeds.push_back({"cabinet.bin", cabinet});
  seeds.push_back({"single_line.bin", std::string(1, '\1') + Chunk(drawing, sizeof drawing)});
}
