// The print selection of a list kind, segment 5 of its element in the list page store, as the list
// printing dialog reads it: any bytes (at most 270 taken) with the kind's page count from the
// input's first two bytes (0..4095, beyond the record's 2080 too); the record must hold a count
// of 0..2080, no selected page at or above it, a selected count that is the bits below it and the
// state that goes with them, also after the dialog's all, none, invert and a count change.
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fuzz_support.h"
#include "libs/pageoutput/page_selection.h"
#include "printing/list_print_selection.h"

namespace {

using listora::ListPrintSelection;

void Check(const ListPrintSelection& r) {
  const int count = r.head.pageCount;
  if (count < 0 || count > listora::kListSelectionCapacity) abort();
  int selected = 0;
  for (int page = 0; page < listora::kListSelectionCapacity; ++page) {
    const int on = pageoutput::IsPageSelected(page, r);
    if (page >= count && on) abort();
    selected += on;
  }
  if (selected != r.head.selectedCount) abort();
  if (r.head.state != pageoutput::SelectionStateOf(count, selected)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int pages = 0;
  if (size >= 2) {
    pages = (data[0] | (data[1] << 8)) & 0x0fff;
    data += 2;
    size -= 2;
  }
  ListPrintSelection r;
  listora::ReadListPrintSelection(data, size, pages, r);
  Check(r);
  ListPrintSelection copy = r;
  listora::SetListSelectionState(pageoutput::kSelectionAll, copy);
  Check(copy);
  listora::SetListSelectionCount(copy, pages / 2);
  Check(copy);
  pageoutput::InvertPageSelection(r);
  Check(r);
  listora::SetListSelectionCount(r, pages + 7);
  Check(r);
  listora::SetListSelectionState(pageoutput::kSelectionNone, r);
  Check(r);
  return 0;
}

// Records as the dialog writes them: none of 40 pages, pages 1 and 33 of 40, all of 5; and one
// that claims more pages than it holds.
void WriteSeeds(fuzz::Seeds& seeds) {
  auto add = [&seeds](const char* name, int pages, const ListPrintSelection& r) {
    std::string bytes(2, '\0');
    bytes[0] = static_cast<char>(pages & 0xff);
    bytes[1] = static_cast<char>(pages >> 8);
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    seeds.push_back({name, bytes});
  };
  ListPrintSelection r;
  listora::ReadListPrintSelection(nullptr, 0, 40, r);
  add("none_of_40.sel", 40, r);
  pageoutput::SetPageSelected(0, true, r);
  pageoutput::SetPageSelected(32, true, r);
  add("pages_1_and_33.sel", 40, r);
  listora::ReadListPrintSelection(nullptr, 0, 5, r);
  listora::SetListSelectionState(pageoutput::kSelectionAll, r);
  add("all_of_5_grown.sel", 7, r);
  r.head.pageCount = 9000;
  r.head.selectedCount = -3;
  r.head.state = 9;
  memset(r.bits, 0xff, sizeof r.bits);
  add("beyond_the_record.sel", 3000, r);
}
