// Resource libraries: the input is laid out as a resource library and loaded with LoadLibrary; then
// every resource the reader found is used as the system uses it: strings loaded, menus built,
// accelerator tables and images loaded, and every dialog created from its template and from its
// compiled form (FindResource), then destroyed. What follows a zero byte of the input is the image
// file "Image.bmp" beside the library, so that a script naming it has its header read.
#include <windows.h>

#include <ctype.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "standin/resources.h"
#include "testsupport/scratch.h"

namespace {

const char kLibrary[] = "C:\\ZarvoWin32\\Strovan\\FuzzHunRc.dll";

INT_PTR CALLBACK Quiet(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

void UseDialogs(HMODULE rc, const standin::res::ResourceSet& set) {
  for (const auto& [key, t] : set.dialogs) {
    if (HWND dialog = CreateDialogParamA(rc, t.name.c_str(), nullptr, Quiet, 0)) {
      RECT units{0, 0, t.cx, t.cy};
      MapDialogRect(dialog, &units);
      DestroyWindow(dialog);
    }
    HRSRC found = FindResourceA(rc, t.name.c_str(), RT_DIALOG);
    const void* compiled = found ? LockResource(LoadResource(rc, found)) : nullptr;
    if (compiled)
      if (HWND dialog = CreateDialogIndirectParamA(rc, static_cast<LPCDLGTEMPLATEA>(compiled), nullptr, Quiet, 0))
        DestroyWindow(dialog);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* end = static_cast<const uint8_t*>(memchr(data, 0, size));
  const size_t scriptSize = end ? static_cast<size_t>(end - data) : size;
  if (!fuzz::WriteFile("ZarvoWin32/Strovan/FuzzHunRc.dll", data, scriptSize)) return 0;
  if (end) {
    if (!fuzz::WriteFile("ZarvoWin32/Strovan/Image.bmp", end + 1, size - scriptSize - 1)) return 0;
  } else {
    fuzz::RemoveFile("ZarvoWin32/Strovan/Image.bmp");
  }
  HMODULE rc = LoadLibraryA(kLibrary);
  if (!rc) return 0;
  if (const standin::res::ResourceSet* set = standin::res::ResourcesOf(rc)) {
    char text[256];
    for (const auto& [id, s] : set->strings) {
      LoadStringA(rc, id, text, sizeof text);
      LoadStringA(rc, id, text, 2);
    }
    for (const auto& [key, m] : set->menus)
      if (HMENU menu = LoadMenuA(rc, m.name.c_str())) DestroyMenu(menu);
    for (const auto& [key, table] : set->accelerators)
      if (HACCEL accel = LoadAcceleratorsA(rc, key.c_str())) DestroyAcceleratorTable(accel);
    for (const auto& [key, image] : set->images) {
      const char* name = image.name.c_str();
      if (image.kind == standin::res::ImageResource::Bitmap) {
        if (HBITMAP b = LoadBitmapA(rc, name)) DeleteObject(b);
      } else if (image.kind == standin::res::ImageResource::Icon) {
        if (HICON i = LoadIconA(rc, name)) DestroyIcon(i);
      } else if (HCURSOR c = LoadCursorA(rc, name)) {
        DestroyCursor(c);
      }
    }
    UseDialogs(rc, *set);
  }
  FreeLibrary(rc);
  return 0;
}

// Where a resource of a script begins: a line "NAME DIALOGEX ..." (or another resource type) or
// "STRINGTABLE" at its start.
bool StartsResource(const std::string& line) {
  if (line.compare(0, 11, "STRINGTABLE") == 0) return true;
  if (line.empty() || isspace(static_cast<unsigned char>(line[0]))) return false;
  std::istringstream words(line);
  std::string name, type;
  words >> name >> type;
  for (const char* t : {"DIALOG", "DIALOGEX", "MENU", "MENUEX", "ACCELERATORS", "BITMAP", "ICON", "CURSOR"})
    if (type == t) return true;
  return false;
}

// A script cut into pieces of whole resources of about 4 KB each: small inputs keep the fuzzer fast.
std::vector<std::string> Pieces(const std::string& script) {
  std::vector<std::string> pieces(1);
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    if (StartsResource(line) && pieces.back().size() > 4096) pieces.emplace_back();
    pieces.back() += line + "\n";
  }
  return pieces;
}

// The system's resource scripts are written by hand: the seeds are the scripts of the source tree,
// cut into pieces.
void WriteSeeds(fuzz::Seeds& seeds) {
  namespace fs = std::filesystem;
  const fs::path source = testsupport::SourceDir();
  for (const char* folder : {"common", "hubrix", "schemora", "host", "knobpix", "libs", "modules"}) {
    std::error_code ec;
    if (!fs::is_directory(source / folder, ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(source / folder, ec)) {
      if (entry.path().extension() != ".rc" || entry.path().string().find("/tests/") != std::string::npos) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      const std::vector<std::string> pieces = Pieces(text.str());
      for (size_t i = 0; i < pieces.size(); ++i)
        seeds.push_back({entry.path().stem().string() + "_" + std::to_string(i + 1) + ".rc", pieces[i]});
    }
  }
}
