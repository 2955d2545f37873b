// The texts of the page link reports (see link_texts.h).
#include "connect/link_texts.h"

#include <string.h>

#include <windows.h>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "connect/page_link.h"

namespace analyra {

std::string LinkModuleString(int id) {
  char text[256] = {};
  if (HINSTANCE resources = common::Module().resources) LoadStringA(resources, static_cast<UINT>(id), text, sizeof text);
  return text;
}

std::string LinkFieldId(int field) {
  if (field < 1 || field > 255) return std::string();
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  return std::string(id, strnlen(id, 17));
}

std::string LinkPosition(int field, int page, int column, int row) {
  int first = 1;
  if (field >= 1 && field <= 255) first = common::Stores().pageOffsets.first_page[field - 1];
  char text[64] = {};
  FormatGridPositionText(page + first - 1, column, row, text);
  return text;
}

std::string LinkWireTypeName(int type) {
  char name[34] = {};
  if (PageLinkSources().wireTypeName) PageLinkSources().wireTypeName(type, name);
  name[33] = 0;
  return name;
}

}  // namespace analyra
