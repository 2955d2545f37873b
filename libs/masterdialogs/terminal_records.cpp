#include "libs/masterdialogs/terminal_records.h"

#include <string.h>

#include <hubrix/state_files.h>

#include "common/masterdata/terminal_maker_data.h"

namespace datora {
namespace {

void Repair(int16_t& element, char* name, const char* none) {
  if (element < 1) {
    element = -1;
    memset(name, 0, kTerminalNameSize);
    if (none) memcpy(name, none, strnlen(none, kTerminalNameSize - 1));
  }
  name[kTerminalNameSize - 1] = 0;
}

}  // namespace

void RepairTerminalSelection(TerminalSelection& s, const char* unnamed, const char* noCode) {
  s.changed = 255;
  Repair(s.name, s.nameText, unnamed);
  Repair(s.type, s.typeText, unnamed);
  Repair(s.code, s.codeText, noCode);
}

void LoadTerminalSelection(const std::string& path, TerminalSelection& into, const char* unnamed, const char* noCode) {
  if (path.empty()) return;
  TerminalSelection read = into;
  if (!LoadDataState(path.c_str(), &read, sizeof read)) return;
  RepairTerminalSelection(read, unnamed, noCode);
  into = read;
}

bool ReadCatalogueGroupRecord(int unit, int level, int element, uint8_t* record) {
  return common::ReadTerminalMakerRecord(unit, level, element, 3, record, kCatalogueGroupRecordBytes) == 0;
}

}  // namespace datora
