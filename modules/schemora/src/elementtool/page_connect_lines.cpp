// The attribute rows of a page or field connection element (see page_connect_lines.h).
#include "elementtool/page_connect_lines.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/cell_designation_texts.h"
#include "elementtool/sub_dialog_lists.h"
#include "pageconnect/page_connect_element.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

std::string PageLineShared(int id) {
  char text[260];
  SharedRowText(id, text, sizeof text);
  return text;
}
std::string PageLineLabel(int id) { return PageLineShared(id) + ":"; }

std::string PageLinePosition(int page, int column, int row) {
  char text[40] = {};
  FormatGridPositionText(page, column, row, text);
  return text;
}

std::string PageLineId(int id) {
  char text[24];
  snprintf(text, sizeof text, "[ %i ]", id);
  return text;
}

std::string PageLineField(int field, int index) {
  char text[24];
  snprintf(text, sizeof text, "(%i) =", field);
  return text + FieldIdText(index);
}

}  // namespace

PageConnectLinesState& PageConnectLines() {
  static PageConnectLinesState state;
  return state;
}

PageConnectTarget ReadPageConnectTarget(int c, int r) {
  const uint32_t wire = WireOf(c, r);
  PageConnectTarget t;
  t.field = CellTargetField(c, r);
  t.page = static_cast<int>((wire >> 7) & 0x1FF);
  t.column = static_cast<int>((wire >> 16) & 0xFF);
  t.row = static_cast<int>((wire >> 24) & 0xFF);
  return t;
}

int GetPageConnectJumpTarget(int c, int r, int* page, int* targetColumn, int* targetRow) {
  *page = *targetColumn = *targetRow = 0;
  if (!sheet::OnGrid(c, r) || (HaloOf(c, r) & kHaloPlaceBorder) || WireOf(c, r) == 0) return 0;
  const PageConnectTarget t = ReadPageConnectTarget(c, r);
  *page = t.page + common::Pages().pageOffset;
  *targetColumn = t.column;
  *targetRow = t.row;
  return 1;
}

// The rows by the element's kind: a field connection (in its first form the target field only,
// in its second its texts), a page connection to this field (the target's position and ID), to
// another field (its texts, field, position and ID), or to none.
void FillPageConnectAttributes(HWND list, ListControlDesc& desc, int c, int r) {
  if (!list) return;
  PageConnectLinesState& s = PageConnectLines();
  s = PageConnectLinesState();
  PlacedConnectText placed[2];
  ReadCellConnectTextPlacements(c, r, placed);
  for (int i = 0; i < 2; ++i) {
    snprintf(s.texts[i], sizeof s.texts[i], "%.*s", static_cast<int>(sizeof s.texts[i] - 1), placed[i].text);
    ShownText(kShownFirstConnectText + i) = {placed[i].text[0] != 0, placed[i].text, placed[i].style, placed[i].dx,
                                             placed[i].dy};
  }
  int layer = 0;
  ShownText(kShownNameText) = SubDialogText();
  if (!ReadConnectTextAtCell(c, r, s.name, &s.nameDx, &s.nameDy, &layer, &s.nameStyle, 0, 0, 3)) {
    s.name[0] = 0;
  } else {
    TextOffsetShown() = {s.nameDx, s.nameDy};
    ShownText(kShownNameText) = {true, s.name, s.nameStyle, s.nameDx, s.nameDy};
  }

  const uint32_t kieg = KiegOf(c, r);
  const PageConnectTarget target = ReadPageConnectTarget(c, r);
  const int g = target.field, page = target.page, column = target.column, row = target.row;
  const int connectionId = static_cast<int>((kieg >> 17) & 0xFFF);
  const int ownId = CellDevice(c, r);
  const bool field = (kieg & kKiegFieldConnection) != 0;
  const bool secondForm = (kieg & kKiegNamedConnection) != 0;
  const ProjectSettingsRecord* settings = Settings();
  const int current = settings ? settings->current_field : 0;
  const bool here = !field && g != 0 && g == current;

  const std::string kindLabel = PageLineShared(408);
  if (field) AddAttributeRow(list, desc, 0x2002, kindLabel.c_str(), (PageLineShared(secondForm ? 399 : 400) + "!").c_str());
  else if (here) AddAttributeRow(list, desc, 2, kindLabel.c_str(), (PageLineShared(402) + "!").c_str());
  else if (g != 0) AddAttributeRow(list, desc, 2, kindLabel.c_str(), (PageLineShared(404) + "!").c_str());
  else AddAttributeRow(list, desc, 0x1002, kindLabel.c_str(), (" - " + PageLineShared(403)).c_str());
  AddAttributeRow(list, desc, s.name[0] ? 0x812001 : 1, PageLineShared(363).c_str(), s.name);
  uint32_t idFlags = g != 0 ? 2 : 0;
  if (ownId == 0) idFlags = g != 0 ? 0x1002 : 0x1000;
  AddAttributeRow(list, desc, idFlags, (PageLineShared(354) + " ID:").c_str(), PageLineId(ownId).c_str());

  const std::string connection = PageLineShared(411) + " ID:";
  if (field && !secondForm) {
    if (g != 0) AddAttributeRow(list, desc, 1, PageLineShared(401).c_str(), PageLineField(g, g == 255 ? 0 : g - 1).c_str());
    return;
  }
  if (here) {
    AddAttributeRow(list, desc, 1, PageLineShared(410).c_str(),
                    PageLinePosition(page + common::Pages().pageOffset, column, row).c_str());
    AddAttributeRow(list, desc, connectionId == 0 ? 0x1000 : 0, connection.c_str(), PageLineId(connectionId).c_str());
    return;
  }
  if (!field && g == 0) return;
  AddAttributeRow(list, desc, s.texts[0][0] ? 0x410001 : 1, PageLineLabel(364).c_str(), s.texts[0]);
  AddAttributeRow(list, desc, s.texts[1][0] ? 0x410002 : 2, PageLineLabel(365).c_str(), s.texts[1]);
  const int index = g - 1 >= 0 && g - 1 <= 253 ? g - 1 : 0;
  const bool otherField = !field && index > 0;
  AddAttributeRow(list, desc, 1, PageLineShared(otherField ? 409 : 401).c_str(), PageLineField(g, index).c_str());
  if (!otherField) return;
  const int offset = common::Stores().pageOffsets.first_page[index] - 1;
  AddAttributeRow(list, desc, 0, PageLineShared(410).c_str(), PageLinePosition(page + offset, column, row).c_str());
  AddAttributeRow(list, desc, connectionId == 0 ? 0x1000 : 0, connection.c_str(), PageLineId(connectionId).c_str());
}

}  // namespace schemora
