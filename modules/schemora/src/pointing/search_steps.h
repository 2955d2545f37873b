// What the pointing commands call of the searches, which stand above them (declared here instead
// of included, as the frame does for its features).
#pragma once

namespace schemora {

// The page-link jump's target page opened (search/page_link_jump.h): 1 on it, else 0.
int OpenFoundPage();
// The same with the host's point, the jump cell and the mouse cursor put on the target cell.
int GoToFoundPage();

}  // namespace schemora
