// The cable reads of the optical step: the cable table of a field and one cable's record (with its
// cores) from the field's cable file, into the module's cable buffers (common::CableFile()).
#pragma once

namespace analyra {

// The cable table of field n (1-based): 2 when read, -1 when missing or not a cable file.
int LoadPlaceCableTable_Analyra(int field);
// The record of cable `index` (0-based): mode 2 with its cores, -1 the record only. 2 when the
// record was read (it is valid), else -1.
int ReadCableRecord_Analyra(int index, int mode);

}  // namespace analyra
