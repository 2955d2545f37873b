// The imaging calls: a JPEG's size from its frame header, the failures of files that are missing or
// no JPEG and of a library not started, 16-bit paths with the accented letters of the texts, and
// the drawing recorded in the display list.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include <testsupport/scratch.h>

#include "gdiplus_flat.h"
#include "standin/display_list.h"

namespace {

// A JPEG head: SOI, an APP0 segment, a baseline frame header of the size, EOI.
std::string Jpeg(unsigned width, unsigned height, unsigned char frameMarker = 0xC0) {
  std::string j = "\xFF\xD8";
  j += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
  j += std::string("\xFF", 1) + static_cast<char>(frameMarker) + std::string("\x00\x0B\x08", 3);
  j += static_cast<char>(height >> 8);
  j += static_cast<char>(height & 0xff);
  j += static_cast<char>(width >> 8);
  j += static_cast<char>(width & 0xff);
  j += std::string("\x01\x01\x11\x00", 4);
  j += "\xFF\xD9";
  return j;
}

std::u16string Wide(const char* path) {
  WCHAR buffer[260] = {0};
  MultiByteToWideChar(CP_ACP, 0, path, -1, buffer, 260);
  return std::u16string(reinterpret_cast<const char16_t*>(buffer));
}

class ImagingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GdiplusStartupInput input = {1, nullptr, FALSE, FALSE};
    ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), GP_OK);
  }
  void TearDown() override { GdiplusShutdown(token); }
  GpStatus Load(const char* path, unsigned* width, unsigned* height) {
    GpImage* image = nullptr;
    const GpStatus status = GdipLoadImageFromFile(reinterpret_cast<const WCHAR*>(Wide(path).c_str()), &image);
    if (status != GP_OK) {
      EXPECT_EQ(image, nullptr);
      return status;
    }
    UINT w = 0, h = 0;
    EXPECT_EQ(GdipGetImageWidth(image, &w), GP_OK);
    EXPECT_EQ(GdipGetImageHeight(image, &h), GP_OK);
    *width = w;
    *height = h;
    GdipDisposeImage(image);
    return status;
  }
  testsupport::ScratchRoot root;
  ULONG_PTR token = 0;
};

TEST_F(ImagingTest, LoadsTheSizeOfAJpegAndRefusesOtherFiles) {
  root.WriteFile("Pics/a.jpg", Jpeg(320, 200));
  root.WriteFile("Pics/progressive.jpg", Jpeg(17, 900, 0xC2));
  root.WriteFile("Pics/text.jpg", "not a picture");
  root.WriteFile("Pics/head-only.jpg", std::string("\xFF\xD8\xFF\xD9", 4));
  root.WriteFile("Pics/cut.jpg", Jpeg(320, 200).substr(0, 24));
  struct Case {
    const char* path;
    GpStatus status;
    unsigned width, height;
  };
  const Case cases[] = {
      {"C:\\Pics\\a.jpg", GP_OK, 320, 200},
      {"C:\\Pics\\progressive.jpg", GP_OK, 17, 900},
      {"C:\\Pics\\text.jpg", GP_UNKNOWN_IMAGE_FORMAT, 0, 0},
      {"C:\\Pics\\head-only.jpg", GP_UNKNOWN_IMAGE_FORMAT, 0, 0},
      {"C:\\Pics\\cut.jpg", GP_UNKNOWN_IMAGE_FORMAT, 0, 0},
      {"C:\\Pics\\missing.jpg", GP_FILE_NOT_FOUND, 0, 0},
  };
  for (const Case& c : cases) {
    unsigned width = 0, height = 0;
    EXPECT_EQ(Load(c.path, &width, &height), c.status) << c.path;
    EXPECT_EQ(width, c.width) << c.path;
    EXPECT_EQ(height, c.height) << c.path;
  }
  EXPECT_EQ(standin::ImagingState().images, 0);
}

TEST_F(ImagingTest, APathWithAccentedLettersIsFoundFromItsUnicodeForm) {
  root.WriteFile("Munka/\xc5\x91sz/k\xc3\xa9p.jpg", Jpeg(8, 4));  // "ősz/kép.jpg" on disk
  unsigned width = 0, height = 0;
  EXPECT_EQ(Load("C:\\Munka\\\xf5sz\\k\xe9p.jpg", &width, &height), GP_OK);
  EXPECT_EQ(width, 8u);
  // The bytes widened one by one name other characters ("õ" for "ő"), which are not found.
  std::u16string widened;
  for (const char* c = "C:\\Munka\\\xf5sz\\k\xe9p.jpg"; *c; ++c) widened += static_cast<char16_t>(static_cast<unsigned char>(*c));
  GpImage* image = nullptr;
  EXPECT_EQ(GdipLoadImageFromFile(reinterpret_cast<const WCHAR*>(widened.c_str()), &image), GP_FILE_NOT_FOUND);
}

TEST_F(ImagingTest, NothingLoadsBeforeTheStartOrAfterTheShutdown) {
  root.WriteFile("Pics/a.jpg", Jpeg(2, 2));
  GdiplusShutdown(token);
  unsigned width = 0, height = 0;
  EXPECT_EQ(Load("C:\\Pics\\a.jpg", &width, &height), GP_NOT_INITIALIZED);
  GdiplusStartupInput input = {1, nullptr, FALSE, FALSE};
  ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), GP_OK);
  EXPECT_EQ(Load("C:\\Pics\\a.jpg", &width, &height), GP_OK);
  EXPECT_EQ(standin::ImagingState().running, 1);
}

TEST_F(ImagingTest, ADrawingIsRecordedWithThePicturesOwnSize) {
  root.WriteFile("Pics/a.jpg", Jpeg(40, 30));
  HBITMAP bitmap = CreateBitmap(100, 100, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  GpImage* image = nullptr;
  ASSERT_EQ(GdipLoadImageFromFile(reinterpret_cast<const WCHAR*>(Wide("C:\\Pics\\a.jpg").c_str()), &image), GP_OK);
  GpGraphics* graphics = nullptr;
  ASSERT_EQ(GdipCreateFromHDC(dc, &graphics), GP_OK);
  EXPECT_EQ(GdipDrawImageRectI(graphics, image, 1, 2, 40, 30), GP_OK);
  EXPECT_EQ(GdipDeleteGraphics(graphics), GP_OK);
  EXPECT_EQ(GdipDisposeImage(image), GP_OK);
  SelectObject(dc, old);
  DeleteDC(dc);
  const standin::gdi::DisplayList list = standin::gdi::BitmapPainting(bitmap);
  DeleteObject(bitmap);
  ASSERT_EQ(list.ops.size(), 1u);
  const standin::gdi::DrawOp& op = list.ops[0];
  EXPECT_EQ(op.call, standin::gdi::Call::DrawImage);
  EXPECT_EQ(op.rect.left, 1);
  EXPECT_EQ(op.rect.top, 2);
  EXPECT_EQ(op.rect.right, 41);
  EXPECT_EQ(op.rect.bottom, 32);
  EXPECT_EQ(op.size.cx, 40);
  EXPECT_EQ(op.size.cy, 30);
  EXPECT_EQ(op.text, "C:\\Pics\\a.jpg");
  EXPECT_EQ(standin::ImagingState().graphics, 0);
  EXPECT_EQ(standin::ImagingState().images, 0);
}

}  // namespace
