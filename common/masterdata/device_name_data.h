// The texts a device name and its nominal data keep besides their names (device store, unit of
// the caller): the tagged row texts of segment 5 of a device name (the 64 extended attribute
// names, "<Attributs>" with "<Attrib%i>name</Attrib%i>" rows) and segment 4 of a nominal datum
// (its 64 extended values, "<Datas>" with "<Data%i>text</Data%i>" rows), and the short codes of
// device names: segment 4 of the name (4 bytes) and the store's name-code index in the root
// element (segment 2 the int16 count, segment 3 the 6-byte entries).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "common/masterdata/element_records.h"

#define DEVICE_DATA_ROWS 64
#define DEVICE_DATA_NAME_BYTES 36
#define DEVICE_DATA_VALUE_BYTES 72

WIN32_BEGIN_DECLS

// Parses a tagged row text ("<outer>", rows "<inner%i>text</inner%i>", "</outer>") of `length`
// bytes (up to its first zero) into `rows` rows of `rowBytes` bytes (cleared first); a row text is
// cut to `maxChars`. Row i is looked for from where the row before it ended, until "</outer>"
// stands there: a row without its closing tag stays empty and the rows behind it are still read.
// Nothing is read from a text that does not begin with "<outer>". The number of rows read.
int ParseTaggedRows(const char* text, int length, const char* outer, const char* inner, char* rows, int rowCount,
                    int rowBytes, int maxChars);
// Builds the tagged text of the non-empty rows into out (outSize bytes, no terminating zero
// counted): the length, or -1 when it does not fit.
int BuildTaggedRows(char* out, int outSize, const char* outer, const char* inner, const char* rows, int rowCount,
                    int rowBytes);

// The 64 extended values of a nominal datum (level 4, segment 4) into the 64 rows of 72 bytes
// (cut to 63 characters): 0, the read's negative result, or -1 for an element below 1; the rows
// are cleared in every case.
int ReadNominalExtendedData(int unit, int nominal, char (*values)[DEVICE_DATA_VALUE_BYTES]);
// The same reader under the name the device editor calls it by.
int ReadExtendedNominalData(int unit, int nominal, char (*values)[DEVICE_DATA_VALUE_BYTES]);
// The non-empty rows written to segment 4 (no terminating zero), the element given at least 4
// segments first:
// negative on failure, -1 for an element below 1.
int WriteExtendedNominalData(int unit, int nominal, const char (*values)[DEVICE_DATA_VALUE_BYTES]);

// The 64 extended attribute names of a device name (level 2, segment 5) into 64 rows of 36
// bytes (cut to 35 characters; read as ReadAttributeEntries reads them): as
// ReadNominalExtendedData.
int ReadNameExtendedAttributeNames(int unit, int deviceName, char (*names)[DEVICE_DATA_NAME_BYTES]);
// The attribute list of a master-data element (level 2, segment 5, at most 3801 bytes) into the
// module's attribute entry table (emptied first): -1 for an element below 1, else the read's
// result. Entry i is looked for from where the entry before it ended: an entry stored before one
// of a lower number is not found, one without its closing tag stays empty.
int ReadAttributeEntries(int unit, int element);
// The module's table of the last attribute list read.
char (*AttributeEntryTable(void))[DEVICE_DATA_NAME_BYTES];
// The walk of ReadAttributeEntries over a text of `length` bytes (the bytes up to the first zero
// count) into 64 rows of 36 bytes, cleared first.
void ParseAttributeEntries(const char* text, int length, char (*entries)[DEVICE_DATA_NAME_BYTES]);

// The short code of a device name (segment 4, through ReadNameShortCode) copied into code4
// (NAME_SHORT_CODE_BYTES): "?" when missing or unreadable; the read's result, -1 for an element
// below 1.
int ReadNameShortCodeText(int unit, int deviceName, char* code4);
// The code (up to 3 characters; "?" for none) to segment 4 through WriteNameShortCode: the
// write's result, -1 for an element below 1.
int WriteNameShortCodeText(int unit, int deviceName, const char* code);
// The device name's code recorded in the name-code index (SetNameCodeIndexEntry): its entry
// changed, or one appended while the index holds fewer than NAME_CODE_INDEX_ENTRIES.
int RecordNameShortCode(int unit, int deviceName, const char* code);
// The device name's entry taken out of the index (the entries behind it move up): the write's
// result, 0 when the index has no entry for it, the load's negative result.
int RemoveNameCodeEntry(int unit, int deviceName);

WIN32_END_DECLS
