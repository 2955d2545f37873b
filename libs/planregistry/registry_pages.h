// The registry's own pages (plan kind 16) as the current plan of a module: the page source in the
// field store and the page the plan state remembers for the kind.
#pragma once

namespace planregistry {

constexpr int kRegistryPlanKind = 16;

// Plan kind 16 becomes the plan state's plan with its remembered page (at least 1) current, a
// change of either marking the plan state changed; its pages, counts, stamp data and titles are
// read from the field store (level 0, element 7).
void SelectRegistryPageSource();
// The module's start of the registry pages: the field descriptions of the project store read, the
// registry pages made current, and the host's page-state word cleared while the project may not
// be written (no database work). 0 done, 1 failed.
int InitRegistryPageWork();

}  // namespace planregistry
