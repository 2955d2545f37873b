// The packed bitmaps of the drawings on the printer.
#include "libs/pageoutput/packed_bitmaps.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <unfurl.h>

#include "common/base/module_records.h"
#include "libs/pageoutput/device_mapping.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

constexpr uint32_t kCoreHeader = 12;
constexpr uint32_t kInfoHeader = 40;
constexpr uint32_t kLargestHeader = 124;  // the fifth version of the bitmap header

void ShowBitmapError(int n) {
  const std::string text = BitmapErrorText(n);
  BaseMessageBox(GetFocus(), text.c_str(), "Error:", MB_OK | MB_ICONSTOP);
}

// The unpacked stream with the bytes already read that belong to what comes next (a core header
// is shorter than the 40 bytes read for every header).
class PackedStream {
 public:
  // Whole pieces or nothing: false when the stream ends first.
  bool Read(void* buffer, size_t count) {
    uint8_t* out = static_cast<uint8_t*>(buffer);
    const size_t kept = std::min(count, pending_.size());
    if (kept) {
      memcpy(out, pending_.data(), kept);
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    size_t done = kept;
    while (done < count) {
      const int n = QmExpRead(out + done, static_cast<int>(std::min<size_t>(count - done, 16384)));
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    position_ += count;
    return true;
  }
  // Puts bytes back in front of the stream.
  void Unread(const uint8_t* bytes, size_t count) {
    pending_.insert(pending_.begin(), bytes, bytes + count);
    position_ -= count;
  }
  // Reads and drops bytes up to the offset, in pieces of at most 100 bytes.
  bool SkipTo(size_t offset) {
    uint8_t piece[100];
    while (position_ < offset)
      if (!Read(piece, std::min<size_t>(sizeof piece, offset - position_))) return false;
    return true;
  }
  size_t position() const { return position_; }

 private:
  std::vector<uint8_t> pending_;
  size_t position_ = 0;
};

// Unfurl's stream, closed however the load ends.
struct OpenStream {
  bool open = false;
  ~OpenStream() {
    if (open) QmExpClose();
  }
};

// Blocks of the load, given back unless the load keeps them.
struct HeldBlock {
  HGLOBAL handle = nullptr;
  void* data = nullptr;
  ~HeldBlock() { Free(); }
  void Free() {
    if (data) GlobalUnlock(handle);
    if (handle) GlobalFree(handle);
    handle = nullptr;
    data = nullptr;
  }
  HGLOBAL Keep() {
    if (data) GlobalUnlock(handle);
    HGLOBAL h = handle;
    handle = nullptr;
    data = nullptr;
    return h;
  }
};

BitmapBand* Bands(BitmapBandTable* table) { return reinterpret_cast<BitmapBand*>(table + 1); }

using common::Host;

// A bitmap name may name a file in the work folder only.
bool PlainFileName(const char* name) {
  if (!name[0] || strcmp(name, ".") == 0 || strcmp(name, "..") == 0) return false;
  for (const char* c = name; *c; ++c)
    if (*c == '\\' || *c == '/' || *c == ':' || static_cast<unsigned char>(*c) < 0x20) return false;
  return true;
}

}  // namespace

std::string BitmapErrorText(int n) {
  char text[32];
  snprintf(text, sizeof text, "[%03d] Bitmap error!", n);
  return text;
}

int CheckBitmapLayout(const uint8_t fileHeader[14], const uint8_t* h, size_t infoBytes, int32_t maximumBlock,
                      BitmapLayout* layout) {
  if (!fileHeader || !h || !layout || infoBytes < kInfoHeader) return 8;
  BitmapLayout l;
  const uint32_t fileSize = U32(fileHeader + 2);
  l.pixelOffset = U32(fileHeader + 10);
  if (U16(fileHeader) != 0x4D42) return 8;  // "BM"
  const uint32_t size = U32(h);
  const bool core = size == kCoreHeader;
  if (!core && (size < kInfoHeader || size > kLargestHeader)) return 8;
  const int64_t width = core ? U16(h + 4) : static_cast<int32_t>(U32(h + 4));
  const int64_t height = core ? U16(h + 6) : static_cast<int32_t>(U32(h + 8));
  const uint16_t planes = core ? U16(h + 8) : U16(h + 12);
  const uint16_t bits = core ? U16(h + 10) : U16(h + 14);
  const uint32_t compression = core ? 0 : U32(h + 16);
  const uint32_t used = core ? 0 : U32(h + 32);
  if (width <= 0 || width > 65535 || planes != 1) return 8;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return 8;
  if (core && (bits == 16 || bits == 32)) return 8;
  // Uncompressed rows only; 16 and 32 bits may name their colour masks.
  const bool masks = compression == 3 && (bits == 16 || bits == 32);
  if (compression != 0 && !masks) return 8;
  // A colour table only up to 8 bits per pixel, of at most 2^bits entries; the masks of a
  // 40-byte header follow it as 12 bytes.
  if (bits <= 8) l.paletteEntries = used && used < (1u << bits) ? used : 1u << bits;
  l.headerBytes = size + (masks && size == kInfoHeader ? 12 : 0) + l.paletteEntries * (core ? 3 : 4);
  if (fileSize < 14u + l.headerBytes || l.pixelOffset < 14u + l.headerBytes || l.pixelOffset > fileSize) return 8;
  l.rows = static_cast<uint32_t>(height < 0 ? -height : height);
  if (l.rows == 0) return 3;
  // The rows must lie inside the file: whole rows of 4-byte multiples from the pixel offset on.
  const uint64_t rowBytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  if (rowBytes * l.rows > fileSize - l.pixelOffset) return 4;
  l.rowBytes = static_cast<uint32_t>(rowBytes);
  const uint64_t data = rowBytes * l.rows;
  if (data + 8 > static_cast<uint64_t>(std::max(maximumBlock, 0))) {
    if (static_cast<uint64_t>(maximumBlock) < rowBytes + 8) return 5;
    l.rowsPerBand = static_cast<uint32_t>((static_cast<uint64_t>(maximumBlock) - 8) / rowBytes);
    l.bands = (l.rows + l.rowsPerBand - 1) / l.rowsPerBand;
  } else {
    l.rowsPerBand = l.rows;
    l.bands = 1;
  }
  *layout = l;
  return 0;
}

int LoadPackedBitmap(const char* name, int entry) {
  const ApplDllVezMu* host = Host();
  BitmapCacheEntry* cache = GetBitmapCache();
  if (!host || !cache || !name || entry < 0 || entry >= DC_BITMAP_CACHE_ENTRIES) return 0;
  BitmapCacheEntry& e = cache[entry];
  char bitmap[DC_BITMAP_NAME + 1] = {0};
  memcpy(bitmap, name, strnlen(name, DC_BITMAP_NAME));
  if (!PlainFileName(bitmap)) return 0;
  // "plan.bmp" is read from "plan.bm_" in the work folder.
  char path[MAX_PATH];
  snprintf(path, sizeof path, "%.*s%s", static_cast<int>(strnlen(host->work_folder, sizeof host->work_folder)),
           host->work_folder, bitmap);
  path[strlen(path) - 1] = '_';

  QmExpIni();
  OpenStream stream;
  if (QmExpOpen(path) == -1) return 0;
  stream.open = true;
  PackedStream in;
  uint8_t fileHeader[14];
  uint8_t header[kInfoHeader];
  if (!in.Read(fileHeader, sizeof fileHeader) || !in.Read(header, sizeof header)) {
    ShowBitmapError(8);
    return 0;
  }
  BitmapLayout layout;
  if (const int error = CheckBitmapLayout(fileHeader, header, sizeof header, GetMaximumBlockSize(), &layout)) {
    ShowBitmapError(error);
    return 0;
  }
  const bool core = U32(header) == kCoreHeader;
  // The header block: the band table's handle, a value, the BITMAPINFO (a core header taken into
  // the 40-byte form with its colour table as RGBQUADs).
  const uint32_t infoBytes = core ? kInfoHeader + 4 * layout.paletteEntries : layout.headerBytes;
  HeldBlock head;
  head.handle = GlobalAlloc(GHND, sizeof(BitmapHeaderBlock) + infoBytes);
  if (!head.handle) {
    ShowBitmapError(1);
    return 0;
  }
  head.data = GlobalLock(head.handle);
  if (!head.data) {
    ShowBitmapError(2);
    return 0;
  }
  uint8_t* info = static_cast<uint8_t*>(head.data) + sizeof(BitmapHeaderBlock);
  if (core) {
    in.Unread(header + kCoreHeader, sizeof header - kCoreHeader);
    BITMAPINFOHEADER& b = *reinterpret_cast<BITMAPINFOHEADER*>(info);
    b.biSize = kInfoHeader;
    b.biWidth = U16(header + 4);
    b.biHeight = U16(header + 6);
    b.biPlanes = 1;
    b.biBitCount = U16(header + 10);
    b.biClrUsed = layout.paletteEntries;
    for (uint32_t i = 0; i < layout.paletteEntries; ++i) {
      uint8_t triple[3];
      if (!in.Read(triple, sizeof triple)) {
        ShowBitmapError(8);
        return 0;
      }
      memcpy(info + kInfoHeader + 4 * i, triple, sizeof triple);
    }
  } else {
    memcpy(info, header, sizeof header);
    if (!in.Read(info + sizeof header, layout.headerBytes - sizeof header)) {
      ShowBitmapError(8);
      return 0;
    }
    // The colour count the bitmap is drawn with is the one the table holds.
    reinterpret_cast<BITMAPINFOHEADER*>(info)->biClrUsed = layout.paletteEntries;
  }

  HeldBlock bandTable;
  bandTable.handle = GlobalAlloc(GHND, sizeof(BitmapBandTable) + layout.bands * sizeof(BitmapBand));
  if (bandTable.handle) bandTable.data = GlobalLock(bandTable.handle);
  if (!bandTable.data) {
    ShowBitmapError(8);
    return 0;
  }
  BitmapBandTable* table = static_cast<BitmapBandTable*>(bandTable.data);
  table->bandCount = static_cast<int32_t>(layout.bands);
  // Each band's rows into a block of its own; a band whose block cannot be had is left empty and
  // its rows skipped. A stream that ends before the last row refuses the bitmap.
  bool whole = in.SkipTo(layout.pixelOffset);
  for (uint32_t b = 0; b < layout.bands && whole; ++b) {
    const uint32_t rows = std::min(layout.rowsPerBand, layout.rows - b * layout.rowsPerBand);
    const size_t bytes = static_cast<size_t>(rows) * layout.rowBytes;
    BitmapBand& band = Bands(table)[b];
    band.rows = static_cast<int32_t>(rows);
    band.pixels = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* pixels = band.pixels ? GlobalLock(band.pixels) : nullptr;
    if (!pixels) {
      ShowBitmapError(band.pixels ? 7 : 6);
      if (band.pixels) GlobalFree(band.pixels);
      band.pixels = nullptr;
      whole = in.SkipTo(in.position() + bytes);
      continue;
    }
    whole = in.Read(pixels, bytes);
    GlobalUnlock(band.pixels);
  }
  QmExpClose();
  stream.open = false;
  if (!whole) {
    for (uint32_t b = 0; b < layout.bands; ++b)
      if (Bands(table)[b].pixels) GlobalFree(Bands(table)[b].pixels);
    ShowBitmapError(4);
    return 0;
  }
  double threshold = 0;
  int32_t fullSize = 0;
  GetBitmapCopySettings(&threshold, &fullSize);
  const BITMAPINFO* bitmapInfo = reinterpret_cast<const BITMAPINFO*>(info);
  if (fullSize) MakeBitmapScreenCopy(table, bitmapInfo, 0);
  MakeBitmapScreenCopy(table, bitmapInfo, 1);

  static_cast<BitmapHeaderBlock*>(head.data)->bandTable = bandTable.Keep();
  memset(&e, 0, sizeof e);
  memcpy(e.name, bitmap, strnlen(bitmap, DC_BITMAP_NAME));
  memcpy(e.fileHeader, fileHeader, sizeof e.fileHeader);
  e.dataSize = static_cast<int32_t>(U32(fileHeader + 2) - 14);
  e.header = head.Keep();
  return 1;
}

int FindBitmapEntry(int load) {
  const ApplDllVezMu* host = Host();
  BitmapCacheEntry* cache = GetBitmapCache();
  if (!host || !host->drawing_settings || !cache) return -1;
  const char* name = host->drawing_settings->elementBitmapName;
  int firstFree = -1;
  for (int i = 0; i < DC_BITMAP_CACHE_ENTRIES; ++i) {
    if (!cache[i].header) {
      if (firstFree < 0) firstFree = i;
      continue;
    }
    if (strncmp(cache[i].name, name, DC_BITMAP_NAME) == 0) return i;
  }
  if (load != 1 || firstFree < 0) return -1;
  return LoadPackedBitmap(name, firstFree) ? firstFree : -1;
}

void GetBitmapPixelSize(int entry, int* width, int* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  BitmapCacheEntry* cache = GetBitmapCache();
  if (!cache || entry < 0 || entry >= DC_BITMAP_CACHE_ENTRIES || !cache[entry].header) return;
  const uint8_t* head = static_cast<const uint8_t*>(GlobalLock(cache[entry].header));
  if (!head) return;
  const BITMAPINFOHEADER& b = *reinterpret_cast<const BITMAPINFOHEADER*>(head + sizeof(BitmapHeaderBlock));
  if (width) *width = b.biWidth;
  if (height) *height = b.biHeight < 0 ? -b.biHeight : b.biHeight;
  GlobalUnlock(cache[entry].header);
}

void MakeBitmapScreenCopy(BitmapBandTable* table, const BITMAPINFO* info, int kind) {
  const ApplDllVezMu* host = Host();
  if (!table || !info || kind < 0 || kind > 1 || !host || !host->drawing_settings) return;
  const int width = info->bmiHeader.biWidth;
  const int height = info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
  double factor = 1;
  if (kind == 1) {
    // Reduced for the view: the square root of how many view widths the bitmap spans.
    const int32_t* view = host->drawing_settings->viewRect;
    const int viewWidth = view[2] - view[0];
    double threshold = 0;
    GetBitmapCopySettings(&threshold, nullptr);
    if (viewWidth <= 0) return;
    const double ratio = static_cast<double>(width) / viewWidth;
    if (ratio < threshold) return;
    factor = sqrt(ratio);
  }
  const int copyWidth = static_cast<int>(floor(width / factor + 0.5));
  const int copyHeight = static_cast<int>(floor(height / factor + 0.5));
  if (copyWidth < 1 || copyHeight < 1) return;
  HDC screen = GetDC(host->main_window);
  HDC memory = screen ? CreateCompatibleDC(screen) : nullptr;
  HBITMAP bitmap = memory ? CreateBitmap(copyWidth, copyHeight, 1, 1, nullptr) : nullptr;
  if (screen) ReleaseDC(host->main_window, screen);
  if (!bitmap) {
    if (memory) DeleteDC(memory);
    BoxMessage(125);
    return;
  }
  BitmapScreenCopy& copy = table->copies[kind];
  copy.inUse = 1;
  copy.memoryDc = memory;
  copy.bitmap = bitmap;
  copy.reduction = factor;
  copy.previousBitmap = SelectObject(memory, bitmap);
  copy.previousBrush = SelectObject(memory, GetStockObject(WHITE_BRUSH));
  PatBlt(memory, 0, 0, copyWidth, copyHeight, PATCOPY);
  SetStretchBltMode(memory, BLACKONWHITE);
  // The bands from the bottom up, each into its share of the copy's rows.
  BITMAPINFO* shown = const_cast<BITMAPINFO*>(info);
  const LONG keptHeight = shown->bmiHeader.biHeight;
  int rowsBelow = 0;
  for (int b = 0; b < table->bandCount; ++b) {
    const BitmapBand& band = Bands(table)[b];
    const int bottom = copyHeight - static_cast<int>(floor(rowsBelow / factor + 0.5));
    rowsBelow += band.rows;
    const int top = copyHeight - static_cast<int>(floor(rowsBelow / factor + 0.5));
    const void* bits = band.pixels ? GlobalLock(band.pixels) : nullptr;
    if (!bits) continue;
    shown->bmiHeader.biHeight = keptHeight < 0 ? -band.rows : band.rows;
    StretchDIBits(memory, 0, top, copyWidth, bottom - top, 0, 0, width, band.rows, bits, shown, DIB_RGB_COLORS, SRCCOPY);
    GlobalUnlock(band.pixels);
  }
  shown->bmiHeader.biHeight = keptHeight;
}

void OutputBitmap() {
  const ApplDllVezMu* host = Host();
  HDC dc = Printer().dc;
  if (!host || !host->drawing_settings || !dc) return;
  const DrawingSettingsBlock& s = *host->drawing_settings;
  const int entry = FindBitmapEntry(1);
  if (entry < 0) return;
  // The printable page in drawing coordinates, and the part of the bitmap on it.
  double pageLeft, pageTop, pageRight, pageBottom;
  DeviceToDrawingPoint(0, 0, &pageLeft, &pageTop);
  DeviceToDrawingPoint(Printer().horzRes, Printer().vertRes, &pageRight, &pageBottom);
  const double x = s.elementBitmapCorner.x, y = s.elementBitmapCorner.y;
  const double w = s.elementBitmapWidth, h = s.elementBitmapHeight;
  if (!(w > 0) || !(h > 0)) return;
  const double left = std::max(x, std::min(pageLeft, pageRight)), right = std::min(x + w, std::max(pageLeft, pageRight));
  const double bottom = std::max(y, std::min(pageBottom, pageTop)), top = std::min(y + h, std::max(pageBottom, pageTop));
  if (left >= right || bottom >= top) return;
  int targetLeft, targetTop, targetRight, targetBottom;
  DrawingToDevicePoint(left, top, &targetLeft, &targetTop);
  DrawingToDevicePoint(right, bottom, &targetRight, &targetBottom);
  // The source rectangle in bitmap pixels (rows counted from the bottom).
  int pixelWidth = 0, pixelHeight = 0;
  GetBitmapPixelSize(entry, &pixelWidth, &pixelHeight);
  const double sourceLeft = (left - x) * pixelWidth / w, sourceBottom = (bottom - y) * pixelHeight / h;
  const double sourceWidth = (right - left) * pixelWidth / w, sourceHeight = (top - bottom) * pixelHeight / h;
  for (double v : {sourceLeft, sourceBottom, sourceWidth, sourceHeight})
    if (v < -32767 || v > 32767) return;
  const int srcLeft = static_cast<int>(floor(sourceLeft + 0.5)), srcBottom = static_cast<int>(floor(sourceBottom + 0.5));
  const int srcWidth = static_cast<int>(floor(sourceWidth + 0.5));
  const int srcTop = static_cast<int>(floor(sourceBottom + sourceHeight + 0.5));
  if (srcTop - srcBottom <= 0 || srcWidth <= 0) return;

  BitmapCacheEntry& e = GetBitmapCache()[entry];
  uint8_t* head = static_cast<uint8_t*>(GlobalLock(e.header));
  if (!head) return;
  BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(head + sizeof(BitmapHeaderBlock));
  HGLOBAL tableHandle = reinterpret_cast<BitmapHeaderBlock*>(head)->bandTable;
  BitmapBandTable* table = tableHandle ? static_cast<BitmapBandTable*>(GlobalLock(tableHandle)) : nullptr;
  if (!table) {
    GlobalUnlock(e.header);
    return;
  }
  // Band by band from the bottom: each overlapping band's rows stretched into its strip of the
  // target, the strips stacked upward from the target's bottom edge; a strip's edges are taken
  // from the rows below it, so that neighbouring strips join without gap or overlap.
  const LONG keptHeight = info->bmiHeader.biHeight;
  const double targetHeight = targetBottom - targetTop;
  const int sourceRows = srcTop - srcBottom;
  auto edge = [&](int row) {
    return targetBottom - static_cast<int>(floor(targetHeight * (row - srcBottom) / sourceRows + 0.5));
  };
  int bandStart = 0;
  bool drawn = false;
  for (int b = 0; b < table->bandCount; ++b) {
    const BitmapBand& band = Bands(table)[b];
    const int from = std::max(bandStart, srcBottom), to = std::min(bandStart + band.rows, srcTop);
    if (from < to) {
      const void* bits = band.pixels ? GlobalLock(band.pixels) : nullptr;
      if (bits) {
        const int stripBottom = edge(from), stripTop = edge(to);
        info->bmiHeader.biHeight = keptHeight < 0 ? -band.rows : band.rows;
        StretchDIBits(dc, targetLeft, stripTop, targetRight - targetLeft, stripBottom - stripTop, srcLeft,
                      from - bandStart, srcWidth, to - from, bits, info, DIB_RGB_COLORS, SRCAND);
        GlobalUnlock(band.pixels);
      }
      drawn = true;
    } else if (drawn) {
      break;
    }
    bandStart += band.rows;
  }
  info->bmiHeader.biHeight = keptHeight;
  GlobalUnlock(tableHandle);
  GlobalUnlock(e.header);
}

}  // namespace pageoutput
