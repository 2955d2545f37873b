// The packed bitmaps ("*.bm_") of the drawings' bitmap records, read through Unfurl into the host's
// bitmap cache and printed. The input is taken twice: as a packed file as it stands (Unfurl's own
// checks), and packed by the packer as the bitmap file inside one (the header checks of the
// load). A loaded bitmap whose header block is smaller than its BITMAPINFO, whose bands do not hold
// its rows, or whose colour table is larger than its bits allow is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <unfurl/packing.h>

#include "common/base/module_state.h"
#include "libs/pageoutput/device_mapping.h"
#include "libs/pageoutput/packed_bitmaps.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "fuzz_support.h"

namespace {

void Attach() {
  ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::Module().host = host;
  strcpy(host->work_folder, "C:\\Work\\");
  fuzz::MakeFolder("Work");
  DrawingSettingsBlock* s = host->drawing_settings;
  strcpy(s->elementBitmapName, "plan.bmp");
  s->elementBitmapCorner = {10, 10};
  s->elementBitmapWidth = 100;
  s->elementBitmapHeight = 80;
  s->viewRect[0] = 0;
  s->viewRect[2] = 50;
  DrawcoreSetMaximumBlockSize(4096);
  DrawcoreSetBitmapCopySettings(1.0, 1);
  pageoutput::PrinterState& p = pageoutput::Printer();
  if (!p.dc) p.dc = CreateDCA("winspool", "Fuzz", nullptr, nullptr);
  p.horzSize = 420;
  p.vertSize = 297;
  p.horzRes = 1240;
  p.vertRes = 877;
  pageoutput::PrepareDeviceFactors();
}

void CheckEntry() {
  const BitmapCacheEntry& e = GetBitmapCache()[0];
  if (!e.header) return;
  const uint8_t* head = static_cast<const uint8_t*>(GlobalLock(e.header));
  if (!head) abort();
  const size_t blockSize = GlobalSize(e.header);
  const BITMAPINFOHEADER& b = *reinterpret_cast<const BITMAPINFOHEADER*>(head + sizeof(BitmapHeaderBlock));
  if (blockSize < sizeof(BitmapHeaderBlock) + sizeof(BITMAPINFOHEADER)) abort();
  if (b.biBitCount > 8 && b.biClrUsed != 0) abort();
  if (b.biBitCount <= 8 && b.biClrUsed > (1u << b.biBitCount)) abort();
  if (blockSize < sizeof(BitmapHeaderBlock) + b.biSize + 4 * b.biClrUsed) abort();
  const BitmapHeaderBlock* block = reinterpret_cast<const BitmapHeaderBlock*>(head);
  const BitmapBandTable* table = static_cast<const BitmapBandTable*>(GlobalLock(block->bandTable));
  if (!table) abort();
  const BitmapBand* bands = reinterpret_cast<const BitmapBand*>(table + 1);
  int64_t rows = 0;
  for (int i = 0; i < table->bandCount; ++i) rows += bands[i].rows;
  if (rows != (b.biHeight < 0 ? -static_cast<int64_t>(b.biHeight) : b.biHeight)) abort();
  GlobalUnlock(block->bandTable);
  GlobalUnlock(e.header);
}

void LoadAndPrint(const std::string& packed) {
  DrawcoreFreeBitmapCache();
  if (!fuzz::WriteFile("Work/plan.bm_", packed)) return;
  pageoutput::OutputBitmap();
  CheckEntry();
  DrawcoreFreeBitmapCache();
}

// A bitmap file of the given kind: the file header, a 40-byte header, the colour table, rows.
std::string BitmapFile(int width, int height, int bits, uint32_t compression) {
  const int entries = bits <= 8 ? 1 << bits : 0;
  const uint32_t head = 40 + (compression == 3 ? 12 : 0) + 4 * entries;
  const uint32_t row = (static_cast<uint32_t>(width) * bits + 31) / 32 * 4;
  std::string s(14 + head + row * static_cast<uint32_t>(height < 0 ? -height : height), '\0');
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  s[0] = 'B';
  s[1] = 'M';
  put(2, static_cast<uint32_t>(s.size()), 4);
  put(10, 14 + head, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, static_cast<uint32_t>(bits), 2);
  put(30, compression, 4);
  for (size_t i = 14 + head; i < s.size(); ++i) s[i] = static_cast<char>(i * 31);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attach();
  const std::string input(reinterpret_cast<const char*>(data), size);
  LoadAndPrint(input);
  LoadAndPrint(unfurl::Pack(input));
  return 0;
}

// Packed files of the packer: bitmaps of 1, 4, 8, 24 and 32 bits, one with masks, a top-down one
// and one taller than the largest block.
void WriteSeeds(fuzz::Seeds& seeds) {
  struct Kind { const char* name; int width, height, bits; uint32_t compression; };
  const Kind kKinds[] = {{"mono.bm_", 33, 7, 1, 0},      {"sixteen_colours.bm_", 9, 5, 4, 0},
                         {"palette.bm_", 16, 16, 8, 0},   {"true_colour.bm_", 20, 10, 24, 0},
                         {"masks.bm_", 8, 8, 32, 3},      {"top_down.bm_", 12, -6, 24, 0},
                         {"tall.bm_", 64, 200, 24, 0}};
  for (const Kind& k : kKinds) seeds.push_back({k.name, unfurl::Pack(BitmapFile(k.width, k.height, k.bits, k.compression))});
}
