// This library's resource library "LapNyomtat", loaded for one print job or one settings dialog
// and freed at its end; while it is loaded it is the module's resource instance.
#pragma once

#include <windows.h>

#include <drawcore.h>

#include "common/base/module_state.h"

namespace printel {

class ResourceLibrary {
 public:
  ResourceLibrary() {
    SetSystemRcName("\\ZarvoWin32\\Strovan\\LapNyomtat", path_, sizeof path_);
    library_ = LoadLibraryA(path_);
    if (library_) common::Module().resources = library_;
  }
  ~ResourceLibrary() {
    if (library_) FreeLibrary(library_);
    common::Module().resources = nullptr;
  }
  ResourceLibrary(const ResourceLibrary&) = delete;
  ResourceLibrary& operator=(const ResourceLibrary&) = delete;
  HINSTANCE handle() const { return library_; }
  const char* path() const { return path_; }

 private:
  char path_[260] = {0};
  HINSTANCE library_ = nullptr;
};

}  // namespace printel
