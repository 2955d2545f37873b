// The projects of the projects folder in the choosing lists (see project_list.h).
#include "common/project/project_list.h"

#include <string.h>

#include <standin/path_map.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "records/ond.h"

namespace common {

namespace {

// Project rows are described by a version code read from each project's ".Let" store, which the
// tables here turn into a label, a class, an upgrade note and row colours. The two store readers
// borrow the shared project state: they mark it open while the header routines run and put the
// flag back afterwards. ReadFacilityRow also restores the header, while ReadFacilityProjectStore
// leaves what it read in place.
constexpr int kLabelCount = 40;
// Labels of the version codes 0..39 and the end entry; the class of each beside it.
const char kVersionLabels[kLabelCount + 1][12] = {
    "Vx.xz",  "V?.??",  "V6.30L", "V6.42L", "V7.10L", "-",      "V6.00",  "V6.30",  "V6.42",  "V7.10",
    "-",      "V8.10L", "-",      "V8.10",  "-",      "V8.30L", "-",      "V8.30",  "-",      "V8.40L",
    "-",      "V8.40",  "-",      "V8.50L", "-",      "V8.50",  "-",      "V9.00L", "-",      "V9.00",
    "-",      "V9.10L", "-",      "V9.10",  "-",      "V10.1L", "-",      "V10.1",  "-",      "V10.1L",
    "!"};
// VersionClassOfLabel stops at the first equal label, so codes sharing a label need the same
// class: "V10.1L" stands at 35 and 39, both class 2, and each "-" is class 3.
const int kVersionClasses[kLabelCount] = {0, 4, 1, 1, 1, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1,
                                          3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 2, 3, 3, 3, 2};

constexpr int kCurrentCode = 39;
// Has the same label and class as the current code 39, so only the code itself tells the two apart
// in VersionUpgradeNote.
constexpr int kLastConvertedCode = 35;
constexpr int kToBeConvertedCode = 1;

}  // namespace

// The header reader fills the shared header, so the result is copied out from there. False means
// the store did not open; code and header are then untouched.
bool ReadFacilityRow(const char* name, int unit, int& code, ProjectHeaderRecord& header) {
  char path[MAX_PATH];
  MakeProjectAllFilePath(name, ".Let", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(unit, path, 0) < 0) return false;
  // The header reader works only on an open project; the list's store counts as one for it.
  common::ProjectStoreState& stores = common::Stores();
  const bool wasOpen = stores.projectOpen;
  // Must be taken before ReadProjectHeader overwrites it, or the header of the project in use
  // would be lost.
  const ProjectHeaderRecord kept = stores.header;
  stores.projectOpen = true;
  code = GetProjectDataVersion(unit);
  ReadProjectHeader(unit);
  header = stores.header;
  stores.header = kept;
  stores.projectOpen = wasOpen;
  DataBaseUnitClose(unit);
  return true;
}

// Gives -1 when the store does not open, otherwise the version code. Only a code above 0 has its
// header, field tables and settings read; the code goes into the Ond record in either case.
int ReadFacilityProjectStore(const char* name, int unit, bool pageOffsets) {
  char path[MAX_PATH];
  MakeProjectAllFilePath(name, ".Let", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(unit, path, 0) < 0) return -1;
  common::ProjectStoreState& stores = common::Stores();
  const bool wasOpen = stores.projectOpen;
  stores.projectOpen = true;
  const int code = GetProjectDataVersion(unit);
  Ond* ond = common::Module().ond;
  if (ond) ond->project_version_code = code;
  if (code > 0) {
    ReadProjectHeader(unit);
    ReadFieldTable(unit);
    ReadFieldDescriptions(unit);
    if (pageOffsets) ReadFieldPageNumberOffsets(unit);
    if (ond) ond->project_settings_loaded = 0;
    LoadProjectSettingsRecord();
  }
  stores.projectOpen = wasOpen;
  DataBaseUnitClose(unit);
  return code;
}

const char* VersionLabel(int code) { return code >= 0 && code < kLabelCount ? kVersionLabels[code] : kVersionLabels[0]; }

// Comparing 12 bytes covers the whole slot with its NUL, so "V8.10" does not match "V8.10L". An
// unknown or null label gives class 0, which RowColours shows in red.
int VersionClassOfLabel(const char* label) {
  if (!label) return 0;
  for (int i = 0; i < kLabelCount && strcmp(kVersionLabels[i], "!") != 0; ++i)
    if (strncmp(label, kVersionLabels[i], 12) == 0) return kVersionClasses[i];
  return 0;
}

bool IsPlainFacilityName(const char* name) { return name && name[0] != '.' && standin::IsPlainName(name); }

// Keeps the text before the first full stop, at most 32 characters so that the last byte stays
// NUL: "Plant.All" gives "Plant". A null folder or one starting with a full stop gives an empty
// name.
void FacilityNameOfFolder(const char* folder, char (&name)[33]) {
  memset(name, 0, sizeof name);
  if (!folder || folder[0] == '.') return;
  size_t n = 0;
  while (folder[n] && n < 32 && !(n > 0 && folder[n] == '.')) ++n;
  memcpy(name, folder, n);
}

const char* VersionUpgradeNote(int code) {
  if (code == kCurrentCode) return "V10.1";
  // Both codes need this test because their classes are 2 and 4, and the class 1 rule below would
  // give them "-".
  if (code == kLastConvertedCode || code == kToBeConvertedCode) return "-->V10.1";
  if (code <= 0 || code >= kLabelCount) return "!";
  return kVersionClasses[code] == 1 ? "-->V10.1" : "-";
}

// The first matching state decides: selection hides focus, focus hides the placeholder look, and
// these three hide the version class. A difference changes the colours only for class 2 and for
// the classes left to the last two branches, such as 1.
void RowColours(const RowLook& look, COLORREF& back, COLORREF& fore) {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const COLORREF red = RGB(255, 0, 0), black = RGB(0, 0, 0);
  back = window, fore = black;
  if (look.selected) {
    back = RGB(0, 0, 127), fore = RGB(255, 255, 255);
  } else if (look.focused) {
    back = RGB(127, 127, 127), fore = black;
  } else if (look.placeholder) {
    back = RGB(192, 192, 192), fore = red;
  } else if (look.versionClass == 0) {
    back = RGB(255, 230, 230), fore = red;
  } else if (look.versionClass == 2) {
    back = look.difference ? RGB(255, 230, 220) : window, fore = look.difference ? red : black;
  } else if (look.versionClass == 3) {
    back = window, fore = red;
  } else if (look.versionClass == 4) {
    back = RGB(230, 255, 230), fore = red;
  } else if (look.difference) {
    back = RGB(243, 233, 196), fore = RGB(255, 64, 0);
  } else {
    back = RGB(230, 255, 230), fore = RGB(0, 64, 0);
  }
}

}  // namespace common
