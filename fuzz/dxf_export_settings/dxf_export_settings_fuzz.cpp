// The DXF export's settings in "\ZarvoWin32\DxfExport-Import.ini": the input is the file, read as
// the export dialog reads it before it opens; every value must be one the dialog and the writer
// take as it stands (texts within their fields, the folder closed by a backslash, the options 0
// or 1), and what the dialog's OK writes back must read the same again.
#include <stdlib.h>
#include <string.h>

#include <drawcore/testing.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "dxf/dxf_settings.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kRelative[] = "ZarvoWin32/DxfExport-Import.ini";

void Module() {
  fuzz::UseTestHostRecord("ZarvoWin32");
}

using fuzz::Expect;

bool Same(const printel::DxfExportSettings& a, const printel::DxfExportSettings& b) {
  return strcmp(a.folder, b.folder) == 0 && strcmp(a.file, b.file) == 0 && a.versionId == b.versionId &&
         a.lineWidths == b.lineWidths && a.invisibleLayers == b.invisibleLayers && a.backgroundLayer == b.backgroundLayer;
}

const printel::DxfExportSettings& Load() {
  char path[MAX_PATH];
  printel::DxfExportIniPath(path, sizeof path);
  printel::LoadDxfExportSettings(path);
  const printel::DxfExportSettings& s = printel::DxfSettings();
  Expect(strnlen(s.folder, sizeof s.folder) < sizeof s.folder && strnlen(s.file, sizeof s.file) < sizeof s.file);
  const size_t n = strlen(s.folder);
  Expect(n == 0 || s.folder[n - 1] == '\\' || s.folder[n - 1] == '/' || n == sizeof s.folder - 1);
  for (int option : {s.lineWidths, s.invisibleLayers, s.backgroundLayer}) Expect(option == 0 || option == 1);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  const printel::DxfExportSettings read = Load();
  char path[MAX_PATH];
  printel::DxfExportIniPath(path, sizeof path);
  // Texts with line breaks or leading blanks do not come back from an INI file as written.
  const bool plain = strpbrk(read.folder, "\r\n") == nullptr && strpbrk(read.file, "\r\n") == nullptr &&
                     read.folder[0] != ' ' && read.file[0] != ' ';
  if (printel::SaveDxfExportSettings(path) && plain) Expect(Same(Load(), read));
  return 0;
}

// Files as the dialog's OK writes them: the defaults, and a R12 export with all three options to
// another folder.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  char path[MAX_PATH];
  printel::DxfExportIniPath(path, sizeof path);
  fuzz::RemoveFile(kRelative);
  printel::LoadDxfExportSettings(path);
  printel::SaveDxfExportSettings(path);
  seeds.push_back({"defaults.ini", fuzz::ReadFile(kRelative)});
  printel::DxfExportSettings& s = printel::DxfSettings();
  strcpy(s.folder, "C:\\Export\\Rajzok\\");
  strcpy(s.file, "Aram_1.DXF");
  s.versionId = printel::kDxfVersionR12;
  s.lineWidths = s.invisibleLayers = s.backgroundLayer = 1;
  fuzz::RemoveFile(kRelative);
  printel::SaveDxfExportSettings(path);
  seeds.push_back({"r12_all_options.ini", fuzz::ReadFile(kRelative)});
}
