// The clipboard file ("ZarvoWin32\Tmp\Clipboard.dat"), through which the processes of one
// installation share the clipboard: the input is that file, as another process left it. The
// clipboard is opened, every format listed with its name and its data read, and then replaced by a
// text of this process (which writes the file anew).
#include <fcntl.h>
#include <sys/stat.h>

#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "fuzz_support.h"

namespace {

const char kFile[] = "ZarvoWin32/Tmp/Clipboard.dat";

// The window that owns what this process puts on the clipboard (an owner is needed to set data).
HWND Owner() {
  static HWND window = CreateWindowExA(0, "STATIC", "clipboard owner", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  return window;
}

void PutText(const char* text) {
  const size_t n = strlen(text) + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, n);
  memcpy(GlobalLock(block), text, n);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile(kFile, data, size)) return 0;
  // The clipboard reads the file again when its time stamp changed: every input gets its own.
  static long stamp = 1000000;
  const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
  ++stamp;
  utimensat(AT_FDCWD, fuzz::Host(kFile).c_str(), times, 0);
  if (!OpenClipboard(Owner())) return 0;
  CountClipboardFormats();
  IsClipboardFormatAvailable(CF_TEXT);
  UINT format = 0;
  for (int n = 0; n < 2048 && (format = EnumClipboardFormats(format)) != 0; ++n) {
    char name[256];
    GetClipboardFormatNameA(format, name, sizeof name);
    GetClipboardFormatNameA(format, name, 2);
    if (HANDLE h = GetClipboardData(format)) {
      const SIZE_T bytes = GlobalSize(h);
      if (const void* p = GlobalLock(h)) {
        SIZE_T sum = 0;
        for (SIZE_T i = 0; i < bytes; ++i) sum += static_cast<const uint8_t*>(p)[i];
        if (sum > bytes * 255u) abort();
        GlobalUnlock(h);
      }
    }
  }
  EmptyClipboard();
  PutText("fuzz");
  CloseClipboard();
  return 0;
}

// Clipboard files as a process leaves them: a text, and a text with a registered format of the
// system's own (the element copy between two running copies).
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::RemoveFile(kFile);
  if (OpenClipboard(Owner())) {
    EmptyClipboard();
    PutText("-K1 \xe1ram");
    CloseClipboard();
    seeds.push_back({"text.dat", fuzz::ReadFile(kFile)});
  }
  if (OpenClipboard(Owner())) {
    EmptyClipboard();
    PutText("-K2");
    const UINT elements = RegisterClipboardFormatA("Zarvo Drawing Elements");
    const uint8_t bytes[] = {1, 0, 0, 0, 0xFF, 0x7F, 0, 0x5A};
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof bytes);
    memcpy(GlobalLock(block), bytes, sizeof bytes);
    GlobalUnlock(block);
    SetClipboardData(elements, block);
    CloseClipboard();
    seeds.push_back({"text_and_registered_format.dat", fuzz::ReadFile(kFile)});
  }
}
