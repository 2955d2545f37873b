// The cores of one field connect cable, read from the current field's "Kabelok.000" into the
// module's cable record, for the element tool's rows of a field-connection cable mark.
#pragma once

namespace schemora {

// Finds the first index record whose two key bytes and cable number are these and copies the
// cable's core count and cores into the module's cable record (WorkCable): the whole core table is
// cleared, every core gets its name, and a core that arrives at a page (page above 0) gets use
// byte 2 with its page, grid cell and state byte. 1 when found and read; 0 with the record
// unchanged for a missing or short file, a header of no known version, an empty index, a cable not
// in the file, and a damaged file: an index count the file cannot hold or a cable of more cores
// than the record has slots (both also written to the system log as refused).
int ReadFieldConnectCableCores(int firstKey, int secondKey, int cableNumber);

}  // namespace schemora
