// The per-page work files of an analysis run: "%sLap%i.Tmp" in the host's work folder, one per page
// of the field. A step that works out numbers for cells of pages other than the loaded one appends
// one text line per cell to the page's file; the driver's next pass over the pages applies each
// page's file to its grid and saves the page. The files are work files, not stores: every reset
// makes them anew.
//
// A file is the header "Brinvexo_STROVAN Windows NT/XP V8.00 Lapadatok: " with the page number and
// ". Page" (no zero byte, no line break), then lines of key=value pairs, each pair followed by one
// blank. Texts are Windows-1250.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

namespace analyra {

constexpr const char* kWorkFileHeader = "Brinvexo_STROVAN Windows NT/XP V8.00 Lapadatok: ";
constexpr int kWorkFileHeaderSkip = 49;  // the header text and the page number's first digit
constexpr int kWorkFileBufferBytes = 4096;
constexpr int16_t kPageNotWritten = -1;
constexpr int16_t kPageWritten = 2;

// The page-written table: one entry per page (page - 1), -1 after the reset, 2 once a line was
// appended to the page's file.
std::vector<int16_t>& PageWrittenTable();
// The path of a page's work file (1-based page).
std::string PageWorkFilePath(int page);

// Sets the entries 0..pageCount of the table to -1 and makes every page's file anew with its
// header. 0 at the first file that cannot be made (the later pages keep their old files), else -1,
// also for a field without pages.
int ResetPageWorkFiles(int pageCount);

// The buffered byte reader and the token reader of the line reader (one file at a time).
// Bytes left := 0, before a new file is read.
void ResetWorkFileReader();
// The next byte in the low 8 bits with bit 8 set, 0 at the end of the file.
int ReadWorkFileByte(HANDLE file);
// One token into buffer (length + 1 bytes): bytes 1..32 before it are skipped; it ends at the
// delimiter or a byte below 32 (consumed, not stored), at the end of the file, or after `length`
// characters (the byte after them consumed as well). Trailing blanks are removed unless it ended
// at the end of the file or at a byte of 128 or more. The last value of ReadWorkFileByte: its low
// byte is the byte that ended the token, 0 at the end of the file.
int ReadWorkFileToken(HANDLE file, char* buffer, int length, char delimiter);

// The lines (each begins with a line feed), with the exact widths of their formats.
// Kind 1, the mark of a cable core at (column, row).
std::string CableWorkLine(int field, int cable, int sequence, int core, int column, int row);
// Kind 2, the serial number of a junction point or terminal at (column, row), with the terminal's
// code and number (0 and 0, or 16 and the number the cell shows instead of a text).
std::string SerialWorkLine(int serial, int column, int row, int shiftCode, int shift);
// The same line appended to `lines`, for a writer that puts many lines of a page together.
void AppendSerialWorkLine(std::string& lines, int serial, int column, int row, int shiftCode, int shift);
// Kind 3, a page or field connection element at (column, row): its number, the number it points
// to and its target. The keys carry the column as "Row" and the row as "Column" (the target's
// likewise): the format is so.
std::string ConnectWorkLine(int number, int column, int row, int to, int toField, int toPage, int toColumn,
                            int toRow);
// Appends the lines to the page's file (created when missing) in one open and marks the page
// written. False when the file cannot be opened or written; the lines are then lost for the run.
bool AppendPageWorkLines(int page, const std::string& lines);

// Applies every line of the page's file to the grid planes of the loaded page; a page whose entry
// is -1 is not opened. Cells off the grid are left out.
void ApplyPageWorkFile(int page);
// "Sorszámok visszaírása........", the page's file applied and the progress bar advanced by one.
void WriteBackPageNumbers(int page);

}  // namespace analyra
