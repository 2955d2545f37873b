// The logical clipboard (see logical_clipboard.h).
#include "logical_clipboard.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "blocks/block_file.h"
#include "blocks/block_files.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_paste_box.h"
#include "blocks/block_placement.h"
#include "blocks/block_rotation.h"
#include "blocks/block_state.h"
#include "blocks/redirect_catalog.h"
#include "common/base/small_routines.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

const char kLogicalClipboardFormat[] = "Zarvo Strovan Logical V9.03";
const char kLogicalClipboardCaption[] = "Brinvexo V10.1";

namespace {

constexpr int kCopyCommand = 8001, kPasteCommand = 8003;
constexpr int kMsgSymbolsWithoutFit = 21112;
constexpr int kLoadedStatus = 1024;

struct ClipboardFormat {
  UINT id = 0;
  bool registered = false;
};
ClipboardFormat& Format() {
  static ClipboardFormat format;
  return format;
}

void Say(const char* text, UINT flags = MB_ICONINFORMATION) {
  BaseMessageBox(MainWindow(), text, kLogicalClipboardCaption, flags);
}

int32_t ReadInt(const uint8_t* at) {
  int32_t v;
  memcpy(&v, at, sizeof v);
  return v;
}
void WriteInt(uint8_t* at, int32_t v) { memcpy(at, &v, sizeof v); }

// A work file of its own in the host's work folder, created empty so that no other copy of the
// module takes the name; false without one.
bool NewWorkFile(char* path) {
  ApplDllVezMu* host = Host();
  path[0] = 0;
  if (!host || !host->work_folder[0]) return false;
  char folder[sizeof host->work_folder + 1];
  snprintf(folder, sizeof folder, "%.*s", static_cast<int>(sizeof host->work_folder), host->work_folder);
  return GetTempFileNameA(folder, "LBk", 0, path) != 0;
}

// The whole file, or false.
bool ReadWholeFile(const char* path, std::string* bytes) {
  HANDLE in = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (in == INVALID_HANDLE_VALUE) return false;
  const DWORD size = GetFileSize(in, nullptr);
  bool ok = size != INVALID_FILE_SIZE;
  if (ok) {
    bytes->assign(size, '\0');
    DWORD read = 0;
    ok = size == 0 || (ReadFile(in, bytes->data(), size, &read, nullptr) && read == size);
  }
  CloseHandle(in);
  return ok;
}

bool WriteWholeFile(const char* path, const void* data, DWORD size) {
  HANDLE out = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(out, data, size, &written, nullptr) && written == size;
  return CloseHandle(out) && ok;
}

// The block's store installed as the host's paste store for the life of the object, the one
// installed before put back after it.
class BlockPasteStore {
 public:
  explicit BlockPasteStore(BlockDrawingArea& area) : before_(PasteDataAdressExt(&area.descriptor, 1)) {
    DrawingDataAdress(0);
  }
  ~BlockPasteStore() {
    PasteDataAdressExt(before_, 1);
    DrawingDataAdress(1);
  }
  BlockPasteStore(const BlockPasteStore&) = delete;
  BlockPasteStore& operator=(const BlockPasteStore&) = delete;

 private:
  DrawingStoreDescriptor* before_;
};

// The graphic part of the block's store: the buffer's bytes and, beyond the fill limit, those of
// the host's spill file. False when the spill file cannot give them.
bool TakeGraphicPart(const DrawingStoreDescriptor& d, uint8_t* out, int length) {
  const int limit = d.fillLimit > 0 ? d.fillLimit : d.bufferSize;
  if (length <= limit) {
    if (length > 0) memcpy(out, d.data, static_cast<size_t>(length));
    return true;
  }
  memcpy(out, d.data, static_cast<size_t>(limit));
  if (d.openFlag != 1 || !d.fileHandle || d.fileHandle == INVALID_HANDLE_VALUE) return false;
  const DWORD rest = static_cast<DWORD>(length - limit);
  DWORD read = 0;
  return SetFilePointer(d.fileHandle, 0, nullptr, FILE_BEGIN) == 0 &&
         ReadFile(d.fileHandle, out + limit, rest, &read, nullptr) && read == rest;
}

// The potential signs and their terminal words stay with the sheet they were drawn on.
void DropPotentialSigns(const PlaneSet& planes, int lastColumn, int lastRow) {
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastColumn; ++c) {
      const int i = sheet::CellIndex(c, r);
      if (planes.plane[3][i] & kKiegPotentialSign) {
        planes.plane[3][i] &= ~kKiegPotentialSign;
        planes.plane[4][i] = 0;
      }
    }
}

// The copy up to the clipboard: the block and its clipboard memory, or null (after its message).
HGLOBAL BuildClipboardBlock() {
  BlockState& b = Blocks();
  const BlockSelection& s = b.selection;
  b.lastColumn = s.lastColumn;
  b.lastRow = s.lastRow;
  TakeSelectionIntoBlock();
  DropPotentialSigns(b.blockPlanes, s.lastColumn, s.lastRow);

  BlockPasteStore store(b.blockArea);
  std::string logical;
  char path[MAX_PATH];
  if (!NewWorkFile(path)) return nullptr;
  const bool written = SaveLogicalBlockFile(path, MainWindow()) == 0;
  const bool read = written && ReadWholeFile(path, &logical);
  DeleteFileA(path);
  // A block without its logical part is no logical block.
  if (!read || logical.empty()) return nullptr;

  int32_t* layerCount = nullptr;
  const char* layers = BlokkRetegTabla(&layerCount);
  SaveBlokk_RetegValogat();
  const DrawingStoreDescriptor& d = b.blockArea.descriptor;
  const int k = layerCount ? *layerCount : 0;
  const int c = d.header->usedLength + DC_STORE_PREFIX_BYTES;
  const int n = static_cast<int>(logical.size());
  const size_t size = LogicalClipboardBlockSize(k, c, n);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) {
    Say("Logical Clipboard: Memory allocation ERROR! [004]");
    return nullptr;
  }
  uint8_t* at = static_cast<uint8_t*>(GlobalLock(memory));
  if (!at) {
    Say("Logical Clipboard: Memory allocation ERROR! [005]");
    GlobalFree(memory);
    return nullptr;
  }
  WriteInt(at, n);
  WriteInt(at + 4, c);
  WriteInt(at + 8, k);
  memcpy(at + kClipboardHeaderBytes, layers, static_cast<size_t>(k) * kClipboardLayerBytes);
  uint8_t* graphic = at + kClipboardHeaderBytes + static_cast<size_t>(k) * kClipboardLayerBytes;
  const bool graphicTaken = TakeGraphicPart(d, graphic, c);
  memcpy(graphic + c, logical.data(), logical.size());
  GlobalUnlock(memory);
  if (!graphicTaken) {
    GlobalFree(memory);
    return nullptr;
  }
  return memory;
}

// The graphic part of a clipboard block into the block's paste store (installed): what fits the
// store's fill limit in its buffer, the rest in a new spill file of the host.
void PutGraphicPart(DrawingStoreDescriptor& d, const uint8_t* graphic, int length) {
  grafik_layers_clear();
  if (length < kGraphicRecordMinimum) return;
  const int limit = d.fillLimit > 0 && d.fillLimit < d.bufferSize ? d.fillLimit : d.bufferSize;
  const int inBuffer = GraphicRecordsWithin(graphic, length, limit < length ? limit : length);
  if (inBuffer < 0) {
    Say("Base Clipboard: Load Clipboard grafiks data ERROR! [011]", MB_ICONSTOP);
    grafik_layers_clear();
    return;
  }
  memcpy(d.data, graphic, static_cast<size_t>(inBuffer));
  d.header->walkCursor = 0;
  d.header->usedLength = inBuffer - DC_STORE_PREFIX_BYTES;
  d.header->changed = 1;
  if (inBuffer == length) return;
  d.fillLimit = inBuffer;
  CreateTmpFile();
  if (d.openFlag && d.fileHandle && d.fileHandle != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(d.fileHandle, graphic + inBuffer, static_cast<DWORD>(length - inBuffer), &written, nullptr);
    CloseTmpFile();
  }
}

// The frame of a pasted block (its extent in the block state) in the host's block header.
void SetPastedBlockFrame() {
  const BlockState& b = Blocks();
  const double y0 = 5.0 * (kGridRows - 1 - b.lastRow);
  const double x1 = b.lastColumn > 0 ? 5.0 * b.lastColumn : 5.0;
  const double y1 = y0 == 245 ? 240 : 245;
  ClearHostBlockName();
  SetHostBlockFrame(0, y0, x1, y1);
  const DrawPoint base = {0, 0};
  SetBlokkNyujtStruct(0, y0, x1, y1, &base);
}

// The work file of the block being pasted, kept while the paste is confirmed ("" without one).
char* PasteFile() {
  static char path[MAX_PATH] = "";
  return path;
}
void DropPasteFile() {
  char* path = PasteFile();
  if (path[0]) DeleteFileA(path);
  path[0] = 0;
}

// Whether the user goes on with the pasted block.
bool PasteConfirmed(int withSettings) {
  if (withSettings) return ShowBlockPasteBox() == IDOK;
  if (ShowBlockSymbolStatus(nullptr) == 0) return true;
  return StrovanBoxQuestion(MainWindow(), Resources(), kMsgSymbolsWithoutFit, "", 16, 4) == IDYES;
}

}  // namespace

int ReadPastedBlockAgain(HWND owner) {
  const char* path = PasteFile();
  return path[0] ? LoadLogicalBlockFile(path, owner, nullptr) : 1;
}

size_t LogicalClipboardBlockSize(int layerCount, int graphicLength, int logicalLength) {
  return static_cast<size_t>(kClipboardHeaderBytes) + static_cast<size_t>(layerCount) * kClipboardLayerBytes +
         static_cast<size_t>(graphicLength) + static_cast<size_t>(logicalLength);
}

int ReadLogicalClipboardBlock(const void* block, size_t size, int maxLayers, LogicalClipboardParts* parts) {
  if (!block || size < static_cast<size_t>(kClipboardHeaderBytes)) return 1;
  const uint8_t* at = static_cast<const uint8_t*>(block);
  const int32_t n = ReadInt(at), c = ReadInt(at + 4), k = ReadInt(at + 8);
  if (k < 0 || k > maxLayers || n < 0 || c < 0 || (c > 0 && c < kGraphicRecordMinimum)) return 1;
  // Each length is below 2^31 and k below 2^26 here, so the sum fits 64 bits.
  const uint64_t need = static_cast<uint64_t>(kClipboardHeaderBytes) + static_cast<uint64_t>(k) * kClipboardLayerBytes +
                        static_cast<uint64_t>(c) + static_cast<uint64_t>(n);
  if (need > size) return 1;
  parts->logicalLength = n;
  parts->graphicLength = c;
  parts->layerCount = k;
  parts->layers = at + kClipboardHeaderBytes;
  parts->graphic = parts->layers + static_cast<size_t>(k) * kClipboardLayerBytes;
  parts->logical = parts->graphic + c;
  return 0;
}

int GraphicRecordsWithin(const uint8_t* graphic, int length, int limit) {
  if (length < DC_STORE_PREFIX_BYTES || limit < DC_STORE_PREFIX_BYTES) return -1;
  int sum = DC_STORE_PREFIX_BYTES;
  while (sum < limit && sum < length) {
    if (length - sum < 2) return -1;
    int16_t record;
    memcpy(&record, graphic + sum, sizeof record);
    if (record < kGraphicRecordMinimum || record > length - sum) return -1;
    if (record > limit - sum) break;
    sum += record;
  }
  return sum;
}

int RegisterLogicalClipboardFormat() {
  ClipboardFormat& f = Format();
  if (f.registered) return 1;
  f.id = RegisterClipboardFormatA(kLogicalClipboardFormat);
  f.registered = f.id != 0;
  if (!f.registered) Say("Logical Clipboard: Format registration ERROR! [001]");
  return f.registered ? 1 : 0;
}

int IsLogicalBlockOnClipboard() {
  return RegisterLogicalClipboardFormat() && IsClipboardFormatAvailable(Format().id) ? 1 : 0;
}

int HasBlockSelection() { return Blocks().selection.page > 0 ? 1 : 0; }

void ResetLogicalClipboard() { Format() = ClipboardFormat(); }

int CopyLogicalBlock() {
  if (Blocks().selection.page <= 0) return 1;
  if (!RegisterLogicalClipboardFormat()) {
    MessageBeep(MB_ICONEXCLAMATION);
    return 1;
  }
  PressedToolBar(kCopyCommand);
  int result = 1;
  if (AllocateBlockBuffers() == 0) {
    // The block goes on the clipboard whole or not at all: the user's clipboard is emptied only
    // once the block is there to take its place.
    if (HGLOBAL memory = BuildClipboardBlock()) {
      if (!OpenClipboard(MainWindow())) {
        Say("Logical Clipboard: Open ERROR! [002]");
        GlobalFree(memory);
      } else if (!EmptyClipboard()) {
        Say("Logical Clipboard: Empty ERROR! [003]");
        CloseClipboard();
        GlobalFree(memory);
      } else if (!SetClipboardData(Format().id, memory)) {
        Say("Logical Clipboard: Set data ERROR! [006]");
        CloseClipboard();
        GlobalFree(memory);
      } else if (!CloseClipboard()) {
        Say("Logical Clipboard: Close ERROR! [007]");
      } else {
        result = 0;
      }
    }
  }
  FreeBlockWorkBuffers();
  EnabledToolBarExact(kCopyCommand);
  return result;
}

int PasteLogicalBlock(int withSettings) {
  if (!IsLogicalBlockOnClipboard()) return 1;
  BlockState& b = Blocks();
  const int id = kPasteCommand + (withSettings ? 1 : 0);
  ProcessClear();
  PressedToolBar(id);
  BeginWaitCursor();
  OpenRedirectCatalog();
  b.runningCommand = id;
  char* path = PasteFile();
  path[0] = 0;
  int result = 1;
  bool goOn = false;
  if (AllocateBlockBuffers() == 0) {
    if (!OpenClipboard(MainWindow())) {
      Say("Logical Clipboard: Open ERROR! [008]");
    } else {
      HANDLE data = GetClipboardData(Format().id);
      const uint8_t* block = data ? static_cast<const uint8_t*>(GlobalLock(data)) : nullptr;
      int32_t* layerCount = nullptr;
      char* layers = BlokkRetegTabla(&layerCount);
      LogicalClipboardParts parts;
      if (!data) {
        Say("Logical Clipboard: Get data ERROR! [009]");
      } else if (!block) {
        Say("Logical Clipboard: Memory allocation ERROR! [010]");
      } else if (ReadLogicalClipboardBlock(block, GlobalSize(data), DC_BLOCK_LAYER_CAPACITY, &parts) != 0) {
        // Lengths the block does not hold: nothing of it is taken, the host pastes.
      } else {
        if (layerCount) {
          *layerCount = parts.layerCount;
          memcpy(layers, parts.layers, static_cast<size_t>(parts.layerCount) * kClipboardLayerBytes);
        }
        {
          BlockPasteStore store(b.blockArea);
          PutGraphicPart(b.blockArea.descriptor, parts.graphic, parts.graphicLength);
          BlokkReteg_ParositasIni(nullptr);
          if (parts.logicalLength > 0 && NewWorkFile(path) &&
              WriteWholeFile(path, parts.logical, static_cast<DWORD>(parts.logicalLength)))
            LoadLogicalBlockFile(path, MainWindow(), nullptr);
          SetPastedBlockFrame();
        }
        goOn = true;
      }
      if (block) GlobalUnlock(data);
      if (!CloseClipboard() && goOn) {
        Say("Logical Clipboard: Close ERROR! [012]");
        goOn = false;
        result = 0;
      }
    }
  }
  EndWaitCursor();
  if (goOn) {
    result = 0;
    b.mode = kBlockInsert;
    b.contentState = kLoadedStatus;
    const bool confirmed = PasteConfirmed(withSettings);
    DropPasteFile();
    if (confirmed) {
      StartBlockInsertion(0);
      return 0;
    }
  }
  DropPasteFile();
  FreeBlockWorkBuffers();
  EnabledToolBarExact(id);
  return result;
}

}  // namespace schemora
