// Resources read through a resource library laid out in a scratch installation and loaded
// with LoadLibrary, as the modules load theirs.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "standin/display_list.h"
#include "standin/menus.h"
#include "standin/resources.h"
#include "standin/user_internal.h"
#include "testsupport/scratch.h"

namespace {

// The script stands in for a compiled library. Bytes such as \xF6 are Windows-1250 letters, and
// \\t reaches the reader as a backslash and a t, which the reader itself must turn into a tab.
// IconStop.ico is named here but the fixture writes no such file, and KeyBoard gives its size in
// place of a file name.
const char kResLibraryScript[] =
    "STRINGTABLE\n"
    "BEGIN\n"
    "  101, \"lap...\"\n"
    "  149, \"Lap bet\xF6lt\xE9s!....\"\n"
    "  150, \"\"\n"
    "END\n"
    "AramMenu MENU\n"
    "BEGIN\n"
    "  POPUP \"Aram\"\n"
    "  BEGIN\n"
    "    MENUITEM \"Copy\\tCtrl+C\", 8001\n"
    "    MENUITEM SEPARATOR\n"
    "    MENUITEM \"Paste\", 8003, GRAYED\n"
    "  END\n"
    "END\n"
    "StrovanBox DIALOGEX 0, 0, 100, 50\n"
    "CAPTION \"Box\"\n"
    "FONT 8, \"MS Sans Serif\"\n"
    "BEGIN\n"
    "  LTEXT \"question\", 1656, 5, 5, 90, 20\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 25, 30, 50, 14\n"
    "END\n"
    "CursorDel CURSOR 24, 24\n"
    "IconStop ICON \"IconStop.ico\"\n"
    "KeyBoard BITMAP 48, 16\n"
    "Szimbol ACCELERATORS\n"
    "BEGIN\n"
    "  VK_DELETE, 8001, VIRTKEY, CONTROL\n"
    "  \"^V\", 8003\n"
    "END\n";

// Each test gets its own scratch root and a freshly loaded module. TearDown frees the module
// before the root member is destroyed, so the library is let go while its file still exists.
struct Library : ::testing::Test {
  testsupport::ScratchRoot root;
  HMODULE module = nullptr;
  void SetUp() override {
    root.WriteFile("ZarvoWin32/Strovan/TestHunRc.dll", kResLibraryScript);
    // The path differs in letter case from the file just written, so loading also depends on the
    // drive path being matched without regard to case.
    module = LoadLibraryA("C:\\ZARVOWIN32\\strovan\\TestHunRc.Dll");
    ASSERT_NE(module, nullptr);
  }
  void TearDown() override {
    // TearDown runs even when the assertion in SetUp stopped the test, so the module may still be
    // null here.
    if (module) FreeLibrary(module);
  }
};

TEST_F(Library, LoadStringCutsToTheBufferAndLeavesItAloneForMissingIds) {
  char buffer[32];
  EXPECT_EQ(LoadStringA(module, 101, buffer, sizeof buffer), 6);
  EXPECT_STREQ(buffer, "lap...");
  // Eight bytes hold seven characters and the zero: "Lap bet" is 3 + 1 + 3 characters. The return
  // value does not count the zero.
  EXPECT_EQ(LoadStringA(module, 149, buffer, 8), 7) << "cut to the buffer, with its terminating zero";
  EXPECT_STREQ(buffer, "Lap bet");
  strcpy(buffer, "built-in");
  EXPECT_EQ(LoadStringA(module, 4907, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "built-in") << "a missing id keeps the caller's default text";
  EXPECT_EQ(LoadStringA(module, 150, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "built-in") << "an empty string is no string";
  // A one-byte buffer has room for the zero alone. The string exists, so the buffer is emptied,
  // although the result 0 is the same as for a missing id, which leaves the buffer untouched.
  EXPECT_EQ(LoadStringA(module, 101, buffer, 1), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(LoadStringA(nullptr, 101, buffer, sizeof buffer), 0) << "the host program has no script here";
}

TEST_F(Library, LoadMenuBuildsTheTemplateNamedForTheScript) {
  // The lookup ignores letter case, while MenuName gives back the spelling used in the script.
  HMENU bar = LoadMenuA(module, "arammenu");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(standin::menus::MenuName(bar), "AramMenu");
  ASSERT_EQ(GetMenuItemCount(bar), 1);
  HMENU popup = GetSubMenu(bar, 0);
  EXPECT_EQ(standin::menus::MenuName(popup), "AramMenu") << "popups answer the UI script under the template's name";
  EXPECT_EQ(GetMenuItemCount(popup), 3);
  EXPECT_EQ(GetMenuItemID(popup, 0), 8001u);
  // The separator has no command id to search for, so it is asked for by its position, 1.
  EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(GetMenuState(popup, 8003, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
  char text[32];
  // Searching by command from the bar descends into the popup. The length 11 is "Copy" (4), the
  // tab (1) and "Ctrl+C" (6).
  EXPECT_EQ(GetMenuStringA(bar, 8001, text, sizeof text, MF_BYCOMMAND), 11);
  EXPECT_STREQ(text, "Copy\tCtrl+C");
  EXPECT_EQ(LoadMenuA(module, "NoSuchMenu"), nullptr);
  // Destroying the bar destroys its popup as well, so popup needs no call of its own.
  DestroyMenu(bar);
}

TEST_F(Library, ImagesHaveTheirSizesAndSystemImagesAreShared) {
  HCURSOR del = LoadCursorA(module, "CursorDel");
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(LoadCursorA(module, "CURSORDEL"), del) << "a resource cursor is loaded once and shared";
  ICONINFO info{};
  // GetIconInfo hands out new bitmaps that belong to the caller, which is why both are deleted
  // below while the shared cursor is left alone.
  ASSERT_TRUE(GetIconInfo(del, &info));
  EXPECT_FALSE(info.fIcon);
  BITMAP bm{};
  GetObjectA(info.hbmColor, sizeof bm, &bm);
  // The script says 24 by 24, so 32 shows that the size comes from the call and not from the
  // resource.
  EXPECT_EQ(bm.bmWidth, 32) << "LoadCursor gives the system cursor size";
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  HBITMAP keyboard = LoadBitmapA(module, "KeyBoard");
  ASSERT_NE(keyboard, nullptr);
  GetObjectA(keyboard, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 48);
  EXPECT_EQ(bm.bmHeight, 16);
  EXPECT_TRUE(DeleteObject(keyboard));

  // Flags of 0 mean neither LR_SHARED nor LR_DEFAULTSIZE, and the caller owns the result and has
  // to destroy it.
  HANDLE own = LoadImageA(module, "CursorDel", IMAGE_CURSOR, 0, 0, 0);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, del) << "without LR_SHARED every load is a fresh cursor";
  EXPECT_TRUE(DestroyCursor(static_cast<HCURSOR>(own)));
  // The first call ended the handle, so a second one must report failure.
  EXPECT_FALSE(DestroyCursor(static_cast<HCURSOR>(own)));

  EXPECT_NE(LoadIconA(module, "IconStop"), nullptr) << "a named file that does not exist still gives an icon";
  EXPECT_EQ(LoadIconA(module, "NoSuchIcon"), nullptr);
  HCURSOR sizeWE = LoadCursorA(nullptr, IDC_SIZEWE);
  ASSERT_NE(sizeWE, nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, IDC_SIZEWE), sizeWE);
  EXPECT_NE(LoadCursorA(nullptr, IDC_WAIT), sizeWE);
  EXPECT_NE(LoadIconA(nullptr, IDI_HAND), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCE(5)), nullptr);
  // SetCursor returns the cursor it replaces, so the three calls read as a chain: none, then
  // sizeWE, then sizeWE replaced by del.
  EXPECT_EQ(SetCursor(sizeWE), nullptr);
  EXPECT_EQ(GetCursor(), sizeWE);
  EXPECT_EQ(SetCursor(del), sizeWE);
}

TEST_F(Library, FindResourceGivesCompiledFormsThatReadBack) {
  // String ids 144..159 are block 10; entry 149 - 144 = 5 holds its UTF-16 text.
  HRSRC strings = FindResourceA(module, MAKEINTRESOURCE(149 / 16 + 1), RT_STRING);
  ASSERT_NE(strings, nullptr);
  const uint16_t* block = static_cast<const uint16_t*>(LockResource(LoadResource(module, strings)));
  ASSERT_NE(block, nullptr);
  // Each entry is a length word followed by its text, so an empty entry takes one zero word.
  // Entries 0 to 4 therefore fill words 0 to 4, the length of entry 5 is word 5 and its text
  // starts at word 6.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(block[i], 0) << "empty entries before it";
  EXPECT_EQ(block[5], 17u) << "\"Lap bet\xF6lt\xE9s!....\" in UTF-16 units";
  EXPECT_EQ(block[6], u'L');
  // Seven characters, "Lap bet", come before the accented one, hence the offset 7 from the start
  // of the text.
  EXPECT_EQ(block[6 + 7], 0x00F6) << "Windows-1250 0xF6 is U+00F6";
  // Block 50 would hold ids 784 to 799, (50 - 1) * 16 onwards, and the script defines none of
  // them.
  EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCE(50), RT_STRING), nullptr);

  HRSRC dialog = FindResourceA(module, "StrovanBox", RT_DIALOG);
  ASSERT_NE(dialog, nullptr);
  const uint16_t* d = static_cast<const uint16_t*>(LockResource(LoadResource(module, dialog)));
  EXPECT_EQ(d[0], 1);
  EXPECT_EQ(d[1], 0xFFFF) << "a DLGTEMPLATEEX";
  // Counted in 16-bit words, version and signature take 0 and 1, the help id 2 and 3, the extended
  // style 4 and 5, the style 6 and 7, so the item count is word 8.
  EXPECT_EQ(d[8], 2) << "two items";
  EXPECT_GT(SizeofResource(module, dialog), 40u);

  HRSRC menu = FindResourceA(module, "AramMenu", RT_MENU);
  ASSERT_NE(menu, nullptr);
  // Building a menu from the compiled bytes checks that the writer and the reader of that form
  // agree on separators and grayed items.
  HMENU rebuilt = LoadMenuIndirectA(LockResource(LoadResource(module, menu)));
  ASSERT_NE(rebuilt, nullptr);
  HMENU popup = GetSubMenu(rebuilt, 0);
  ASSERT_EQ(GetMenuItemCount(popup), 3);
  EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(GetMenuState(popup, 8003, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
  DestroyMenu(rebuilt);

  EXPECT_NE(FindResourceA(module, "KeyBoard", RT_BITMAP), nullptr);
  EXPECT_EQ(FindResourceA(module, "Missing", RT_DIALOG), nullptr);
}

TEST_F(Library, AcceleratorsSendTheCommandUnlessItsMenuItemIsGrayed) {
  // A lambda used as a window procedure cannot capture, so the list is static; it is cleared
  // because a static outlives one run of the test.
  static std::vector<WPARAM> commands;
  commands.clear();
  WNDCLASSA wc{};
  wc.lpszClassName = "AccelTarget";
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_COMMAND) commands.push_back(w);
    return DefWindowProcA(h, m, w, l);
  };
  RegisterClassA(&wc);
  // The menu becomes the window's own, and its item states decide below whether an accelerator may
  // send its command.
  HMENU bar = LoadMenuA(module, "AramMenu");
  HWND hwnd =
      CreateWindowExA(0, "AccelTarget", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, bar, nullptr, nullptr);
  HACCEL table = LoadAcceleratorsA(module, "Szimbol");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(LoadAcceleratorsA(module, "szimbol"), table);

  MSG msg{hwnd, WM_KEYDOWN, VK_DELETE, 0, 0, {}};
  EXPECT_FALSE(TranslateAcceleratorA(hwnd, table, &msg)) << "without Ctrl held the key is not the accelerator";
  standin::user::SetKeyDown(VK_CONTROL, true);
  EXPECT_TRUE(TranslateAcceleratorA(hwnd, table, &msg));
  // Ctrl is released again so that the held state does not reach the next message or a later test.
  standin::user::SetKeyDown(VK_CONTROL, false);
  // 'V' - '@' is 0x56 - 0x40 = 22, the control character that "^V" stands for. It arrives as
  // WM_CHAR because the entry is not a virtual key.
  MSG paste{hwnd, WM_CHAR, 'V' - '@', 0, 0, {}};
  EXPECT_FALSE(TranslateAcceleratorA(hwnd, table, &paste)) << "8003 is grayed in the window's menu";
  EnableMenuItem(bar, 8003, MF_BYCOMMAND | MF_ENABLED);
  EXPECT_TRUE(TranslateAcceleratorA(hwnd, table, &paste));
  // The high word 1 marks a command that came from an accelerator, so the first entry is 65536 +
  // 8001 = 73537. Two entries show that the refused attempts sent nothing.
  EXPECT_EQ(commands, (std::vector<WPARAM>{MAKEWPARAM(8001, 1), MAKEWPARAM(8003, 1)}));
  DestroyWindow(hwnd);
  DestroyMenu(bar);
}

TEST(ResourceLibrary, AFreedLibraryIsReadAgainWhenLoadedAgain) {
  testsupport::ScratchRoot root;
  root.WriteFile("ZarvoWin32/Strovan/AgainHunRc.dll", "STRINGTABLE BEGIN 1, \"first\" END\n");
  HMODULE m = LoadLibraryA("\\ZarvoWin32\\Strovan\\AgainHunRc.dll");
  ASSERT_NE(m, nullptr);
  char buffer[16];
  LoadStringA(m, 1, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "first");
  ASSERT_TRUE(FreeLibrary(m));
  // The path stays the same and only the content changes, so a parse remembered by path would
  // still answer "first". The module has to be freed before the rewrite for the new text to count.
  root.WriteFile("ZarvoWin32/Strovan/AgainHunRc.dll", "STRINGTABLE BEGIN 1, \"second\" END\n");
  m = LoadLibraryA("\\ZarvoWin32\\Strovan\\AgainHunRc.dll");
  ASSERT_NE(m, nullptr);
  LoadStringA(m, 1, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "second") << "the parse of the freed module was forgotten";
  FreeLibrary(m);
}

}  // namespace
