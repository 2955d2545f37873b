// What the main dialog decides without a window: the radio button of a page scope, the tick of
// 32107, whether the current plan kind has a current page and whether text translation is on.
#pragma once

#include "core/docuvane_state.h"

struct ApplDllVezMu;
struct PlanStateRecord;

namespace docuvane {

constexpr int kScopeCurrentPage = 23001;
constexpr int kScopeCurrentField = 23002;
constexpr int kScopeAllFields = 23003;
constexpr int kShowPages = 29005;
constexpr int kOneJob = 29006;
constexpr int kJobPerField = 32107;
constexpr int kPrinterSetup = 1011;
constexpr int kPrintSettings = 29002;

// 0 → 23001, 1 → 23002, any other value → 23003.
int ScopeButton(int scope);
// 32107 shows ticked only while both options are set.
bool JobPerFieldTicked(const PrintStateRecord& print);
// The current plan kind's current-page entry is above 0 (kind 12: both of its entries); kinds
// without an entry have none.
bool HasCurrentPage(const PlanStateRecord* plan);
// The first int of the host's text-translation settings is non-zero.
bool TranslationOn(const ApplDllVezMu* host);

}  // namespace docuvane
