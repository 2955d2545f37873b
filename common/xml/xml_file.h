// The streaming XML reader and writer of the program's own settings and template files. One XML
// file is open at a time per library, for reading or for writing. The writer keeps a stack of open
// element names and indents by it; the reader pulls the next tag, its attribute text or its text
// content, and offers typed attribute accessors with defaults and ranges. Text is 8-bit
// Windows-1250, written and read unchanged; only four characters are escaped: > < & and the
// apostrophe, the last one as "&apos" without a semicolon (the files carry that form). The double
// quote is not escaped, so an attribute value must not contain it.
//
// Results: 0 on success and 1 on failure unless a line says otherwise; every failure is also
// reported through XmlErrorMessage (a message box on the error window, or else a line of the open
// error report).
//
// A file written with Open is written whole or not at all: the text goes to a temporary file
// beside the target, which Close renames over it; a failed write or a run that is never closed
// leaves the previous file as it was.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/style_records.h"

namespace xml {

// Limits of the shared file state.
constexpr int kPathSize = 256;        // the file path kept for messages (255 characters)
constexpr int kReadBlock = 4096;      // bytes read from the file at a time
constexpr int kMaxLabels = 16;        // open elements of the writer
constexpr int kLabelSize = 32;        // an element name on the writer's stack (31 characters)
constexpr int kLineSize = 1024;       // escaped attribute text and statement text of one line
constexpr int kRawSize = 1024;        // raw attribute text and text content collected by the reader

// An element description for reading simple records with GetTag: the element's name, up to six
// child names (an empty name ends the list) and for each child a value buffer with its size.
#pragma pack(push, 1)
struct XmlTagValues {
  char name[64];
  char children[6][64];
  char values[6][256];
  int32_t sizes[6];  // room of each value buffer (at most 256)
};
#pragma pack(pop)
static_assert(sizeof(XmlTagValues) == 64 + 6 * 64 + 6 * 256 + 6 * 4, "XmlTagValues");

// The window that error messages are shown on; set by the caller before a run and cleared after.
// Without one (the default) a message becomes a line of the open error report.
void SetXmlErrorWindow(HWND window);
HWND XmlErrorWindow();
// A library that has no error report of its own (the central library) drops the messages that no
// window shows, so that they count in no other library's report.
void DropXmlErrorsWithoutWindow(bool drop);
// True while a file is open (for reading or writing).
bool IsXmlFileOpen();

// ---- Writer ----

int Open(const char* path);
// The 63-byte declaration "<?xml version="1.0" encoding="windows-1250" standalone="yes" ?>".
int Header();
// CR LF, "<!-- ", the text unchanged and " -->".
int Comment(const char* text);
// Appends ' name="value"' to the attribute buffer of `size` bytes; an empty name clears the
// buffer. 1 (nothing appended) when the result would not fit.
int AddAttrib(char* buffer, const char* name, const char* value, int size);
// CR LF, one tab per open element, "<name" + escaped attribute text + ">"; the name is pushed.
int Begin(const char* name, const char* attributes);
// The same ending in "/>", nothing pushed.
int BeginEmpty(const char* name, const char* attributes);
// Empty elements with the attributes "Color", "Style", "Type", "Pie" and "Color", "Style",
// "Widht", as decimal integers.
int WriteBrushElement(const char* name, int style, int colour, int type, int pie);
int WriteLineElement(const char* name, int style, int colour, int width);
// With the flag, CR LF and one tab per open element first; then the escaped text.
int WriteStatment(const char* text, int newLine);
// With on set, the statements and attribute texts that follow are written as they are, without the
// entity table (for a writer's own markup; whatever it takes from elsewhere it escapes itself),
// until it is switched off or the file is closed.
void SetWriterRawText(int on);
// Closes the top element, which must be `name`: with the flag CR LF and one tab per element that
// stays open, then "</name>".
int End(const char* name, int newLine);
// Pops the top element, which must be `name`, without writing anything.
int HTMLClose(const char* name);
// Raw bytes into the file written with Open, for a container whose XML text follows a binary
// part; a short write reports the message and discards the file (result 1).
int WriteRawBytes(const void* data, int size, const char* failureMessage);
// Closes the file (and, for a file written with Open, puts it in place).
int Close();
// Abandons the file written with Open: the target stays as it was.
void Discard();
// The text with the four entities applied, into `output` of `size` bytes (cut when full).
int SetAttributumChars(const char* text, char* output, int size);

// ---- Reader ----

// Opens a file for reading. *writeFlag asks for reading and writing: a missing file is then
// created for writing (result 0) and a read-only file clears the flag.
int OpenRead(const char* path, int* writeFlag);
// 1 when the file can be opened for reading.
int XmlFileExists(const char* path);
int RewindFile();
// Up to `size` raw bytes of the open file at the reader's position (the read block first, then the
// file), nothing dropped; the bytes read. The XML reader goes on behind them.
int ReadRawBytes(void* data, int size);
// The next character of the file: control characters 1..31 are dropped, the end of the file (or a
// NUL byte) gives 0. UngetChar gives one character back.
int GetChar();
void UngetChar(int c);
// The next tag's text between "<" and ">" (name and attributes), skipping declarations, comments
// and processing instructions; *closing is set for "</". Result 1 at the end of the file.
int ReadXmlTagName(char* text, int* closing, int size);
// The next tag's name and its entity-decoded attribute text; *endFlag marks a closing or an empty
// element. Result 1 at the end of the file.
int ReadXmlElement(char* name, int* endFlag, int nameSize, char* attributes, int attributeSize);
// The text up to the next "<", entity-decoded; *present says whether there was any.
int ReadXmlText(char* text, int* present, int size);
// 0 when the next tag opens an element of exactly that name, else 1.
int GetTagName(const char* expected);
// Reads one simple record: the element's opening tag, then its listed children's texts, up to the
// element's closing tag (0). Another closing tag or the end of the file gives 1.
int GetTag(XmlTagValues* tag);

// Typed attributes. The value is the text after the first occurrence of name="...; the output is
// set to the default, then to the parsed value, then limited to the range. 1 when present.
int GetXmlIntAttribute(const char* attributes, const char* name, int32_t* value, int32_t fallback, int32_t lowest,
                       int32_t highest);
int GetXmlByteAttribute(const char* attributes, const char* name, int8_t* value, int8_t fallback, int8_t lowest,
                        int8_t highest);
int GetXmlDoubleAttribute(const char* attributes, const char* name, double* value, double fallback, double lowest,
                          double highest);
// Copies the default first; a present value up to its closing quote, at most size - 1 characters.
int GetXmlStringAttribute(const char* attributes, const char* name, char* buffer, int size, const char* fallback);

// Attribute groups; each starts from the record's current values.
// "Color" 0..31, "Style" 0..3, "Type" 0..112, "Pie" 0..1.
void GetXmlBrushAttributes(const char* attributes, BrushStyleData* brush, int32_t* pie);
// "Color" 0..31, "Style" 0..255, "Widht" 0..7.
void GetXmlLineAttributes(const char* attributes, LineStyleData* line);
// "Color" 0..31, "Position" 0..9; "Italic", "Bold", "Underline", "Size", "Transparent",
// "SlewRound" 1 only for "On"; "ucFontType" 0..8 into the font byte (the byte behind it cleared);
// "Widht", "Heigth" 0.01..100; "Direction" -360..360, default 0.
void GetXmlTextAttributes(const char* attributes, TextStyleData* text);

// ---- Shared routines ----

// The text with the four entities decoded, into `output` of `size` bytes (cut when full).
int GetAttributumChars(const char* text, char* output, int size);
// "--- XML error: File=" + path + " :" + message, shown on the error window or reported.
void XmlErrorMessage(const char* message);
// Replaces each of < > : " / \ | ? * # in the text by an underscore.
void MakeValidFileName(char* text);

}  // namespace xml
