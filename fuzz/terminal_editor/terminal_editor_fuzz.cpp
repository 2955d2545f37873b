// The terminal editor's readers: the input is an element in the layout of fuzz::ElementInput,
// written as element 1 of every level of a fresh terminal store; its first segment is also the
// editor's state file, and the lists' counts are as many 23-byte items as it holds. The editor loads its selection, its three lists, the type's record, the
// highlight bytes and the code's article code as it does when it opens. A list count outside its
// limits, a chosen element that is not in its list, or a current name without its zero is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "store_element.h"
#include "terminals/terminal_editor.h"

namespace {

constexpr int kUnit = 9;
const char kStateRelative[] = "ZarvoWin32/Data/Sorkapoc.Sta";
const short kLevelSizes[] = {1, 256, 4096, 8192, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Sorkapoc.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::MasterData().currentKind = 8;
  return CreateMasterDataFile(kUnit, "C:\\ZarvoWin32\\Data\\", "Sorkapoc", kLevelSizes, common::kTerminalSignature) >= 0;
}

void CheckList(const datora::TerminalListItem* items, int count, int largest, int chosen, const char* text) {
  if (count < 0 || count > largest) abort();
  if (strnlen(text, datora::kTerminalNameSize) >= static_cast<size_t>(datora::kTerminalNameSize)) abort();
  if (chosen < 1) return;
  for (int row = 0; row < count; ++row)
    if (items[row].element == chosen) return;
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  if (!NewStore()) return 0;
  // The lists' counts (the first attribute word) as many items as segment 1 holds.
  const int16_t count = static_cast<int16_t>(input.segments.empty() ? 0 : input.segments[0].size() / 23);
  for (int level = 0; level <= 3; ++level) {
    fuzz::WriteStoreElement(kUnit, level, 1, input);
    DataBaseJellemzoWrite(kUnit, level, 1, &count, 1);
  }
  fuzz::RemoveFile(kStateRelative);
  if (!input.segments.empty()) fuzz::WriteFile(kStateRelative, input.segments[0]);

  datora::TerminalEditorState& e = datora::TerminalEditor();
  datora::FreeTerminalEditorLists();
  e = datora::TerminalEditorState();
  if (!datora::AllocTerminalEditorLists()) abort();
  e.unit = kUnit;
  datora::ResetTerminalSelection();
  datora::LoadTerminalSelection(fuzz::Host(kStateRelative), e.selection, "Nincs elnevezve...", datora::kNoTerminalCodeText);
  // The position as the editor and the picker read it: elements -1 or 1 and up, names ended.
  for (int16_t element : {e.selection.name, e.selection.type, e.selection.code})
    if (element != -1 && element < 1) abort();
  for (const char* name : {e.selection.nameText, e.selection.typeText, e.selection.codeText})
    if (!memchr(name, 0, datora::kTerminalNameSize)) abort();
  datora::LoadTerminalLists();
  const datora::TerminalSelection& s = e.selection;
  CheckList(e.names->items, e.nameCount, datora::kTerminalItems, s.name, s.nameText);
  CheckList(e.types->items, e.typeCount, datora::kTerminalItems, s.type, s.typeText);
  CheckList(e.codes->items, e.codeCount, datora::kTerminalCodes, s.code, s.codeText);
  datora::FreeTerminalEditorLists();
  DataBaseUnitClose(kUnit);
  return 0;
}

// Stores as the editor leaves them: a name with a type and a code (the lists, the type record,
// the article code) and the state file naming them.
void WriteSeeds(fuzz::Seeds& seeds) {
  NewStore();
  datora::TerminalEditorState& e = datora::TerminalEditor();
  datora::FreeTerminalEditorLists();
  e = datora::TerminalEditorState();
  if (!datora::AllocTerminalEditorLists()) abort();
  e.unit = kUnit;
  datora::ResetTerminalSelection();
  DataBaseNameWrite(kUnit, 1, 1, "WDU");
  DataBaseNameWrite(kUnit, 2, 1, "2.5");
  DataBaseNameWrite(kUnit, 3, 1, "1020000000");
  e.names->items[0] = {1, "WDU"};
  e.nameCount = 1;
  e.selection.name = 1;
  e.types->items[0] = {1, "2.5"};
  e.typeCount = 1;
  e.selection.type = 1;
  e.codes->items[0] = {1, "1020000000"};
  e.codeCount = 1;
  e.selection.code = 1;
  datora::SaveTerminalNameList();
  datora::SaveTerminalTypeList();
  datora::SaveTerminalCodeList();
  ClearTerminalTypeData();
  WriteTerminalTypeData(kUnit, 1);
  e.selection.changed = 1;
  const std::string state(reinterpret_cast<const char*>(&e.selection), sizeof e.selection);
  for (int level = 0; level <= 3; ++level) {
    fuzz::ElementInput element = fuzz::ReadStoreElement(kUnit, level, 1);
    if (element.segments.empty()) continue;
    seeds.push_back({"level_" + std::to_string(level) + ".bin", fuzz::ElementInputBytes(element)});
  }
  fuzz::ElementInput withState;
  withState.name = "Sorkapoc";
  withState.segments = {state};
  seeds.push_back({"state.bin", fuzz::ElementInputBytes(withState)});
  datora::FreeTerminalEditorLists();
  DataBaseUnitClose(kUnit);
}
