// The table of contents of the device sheets.
#include "devicesheets/device_contents.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

#include "base/listora_module.h"
#include "cells/cell_layout.h"
#include "cells/list_page_frame.h"
#include "common/base/drawing_records.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "graphiclists/graphic_lists.h"
#include "records/appl_dll_vez_mu.h"
#include "store/list_state.h"
#include "textlists/list_texts.h"
#include "walkers/list_walk_state.h"

namespace listora {
namespace {

// Collects one line per drawn device sheet in a temporary file and draws those lines as contents
// pages once the sheets are done. ContextLine and ReadContextRows are the two ends of one format,
// so field order, separators and length limits have to change together. One shared handle carries
// the file through its life: OpenContextFile opens it for writing, WriteContextLine appends,
// DrawDeviceContents reopens it for reading, and CloseContextFile releases it. With the contents
// option off or no file open, nothing is written or drawn.
constexpr int kContentsProgressText = 187;
constexpr double kContentsRow = 3.5;
constexpr double kContentsRowTop = 24;
constexpr double kHeadingLine = 20;
constexpr double kLineLength = 395;
// Reading limits in the order of the written fields. Fields within them add up to 214 characters,
// and with "Type:" and nine "# " the line has 237, below the 254 that ContextLine leaves before CR
// LF.
constexpr size_t kFieldLimits[9] = {36, 36, 36, 3, 20, 20, 20, 36, 7};
const double kContentsColumns[9] = {0, 62, 124, 186, 198, 238, 278, 318, 383};
const int kHeadingTexts[9] = {43, 44, 45, 46, 47, 48, 49, 50, 179};

struct ContextFile {
  HANDLE handle = INVALID_HANDLE_VALUE;
};
ContextFile& Context() {
  static ContextFile file;
  return file;
}

bool ContentsOn() { return Cells().values.keszulekCells.contentsTable != 0; }

std::string ContextPath() {
  const ApplDllVezMu* host = Host();
  const std::string folder = host ? FieldText(host->work_folder, sizeof host->work_folder) : std::string("C:\\");
  // Joined without a separator, so the host's folder has to end in a backslash as the fallback
  // does.
  return folder + "Context.Tmp";
}

std::string HashMarked(const std::string& text) {
  std::string out = text;
  std::replace(out.begin(), out.end(), '#', kContextHashMark);
  return out;
}

}  // namespace

std::string ContextLine(const std::string fields[9]) {
  std::string line = "Type:";
  for (int i = 0; i < 9; ++i) line += "# " + HashMarked(fields[i]);
  if (line.size() > kContextLineLimit - 2) line.resize(kContextLineLimit - 2);
  return line + "\r\n";
}

int ContextReader::Byte() {
  if (at_ >= size_) {
    // Once set, ended_ keeps the source from being called again; callers may go on asking and get
    // 0.
    if (ended_) return 0;
    size_ = source_ ? source_(buffer_, sizeof buffer_) : 0;
    at_ = 0;
    if (size_ == 0 || size_ > sizeof buffer_) {
      ended_ = true;
      size_ = 0;
      return 0;
    }
  }
  // Without the unsigned cast, accented letters would become negative and end a field as if they
  // were control characters.
  return static_cast<unsigned char>(buffer_[at_++]);
}

int ContextReader::Field(std::string* field, size_t length, char separator) {
  field->clear();
  int c = Byte();
  while (c != 0 && c <= ' ' && c != static_cast<unsigned char>(separator)) c = Byte();
  // The separator is tested before blanks are skipped because the last field's separator, CR, is
  // itself a control character. An empty last field would otherwise run into the next line. The LF
  // left behind is skipped by the next call.
  if (c == 0 || c == static_cast<unsigned char>(separator)) return c;
  while (c != 0 && c != static_cast<unsigned char>(separator) && c >= ' ' && field->size() < length) {
    field->push_back(static_cast<char>(c));
    c = Byte();
  }
  // A field cut at its length reads on to its end.
  while (c != 0 && c != static_cast<unsigned char>(separator) && c >= ' ') c = Byte();
  while (!field->empty() && field->back() == ' ') field->pop_back();
  return c;
}

std::vector<ContextRow> ReadContextRows(ContextReader& reader) {
  std::vector<ContextRow> rows;
  std::string field;
  for (;;) {
    const int c = reader.Field(&field, 36, '#');
    if (c == 0 && field.empty()) break;
    // Anything ahead of a "Type:" mark is passed over up to the next "#", so reading picks up
    // again at the following mark.
    if (field != "Type:") {
      if (c == 0) break;
      continue;
    }
    ContextRow row;
    bool whole = true;
    for (int i = 0; i < 9; ++i) {
      const int last = reader.Field(&row.fields[i], kFieldLimits[i], i == 8 ? '\r' : '#');
      // The ninth field may end with the file, since its text is complete without the CR; an end
      // before that drops the row.
      if (last == 0 && i < 8) {
        whole = false;
        break;
      }
    }
    if (!whole) break;
    rows.push_back(row);
  }
  return rows;
}

std::string ContextFieldText(const std::string& field) {
  std::string out = field;
  std::replace(out.begin(), out.end(), kContextHashMark, '#');
  return out;
}

}  // namespace listora

using namespace listora;

int OpenContextFile(void) {
  if (!ContentsOn()) return 0;
  CloseContextFile();
  ContextFile& f = Context();
  f.handle = CreateFileA(ContextPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  return f.handle == INVALID_HANDLE_VALUE ? 1 : 0;
}

void WriteContextLine(void) {
  ListLineInput& in = LineInput();
  ContextFile& f = Context();
  if (ContentsOn() && f.handle != INVALID_HANDLE_VALUE && ListRunGoesOn()) {
    std::string fields[9];
    if (in.isNew[0]) fields[0] = FieldText(in.names[0], sizeof in.names[0]);
    if (in.isNew[1]) fields[1] = FieldText(in.names[1], sizeof in.names[1]);
    if (in.isNew[2]) {
      fields[2] = FieldText(in.names[2], sizeof in.names[2]);
      fields[3] = FieldText(in.designationCode, sizeof in.designationCode);
      for (int a = 0; a < 3; ++a) fields[4 + a] = FieldText(in.attributes[a], sizeof in.attributes[a]);
    }
    fields[7] = FieldText(in.names[3], sizeof in.names[3]);
    // The page is taken at the moment of the call, so the line has to be written before the
    // sheet's sections move on to further pages.
    fields[8] = FormatNumber("%i.", common::CurrentPlanPage());
    const std::string line = ContextLine(fields);
    DWORD written = 0;
    WriteFile(f.handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }
  // Cleared even when no line was written. A group's name thus appears with the first type below
  // it and stays empty for the following ones until the walk sets the flag again.
  for (int level = 0; level < 4; ++level) in.isNew[level] = false;
}

void CloseContextFile(void) {
  ContextFile& f = Context();
  if (f.handle != INVALID_HANDLE_VALUE) CloseHandle(f.handle);
  f.handle = INVALID_HANDLE_VALUE;
}

void DrawDeviceContents(void) {
  ContextFile& f = Context();
  if (!ContentsOn() || f.handle == INVALID_HANDLE_VALUE || !ListRunGoesOn()) return;
  SetProgressItemText(ModuleText(kContentsProgressText, "K\xe9sz\xfcl\xe9k tartalomjegyz\xe9k").c_str());
  // Closing the writing handle and opening anew puts the reading position at the start of the
  // file. The new handle stays in the shared slot, for the caller's CloseContextFile.
  CloseContextFile();
  f.handle = CreateFileA(ContextPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (f.handle == INVALID_HANDLE_VALUE) return;
  HANDLE handle = f.handle;
  ContextReader reader([handle](char* buffer, size_t size) -> size_t {
    DWORD got = 0;
    if (!ReadFile(handle, buffer, static_cast<DWORD>(size), &got, nullptr)) return 0;
    return got;
  });
  const std::vector<ContextRow> rows = ReadContextRows(reader);
  const ListPageFrame& frame = CurrentListPageFrame();
  CellPlacement& p = Placement();
  bool first = true, firstPage = true;
  for (const ContextRow& row : rows) {
    if (!ListRunGoesOn()) break;
    // The first row asks for the whole available height to get a page of its own; later rows ask
    // for 3.5.
    const int placed = PlaceListCell(first ? p.availableHeight : kContentsRow, frame.width);
    first = false;
    if (!ListRunGoesOn()) break;
    const double left = frame.left;
    if (placed == 2) {
      const double line = ListPageTop() - kHeadingLine;
      const LineStyleData style = {0, 1, 0};
      AddPolylinePoint(&style, left, line);
      AddPolylinePoint(nullptr, left + kLineLength, line);
      DrawPolylineAt(0, 0);
      for (int i = 0; i < 9; ++i) DrawListText(2, left + kContentsColumns[i], line + 5, ListText(kHeadingTexts[i]));
      if (firstPage) {
        DrawListText(7, left + 150, line + 15, ListText(52));
        AppendPageTitleText(ListText(52));
      }
      firstPage = false;
      // Replaces the full height requested for the first row, so that the next row follows 3.5
      // lower. The first row's texts stand 24 below the page top, 4 under the heading line.
      p.rowHeight = kContentsRow;
      p.rowTop = kContentsRowTop;
    }
    const double y = ListPageTop() - p.rowTop;
    const bool device = !row.fields[2].empty();
    for (int i = 0; i < 9; ++i) {
      // Group names are left out where they repeat, and the five device columns go by the device
      // name alone; type and page are drawn in each row.
      if (i < 2 && row.fields[i].empty()) continue;
      if (i >= 2 && i <= 6 && !device) continue;
      DrawListText(3, left + kContentsColumns[i], y, ContextFieldText(row.fields[i]).c_str());
    }
  }
}
