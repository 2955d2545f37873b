// The dBase III tables of the master databases: "KeszulekElem", "KabelElem", "SorkapocsElem" and
// "EgyebElem" and "SzekrenyElem" (".Dbf" in the
// list subfolder), one record per element of the deepest level (for
// devices one per nominal value), each with the element's cost fields and, but for materials, the
// twelve groups of its linked items. Written through libs/dbase's table writer, beside the target
// and renamed when whole: a failed write or a stopped run keeps the previous table.
#pragma once

#include <string>
#include <vector>

#include "libs/dbase/dbase_table.h"

namespace listora {

// The field tables of the five tables, in record order.
const std::vector<dbase::FieldLayout>& DeviceDbfFields();
const std::vector<dbase::FieldLayout>& CableDbfFields();
const std::vector<dbase::FieldLayout>& TerminalDbfFields();
const std::vector<dbase::FieldLayout>& MaterialDbfFields();
const std::vector<dbase::FieldLayout>& CabinetDbfFields();

// The table of the run being written; null outside a table operation.
dbase::TableWriter* CurrentDbfTable();
// Makes the table beside its target in the list subfolder for the record fillers (false: it could
// not be made, openError and the path in the run's error report); CloseDbfTable puts it in place
// when whole (false: a write failed or the run was stopped, the previous table kept).
bool OpenDbfTable(const std::string& file, const std::vector<dbase::FieldLayout>& fields, dbase::TextConverter converter,
                  const char* openError);
bool CloseDbfTable();

// The cost fields ANYAGAR, SZERELES, DIMENZIO, GYARTO and FRISSITES of the element's cost record
// (ReadCostData) into the current record, with the linked item groups DARAB_1 .. ELEM12 when
// withItems is set: while an item's quantity is above 0, "%7.2f" of the quantity, the first 24
// characters of its maker, its code, its name and "%i" of its element number.
void FillDbfCostFields(bool withItems, int unit, int level, int element, int segment);

// The table operations of a run: true when the table was put in place (false: it could not be
// made, a write failed or the run was stopped; the previous table stays, the failure reported).
// converter: the code-page conversion of the texts (null: none).
bool WriteDeviceDbfList(int unit, dbase::TextConverter converter);
bool WriteCableDbfList(int unit, dbase::TextConverter converter);
bool WriteTerminalDbfList(int unit, dbase::TextConverter converter);
bool WriteMaterialDbfList(int unit, dbase::TextConverter converter);
// The cabinet symbols: one record per symbol, nothing for an upper element.
bool WriteCabinetDbfList(int unit, dbase::TextConverter converter);

}  // namespace listora

// The record fillers handed to the walkers (index in the list, -1 an upper element without children).
void FillDeviceDbfEntry(int index);
void FillDeviceDbfRecord(int nominalElement);
void FillCableDbfRecord(int index);
void FillTerminalDbfRecord(int index);
void FillMaterialDbfRecord(int index);
void FillCabinetDbfRecord(int index);
