// The registry page's columns and text direction as plain rules of the layout settings: where each
// column begins along the row (the columns shown, in their display order), the table's width, and
// the direction of the page's texts.
#pragma once

#include <array>

#include "libs/planregistry/plans_lists_settings.h"

namespace planora {

struct RegistryColumnLayout {
  std::array<double, planregistry::kRegistryColumns> offset{};  // by column number; -1 not shown
  double width = 0;                                             // the shown columns' widths
};

// The shown columns side by side in display order, each at the sum of the widths before it. A
// display position naming no column (15) is an empty position: no text, no width, no heading.
RegistryColumnLayout LayOutRegistryColumns(const planregistry::PlansListsSettings& settings);

// The direction of the page's texts in degrees: 0 under the GOST layout and for horizontal texts
// ("PageScape" 1), else 90, or -90 with "PageStep" 1.
int RegistryTextDirection(const planregistry::PlansListsSettings& settings, bool gost);

}  // namespace planora
