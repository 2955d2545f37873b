// The XML reader: characters in blocks of 4096 bytes with the control characters dropped, tags
// and text content pulled one at a time, simple records read by element description, and the
// typed attribute accessors.
#include <stdlib.h>
#include <ctype.h>
#include <string.h>

#include <string>

#include "common/xml/xml_file.h"
#include "common/xml/xml_internal.h"

namespace xml {

using detail::State;
using detail::XmlFileState;

namespace {

// Pulls XML out of the one shared open file, a character at a time. GetChar feeds NextTagStart and
// ReadTag, which ReadXmlElement, GetTagName and GetTag build on, while ReadXmlText takes the
// content between tags. A "<" that ends one read is given back, so the next read starts at that
// tag. OpenRead has to succeed first, and each read moves the common position forward until
// RewindFile. The attribute accessors need no file: they search a text such as ReadXmlElement
// delivers, through FindValue.
const char kInvalidHandle[] = "\xc9rv\xe9nytelen XML file handle! [";

bool CheckReadHandle(const char* operation) {
  if (State().file != INVALID_HANDLE_VALUE) return true;
  XmlErrorMessage((std::string(kInvalidHandle) + operation + "]").c_str());
  return false;
}

void ResetReadBlock() {
  XmlFileState& s = State();
  s.position = s.remaining = 0;
  s.atEnd = false;
  s.pushedBack = -1;
}

// Bounded append: characters beyond the room are dropped.
void Append(char* out, int size, int* used, int c) {
  // The last byte stays free for the terminator, which the callers provide by zeroing the buffer
  // beforehand. A null buffer drops everything, so a caller can skip a name it does not need.
  if (out && *used < size - 1) out[(*used)++] = static_cast<char>(c);
}

// Skips to the next tag that is neither a declaration, a comment nor a processing instruction and
// returns the first character behind its "<" (0 at the end of the file).
int NextTagStart() {
  for (;;) {
    int c;
    do {
      c = GetChar();
    } while (c != 0 && c != '<');
    if (c == 0) return 0;
    c = GetChar();
    if (c != '!' && c != '?') return c;
    // "<!--" runs to "-->" (a comment may hold a ">"), other declarations and instructions to ">".
    int first = GetChar();
    // The second character is read only after a "-", since in "<!>" the first one already ends the
    // declaration.
    int second = first == '-' ? GetChar() : 0;
    if (c == '!' && first == '-' && second == '-') {
      // Both start at 0, so the dashes of "<!--" do not count towards the end: "<!-->" leaves the
      // comment open, while in "a-->" both hold "-" when the ">" arrives.
      int back2 = 0, back1 = 0;
      for (c = GetChar(); c != 0 && !(c == '>' && back1 == '-' && back2 == '-'); c = GetChar()) {
        back2 = back1;
        back1 = c;
      }
    } else {
      // The search resumes with the last character read, which may itself be the ">": "<!->" ends
      // here without reading into the following text.
      c = second ? second : first;
      while (c != 0 && c != '>') c = GetChar();
    }
    if (c == 0) return 0;
  }
}

// The flags are independent. A tag broken off by the end of the file sets atEnd but can still have
// filled in its name and part of its attributes.
struct TagRead {
  bool atEnd = false;   // the end of the file came first
  bool closing = false; // "</name>"
  bool empty = false;   // "<name/>" or a "/" outside quotes
};

// Reads the next tag: its name (cut to nameSize - 1) and its raw attribute text (cut to kRawSize - 1).
TagRead ReadTag(char* name, int nameSize, std::string* rawAttributes) {
  TagRead tag;
  int used = 0;
  if (name && nameSize > 0) memset(name, 0, static_cast<size_t>(nameSize));
  int c = NextTagStart();
  if (c == '/') {
    tag.closing = true;
    c = GetChar();
  }
  // GetChar drops tabs and line breaks, so a blank is the only white space that can end the name.
  for (; c != 0 && c != ' ' && c != '>' && c != '/' && c != '<'; c = GetChar()) Append(name, nameSize, &used, c);
  if (c == 0) {
    tag.atEnd = true;
    return tag;
  }
  if (c == '<') {
    // This "<" belongs to the next tag; unless it is given back, NextTagStart would search past it
    // and lose that tag.
    UngetChar(c);
    return tag;
  }
  if (c == ' ') {
    bool quoted = false;
    for (c = GetChar(); c != 0 && c != '>' && c != '<'; c = GetChar()) {
      if (c == '"') quoted = !quoted;
      // A slash inside quotes is part of a value, as in File="a/b". The loop condition makes no
      // such exception for ">" and "<", which is why values have to carry them as entities.
      if (c == '/' && !quoted) break;
      // Text beyond the limit is dropped but still read, so the position reaches the end of the
      // tag.
      if (rawAttributes->size() < static_cast<size_t>(kRawSize - 1)) rawAttributes->push_back(static_cast<char>(c));
    }
  }
  if (c == '/') {
    tag.empty = true;
    while (c != 0 && c != '>' && c != '<') c = GetChar();
  }
  if (c == '<') UngetChar(c);
  if (c == 0) tag.atEnd = true;
  return tag;
}

// Finds name="... in the attribute text and returns the value's first character. Only a whole
// name counts: at the start of the text or after a blank, so "Color" never takes the value of
// "TextColor".
const char* FindValue(const char* attributes, const char* name) {
  if (!attributes || !name || !name[0]) return nullptr;
  std::string needle = std::string(name) + "=\"";
  // With " TextColor=\"1\" Color=\"2\"" the first hit for Color follows a "t" and is passed over;
  // the second follows a blank and yields the position of the 2. The result points into the given
  // text, so the value ends at its quote and not at a terminator. Of two equal names the first
  // wins, and blanks around the "=" prevent a match.
  for (const char* hit = strstr(attributes, needle.c_str()); hit; hit = strstr(hit + 1, needle.c_str())) {
    if (hit == attributes || isspace(static_cast<unsigned char>(hit[-1]))) return hit + needle.size();
  }
  return nullptr;
}

template <class T>
T Clamp(T value, T lowest, T highest) {
  // A NaN fails both comparisons and comes back unchanged, so callers have to sort it out first.
  if (value < lowest) return lowest;
  if (value > highest) return highest;
  return value;
}

int OnOff(const char* attributes, const char* name) {
  char text[8];
  // Eight bytes are enough: a longer value is cut to seven characters and still differs from "On".
  // Anything but the exact "On" counts as off, a missing attribute included.
  GetXmlStringAttribute(attributes, name, text, sizeof text, "Off");
  return strcmp(text, "On") == 0 ? 1 : 0;
}

}  // namespace

// Returns 0 when a file is open and 1 after a reported failure. On entry a nonzero writeFlag asks
// for write access; it is set to 0 when the file can only be read, so the caller must look at it
// again afterwards.
int OpenRead(const char* path, int* writeFlag) {
  XmlFileState& s = State();
  // Tested before StartRun, which would otherwise wipe the path and read position of the file
  // still in use.
  if (s.file != INVALID_HANDLE_VALUE) {
    XmlErrorMessage("Megnyit\xe1si hiba! M\xe1r van megnyitott! [OpenRead]");
    return 1;
  }
  detail::StartRun(path);
  const char* kOpenError = "XML f\xe1jl megnyit\xe1si hiba! [OpenRead]";
  if (!path || !path[0]) {
    XmlErrorMessage(kOpenError);
    return 1;
  }
  bool write = writeFlag && *writeFlag;
  if (write) {
    DWORD attributes = GetFileAttributesA(path);
    // INVALID_FILE_ATTRIBUTES has all bits set, so it must be handled before the read-only bit is
    // tested.
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      // A missing file is made for writing, whole at Close like every written file.
      if (Open(path) != 0) return 1;
      return 0;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      *writeFlag = 0;
      write = false;
    }
  }
  if (write) {
    // An existing file is opened in place and `output` stays empty, so Close has nothing to commit
    // and changes take effect directly.
    s.file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (s.file == INVALID_HANDLE_VALUE) {
      *writeFlag = 0;
      // The second attempt asks for reading only and shares write access, without which it would
      // fail while another handle has the file open for writing.
      s.file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }
  } else {
    s.file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (s.file == INVALID_HANDLE_VALUE) {
    XmlErrorMessage(kOpenError);
    return 1;
  }
  return 0;
}

int XmlFileExists(const char* path) {
  if (!path || !path[0]) return 0;
  // Opening the file also proves that it can be read, and a folder gives 0. The shared state is
  // not touched, so the test may run while another file is open.
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  CloseHandle(file);
  return 1;
}

int RewindFile() {
  if (!CheckReadHandle("RewindFile")) return 1;
  SetFilePointer(State().file, 0, nullptr, FILE_BEGIN);
  // Moving the file pointer is not enough: the bytes left in the block would be delivered first,
  // and a set atEnd would keep the file ended.
  ResetReadBlock();
  return 0;
}

// Returns the number of bytes copied, less than size only when the file ends or a read fails.
// Control characters and NUL bytes are kept, unlike in GetChar, but both draw on the same block
// and can be mixed.
int ReadRawBytes(void* data, int size) {
  XmlFileState& s = State();
  if (!CheckReadHandle("ReadRawBytes") || !data || size <= 0) return 0;
  unsigned char* out = static_cast<unsigned char*>(data);
  int done = 0;
  // The character given back precedes the block's remaining bytes in the file, so it goes out
  // first.
  if (s.pushedBack >= 0 && done < size) {
    out[done++] = static_cast<unsigned char>(s.pushedBack);
    s.pushedBack = -1;
  }
  while (done < size) {
    if (s.remaining <= 0) {
      if (s.atEnd) break;
      DWORD read = 0;
      if (!ReadFile(s.file, s.block, sizeof s.block, &read, nullptr) || read == 0) {
        s.atEnd = true;
        break;
      }
      s.position = 0;
      s.remaining = static_cast<int>(read);
    }
    // With 300 bytes wanted and 100 left in the block, this takes 100, the next round refills the
    // block, and the remaining 200 come from there.
    int take = size - done < s.remaining ? size - done : s.remaining;
    memcpy(out + done, s.block + s.position, static_cast<size_t>(take));
    s.position += take;
    s.remaining -= take;
    done += take;
  }
  return done;
}

// Returns the byte as a positive number, so letters above 127 do not turn negative, and 0 for the
// end, a failed read or no open file.
int GetChar() {
  XmlFileState& s = State();
  if (s.file == INVALID_HANDLE_VALUE) {
    XmlErrorMessage((std::string(kInvalidHandle) + "GetChar]").c_str());
    return 0;
  }
  if (s.pushedBack >= 0) {
    int c = s.pushedBack;
    s.pushedBack = -1;
    return c;
  }
  for (;;) {
    if (s.remaining <= 0) {
      if (s.atEnd) return 0;
      DWORD read = 0;
      if (!ReadFile(s.file, s.block, sizeof s.block, &read, nullptr) || read == 0) {
        s.atEnd = true;
        return 0;
      }
      s.position = 0;
      s.remaining = static_cast<int>(read);
    }
    int c = s.block[s.position++];
    --s.remaining;
    if (c == 0) {
      // A NUL byte ends the text like the end of the file.
      s.atEnd = true;
      // Emptying the block sends the following calls to the atEnd test, so nothing behind the NUL
      // is delivered.
      s.remaining = 0;
      return 0;
    }
    // Dropping line breaks and tabs makes the writer's indentation between two tags vanish, so it
    // does not count as text.
    if (c >= 1 && c <= 31) continue;
    return c;
  }
}

// There is room for one character: a second call before the next read replaces the first. A 0 is
// ignored, so callers can pass on the end of the file untested.
void UngetChar(int c) {
  if (c > 0) State().pushedBack = c;
}

int ReadXmlTagName(char* text, int* closing, int size) {
  if (closing) *closing = 0;
  if (text && size > 0) memset(text, 0, static_cast<size_t>(size));
  int used = 0;
  int c = NextTagStart();
  if (c == '/') {
    if (closing) *closing = 1;
    c = GetChar();
  }
  // Only ">" ends the text, so attributes and a final slash stay in it: <a b="1"/> gives a b="1"/.
  for (; c != 0 && c != '>'; c = GetChar()) Append(text, size, &used, c);
  return c == 0 ? 1 : 0;
}

int ReadXmlElement(char* name, int* endFlag, int nameSize, char* attributes, int attributeSize) {
  std::string raw;
  TagRead tag = ReadTag(name, nameSize, &raw);
  // Closing tags and empty elements both set the flag; a caller cannot tell them apart by it.
  if (endFlag) *endFlag = (tag.closing || tag.empty) ? 1 : 0;
  // The entities are undone over the whole attribute text at once, so the accessors find plain
  // characters in it.
  if (attributes && attributeSize > 0) GetAttributumChars(raw.c_str(), attributes, attributeSize);
  return tag.atEnd ? 1 : 0;
}

int ReadXmlText(char* text, int* present, int size) {
  if (present) *present = 0;
  if (!CheckReadHandle("ReadXmlText")) {
    if (text && size > 0) text[0] = 0;
    return 1;
  }
  std::string raw;
  int c;
  for (c = GetChar(); c != 0 && c != '<'; c = GetChar())
    if (raw.size() < static_cast<size_t>(kRawSize - 1)) raw.push_back(static_cast<char>(c));
  // Leaves the "<" for the next tag read.
  UngetChar(c);
  // Blanks count as text too; only an element with nothing in it, or with control characters
  // alone, is reported as absent.
  if (present) *present = raw.empty() ? 0 : 1;
  if (text && size > 0) GetAttributumChars(raw.c_str(), text, size);
  return 0;
}

// Returns 0 when the next tag opens `expected`. The tag is used up even on a mismatch, so a second
// call tests the one after it.
int GetTagName(const char* expected) {
  if (!CheckReadHandle("GetTagName")) return 1;
  char name[256];
  std::string raw;
  TagRead tag = ReadTag(name, sizeof name, &raw);
  if (tag.atEnd || tag.closing) return 1;
  return strcmp(name, expected ? expected : "") == 0 ? 0 : 1;
}

// Reads one record: the element `name` with simple children, whose texts go to the values of the
// same index. The list of children ends at its first empty name or after six. Returns 0 only when
// the element's own closing tag is reached or the element is empty.
int GetTag(XmlTagValues* tag) {
  if (!CheckReadHandle("GetTag")) return 1;
  if (!tag) return 1;
  int children = 0;
  while (children < 6 && tag->children[children][0]) {
    memset(tag->values[children], 0, sizeof tag->values[children]);
    ++children;
  }
  // One byte longer than the field, so a name that fills it completely still gets a terminator.
  char element[sizeof tag->name + 1];
  char name[256];
  memcpy(element, tag->name, sizeof tag->name);
  element[sizeof tag->name] = 0;
  std::string raw;
  TagRead opening = ReadTag(name, sizeof name, &raw);
  if (opening.atEnd || opening.closing || strcmp(name, element) != 0) return 1;
  if (opening.empty) return 0;
  for (;;) {
    raw.clear();
    TagRead next = ReadTag(name, sizeof name, &raw);
    if (next.atEnd) return 1;
    // The closing tags of listed children are used up further down, so one arriving here must be
    // the element's own. An unlisted <x/> is passed over, but the </x> of an unlisted <x>1</x>
    // ends the read with 1.
    if (next.closing) return strcmp(name, element) == 0 ? 0 : 1;
    for (int i = 0; i < children; ++i) {
      if (strncmp(name, tag->children[i], sizeof tag->children[i]) != 0) continue;
      if (next.empty) break;
      // Keeps the caller's size within the value field; a size of 0 becomes 1, which has room for
      // the terminator alone.
      int size = Clamp<int>(tag->sizes[i], 1, static_cast<int>(sizeof tag->values[i]));
      int present = 0;
      ReadXmlText(tag->values[i], &present, size);
      raw.clear();
      // Uses up the child's closing tag, which the loop would otherwise take for the end of the
      // record.
      if (ReadTag(name, sizeof name, &raw).atEnd) return 1;
      break;
    }
  }
}

int GetXmlIntAttribute(const char* attributes, const char* name, int32_t* value, int32_t fallback, int32_t lowest,
                       int32_t highest) {
  if (!value) return 0;
  int32_t v = fallback;
  const char* text = FindValue(attributes, name);
  // The number ends at the closing quote. Text without digits gives 0, not the fallback, and since
  // a Windows long has 32 bits, larger numbers stop at its limits.
  if (text) v = static_cast<int32_t>(strtol(text, nullptr, 10));
  *value = Clamp(v, lowest, highest);
  return text ? 1 : 0;
}

int GetXmlByteAttribute(const char* attributes, const char* name, int8_t* value, int8_t fallback, int8_t lowest,
                        int8_t highest) {
  if (!value) return 0;
  long v = fallback;
  const char* text = FindValue(attributes, name);
  // Limited before the cast, because 200 would otherwise wrap to -56 and be raised to `lowest`;
  // this way it becomes 127 and meets `highest`.
  if (text) v = Clamp<long>(strtol(text, nullptr, 10), -128, 127);
  *value = Clamp(static_cast<int8_t>(v), lowest, highest);
  return text ? 1 : 0;
}

int GetXmlDoubleAttribute(const char* attributes, const char* name, double* value, double fallback, double lowest,
                          double highest) {
  if (!value) return 0;
  double v = fallback;
  const char* text = FindValue(attributes, name);
  if (text) {
    double parsed = strtod(text, nullptr);
    if (parsed == parsed) v = parsed;  // a "nan" keeps the default
  }
  *value = Clamp(v, lowest, highest);
  return text ? 1 : 0;
}

int GetXmlStringAttribute(const char* attributes, const char* name, char* buffer, int size, const char* fallback) {
  if (!buffer || size <= 0) return 0;
  memset(buffer, 0, static_cast<size_t>(size));
  if (fallback) strncpy(buffer, fallback, static_cast<size_t>(size - 1));
  const char* text = FindValue(attributes, name);
  if (!text) return 0;
  // Clears the fallback again, or "On" written over "Off" would read "Onf".
  memset(buffer, 0, static_cast<size_t>(size));
  for (int i = 0; i < size - 1 && text[i] && text[i] != '"'; ++i) buffer[i] = text[i];
  return 1;
}

// The records are packed, so each value goes through a local.
int32_t IntValue(const char* attributes, const char* name, int32_t current, int32_t lowest, int32_t highest) {
  // The current value serves as fallback, so a missing attribute keeps it, though still forced
  // into the range.
  int32_t value = current;
  GetXmlIntAttribute(attributes, name, &value, current, lowest, highest);
  return value;
}

double DoubleValue(const char* attributes, const char* name, double fallback, double lowest, double highest) {
  double value = fallback;
  GetXmlDoubleAttribute(attributes, name, &value, fallback, lowest, highest);
  return value;
}

void GetXmlBrushAttributes(const char* attributes, BrushStyleData* brush, int32_t* pie) {
  if (brush) {
    brush->BrushColor = IntValue(attributes, "Color", brush->BrushColor, 0, 31);
    brush->BrushStyle = IntValue(attributes, "Style", brush->BrushStyle, 0, 3);
    brush->BrushType = IntValue(attributes, "Type", brush->BrushType, 0, 112);
  }
  if (pie) {
    // Bytewise: the flag is a field of a packed record.
    int32_t value;
    memcpy(&value, pie, sizeof value);
    value = IntValue(attributes, "Pie", value, 0, 1);
    memcpy(pie, &value, sizeof value);
  }
}

void GetXmlLineAttributes(const char* attributes, LineStyleData* line) {
  if (!line) return;
  line->LineColor = IntValue(attributes, "Color", line->LineColor, 0, 31);
  line->LineStyle = IntValue(attributes, "Style", line->LineStyle, 0, 255);
  // The misspelt name has to match the one WriteLineElement writes.
  line->LineWidht = IntValue(attributes, "Widht", line->LineWidht, 0, 7);
}

void GetXmlTextAttributes(const char* attributes, TextStyleData* text) {
  if (!text) return;
  text->TextColor = IntValue(attributes, "Color", text->TextColor, 0, 31);
  text->TextPosition = IntValue(attributes, "Position", text->TextPosition, 0, 9);
  // The switches do not keep their old value as the colour and position do: a missing one is
  // turned off.
  text->TextItalic = OnOff(attributes, "Italic");
  text->TextBold = OnOff(attributes, "Bold");
  text->TextUnderline = OnOff(attributes, "Underline");
  text->TextMeret = OnOff(attributes, "Size");
  text->TextAtlatszo = static_cast<uint8_t>(OnOff(attributes, "Transparent"));
  text->Atfordul = static_cast<uint8_t>(OnOff(attributes, "SlewRound"));
  text->font_number = static_cast<uint8_t>(IntValue(attributes, "ucFontType", text->font_number, 0, 8));
  text->translation_flag = 0;
  text->TextWidht = DoubleValue(attributes, "Widht", text->TextWidht, 0.01, 100.0);
  text->TextHeigth = DoubleValue(attributes, "Heigth", text->TextHeigth, 0.01, 100.0);
  // A missing direction means 0, whatever the record held before.
  text->TextDirection = DoubleValue(attributes, "Direction", 0.0, -360.0, 360.0);
}

}  // namespace xml
