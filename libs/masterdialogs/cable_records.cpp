/*
 * Loads and repairs the stored selection of a cable store, decides whether a cable type is
 * optical, and paints the rows of the type and construction lists. Loading works on a copy that is
 * repaired before it reaches the caller, so an empty path or a failed read leaves the caller's
 * selection as it was.
 */
#include "libs/masterdialogs/cable_records.h"

#include <string.h>

#include <hubrix/optical_terminals.h>
#include <hubrix/state_files.h>

#include "libs/masterdialogs/material_records.h"

namespace datora {
namespace {

void SetName(char* field, const char* text) {
  // The field is cleared first and at most 24 characters are copied, so it ends in a zero; a null
  // text leaves it empty.
  memset(field, 0, kCableNameSize);
  if (text) memcpy(field, text, strnlen(text, kCableNameSize - 1));
}

}  // namespace

void RepairCableSelection(CableSelection& s, const char* noTypeText) {
  s.changed = 255;
  if (s.type < 1) {
    s.type = -1;
    SetName(s.typeName, noTypeText);
  }
  if (s.construction < 1) {
    s.construction = -1;
    SetName(s.constructionName, kNoConstructionText);
  }
  s.typeName[kCableNameSize - 1] = 0;
  s.constructionName[kCableNameSize - 1] = 0;
}

void LoadCableSelection(const std::string& path, CableSelection& into, const char* noTypeText) {
  if (path.empty()) return;
  CableSelection read = into;
  if (!LoadDataState(path.c_str(), &read, sizeof read)) return;
  RepairCableSelection(read, noTypeText);
  into = read;
}

bool IsOpticalCableType(int unit, int type) {
  CableOpticalData data = {};
  if (type < 1 || !LoadCableOpticalData(unit, type, &data)) return false;
  int16_t nature = 0, size = 0, wave = 0;
  memcpy(&nature, data.bytes, 2);
  memcpy(&size, data.bytes + 2, 2);
  memcpy(&wave, data.bytes + 4, 2);
  // The code is stored as two 16-bit halves, low half first. The mask keeps a negative low half
  // from sign-extending over the high one: halves 0x8001 and 2 give 0x28001.
  const int fibre = (nature & 0xffff) | (static_cast<int>(size) << 16);
  return IsThisCableOptical(fibre, wave) != 0;
}

void DrawCableListRow(const DRAWITEMSTRUCT* item, const char* name, bool flagged, bool optical, int level) {
  if (!item) return;
  DrawEditorListRow(item, name, flagged, level == 1 ? kNoCableTypesText : kNoConstructionsText);
  if (level == 1 && name && optical && item->hDC) {
    RECT r = item->rcItem;
    r.left += 146;
    DrawTextA(item->hDC, kOpticalCableText, -1, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  }
}

}  // namespace datora
