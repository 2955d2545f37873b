/*
 * Keeps the material selection record in a usable state and paints the rows of the editors' lists.
 * A selection starts empty or is read from its file, and passes through the repair before the
 * caller's record is replaced. Row painting is separate from that: the colours are worked out
 * first from the row's state, then the text is drawn on them.
 */
#include "libs/masterdialogs/material_records.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/state_files.h>

namespace datora {
namespace {

void SetName(char* field, const char* text) {
  memset(field, 0, kNameSize);
  if (text) memcpy(field, text, strnlen(text, kNameSize - 1));
}

void RepairLevel(int16_t& element, char* name, const char* unnamed) {
  // An int16 cannot go above 32767, so this one test covers the whole range 1..32767.
  if (element < 1) {
    element = -1;
    SetName(name, unnamed);
    return;
  }
  name[kNameSize - 1] = 0;
}

}  // namespace

MaterialSelection EmptyMaterialSelection(const char* unnamed) {
  MaterialSelection s;
  memset(&s, 0, sizeof s);
  s.changed = 255;
  s.group = s.subGroup = s.material = -1;
  SetName(s.groupName, unnamed);
  SetName(s.subGroupName, unnamed);
  SetName(s.materialName, unnamed);
  return s;
}

void RepairMaterialSelection(MaterialSelection& s, const char* unnamed) {
  s.changed = 255;
  RepairLevel(s.group, s.groupName, unnamed);
  RepairLevel(s.subGroup, s.subGroupName, unnamed);
  RepairLevel(s.material, s.materialName, unnamed);
}

void LoadMaterialSelection(const std::string& path, MaterialSelection& into, const char* unnamed) {
  if (path.empty()) return;
  // The file is read into a copy, so a failed read cannot leave the caller's record half
  // overwritten.
  MaterialSelection read = into;
  if (!LoadDataState(path.c_str(), &read, sizeof read)) return;
  RepairMaterialSelection(read, unnamed);
  into = read;
}

RowColours EditorRowColours(UINT itemState, bool flagged, bool beyondList) {
  // The order of the tests is the priority: a selected row that is also focused or flagged gets
  // the selection colours, and the flagged colour shows only on a row in its plain state.
  if (beyondList) return {kEmptyListTextColour, kGreyRowColour};
  if (itemState & ODS_SELECTED) return {RGB(255, 255, 255), kSelectedRowColour};
  if (itemState & (ODS_FOCUS | ODS_DISABLED)) return {RGB(0, 0, 0), kGreyRowColour};
  return {RGB(0, 0, 0), flagged ? kFlaggedRowColour : GetSysColor(COLOR_WINDOW)};
}

void DrawEditorListRow(const DRAWITEMSTRUCT* item, const char* text, bool flagged, const char* emptyText) {
  if (!item || !item->hDC) return;
  const bool beyond = !text;
  const RowColours colours = EditorRowColours(item->itemState, flagged, beyond);
  RECT rect = item->rcItem;
  HBRUSH brush = CreateSolidBrush(colours.background);
  FillRect(item->hDC, &rect, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, colours.text);
  char shown[64] = {0};
  snprintf(shown, sizeof shown, "%s", beyond ? emptyText : text);
  rect.left += 2;
  DrawTextA(item->hDC, shown, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

}  // namespace datora
