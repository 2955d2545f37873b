// The rows of the element tool's attribute list: a label, a value and the row's flag word
// (AttributeRowFlags: the low 16 bits for the host's row painter, 0xC001 and 0xC002 group
// headings) as its item data; and the texts the rows are made of.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"

namespace schemora {

constexpr uint32_t kRowHeading = 0xC001;
constexpr uint32_t kRowClosingHeading = 0xC002;

// Appends the row at the descriptor's item count, which grows by one.
void AddAttributeRow(HWND list, ListControlDesc& desc, uint32_t flags, const char* label, const char* value);

using common::HostText;
// The central library's shared text of string id n, and the same followed by ":".
void SharedRowText(int id, char* out, int size);
void SharedRowLabel(int id, char* out, int size);
std::string SharedRowString(int id);
std::string SharedRowLabelString(int id);

// One int in the printf format (at most 31 characters).
std::string RowNumberText(const char* format, int value);
// A text field of a record up to its width.
std::string RecordFieldText(const char* field, size_t size);
// The construction state's text for states 1..4 (existing, used, to be demolished, to be
// replaced); null for any other, which the rows show as the new state's text.
const char* ConstructionStateRowText(int state);
// The maker row's label: a certified manufacturer's database or the facility's own.
const char* MakerRowLabel(bool certified);

}  // namespace schemora
