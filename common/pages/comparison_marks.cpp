/*
 * Records which plan pages have a counterpart file in the comparison folder, and paints difference
 * and marker cells as a small picture with text beside it. MarkPagesWithComparisonCopy reads the
 * folder from the start of the designation work block and writes one byte per page further on in
 * the same block. The drawing functions do not look at those bytes, so the caller chooses which
 * cells get a mark. Both share the picture and text helpers, and the marker text is first put
 * together from the names in the plan-marker set.
 */
#include "common/pages/comparison_marks.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/pages/page_manager.h"
#include "common/project/project_paths.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace common {
namespace {

// The designation work block: the comparison folder at its start, one comparison mark per page
// from byte 285 on.
constexpr size_t kComparisonPathSize = 64;
constexpr size_t kComparisonMarks = 285;
constexpr size_t kDesignationWorkBlockSize = 2333;
// 2333 - 285 gives 2048 pages; page 2048 uses byte 2332, the last of the block.
constexpr int kMarkedPages = static_cast<int>(kDesignationWorkBlockSize - kComparisonMarks);

// The plan-marker set: a 6-byte version text, the current marker, then 30 records of 161 bytes
// whose name (64 bytes) comes first.
constexpr size_t kMarkerRecords = 7;
constexpr size_t kMarkerRecordSize = 161;
constexpr size_t kMarkerNameSize = 64;
constexpr int kMarkers = 30;

constexpr int kPictureWidth = 10;
constexpr size_t kMarkerTextLimit = 185;

// The width bounds the scan, so a slot filled to its end without a closing zero is still read
// correctly.
std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

// The comparison copy of a page file: comparison folder + project + ".All\" + field folder + "\E-"
// + the page file's name.
std::string ComparisonCopyPath(const std::string& folder, int page) {
  const Ond* ond = Module().ond;
  std::string project = ond && ond->system_state ? Slot(ond->system_state->project_name, 33) : std::string();
  char fieldFolder[MAX_PATH], pageFolder[MAX_PATH], pageName[MAX_PATH];
  GetFieldFolderName(fieldFolder, 0, 0);
  MakePlanPageFileName(page, pageFolder, pageName);
  std::string base = folder;
  // Folder "D:\Old", project "P1", field folder "F" and page file "3" give "D:\Old\P1.All\F\E-3",
  // with or without a backslash after "Old".
  if (!base.empty() && base.back() != '\\') base += '\\';
  return base + project + ".All\\" + fieldFolder + "\\E-" + pageName;
}

const char* DifferenceText() {
  static char text[32] = "-Elt\xe9r\xe9s van!.....";
  static bool loaded = false;
  // Message 278 is fetched once, on first use; the text then stays the same for the rest of the
  // run.
  if (!loaded) {
    VrSysString(278, text, sizeof text);
    loaded = true;
  }
  return text;
}

// Draws picture `index` of the mark bitmap, centred in the rectangle's height, at its left edge.
void DrawMarkPicture(HDC dc, const RECT& r, int index) {
  const Ond* ond = Module().ond;
  if (!dc || !ond || !ond->page_changed_bitmap) return;
  BITMAP size;
  static_assert(sizeof size == sizeof ond->page_changed_bitmap_size, "the kept size record is a BITMAP");
  memcpy(&size, ond->page_changed_bitmap_size, sizeof size);
  int height = size.bmHeight > 0 ? static_cast<int>(size.bmHeight) : 0;
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return;
  HGDIOBJ old = SelectObject(memory, ond->page_changed_bitmap);
  // A 12-pixel picture in a 20-pixel row starts 4 pixels below its top.
  int top = r.top + ((r.bottom - r.top) - height) / 2;
  // The pictures lie side by side in the bitmap, so picture 1 starts at x = 10.
  BitBlt(dc, r.left, top, kPictureWidth, height, memory, index * kPictureWidth, 0, SRCCOPY);
  // The bitmap is shared and can be selected into only one memory DC at a time, so it is released
  // before the DC goes.
  SelectObject(memory, old);
  DeleteDC(memory);
}

// The text beside the picture, shortened with "..." to the rest of the rectangle.
void DrawTextBesidePicture(HDC dc, const RECT& r, const char* text) {
  RECT rest = {r.left + kPictureWidth + 2, r.top, r.right, r.bottom};
  if (!dc || rest.right <= rest.left) return;
  char buffer[512];
  // A local copy, so DrawTextEllipsis does not get the static buffer of DifferenceText; it holds
  // at most 511 characters.
  snprintf(buffer, sizeof buffer, "%s", text);
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &rest,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

std::string MarkerName(int index) {
  const Ond* ond = Module().ond;
  std::string name;
  if (ond && ond->plan_markers && index >= 0 && index < kMarkers) {
    // Record 2 starts at 7 + 2 * 161 = byte 329.
    const char* record = reinterpret_cast<const char*>(ond->plan_markers) + kMarkerRecords + index * kMarkerRecordSize;
    name = Slot(record, kMarkerNameSize - 1);
  }
  return name.empty() ? std::string("Egyedi") : name;
}

}  // namespace

void BuildMarkerColumnText(int markerMask, int listFlag, char* out, int size) {
  if (!out || size <= 0) return;
  std::string names;
  bool cut = false;
  auto add = [&](int index) {
    if (cut) return;
    // Tested before a name is added, so the last name may run past the limit, and the dots appear
    // only when another marker follows.
    if (names.size() > kMarkerTextLimit) {
      names += ", ...";
      cut = true;
      return;
    }
    if (!names.empty()) names += ", ";
    names += "\"" + MarkerName(index) + "\"";
  };
  // Bits 0 and 2 both stand for marker 0, bits 1 and 3 for marker 1; a mask of 0x6 lists both,
  // each once.
  if (markerMask & 0x5) add(0);
  if (markerMask & 0xA) add(1);
  if (RewindMarkeredList(markerMask)) {
    // The walk gives each further marker once; the bound keeps a walk that does not end finite.
    int index = 0;
    for (int step = 0; step < kMarkers && !cut && NextMarkeredList(&index); ++step)
      if (index >= 0 && index < kMarkers) add(index);
  }
  std::string text = listFlag && !names.empty() ? " [" + names + "]" : names;
  snprintf(out, static_cast<size_t>(size), "%s", text.c_str());
}

std::string ComparisonFolder() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->designation_work_block) return std::string();
  return Slot(static_cast<const char*>(ond->designation_work_block), kComparisonPathSize);
}

}  // namespace common

void MarkPagesWithComparisonCopy(void) {
  Ond* ond = common::Module().ond;
  // When IsDiffrent(4) gives 0, the marks of an earlier call stay as they are.
  if (!ond || !ond->designation_work_block || !IsDiffrent(4)) return;
  auto* block = static_cast<uint8_t*>(ond->designation_work_block);
  std::string folder = common::Slot(reinterpret_cast<const char*>(block), common::kComparisonPathSize);
  int count = common::Pages().pageCount;
  if (count > common::kMarkedPages) count = common::kMarkedPages;
  for (int page = 1; page <= count; ++page) {
    bool copy = false;
    // Without a folder each page's mark is cleared, with no file lookup.
    if (!folder.empty()) {
      std::string path = common::ComparisonCopyPath(folder, page);
      DWORD attributes = GetFileAttributesA(path.c_str());
      copy = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    block[common::kComparisonMarks + page - 1] = copy ? 1 : 0;
  }
}

void DrawDifferenceMarkText(HDC dc, const RECT* rect) {
  if (!dc || !rect) return;
  common::DrawMarkPicture(dc, *rect, 0);
  common::DrawTextBesidePicture(dc, *rect, common::DifferenceText());
}

void DrawMarkerColumnText(HDC dc, const RECT* rect, int markerMask, int listFlag) {
  if (!dc || !rect) return;
  common::DrawMarkPicture(dc, *rect, 1);
  // Large enough for the longest text: 185 characters, one more quoted name (2 + 65), ", ..." (5)
  // and the brackets (3) make 260.
  char text[300];
  common::BuildMarkerColumnText(markerMask, listFlag, text, sizeof text);
  common::DrawTextBesidePicture(dc, *rect, text);
}
