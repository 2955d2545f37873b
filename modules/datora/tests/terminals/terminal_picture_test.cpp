// The terminal picture and the picture viewer: the message for an element without a picture, the
// temporary file in the work folder while the viewer shows it, the viewer's window sized to the
// picture with OK under its right edge, a file that is no picture, two pictures in turn, a work
// folder with accented letters, and the texts that do not fit.
#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gdiplus_flat.h>
#include <standin/display_list.h>
#include <tabulon.h>

#include "datora_fixture.h"
#include "libs/masterdialogs/jpeg_viewer.h"
#include "shell/datora_state.h"
#include "libs/masterdialogs/terminal_picture.h"

namespace datoratest {
namespace {

using standin::ui::RunCode;

constexpr int kTerminalPictureUnit = 20;
constexpr char kTerminalPictureStore[] = "C:\\ZarvoWin32\\Data\\Kep.Msf";

std::string Jpeg(unsigned width, unsigned height) {
  std::string j("\xFF\xD8\xFF\xC0\x00\x0B\x08", 7);
  j += static_cast<char>(height >> 8);
  j += static_cast<char>(height & 0xff);
  j += static_cast<char>(width >> 8);
  j += static_cast<char>(width & 0xff);
  j += std::string("\x01\x01\x11\x00\xFF\xD9", 6);
  return j;
}

// What the viewer's window showed while it was open.
struct Seen {
  bool fileExisted = false;
  RECT window{};
  RECT okInClient{};
  std::string caption;
  std::vector<standin::gdi::DrawOp> images;
};

class TerminalPictureTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    CreateDirectoryA("C:\\ZarvoWin32\\Tmp", nullptr);
    strcpy(host->work_folder, "C:\\ZarvoWin32\\Tmp\\");
    const short levels[] = {1, 16, 16, 16, 0};
    ASSERT_GE(DataBaseUnitNewOpen(kTerminalPictureUnit, kTerminalPictureStore, levels), 0);
    datora::JpegViewer() = datora::JpegViewerState();
  }
  void TearDown() override {
    DataBaseUnitClose(kTerminalPictureUnit);
    DatoraFixture::TearDown();
  }
  static void Element(int element, int segments, const std::string& picture = std::string()) {
    ASSERT_GE(DataBaseNameWrite(kTerminalPictureUnit, 3, element, "C"), 0);
    ASSERT_GE(DataBaseSetSegmens(kTerminalPictureUnit, 3, element, segments), 0);
    if (!picture.empty()) {
      ASSERT_GE(DataBaseSegmensWrite(kTerminalPictureUnit, 3, element, 6, picture.data(), static_cast<int>(picture.size())), 0);
    }
  }
  static bool Exists(const std::string& windowsPath) {
    return GetFileAttributesA(windowsPath.c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // The viewer's next window, looked at once it is open.
  void WatchViewer(Seen* seen, const std::string& file) {
    standin::ui::AnswerNextDialog("PictureJPEGBox", IDOK, {RunCode([seen, file](HWND d) {
                                    seen->fileExisted = Exists(file);
                                    GetWindowRect(d, &seen->window);
                                    HWND ok = GetDlgItem(d, IDOK);
                                    GetWindowRect(ok, &seen->okInClient);
                                    POINT corners[2] = {{seen->okInClient.left, seen->okInClient.top},
                                                        {seen->okInClient.right, seen->okInClient.bottom}};
                                    ScreenToClient(d, &corners[0]);
                                    ScreenToClient(d, &corners[1]);
                                    seen->okInClient = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
                                    char caption[256] = {0};
                                    GetWindowTextA(d, caption, sizeof caption);
                                    seen->caption = caption;
                                    InvalidateRect(d, nullptr, TRUE);
                                    UpdateWindow(d);
                                    for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(d).ops)
                                      if (op.call == standin::gdi::Call::DrawImage) seen->images.push_back(op);
                                  })});
  }
  static int OuterWidth(int picture) {
    return picture + 2 * (GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXDLGFRAME)) +
           2 * (GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXBORDER));
  }
};

TEST_F(TerminalPictureTest, AnElementWithoutAPictureShowsTheMessage) {
  Element(1, 5);
  Element(2, 6);
  for (int element : {1, 2, 3}) {
    const size_t before = hubrix_double::CallsOf("StrovanBoxQuestion").size();
    datora::ShowTerminalPicture(mainWindow, "T", "C", kTerminalPictureUnit, element);
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(boxes.size(), before + 1) << element;
    EXPECT_EQ(boxes.back().numbers[2], 1408);
    EXPECT_EQ(boxes.back().texts[0], "T - C");
    EXPECT_FALSE(datora::HasTerminalPicture(kTerminalPictureUnit, element));
  }
}

TEST_F(TerminalPictureTest, ThePictureIsShownFromATemporaryFileInTheWorkFolderInAWindowOfItsSize) {
  Element(1, 6, Jpeg(40, 30));
  EXPECT_TRUE(datora::HasTerminalPicture(kTerminalPictureUnit, 1));
  // A file left behind by an earlier showing is made anew.
  root->WriteFile("ZarvoWin32/Tmp/Terminal-Picture.Jpg", "old");
  Seen seen;
  WatchViewer(&seen, "C:\\ZarvoWin32\\Tmp\\Terminal-Picture.Jpg");
  datora::ShowTerminalPicture(mainWindow, "T", "C", kTerminalPictureUnit, 1);
  EXPECT_TRUE(seen.fileExisted);
  EXPECT_FALSE(Exists("C:\\ZarvoWin32\\Tmp\\Terminal-Picture.Jpg")) << "deleted after the showing";
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
  EXPECT_EQ(seen.caption, "A(z) 'T - C' k\xe9pe:");
  EXPECT_EQ(seen.window.right - seen.window.left, OuterWidth(40));
  EXPECT_EQ(seen.okInClient.right, 40 + GetSystemMetrics(SM_CXBORDER)) << "under the picture's right edge";
  EXPECT_EQ(seen.okInClient.top, 30 + 3 * GetSystemMetrics(SM_CYBORDER));
  ASSERT_EQ(seen.images.size(), 1u);
  EXPECT_EQ(seen.images[0].size.cx, 40);
  EXPECT_EQ(seen.images[0].rect.left, GetSystemMetrics(SM_CXBORDER));
  EXPECT_EQ(seen.images[0].rect.right - seen.images[0].rect.left, 40);
  const standin::ImagingCounts imaging = standin::ImagingState();
  EXPECT_EQ(imaging.running, 0) << "shut down after the showing";
  EXPECT_EQ(imaging.images, 0);
  EXPECT_EQ(imaging.graphics, 0);
}

TEST_F(TerminalPictureTest, AFileThatIsNoPictureGivesFrameCaptionAndOkOnly) {
  Element(1, 6, "no picture at all");
  Seen seen;
  WatchViewer(&seen, "C:\\ZarvoWin32\\Tmp\\Terminal-Picture.Jpg");
  datora::ShowTerminalPicture(mainWindow, "T", "C", kTerminalPictureUnit, 1);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
  EXPECT_EQ(seen.window.right - seen.window.left, OuterWidth(0));
  EXPECT_TRUE(seen.images.empty());
}

TEST_F(TerminalPictureTest, TwoPicturesInTurnEachGetTheirOwnSize) {
  root->WriteFile("ZarvoWin32/Tmp/a.jpg", Jpeg(200, 100));
  root->WriteFile("ZarvoWin32/Tmp/b.jpg", Jpeg(20, 10));
  Seen first, second;
  WatchViewer(&first, "C:\\ZarvoWin32\\Tmp\\a.jpg");
  EXPECT_EQ(datora::ShowJpegPicture(datora::Resources(), mainWindow, "C:\\ZarvoWin32\\Tmp\\a.jpg", ""), 1);
  WatchViewer(&second, "C:\\ZarvoWin32\\Tmp\\b.jpg");
  EXPECT_EQ(datora::ShowJpegPicture(datora::Resources(), mainWindow, "C:\\ZarvoWin32\\Tmp\\b.jpg", "B"), 1);
  EXPECT_EQ(first.window.right - first.window.left, OuterWidth(200));
  EXPECT_EQ(first.caption, "K\xe9p") << "an empty caption keeps the template's";
  EXPECT_EQ(second.window.right - second.window.left, OuterWidth(20));
  EXPECT_EQ(second.caption, "B");
}

TEST_F(TerminalPictureTest, AWorkFolderWithAccentedLettersIsFound) {
  CreateDirectoryA("C:\\Munka \xe9s \xf5sz", nullptr);
  strcpy(host->work_folder, "C:\\Munka \xe9s \xf5sz\\");
  Element(1, 6, Jpeg(16, 8));
  Seen seen;
  WatchViewer(&seen, "C:\\Munka \xe9s \xf5sz\\Terminal-Picture.Jpg");
  datora::ShowTerminalPicture(mainWindow, "T", "C", kTerminalPictureUnit, 1);
  EXPECT_TRUE(seen.fileExisted);
  EXPECT_EQ(seen.window.right - seen.window.left, OuterWidth(16));
  ASSERT_EQ(seen.images.size(), 1u);
  EXPECT_EQ(seen.images[0].text, "C:\\Munka \xe9s \xf5sz\\Terminal-Picture.Jpg");
}

TEST_F(TerminalPictureTest, TextsLongerThanTheViewersBuffersAreRefused) {
  root->WriteFile("ZarvoWin32/Tmp/a.jpg", Jpeg(2, 2));
  const std::string longPath = "C:\\ZarvoWin32\\Tmp\\" + std::string(238, 'x');
  ASSERT_EQ(longPath.size(), 256u);
  EXPECT_EQ(datora::ShowJpegPicture(datora::Resources(), mainWindow, longPath.c_str(), ""), 0);
  EXPECT_EQ(datora::ShowJpegPicture(datora::Resources(), mainWindow, "C:\\ZarvoWin32\\Tmp\\a.jpg",
                                    std::string(256, 'c').c_str()),
            0);
  // 255 characters fill the buffer exactly.
  Seen seen;
  WatchViewer(&seen, "");
  EXPECT_EQ(datora::ShowJpegPicture(datora::Resources(), mainWindow, longPath.substr(0, 255).c_str(), ""), 1);
  EXPECT_EQ(datora::JpegViewer().path[254], u'x');
  EXPECT_EQ(datora::JpegViewer().path[255], 0);
  EXPECT_EQ(standin::ImagingState().running, 0);
}

}  // namespace
}  // namespace datoratest
