// The terminal links between strips, completed once every strip is arranged: a link into another
// strip takes the slot number of its target when the target links back.
#pragma once

namespace analyra {

// For every planned, used place and each of its strips in use: the cross-strip links of the strip
// completed. Returns early when the run is stopped or the second strip buffer cannot be had.
void FinishTerminalLinks();
// The cross-strip links of the loaded strip (place, strip), with the other strips read into the
// second buffer (`ForgetLinkedStrip` writes it back when it changed).
void ResolveCrossStripLinks(int place, int strip);
void ForgetLinkedStrip();

}  // namespace analyra
