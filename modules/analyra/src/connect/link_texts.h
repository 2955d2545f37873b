// The texts of the page link reports: a module string by id, a field's id, a grid position with
// the field's page offset, and the name of a wire type.
#pragma once

#include <string>

namespace analyra {

std::string LinkModuleString(int id);
// The field's id from the project's field table ("" outside 1..255).
std::string LinkFieldId(int field);
// "%3i/  %2i  /  .  " of the page with the field's first page number.
std::string LinkPosition(int field, int page, int column, int row);
// The name of a wire type from the wire type source (empty until it is set).
std::string LinkWireTypeName(int type);

}  // namespace analyra
