// Title-block (emblem) pages: every page kind has a title-block drawing in a sheet file of its own
// (".Emb", by page type and variant: page 1 has its own, the other pages share one). The module
// loads it into a private drawing memory of Drawcore before it draws or prints a page, and saves
// it back when the user edited it.
#pragma once

#include <windows.h>

#include <drawcore.h>

WIN32_BEGIN_DECLS

// Takes the emblem memory (512000 bytes), its undo buffer and, for page types 10 and 12, the text
// style record; 1 when ready, 0 otherwise (a stop box "EmblemaMemLock 0n" was shown).
int AllocEmblemMemory(int pageType);
// Frees everything AllocEmblemMemory took; 1.
int FreeEmblemMemory(void);
// Loads the title block of the page type and variant (the page number: 1 or below the first
// page's, else the other pages'); with switchMemory into the emblem memory. Drawcore's load
// result, 0 when nothing was read.
int LoadEmblemPage(int pageType, int variant, int switchMemory);
// Writes the title block back when it was loaded, the field store may be written and the drawing
// or its settings changed; the save result, 0 when nothing was saved.
int SaveEmblemPage(int pageType, int variant, int switchMemory);

WIN32_END_DECLS

namespace common {

// The stamp file name of a page type (1..20) and variant: the type's prefix, the variant digit and
// ".Emb". False (out empty) for other types.
bool MakeEmblemFileName(int pageType, int variant, char* out, int size);

// The stamp file of a page type and variant with its folder, as LoadEmblemPage reads it. False (out
// empty) for types outside 1..20.
bool MakeEmblemFilePath(int pageType, int variant, char* out, int size);

// Where the stamp files are: mode 2 with a field emblem number above 0 takes the field's folder,
// anything else the module's data folder.
void SetEmblemFolderMode(int mode, int fieldEmblemNumber);

// The emblem memory and its state.
struct EmblemMemory {
  HGLOBAL memoryHandle = nullptr;
  char* memory = nullptr;                   // 512000 bytes: Drawcore's store prefix, then records
  void* undo = nullptr;                     // from CreateUndoBuffer
  HGLOBAL textStyleHandle = nullptr;
  DrawingSizeBlock* textStyle = nullptr;    // page types 10 and 12: the page's drawing settings
  bool textStyleMode = false;
  bool loaded = false;                      // a title block was loaded since the memory was taken
  DrawingStoreDescriptor descriptor{};      // handed to Drawcore (DrawingDataAdressExt)
  int folderMode = 0;
  int fieldEmblemNumber = 0;
};
EmblemMemory& Emblem();

// Makes the emblem memory Drawcore's sheet store (with switchMemory) and, in text-style mode, the
// text style record the host's drawing-size block, for the time of a title-block operation;
// everything is put back by End or when the scope ends.
class EmblemStoreScope {
 public:
  EmblemStoreScope() = default;
  ~EmblemStoreScope() { End(); }
  EmblemStoreScope(const EmblemStoreScope&) = delete;
  EmblemStoreScope& operator=(const EmblemStoreScope&) = delete;
  // False when the emblem memory is asked for but not taken.
  bool Begin(bool switchMemory);
  // Puts the host's drawing-size block back (the store stays switched).
  void RestoreSizeBlock();
  void End();

 private:
  bool memory_ = false;
  int previousStore_ = 1;
  DrawingStoreDescriptor* previousDescriptor_ = nullptr;
  int32_t savedMemorySize_ = 0;
  DrawingSizeBlock* savedSizeBlock_ = nullptr;
  bool textStyle_ = false;
};

// The default drawing settings of a page where the pages carry their own settings (the page
// settings memory, present only in text-style mode), else null.
const DrawingSizeBlock* PageSettingsDefaults();

constexpr int kEmblemMemoryBytes = 512000;
// The signature of the title-block sheet files.
inline constexpr char kEmblemSignature[] = "Brinvexo STROVAN Tervlap Embl\xe9" "ma : V 8.00.----";

}  // namespace common
