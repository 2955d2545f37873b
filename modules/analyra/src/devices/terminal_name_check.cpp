#include "devices/terminal_name_check.h"

#include <algorithm>

#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"

namespace analyra {
namespace {

// A terminal carries a connection when either result code, read as a signed byte, is above 0.
bool EntryConnected(const DeviceReferenceItem& item) {
  return static_cast<int8_t>(item.data[0]) > 0 || static_cast<int8_t>(item.data[1]) > 0;
}

}  // namespace

void UseCurrentDeviceReferenceCounts() {
  common::ListFilesState& s = common::ListFiles();
  const DeviceWorkRecord& d = common::CurrentDevice();
  s.referenceGroupCount = std::clamp<int>(d.symbolPartCount, 1, kDeviceReferenceGroups);
  s.referenceItemCount = std::clamp<int>(d.terminalPointCount, 1, kDeviceReferenceItems);
}

int ReportDuplicateTerminalNames_Analyra(int checkOnly, TerminalReportProc report, int device) {
  const uint8_t mode = common::CurrentDevice().terminalNameCheck;
  if (mode & 2) return 0;
  common::DuplicateNameCounts counts;
  bool partsRead = false, pointsRead = false;
  if (!(mode & 1)) {
    counts = [&partsRead, &pointsRead, device](int part, int index) {
      common::ListFilesState& s = common::ListFiles();
      if (part >= 0) {
        if (!partsRead) {
          UseCurrentDeviceReferenceCounts();
          LoadDeviceReferenceLists(device, 1, 0);
          partsRead = true;
        }
        // A part past the groups the load covered is not connected (the list holds nothing there).
        if (!s.referenceGroups || part >= std::clamp(s.referenceGroupCount, 1, kDeviceReferenceGroups) || index < 0 ||
            index >= kDeviceReferenceGroupItems)
          return false;
        return EntryConnected(s.referenceGroups->items[part][index]);
      }
      if (!pointsRead) {
        UseCurrentDeviceReferenceCounts();
        LoadDeviceReferenceLists(device, 0, 1);
        pointsRead = true;
      }
      if (!s.references || index < 0 || index >= kDeviceReferenceItems) return false;
      return EntryConnected(s.references->items[index]);
    };
  }
  const int found = common::ReportDuplicateTerminalNamesWhere(checkOnly, checkOnly ? nullptr : report, counts);
  return checkOnly ? found : 0;
}

}  // namespace analyra
