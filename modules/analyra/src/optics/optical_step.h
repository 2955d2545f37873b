// Step 13 of the analysis: the optical connections of the current field. The driver calls the four
// entry points around its page loop; the step reads no settings of its own (its trace and display
// switches are set by the caller, see OpticalLists).
#pragma once

namespace analyra {

// Every list emptied, progress + 5.
void BeginOpticalAnalysis();
// The optical elements of the loaded page collected, faults reported on the spot; progress + 5.
void AnalyzeOpticalPage(int page);
// After the last page: open core ends followed over the page links, jacks and fibres checked at the
// core ends and every chain traced from a free fibre port (progress + 2, + 3, + 5).
void LinkOpticalConnections();
// Every list emptied, progress + 5.
void EndOpticalAnalysis();

// The parts of the linking, in the order LinkOpticalConnections runs them.
void FollowOpenCoreEnds();
void CheckOpticalEndTypes();
void TraceOpticalChains();

// The page pass's parts: the wires leaving an optical connection point in the eight directions
// (797 for one that reaches no cable mark, 798 for a mark whose cable has no record), an optical
// terminal's occurrence at a connection point, and a terminal's text "<place>-<strip>:<text>"
// cut to 58 characters (the strip name to 16) into out59.
int CountOpticalPointWires(int page, int column, int row);
void CollectOpticalTerminal(int page, int column, int row);
void MakeOpticalTerminalText(int place, int panel, const char* terminalText, char* out59);

}  // namespace analyra
