// The plan registry's line outputs: its dBase table and its paged text file, both fed line by line
// by the registry run, which sets the line context (the facility, field, place, stamp and page
// of the line) before each call. Every registry line goes through WriteRegistryPlanLine, which
// writes a dBase record or a text line as the output is.
//
// Both files are written beside their targets and renamed when complete (a stopped run's file too,
// with a true head); a failed write stops the output, and Finish then reports false and leaves the
// older file. What the user sees of a failure is the caller's.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/project/plan_data_records.h"
#include "common/project/project_records.h"
#include "common/titleblock/stamp_data.h"
#include "libs/dbase/dbase_table.h"
#include "libs/planregistry/plans_lists_settings.h"

namespace planregistry {

// What the registry walk sets before each line.
struct RegistryLineContext {
  const ProjectHeaderRecord* project = nullptr;
  const FieldHeaderRecord* field = nullptr;
  int fieldNumber = 0;                       // 1..255; 255 the facility's common plans
  char fieldSign = 0;                        // the project's field sign (one character)
  const MountingPlaceRecord* place = nullptr;  // the current mounting place of a place line
  int placePosition = 0;                     // its 1-based position in the module's place table
  const PlanStampData* stamp = nullptr;
  int kindLabel = 0;                         // 0..7, the registry's kind labels
  char scale[9] = {0};                       // of the page, when the run loaded it
  char sheetSize[14] = {0};
  int pageCount = 0;                         // pages of the current page list
};

// The drawing number of a plan: the stamp's plan number, and "/" with the mark of the last change
// entry when the plan has change entries (1..32); the change text is that entry's text, else empty.
void MakeDrawingNumber(const PlanStampData& stamp, char* number, size_t numberSize, char* change,
                       size_t changeSize);

// The 20 fields of the registry's dBase table (head 673 bytes, record 646).
const std::vector<dbase::FieldLayout>& RegistryDbaseFields();

// The registry's dBase table: one record per listed plan (its first page).
class RegistryDbaseFile {
 public:
  // The kind labels come from the registry texts.
  RegistryDbaseFile(std::string path, dbase::TextConverter converter, const RegistryTexts& texts);
  bool Create();  // creates the table and writes its head with 0 records (the run's first head)
  // Builds and appends one record; place line 2 fills SZERHELY and SZERMAGY from the place.
  bool WriteDbaseRecord(const RegistryLineContext& line, int placeLine);
  // The head rewritten at the file's start with the count and the day's date, the end byte 0x1A,
  // the rename (the run's last head, also after a stop).
  bool Finish();
  void Discard();
  const dbase::TableWriter& table() const { return table_; }

 private:
  dbase::TableWriter table_;
  RegistryTexts texts_;
};

// The texts and options of the text form.
struct RegistryTextOptions {
  int linesPerPage = 60;          // 10..256
  bool formFeed = false;          // 0x0C before every page header but the first
  bool newPagePerField = false;
  RegistryTexts texts;            // title, labels, pages word, kind labels
  std::string fieldWord = "mez\xF5..";
  std::string commonPlansText = "l\xE9tes\xEDtm\xE9ny k\xF6z\xF6s tervek...";
  std::string productText = "Brinvexo STROVAN V10.1";
  std::string company, town, street;  // the company sign's lines
  // Shown after every line: "%i. %s /(%i)" with the page, the pages word and the line (may be empty).
  std::function<void(const char*)> progress;
};

// The registry's text file: pages of a number of lines for a line printer, each with a centred
// title and an underline, the registry lines, and a footer with the date, the page number, the
// product text and the company lines. Each line is CR LF and, when not empty, four blanks and the
// line.
class RegistryTextFile {
 public:
  RegistryTextFile(std::string path, RegistryTextOptions options);
  ~RegistryTextFile();
  // Creates the file and writes the first page header (page 0 before it, the first-field flag set).
  bool Begin();
  void ClearRegistryLine();
  // Blanks up to column c (nothing when the line is already that long); then the text.
  void FillTo(int column);
  void Append(const char* text);
  // Writes the line: first, when needed > 0 and the page has not room for it (line + needed >
  // lines per page - 4), the page is closed and a new one opened with the line kept; -1 never
  // breaks.
  bool WriteTextLine(int needed);
  bool WriteTextFieldHeader(const RegistryLineContext& line);
  bool WriteRegistryKindHeader(int kindLabel);
  bool WritePlanLine(const RegistryLineContext& line, int placeLine);
  bool WritePageLine(const RegistryLineContext& line, int page);
  bool WriteTextPageHeader();
  bool WriteTextPageFooter();
  // The last footer and the rename; false when a write failed (the older file stays).
  bool Finish();
  void Discard();

  int pageNumber() const { return pageNumber_; }
  int lineNumber() const { return lineNumber_; }
  const std::string& line() const { return line_; }
  bool failed() const { return failed_; }

 private:
  bool Put(const std::string& bytes);
  bool Flush();

  std::string path_;
  RegistryTextOptions options_;
  std::unique_ptr<common::AtomicFile> file_;
  std::string pending_;  // bytes not yet written to the file
  std::string line_;
  int pageNumber_ = 0;
  int lineNumber_ = 0;
  bool firstField_ = true;
  bool failed_ = false;
  bool open_ = false;
};

// The output of one registry run: kind 1 text, 2 dBase, 3 HTML (whose rows are written elsewhere).
class RegistryOutput {
 public:
  RegistryOutput(int kind, RegistryTextFile* text, RegistryDbaseFile* dbase)
      : kind_(kind), text_(text), dbase_(dbase) {}
  // The line of a plan (its first page): a dBase record, a text line, or nothing for HTML.
  bool WriteRegistryPlanLine(const RegistryLineContext& line, int placeLine);
  // A further page of a multi-page plan: text only.
  bool WriteRegistryPageLine(const RegistryLineContext& line, int page);

 private:
  int kind_;
  RegistryTextFile* text_;
  RegistryDbaseFile* dbase_;
};

}  // namespace planregistry
