// Optical data, terminal makers and enclosure protection codes.
#pragma once

#include <windows.h>

#include "hubrix/qualified.h"

#define OPTICAL_LISTS 5
#define OPTICAL_LIST_ENTRIES 64

#pragma pack(push, 1)
// One name list of the certified optical database (4382 bytes): fibre nature, fibre size,
// wavelength, connector type or connector nature.
struct OpticalNameEntry {
  int32_t number;
  char name[64];
};
struct OpticalNameList {
  char tag[26];  // "Optical-Nature-V9.00" ...
  int32_t count;
  OpticalNameEntry entries[OPTICAL_LIST_ENTRIES];
};
// The last choice of one list, kept in "Optical.ini" (32 bytes).
struct OpticalLastChoice {
  int32_t current;      // initially 1
  int32_t stored;       // as read from or written to the file; initially 1
  int32_t read;         // the key has been read from the file
  int32_t list_loaded;  // the list has been read from the optical database
  char key[16];         // "Nature", "Size", "Wave", "Jack-Type", "Jack-Nature"
};
// The optical state the application record points to (164 bytes).
struct OpticalState {
  int32_t available;  // the optical database has been opened once
  OpticalLastChoice choices[OPTICAL_LISTS];
};
// A fibre as the records carry it (14 bytes): nature number in the low 16 bits of the code and
// size number in its high 16 bits; wavelength number in the low 16 bits of the second word.
struct OpticalFiberDescription {
  int32_t fibre_code;
  int32_t wave;
  uint8_t reserved_8[6];
};
// A connector (12 bytes): type number in the low 16 bits of the code, nature number in its high 16 bits.
struct OpticalJackDescription {
  int32_t jack_code;
  uint8_t reserved_4[8];
};
// The optical data of a cable (54 bytes, segment 2 of the cable's element on level 1 of a cable
// database); its fields are the cable editor's.
struct CableOpticalData {
  uint8_t bytes[54];
};
#pragma pack(pop)
static_assert(sizeof(OpticalNameList) == 4382, "OpticalNameList is 4382 bytes");
static_assert(sizeof(OpticalLastChoice) == 32, "OpticalLastChoice is 32 bytes");
static_assert(sizeof(OpticalState) == 164, "OpticalState is 164 bytes");
static_assert(sizeof(OpticalFiberDescription) == 14, "OpticalFiberDescription is 14 bytes");
static_assert(sizeof(OpticalJackDescription) == 12, "OpticalJackDescription is 12 bytes");
static_assert(sizeof(CableOpticalData) == 54, "CableOpticalData is 54 bytes");

// The six list buffers of the terminal editor and the maker's catalogue, each a memory block of
// its own, held by the caller's record: terminal names, terminal types, accessory names and
// accessory types (up to 256 items of 23 bytes and one more), terminal codes and articles (the
// 19-byte tag and up to 74 items of 23 bytes). All null while not allocated.
#define TERMINAL_MAKER_LIST_BYTES 5911
#define TERMINAL_MAKER_CODE_LIST_BYTES 1721
// The room for an article's assigned terminals (512 entries of 22 bytes).
#define TERMINAL_MAKER_ASSIGNED_BYTES 11264
struct TerminalMakerLists {
  void* terminal_names;
  void* terminal_types;
  void* accessory_names;
  void* accessory_types;
  void* terminal_codes;
  void* articles;
};

// The sort state of a list whose rows sort by their first column (the list-view sorting services).
struct ListSortState;
struct ListControlDesc;

WIN32_BEGIN_DECLS

// ---- Optical data ----

// Loads the five name lists from the certified optical database once: 1 when they are there, 0 when
// the database cannot be opened.
WIN32_API int LoadOpticalDataBase(HWND parent);
// Reads one list (segment of level 0, element 2): 0 when read with the tag (also while the optical
// database was never opened: the list stays empty), 1 for an empty segment or another tag.
WIN32_API int ReadOpticalData(int unit, int segment, OpticalNameList* list, const char* tag);
// Lists 0 to 2 and lists 3 and 4 into the application record's block; 0.
WIN32_API int ReadOpticalNaturalData(int unit);
WIN32_API int ReadOpticalJackData(int unit);
// The five last choices of "Optical.ini" (centre folder, section "Optical"), and one of them.
WIN32_API void ReadOpticalLastElems(void);
WIN32_API void SaveOpticalLastElems(void);
WIN32_API void LoadOpticalSettingInt(const char* file, OpticalLastChoice* choice);
WIN32_API void SaveOpticalSettingInt(const char* file, OpticalLastChoice* choice);
// Set the current number of a last choice; the number.
WIN32_API int SetNewOptical_Nature(HWND ignored, int number);
WIN32_API int SetNewOptical_Size(HWND ignored, int number);
WIN32_API int SetNewOptical_Wave(HWND ignored, int number);
WIN32_API int SetNewOptical_JackType(HWND ignored, int number);
WIN32_API int SetNewOptical_JackNature(HWND ignored, int number);
// The texts of a fibre and of a connector: 1 when set, else 0 with "-" in every buffer.
WIN32_API int GetOpticalFiberText(OpticalFiberDescription fibre, char* nature, int natureSize, char* size,
                                  int sizeSize, char* wave, int waveSize);
WIN32_API int GetOpticalJackTypeText(OpticalJackDescription jack, char* type, int typeSize, char* nature,
                                     int natureSize);
// Non-zero when the fibre code and wavelength number make a valid optical code (numbers above 0;
// for a cable each 1..64).
WIN32_API int IsThisCableOptical(int fibreCode, int waveIndex);
WIN32_API int IsOpticalFiber(int fibreCode, int waveIndex);
WIN32_API int IsOpticalJack(int jackCode);
// Fills a list view with a list's entries (item data = number), the selected number current;
// the second column of every row shows the text when the list has two columns.
WIN32_API void ListDrawSetItemsOptical(HWND list, ListControlDesc* desc, ListSortState* sort, OpticalNameList names,
                                       int selected, const char* secondColumn);
// The optical data of a cable: 1 when read / written, else 0.
WIN32_API int LoadCableOpticalData(int unit, int cable, CableOpticalData* data);
WIN32_API int SaveCableOpticalData(int unit, int cable, CableOpticalData data);

// ---- Terminal makers ----

// Converts an old terminal code (type number, item number and texts) into the maker's type and
// item numbers and the maker from the terminal (flag 1) or accessory (flag 2) table; 1 when found.
WIN32_API int GetTerminalManufacturerFrom_V910(int* typeNumber, int* itemNumber, char* typeText, char* articleText,
                                               ManufacturerRef* maker, int flags);
// The same for an accessory by group, type and item number (16-bit each) of a maker (1..3).
WIN32_API int GetAccessoryManufacturerFrom_V910(short* groupNumber, short* typeNumber, short* itemNumber,
                                                int makerNumber, ManufacturerRef* maker);
// The next (old type, old item, new type, new item) of the terminal table for the maker; both old
// numbers -1 start again. 1, or 0 at the end.
WIN32_API int GetTerminalFromProject(int* oldType, int* oldItem, int* newType, int* newItem, int makerNumber);
// Frees the conversion tables; the next request builds them again.
WIN32_API void GetTerminalManufacturerFrom_V910_Close(void);
// Maker count of a terminal database: kind 3 and 1..3 for a multi-maker database, kind 1 and 1 for
// a single-maker one, 0 otherwise (kind 0).
WIN32_API int GetTerminalManufacturerNumber(int unit, int* kind);
// Allocates the six zero-filled list buffers into the caller's record: 1 (none kept) when one
// allocation fails, else 0. The caller's record owns them, so that a nested user (a picker opened
// from the editor) holds its own. Freeing releases all six and nulls them; freeing twice is harmless.
WIN32_API int AllocTerminalMakerLists(TerminalMakerLists* lists);
WIN32_API void FreeTerminalMakerLists(TerminalMakerLists* lists);
// The records of a terminal-maker database, each read into the cleared buffer: 0 when read, 1 for
// a unit of 8 or below, an element below 1 or a read error. The terminal type record (316 bytes,
// level 2, segment 3), a terminal code's item record (427 bytes, level 3, segment 4) and an
// article's record (415 bytes, level 3, segment 4).
WIN32_API int ReadTerminalMakerTypeData(int unit, int element, void* buffer);
WIN32_API int ReadTerminalMakerTerminalData(int unit, int element, void* buffer);
WIN32_API int ReadTerminalMakerAccessoryData(int unit, int element, void* buffer);
// An article's assigned terminals: clears the 11264-byte buffer and reads count x 22 bytes of
// segment 5 of its level-3 element (at most 512 entries); 0 when the count is not positive or the
// entries were read, 1 as above.
WIN32_API int ReadTerminalMakerCodeList(int unit, int element, int count, void* buffer);

// ---- Enclosure protection codes ----

// Writes the text of an enclosure protection code ("IP" and its digits and letters); returns the
// supplementary letter written (0 when none).
WIN32_API int IPTextSet(int code, char* buffer, int size);
// Compares the two digits of two codes: 0 or above when a reaches b in both, -3 when a falls short
// only in the second digit, -1 or -2 when it falls short in the first.
WIN32_API int IPCompare(int a, int b);
// The dialog that edits a code next to the control: 1 when confirmed (the code replaced), 0 when
// cancelled.
WIN32_API int IPSet(HWND parent, int controlId, int* code);

WIN32_END_DECLS
