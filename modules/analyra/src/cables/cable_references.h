// Steps 10 and 11 of the analysis, the cable references and signs: for every cable mark of the pages the wire through
// the mark is followed in both directions, and the core record of the mark's cable gets what each
// end of the core connects to (the kinds of CableCoreRecord: a device connection, a terminal, a
// junction point, a screw point, a page or field exit, a field link, nothing). A mark whose wire
// continues through a mark of another cable, core or sequence is reported. After the pages every
// cable is checked for one common device at each end that takes its target automatically.
//
// Relies on step 1 having written the final cable, sequence and core numbers into the marks. The
// writes of each field's cable file go into one batch from the field's first mark to the end step.
#pragma once

namespace analyra {

constexpr int kCoreSideNothing = -1;
constexpr int kCoreSideDevice = -3;
constexpr int kCoreSideScrewPoint = -4;
constexpr int kCoreSideFieldLink = -5;
constexpr int kCoreSideExit = -6;
constexpr int kCoreSideJunction = -7;
constexpr int kCoreSideError = -64;

constexpr int kMessageCableWithoutCommonDevice = 677;
constexpr int kTextNoCommonDevice = 678;
constexpr int kTextDifferentDevices = 679;
constexpr int kMessageLinkBetweenPlaces = 695;
constexpr int kMessageOtherCable = 696;
constexpr int kMessageOtherCore = 697;
constexpr int kMessageOtherSequence = 698;
constexpr int kTextLinkOwnSide = 456;
constexpr int kTextLinkPartnerSide = 457;
constexpr int kStepStopped = 27;
constexpr int kMessageReferenceNotPlaced = 776;
constexpr int kTextNothingPlaced = 777;
constexpr int kTextTypeTextsNotPlaced = 778;
constexpr int kTextDesignationNotPlaced = 779;

void ResetCableReferences();
// Every cable mark of the loaded page resolved and recorded; then five ticks.
void AnalysePageCableReferences(int page);
// Step 11, the cable signs: the page's old reference texts removed and every mark's resolved as in
// step 10 with its reference texts placed anew (776 for texts that cannot be placed); the page's
// cable writes are put in place with it. The progress bar advances by step 10's ticks when step 10
// is selected too.
void AnalysePageCableSigns(int page, bool referencesSelected);
// The reference texts of the marks (text records whose graphic type has bit 26) taken off the
// loaded sheet.
void RemoveCableReferenceTexts();
// The step's batches put in place.
void CommitCableReferenceWrites();
// The mark at the cell: its two ends resolved and, with the update flag, recorded in its core. The
// core index, or -1 for a mark without cable or core number (or whose cable does not read).
int ResolveCableMarkEnds(int page, int rowTimes80, int column, int row, int update);
// The message and its line naming both ends of the mark's cable and both cores.
void ReportCableMismatch(int messageId, int page, int column, int row, int cableIndex, int coreIndex, int farCable,
                         int farCore, int farSequence);
// The end step: the batches of the pages put in place, then every cable's common targets checked.
void CheckAllCableTargets();
// The common targets of cable j of the loaded file of the field derived, and a side that takes
// its target automatically without one common device reported. 27 when the run was stopped,
// else -1.
int CheckCableTargets(int field, int cableIndex);
// The step's writes dropped (a stopped run): the cable files stay as they were before the step.
void DropCableReferenceWrites();

}  // namespace analyra
