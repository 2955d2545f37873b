// The arrangement dialog's preview over an own picture: the input is the drawing segment of a
// device type (segment 10) and, beside it, of a nominal datum (segment 8) of a fresh device store,
// each with a stored arrangement record. The preview reads the segment as the dialog does and
// draws it with the mounting surface through the paste store. A read of more than 128000 bytes, a
// read that does not give the stored bytes, or a paste store not given back as it was is a fault.
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/arrangement_picture_dialog.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr int kUnit = 2;
constexpr size_t kPictureBytes = 128000;
const short kLevelSizes[] = {129, 512, 2048, 8192, 16000, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Keszulek.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  return CreateMasterDataFile(kUnit, "C:\\ZarvoWin32\\Data\\", "Keszulek", kLevelSizes, common::kDeviceSignature) >= 0;
}

void WriteRecord(int level, int segment) {
  ArrangementRecord record = {};
  record.dimensions[0] = 45.0f;
  record.dimensions[1] = 80.0f;
  record.dimensions[2] = 70.5f;
  DataBaseSegmensWrite(kUnit, level, 1, segment, &record, sizeof record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!NewStore()) return 0;
  const int bytes = static_cast<int>(std::min<size_t>(size, 1 << 18));
  bool written[2] = {false, false};
  for (int level = 3; level <= 4; ++level) {
    DataBaseNameWrite(kUnit, level, 1, level == 3 ? "B16" : "16A");
    DataBaseSetSegmens(kUnit, level, 1, 10);
    WriteRecord(level, level == 3 ? 9 : 7);
    written[level - 3] = DataBaseSegmensWrite(kUnit, level, 1, level == 3 ? 10 : 8, data, bytes) >= 0;
  }
  static std::vector<char> before(kPictureBytes);
  for (int level = 3; level <= 4; ++level) {
    const int read = datora::ReadArrangementPreviewPicture(kUnit, level, 1, level == 3 ? 10 : 8);
    if (read < 0 || static_cast<size_t>(read) > kPictureBytes) abort();
    if (written[level - 3] && static_cast<size_t>(read) != std::min<size_t>(bytes, kPictureBytes)) abort();
    ReadArrangementRecord(kUnit, level, 1, level == 3 ? 9 : 7);
    char* paste = GetPasteDataAdress();
    memcpy(before.data(), paste, kPictureBytes);
    datora::PaintArrangementPreview(nullptr);
    if (memcmp(before.data(), paste, kPictureBytes) != 0) abort();
  }
  DataBaseUnitClose(kUnit);
  return 0;
}

// Own pictures as the editor saves them: the drawing store's prefix and records, a rectangle of
// lines with a caption, and an empty drawing.
void WriteSeeds(fuzz::Seeds& seeds) {
  DrawcoreTestReset();
  DrawingDataAdress(0);
  char* paste = GetPasteDataAdress();
  memset(paste, 0, DC_STORE_PREFIX_BYTES);
  seeds.push_back({"empty.bin", std::string(paste, DC_STORE_PREFIX_BYTES)});
  LineStyleData line = {0, 7, 1};
  const DrawPoint outline[] = {{0, 0}, {45, 0}, {45, 80}, {0, 80}, {0, 0}};
  SetLine(&line, 5, outline);
  record_write(DC_REC_LINE);
  TextStyleData text = {};
  text.TextWidht = 2.5;
  text.TextHeigth = 3.5;
  const DrawPoint at = {5, 40};
  SetText(&text, 3, &at, "B16");
  record_write(DC_REC_TEXT);
  DrawStoreHeader header = {};
  memcpy(&header, paste, sizeof header);
  seeds.push_back({"outline_and_caption.bin",
                   std::string(paste, DC_STORE_PREFIX_BYTES + static_cast<size_t>(header.usedLength))});
  DrawcoreTestReset();
}
