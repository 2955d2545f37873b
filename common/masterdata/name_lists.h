// The child lists of master-data elements: segment 1 of a parent element holds its children's
// items (behind a version tag in the tagged kinds), the element's first 16-bit attribute value
// their count. The tagged reader accepts the older untagged layouts of its kind and converts them
// to the current items in the caller's buffer; the writers always write the current layout.
//
// Tagged kinds (tag, its length with the zero, item size, largest count, buffer size):
//   "NameList_V10.0"       15  39  128  5046   (parents at levels 0 and 1)
//   "TypeList_V10.0"       15  43  128  5562   (level 2)
//   "NominalList_V10.0"    18  69  128  8919   (level 3)
//   "Material_V10.0"       15  47   64  3070   (levels 0, 1, 2)
//   "CableType_V10.0"      16  31  128  4015   (level 0)
//   "CableConstruct_V10.0" 21  31  128  4020   (level 1)
//   "Terminal_KOD_V9.10"   19  23   73  1721   (level 2)
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Untagged list: count x itemSize bytes into buffer (zeroed first, bufferSize bytes). The Tabulon
// result, or -1 for a unit or element below 1; *count the valid items.
int DataNameListBE(int unit, int level, int bufferSize, int itemSize, int largestCount, void* buffer, int element,
                   int* count);
// Tagged list: the buffer then holds the tag and the items in the current layout.
int DataNameListBE_Version(int unit, int level, int bufferSize, int itemSize, int largestCount, void* buffer,
                           int element, int* count, const char* tag, int tagLength);
// Writers: the count as the element's first attribute value, the items (behind the tag) as
// segment 1, then the unit flushed; each step only after the one before succeeded. The last
// Tabulon result, -1 (nothing written) for a unit or element below 1 or a negative count.
int DataNameListKI(int unit, int level, int itemSize, const void* buffer, int element, int count);
int DataNameListKI_Version(int unit, int level, int itemSize, void* buffer, int element, int count, const char* tag,
                           int tagLength);

WIN32_END_DECLS
