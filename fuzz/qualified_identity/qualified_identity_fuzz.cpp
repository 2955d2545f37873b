// The identity of a manufacturer database as the identity and version dialogs read it: the input
// is the header element of the store (fuzz::ParseElementInput: segment 1 the identity record, 2 the
// version list, 3 the owner code), written behind the certification marker into a fresh store and
// read through the central library; the version list is read by the record's count (which may
// claim more entries than are stored), and every cell of the list, the version number and the new
// version's rule are taken from texts that need not end within their fields.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "fuzz_support.h"
#include "libs/datascope/qualified_versions.h"

namespace {

constexpr int kUnit = 23;
const short kLevelSizes[] = {1, 16, 0};
constexpr int kMarkerSegment = 6, kOwnerSegment = 7, kIdentitySegment = 8, kVersionSegment = 11;
// The rows of the list a dialog would draw; a count above them is read but not walked.
constexpr int kRowsWalked = 300;

void WriteStore(const fuzz::ElementInput& element) {
  static const char kMarker[36] = QUALIFIED_CERTIFICATION_MARKER;
  DataBaseSetSegmens(kUnit, 0, 1, 15);
  DataBaseSegmensWrite(kUnit, 0, 1, kMarkerSegment, kMarker, sizeof kMarker);
  const int segments[3] = {kIdentitySegment, kVersionSegment, kOwnerSegment};
  for (size_t i = 0; i < element.segments.size() && i < 3; ++i) {
    std::string bytes = element.segments[i];
    // The record's tag as the system writes it, so that the reading goes on to its texts.
    if (i == 0 && bytes.size() >= 6) memcpy(&bytes[0], QUALIFIED_RECORD_VERSION, 6);
    DataBaseSegmensWrite(kUnit, 0, 1, segments[i], bytes.data(), static_cast<int>(bytes.size()));
  }
}

void ReadAsTheDialogsDo() {
  datascope::IdentityRecord record;
  char owner[8] = {0};
  if (LoadQualifiedDataBase_ManufacturerData(nullptr, kUnit, owner, reinterpret_cast<QualifiedDataSheet*>(&record)) != 0)
    return;
  std::string shown = datascope::FieldText(record.makerName, sizeof record.makerName) +
                      datascope::FieldText(record.description, sizeof record.description) +
                      datascope::VersionNumberText(record.versionCount);
  std::vector<datascope::VersionEntry> versions;
  const bool list = datascope::LoadIdentityVersions(kUnit, record.versionCount, &versions);
  const std::vector<datascope::VersionEntry>* shownList = list ? &versions : nullptr;
  const int rows = list ? static_cast<int>(versions.size()) : 1;
  for (int row = 0; row < rows && row < kRowsWalked; ++row)
    for (int column = 0; column < 4; ++column) shown += datascope::VersionCellText(shownList, row, column);
  const datascope::VersionEntry* last = versions.empty() ? nullptr : &versions.back();
  datascope::CheckNewVersion(record.description, sizeof record.description, "2024.02.12.", last ? last->dateText : nullptr,
                             last ? sizeof last->dateText : 0, record.dateText, sizeof record.dateText);
  if (shown.size() > 1u << 24) __builtin_trap();  // every text is bounded by its field
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("ZarvoWin32/Tmp");
  fuzz::RemoveFile("ZarvoWin32/Tmp/Identity.Msf");
  if (DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Tmp\\Identity.Msf", kLevelSizes) != 0) return 0;
  WriteStore(fuzz::ParseElementInput(data, size));
  ReadAsTheDialogsDo();
  DataBaseUnitClose(kUnit);
  return 0;
}

// A manufacturer database's identity with three recorded versions, and one whose count claims
// five while three are stored and whose texts fill their fields.
void WriteSeeds(fuzz::Seeds& seeds) {
  datascope::IdentityRecord record;
  memset(&record, 0, sizeof record);
  memcpy(record.tag, "V10.0", 6);
  strcpy(record.makerName, "Acme");
  strcpy(record.dateText, "2024.02.10.");
  strcpy(record.description, "<Az adatb\xe1zis legfrissebb utols\xf3 v\xe1ltozata>");
  record.versionCount = 3;
  std::vector<datascope::VersionEntry> versions(3);
  memset(versions.data(), 0, versions.size() * sizeof(datascope::VersionEntry));
  for (int i = 0; i < 3; ++i) {
    snprintf(versions[i].dateText, sizeof versions[i].dateText, "2024.02.%02i.", i + 1);
    snprintf(versions[i].description, sizeof versions[i].description, "Version %i of the cables", i);
    strcpy(versions[i].service, "Service desk");
  }
  auto seed = [&](const char* name) {
    fuzz::ElementInput element;
    element.name = "CableData for Brinvexo STROVAN V100";
    element.segments.push_back(std::string(reinterpret_cast<const char*>(&record), sizeof record));
    element.segments.push_back(std::string(reinterpret_cast<const char*>(versions.data()),
                                           versions.size() * sizeof(datascope::VersionEntry)));
    element.segments.push_back(std::string("ABC123\0", 7));
    seeds.push_back({name, fuzz::ElementInputBytes(element)});
  };
  seed("three_versions.bin");
  record.versionCount = 5;
  memset(record.makerName, 'M', sizeof record.makerName);
  memset(record.description, 'd', sizeof record.description);
  memset(versions[2].service, 's', sizeof versions[2].service);
  seed("count_above_entries.bin");
}
