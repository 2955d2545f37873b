// The imaging library's flat calls (see gdiplus_flat.h).
#include "gdiplus_flat.h"

#include <stdio.h>

#include <mutex>
#include <string>
#include <vector>

#include "gdi_internal.h"
#include "standin/call_log.h"
#include "standin/codepage.h"
#include "standin/path_map.h"

using namespace standin::gdi;

// Serves the flat imaging calls for JPEG files without decoding pixels. Loading reads the file,
// takes its size from the frame header and keeps size and path in a GpImage; drawing turns that
// into one DrawOp and passes it to Record. The shared counts of startups, running sessions, images
// and graphics are touched only under ImagingMutex. GdiplusStartup has to come before
// GdipLoadImageFromFile, which refuses while nothing is running. Images and graphics belong to the
// caller until GdipDisposeImage or GdipDeleteGraphics.
struct GpImage {
  unsigned width = 0;
  unsigned height = 0;
  std::string path;  // the Windows path it was loaded from
};
struct GpGraphics {
  HDC hdc = nullptr;
};

namespace {

std::mutex& ImagingMutex() {
  static std::mutex m;
  return m;
}
standin::ImagingCounts& Counts() {
  static standin::ImagingCounts counts;
  return counts;
}

// The 16-bit path in the code page of the system's texts; false for a character it lacks.
bool NarrowPath(const WCHAR* wide, std::string* out) {
  out->clear();
  for (const WCHAR* c = wide; *c; ++c) {
    const int byte = standin::CodePointToByte(static_cast<char32_t>(*c), CP_1250);
    if (byte < 0) return false;
    out->push_back(static_cast<char>(byte));
  }
  // An empty path counts as a failure too, so the load answers GP_FILE_NOT_FOUND for it.
  return !out->empty();
}

// Appends to bytes without clearing it first. An empty file still gives true, and JpegFrameSize
// then turns it down for having fewer than 4 bytes.
bool ReadWholeFile(const std::string& host, std::vector<unsigned char>* bytes) {
  FILE* f = fopen(host.c_str(), "rb");
  if (!f) return false;
  unsigned char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes->insert(bytes->end(), buffer, buffer + n);
  fclose(f);
  return true;
}

}  // namespace

namespace standin {

// Returns a copy made under the lock, so its fields all belong to the same moment.
ImagingCounts ImagingState() {
  std::lock_guard<std::mutex> lock(ImagingMutex());
  return Counts();
}

void ResetImaging() {
  std::lock_guard<std::mutex> lock(ImagingMutex());
  Counts() = ImagingCounts();
}

// Walks the marker segments after the start marker until it meets a frame header.
bool JpegFrameSize(const unsigned char* bytes, size_t size, unsigned* width, unsigned* height) {
  if (!bytes || size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
  size_t i = 2;
  while (i + 4 <= size) {
    if (bytes[i] != 0xFF) return false;
    const unsigned char marker = bytes[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone with no length field, so only their two bytes are skipped.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the image data
    const size_t length = static_cast<size_t>(bytes[i + 2]) << 8 | bytes[i + 3];
    // The length counts its own two bytes but not the marker's, so a value below 2 is malformed
    // and the next marker lies at i + 2 + length.
    if (length < 2 || i + 2 + length > size) return false;
    // C4, C8 and CC fall inside the range of frame markers but do not start a frame.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // A length of 7 reaches up to i + 8, the last byte read here. FF C0 00 11 08 01 E0 02 80
      // gives height 0x01E0 = 480 and width 0x0280 = 640; the height is stored first.
      if (length < 7) return false;
      *height = static_cast<unsigned>(bytes[i + 5]) << 8 | bytes[i + 6];
      *width = static_cast<unsigned>(bytes[i + 7]) << 8 | bytes[i + 8];
      return *width > 0 && *height > 0;
    }
    i += 2 + length;
  }
  return false;
}

}  // namespace standin

GpStatus WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void*) {
  if (!token || !input || input->GdiplusVersion != 1) return GP_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(ImagingMutex());
  standin::ImagingCounts& c = Counts();
  // The token is this count after the increment; GdiplusShutdown ignores a token of 0.
  ++c.startups;
  ++c.running;
  *token = static_cast<ULONG_PTR>(c.startups);
  standin::RecordCall("GdiplusStartup");
  return GP_OK;
}

// The token is only compared with 0, not matched to its startup. A call with nothing running
// changes no count and leaves no log entry.
void WINAPI GdiplusShutdown(ULONG_PTR token) {
  std::lock_guard<std::mutex> lock(ImagingMutex());
  standin::ImagingCounts& c = Counts();
  if (token == 0 || c.running == 0) return;
  --c.running;
  standin::RecordCall("GdiplusShutdown");
}

GpStatus WINAPI GdipLoadImageFromFile(const WCHAR* fileName, GpImage** image) {
  if (!fileName || !image) return GP_INVALID_PARAMETER;
  *image = nullptr;
  {
    // The lock is released before the file is read, so disk work does not hold up other imaging
    // calls; it is taken again for the count.
    std::lock_guard<std::mutex> lock(ImagingMutex());
    if (Counts().running == 0) return GP_NOT_INITIALIZED;
  }
  std::string path;
  if (!NarrowPath(fileName, &path)) return GP_FILE_NOT_FOUND;
  const std::string host = standin::MapPath(path.c_str());
  std::vector<unsigned char> bytes;
  if (host.empty() || !ReadWholeFile(host, &bytes)) return GP_FILE_NOT_FOUND;
  unsigned width = 0, height = 0;
  if (!standin::JpegFrameSize(bytes.data(), bytes.size(), &width, &height)) return GP_UNKNOWN_IMAGE_FORMAT;
  GpImage* made = new GpImage;
  made->width = width;
  made->height = height;
  made->path = standin::NormalWindowsPath(path.c_str());
  std::lock_guard<std::mutex> lock(ImagingMutex());
  ++Counts().images;
  *image = made;
  return GP_OK;
}

GpStatus WINAPI GdipGetImageWidth(GpImage* image, UINT* width) {
  if (!image || !width) return GP_INVALID_PARAMETER;
  *width = image->width;
  return GP_OK;
}

GpStatus WINAPI GdipGetImageHeight(GpImage* image, UINT* height) {
  if (!image || !height) return GP_INVALID_PARAMETER;
  *height = image->height;
  return GP_OK;
}

// Only the handle is stored here. Whether it names a device context is found out at drawing time.
GpStatus WINAPI GdipCreateFromHDC(HDC hdc, GpGraphics** graphics) {
  if (!hdc || !graphics) return GP_INVALID_PARAMETER;
  *graphics = new GpGraphics{hdc};
  std::lock_guard<std::mutex> lock(ImagingMutex());
  ++Counts().graphics;
  return GP_OK;
}

GpStatus WINAPI GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width, INT height) {
  if (!graphics || !image) return GP_INVALID_PARAMETER;
  // This is the drawing lock, not ImagingMutex; it is held from the lookup of the context until
  // the operation is recorded.
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Dc* dc = DcAt(graphics->hdc);
  if (!dc) return GP_INVALID_PARAMETER;
  DrawOp op;
  op.call = Call::DrawImage;
  // Position and size become edges before the mapping: x 10 with width 100 gives right 110.
  op.rect = ToDeviceRect(*dc, RECT{x, y, x + width, y + height});
  // The image's own pixel size goes along with the target rectangle, so a reader of the operation
  // can tell how far it was scaled.
  op.size = SIZE{static_cast<LONG>(image->width), static_cast<LONG>(image->height)};
  op.text = image->path;
  return Record(*dc, std::move(op)) ? GP_OK : GP_GENERIC_ERROR;
}

GpStatus WINAPI GdipDeleteGraphics(GpGraphics* graphics) {
  if (!graphics) return GP_INVALID_PARAMETER;
  delete graphics;
  std::lock_guard<std::mutex> lock(ImagingMutex());
  --Counts().graphics;
  return GP_OK;
}

GpStatus WINAPI GdipDisposeImage(GpImage* image) {
  if (!image) return GP_INVALID_PARAMETER;
  delete image;
  std::lock_guard<std::mutex> lock(ImagingMutex());
  --Counts().images;
  return GP_OK;
}
