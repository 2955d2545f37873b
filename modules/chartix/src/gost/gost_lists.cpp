// The GOST lists' heads and designation lists.
#include "gost/gost_lists.h"

#include <stddef.h>

#include <set>

namespace chartix {

// The element list: position/designation, name, quantity, note.
const GostHeadColumn kGostElementHeads[kGostElementColumns] = {
    {"\xcf\xee\xe7.", "\xee\xe1\xee\xe7\xed\xe0\xf7."},
    {"\xcd\xe0\xe8\xec\xe5\xed\xee\xe2\xe0\xed\xe8\xe5"},
    {"\xf8\xf2."},
    {"\xcf\xf0\xe8\xec\xe5\xf7\xe0\xed\xe8\xe5"},
};

// The cable list: cable mark, cable type, from/to, cores and cross-section, cores taken, core marking.
const GostHeadColumn kGostCableHeads[kGostCableColumns] = {
    {"\xcc\xe0\xf0\xea\xe0", "\xea\xe0\xe1\xe5\xeb\xff"},
    {"\xd2\xe8\xef", "\xea\xe0\xe1\xe5\xeb\xff"},
    {"\xce\xf2\xea\xf3\xe4\xe0/\xea\xf3\xe4\xe0"},
    {"\xca\xee\xeb-\xe2\xee \xe8", "\xf1\xe5\xf7\xe5\xed\xe8\xe5", "\xe6\xe8\xeb"},
    {"\xca\xee\xeb-\xe2\xe0", "\xe7\xe0\xed\xff\xf2\xfb", "\xf5"},
    {"\xcc\xe0\xf0\xea\xe8\xf0\xee\xe2\xea\xe0 \xe6\xe8\xeb\xfb"},
};

namespace {

// A designation split at its trailing digits; leading zeros of the number stay in the prefix.
struct GostDesignationParts {
  std::string prefix;
  long number = -1;  // -1: no number
};
GostDesignationParts SplitGostDesignation(const std::string& text) {
  size_t digits = text.size();
  while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
  while (digits < text.size() && text[digits] == '0' && digits + 1 < text.size()) ++digits;
  GostDesignationParts parts;
  parts.prefix = text.substr(0, digits);
  if (digits == text.size() || text.size() - digits > 9) {
    parts.prefix = text;
    return parts;
  }
  parts.number = std::stol(text.substr(digits));
  return parts;
}

}  // namespace

std::vector<GostDesignation> CompressDesignationList(const std::vector<std::string>& list) {
  std::vector<GostDesignation> out;
  const std::set<std::string> distinct(list.begin(), list.end());
  const bool compress = distinct.size() == list.size();
  for (size_t i = 0; i < list.size();) {
    size_t end = i + 1;
    if (compress) {
      const GostDesignationParts first = SplitGostDesignation(list[i]);
      if (first.number >= 0) {
        long next = first.number + 1;
        while (end < list.size()) {
          const GostDesignationParts p = SplitGostDesignation(list[end]);
          if (p.number != next || p.prefix != first.prefix) break;
          ++end;
          ++next;
        }
      }
    }
    if (end - i >= 3) {
      out.push_back({list[i] + "...", false});
      out.push_back({list[end - 1], true});
    } else {
      end = i + 1;
      out.push_back({list[i], true});
    }
    i = end;
  }
  if (!out.empty()) out.back().comma = false;
  return out;
}

}  // namespace chartix
