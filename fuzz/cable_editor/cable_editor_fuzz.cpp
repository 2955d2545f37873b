// The cable editor's readers: the input is an element in the layout of fuzz::ElementInput, written
// as element 1 of every level of a fresh cable store; its first segment is also the editor's state
// file "Kabelek.Sta" and its second a core colour template file. The editor loads its selection,
// its two name lists and the chosen construction's record as it does when it opens, and the
// template is loaded into a full table of rows. A list count outside 0 to 128, a chosen element
// that is not in its list, or a row name longer than 15 characters is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "cables/cable_editor.h"
#include "cables/core_colours.h"
#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 8;
const char kStateRelative[] = "ZarvoWin32/Data/Kabelek.Sta";
const char kTemplateRelative[] = "ZarvoWin32/Data/Fuzz.Clr";
const char kTemplatePath[] = "C:\\ZarvoWin32\\Data\\Fuzz.Clr";
const short kLevelSizes[] = {1, 128, 8192, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Kabelek.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::MasterData().currentKind = 7;
  return CreateMasterDataFile(kUnit, "C:\\ZarvoWin32\\Data\\", "Kabelek", kLevelSizes, common::kCableSignature) >= 0;
}

// The position file as the editor and the picker read it: elements -1 or 1 and up, names ended
// inside their fields.
void CheckSelection(const datora::CableSelection& s) {
  if ((s.type != -1 && s.type < 1) || (s.construction != -1 && s.construction < 1)) abort();
  if (!memchr(s.typeName, 0, sizeof s.typeName) || !memchr(s.constructionName, 0, sizeof s.constructionName)) abort();
}

void CheckList(const datora::CableListItem* items, int count, int chosen) {
  if (count < 0 || count > datora::kCableItems) abort();
  if (chosen < 1) return;
  for (int row = 0; row < count; ++row)
    if (items[row].element == chosen) return;
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  if (!NewStore()) return 0;
  for (int level = 0; level <= 2; ++level) fuzz::WriteStoreElement(kUnit, level, 1, input);
  fuzz::RemoveFile(kStateRelative);
  if (!input.segments.empty()) fuzz::WriteFile(kStateRelative, input.segments[0]);

  datora::CableEditorState& e = datora::CableEditor();
  e = datora::CableEditorState();
  e.unit = kUnit;
  datora::ResetCableSelection();
  datora::LoadCableSelection(fuzz::Host(kStateRelative), e.selection, "Nincs tipusa");
  CheckSelection(e.selection);
  datora::LoadCableLists();
  CheckList(e.types.items, e.typeCount, e.selection.type);
  CheckList(e.constructions.items, e.constructionCount, e.selection.construction);
  DataBaseUnitClose(kUnit);

  fuzz::RemoveFile(kTemplateRelative);
  if (input.segments.size() > 1) {
    fuzz::WriteFile(kTemplateRelative, input.segments[1]);
    datora::CoreColourState& colours = datora::CoreColours();
    colours.count = datora::kCoreRows;
    datora::LoadCoreColourTemplate(nullptr, kTemplatePath);
    for (const auto& row : colours.rows)
      if (strnlen(row, 16) > 15) abort();
  }
  return 0;
}

// Stores as the editor leaves them: a type list with one type, its construction list and the
// construction's record with core names; the state file and a saved template beside them.
void WriteSeeds(fuzz::Seeds& seeds) {
  NewStore();
  datora::CableEditorState& e = datora::CableEditor();
  e = datora::CableEditorState();
  e.unit = kUnit;
  datora::ResetCableSelection();
  DataBaseNameWrite(kUnit, 1, 1, "NYY");
  DataBaseNameWrite(kUnit, 2, 1, "3x2.5");
  e.types.items[0].element = 1;
  strcpy(e.types.items[0].name, "NYY");
  e.typeCount = 1;
  e.selection.type = 1;
  e.constructions.items[0].element = 1;
  strcpy(e.constructions.items[0].name, "3x2.5");
  e.constructionCount = 1;
  e.selection.construction = 1;
  datora::SaveCableTypeList();
  datora::SaveConstructionList();
  CableTypeRecord& r = common::ElementRecords().cable;
  r.coreCount = 3;
  strcpy(r.texts[0], "X-C-00001");
  const char* names[] = {"fekete", "barna", "sz\xfcrke"};
  for (int i = 0; i < 3; ++i) strcpy(r.cores[i][0], names[i]);
  DataBaseSetSegmens(kUnit, 2, 1, 4);
  WriteCableTypeRecord(kUnit, 1);

  datora::CoreColourState& colours = datora::CoreColours();
  colours.count = 3;
  for (int i = 0; i < 3; ++i) strcpy(colours.rows[i], names[i]);
  datora::SaveCoreColourTemplate(kTemplatePath);
  const std::string clr = fuzz::ReadFile(kTemplateRelative);
  e.selection.changed = 1;
  const std::string state(reinterpret_cast<const char*>(&e.selection), sizeof e.selection);
  for (int level = 0; level <= 2; ++level) {
    fuzz::ElementInput element = fuzz::ReadStoreElement(kUnit, level, 1);
    if (element.segments.empty()) continue;
    seeds.push_back({"level_" + std::to_string(level) + ".bin", fuzz::ElementInputBytes(element)});
  }
  fuzz::ElementInput withFiles;
  withFiles.name = "Kabelek";
  withFiles.segments = {state, clr};
  seeds.push_back({"state_and_template.bin", fuzz::ElementInputBytes(withFiles)});
  DataBaseUnitClose(kUnit);
}
