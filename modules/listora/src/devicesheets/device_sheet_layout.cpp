// The sizes and splits of the device sheets, without a page.
#include <math.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "devicesheets/device_sheets.h"

namespace listora {
namespace {

// Computes the sizes, row splits and text splits of a device sheet from plain numbers and strings,
// without touching a page or a database. The sheet code first turns the page width into section
// slots, then parts, box points and single-line symbols into rows, and sums their heights before
// anything is placed. Measuring and drawing both rely on these results, so a changed constant here
// needs its counterpart in the drawing code changed too.
constexpr double kSheetHeaderHeight = 25;
constexpr double kNominalRow = 5;
constexpr double kHeaderLine = 4;
constexpr double kSectionGap = 5 + 3;  // the left margin of the header column and the gap after it
constexpr double kSingleLineSlot = 40;
constexpr double kLargestPartWidth = 100000;

}  // namespace

double DeviceHeaderWidth(bool identifier) { return identifier ? 120 : 110; }

// Whole slots that fit beside the header column, 7 for a room of 7.9. A width too small or not
// finite gives 1, and the upper bound keeps the conversion within int.
int DeviceSectionSlots(double usableWidth, double headerWidth) {
  const double room = (usableWidth - kSectionGap - headerWidth) / kDeviceSlot;
  return room >= 1 && isfinite(room) ? static_cast<int>(std::min(room, kLargestPartWidth)) : 1;
}

double DeviceSheetHeight(int nominals, bool terminalProperty, bool identifier, double sections) {
  // Three nominal records with the property and identifier lines give 25 + 15 + 4 + 4 = 48;
  // sections 90 high would raise the sheet to 90.
  double h = kSheetHeaderHeight + kNominalRow * std::max(0, nominals);
  if (terminalProperty) h += kHeaderLine;
  if (identifier) h += kHeaderLine;
  return std::max(h, sections);
}

int SymbolPartSlots(int points, double frameWidth) {
  double width = std::max(kDeviceSlot * std::max(0, points), isfinite(frameWidth) ? frameWidth : 0);
  if (points <= 0 && !(frameWidth > 0)) width += kDeviceSlot;
  // A frame wider than any page still takes a whole row (and no more slots than an int holds).
  width = std::min(width, kLargestPartWidth);
  // The small subtraction keeps a frame exactly three slots wide at 3 when the division comes out
  // a hair above it.
  return std::max(1, static_cast<int>(ceil(width / kDeviceSlot - 1e-9)));
}

std::vector<SymbolSectionRow> SplitSymbolSection(const std::vector<int>& partSlots, int boxPoints, bool marker,
                                                 int availableSlots) {
  std::vector<SymbolSectionRow> rows;
  const int room = std::max(1, availableSlots);
  const int parts = static_cast<int>(partSlots.size());
  for (int first = 0; first < parts;) {
    // The extra slot is the empty one DrawPartRow leaves at the row's left. The first part is
    // taken whatever its width, so the loop always advances. With parts of 3, 4 and 5 slots and
    // room for 9, the rows are parts 0 to 1 with 8 slots and part 2 with 6.
    int last = first, slots = partSlots[static_cast<size_t>(first)] + 1;
    while (last + 1 < parts && slots + partSlots[static_cast<size_t>(last + 1)] <= room) {
      ++last;
      slots += partSlots[static_cast<size_t>(last)];
    }
    rows.push_back({kPartRow, first, last, slots});
    first = last + 1;
  }
  if (boxPoints > 0 && marker) rows.push_back({kMarkerRow, 0, 0, 1});
  // Twelve points with room for 9 give rows 0 to 8 and 9 to 11. The lead slot is not counted here;
  // DrawBoxPointRow adds it.
  for (int first = 0; first < boxPoints; first += room) {
    const int last = std::min(boxPoints, first + room) - 1;
    rows.push_back({kBoxPointRow, first, last, last - first + 1});
  }
  return rows;
}

int SingleLineSymbolsPerRow(int slots) {
  return std::max(1, static_cast<int>(std::max(1, slots) * kDeviceSlot / kSingleLineSlot));
}

int SingleLineRows(int symbols, int slots) {
  if (symbols <= 0) return 0;
  const int perRow = SingleLineSymbolsPerRow(slots);
  // Rounds up: 7 symbols at 3 per row need (7 + 2) / 3 = 3 rows.
  return (symbols + perRow - 1) / perRow;
}

std::vector<int> SortedPointOrder(const std::vector<std::string>& names) {
  std::vector<int> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&names](int a, int b) {
    const std::string& x = names[static_cast<size_t>(a)];
    const std::string& y = names[static_cast<size_t>(b)];
    // Unnamed points go last. Names compare byte by byte, so "P10" comes before "P2", and equal
    // names keep their stored order.
    if (x.empty() != y.empty()) return y.empty();
    return x < y;
  });
  return order;
}

std::vector<std::string> SplitLongText(const std::string& text, double maxLength,
                                       const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> parts;
  std::string rest = text.substr(0, std::min<size_t>(text.size(), 72));
  while (!rest.empty() && parts.size() < 2) {
    size_t cut = rest.size();
    if (measure(rest) > maxLength) {
      // The longest run up to a blank that fits, else as many characters as fit (one at least).
      size_t fit = 1;
      while (fit < rest.size() && measure(rest.substr(0, fit + 1)) <= maxLength) ++fit;
      // A blank right after the fitting characters counts too. At one unit per character and a
      // limit of 10, "MOTOR STARTER K1" splits into "MOTOR" and "STARTER K1". Text left after the
      // second part is dropped.
      const size_t blank = rest.rfind(' ', fit);
      cut = blank != std::string::npos && blank > 0 ? blank : fit;
    }
    std::string part = rest.substr(0, cut);
    while (!part.empty() && part.back() == ' ') part.pop_back();
    parts.push_back(part);
    rest = rest.substr(cut);
    while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
  }
  return parts;
}

std::string ArrangementSourceText(int reference) {
  if (reference >= 1 && reference <= 2048) return "T\xedpushoz:";
  if ((reference >= 5001 && reference <= 7048) || (reference >= 10001 && reference <= 12048)) return "Adathoz:";
  if (reference == 5000) return "<T\xedpushoz szerkeszett elrendez\xe9si k\xe9p>";
  if (reference == 10000) return "<N\xe9vleges adathoz szerkeszett elrendez\xe9si k\xe9p>";
  return "<--- Hiba!!! --->";
}

// Removes the range offset, so 5003 and 10003 both mean symbol 3. For 5000 and 10000 the result is
// 0, which tells the caller to look for an own drawing instead of a symbol.
int ArrangementSymbolOf(int reference) {
  if (reference >= 1 && reference <= 2048) return reference;
  if (reference >= 5001 && reference <= 7048) return reference - 5000;
  if (reference >= 10001 && reference <= 12048) return reference - 10000;
  return 0;
}

}  // namespace listora
