// The GOST lists' heads (Windows-1251 texts, the code page of the host's Cyrillic text records) and
// the designation lists of the element list: runs of consecutive numbers of one prefix shortened to
// their first and last member.
#pragma once

#include <string>
#include <vector>

namespace chartix {

// Up to three head lines of a column, top to bottom (null ends a column's lines).
struct GostHeadColumn {
  const char* lines[3];
};
constexpr int kGostElementColumns = 4;
constexpr int kGostCableColumns = 6;
extern const GostHeadColumn kGostElementHeads[kGostElementColumns];
extern const GostHeadColumn kGostCableHeads[kGostCableColumns];
// The default column widths (the last column takes the rest of the 185-mm table).
constexpr double kGostTableWidth = 185;
constexpr double kGostElementWidths[kGostElementColumns] = {20, 110, 10, 45};
constexpr double kGostCableWidths[kGostCableColumns] = {20, 26, 48, 18, 18, 55};

// One entry of a designation list as the designation column writes it: its text ("R1..." for the
// first member of a run, whose last member follows at once) and whether "," follows it.
struct GostDesignation {
  std::string text;
  bool comma = false;
};
// The list shortened: in list order, a run of three or more designations of one prefix whose
// numbers (the digits at the end) follow one another becomes "first..." and the last; shorter runs
// and designations without a number stay single. With two equal designations the list stays as it
// is. Every entry but a run's first and the list's last is followed by ",".
std::vector<GostDesignation> CompressDesignationList(const std::vector<std::string>& list);

}  // namespace chartix
