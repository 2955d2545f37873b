// The logical block file: its container, the planes and the V6.00 layout (see block_file.h).
#include "block_file.h"

#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/block_device_types.h"
#include "blocks/block_devices.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_state.h"
#include "blocks/block_tables.h"
#include "blocks/redirect_catalog.h"
#include "common/base/small_routines.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/devices/device_model.h"
#include "common/xml/xml_file.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

const char kBlockHeaderV900[] = "Brinvexo STROVAN V9.00:Blokk:";
const char kBlockHeaderV600[] = "Brinvexo STROVAN V6.00:Blokk:";
static_assert(sizeof kBlockHeaderV900 == kBlockHeaderBytes && sizeof kBlockHeaderV600 == kBlockHeaderBytes,
              "29 characters and the NUL");

namespace {

constexpr int kTagBytes = 10;
constexpr int kLoadedStatus = 1024;
constexpr int kMsgBlockTooLarge = 21120;

// The planes in file order and their index in a plane set (halo, leir, wire, kieg, term).
enum FilePlane { kFileHalo = 0, kFileLeir = 1, kFileWire = 2, kFileKieg = 3, kFileTerm = 4 };

// The XML file slot borrowed for one call: the owner of the error boxes, the wait cursor.
class FileSlot {
 public:
  explicit FileSlot(HWND owner) {
    xml::SetXmlErrorWindow(owner);
    BeginWaitCursor();
  }
  ~FileSlot() {
    if (xml::IsXmlFileOpen()) xml::Close();
    EndWaitCursor();
    xml::SetXmlErrorWindow(nullptr);
  }
  FileSlot(const FileSlot&) = delete;
  FileSlot& operator=(const FileSlot&) = delete;
};

bool Read(void* data, int size) { return xml::ReadRawBytes(data, size) == size; }

uint32_t* PlaneOf(int file) { return Blocks().blockPlanes.plane[file]; }

// ---- Reading ----

bool ReadPlaneDense(int file) {
  BlockState& b = Blocks();
  uint32_t* plane = PlaneOf(file);
  for (int r = 0; r <= b.lastRow; ++r)
    if (!Read(plane + r * kGridColumns, (b.lastColumn + 1) * 4)) return false;
  return true;
}

bool ReadPlaneSparse(int file) {
  uint16_t count = 0;
  if (!Read(&count, 2)) return false;
  uint32_t* plane = PlaneOf(file);
  for (int k = 0; k < count; ++k) {
    uint8_t column = 0, row = 0;
    uint32_t value = 0;
    if (!Read(&column, 1) || !Read(&row, 1) || !Read(&value, 4)) return false;
    // An entry outside the grid has no cell to go to.
    if (column < kGridColumns && row < kGridRows) plane[sheet::CellIndex(column, row)] = value;
  }
  return true;
}

// The sizes of a block: the last column and row within the grid.
bool SizesFit(long long lastColumn, long long lastRow) {
  return lastColumn < kGridColumns && lastRow < kGridRows;
}

bool ReadBodyV600() {
  BlockState& b = Blocks();
  int32_t lastColumn = 0, lastRow = 0;
  if (!Read(&lastColumn, 4) || !Read(&lastRow, 4)) return false;
  if (!SizesFit(lastColumn, lastRow)) return false;
  b.lastColumn = lastColumn;
  b.lastRow = lastRow;
  if (lastColumn <= 0 || lastRow <= 0) return true;
  const int width = (lastColumn + 1) * 4;
  for (int r = 0; r <= lastRow; ++r)
    for (int file : {kFileHalo, kFileLeir, kFileKieg, kFileWire})
      if (!Read(PlaneOf(file) + r * kGridColumns, width)) return false;
  // Files of that time may end before their terminal rows.
  for (int r = 0; r <= lastRow; ++r)
    if (!Read(PlaneOf(kFileTerm) + r * kGridColumns, width)) break;
  b.contentState = kLoadedStatus;
  return true;
}

int ReadBlockXmlData() {
  BlockState& b = Blocks();
  char name[32], attributes[xml::kRawSize];
  int closing = 0, empty = 0;
  while (NextBlockElement(name, sizeof name, attributes, sizeof attributes, &closing, &empty) == 0) {
    if (closing || empty) continue;
    if (strcmp(name, "Raster") == 0) {
      if (ReadBlockRaster(b.lastColumn, b.lastRow) != 0) return 1;
    } else if (strcmp(name, "Devices") == 0) {
      if (ReadBlockDevices() != 0) return 1;
    } else if (strcmp(name, "Symbols") == 0) {
      if (ReadBlockSymbols() != 0) return 1;
    } else if (strcmp(name, "Places") == 0) {
      if (ReadBlockPlaces() != 0) return 1;
    } else if (strcmp(name, "BusGroups") == 0) {
      if (ReadBlockBusGroups() != 0) return 1;
    } else if (strcmp(name, "BusWires") == 0) {
      if (ReadBlockBusWires() != 0) return 1;
    } else if (strcmp(name, "Terminals") == 0) {
      if (ReadBlockTerminals() != 0) return 1;
    } else if (strcmp(name, "Wires") == 0) {
      if (ReadBlockWires() != 0) return 1;
    }
    // The other sections of a block are read by their own parts as they come; until then the
    // reader passes over their elements.
  }
  MatchBlockTerminalStrips();
  return 0;
}

bool ReadTaggedBody() {
  BlockState& b = Blocks();
  for (;;) {
    char tag[kTagBytes + 1] = {0};
    if (xml::ReadRawBytes(tag, kTagBytes) < kTagBytes || tag[0] == 0) return true;
    if (strcmp(tag, "<BLK_Size>") == 0) {
      uint8_t column = 0, row = 0;
      if (!Read(&column, 1) || !Read(&row, 1)) return false;
      if (!SizesFit(column, row)) return false;
      b.lastColumn = column;
      b.lastRow = row;
    } else if (strcmp(tag, "<LOG_Halo>") == 0) {
      if (!ReadPlaneDense(kFileHalo)) return false;
      b.contentState = kLoadedStatus;
    } else if (strcmp(tag, "<LOG_Leir>") == 0) {
      if (!ReadPlaneDense(kFileLeir)) return false;
    } else if (strcmp(tag, "<LOG_Kieg>") == 0) {
      if (!ReadPlaneSparse(kFileKieg)) return false;
    } else if (strcmp(tag, "<LOG_Wire>") == 0) {
      if (!ReadPlaneSparse(kFileWire)) return false;
    } else if (strcmp(tag, "<LOG_Term>") == 0) {
      if (!ReadPlaneSparse(kFileTerm)) return false;
    } else if (strcmp(tag, "<XML_Data>") == 0) {
      return ReadBlockXmlData() == 0;
    }
  }
}

// The state a failed load leaves: no block.
void ResetFailedLoad() {
  BlockState& b = Blocks();
  ClearBlockPlanes();
  b.selection.basePlaceFlag = 0;
  b.lastColumn = b.lastRow = 0;
  FreeBlockDataRecords();
  ClearBlockRedirectState();
  if (ApplDllVezMu* host = Host())
    if (DrawingSettingsBlock* s = host->drawing_settings) memset(s->blockHeader + 13, 0, 50);
}

// ---- Writing ----

bool Write(const void* data, int size, const char* code) {
  char message[40];
  strcpy(message, "File Write Error! [");
  strcat(message, code);
  strcat(message, "]");
  return xml::WriteRawBytes(data, size, message) == 0;
}

bool RectangleHasCells(int file) {
  const BlockState& b = Blocks();
  for (int r = 0; r <= b.lastRow; ++r)
    for (int c = 0; c <= b.lastColumn; ++c)
      if (PlaneOf(file)[sheet::CellIndex(c, r)]) return true;
  return false;
}

bool WritePlaneDense(int file, const char* tag) {
  const BlockState& b = Blocks();
  if (!RectangleHasCells(file)) return true;
  if (!Write(tag, kTagBytes, "A01")) return false;
  for (int r = 0; r <= b.lastRow; ++r)
    if (!Write(PlaneOf(file) + r * kGridColumns, (b.lastColumn + 1) * 4, "A02")) return false;
  return true;
}

// A terminal cell is kept when it is a connection point with its terminal number's low byte set.
bool KeepsTerminal(int index) {
  const uint32_t halo = PlaneOf(kFileHalo)[index];
  return (halo & kHaloElement) == 0 && (halo & kHaloConnectPoint) && (PlaneOf(kFileTerm)[index] & 0xFF) != 0;
}

bool WritePlaneSparse(int file, const char* tag, char series) {
  const BlockState& b = Blocks();
  auto kept = [&](int index) {
    return PlaneOf(file)[index] != 0 && (file != kFileTerm || KeepsTerminal(index));
  };
  int count = 0;
  for (int r = 0; r <= b.lastRow; ++r)
    for (int c = 0; c <= b.lastColumn; ++c) count += kept(sheet::CellIndex(c, r)) ? 1 : 0;
  if (count == 0) return true;
  char code[4] = {series, '0', '1', 0};
  auto step = [&](char n) {
    code[2] = n;
    return code;
  };
  const uint16_t stored = static_cast<uint16_t>(count);
  if (!Write(tag, kTagBytes, step('1')) || !Write(&stored, 2, step('2'))) return false;
  for (int r = 0; r <= b.lastRow; ++r)
    for (int c = 0; c <= b.lastColumn; ++c) {
      const int i = sheet::CellIndex(c, r);
      if (!kept(i)) continue;
      const uint8_t column = static_cast<uint8_t>(c), row = static_cast<uint8_t>(r);
      if (!Write(&column, 1, step('3')) || !Write(&row, 1, step('4')) || !Write(&PlaneOf(file)[i], 4, step('5')))
        return false;
    }
  return true;
}

bool WriteBody() {
  const BlockState& b = Blocks();
  if (!Write(kBlockHeaderV900, kBlockHeaderBytes, "001")) return false;
  // Every block is written with its sizes, a single column or row too.
  const uint8_t column = static_cast<uint8_t>(b.lastColumn), row = static_cast<uint8_t>(b.lastRow);
  if (!Write("<BLK_Size>", kTagBytes, "002") || !Write(&column, 1, "003") || !Write(&row, 1, "004")) return false;
  if (!WritePlaneDense(kFileHalo, "<LOG_Halo>") || !WritePlaneDense(kFileLeir, "<LOG_Leir>")) return false;
  if (!WritePlaneSparse(kFileKieg, "<LOG_Kieg>", 'B') || !WritePlaneSparse(kFileWire, "<LOG_Wire>", 'B')) return false;
  if (!WritePlaneSparse(kFileTerm, "<LOG_Term>", 'C')) return false;
  if (!Write("<XML_Data>", kTagBytes, "005")) return false;
  return WriteBlockRaster() == 0 && WriteBlockDevices() == 0 && WriteBlockSymbols(b.lastColumn, b.lastRow) == 0 &&
         WriteBlockPlaces(b.lastColumn, b.lastRow) == 0 && WriteBlockBusSections(b.lastColumn, b.lastRow) == 0 &&
         WriteBlockTerminals(b.lastColumn, b.lastRow) == 0 && WriteBlockWires() == 0;
}

// A symbol the file brought without its frame cannot be matched in this plan.
bool SymbolsComplete() {
  const BlockDataRecords& d = BlockData();
  if (!d.symbols || !d.symbols->used) return true;
  for (const BlockSymbolEntry& e : d.symbols->entries)
    if (e.inUse && e.frameNumber <= 0) return false;
  return true;
}

}  // namespace

int CheckBlockDevicesExist(HWND owner) {
  const BlockState& b = Blocks();
  if (!BlockData().allocated) return 0;
  for (int r = 0; r <= b.lastRow && r < kGridRows; ++r)
    for (int c = 0; c <= b.lastColumn && c < kGridColumns; ++c) {
      const uint32_t halo = HaloOf(c, r), leir = LeirOf(c, r);
      if ((halo & (kHaloElement | kHaloOrigin)) != (kHaloElement | kHaloOrigin)) continue;
      const int symbol = CellDevice(c, r);
      if (symbol <= 0 || CellPart(c, r) != 0 || (leir & kLeirBox)) continue;
      int frame = -1;
      if (GetSymbolFrameNumber(common::kCircuitSymbolUnit, symbol, &frame) != 0 || frame <= 0) {
        StrovanBoxQuestion(owner, Resources(), kMsgSymbolWithoutFrame, "", 16, 0);
        return 1;
      }
    }
  return 0;
}

HINSTANCE BlockHostResources() {
  ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

BlockLoadReports& BlockReports() {
  static BlockLoadReports reports;
  return reports;
}

int LoadLogicalBlockFile(const char* path, HWND owner, int* oldLayout) {
  if (oldLayout) *oldLayout = 0;
  if (!Blocks().blockPlanes.present()) return 1;
  if (xml::IsXmlFileOpen() || !path || !xml::XmlFileExists(path)) {
    StrovanBoxQuestion(owner, BlockHostResources(), kMsgCannotOpen, path ? path : "", 16, 0);
    return 1;
  }
  // The tables of the block before go; the file brings its own.
  ClearBlockRedirectState();
  bool good = false;
  {
    FileSlot slot(owner);
    if (xml::OpenRead(path, nullptr) != 0) return 1;
    char header[kBlockHeaderBytes] = {0};
    const bool whole = Read(header, kBlockHeaderBytes);
    if (whole && memcmp(header, kBlockHeaderV600, kBlockHeaderBytes) == 0) {
      if (oldLayout) *oldLayout = 1;
      good = ReadBodyV600();
    } else if (whole && memcmp(header, kBlockHeaderV900, kBlockHeaderBytes) == 0) {
      good = ReadTaggedBody();
    } else {
      xml::Close();
      StrovanBoxQuestion(owner, BlockHostResources(), kMsgNotBlockFile, path, 16, 0);
      return 1;
    }
  }
  BlockReports().unresolvedSymbols = 0;
  if (good && !SymbolsComplete()) {
    BlockReports().unresolvedSymbols = 1;
    if (BlockReports().reportMissingFrames)
      StrovanBoxQuestion(owner, Resources(), kMsgSymbolWithoutFrame, "", 16, 0);
    good = false;
  }
  if (!good) {
    ResetFailedLoad();
    return 1;
  }
  // The symbols' targets and the rows of the device redirection list; a block whose devices cannot
  // be resolved is not loaded; the devices get provisional designations of this plan.
  ResolveSymbolRedirections();
  BuildDeviceRedirectRows();
  if (ResolveBlockDevices() != 0) {
    ResetFailedLoad();
    return 1;
  }
  NumberBlockDevices(0);
  return 0;
}

int SaveLogicalBlockFile(const char* path, HWND owner) {
  const BlockState& b = Blocks();
  if (!b.blockPlanes.present() || !path || !path[0] || xml::IsXmlFileOpen()) return 1;
  // The tables hold 256 anchor points and 128 devices: a larger block is refused whole, before its
  // cells are normalised, so that no cell refers to a device the file does not carry.
  PlanesOn on(b.blockPlanes);
  {
    const BlockSaveCounts counts = CountBlockSaveEntries(b.lastColumn, b.lastRow);
    if (counts.points > kBlockRasterPoints || counts.devices > kBlockDevices) {
      StrovanBoxQuestion(owner, Resources(), kMsgBlockTooLarge, "", 16, 0);
      return 1;
    }
    if (PrepareBlockCellsForSave(b.lastColumn, b.lastRow) != 0) return 1;
  }
  if (CheckBlockDevicesExist(owner) != 0) return 1;
  FileSlot slot(owner);
  if (xml::Open(path) != 0) {
    StrovanBoxQuestion(owner, BlockHostResources(), kMsgCannotOpen, path, 16, 0);
    return 1;
  }
  // A failed write has discarded the file: the target is as it was before.
  if (!WriteBody()) return 1;
  return xml::Close() == 0 ? 0 : 1;
}

}  // namespace schemora
