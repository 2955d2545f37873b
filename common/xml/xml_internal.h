// The shared state of the XML reader and writer: the one open file, its path for messages, the
// read block, the writer's stack of open element names and the error window.
#pragma once

#include <memory>
#include <string>

#include <windows.h>

#include "common/base/atomic_file.h"
#include "common/xml/xml_file.h"

namespace xml {
namespace detail {

struct XmlFileState {
  // The open file: the one read, or the temporary of the file written (owned by `output`).
  HANDLE file = INVALID_HANDLE_VALUE;
  char path[kPathSize] = {0};
  // A file written whole: the text goes to the temporary, which Close commits over the target.
  std::unique_ptr<common::AtomicFile> output;
  // Read block.
  unsigned char block[kReadBlock];
  int position = 0;
  int remaining = 0;
  bool atEnd = false;
  int pushedBack = -1;  // a character given back, or -1
  // Writer.
  char labels[kMaxLabels][kLabelSize];
  int depth = 0;
  bool rawText = false;  // statements and attribute texts written without the entity table
  HWND errorWindow = nullptr;
  bool dropUnshownErrors = false;  // a library without an error report of its own
};

XmlFileState& State();

// A new run on the file at `path`: the path kept for messages, an empty label stack and read block.
void StartRun(const char* path);
// Closes the handle; a temporary file of a write that did not complete is removed, so the target
// stays as it was.
void CloseHandleDiscarding();
// Writes all bytes; on a short write reports the message, discards the file and returns false.
bool WriteBytes(const char* data, size_t size, const char* failureMessage);
// "Invalid XML File Handle! [<operation>]" when no file is open (returns false).
bool CheckWriteHandle(const char* operation);
// Applies (encode) or undoes (decode) the entity table, into output of size bytes; false when the
// output was full (the rest dropped).
bool ConvertEntities(const char* text, char* output, int size, bool encode);

}  // namespace detail
}  // namespace xml
