// The terminal links between strips, completed once every strip is arranged: a link into another
// strip takes the slot number of its target when the target links back; then, as the project asks,
// bus wires are carried along links and bridge chains into terminals without one, and linked
// terminals on different bus wires are reported.
#pragma once

#include <string>

namespace analyra {

// For every planned, used place and each of its strips in use: the cross-strip links of the strip
// completed. Returns early when the run is stopped or the second strip buffer cannot be had.
void FinishTerminalLinks();
// The cross-strip links of the loaded strip (place, strip), with the other strips read into the
// second buffer (`ForgetLinkedStrip` writes it back when it changed).
void ResolveCrossStripLinks(int place, int strip);
void ForgetLinkedStrip();

constexpr int kMessageLinkedBusWiresDiffer = 672;
constexpr int kMessageCarriedBusWireMeetsText = 490;
constexpr int kMaxVisitedTerminals = 256;

// The bus wires along the links of every slot of the strip that has one and was not reached by a
// carried bus wire; with `reportTexts` the carried bus wires that meet a target text (490). The
// strips changed are written back at the end.
struct BusWireLinkOptions {
  bool report = false;       // linked terminals on different bus wires give 672
  bool carry = false;        // bus wires below 128 are carried into terminals without one
  bool reportTexts = false;  // a carried bus wire on a terminal with a target text gives 490
};
// The bus wire's name from the plan's bus-wire table ("" for none).
std::string BusWireName(int bus);
void CheckLinkedBusWires(int place, int strip, const BusWireLinkOptions& options);

}  // namespace analyra
