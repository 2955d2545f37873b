// The highlight of what the host collected in its modification list (the block move's selection
// shows the records it took with it).
#pragma once

namespace linova {

// Every entry of the host's modification list drawn highlighted; the host's rubber-redraw slot is
// cleared afterwards. Nothing while the list is empty.
void HighlightModifiedElements();

}  // namespace linova
