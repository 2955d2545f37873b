// The clipboard: a registered format's round trip, and its contents seen by a second process
// of the same installation.
#include <windows.h>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "testsupport/scratch.h"

namespace {

const char kFormat[] = "Zarvo Strovan Logical V9.03";

HGLOBAL Block(const std::string& bytes) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  memcpy(GlobalLock(h), bytes.data(), bytes.size());
  GlobalUnlock(h);
  return h;
}

std::string Read(HANDLE h) {
  const char* p = static_cast<const char*>(GlobalLock(h));
  std::string s(p, GlobalSize(h));
  GlobalUnlock(h);
  return s;
}

// Puts bytes on the clipboard in the registered format; true when every step worked.
bool Put(HWND owner, UINT format, const std::string& bytes) {
  if (!OpenClipboard(owner)) return false;
  bool ok = EmptyClipboard() && SetClipboardData(format, Block(bytes)) != nullptr;
  return CloseClipboard() && ok;
}

std::string Take(UINT format) {
  if (!OpenClipboard(nullptr)) return "<not opened>";
  HANDLE h = GetClipboardData(format);
  std::string s = h ? Read(h) : "<none>";
  CloseClipboard();
  return s;
}

// Runs fn in a child process and gives its exit code.
template <typename F>
int InChild(F&& fn) {
  pid_t pid = fork();
  if (pid == 0) _exit(fn());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Clipboard : ::testing::Test {
  testsupport::ScratchRoot root;
  HWND owner = nullptr;
  void SetUp() override {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "ClipOwner";
    RegisterClassA(&wc);
    owner = CreateWindowExA(0, "ClipOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override { DestroyWindow(owner); }
};

TEST_F(Clipboard, ARegisteredFormatMakesTheRoundTrip) {
  UINT format = RegisterClipboardFormatA(kFormat);
  EXPECT_GE(format, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormatA("zarvo strovan LOGICAL v9.03"), format) << "the same name in any case";
  EXPECT_NE(RegisterClipboardFormatA("Another"), format);
  char name[64];
  EXPECT_EQ(GetClipboardFormatNameA(format, name, sizeof name), static_cast<int>(strlen(kFormat)));
  EXPECT_STREQ(name, kFormat);

  EXPECT_EQ(SetClipboardData(format, Block("x")), nullptr) << "the clipboard must be open";
  EXPECT_FALSE(IsClipboardFormatAvailable(format));
  const std::string block("\x03\0\0\0block with \0 zero bytes", 26);
  ASSERT_TRUE(Put(owner, format, block));
  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(CountClipboardFormats(), 1);
  EXPECT_EQ(GetClipboardOwner(), owner);
  EXPECT_EQ(Take(format), block);
  EXPECT_TRUE(root.Exists("ZarvoWin32/Tmp/Clipboard.dat")) << "kept under the drive root";

  ASSERT_TRUE(OpenClipboard(owner));
  EXPECT_FALSE(OpenClipboard(nullptr)) << "held open by another window";
  EXPECT_EQ(GetOpenClipboardWindow(), owner);
  SetClipboardData(CF_TEXT, Block("text"));
  EXPECT_EQ(EnumClipboardFormats(0), format);
  EXPECT_EQ(EnumClipboardFormats(format), static_cast<UINT>(CF_TEXT));
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(CountClipboardFormats(), 0);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());
  EXPECT_FALSE(IsClipboardFormatAvailable(format));
}

TEST_F(Clipboard, ASecondProcessSeesTheFormatByItsName) {
  UINT format = RegisterClipboardFormatA(kFormat);
  ASSERT_TRUE(Put(owner, format, "from the parent"));
  // The child numbers the formats in its own order: another name comes first there.
  int code = InChild([&] {
    UINT other = RegisterClipboardFormatA("Registered first in the child");
    UINT mine = RegisterClipboardFormatA("Zarvo Strovan Logical V9.03");
    if (mine == other || !IsClipboardFormatAvailable(mine)) return 1;
    if (Take(mine) != "from the parent") return 2;
    if (GetClipboardOwner() != nullptr) return 3;         // the owner is a window of another process
    if (!Put(nullptr, mine, "from the child")) return 0;  // an emptied clipboard without owner takes no data
    return 4;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Take(format), "<none>") << "the child emptied it";

  code = InChild([&] {
    HWND w = CreateWindowExA(0, "ClipOwner", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    RegisterClipboardFormatA("Registered first in the child");
    return Put(w, RegisterClipboardFormatA(kFormat), "from the child") ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_EQ(Take(format), "from the child");
  EXPECT_EQ(GetClipboardOwner(), nullptr);
}

TEST_F(Clipboard, OneProcessAtATimeHoldsItOpen) {
  ASSERT_TRUE(OpenClipboard(owner));
  EXPECT_EQ(InChild([] { return OpenClipboard(nullptr) ? 1 : 0; }), 0);
  CloseClipboard();
  EXPECT_EQ(InChild([] { return OpenClipboard(nullptr) && CloseClipboard() ? 0 : 1; }), 0);
}

TEST_F(Clipboard, AMalformedFileIsAnEmptyClipboard) {
  UINT format = RegisterClipboardFormatA(kFormat);
  ASSERT_TRUE(Put(owner, format, "good"));
  std::string file = root.ReadFile("ZarvoWin32/Tmp/Clipboard.dat");
  // The data length claims more than the file holds.
  std::string bad = file.substr(0, file.size() - 2);
  root.WriteFile("ZarvoWin32/Tmp/Clipboard.dat", bad);
  EXPECT_FALSE(IsClipboardFormatAvailable(format));
  EXPECT_EQ(CountClipboardFormats(), 0);
  root.WriteFile("ZarvoWin32/Tmp/Clipboard.dat", "not a clipboard at all");
  EXPECT_EQ(Take(format), "<none>");
}

}  // namespace
