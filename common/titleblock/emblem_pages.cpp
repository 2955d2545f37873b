// Title-block pages: their memory, file names, load and save.
#include "common/titleblock/emblem_pages.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/project_paths.h"
#include "common/titleblock/title_block_texts.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common {

namespace {

// A fixed global block, locked and zeroed; a stop box with the failure's text otherwise.
char* LockBlock(HGLOBAL* handle, DWORD bytes, const char* allocFailure, const char* lockFailure) {
  HWND owner = Module().host ? Module().host->main_window : nullptr;
  *handle = GlobalAlloc(GMEM_FIXED, bytes);
  if (!*handle) {
    MessageBoxA(owner, allocFailure, "ERROR", MB_OK | MB_ICONSTOP);
    return nullptr;
  }
  char* p = static_cast<char*>(GlobalLock(*handle));
  if (!p) {
    MessageBoxA(owner, lockFailure, "ERROR", MB_OK | MB_ICONSTOP);
    // The handle is given back and cleared, so that a later FreeBlock has nothing left to release.
    GlobalFree(*handle);
    *handle = nullptr;
    return nullptr;
  }
  memset(p, 0, bytes);
  return p;
}

void FreeBlock(HGLOBAL* handle) {
  if (!*handle) return;
  GlobalUnlock(*handle);
  GlobalFree(*handle);
  *handle = nullptr;
}

// The page fields of a drawing-size block after a title block or a page was loaded: the
// title-block origin and the text mode of pages with a title block.
void ResetPageFields(DrawingSizeBlock& z) {
  // A scale of 0 or below counts as 1, which also avoids a division by zero. At scale 2 the origin
  // becomes -6.5, -18.5.
  double scale = z.drawingScale > 0 ? z.drawingScale : 1.0;
  z.originX = -13.0 / scale;
  z.originY = -37.0 / scale;
  z.textOffset302 = 0;
  z.textModeWord = 2;
}

// Puts the first "%i" or "%d" of a format text in place of the number; the rest stays as it is.
std::string FormatNumber(const char* format, int number) {
  // The format is a loaded text and is not handed to printf: one number is put in, and other
  // percent signs stay plain characters. "Sheet %i" with 3 gives "Sheet 3".
  std::string text = format;
  size_t at = text.find("%i");
  if (at == std::string::npos) at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }

// Needs room for MAX_PATH characters in out. The current field is passed on only with a field
// emblem number above 0, otherwise 0 is.
void EmblemFolder(char* out) {
  const EmblemMemory& e = Emblem();
  MakeEmblemFolderPath(e.folderMode, e.fieldEmblemNumber > 0 ? CurrentField() : 0, out);
  // A folder without its drive (the data folder's initial "ZarvoWin32\Data\") lies under the
  // installation root, not under whatever folder was made current since.
  const ApplDllVezMu* host = Module().host;
  const bool rooted = out[0] == '\\' || (out[0] && out[1] == ':');
  if (rooted || !out[0] || !host || !host->install_root[0]) return;
  // The root is read with a bound, so a path that fills the array without a terminator ends at the
  // array's size.
  std::string root(host->install_root, strnlen(host->install_root, sizeof host->install_root));
  if (root.back() != '\\') root += '\\';
  // Joined in a separate string, because out is both the source and the target of the write below.
  const std::string folder = root + out;
  snprintf(out, MAX_PATH, "%s", folder.c_str());
}

}  // namespace

// Puts the emblem's memory and, in text-style mode, its size block in the host's place until End.
// Both refusals come before the first change, so after false there is nothing to restore. The size
// block is exchanged even when switchMemory is false.
bool EmblemStoreScope::Begin(bool switchMemory) {
  EmblemMemory& e = Emblem();
  ApplDllVezMu* host = Module().host;
  if (!host) return false;
  if (switchMemory) {
    if (!e.memory) return false;
    if (host->drawing_settings) {
      savedMemorySize_ = host->drawing_settings->drawingStoreSize;
      host->drawing_settings->drawingStoreSize = kEmblemMemoryBytes;
    }
    // The old store is asked for before the descriptor replaces it. End puts the two back in the
    // opposite order.
    previousStore_ = DrawingDataAdress(1);
    previousDescriptor_ = DrawingDataAdressExt(&e.descriptor, 1);
    memory_ = true;
  }
  if (e.textStyleMode && e.textStyle) {
    savedSizeBlock_ = host->drawing_size;
    host->drawing_size = e.textStyle;
    textStyle_ = true;
  }
  return true;
}

// The flag makes a second call do nothing, so LoadEmblemPage can restore the block early and still
// finish with End.
void EmblemStoreScope::RestoreSizeBlock() {
  if (!textStyle_) return;
  Module().host->drawing_size = savedSizeBlock_;
  textStyle_ = false;
}

void EmblemStoreScope::End() {
  RestoreSizeBlock();
  if (!memory_) return;
  ApplDllVezMu* host = Module().host;
  if (host->drawing_settings) host->drawing_settings->drawingStoreSize = savedMemorySize_;
  DrawingDataAdressExt(previousDescriptor_, 1);
  DrawingDataAdress(previousStore_);
  memory_ = false;
}

EmblemMemory& Emblem() {
  static EmblemMemory e;
  return e;
}

const DrawingSizeBlock* PageSettingsDefaults() {
  const EmblemMemory& e = Emblem();
  return e.textStyleMode ? e.textStyle : nullptr;
}

void SetEmblemFolderMode(int mode, int fieldEmblemNumber) {
  Emblem().folderMode = mode;
  Emblem().fieldEmblemNumber = fieldEmblemNumber;
}

bool MakeEmblemFilePath(int pageType, int variant, char* out, int size) {
  if (!out || size <= 0) return false;
  out[0] = 0;
  char folder[MAX_PATH] = {0};
  EmblemFolder(folder);
  char name[64] = {0};
  if (!MakeEmblemFileName(pageType, variant, name, sizeof name)) return false;
  snprintf(out, static_cast<size_t>(size), "%s%s", folder, name);
  return true;
}

bool MakeEmblemFileName(int pageType, int variant, char* out, int size) {
  if (!out || size <= 0) return false;
  out[0] = 0;
  if (pageType < 1 || pageType > 20) return false;
  // Kinds 17 to 20 share the file of kind 16. Below, kind 3 with variant 1 still takes digit 2,
  // and kind 1 with variant 3 becomes kind 2 with digit 2, while kind 1 with variant 1 keeps its
  // own prefix and digit 1.
  int type = pageType > 16 ? 16 : pageType;
  int digit = variant < 2 ? 1 : 2;
  // The circuit pages of kinds 2 to 4 have one title block for all pages; the cover pages' other
  // pages take the circuit pages' one.
  if (type >= 2 && type <= 4) digit = 2;
  if (type == 1 && variant > 1) type = 2;
  snprintf(out, static_cast<size_t>(size), "%s%-1i.Emb", PlanPagePrefix(type), digit);
  return true;
}

}  // namespace common

using common::Emblem;

// Starts by freeing, so the blocks of an earlier page are not lost. After a return of 0 the parts
// already made stay in the shared state until FreeEmblemMemory or the next call here releases
// them.
int AllocEmblemMemory(int pageType) {
  common::EmblemMemory& e = Emblem();
  FreeEmblemMemory();
  e.textStyleMode = pageType == 10 || pageType == 12;
  e.memory = common::LockBlock(&e.memoryHandle, common::kEmblemMemoryBytes, "EmblemaMemLock 01", "EmblemaMemLock 02");
  if (!e.memory) return 0;
  e.undo = CreateUndoBuffer();
  if (!e.undo || *static_cast<int32_t*>(e.undo) != DC_UNDO_BUFFER_VALID) return 0;
  if (e.textStyleMode) {
    e.textStyle = reinterpret_cast<DrawingSizeBlock*>(
        common::LockBlock(&e.textStyleHandle, sizeof(DrawingSizeBlock), "EmblemaMemLock 05", "EmblemaMemLock 06"));
    if (!e.textStyle) return 0;
    const ApplDllVezMu* host = common::Module().host;
    // The page starts from a copy of the host's settings, so changes to it do not reach the host's
    // block. Without a host block it stays zeroed apart from the fields set below.
    if (host && host->drawing_size) memcpy(e.textStyle, host->drawing_size, sizeof(DrawingSizeBlock));
    e.textStyle->originX = -13.0;
    e.textStyle->originY = -37.0;
    e.textStyle->textModeWord = 2;
  }
  DrawingStoreDescriptor& d = e.descriptor;
  memset(&d, 0, sizeof d);
  d.data = e.memory;
  d.header = reinterpret_cast<DrawStoreHeader*>(e.memory);
  d.undoBuffer = e.undo;
  d.fillLimit = common::kEmblemMemoryBytes;
  d.bufferSize = common::kEmblemMemoryBytes;
  d.openFlag = 0;
  d.fileHandle = INVALID_HANDLE_VALUE;
  strcpy(d.name, "Emblema.tmp");
  return 1;
}

// Can be called with some or none of the parts allocated, because each is tested before its
// release and cleared after it. The descriptor points into the freed memory and is cleared too.
// With loaded false, SaveEmblemPage refuses until a page is loaded again.
int FreeEmblemMemory(void) {
  common::EmblemMemory& e = Emblem();
  common::FreeBlock(&e.memoryHandle);
  e.memory = nullptr;
  if (e.undo) ReleaseUndoBuffer(e.undo);
  e.undo = nullptr;
  common::FreeBlock(&e.textStyleHandle);
  e.textStyle = nullptr;
  if (e.descriptor.fileHandle && e.descriptor.fileHandle != INVALID_HANDLE_VALUE) CloseHandle(e.descriptor.fileHandle);
  memset(&e.descriptor, 0, sizeof e.descriptor);
  e.descriptor.fileHandle = INVALID_HANDLE_VALUE;
  e.loaded = false;
  return 1;
}

int LoadEmblemPage(int pageType, int variant, int switchMemory) {
  char folder[MAX_PATH];
  common::EmblemFolder(folder);
  BindTitleBlockTexts();
  char name[64];
  if (!common::MakeEmblemFileName(pageType, variant, name, sizeof name)) return 0;
  common::EmblemStoreScope sw;
  if (!sw.Begin(switchMemory != 0)) return 0;
  ApplDllVezMu* host = common::Module().host;
  // drawing_size is read after Begin, since in text-style mode it now points to the emblem's own
  // block.
  int result = LoadStrovanTervlap(pageType < 15 ? 1 : 0, common::kEmblemSignature, folder, name, host->drawing_size,
                                  sizeof(DrawingSizeBlock), 1);
  if (!result && pageType > 14) {
    // The list and material pages fall back on the single-line title block.
    char fallback[64];
    snprintf(fallback, sizeof fallback, "Egyvonal_%-1i.Emb", variant < 2 ? 1 : 2);
    result = LoadStrovanTervlap(0, common::kEmblemSignature, folder, fallback, host->drawing_size,
                                sizeof(DrawingSizeBlock), 1);
    char format[64] = {0};
    if (VrSysString(241, format, 50) > 0 && host->drawing_size) {
      std::string title = common::FormatNumber(format, variant);
      snprintf(host->drawing_size->sheetText, 50, "%s", title.c_str());
    }
  }
  // The size block goes back before the page fields are reset, so that in text-style mode the
  // reset lands in the host's own block and the emblem's block keeps its loaded origin.
  sw.RestoreSizeBlock();
  ApplyProjectSegment6ToHost();
  if (host->drawing_size) {
    common::ResetPageFields(*host->drawing_size);
    host->drawing_size->changed = 0;
  }
  sw.End();
  // Set whatever the result is, but not on the early returns above. SaveEmblemPage refuses while
  // it is false.
  Emblem().loaded = true;
  return result;
}

int SaveEmblemPage(int pageType, int variant, int switchMemory) {
  common::EmblemMemory& e = Emblem();
  const Ond* ond = common::Module().ond;
  if (!e.loaded || !ond || !ond->field_store_writable || pageType < 1 || pageType > 20) return 0;
  char folder[MAX_PATH];
  common::EmblemFolder(folder);
  char name[64];
  if (!common::MakeEmblemFileName(pageType, variant, name, sizeof name)) return 0;
  // The page data of the host's current drawing, taken before the emblem's settings replace it.
  DrawingPageDescriptor page;
  memset(&page, 0, sizeof page);
  SetOriginalDrawingSTROVANDataPage(&page);
  common::EmblemStoreScope sw;
  if (!sw.Begin(switchMemory != 0)) return 0;
  ApplDllVezMu* host = common::Module().host;
  DrawingSizeBlock* block = host->drawing_size;
  int result = 0;
  if (block) {
    // A sheet of another size than the host's page counts as a change. In text-style mode this
    // comparison is skipped, and only the changed flags of the store and the block decide.
    if (!e.textStyleMode && (block->sheetWidth != page.sheetWidth || block->sheetHeight != page.sheetHeight))
      block->changed = 1;
    const DrawStoreHeader* store =
        host->current_drawing_record ? static_cast<const DrawStoreHeader*>(*host->current_drawing_record) : nullptr;
    bool changed = (store && store->changed) || block->changed;
    if (changed) {
      block->sheetWidth = page.sheetWidth;
      block->sheetHeight = page.sheetHeight;
      if (block->drawingScale != page.drawingScale) {
        block->drawingScale = page.drawingScale;
        block->scaleValue59 = page.scaleValue59;
        block->gridSpacing76 = page.gridSpacing76;
        memcpy(block->scaleText, page.scaleText, sizeof block->scaleText);
      }
      // The record of a page with its own settings is stored unchanged; outside text-style mode
      // the block is the host's, whose changed word belongs to the page.
      if (e.textStyleMode) block->changed = 0;
      result = SaveStrovanTervlap(common::kEmblemSignature, folder, name, block);
    }
  }
  // Reached on every path after a successful Begin, so the host gets its store back. A result of 0
  // also stands for a page without changes, which is not written.
  sw.End();
  return result;
}
