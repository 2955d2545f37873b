// The table of contents of the device sheets: while the sheets are drawn, each writes one line to
// "Context.Tmp" in the host's work folder ("Type:" and nine fields after "# ": main group, group,
// device, designation code, three attribute names, type and "%i." with its page; CR LF); after
// the last sheet the file is read back and drawn as contents pages at the end of the list.
//
// A "#" inside a name is written as the byte 0x7F, which the field reader takes like any other
// character and the contents row shows as "#" again.
#pragma once

#include <stddef.h>

#include <functional>
#include <string>
#include <vector>

namespace listora {

constexpr size_t kContextLineLimit = 256;
constexpr char kContextHashMark = 0x7F;

// The line of the current type from the walk's names (a name field empty unless its level's
// name is pending; the five device fields empty together), cut to 256 characters with its CR LF.
std::string ContextLine(const std::string fields[9]);

// Reads the file's bytes through a 4096-byte buffer from the source (which fills a buffer and
// gives the bytes read, 0 at the end).
class ContextReader {
 public:
  using Source = std::function<size_t(char* buffer, size_t size)>;
  explicit ContextReader(Source source) : source_(std::move(source)) {}
  // The next byte, 0 at the end of the file.
  int Byte();
  // A field of at most `length` characters up to the separator: leading spaces and control
  // characters skipped, empty at once when the first character is the separator, trailing spaces
  // removed; the last character read (0 at the end of the file).
  int Field(std::string* field, size_t length, char separator);

 private:
  Source source_;
  char buffer_[4096] = {0};
  size_t size_ = 0, at_ = 0;
  bool ended_ = false;
};

// One row of the contents.
struct ContextRow {
  std::string fields[9];
};
// The rows of the file's text; a line cut off by the end of the file ends the contents.
std::vector<ContextRow> ReadContextRows(ContextReader& reader);
// A field as the row shows it (0x7F back to "#").
std::string ContextFieldText(const std::string& field);

}  // namespace listora

// With the contents option on: creates the file (0 when open, 1 when it cannot be made; nothing
// and 0 with the option off).
int OpenContextFile(void);
// The line of the current type while the option is on, the file open and the run going on; the
// four name-pending flags cleared.
void WriteContextLine(void);
// The contents pages from the file read back (progress item text 187).
void DrawDeviceContents(void);
void CloseContextFile(void);
