// The terminal picture (see terminal_picture.h).
#include "libs/masterdialogs/terminal_picture.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/jpeg_viewer.h"
#include "records/appl_dll_vez_mu.h"

namespace datora {

namespace {

constexpr int kPictureSegments = 6;
constexpr int kNoPictureMessage = 1408;
constexpr int kCaptionString = 1410;
constexpr int kCaptionChars = 28;

void Tell(HWND owner, const char* format, const char* type, const char* code, const char* file = nullptr) {
  char text[600] = {0};
  snprintf(text, sizeof text, format, type, code, file ? file : "");
  StrovanBoxQuestion(owner, nullptr, -1, text, 16, 0);
}

bool PictureSize(int unit, int element, int* size) {
  int count = 0;
  int sizes[kPictureSegments] = {0};
  if (DataBaseGetSegmens(unit, 3, element, &count, sizes, kPictureSegments) < 0 || count < kPictureSegments) return false;
  *size = sizes[kPictureSegments - 1];
  return *size > 0;
}

}  // namespace

bool HasTerminalPicture(int unit, int element) {
  int size = 0;
  return element >= 1 && PictureSize(unit, element, &size);
}

std::string TerminalPicturePath() {
  const ApplDllVezMu* host = Host();
  if (!host || !host->work_folder[0]) return std::string();
  const std::string folder(host->work_folder, strnlen(host->work_folder, sizeof host->work_folder));
  return folder + kTerminalPictureFile;
}

void ShowTerminalPicture(HWND owner, const char* typeText, const char* codeText, int unit, int element) {
  const char* type = typeText ? typeText : "-";
  const char* code = codeText ? codeText : "";
  int size = 0;
  if (element < 1 || !PictureSize(unit, element, &size)) {
    char pair[100] = {0};
    snprintf(pair, sizeof pair, "%s - %s", type, code);
    StrovanBoxQuestion(owner, Resources(), kNoPictureMessage, pair, 16, 0);
    return;
  }
  HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(size));
  void* block = handle ? GlobalLock(handle) : nullptr;
  if (!block) {
    if (handle) GlobalFree(handle);
    return;
  }
  struct BlockRelease {
    HGLOBAL handle;
    ~BlockRelease() {
      GlobalUnlock(handle);
      GlobalFree(handle);
    }
  } release{handle};
  int length = 0;
  if (DataBaseSegmensRead(unit, 3, element, kPictureSegments, block, size, &length) < 0) {
    Tell(owner, "Sorkapocs adatb\xe1zis k\xe9p adat olvas\xe1si hiba! %s - %s", type, code);
    return;
  }
  if (length != size) {
    Tell(owner, "Sorkapocs adatb\xe1zis k\xe9p adat m\xe9ret olvas\xe1si hiba! %s - %s", type, code);
    return;
  }
  // The file goes only to the host's work folder under its own name; nothing of the store is part
  // of its path.
  const std::string path = TerminalPicturePath();
  HANDLE file = path.empty() ? INVALID_HANDLE_VALUE
                             : CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Tell(owner, "Sorkapocs k\xe9p le\xedr\xf3 l\xe9trehoz\xe1s hiba! %s - %s --->%s", type, code, path.c_str());
    return;
  }
  DWORD written = 0;
  const BOOL ok = WriteFile(file, block, static_cast<DWORD>(size), &written, nullptr);
  if (!ok || written != static_cast<DWORD>(size)) {
    CloseHandle(file);
    Tell(owner, "Sorkapocs k\xe9p le\xedr\xf3 \xedr\xe1s hiba! %s - %s --->%s", type, code, path.c_str());
    return;
  }
  CloseHandle(file);
  char format[kCaptionChars + 1] = {0};
  if (LoadStringA(Resources(), kCaptionString, format, sizeof format) <= 0)
    strcpy(format, "A '%s' sorkapocs k\xe9pe:......");
  char caption[256] = {0};
  snprintf(caption, sizeof caption, format, type, code);
  ShowJpegPicture(Resources(), owner, path.c_str(), caption);
  DeleteFileA(path.c_str());
}

}  // namespace datora
