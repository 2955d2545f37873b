// The page-link jump of the element tool: while the cursor rests on a page connection element or on
// the reference cell at the end of a bus wire, an arrow cursor shows the way to the linked cell;
// the jump opens the linked page, in another field if the link leads there, and puts the cursor on
// the linked cell. The target is the page connection state's jump target (field, page, the cell's
// point and the pointer point it was found at), valid until the next evaluation.
#pragma once

namespace schemora {

// Evaluates the cell under the rubber-band point: the arrow cursor (or none) as the point-input
// cursor and, for a usable link, the target and the host's target-shown flag 0x40000.
void UpdatePageLinkCursor();

// The target's page made current, the target field opened first when it is another one (the
// plan state and the current page saved, the field's plan data loaded): 1 on the target page, 0
// without a target or when the target field cannot be opened (the old field open again and the
// picked point put back as the host's current point).
int OpenFoundPage();
// OpenFoundPage for page p of field f as the target, the host's current point kept as the picked
// point (the potential search's jump to a hit of another field).
int OpenFieldPage(int field, int page);
// OpenFoundPage, then the target point as the host's current point and the module's jump cell,
// and the mouse cursor on it: 1 after the jump, else 0.
int GoToFoundPage();

}  // namespace schemora
