/*
 * Composes fixed-size text rows by column and hands them to the text list pages. The helpers all
 * end in the raw PutListText, so fields may be put in any order before WriteMakerLine sends the
 * row.
 */
#include "makers/maker_lines.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "textlists/text_list_pages.h"

namespace listora {

int PutListText(char* line, int size, const char* text, int column, bool clear) {
  if (!line || size <= 0) return 0;
  if (clear) memset(line, 0, static_cast<size_t>(size));
  if (column < 0) column = 0;
  if (column > size) column = size;
  // Zeros before the column would end the row early, so they become blanks; text already there
  // stays.
  for (int i = 0; i < column; ++i)
    if (line[i] == 0) line[i] = ' ';
  int at = column;
  for (const char* c = text ? text : ""; *c && at < size; ++c) line[at++] = *c;
  return at;
}

void PutListText(MakerLine& line, const char* text, int column, bool clear) {
  PutListText(line.text, kMakerLineBytes, text, column, clear);
}

void PutListNumber(MakerLine& line, const char* format, int value, int column) {
  char text[32];
  snprintf(text, sizeof text, format, value);
  PutListText(line, text, column);
}

void PutListField(MakerLine& line, const char* field, size_t width, int column, bool clear) {
  // The field may fill its width without a terminator.
  const std::string text = field ? std::string(field, strnlen(field, width)) : std::string();
  PutListText(line, text.c_str(), column, clear);
}

void WriteMakerLine(const MakerLine& line) {
  // A completely full row has no terminating zero, hence the bounded length.
  WriteListTextLine(std::string(line.text, strnlen(line.text, kMakerLineBytes)).c_str());
}

}  // namespace listora
