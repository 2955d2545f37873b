// The volume-break list of the registry volume dialog: the layout pass's rows (the registry title,
// volume titles, field rows, section headers and entry rows, each with its list row code), their
// owner drawing, and the break editor that sets or takes away the break a row stands for.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"
#include "registry_layout.h"

namespace planregistry {

constexpr int kVolumeListColumns = 15;

// The 15 column texts of an entry (whatever the column switches say): the place, the title-block
// names and the change entry only in a plan's first row (the change entry not for a mark that begins
// with a byte of 128 or above), the pages ("%i/%i" for a page of a series listed page by page, else
// "%i lap.."), scale and size in its last change row, and the running page.
std::vector<std::string> RegistryEntryCells(const RegistryEntry& entry, int runningPage);

// One row of the list: its row code (registry_layout.h) and text (an entry row: its 15 column
// texts), and for field, section and entry rows the field, kind and sort key they belong to.
struct VolumeListRow {
  int code = kPlaceholderRow;
  std::string text;
  std::vector<std::string> cells;
  int field = 0;
  int kind = -1;
  int sortKey = -1;
};

// The rows of one layout pass, as the list shows them.
class VolumeListRows : public RegistryRowSink {
 public:
  void TitleRow() override;
  void VolumeTitleRow(int code, const char* title) override;
  void FieldRow(int field) override;
  void SectionHeaderRow(const char* text, int marker) override;
  void EntryRow(int index, const RegistryEntry& entry, int runningPage) override;
  std::vector<VolumeListRow> rows;
  // The field row's text.
  std::string (*fieldText)(int field) = nullptr;
};

// The rows laid out with the counted volumes (the count pass first); empty when the run was cancelled.
std::vector<VolumeListRow> LayOutVolumeList(const RegistryLayoutOptions& options = {});

// The list control filled with the rows (item data the row code; the placeholder row for none).
void FillVolumeList(HWND list, ListControlDesc* desc, const std::vector<VolumeListRow>& rows);

// The work of the registry volume dialog's worker on the open field: the registry collected (the
// kept list when it is current), the volumes counted, the rows laid out and the list filled. The
// number of volumes; rows empty when the run was cancelled.
int RefreshVolumeList(HWND list, ListControlDesc* desc, int field, std::vector<VolumeListRow>& rows);

// The colours of a row: selected, focused, the placeholder, volume and registry titles, section
// headers, field rows and entry rows (COLORREF; the entry rows' background the window colour).
struct VolumeRowColours {
  COLORREF background;
  COLORREF text;
};
VolumeRowColours VolumeListRowColours(int code, bool selected, bool focused);
// The owner drawing of a row of the list (only for the descriptor's control).
void DrawVolumeListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc,
                        const std::vector<VolumeListRow>& rows);

// The break editor: the break the row stands for set, or taken away when it is set: a field row's
// break at the start of the field, a section header's at the start of its kind in its field, an
// entry row's on that plan; a volume title opened by a break takes that break away. False for a
// row that stands for no break (the registry title, volume 1, a page-limit volume, the placeholder).
bool ToggleVolumeBreakAtRow(const std::vector<VolumeListRow>& rows, size_t row);

}  // namespace planregistry
