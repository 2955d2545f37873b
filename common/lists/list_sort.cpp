// Sorting helpers: the two-direction bubble sort, the Hungarian alphabet order and the text
// comparison with numbers.
#include "common/lists/list_sort.h"

#include <string.h>

#include <utility>

namespace {

// The 35 letters of the alphabet in order, small and capital (Windows-1250).
const char kSmallLetters[] =
    "a\xe1"
    "bcde\xe9"
    "fghi\xed"
    "jklmno\xf3\xf6\xf5"
    "pqrstu\xfa\xfc\xfb"
    "vwxyz";
const char kCapitalLetters[] =
    "A\xc1"
    "BCDE\xc9"
    "FGHI\xcd"
    "JKLMNO\xd3\xd6\xd5"
    "PQRSTU\xda\xdc\xdb"
    "VWXYZ";
constexpr size_t kLetters = 35;
static_assert(sizeof kSmallLetters == kLetters + 1 && sizeof kCapitalLetters == kLetters + 1);

// A letter ranks by its place in the alphabet less 256 (so letters come before everything and
// both cases rank alike), any other character by its code.
int Rank(unsigned char c) {
  for (const char* row : {kSmallLetters, kCapitalLetters}) {
    const void* at = memchr(row, c, kLetters);
    if (at) return static_cast<int>(static_cast<const char*>(at) - row) - 256;
  }
  return c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A digit run [begin, end): its leading zeros and its significant digits.
struct DigitRun {
  const char* digits;
  int length;
  int zeros;
};

DigitRun ReadRun(const char* text, int begin, int end) {
  int first = begin;
  while (first < end && text[first] == '0') ++first;
  return DigitRun{text + first, end - first, first - begin};
}

// -1, 0 or 1 as the numbers of two runs compare (any number of digits).
int CompareNumbers(const DigitRun& a, const DigitRun& b) {
  if (a.length != b.length) return a.length < b.length ? -1 : 1;
  int c = memcmp(a.digits, b.digits, static_cast<size_t>(a.length));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

namespace common {
std::vector<int>& SortIndexTable() {
  static std::vector<int> table;
  return table;
}
}  // namespace common

int ShakerSortItems(void* items, int count, int direction, SortCompareCallback compare, SortSwapCallback swap) {
  if (direction != 1 && direction != -1) return -1;
  if (count < 2) return -2;
  if (!compare || !swap) return -1;
  // Only a pair that compares as the opposite of the direction is swapped: a pair of equal items
  // stays, so that equal items cannot keep the passes going. A consistent comparison is sorted
  // within count rounds; the bound also ends the sort for one that is not.
  auto pass = [&](int from, int to, int step) {
    bool swapped = false;
    for (int i = from; i != to; i += step) {
      if (compare(items, i, i + 1) != -direction) continue;
      swap(items, i, i + 1);
      swapped = true;
    }
    return swapped;
  };
  for (int round = 0; round <= count; ++round) {
    if (!pass(0, count - 1, 1)) break;
    if (!pass(count - 2, -1, -1)) break;
  }
  return 0;
}

int CompareAlphabetChars(char a, char b) {
  int ra = Rank(static_cast<unsigned char>(a)), rb = Rank(static_cast<unsigned char>(b));
  return ra == rb ? 0 : ra < rb ? 1 : -1;
}

int CompareTextNumeric(const char* a, const char* b, int length) {
  if (!a || !b) return 2;
  int i = 0, j = 0;
  while (i < length && j < length) {
    char ca = a[i], cb = b[j];
    if (!ca && !cb) break;
    bool digitA = IsDigit(ca), digitB = IsDigit(cb);
    if (digitA && digitB) {
      int endA = i, endB = j;
      while (endA < length && IsDigit(a[endA])) ++endA;
      while (endB < length && IsDigit(b[endB])) ++endB;
      DigitRun runA = ReadRun(a, i, endA), runB = ReadRun(b, j, endB);
      int numbers = CompareNumbers(runA, runB);
      if (numbers != 0) return numbers < 0 ? 1 : -1;
      if (runA.length > 0 && runA.zeros != runB.zeros) return runA.zeros > runB.zeros ? 1 : -1;
      i = endA;
      j = endB;
    } else if (digitB) {
      return -1;
    } else if (digitA) {
      return 1;
    } else {
      int c = CompareAlphabetChars(ca, cb);
      if (c != 0) return c;
      ++i;
      ++j;
    }
  }
  return 2;
}

void SwapSortIndex(void* /*items*/, int i, int j) {
  std::vector<int>& table = common::SortIndexTable();
  int size = static_cast<int>(table.size());
  if (i < 0 || j < 0 || i >= size || j >= size) return;
  std::swap(table[static_cast<size_t>(i)], table[static_cast<size_t>(j)]);
}
