// Operations on the current device that the device dialogs share: the checks that list clashing
// and cut terminal names before a device is stored, the option switches of the dialogs packed into
// the five option bytes of the parts, and the place and field parts of a designation text.
#pragma once

#include <stdint.h>

#include <functional>

#include <windows.h>

// Receives each reported line (code 0, at most 259 characters), for example WriteErrorReportLine.
typedef void (*TerminalReportProc)(int code, const char* text);

WIN32_BEGIN_DECLS

// 1 when two terminals (symbol-part terminals and terminal points, names as shown) share a name.
// With the check flag the first clash ends the check and nothing is reported.
int ReportDuplicateTerminalNames(int checkOnly, TerminalReportProc report);
// 1 when a name composed with its sub-device prefix had to be cut; the same check flag.
int ReportTruncatedTerminalNames(int checkOnly, TerminalReportProc report);

// The dialogs' switches into the option bytes and back.
void PackBoxDeviceOptionFlags(void);
void UnpackBoxDeviceOptionFlags(void);

// Append to text: the place sign (with the flag), the designation of place n (0-based; "****"
// outside the place table) and, for a rail 1..62, the rail separator and the rail's name.
void AppendPlaceDesignation(char* text, int place, int rail, int withSign);
// Append to text: the field sign (with the flag) and the id of the field of place n, or "****".
void AppendFieldDesignation(char* text, int place, int withSign);

WIN32_END_DECLS

namespace common {

// The option switches the device dialogs show, and the option bytes that travel with the parts:
// A and B of symbol and box parts, C and D of box parts, E of symbol parts.
struct DeviceOptionSwitches {
  // A: the device sign.
  bool drawSign = true;
  bool signPlaced = false;    // the sign has a position code
  bool signVertical = false;
  int signPosition = 0;       // 0..31
  // B: the page reference.
  bool drawPageReference = true;
  bool referencePlaced = false;
  bool referenceVertical = false;
  int referencePosition = 0;
  // C: point descriptions, D: second texts of the points, E: terminal description texts (bit n is
  // switch n).
  bool pointDescription[5] = {false, false, false, false, false};
  bool pointSecondText[5] = {false, false, false, false, false};
  bool terminalTexts[4] = {false, false, false, false};

  uint8_t optionA = 1;
  uint8_t optionB = 0;
  uint8_t optionC = 0;
  uint8_t optionD = 0;
  uint8_t optionE = 0;
};
DeviceOptionSwitches& DeviceOptions();

// Switches of the shared device routines that a module sets for its own variant of them; all off
// (as a library starts) the routines behave alike in every module.
struct DeviceRoutineSwitches {
  // ReportDuplicateTerminalNames checks only a device whose answer byte to the device error
  // question (value_14268) asks for it: bit 0 set and bit 1 clear; any other device gives 0 at once.
  bool duplicateCheckByAnswer = false;
  // DrawDeviceFromMasterData reads the attribute names of a type from the project's own data out
  // of unit 2, which the caller holds open, instead of opening the installation's device master
  // as unit 12 for it.
  bool attributesFromOpenDeviceUnit = false;
};
DeviceRoutineSwitches& DeviceRoutines();

// Whether an equal pair counts, asked of the pair's first terminal: its symbol part (0-based; -1
// for a terminal point) and its terminal or point (0-based).
using DuplicateNameCounts = std::function<bool(int part, int index)>;
// The duplicate-name walk of ReportDuplicateTerminalNames over the current device, a pair counted
// only when `counts` says so (null: every pair). Check mode answers 1 at the first counted pair;
// report mode reports every counted pair and answers 1 when it reported one.
int ReportDuplicateTerminalNamesWhere(int checkOnly, TerminalReportProc report, const DuplicateNameCounts& counts);

}  // namespace common
