// The imaging library's flat calls that the system uses to show JPEG pictures: start and shut
// down, an image loaded from a file by its 16-bit path, its size in pixels, and its drawing into
// a rectangle of a device context. The stand-in knows JPEG files only: their size comes from the
// frame header, and anything else fails to load as the library fails on a file it cannot decode.
// A drawing is recorded in the display list of the DC's surface (call DrawImage).
#pragma once

#include "win32/base_types.h"

WIN32_BEGIN_DECLS

typedef int GpStatus;
#define GP_OK 0
#define GP_GENERIC_ERROR 1
#define GP_INVALID_PARAMETER 2
#define GP_OUT_OF_MEMORY 3
#define GP_FILE_NOT_FOUND 10
#define GP_UNKNOWN_IMAGE_FORMAT 13
#define GP_NOT_INITIALIZED 18

typedef struct GpImage GpImage;
typedef struct GpGraphics GpGraphics;

// The start record: version 1, no debug callback, the background thread and the external codecs
// not suppressed.
typedef struct GdiplusStartupInput {
  UINT GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
} GdiplusStartupInput;

WIN32_API GpStatus WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
WIN32_API void WINAPI GdiplusShutdown(ULONG_PTR token);
WIN32_API GpStatus WINAPI GdipLoadImageFromFile(const WCHAR* fileName, GpImage** image);
WIN32_API GpStatus WINAPI GdipGetImageWidth(GpImage* image, UINT* width);
WIN32_API GpStatus WINAPI GdipGetImageHeight(GpImage* image, UINT* height);
WIN32_API GpStatus WINAPI GdipCreateFromHDC(HDC hdc, GpGraphics** graphics);
WIN32_API GpStatus WINAPI GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width,
                                            INT height);
WIN32_API GpStatus WINAPI GdipDeleteGraphics(GpGraphics* graphics);
WIN32_API GpStatus WINAPI GdipDisposeImage(GpImage* image);

WIN32_END_DECLS

namespace standin {

// How often the library was started and is started now, and the images and graphics alive (for
// tests that check that a caller shuts down and frees what it made).
struct ImagingCounts {
  int startups = 0;
  int running = 0;
  int images = 0;
  int graphics = 0;
};
ZARVO_EXPORT ImagingCounts ImagingState();
ZARVO_EXPORT void ResetImaging();
// The width and height of a JPEG image from its frame header; false when the bytes are no JPEG
// or hold no frame header.
ZARVO_EXPORT bool JpegFrameSize(const unsigned char* bytes, size_t size, unsigned* width, unsigned* height);

}  // namespace standin
