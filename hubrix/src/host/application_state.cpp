// The application state file "ZarvoStrovan.ini" (binary): the 18-byte header "SystemState=V8.40"
// with its NUL, the host's 12256-byte settings block and, when written with the flag, its
// 15488-byte drawing block.
//
// A load reads the whole file into a scratch buffer and copies it into the host blocks only after
// the header and every block have been read, so a short or foreign file leaves the host blocks as
// they were. The fields of the blocks that the host uses as a size, count or index, or divides by
// (the view), are checked where they are read: one out of range keeps the host's own value, and
// the system log says which. A save writes the whole file beside the old one and renames it into
// place, so a crash leaves the old file or the new one.
#include <math.h>
#include <stddef.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/state_files.h>
#include <windows.h>

#include "common/base/whole_file.h"
#include "core/core.h"
#include "messages/messages_internal.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix {
namespace {

const char kHeader[18] = "SystemState=V8.40";
constexpr size_t kHeaderSize = sizeof kHeader;
constexpr size_t kSettingsSize = DC_SETTINGS_BLOCK_BYTES;
constexpr size_t kDrawingSize = DC_SIZE_BLOCK_BYTES;
constexpr size_t kDrawingAt = kHeaderSize + kSettingsSize;
constexpr size_t kFullSize = kDrawingAt + kDrawingSize;
constexpr int kFileMessage = 25;  // the host's "cannot open the file" message

// The host's fields that a load keeps: its drawing memory size and two buffer addresses (the file
// carries those of another run), and 16 bytes of the view.
constexpr size_t kKeptInts[] = {11787, 11810, 11814};
constexpr size_t kKeptBytesAt = 282;
constexpr size_t kKeptBytes = 16;
// Four display colours that a file of an older host leaves all 0.
constexpr size_t kColoursAt = 12100;

// The changed flag the file held when it was read or last written.
int32_t g_storedChanged = 0;

uint8_t* SettingsBytes(ApplDllVezMu* host) { return reinterpret_cast<uint8_t*>(host->drawing_settings); }

int32_t ReadInt(const uint8_t* at) {
  int32_t v;
  memcpy(&v, at, sizeof v);
  return v;
}
void WriteInt(uint8_t* at, int32_t v) { memcpy(at, &v, sizeof v); }

// At most `limit` bytes of the file; false when it cannot be opened.
bool ReadFileBytes(const char* path, size_t limit, std::vector<uint8_t>& out) {
  out.clear();
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  out.resize(limit);
  size_t have = 0;
  while (have < limit) {
    DWORD read = 0;
    if (!ReadFile(file, out.data() + have, static_cast<DWORD>(limit - have), &read, nullptr) || read == 0) break;
    have += read;
  }
  CloseHandle(file);
  out.resize(have);
  return true;
}

bool HasHeader(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= kHeaderSize && memcmp(bytes.data(), kHeader, kHeaderSize) == 0;
}

// ---- The stored fields the host relies on ----

// A screen coordinate of the view: a screen wider than this is no screen.
constexpr int32_t kMaxPixels = 1 << 20;

bool Finite(DrawPoint p) { return isfinite(p.x) && isfinite(p.y); }
bool Within(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// One field of a stored block, its place and the rule a stored value must keep. Where it does
// not, the field keeps what the host held before the load.
template <typename Block>
struct FieldRule {
  const char* name;
  size_t at;
  size_t size;
  bool (*usable)(const Block&);
};

#define HUBRIX_FIELD(Block, field) #field, offsetof(Block, field), sizeof(Block::field)

const FieldRule<DrawingSettingsBlock> kSettingsRules[] = {
    {HUBRIX_FIELD(DrawingSettingsBlock, viewRect),
     [](const DrawingSettingsBlock& b) {
       int32_t r[4];
       memcpy(r, b.viewRect, sizeof r);
       for (int32_t v : r)
         if (!Within(v, -kMaxPixels, kMaxPixels)) return false;
       return r[2] > r[0] && r[3] > r[1];
     }},
    {HUBRIX_FIELD(DrawingSettingsBlock, viewWindowMin),
     [](const DrawingSettingsBlock& b) {
       const DrawPoint low = b.viewWindowMin, high = b.viewWindowMax;
       return Finite(low) && Finite(high) && isfinite(high.x - low.x) && isfinite(high.y - low.y);
     }},
    {HUBRIX_FIELD(DrawingSettingsBlock, viewWindowMax),
     [](const DrawingSettingsBlock& b) {
       const DrawPoint low = b.viewWindowMin, high = b.viewWindowMax;
       return Finite(low) && Finite(high) && isfinite(high.x - low.x) && isfinite(high.y - low.y);
     }},
    {HUBRIX_FIELD(DrawingSettingsBlock, elementPointCount),
     [](const DrawingSettingsBlock& b) { return Within(b.elementPointCount, 0, DC_MAX_LINE_POINTS); }},
    {HUBRIX_FIELD(DrawingSettingsBlock, inputPointCount),
     [](const DrawingSettingsBlock& b) { return Within(b.inputPointCount, 0, DC_MAX_INPUT_POINTS); }},
    {HUBRIX_FIELD(DrawingSettingsBlock, elementTextLength),
     [](const DrawingSettingsBlock& b) { return Within(b.elementTextLength, 0, DC_MAX_TEXT_LENGTH); }},
    {HUBRIX_FIELD(DrawingSettingsBlock, transformLevel),
     [](const DrawingSettingsBlock& b) { return Within(b.transformLevel, 0, DC_TRANSFORM_LEVELS - 1); }},
    {HUBRIX_FIELD(DrawingSettingsBlock, pointMode), [](const DrawingSettingsBlock& b) { return b.pointMode <= 11; }},
    {HUBRIX_FIELD(DrawingSettingsBlock, gridStepX),
     [](const DrawingSettingsBlock& b) { return isfinite(b.gridStepX) && b.gridStepX >= 0.0001 && b.gridStepX <= 1e6; }},
    {HUBRIX_FIELD(DrawingSettingsBlock, gridStepY),
     [](const DrawingSettingsBlock& b) { return isfinite(b.gridStepY) && b.gridStepY >= 0.0001 && b.gridStepY <= 1e6; }},
};

const FieldRule<DrawingSizeBlock> kDrawingRules[] = {
    {HUBRIX_FIELD(DrawingSizeBlock, currentLayer),
     [](const DrawingSizeBlock& b) { return Within(b.currentLayer, 0, DC_LAYER_COUNT); }},
};

#undef HUBRIX_FIELD

// Puts the host's own value back into every field that breaks its rule; the names of those fields.
template <typename Block, size_t N>
void KeepUsableFields(const FieldRule<Block> (&rules)[N], Block* block, const uint8_t* before, std::string& refused) {
  uint8_t* bytes = reinterpret_cast<uint8_t*>(block);
  for (const FieldRule<Block>& rule : rules) {
    if (rule.usable(*block)) continue;
    memcpy(bytes + rule.at, before + rule.at, rule.size);
    refused += refused.empty() ? "" : ", ";
    refused += rule.name;
  }
}

}  // namespace
}  // namespace hubrix

using namespace hubrix;

int LoadApplicationState(const char* fileName, int withDrawingBlock) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return 0;
  uint8_t* settings = SettingsBytes(host);
  const size_t wanted = withDrawingBlock ? kFullSize : kDrawingAt;
  std::vector<uint8_t> file;
  bool opened = fileName && ReadFileBytes(fileName, wanted, file);
  bool valid = opened && HasHeader(file) && file.size() >= kDrawingAt;
  if (valid && withDrawingBlock && (file.size() < kFullSize || !host->drawing_size)) {
    host->drawing_settings->changed = 1;
    if (host->drawing_size)
      ReportRefusedFile(fileName, "no whole drawing block", "the host's drawing settings are kept");
    return 0;
  }
  if (!valid) {
    host->drawing_settings->changed = 1;
    // A file that is not there yet is the first start, nothing to report.
    if (opened)
      ReportRefusedFile(fileName, HasHeader(file) ? "shorter than its settings block" : "not an application state file",
                        withDrawingBlock ? "the host's drawing settings are kept"
                                         : "the host's drawing settings are kept and written to it");
    if (!withDrawingBlock) SaveApplicationState(fileName, 0);
    return 0;
  }
  const std::vector<uint8_t> before(settings, settings + kSettingsSize);
  std::vector<uint8_t> drawingBefore;
  if (withDrawingBlock) {
    const uint8_t* drawing = reinterpret_cast<const uint8_t*>(host->drawing_size);
    drawingBefore.assign(drawing, drawing + kDrawingSize);
  }

  int32_t keptInts[3];
  for (int i = 0; i < 3; ++i) keptInts[i] = ReadInt(settings + kKeptInts[i]);
  uint8_t keptBytes[kKeptBytes];
  memcpy(keptBytes, settings + kKeptBytesAt, kKeptBytes);

  memcpy(settings, file.data() + kHeaderSize, kSettingsSize);
  g_storedChanged = ReadInt(settings);
  memcpy(settings + kKeptBytesAt, keptBytes, kKeptBytes);
  if (withDrawingBlock) memcpy(host->drawing_size, file.data() + kDrawingAt, kDrawingSize);

  uint8_t* colours = settings + kColoursAt;
  if (ReadInt(colours) == 0 && ReadInt(colours + 4) == 0 && ReadInt(colours + 8) == 0 && ReadInt(colours + 12) == 0) {
    WriteInt(colours, 0xFFFFFF);
    WriteInt(colours + 4, 0xFFFFFF);
    WriteInt(colours + 8, 0xFFFFFF);
    WriteInt(colours + 12, 0);
  }
  for (int i = 0; i < 3; ++i) WriteInt(settings + kKeptInts[i], keptInts[i]);

  std::string refused;
  KeepUsableFields(kSettingsRules, host->drawing_settings, before.data(), refused);
  if (withDrawingBlock) KeepUsableFields(kDrawingRules, host->drawing_size, drawingBefore.data(), refused);
  if (!refused.empty())
    ReportRefusedFile(fileName, ("out of range: " + refused).c_str(),
                      "the host's own values are used for these, the rest of the file is read");
  return 1;
}

int SaveApplicationState(const char* fileName, int withDrawingBlock) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings || !fileName) return 1;
  const uint8_t* settings = SettingsBytes(host);
  const int32_t changed = ReadInt(settings);
  std::vector<uint8_t> existing;
  const bool exists = ReadFileBytes(fileName, kFullSize, existing);

  if (changed == 0) {
    if (g_storedChanged == 0) return 0;
    // Only the changed flag differs from the file: the file as it is with the flag cleared.
    if (exists && existing.size() >= kHeaderSize + sizeof(int32_t)) {
      WriteInt(existing.data() + kHeaderSize, 0);
      if (!common::WriteFileWhole(fileName, existing.data(), existing.size())) return 1;
      g_storedChanged = 0;
      return 0;
    }
  }

  std::vector<uint8_t> out(kHeader, kHeader + kHeaderSize);
  out.insert(out.end(), settings, settings + kSettingsSize);
  if (withDrawingBlock && host->drawing_size) {
    const uint8_t* drawing = reinterpret_cast<const uint8_t*>(host->drawing_size);
    out.insert(out.end(), drawing, drawing + kDrawingSize);
  } else if (exists && HasHeader(existing) && existing.size() == kFullSize) {
    // A write without the flag leaves the drawing block of an earlier write with it in place.
    out.insert(out.end(), existing.begin() + kDrawingAt, existing.end());
  }
  if (!common::WriteFileWhole(fileName, out.data(), out.size())) {
    BoxQuestion(kFileMessage, fileName, 0);
    return 1;
  }
  g_storedChanged = changed;
  return 0;
}
