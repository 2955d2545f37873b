// The two list units of the terminal step: the terminal connection list "Conection.Inf" (unit 13,
// one segment per strip of each place) made anew at the step's reset, the one strip of it held
// loaded at a time, the kind-2 work lines of a loaded strip, and the place level of the terminal
// wire list "ConectPoint.Inf" (unit 10).
#pragma once

#include <string>

namespace analyra {

constexpr int kMessageTerminalListNotWritten = 621;
constexpr int kConectPointLevelRefused = 305;
extern const char kConectionSignature[];

// The work file of a list unit of the step ("<base>.Wrk" in the field folder): the step writes
// the unit there and puts it in place of "<base>.Inf" only when it has finished.
std::string TerminalListWorkPath(const char* base);

// The strips stored for a place (1-based position in the place table) in the open terminal
// connection list: its element's segments, 0 without any. A strip above them reads as empty.
int StoredTerminalStrips(int place);

// Makes "Conection.Inf"'s work file anew with its levels and signature, the loaded strip
// forgotten unwritten; the unit stays open (the progress bar advanced by the field's page count). A field whose list cannot be made, or whose
// "Conection.Inf" may not be replaced, gets 621 and the run stops.
void ResetTerminalConnectionList(int pageCount);

// The strip held in the module's strip buffer: (place, strip), both -1 when none.
struct LoadedStripKey {
  int place = -1;
  int strip = -1;
  bool exact = false;  // written back with the room of its slots only (arranged strips)
};
LoadedStripKey& LoadedTerminalStrip();
// Makes (place, strip) the loaded strip: the one loaded before is written back (room rounded up,
// or exactly for arranged strips), the new one read (a missing segment gives an empty strip). The
// loaded pair reads and writes nothing; (-1, -1) only writes back.
//
// From the reset to the first write-back of all strips ((-1, -1)) or their hold for the
// arrangement, the collection keeps up to 16 strips beside the loaded one in buffers of their own;
// when a 17th is needed, the one loaded longest ago is packed to the bytes its write-back would
// store (32 MB of them at most, beyond that it is written back). Kept and packed strips are written
// back then: the unit then holds what the one-strip cache would have written. With
// TerminalStripsKept() false every change of strip writes the loaded one back and reads the next.
void SwitchLoadedTerminalStrip(int place, int strip);
bool& TerminalStripsKept();
// Drops the kept strips unwritten (a run that stopped).
void ForgetKeptTerminalStrips();

// The end of the collection for the arrangement: the loaded strip joins the kept ones, and they are
// held, unwritten, for the arrangement to take one by one (without kept strips the loaded one is
// written back, as at (-1, -1)). The held strips belong to the unit's content: what they would
// have stored counts as stored.
void HoldCollectedTerminalStrips();
// The highest strip of the place (1-based position) among the held ones, 0 none.
int HighestHeldTerminalStrip(int place);
// A held strip into the module's strip buffer as its write-back and a load would give it; false
// when (place, strip) is not held or its write-back would store nothing (it is then the unit's).
bool TakeHeldTerminalStrip(int place, int strip);
// The held strips not taken written back into the unit.
void WriteBackHeldTerminalStrips();

// The kind-2 line of every appearance of every slot of the loaded strip into its page's work
// file: Sor the slot number, the label mode and the shown number. A file that cannot be opened
// ends the strip's lines.
void WriteTerminalWorkLines();

// Level 3 of the open terminal wire list with 255 elements: -1 when it is there or was made, 305
// when the list or the field may not be written or the level cannot be set.
int EnsureConectPointPlaceLevel(int unit);
// Removes the place's level-3 element (place: 1-based position in the place table).
void DeleteConectPointPlaceState(int unit, int place);

}  // namespace analyra
