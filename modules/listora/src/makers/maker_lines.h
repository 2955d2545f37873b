// The line of the manufacturer sections of the terminal list: 520 bytes, each text placed at its
// column, written through the text list's line writer.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

namespace listora {

constexpr int kMakerLineBytes = 520;
constexpr char kOutdatedMark[] = "Id\xe9j\xe9tm\xfalt!";

struct MakerLine {
  char text[kMakerLineBytes + 1] = {0};
};

// With clear the whole line is zeroed first; the text goes to the column (a column beyond the size
// is taken as the size), characters beyond the size are dropped, and every zero byte before the
// column becomes a blank. The column after the text.
int PutListText(char* line, int size, const char* text, int column, bool clear);
// The same on a section line, with a number in a format of one "%i" ("[%4i]", "(%i)").
void PutListText(MakerLine& line, const char* text, int column, bool clear = false);
void PutListNumber(MakerLine& line, const char* format, int value, int column);
// A text field of `width` bytes (up to its zero).
void PutListField(MakerLine& line, const char* field, size_t width, int column, bool clear = false);
// The line through the text list's line writer (its paging, heads and feet).
void WriteMakerLine(const MakerLine& line);

// A value of a stored record at its offset (the records are packed).
template <typename T>
T RecordValue(const uint8_t* record, int offset) {
  T v;
  memcpy(&v, record + offset, sizeof v);
  return v;
}

}  // namespace listora
