// The XML writer: one file at a time, elements indented by a tab per open element, attribute and
// statement texts escaped with the entity table. The file is written whole or not at all
// (common::AtomicFile): Close commits it, so that an interrupted run leaves the old file.
#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "common/xml/xml_file.h"
#include "common/xml/xml_internal.h"

namespace xml {

using detail::State;
using detail::XmlFileState;

namespace {

// Builds each piece of output as a string and sends it through WriteBytes to the temporary file
// that Open created. Begin puts a name on the label stack and End or HTMLClose takes it off, so
// elements must close in reverse order; the stack's depth also sets the indentation. Attributes
// are collected beforehand with AddAttrib in a buffer of the caller. Close makes the result final,
// while Discard or a failed write drops it.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?>";
static_assert(sizeof(kDeclaration) - 1 == 63, "declaration length");

// The line break stands in front of each line, so the declaration needs none behind it and the
// file does not end with an empty line.
std::string LineStart(int tabs) {
  std::string line = "\r\n";
  line.append(static_cast<size_t>(tabs > 0 ? tabs : 0), '\t');
  return line;
}

std::string Escaped(const char* text) {
  if (State().rawText) return text ? text : "";
  char out[kLineSize];
  // The table has no entry for the double quote, so the quotes AddAttrib puts around values
  // survive the encoding of the whole attribute text. If the encoded text is too long, the error
  // is reported and the part that fitted is used.
  SetAttributumChars(text ? text : "", out, sizeof out);
  return out;
}

// Writes one start tag, "/>" ending it for an empty element.
int WriteStartTag(const char* name, const char* attributes, bool empty) {
  if (!detail::CheckWriteHandle("Begin")) return 1;
  std::string line = LineStart(State().depth) + "<" + (name ? name : "") + Escaped(attributes) + (empty ? "/>" : ">");
  return detail::WriteBytes(line.data(), line.size(), "XML File Write Error! [Begin]") ? 0 : 1;
}

// The top element must be `name`; the name is compared as the stack keeps it (31 characters).
int CheckTop(const char* name, const char* mismatchMessage) {
  XmlFileState& s = State();
  // Must come first, as the comparison below reads the label at depth - 1.
  if (s.depth <= 0) {
    XmlErrorMessage("There may not be this label! [End]");
    return 1;
  }
  if (strncmp(s.labels[s.depth - 1], name ? name : "", kLabelSize - 1) != 0) {
    XmlErrorMessage(mismatchMessage);
    return 1;
  }
  return 0;
}

// An empty element whose attributes are decimal integers, in the order given.
int WriteNumberElement(const char* name, std::initializer_list<std::pair<const char*, int>> values) {
  // AddAttrib appends behind the terminator it finds, so the buffer has to start out empty.
  char attributes[256] = {0};
  for (const auto& v : values) {
    // The longest int, -2147483648, takes 12 bytes with its terminator.
    char number[16];
    snprintf(number, sizeof number, "%d", v.second);
    AddAttrib(attributes, v.first, number, sizeof attributes);
  }
  return BeginEmpty(name, attributes);
}

}  // namespace

int Open(const char* path) {
  XmlFileState& s = State();
  // Checked before StartRun, which would reset the label stack of the file being written.
  if (s.file != INVALID_HANDLE_VALUE) {
    XmlErrorMessage("Open Error! M\xe1r van megnyitott! [Open]");
    return 1;
  }
  detail::StartRun(path);
  if (!path || !path[0]) {
    XmlErrorMessage("XML File Open Error! [Open]");
    return 1;
  }
  auto output = std::make_unique<common::AtomicFile>(path);
  if (!output->Create()) {
    XmlErrorMessage("XML File Open Error! [Open]");
    return 1;
  }
  // The state gets a copy of the handle for WriteBytes, while the atomic file moved in below
  // remains its owner. If Create fails, neither is set and the state stays closed.
  s.file = output->handle();
  s.output = std::move(output);
  return 0;
}

int Header() {
  if (!detail::CheckWriteHandle("Header")) return 1;
  return detail::WriteBytes(kDeclaration, sizeof kDeclaration - 1, "XML Header Write Error! [Header]") ? 0 : 1;
}

int Comment(const char* text) {
  if (!detail::CheckWriteHandle("Comment")) return 1;
  // The text goes out unescaped and without indentation, so it must not contain "-->".
  std::string line = std::string("\r\n<!-- ") + (text ? text : "") + " -->";
  return detail::WriteBytes(line.data(), line.size(), "XML File Write Error! [Comment]") ? 0 : 1;
}

int AddAttrib(char* buffer, const char* name, const char* value, int size) {
  if (!buffer || size <= 0) return 1;
  // A call without a name empties the buffer, which starts a new attribute list.
  if (!name || !name[0]) {
    memset(buffer, 0, static_cast<size_t>(size));
    return 0;
  }
  const void* end = memchr(buffer, 0, static_cast<size_t>(size));
  // A buffer without a terminator counts as full, so the item is refused.
  size_t used = end ? static_cast<const char*>(end) - buffer : static_cast<size_t>(size);
  std::string item = std::string(" ") + name + "=\"" + (value ? value : "") + "\"";
  // An item is added whole or not at all. With a size of 16, the 10 characters of " Color=\"7\""
  // fit once; a second such item would make 20, over the limit of 15, and leaves the buffer as it
  // was.
  if (used + item.size() > static_cast<size_t>(size - 1)) {
    XmlErrorMessage("Too long attributum! [AddAttrib]");
    return 1;
  }
  memcpy(buffer + used, item.c_str(), item.size() + 1);
  return 0;
}

int Begin(const char* name, const char* attributes) {
  XmlFileState& s = State();
  if (!detail::CheckWriteHandle("Begin")) return 1;
  // A 17th open element would overflow the stack: nothing is written and the caller learns it.
  if (s.depth >= kMaxLabels) {
    XmlErrorMessage("Too Many XML Label! [Begin]");
    return 1;
  }
  // The label is stacked only after its tag is written, so a failed write leaves no open element
  // behind. The tag is also indented by the depth before the increment, level with its siblings.
  if (WriteStartTag(name, attributes, false) != 0) return 1;
  memset(s.labels[s.depth], 0, kLabelSize);
  if (name) strncpy(s.labels[s.depth], name, kLabelSize - 1);
  ++s.depth;
  return 0;
}

int BeginEmpty(const char* name, const char* attributes) { return WriteStartTag(name, attributes, true); }

int WriteBrushElement(const char* name, int style, int colour, int type, int pie) {
  // The parameters begin with the style, but the file gets the colour first; mind the order when
  // changing either.
  return WriteNumberElement(name, {{"Color", colour}, {"Style", style}, {"Type", type}, {"Pie", pie}});
}

int WriteLineElement(const char* name, int style, int colour, int width) {
  return WriteNumberElement(name, {{"Color", colour}, {"Style", style}, {"Widht", width}});
}

int WriteStatment(const char* text, int newLine) {
  if (!detail::CheckWriteHandle("WriteStatment")) return 1;
  // Without newLine the text follows the last output directly, which keeps the content of an
  // element free of added white space.
  std::string line = (newLine ? LineStart(State().depth) : std::string()) + Escaped(text);
  return detail::WriteBytes(line.data(), line.size(), "XML File Write Error! [WriteStatment]") ? 0 : 1;
}

void Discard() {
  detail::CloseHandleDiscarding();
  State().depth = 0;
  State().rawText = false;
}

// Open, Close and Discard all switch this off again, so it has to be set after Open for each file.
void SetWriterRawText(int on) { State().rawText = on != 0; }

int End(const char* name, int newLine) {
  XmlFileState& s = State();
  if (!detail::CheckWriteHandle("End")) return 1;
  if (CheckTop(name, "Closing Label Name Error! [End]") != 0) return 1;
  // Lowered before the line is built, so the closing tag gets the same number of tabs as its
  // opening tag: an element begun at depth 0 ends without a tab.
  --s.depth;
  std::string line = (newLine ? LineStart(s.depth) : std::string()) + "</" + name + ">";
  return detail::WriteBytes(line.data(), line.size(), "XML File Write Error! [End]") ? 0 : 1;
}

// Takes the label off the stack without writing a closing tag, for an element that is to have none
// in the file.
int HTMLClose(const char* name) {
  if (CheckTop(name, "Closing Label Name Error! [HTMLClose]") != 0) return 1;
  --State().depth;
  return 0;
}

int WriteRawBytes(const void* data, int size, const char* failureMessage) {
  if (!detail::CheckWriteHandle("WriteRawBytes")) return 1;
  if (size <= 0) return 0;
  return detail::WriteBytes(static_cast<const char*>(data), static_cast<size_t>(size), failureMessage) ? 0 : 1;
}

// Also ends a file opened by OpenRead, where there is no atomic file and the handle is simply
// closed. Elements still open are not reported.
int Close() {
  XmlFileState& s = State();
  if (s.file == INVALID_HANDLE_VALUE) {
    XmlErrorMessage("XML File Close Error! [Close]");
    return 1;
  }
  bool ok = true;
  if (s.output) {
    // The handle belongs to the atomic file, which closes it in its commit.
    s.file = INVALID_HANDLE_VALUE;
    ok = s.output->Commit();
    s.output.reset();
  }
  // By now the handle and `output` of a written file are cleared, so this only resets the read
  // block; for any other file it closes the handle.
  detail::CloseHandleDiscarding();
  s.depth = 0;
  s.rawText = false;
  // Reported after the state is cleared, so a new file can be opened even when the commit failed.
  if (!ok) {
    XmlErrorMessage("XML File Close Error! [Close]");
    return 1;
  }
  return 0;
}

}  // namespace xml
