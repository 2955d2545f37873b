// The DXF writer: state, numbers, layers, colours and fonts, the header and end templates, the
// handle seed and the file written whole.
#include "libs/pageoutput/dxf/dxf_writer.h"

#include <ctype.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

constexpr char kVersion[] = "V10.1.220410";
constexpr char kHandseedLine[] = "#HANDSEED_________________________________";
static_assert(sizeof kHandseedLine - 1 == 42, "the handle-seed placeholder is 42 characters");

ApplDllVezMu* Host() { return common::Module().host; }
DrawingSizeBlock* SizeBlock() { return Host() ? Host()->drawing_size : nullptr; }
DrawingSettingsBlock* Settings() { return Host() ? Host()->drawing_settings : nullptr; }
HWND HostWindow() { return Host() ? Host()->main_window : nullptr; }

std::string ModuleString(int id) {
  char text[256] = "";
  if (common::Module().resources) LoadStringA(common::Module().resources, id, text, sizeof text);
  return text;
}

void CopyLimited(char* out, const char* text, size_t size) {
  if (!size) return;
  size_t n = text ? strnlen(text, size - 1) : 0;
  if (n) memcpy(out, text, n);
  out[n] = 0;
}

// The ACI palette: the greys and primaries of 0..9 and 250..255, and 24 hues of 15 degrees from
// 10 to 249, each in five brightness levels, full and pale (the pale ones with two thirds of the
// level as their lowest component).
struct Palette {
  int32_t rgb[256];
  Palette() {
    static const int32_t kFixed[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                       0x0000FF, 0xFF00FF, 0xFFFFFF, 0x414141, 0x808080};
    static const int32_t kGreys[6] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
    for (int i = 0; i < 10; ++i) rgb[i] = kFixed[i];
    for (int i = 0; i < 6; ++i) rgb[250 + i] = kGreys[i];
    static const int kLevels[5] = {255, 189, 129, 104, 79};
    for (int hue = 0; hue < 24; ++hue) {
      const int h = hue * 15;
      for (int level = 0; level < 5; ++level) {
        for (int pale = 0; pale < 2; ++pale) {
          const int v = kLevels[level];
          const int low = pale ? static_cast<int>(lround(v * 2.0 / 3.0)) : 0;
          auto mid = [&](double share) { return static_cast<int>(floor(low + (v - low) * share)); };
          int r, g, b;
          if (h < 60) r = v, g = mid(h / 60.0), b = low;
          else if (h < 120) r = mid((120 - h) / 60.0), g = v, b = low;
          else if (h < 180) r = low, g = v, b = mid((h - 120) / 60.0);
          else if (h < 240) r = low, g = mid((240 - h) / 60.0), b = v;
          else if (h < 300) r = mid((h - 240) / 60.0), g = low, b = v;
          else r = v, g = low, b = mid((360 - h) / 60.0);
          rgb[10 + hue * 10 + level * 2 + pale] = (r << 16) | (g << 8) | b;
        }
      }
    }
  }
};

const Palette& ThePalette() {
  static const Palette palette;
  return palette;
}

// The lines gathered since the last block into the file.
void FlushDxfBlock(DxfWriterState& w) {
  if (w.blockFill && w.file && !w.failed && !w.file->Write(w.block, w.blockFill)) w.failed = true;
  w.flushed += w.blockFill;
  w.blockFill = 0;
}

// The file position of what is written next.
uint32_t WrittenSoFar(const DxfWriterState& w) { return w.flushed + w.blockFill; }

// The template reader: 16384-byte blocks; a byte above 127 or the end of the file ends it.
bool RefillTemplate(DxfWriterState& w) {
  DWORD got = 0;
  if (w.readEnded || !ReadFile(w.templateFile, w.readBuffer, sizeof w.readBuffer, &got, nullptr) || got == 0) {
    w.readEnded = true;
    return false;
  }
  w.readCount = static_cast<int>(got);
  w.readPosition = 0;
  return true;
}

void ResetTemplateReader(DxfWriterState& w) {
  w.readCount = w.readPosition = 0;
  w.readEnded = false;
}

// The rest of the open template: 16384-byte reads up to its end or its first byte above 127.
void ReadTemplateWhole(DxfWriterState& w, std::string& bytes) {
  bytes.clear();
  while (RefillTemplate(w)) {
    const uint8_t* const block = w.readBuffer;
    // Four bytes at a time while none of them is above 127.
    int n = 0;
    for (uint32_t word; n + 4 <= w.readCount && (memcpy(&word, block + n, 4), !(word & 0x80808080u));) n += 4;
    while (n < w.readCount && block[n] <= 127) ++n;
    bytes.append(reinterpret_cast<const char*>(block), static_cast<size_t>(n));
    if (n < w.readCount) {
      w.readEnded = true;
      break;
    }
  }
}

// One template line from `at` into `line` (at most 256 characters; CR and form feed dropped; the
// character after the 256th is dropped and what follows becomes the next line). False at the end.
bool NextTemplateLine(const std::string& bytes, size_t& at, char* line) {
  if (at >= bytes.size()) return false;
  int n = 0;
  while (at < bytes.size()) {
    const char c = bytes[at++];
    if (c == '\r' || c == '\f') continue;
    if (c == '\n' || n == kDxfTemplateLine) break;  // the 257th character is dropped
    line[n++] = c;
  }
  line[n] = 0;
  return true;
}

DxfTemplatePieceKind PlaceholderKind(const char* line) {
  using Kind = DxfTemplatePieceKind;
  if (line[0] != '#') return Kind::Plain;
  if (MatchTemplateKeyword(line, "#EXT_LIM")) return Kind::Extents;
  if (MatchTemplateKeyword(line, "#LAYER_LIST")) return Kind::Layers;
  if (MatchTemplateKeyword(line, "#FONTSYLE_LIST ")) return Kind::Styles;
  if (MatchTemplateKeyword(line, "#HEADER_CLOSE")) return Kind::Close;
  if (MatchTemplateKeyword(line, "#NYUJT ")) return Kind::Scaled;
  if (MatchTemplateKeyword(line, "#VIEWPORTSET ")) return Kind::Viewport;
  if (MatchTemplateKeyword(line, kHandseedLine)) return Kind::Handseed;
  return Kind::Plain;
}

// The open template read whole and parsed into `parsed`, unless its bytes are those parsed last.
// `placeholders` false: every line is plain (the end template).
const std::vector<DxfTemplatePiece>& ReadTemplatePieces(DxfWriterState& w, DxfParsedTemplate& parsed,
                                                        bool placeholders) {
  ReadTemplateWhole(w, w.templateBytes);
  if (w.templateBytes == parsed.bytes && !parsed.pieces.empty()) return parsed.pieces;
  parsed.bytes.swap(w.templateBytes);
  parsed.pieces.clear();
  char line[kDxfTemplateLine + 1];
  size_t at = 0;
  while (NextTemplateLine(parsed.bytes, at, line)) {
    const DxfTemplatePieceKind kind = placeholders ? PlaceholderKind(line) : DxfTemplatePieceKind::Plain;
    if (kind == DxfTemplatePieceKind::Plain) {
      if (parsed.pieces.empty() || parsed.pieces.back().kind != DxfTemplatePieceKind::Plain)
        parsed.pieces.push_back({kind, std::string()});
      parsed.pieces.back().text.append(line).append("\r\n");
      continue;
    }
    parsed.pieces.push_back({kind, line});
    if (kind == DxfTemplatePieceKind::Close) break;  // the rest of the template is not used
  }
  return parsed.pieces;
}

bool OpenTemplate(DxfWriterState& w, const char* path) {
  ResetTemplateReader(w);
  w.templateFile = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return w.templateFile != INVALID_HANDLE_VALUE;
}

void CloseTemplate(DxfWriterState& w) {
  if (w.templateFile != INVALID_HANDLE_VALUE) CloseHandle(w.templateFile);
  w.templateFile = INVALID_HANDLE_VALUE;
}

void ShowTemplateMessage(int id, const char* path) {
  ApplBoxQuestion(HostWindow(), common::Module().resources, id, path, MB_OK | MB_ICONSTOP);
}

// "#NYUJT ": the first number of the line times the value factor, as a value line.
void WriteScaledValue(DxfWriterState& w, const char* line) {
  const char* p = line + 7;
  while (*p && !(*p == '-' || *p == '+' || *p == '.' || isdigit(static_cast<unsigned char>(*p)))) ++p;
  WriteDxfNumber("%16.14f\r\n", atof(p) * w.valueFactor);
}

void WriteExtents(DxfWriterState& w) {
  static const char* const kNames[4] = {"$EXTMIN", "$EXTMAX", "$LIMMIN", "$LIMMAX"};
  for (int i = 0; i < 4; ++i) {
    WriteDxfFormat("  9\r\n%s\r\n", kNames[i]);
    WriteDxfNumber(" 10\r\n%16.14f\r\n", w.extents[i].x);
    WriteDxfNumber(" 20\r\n%16.14f\r\n", w.extents[i].y);
  }
}

void WriteViewport() {
  const DrawingSizeBlock* z = SizeBlock();
  const DrawingSettingsBlock* s = Settings();
  if (!z || !s) return;
  const double divisor = z->drawingScale != 0 ? z->drawingScale : 1;
  const double top = s->viewRect[1], bottom = s->viewRect[3], left = s->viewRect[0], right = s->viewRect[2];
  WriteDxfNumber(" 12\r\n%16.14f\r\n", z->sheetWidth / divisor * 0.5 + z->originX);
  WriteDxfNumber(" 22\r\n%16.14f\r\n", z->sheetHeight / divisor * 0.5 + z->originY);
  WriteDxfNumber(" 40\r\n%16.14f\r\n", (bottom - top) * s->unitsPerPixel);
  WriteDxfNumber(" 41\r\n%16.14f\r\n", bottom != top ? (right - left) / (bottom - top) : 1.0);
}

void WriteLayerRecord(const DxfWriterState& w, const DxfLayerEntry& e) {
  if (w.DxfR14)
    WriteDxfFormat("  0\r\nLAYER\r\n  5\r\n%x\r\n100\r\nAcDbSymbolTableRecord\r\n100\r\nAcDbLayerTableRecord\r\n",
                   NextDxfHandle());
  else
    WriteDxfLine("  0\r\nLAYER\r\n");
  WriteDxfFormat("  2\r\n%s\r\n 70\r\n%3i\r\n 62\r\n%3i\r\n  6\r\n%s\r\n", e.name, e.flags, e.colour,
                 w.DxfR14 ? "CONTINUOUS" : "L0");
}

// The LAYER records: layer "0" once (in release 14 first, in release 12 the template's). A name
// two host layers share after the name rules is written once (a table holds each name once).
void WriteLayers(DxfWriterState& w) {
  int first = 1;
  if (w.DxfR14) {
    int zero = 0;
    for (int i = 1; i < w.layerCount && !zero; ++i)
      if (!strcmp(w.layers[i].name, "0")) zero = i;
    DxfLayerEntry standard = {"0", 0, 1};
    WriteLayerRecord(w, zero ? w.layers[zero] : standard);
  }
  for (int i = first; i < w.layerCount; ++i) {
    const char* name = w.layers[i].name;
    if (!strcmp(name, "0")) continue;  // release 12: the template's own layer "0"
    bool seen = false;
    for (int j = 1; j < i && !seen; ++j) seen = !strcmp(w.layers[j].name, name);
    if (!seen) WriteLayerRecord(w, w.layers[i]);
  }
}

// The STYLE record of one font slot, with what the font map says of its face.
void WriteStyleRecord(DxfWriterState& w, int slot, const char* slotFace, int charset) {
  WriteDxfFormat("STYLE\r\n  5\r\n%x\r\n100\r\nAcDbSymbolTableRecord\r\n100\r\nAcDbTextStyleTableRecord\r\n",
                 NextDxfHandle());
  WriteDxfFormat("  2\r\nZarvoTextStyle-%i\r\n 70\r\n     0\r\n 40\r\n10.0\r\n 41\r\n1.0\r\n 50\r\n0.0\r\n 71\r\n     0\r\n"
                 " 42\r\n10.0\r\n",
                 slot);
  char face[64];
  CopyLimited(face, slotFace, sizeof face);
  char fontFile[MAX_PATH];
  FindFontFile(face, fontFile, sizeof fontFile);
  bool plain = false;
  DxfFontSlot& s = w.fontSlots[slot];
  for (int i = 0; i < w.fontMapCount; ++i) {
    const DxfFontMapEntry& e = w.fontMap[i];
    if (strcmp(e.face, face) != 0 || !e.hasCode || e.code != charset) continue;
    if (e.hasNewCode) charset = e.newCode;
    if (e.hasNewFont) {
      if (!e.hasNewCode) {
        CopyLimited(fontFile, e.newFont, sizeof fontFile);
        plain = true;
      } else if (FindFontFile(e.newFont, fontFile, sizeof fontFile)) {
        CopyLimited(face, e.newFont, sizeof face);
      }
    }
    if (e.utf) {
      s.escape = 1;
      s.escapeCodePage = e.code;
    }
    if (e.hasDistortionX) s.hasDistortionX = true, s.distortionX = e.distortionX;
    if (e.hasDistortionY) s.hasDistortionY = true, s.distortionY = e.distortionY;
    break;
  }
  if (charset == 204) {
    s.escape = 1;
    s.escapeCodePage = 204;
  }
  if (plain)
    WriteDxfFormat("  3\r\n%s\r\n  4\r\n\r\n  0\r\n", fontFile);
  else
    WriteDxfFormat("  3\r\n%s\r\n  4\r\n\r\n1001\r\nACAD\r\n1000\r\n%s\r\n1071\r\n     %4i\r\n  0\r\n", fontFile, face,
                   charset);
}

// The STYLE records of the slots with a face. Slot 0 always has one (as "Arial" when its face is
// empty): the texts of slots without a face name it.
void WriteStyles(DxfWriterState& w) {
  const DrawingSizeBlock* z = SizeBlock();
  for (int i = 0; i < kDxfFontSlots; ++i) {
    const char* face = z ? z->fonts[i] : "";
    const int charset = z ? static_cast<uint8_t>(z->fonts[i][41]) : 0;
    char name[42];
    CopyLimited(name, face, sizeof name);
    if (!name[0] && i == 0) CopyLimited(name, "Arial", sizeof name);
    if (name[0]) WriteStyleRecord(w, i, name, charset);
  }
}

double ProfileDouble(const char* section, const char* key, const char* fallback, const char* path) {
  char text[64];
  GetPrivateProfileStringA(section, key, fallback, text, sizeof text, path);
  return atof(text);
}

// The faces of "DxfChr.Ini" read from the file.
void ReadFontMapEntries(DxfWriterState& w) {
  memset(w.fontMap, 0, sizeof w.fontMap);
  w.fontMapCount = 0;
  const char* path = w.charMapPath;
  for (int i = 0; i < kDxfFontMapEntries; ++i) {
    char key[32], text[128];
    snprintf(key, sizeof key, "Font%i", i);
    GetPrivateProfileStringA("Font", key, "", text, sizeof text, path);
    if (!text[0]) break;
    DxfFontMapEntry& e = w.fontMap[w.fontMapCount++];
    CopyLimited(e.face, text, sizeof e.face);
    snprintf(key, sizeof key, "Code%i", i);
    if (GetPrivateProfileStringA("Code", key, "", text, sizeof text, path) && text[0]) e.hasCode = true, e.code = atoi(text);
    snprintf(key, sizeof key, "NewCode%i", i);
    if (GetPrivateProfileStringA("NewCode", key, "", text, sizeof text, path) && text[0])
      e.hasNewCode = true, e.newCode = atoi(text);
    snprintf(key, sizeof key, "NewFont%i", i);
    if (GetPrivateProfileStringA("NewFont", key, "", text, sizeof text, path) && text[0])
      e.hasNewFont = true, CopyLimited(e.newFont, text, sizeof e.newFont);
    snprintf(key, sizeof key, "UTF%i", i);
    GetPrivateProfileStringA("UTF", key, "", text, sizeof text, path);
    e.utf = !strcasecmp(text, "YES") ? 1 : 0;
    snprintf(key, sizeof key, "Distortion_X%i", i);
    if (GetPrivateProfileStringA("Distortion_X", key, "", text, sizeof text, path) && atof(text) > 0)
      e.hasDistortionX = true, e.distortionX = atof(text);
    snprintf(key, sizeof key, "Distortion_Y%i", i);
    if (GetPrivateProfileStringA("Distortion_Y", key, "", text, sizeof text, path) && atof(text) > 0)
      e.hasDistortionY = true, e.distortionY = atof(text);
  }
}

// The text factors of the release's section, as read by this run's first file or read now; each
// file checks them (a missing factor is told for every file, as outside a run).
void ReadTextFactors(DxfWriterState& w) {
  const char* section = w.DxfR14 ? "DxfChr_R14" : "DxfChr_R12";
  DxfRunFiles& run = w.run;
  const std::string from = std::string(w.charMapPath) + '\n' + section;
  if (!run.factorsRead || run.factorsPath != from) {
    run.textFactorX = ProfileDouble(section, "XArany", "-1.", w.charMapPath);
    run.textFactorY = ProfileDouble(section, "YArany", "-1.", w.charMapPath);
    run.descenderRatio = w.DxfR14 ? 0 : ProfileDouble(section, "LelogPerMag", "0.15", w.charMapPath);
    run.factorsRead = run.open;
    run.factorsPath = from;
  }
  w.textFactorX = run.textFactorX;
  w.textFactorY = run.textFactorY;
  w.descenderRatio = run.descenderRatio;
  if (w.textFactorX < 0 || w.textFactorY < 0) {
    BaseMessageBox(HostWindow(), ModuleString(w.DxfR14 ? 1008 : 1007).c_str(), ModuleString(1009).c_str(),
                   MB_OK | MB_ICONSTOP);
    w.textFactorX = w.textFactorY = 1.0;
  }
}

void ReadFontMap(DxfWriterState& w) {
  memset(w.fontSlots, 0, sizeof w.fontSlots);
  DxfRunFiles& run = w.run;
  if (run.fontMapRead && run.fontMapPath == w.charMapPath) {
    memcpy(w.fontMap, run.fontMap, sizeof w.fontMap);
    w.fontMapCount = run.fontMapCount;
    return;
  }
  ReadFontMapEntries(w);
  if (!run.open) return;
  memcpy(run.fontMap, w.fontMap, sizeof run.fontMap);
  run.fontMapCount = w.fontMapCount;
  run.fontMapPath = w.charMapPath;
  run.fontMapRead = true;
}

}  // namespace

DxfWriterState& Dxf() {
  // Kept for the carrying library's life and freed with it.
  static DxfWriterState state;
  return state;
}

void BeginDxfRun() {
  DxfWriterState& w = Dxf();
  w.run = DxfRunFiles{};
  w.headerTemplate.inRun = w.endTemplate.inRun = false;
  w.run.open = true;
}

void EndDxfRun() {
  DxfWriterState& w = Dxf();
  w.run = DxfRunFiles{};
  w.headerTemplate.inRun = w.endTemplate.inRun = false;
}

void ResetDxfWriter() {
  DxfWriterState& w = Dxf();
  CloseTemplate(w);
  if (w.file) w.file->Discard();
  w.~DxfWriterState();
  new (&w) DxfWriterState;
}

int32_t DxfPaletteColour(int index) { return ThePalette().rgb[index & 255]; }

int DxfColourIndex(int red, int green, int blue) {
  if (red == 0 && green == 0 && blue == 0) return 7;
  const Palette& p = ThePalette();
  for (int i = 1; i < 256; ++i)
    if (p.rgb[i] == ((red << 16) | (green << 8) | blue)) return i;
  int best = 255, chosen = 7;
  for (int i = 1; i < 256; ++i) {
    const int dr = abs(((p.rgb[i] >> 16) & 255) - red);
    const int dg = abs(((p.rgb[i] >> 8) & 255) - green);
    const int db = abs((p.rgb[i] & 255) - blue);
    if (dr < best && dg < best && db < best) {
      best = std::max({dr, dg, db});
      chosen = i;
    }
  }
  return chosen;
}

void TrimDxfNumber(char* text) {
  size_t end = strlen(text);
  size_t tail = end;
  while (tail > 0 && (text[tail - 1] == ' ' || text[tail - 1] == '\r' || text[tail - 1] == '\n')) --tail;
  size_t cut = tail;
  // Only the fraction's zeros go: the run stops at the decimal point.
  const char* point = nullptr;
  for (size_t i = tail; i > 0; --i) {
    if (text[i - 1] == '.') {
      point = text + i - 1;
      break;
    }
    if (text[i - 1] == '\n') break;
  }
  if (!point) return;
  while (cut > 0 && text[cut - 1] == '0' && text + cut - 1 > point) --cut;
  if (cut != tail) memmove(text + cut, text + tail, end - tail + 1);
}

namespace {

// The decimal digit pairs "00" to "99".
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// The decimal digits of an unsigned value, without leading zeros, written from the last, two at a
// time.
inline char* PutDecimal(char* p, uint32_t value) {
  // The number of digits by comparisons (the usual coordinate has two or three).
  int n = 1;
  if (value >= 10000) {
    n = 5;
    for (uint32_t v = value / 10000; v >= 10; v /= 10) ++n;
  } else {
    n = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
  }
  char* d = p + n;
  while (value >= 100) {
    const uint32_t pair = value % 100;
    value /= 100;
    d -= 2;
    d[0] = kPairs[2 * pair];
    d[1] = kPairs[2 * pair + 1];
  }
  if (value >= 10) {
    d[-2] = kPairs[2 * value];
    d[-1] = kPairs[2 * value + 1];
  } else {
    d[-1] = static_cast<char>('0' + value);
  }
  return p + n;
}

// The seven digits of a value below 10^7, leading zeros kept, in pairs.
inline void PutSevenDigits(char* d, uint32_t value) {
  const uint32_t first = value / 100000, rest = value % 100000;
  const uint32_t second = rest / 1000, last = rest % 1000;
  const uint32_t third = last / 10;
  d[0] = kPairs[2 * first];
  d[1] = kPairs[2 * first + 1];
  d[2] = kPairs[2 * second];
  d[3] = kPairs[2 * second + 1];
  d[4] = kPairs[2 * third];
  d[5] = kPairs[2 * third + 1];
  d[6] = static_cast<char>('0' + last % 10);
}

// The 14 decimals of a fraction given as two runs of 7 digits, its trailing zeros dropped.
char* PutDecimals(char* p, uint32_t high, uint32_t low) {
  if (!high && !low) return p;
  PutSevenDigits(p, high);
  int last = 7;
  if (low) {
    PutSevenDigits(p + 7, low);
    last = 14;
  }
  while (last > 0 && p[last - 1] == '0') --last;
  return p + last;
}

// A whole number of magnitude 1 up to 2^21 (the usual coordinate) as its digits and the point;
// null for any other value. Its 53-bit significand m (the leading one implied) times 2^-k with
// 32 <= k <= 52 is whole when the low word and the low k - 32 bits of the high word's m are zero.
inline char* FormatSmallWhole(double value, char* p) {
  uint64_t bits;
  memcpy(&bits, &value, sizeof bits);
  const uint32_t hi = static_cast<uint32_t>(bits >> 32), lo = static_cast<uint32_t>(bits);
  const int k = 1075 - static_cast<int>((hi >> 20) & 0x7FF);
  if (lo != 0 || k < 32 || k > 52) return nullptr;
  const uint32_t m = (hi & 0xFFFFFu) | 0x100000u;
  if (k > 32 && (m << (64 - k)) != 0) return nullptr;
  if (hi >> 31) *p++ = '-';
  p = PutDecimal(p, k == 32 ? m : m >> (k - 32));
  *p++ = '.';
  return p;
}

// "%16.14f" of a finite value below 2^31 in magnitude, trimmed, exactly as printf rounds (to the
// nearest, a tie to the even digit). The value is m * 2^e; its fraction f / 2^k becomes the 14
// decimals round(f * 10^14 / 2^k), with 10^14 = 2^14 * 5^14: the product f * 5^14 is formed exactly
// in three 32-bit limbs and shifted right by k - 14 with its remainder compared to the half. Null
// for a value outside that range.
char* FormatFixedExact(double value, char* p) {
  if (char* end = FormatSmallWhole(value, p)) return end;
  uint64_t bits;
  memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>(bits >> 52) & 0x7FF;
  // A whole number from 1 up to 2^31 (the usual coordinate), in 32-bit halves: the value is
  // m * 2^-k with the 53-bit m (its leading one implied) and 22 <= k <= 52; whole when the low k
  // bits of m are zero. Its digits and the point.
  const int k = 1075 - biased;
  if (k >= 22 && k <= 52) {
    const uint32_t lo = static_cast<uint32_t>(bits), hi = (static_cast<uint32_t>(bits >> 32) & 0xFFFFFu) | 0x100000u;
    const bool whole = k < 32 ? (lo << (32 - k)) == 0 : lo == 0 && (k == 32 || (hi << (64 - k)) == 0);
    if (whole) {
      if (bits >> 63) *p++ = '-';
      p = PutDecimal(p, k < 32 ? (hi << (32 - k)) | (lo >> k) : hi >> (k - 32));
      *p++ = '.';
      return p;
    }
  }
  if (biased == 0x7FF) return nullptr;
  uint64_t m = bits & 0xFFFFFFFFFFFFFull;
  if (biased) m |= 1ull << 52;
  const int e = (biased ? biased : 1) - 1075;
  uint32_t integer = 0, high = 0, low = 0;
  if (m && e >= 0) {
    if (e > 30 || (m >> (31 - e)) != 0) return nullptr;
    integer = static_cast<uint32_t>(m << e);
  } else if (m) {
    const int k = -e;
    uint64_t fraction = m;
    if (k < 64) {
      if ((m >> k) >> 31) return nullptr;
      integer = static_cast<uint32_t>(m >> k);
      fraction = m & ((1ull << k) - 1);
    }
    if (fraction) {
      uint64_t digits = 0;
      if (k <= 14) {
        digits = fraction * 6103515625ull << (14 - k);  // exact: below 10^14
      } else {
        // 5^14 = 2^32 + 0x6BCC41E9: the product's limbs p2 p1 p0 (below 2^86).
        const uint32_t fl = static_cast<uint32_t>(fraction), fh = static_cast<uint32_t>(fraction >> 32);
        const uint64_t lo = static_cast<uint64_t>(fl) * 0x6BCC41E9u;
        const uint64_t mid = static_cast<uint64_t>(fh) * 0x6BCC41E9u;
        const uint32_t p0 = static_cast<uint32_t>(lo);
        uint64_t t = (lo >> 32) + static_cast<uint32_t>(mid) + fl;
        const uint32_t p1 = static_cast<uint32_t>(t);
        t = (t >> 32) + (mid >> 32) + fh;
        const uint64_t hi = (t << 32) | p1;  // the product is hi * 2^32 + p0
        const int s = k - 14;
        bool up = false;
        if (s < 32) {
          digits = (hi << (32 - s)) | (p0 >> s);
          const uint32_t rest = p0 & ((1u << s) - 1), half = 1u << (s - 1);
          up = rest > half || (rest == half && (digits & 1));
        } else if (s == 32) {
          digits = hi;
          up = p0 > 0x80000000u || (p0 == 0x80000000u && (digits & 1));
        } else if (s < 96) {
          const int r = s - 32;
          digits = hi >> r;
          const uint64_t rest = hi & ((1ull << r) - 1), half = 1ull << (r - 1);
          up = rest > half || (rest == half && (p0 != 0 || (digits & 1)));
        }
        if (up) ++digits;
      }
      if (digits >= 100000000000000ull) {
        ++integer;
        digits -= 100000000000000ull;
      }
      // The two runs of 7 digits: the quotient by 10^7 through a double (exact operands, off by
      // one at most), then set right by the remainder.
      uint32_t q = static_cast<uint32_t>(static_cast<double>(digits) / 1e7);
      int64_t r = static_cast<int64_t>(digits) - static_cast<int64_t>(static_cast<uint64_t>(q) * 10000000u);
      while (r < 0) --q, r += 10000000;
      while (r >= 10000000) ++q, r -= 10000000;
      high = q;
      low = static_cast<uint32_t>(r);
    }
  }
  if (bits >> 63) *p++ = '-';
  p = PutDecimal(p, integer);
  *p++ = '.';
  return PutDecimals(p, high, low);
}

}  // namespace

char* FormatDxfValue(double value, char* out) {
  if (char* end = FormatFixedExact(value, out)) return end;
  if (isnan(value) || fabs(value) >= 1e20) return nullptr;
  // Larger values: the shortest exact text of the fixed format, then the same trimming.
  const std::to_chars_result r = std::to_chars(out, out + 39, value, std::chars_format::fixed, 14);
  if (r.ec != std::errc()) return nullptr;
  char* end = r.ptr;
  while (end[-1] == '0') --end;
  return end;
}

void FormatDxfNumber(char* out, const char* format, double value) {
  // The usual case, a group line and the value line: formatted here, the same text as printf's.
  const char* conversion = strstr(format, "%16.14f");
  if (conversion && !strchr(conversion + 7, '%') && !memchr(format, '%', static_cast<size_t>(conversion - format))) {
    char digits[40];
    if (const char* end = FormatDxfValue(value, digits)) {
      const size_t head = static_cast<size_t>(conversion - format), number = static_cast<size_t>(end - digits),
                   tail = strlen(conversion + 7);
      if (head + number + tail < 512) {
        memcpy(out, format, head);
        memcpy(out + head, digits, number);
        memcpy(out + head + number, conversion + 7, tail + 1);
        return;
      }
    }
  }
  char number[512];
  qm_sprintf(number, format, value);
  if (!strcmp(number, "1****")) {
    // qm_sprintf gives the mark alone: it takes the value's place in the format.
    if (conversion) {
      snprintf(out, 512, "%.*s1****%s", static_cast<int>(conversion - format), format, conversion + 7);
      return;
    }
  }
  TrimDxfNumber(number);
  CopyLimited(out, number, 512);
}

bool MatchTemplateKeyword(const char* line, const char* keyword) {
  for (int i = 0;; ++i) {
    if (!keyword[i]) return !line[i];
    if (line[i] != keyword[i]) return false;
    if (keyword[i] == ' ') return true;
  }
}

void BeginDxfOutput(const char* templateFolder, const char* outputPath, double valueFactor) {
  DxfWriterState& w = Dxf();
  if (w.file) w.file->Discard();
  w.file.reset();
  InsertDriveName(templateFolder ? templateFolder : "\\ZarvoWin32\\", w.templateFolder, sizeof w.templateFolder);
  CopyLimited(w.outputPath, outputPath, sizeof w.outputPath);
  memset(w.layerMap, 0, sizeof w.layerMap);
  memset(w.layers, 0, sizeof w.layers);
  strcpy(w.layers[0].name, "0");
  w.layers[0].colour = 1;
  w.layerCount = 1;
  memset(w.extents, 0, sizeof w.extents);
  w.valueFactor = valueFactor;
  w.counts = DxfEntityCounts{};
  w.failed = false;
  w.flushed = 0;
  w.blockFill = 0;
  w.handseedPosition = 0;
  w.handseedLength = 0;
  w.currentLayer = 0;
  InsertDriveName("\\ZarvoWin32\\DxfChr.Ini", w.charMapPath, sizeof w.charMapPath);
}

void SetDxfTransform(double offsetX, double offsetY, double scale) {
  DxfWriterState& w = Dxf();
  w.offsetX = offsetX;
  w.offsetY = offsetY;
  w.scale = scale;
}

void SetDxfExtents(const DrawPoint& extMin, const DrawPoint& extMax, const DrawPoint& limMin, const DrawPoint& limMax) {
  DxfWriterState& w = Dxf();
  w.extents[0] = extMin;
  w.extents[1] = extMax;
  w.extents[2] = limMin;
  w.extents[3] = limMax;
}

int RegisterDxfLayer(int hostLayer, const char* name, uint8_t flags, int32_t colour) {
  DxfWriterState& w = Dxf();
  if (hostLayer < 1 || hostLayer > 255 || w.layerCount >= kDxfLayerEntries) return hostLayer;
  DxfLayerEntry& e = w.layers[w.layerCount];
  CopyLimited(e.name, name, sizeof e.name);
  size_t n = strlen(e.name);
  while (n > 0 && static_cast<unsigned char>(e.name[n - 1]) <= 32) e.name[--n] = 0;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(e.name[i]);
    if (c < 128 && isalnum(c)) e.name[i] = static_cast<char>(toupper(c));
    else e.name[i] = '_';
  }
  // A name of blanks alone: the layer's number names it.
  if (!n) snprintf(e.name, sizeof e.name, "LAYER_%i", hostLayer);
  e.flags = flags;
  e.colour = colour;
  w.layerMap[hostLayer] = static_cast<uint8_t>(w.layerCount);
  ++w.layerCount;
  return hostLayer;
}

void SetDxfLayer(int hostLayer) { Dxf().currentLayer = hostLayer & 255; }

const char* DxfLayerName(int hostLayer) {
  DxfWriterState& w = Dxf();
  return w.layers[w.layerMap[hostLayer & 255]].name;
}

void BuildDxfColourMap() {
  DxfWriterState& w = Dxf();
  // The pens' colours as the page is drawn and printed: the host's colour table (the sheet's own
  // colours where there is none).
  const DrawingSettingsBlock* s = Settings();
  const DrawingSizeBlock* z = SizeBlock();
  const int32_t* colours = s ? s->colourTable : z ? z->colours : nullptr;
  for (int i = 0; i < 32; ++i) {
    const int32_t c = colours ? colours[i] : 0;
    // The pen colours are Windows colours: red in the lowest byte. A colour the pen had for the
    // file before keeps its index (the palette does not change).
    if (w.penMapValid && w.penColours[i] == c) continue;
    w.penMap[i] = DxfColourIndex(c & 255, (c >> 8) & 255, (c >> 16) & 255);
    w.penColours[i] = c;
  }
  w.penMapValid = true;
  ReadFontMap(w);
}

int WriteDxfHeader() {
  DxfWriterState& w = Dxf();
  // Primitives on unregistered host layers land on the first registered layer; without one on "0".
  if (w.layerCount > 1) strcpy(w.layers[0].name, w.layers[1].name);
  ReadTextFactors(w);
  char path[MAX_PATH + 16];
  snprintf(path, sizeof path, "%s%s", w.templateFolder, w.DxfR14 ? "dxfhdr_r14.ini" : "dxfhdr.ini");
  w.DxfNextPolylineHandle = kDxfPolylineHandleBase;
  w.DxfNextHandle = kDxfHandleBase + 4 * w.DxfCountedObjects;
  w.handseedPosition = 0;
  w.handseedLength = 0;
  w.flushed = 0;
  w.blockFill = 0;
  w.failed = false;
  w.counts = DxfEntityCounts{};
  // Within a run the template read by the run's first file is taken as it was read.
  DxfParsedTemplate& header = w.headerTemplate;
  const bool kept = w.run.open && header.inRun && header.path == path;
  if (!kept && !OpenTemplate(w, path)) {
    ShowTemplateMessage(1002, path);
    return 0;
  }
  w.file = std::make_unique<common::AtomicFile>(w.outputPath, std::string(w.outputPath) + ".tmp");
  if (!w.file->Create()) {
    w.file.reset();
    ShowTemplateMessage(1003, w.outputPath);
    CloseTemplate(w);
    return 0;
  }
  if (!kept) {
    ReadTemplatePieces(w, header, true);
    CloseTemplate(w);
    header.inRun = w.run.open;
    header.path = path;
  }
  for (const DxfTemplatePiece& piece : header.pieces) {
    switch (piece.kind) {
      case DxfTemplatePieceKind::Plain: DxfOut().Bytes(piece.text.data(), piece.text.size()); break;
      case DxfTemplatePieceKind::Extents: WriteExtents(w); break;
      case DxfTemplatePieceKind::Layers: WriteLayers(w); break;
      case DxfTemplatePieceKind::Styles:
        if (w.DxfR14) WriteStyles(w);
        break;
      case DxfTemplatePieceKind::Scaled: WriteScaledValue(w, piece.text.c_str()); break;
      case DxfTemplatePieceKind::Viewport: WriteViewport(); break;
      case DxfTemplatePieceKind::Handseed:
        w.handseedPosition = WrittenSoFar(w);
        DxfOut().Text(piece.text.c_str()).Put("\r\n");
        w.handseedLength = static_cast<int>(WrittenSoFar(w) - w.handseedPosition) - 2;
        break;
      case DxfTemplatePieceKind::Close: break;
    }
  }
  return 1;
}

void PatchDxfHandseed() {
  DxfWriterState& w = Dxf();
  if (!w.file) return;
  if (!w.handseedPosition) {
    if (w.DxfR14) MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  char seed[64];
  snprintf(seed, sizeof seed, "%lx\r\n 999\r\n", static_cast<unsigned long>(w.DxfNextHandle + 1));
  // The seed overwrites the start of the placeholder; its rest stays as the comment's value.
  if (static_cast<int>(strlen(seed)) > w.handseedLength) return;
  // Still in the block: patched there, before the block goes to the file.
  const uint32_t blockStart = w.flushed;
  if (w.handseedPosition >= blockStart) {
    memcpy(w.block + (w.handseedPosition - blockStart), seed, strlen(seed));
    return;
  }
  FlushDxfBlock(w);
  HANDLE h = w.file->handle();
  if (SetFilePointer(h, static_cast<LONG>(w.handseedPosition), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
      !w.file->Write(seed, strlen(seed)))
    w.failed = true;
  SetFilePointer(h, 0, nullptr, FILE_END);
}

int WriteDxfEnd() {
  DxfWriterState& w = Dxf();
  if (!w.file) return 0;
  if (w.DxfR14) {
    char path[MAX_PATH + 16];
    snprintf(path, sizeof path, "%sdxfEnd_r14.ini", w.templateFolder);
    DxfParsedTemplate& end = w.endTemplate;
    if (!(w.run.open && end.inRun && end.path == path)) {
      if (!OpenTemplate(w, path)) {
        // A file without its end is no DXF file: nothing of it is kept.
        ShowTemplateMessage(1002, path);
        AbandonDxfOutput();
        return 0;
      }
      ReadTemplatePieces(w, end, false);
      CloseTemplate(w);
      end.inRun = w.run.open;
      end.path = path;
    }
    for (const DxfTemplatePiece& piece : end.pieces) DxfOut().Bytes(piece.text.data(), piece.text.size());
  } else {
    WriteDxfLine("  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
  }
  FlushDxfBlock(w);
  const bool whole = !w.failed && w.file->Commit();
  w.file.reset();
  return whole ? 1 : 0;
}

void AbandonDxfOutput() {
  DxfWriterState& w = Dxf();
  CloseTemplate(w);
  if (w.file) w.file->Discard();
  w.file.reset();
}

void WriteDxfLine(const char* text) {
  if (text) DxfOut().Bytes(text, strnlen(text, kDxfLineBuffer));
}

DxfOut& DxfOut::Spill(const char* text, size_t length) {
  DxfWriterState& w = w_;
  if (!w.file || w.failed) return *this;
  FlushDxfBlock(w);
  if (length > sizeof w.block) {
    // Longer than the block itself: straight into the file.
    if (!w.failed && !w.file->Write(text, length)) w.failed = true;
    w.flushed += static_cast<uint32_t>(length);
    return *this;
  }
  memcpy(w.block, text, length);
  w.blockFill = static_cast<uint32_t>(length);
  return *this;
}

namespace {

// Lower-case hexadecimal digits of a value ("%x") at p; the end.
char* PutHex(char* p, uint32_t value) {
  int n = 1;
  for (uint32_t v = value >> 4; v; v >>= 4) ++n;
  for (int i = n - 1; i >= 0; --i, value >>= 4) p[i] = "0123456789abcdef"[value & 15];
  return p + n;
}

}  // namespace

DxfOut& DxfOut::Hex(uint32_t value) {
  char digits[8];
  return Bytes(digits, static_cast<size_t>(PutHex(digits, value) - digits));
}

DxfOut& DxfOut::Handle() {
  DxfWriterState& w = w_;
  const uint32_t handle = static_cast<uint32_t>(w.DxfNextHandle++);
  if (w.blockFill + 16 > sizeof w.block || !w.file || w.failed) return Put("  5\r\n").Hex(handle).Put("\r\n");
  // In place: the group line, the digits, the line end.
  char* p = w.block + w.blockFill;
  memcpy(p, "  5\r\n", 5);
  p = PutHex(p + 5, handle);
  p[0] = '\r';
  p[1] = '\n';
  w.blockFill = static_cast<uint32_t>(p + 2 - w.block);
  return *this;
}

DxfOut& DxfOut::Int(int32_t value, int width) {
  char text[24];
  char* end = text + sizeof text;
  char* p = end;
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  if (value < 0) *--p = '-';
  while (end - p < width && p > text) *--p = ' ';
  return Bytes(p, static_cast<size_t>(end - p));
}

DxfOut& DxfOut::Number(double value) {
  DxfWriterState& w = w_;
  if (w.blockFill + 40 <= sizeof w.block && w.file && !w.failed) {
    // Formatted in place.
    const char* end = FormatFixedExact(value, w.block + w.blockFill);
    if (!end) end = FormatDxfValue(value, w.block + w.blockFill);
    if (end) {
      w.blockFill = static_cast<uint32_t>(end - w.block);
      return *this;
    }
  }
  char text[512];
  const char* end = FormatDxfValue(value, text);
  if (!end) {
    FormatDxfNumber(text, "%16.14f", value);  // "1****", or printf's text of a value that is none
    end = text + strlen(text);
  }
  return Bytes(text, static_cast<size_t>(end - text));
}

DxfOut& DxfOut::Group(const char* group, size_t length, double value) {
  DxfWriterState& w = w_;
  if (length <= 8 && w.blockFill + 64 <= sizeof w.block && w.file && !w.failed) {
    // The group line, the value and its line end formatted in place at once.
    char* p = w.block + w.blockFill;
    if (length == 3) memcpy(p, group, 3);  // the usual group line (" 10")
    else memcpy(p, group, length);
    p += length;
    *p++ = '\r';
    *p++ = '\n';
    char* end = FormatFixedExact(value, p);  // a small whole number first, on its short path
    if (!end) end = FormatDxfValue(value, p);
    if (end) {
      end[0] = '\r';
      end[1] = '\n';
      w.blockFill = static_cast<uint32_t>(end + 2 - w.block);
      return *this;
    }
  }
  return Bytes(group, length).Put("\r\n").Number(value).Put("\r\n");
}

namespace {

// The conversions the records use (%s, %i and %x with a width, %lx), formatted without printf's
// machinery; false for any other, which printf then formats.
bool FormatRecordText(char* out, size_t size, const char* format, va_list args) {
  size_t n = 0;
  auto put = [&](char c) {
    if (n + 1 < size) out[n++] = c;
  };
  for (const char* f = format; *f; ++f) {
    if (*f != '%') {
      put(*f);
      continue;
    }
    ++f;
    int width = 0;
    while (*f >= '0' && *f <= '9') width = width * 10 + (*f++ - '0');
    const bool isLong = *f == 'l';
    if (isLong) ++f;
    char digits[24];
    int count = 0;
    if (*f == 's') {
      const char* text = va_arg(args, const char*);
      const size_t length = text ? strlen(text) : 0;
      for (size_t i = length; i < static_cast<size_t>(width); ++i) put(' ');
      for (size_t i = 0; i < length; ++i) put(text[i]);
      continue;
    }
    if (*f == 'x') {
      unsigned long v = isLong ? va_arg(args, unsigned long) : va_arg(args, unsigned int);
      do {
        digits[count++] = "0123456789abcdef"[v & 15];
        v >>= 4;
      } while (v);
    } else if (*f == 'i' || *f == 'd') {
      const long v = isLong ? va_arg(args, long) : va_arg(args, int);
      unsigned long magnitude = v < 0 ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
      do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
      } while (magnitude);
      if (v < 0) digits[count++] = '-';
    } else {
      return false;
    }
    for (int i = count; i < width; ++i) put(' ');
    while (count) put(digits[--count]);
  }
  out[n] = 0;
  return true;
}

}  // namespace

void WriteDxfFormat(const char* format, ...) {
  DxfWriterState& w = Dxf();
  va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  if (!FormatRecordText(w.line, sizeof w.line, format, args)) vsnprintf(w.line, sizeof w.line, format, again);
  va_end(again);
  va_end(args);
  WriteDxfLine(w.line);
}

void WriteDxfGroupNumber(const char* group, double value) {
  DxfOut().Bytes(group, strnlen(group, 16)).Put("\r\n").Number(value).Put("\r\n");
}

void WriteDxfNumber(const char* format, double value) {
  DxfWriterState& w = Dxf();
  FormatDxfNumber(w.line, format, value);
  WriteDxfLine(w.line);
}

int32_t NextDxfHandle() { return Dxf().DxfNextHandle++; }

namespace {

// The registry's font file of a face (the first value whose name begins with the face); "" when
// there is none.
int LookUpFontFile(const char* face, std::string& file) {
  file.clear();
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return 0;
  int found = 0;
  const size_t faceLength = strlen(face);
  for (DWORD i = 0; !found; ++i) {
    char name[256];
    BYTE data[MAX_PATH];
    DWORD nameSize = sizeof name, dataSize = sizeof data - 1, type = 0;
    if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    if (strncasecmp(name, face, faceLength) != 0) continue;
    data[dataSize] = 0;
    file = reinterpret_cast<const char*>(data);
    found = 1;
  }
  RegCloseKey(key);
  return found;
}

}  // namespace

int FindFontFile(const char* face, char* fontFile, int size) {
  if (size > 0) CopyLimited(fontFile, "Arial.ttf", static_cast<size_t>(size));
  if (!face || !face[0] || size <= 0) return 0;
  DxfRunFiles& run = Dxf().run;
  const DxfFontFileFound* known = nullptr;
  for (size_t i = 0; run.open && !known && i < run.fontFiles.size(); ++i)
    if (run.fontFiles[i].face == face) known = &run.fontFiles[i];
  DxfFontFileFound looked;
  if (!known) {
    looked.face = face;
    looked.found = LookUpFontFile(face, looked.file);
    known = &looked;
  }
  if (known->found) CopyLimited(fontFile, known->file.c_str(), static_cast<size_t>(size));
  const int found = known->found;
  if (run.open && known == &looked) run.fontFiles.push_back(std::move(looked));
  return found;
}

void GetDxfVersionText(char* buffer, int length) {
  if (buffer && length > 0) CopyLimited(buffer, kVersion, static_cast<size_t>(length));
}

}  // namespace pageoutput
