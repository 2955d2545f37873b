// The layout of the collected registry into rows and volumes: volume titles (volume 1 when the
// registry has volumes, one at each break of the break list and one when a volume would go above
// `MaxVolumePages`), field rows, section headers and entry rows, handed to a row sink (the volume
// dialog's list, the HTML output) with their list row codes. Without a sink the pass only counts
// the volumes.
#pragma once

#include "registry_entries.h"

namespace planregistry {

// List row codes.
constexpr int kRegistryTitleRow = -4096;
constexpr int kFirstVolumeRow = -2048;
constexpr int kPageLimitVolumeRow = -2049;
constexpr int kBreakVolumeRow = -2050;   // - break index
constexpr int kSectionHeaderRow = -1024; // - kind
constexpr int kPlaceholderRow = 32000;
constexpr int kFittingPlansMarker = 8;   // the common header of layout and mounting plans

class RegistryRowSink {
 public:
  virtual ~RegistryRowSink() = default;
  // The registry title (HeadLine), before everything else.
  virtual void TitleRow() {}
  // A volume title: its row code (kFirstVolumeRow, kPageLimitVolumeRow, kBreakVolumeRow - i).
  virtual void VolumeTitleRow(int code, const char* title) = 0;
  virtual void FieldRow(int field) = 0;
  // A section header: the text and the marker (the entry kind, or kFittingPlansMarker).
  virtual void SectionHeaderRow(const char* text, int marker) = 0;
  // An entry row: its index into the entry list and the running page count after it.
  virtual void EntryRow(int index, const RegistryEntry& entry, int runningPage) = 0;
};

struct RegistryLayoutOptions {
  bool selectionMode = false;  // bit 0 of the project settings' selection byte
};

// Kinds whose plans are listed page by page (with LeptekLapMeret): layout drawings, general
// drawings, and the single-line drawings of the common-plans field 255.
bool IsPerPageRegistryKind(int kind, int field);

// One pass over the entry list (rewound first) with the [PlansLists] settings and the break list:
// the number of volumes (0 when nothing breaks), or 0 when the run flag of the Ond record is cleared
// meanwhile. volumeCount: what a counting pass gave (the titles show it). A break that opens a volume
// leaves no room for the page limit to open another for the same entry.
int LayOutRegistry(int volumeCount, RegistryRowSink* sink, const RegistryLayoutOptions& options = {});

// The count pass, then, unless the run was cancelled, the pass to the sink with the counted
// volumes; the number of volumes.
int LayOutRegistryTo(RegistryRowSink& sink, const RegistryLayoutOptions& options = {});

}  // namespace planregistry
