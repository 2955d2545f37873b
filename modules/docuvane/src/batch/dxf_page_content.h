// The documentation module's page callback of the DXF conversion: what the page adds to its own
// records, in both passes of the writer.
#pragma once

namespace docuvane {

// Circuit pages (plan kind 2): the place area borders, the cell symbols and the wires of the
// logical grid through the sheet output hooks, which point at the DXF routines for that time and
// at the screen routines again afterwards; single-line and overview pages (kinds 1 and 6): the
// line elements' labels through the DXF text routine. Every page of a plan kind: its title block
// at the page's scale.
void DxfPageContent();

}  // namespace docuvane
