// The DXF writer: one ASCII DXF file of release 12 or 14 at a time, gathered in one large output
// block. The caller begins the output, registers the sheet's layers, counts the polylines it
// will write (so that their handles can be reserved below the others), builds the colour and font
// maps, runs the header template, writes the entities (dxf_entities.h), patches the handle seed
// and ends the file with the end template. The file is written whole or not at all: it goes to
// "<name>.tmp" beside the target and replaces the target only once its end is written.
//
// The fixed parts of a file come from the installed templates "dxfhdr.ini" (release 12),
// "dxfhdr_r14.ini" and "dxfEnd_r14.ini" (release 14) under "\ZarvoWin32\", and the text factors
// and font map from "\ZarvoWin32\DxfChr.Ini".
#pragma once

#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include <drawcore.h>

namespace common {
class AtomicFile;
}

namespace pageoutput {

enum {
  kDxfLineBuffer = 5120,
  kDxfOutputBlock = 1 << 20,
  kDxfTemplateBlock = 16384,
  kDxfTemplateLine = 256,
  kDxfLayerEntries = 256,
  kDxfFontSlots = 8,
  kDxfFontMapEntries = 64,
  kDxfPolylineHandleBase = 0x2000,
  kDxfHandleBase = 0x2064,
};

struct DxfLayerEntry {
  char name[33];
  uint8_t flags;
  int32_t colour;
};

// What the STYLE records found out about a host font slot, used by the texts on it.
struct DxfFontSlot {
  bool hasDistortionX;
  double distortionX;
  bool hasDistortionY;
  double distortionY;
  int32_t escapeCodePage;
  uint8_t escape;  // characters above 127 written as escapes
};

// One face of "DxfChr.Ini".
struct DxfFontMapEntry {
  char face[40];
  bool hasCode;
  int32_t code;
  bool hasDistortionX;
  double distortionX;
  bool hasDistortionY;
  double distortionY;
  bool hasNewCode;
  int32_t newCode;
  bool hasNewFont;
  char newFont[40];
  uint8_t utf;
};

// The entities written into the file, by kind (nothing is counted in the counting pass).
struct DxfEntityCounts {
  int polyline, circle, arc, solid, hatch, point, text;
};

// A template's lines as the writer expands them: runs of plain lines joined with their line ends,
// and the placeholder lines (their text kept for those that read it).
enum class DxfTemplatePieceKind : uint8_t { Plain, Extents, Layers, Styles, Scaled, Viewport, Handseed, Close };
struct DxfTemplatePiece {
  DxfTemplatePieceKind kind;
  std::string text;
};
// A template as read (up to its end or its first byte above 127) and the pieces parsed from those
// bytes; a file whose template has the same bytes takes the pieces as they are. Within an export
// run the pieces of the template at `path`, once read, are taken without reading it again.
struct DxfParsedTemplate {
  std::string bytes;
  std::vector<DxfTemplatePiece> pieces;
  std::string path;     // the template the pieces were read from in the current run
  bool inRun = false;   // read in the current run: taken as they are
};

// The font file found for a face (FindFontFile's answer), kept for an export run.
struct DxfFontFileFound {
  std::string face;
  int found;
  std::string file;
};

// What the files of an export run (BeginDxfRun .. EndDxfRun) share of the installed files besides
// the templates: the text factors and the font map of "DxfChr.Ini" as read (before their check,
// which each file makes), and the font files found for the faces. Read by the run's first file
// that needs them; outside a run every file reads them anew.
struct DxfRunFiles {
  bool open = false;
  bool factorsRead = false;
  std::string factorsPath;  // the file and section the factors were read from
  double textFactorX = 1, textFactorY = 1, descenderRatio = 0;
  bool fontMapRead = false;
  std::string fontMapPath;
  DxfFontMapEntry fontMap[kDxfFontMapEntries] = {};
  int fontMapCount = 0;
  std::vector<DxfFontFileFound> fontFiles;
};

struct DxfWriterState {
  int32_t DxfR14 = 1;
  int32_t DxfWithWidths = 1;
  int32_t DxfCountOnly = 0;
  int32_t DxfCountedObjects = 0;
  // Every coordinate written is x * scale + offsetX, y * scale + offsetY.
  double scale = 1, offsetX = 0, offsetY = 0;
  double textFactorX = 1, textFactorY = 1, descenderRatio = 0;
  double valueFactor = 1;  // applied to the "#NYUJT " lines
  DrawPoint extents[4] = {};  // EXTMIN, EXTMAX, LIMMIN, LIMMAX
  DxfLayerEntry layers[kDxfLayerEntries] = {};
  int layerCount = 1;                 // the next free entry
  uint8_t layerMap[256] = {};         // host layer -> entry (0 = not registered)
  int32_t penMap[32] = {};            // host pen -> colour index
  int32_t penColours[32] = {};        // the colours the pen map was built from
  bool penMapValid = false;
  double widths[8] = {0.1, 0.2, 0.4, 0.6, 0.8, 1.0, 1.5, 2.0};
  DxfFontSlot fontSlots[kDxfFontSlots] = {};
  DxfFontMapEntry fontMap[kDxfFontMapEntries] = {};
  int fontMapCount = 0;
  int32_t DxfNextHandle = kDxfHandleBase;
  int32_t DxfNextPolylineHandle = kDxfPolylineHandleBase;
  uint32_t handseedPosition = 0;  // 0: no placeholder seen
  int handseedLength = 0;
  int currentLayer = 0;
  DxfEntityCounts counts = {};
  // The output: the temporary beside the target, its length so far, and the first failure.
  std::unique_ptr<common::AtomicFile> file;
  uint32_t flushed = 0;  // the bytes in the file before the block
  bool failed = false;
  // What is written goes to the file in blocks: the lines since the last block (a page's file is
  // mostly one block, its handle seed patched in place before it goes).
  char block[kDxfOutputBlock] = {};
  uint32_t blockFill = 0;
  char line[kDxfLineBuffer] = {};
  char templateFolder[MAX_PATH] = {};
  char outputPath[MAX_PATH] = {};
  char charMapPath[MAX_PATH] = {};
  // The template reader.
  HANDLE templateFile = INVALID_HANDLE_VALUE;
  uint8_t readBuffer[kDxfTemplateBlock] = {};
  int readCount = 0, readPosition = 0;
  bool readEnded = false;
  std::string templateBytes;                   // the template being read
  DxfParsedTemplate headerTemplate, endTemplate;  // the last ones parsed
  DxfRunFiles run;
  // The file-name dialog's current file and folder.
  char fileName[129] = "Brinvexo.Dxf";
  char folder[MAX_PATH] = {};
  // The progress window and the index of its turning text.
  HWND progressWindow = nullptr;
  int progressIndex = 0;
};
DxfWriterState& Dxf();
// Puts the writer back as a fresh module has it (an open file is discarded).
void ResetDxfWriter();

// The ACI palette (256 colours as 0xRRGGBB).
int32_t DxfPaletteColour(int index);
// The colour index of a colour: the first of 1..255 of that colour, else the nearest; pure black
// is 7 (index 0 would read as "by block").
int DxfColourIndex(int red, int green, int blue);

// Numbers: the value formatted with "%16.14f" and its trailing zeros removed ("2.", "0.5").
void TrimDxfNumber(char* text);
// The trimmed "%16.14f" text of a value into `out` (at least 40 characters), without printf and
// its locale, byte for byte as printf rounds; the end of the text. Null for a value that has
// another text (not a number, or a magnitude of 1e20 and more: "1****").
char* FormatDxfValue(double value, char* out);
// The text of a number format (a group line and "%16.14f", or the value alone) for the value.
void FormatDxfNumber(char* out, const char* format, double value);
bool MatchTemplateKeyword(const char* line, const char* keyword);

// An export run of many files (a batch's pages): between the two calls the installed files every
// file reads (the header and end templates, "DxfChr.Ini", the font files of the faces in the
// registry) are read once, by the first file that needs them, and kept. Each end, and each
// begin, drops what was kept, so that a file changed between two runs is read by the next.
void BeginDxfRun();
void EndDxfRun();
// A run for the life of the object (none when `open` is false).
class DxfRun {
 public:
  explicit DxfRun(bool open = true) : open_(open) {
    if (open_) BeginDxfRun();
  }
  ~DxfRun() {
    if (open_) EndDxfRun();
  }
  DxfRun(const DxfRun&) = delete;
  DxfRun& operator=(const DxfRun&) = delete;

 private:
  bool open_;
};

void BeginDxfOutput(const char* templateFolder, const char* outputPath, double valueFactor);
void SetDxfTransform(double offsetX, double offsetY, double scale);
void SetDxfExtents(const DrawPoint& extMin, const DrawPoint& extMax, const DrawPoint& limMin, const DrawPoint& limMax);
int RegisterDxfLayer(int hostLayer, const char* name, uint8_t flags, int32_t colour);
void SetDxfLayer(int hostLayer);
// The name of the layer entry of a host layer.
const char* DxfLayerName(int hostLayer);
void BuildDxfColourMap();
// 1: the output file is open with its header written; 0: a template or the file could not be opened.
int WriteDxfHeader();
void PatchDxfHandseed();
// 1: the file is complete and in place of the target; 0: nothing of it is left (the target as it was).
int WriteDxfEnd();
// Drops a file being written (a cancelled run): the temporary goes, the target stays as it was.
void AbandonDxfOutput();

// Writes text into the file (at most the line buffer); the output's failure is kept.
void WriteDxfLine(const char* text);
// Formats into the line buffer and writes it.
void WriteDxfFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A number line: the format with one double, trimmed.
void WriteDxfNumber(const char* format, double value);
// A group line (" 10") and its number, trimmed.
void WriteDxfGroupNumber(const char* group, double value);
// The next general handle (release 14).
int32_t NextDxfHandle();

// The record text written straight into the output block, piece by piece, without a format:
//   DxfOut().Put("  0\r\nPOINT\r\n  8\r\n").Text(layer).Put("\r\n").Group(" 10", x);
// Nothing is written while no file is open or after a failed write, as with WriteDxfLine.
class DxfOut {
 public:
  DxfOut() : w_(Dxf()) {}
  template <size_t N>
  DxfOut& Put(const char (&literal)[N]) {
    return Bytes(literal, N - 1);
  }
  DxfOut& Text(const char* text) { return text ? Bytes(text, strlen(text)) : *this; }
  DxfOut& Bytes(const char* text, size_t length) {
    DxfWriterState& w = w_;
    if (w.blockFill + length > sizeof w.block || !w.file || w.failed) return Spill(text, length);
    memcpy(w.block + w.blockFill, text, length);
    w.blockFill += static_cast<uint32_t>(length);
    return *this;
  }
  DxfOut& Hex(uint32_t value);
  // Decimal, right-aligned in `width` characters ("%3i").
  DxfOut& Int(int32_t value, int width = 0);
  // The value's number text alone ("%16.14f" trimmed).
  DxfOut& Number(double value);
  // A group line and its value line: " 10\r\n2.\r\n".
  template <size_t N>
  DxfOut& Group(const char (&group)[N], double value) {
    return Group(group, N - 1, value);
  }
  DxfOut& Group(const char* group, size_t length, double value);
  // A general handle line: "  5\r\n2064\r\n".
  DxfOut& Handle();

 private:
  // A text that does not fit the block: the block goes to the file first.
  DxfOut& Spill(const char* text, size_t length);
  DxfWriterState& w_;
};

// The font file of an installed face (HKLM "Software\Microsoft\Windows NT\CurrentVersion\Fonts");
// 1 found, 0 not ("Arial.ttf" given back). Within an export run a face is looked up once.
int FindFontFile(const char* face, char* fontFile, int size);

// The user-interface pieces of the writer.
int ChooseDxfFileName(HWND owner);
INT_PTR CALLBACK DxfProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the next of the turning texts "--", "\", "|", "/" in control 10211 of the progress window.
void ShowDxfProgress();
int ShowDxfAbout(HWND owner, HINSTANCE instance, int titleId, const char* version);
void GetDxfVersionText(char* buffer, int length);

}  // namespace pageoutput
