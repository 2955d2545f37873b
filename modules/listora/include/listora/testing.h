// The control calls of the database lists module for its tests and the stand-in host's "call"
// lines. Not for the module's own use.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// The print-run flag as a running print run sets it (1) and clears it (0).
WIN32_API int ListoraSetPrintRun(int on);
// The list page store's unit (-1 none) and whether it is writable (1) or read only (0).
WIN32_API int ListoraStoreUnit(void);
WIN32_API int ListoraStoreWritable(void);

// Writes the text list of a master database of the list folder into the list subfolder
// ("Keszulek": "KeszulekElem.Txt", "Kabelek": "KabelElem.Txt", "Sorkapoc": "SorkapocsElem.Txt",
// "Anyagok": "EgyebElem.Txt"), opening the database as the unit given: 0 written, 1 a write failed (the
// earlier list kept), 2 a database without a list here, 3 the database could not be opened.
WIN32_API int ListoraWriteTextList(int unit, const char* database);

// Writes the dBase table of a master database of the list folder into the list subfolder
// ("Keszulek": "KeszulekElem.Dbf", "Kabelek": "KabelElem.Dbf", "Sorkapoc": "SorkapocsElem.Dbf",
// "Anyagok": "EgyebElem.Dbf", "Szekreny": "SzekrenyElem.Dbf", a store of the cabinet symbols'
// signature only), the texts converted to code page 852 through Confix when convert is
// 1: 0 written, 1 not written (the earlier table kept), 2 no table here, 3 the database could not
// be opened.
WIN32_API int ListoraWriteDbf(int unit, int convert, const char* database);

// Writes the cost list of a master database of the list folder into the list subfolder
// ("Keszulek": "KeszulekKoltseg.Txt", "Kabelek": "KabelKoltseg.Txt", "Sorkapoc":
// "SorkapocsKoltseg.Txt", "Anyagok": "EgyebKoltseg.Txt", "Szekreny": "SzekrenyKoltseg.Txt"), with
// the page length and form feed of its list state fields: 0 written, 1 not written (the earlier
// list kept), 2 no cost list here, 3 the database could not be opened.
WIN32_API int ListoraWriteCostList(int unit, const char* database);

WIN32_END_DECLS
