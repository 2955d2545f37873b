// The potential lists of the potential dialogs: the module's loaded list (LoadedPotencials), the
// filter that chooses its query (a sign record and a filter word), the owner-drawn rows that show
// it, the prefix match that the lists and the number choices share, and the module's last search
// hit (the place the user chose to go to).
//
// A filter word is 0 (by the record's net, else by its id), 512 (by the record's name) or the
// search dialog's flag word, whose All bits widen the AC, DC, bus-wire and unique searches.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"
#include "potentials/potential_model.h"
#include "potential_signs.h"

namespace schemora {

// The search flag word's bits.
enum PotencialSearchBits : int32_t {
  kAcGroupAll = 1,
  kAcSubGroupAll = 2,
  kAcAlfaAll = 4,
  kAcNumberAll = 8,
  kDcGroupAll = 16,
  kDcSubGroupAll = 32,
  kDcNumberAll = 64,
  kBusWireAll = 128,
  kUniqueAll = 256,
  kAllPrefixes = 1024,
};
constexpr int32_t kFilterByNet = 0;
constexpr int32_t kFilterByName = 512;
constexpr int32_t kSearchFlagsAtStart = kAcNumberAll | kDcNumberAll | kAllPrefixes;  // 1096

// The place the user chose: field 1..255 and page 1 or more, else nothing chosen.
struct PotencialSearchHit {
  int32_t field = -1;
  int32_t page = -1;
  double x = 0, y = 0;
  bool chosen() const { return field >= 1 && field <= 255 && page >= 1; }
};
PotencialSearchHit& SearchHit();
void ClearSearchHit();

// The potentials the last LoadPotencialsByFilter loaded; list rows hold indexes into it.
std::vector<Potencial>& LoadedPotencials();

// The query a filter chooses: nothing to load, or the tail and the order of the potential list.
struct PotencialQueryPlan {
  bool load = false;
  SqlCondition tail;
  EntityOrder order = EntityOrder::None;
};
// The choice of LoadPotencialsByFilter: first number (IFIRST) of the current sub-group and name
// of the current alphabetic series as the search panes hold them.
PotencialQueryPlan ChoosePotencialQuery(const PotencialSignRecord& record, int32_t filterWord, int32_t subGroupFirst,
                                        const std::string& seriesName);
// Replaces LoadedPotencials with the filter's potentials: true, or false after a failed query
// (shown over the owner, the list left empty).
bool LoadPotencialsByFilter(HWND owner, PotencialSignRecord record, int32_t filterWord);
// The potentials of a sub-group (of one series when it is 1 or more) by name, for the number
// choices of the sign and search dialogs; empty, after the user was told, when they cannot be read.
std::vector<Potencial> LoadSeriesPotencials(HWND owner, int32_t subGroup, int32_t series);

// true when the potential shows its prefix the way the record does (same side, same field or
// same own text), or neither shows one.
bool PotencialPrefixMatches(const Potencial& potencial, const PotencialSignRecord& record);

// Fills the list view from LoadedPotencials (only the matching prefixes unless allPrefixes); the
// record's own potential gets STATE bit 16 in memory.
void FillPotencialList(HWND list, ListControlDesc* desc, PotencialSignRecord record, bool allPrefixes);
// The colours of a row: placeholder, selected, focused or plain, by the potential's state.
struct PotencialRowColours {
  COLORREF background;
  COLORREF text;
};
PotencialRowColours PotencialListRowColours(bool placeholder, bool selected, bool focused, int32_t state);
// The picture of a row by its state bits 32, 256, 64 (3, 1, 2, else 0).
int PotencialRowPicture(int32_t state);
// The kind column: the texts 1100..1103 for main groups 1..4, " -" for any other.
std::string PotencialKindText(int32_t mainGroup);
// Draws one row of a potential list (WM_DRAWITEM), with the sign picture when withPicture.
void DrawPotencialListRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, bool withPicture);
// The net's name of a potential ("- ? -" without a net, "-Error-" when unreadable), cached.
std::string GetEqualPotencialName(Potencial& potencial);

}  // namespace schemora
