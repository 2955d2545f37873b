// The plan registry's dBase table and text file (see registry_lines.h).
#include "registry_lines.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <utility>

#include <hubrix/messages.h>
#include <windows.h>

#include "common/base/atomic_file.h"
#include "common/project/place_designation.h"

namespace planregistry {
namespace {

// An odd width whose middle is column 61, the column on which the title and the page number are
// centred.
constexpr int kUnderline = 123;
constexpr size_t kLineLimit = 255;  // the line buffer holds 256 bytes with its terminator
// Put gathers output up to this many bytes before it calls Flush, so a printed line is not a file
// write of its own.
constexpr size_t kWriteChunk = 8192;

// A fixed-size text field up to its terminator or its size.
std::string RegistryText(const char* text, size_t size) { return text ? std::string(text, strnlen(text, size)) : std::string(); }
// Takes the size from the array itself, so a field filled to its last byte without a terminator is
// not read beyond its end.
template <size_t N>
std::string RegistryText(const char (&text)[N]) {
  return RegistryText(text, N);
}

// The last change entry of the stamp, or null without one (a count outside 1..32 counts as none).
const PlanChangeEntry* LastChangeEntry(const PlanStampData& stamp) {
  if (stamp.change_count < 1 || stamp.change_count > kPlanChangeEntries) return nullptr;
  // The count is 1-based and the array 0-based: with 3 changes the last is changes[2].
  return &stamp.changes[stamp.change_count - 1];
}

void PutRegistryText(char* out, size_t size, const std::string& text) {
  if (!out || !size) return;
  // One byte is kept for the terminator, so a 64-byte buffer takes 63 characters and longer text
  // is cut.
  const size_t n = std::min(text.size(), size - 1);
  memcpy(out, text.data(), n);
  out[n] = 0;
}

// The kind label up to its first ":".
std::string KindLabelText(const RegistryTexts& texts, int index) {
  if (index < 0 || index >= kPlanTypes) return std::string();
  std::string label = RegistryText(texts.kindLabels[index]);
  const size_t colon = label.find(':');
  return colon == std::string::npos ? label : label.substr(0, colon);
}

}  // namespace

void MakeDrawingNumber(const PlanStampData& stamp, char* number, size_t numberSize, char* change,
                       size_t changeSize) {
  std::string made = RegistryText(stamp.drawing_number);
  std::string text;
  // A plan number "E-12" whose last change has the mark "b" becomes "E-12/b"; without a change it
  // stays "E-12" and the change text is written as an empty string, so both buffers are set in
  // either case.
  if (const PlanChangeEntry* last = LastChangeEntry(stamp)) {
    made += "/" + RegistryText(last->mark);
    text = RegistryText(last->content);
  }
  PutRegistryText(number, numberSize, made);
  PutRegistryText(change, changeSize, text);
}

// ---- dBase ----

const std::vector<dbase::FieldLayout>& RegistryDbaseFields() {
  // The widths add up to 645; the deletion mark that starts each dBase record makes the 646 bytes.
  static const std::vector<dbase::FieldLayout> fields = {
      {"LETESIT1", 37},  {"LETESIT2", 37}, {"MEZO", 17},       {"MEZONEV1", 37},   {"MEZONEV2", 37},
      {"SZERHELY", 17},  {"SZERMAGY", 33}, {"RAJZSZAM", 29},   {"RAJZKOD", 25},    {"RAJZDATUM", 16},
      {"VALTOZAS", 73},  {"VALTDATUM", 16}, {"LAPSZAM", 9},     {"RAJZFAJTA", 18},  {"TervTipus", 73},
      {"TervFajta", 73}, {"TERVNEV", 73},  {"MERETARANY", 9},  {"LAPMERET", 14},   {"LEZARO", 2}};
  return fields;
}

namespace {
// The values are positions in the RegistryDbaseFields list, so a field put in or moved there must
// be put in or moved here too, or the texts land in the wrong columns. LEZARO, the last field, has
// no value here and WriteDbaseRecord does not set it.
enum RegistryDbaseField {
  kLetesit1, kLetesit2, kMezo, kMezonev1, kMezonev2, kSzerhely, kSzermagy, kRajzszam, kRajzkod, kRajzdatum,
  kValtozas, kValtdatum, kLapszam, kRajzfajta, kTervTipus, kTervFajta, kTervnev, kMeretarany, kLapmeret
};
}  // namespace

RegistryDbaseFile::RegistryDbaseFile(std::string path, dbase::TextConverter converter, const RegistryTexts& texts)
    : table_(std::move(path), RegistryDbaseFields(), converter), texts_(texts) {}

bool RegistryDbaseFile::Create() { return table_.Create(); }

bool RegistryDbaseFile::WriteDbaseRecord(const RegistryLineContext& line, int placeLine) {
  dbase::TableWriter& t = table_;
  t.BeginRecord();
  // Project, field, place and stamp may each be null; their fields are then not set, and the
  // record is still written.
  if (line.project) {
    t.SetText(kLetesit1, RegistryText(line.project->name).c_str());
    t.SetText(kLetesit2, RegistryText(line.project->second_name).c_str());
  }
  if (line.field) {
    t.SetText(kMezo, RegistryText(line.field->id).c_str());
    t.SetText(kMezonev1, RegistryText(line.field->name).c_str());
    t.SetText(kMezonev2, RegistryText(line.field->second_name).c_str());
  }
  if (placeLine == 2 && line.place) {
    t.SetText(kSzerhely, RegistryText(line.place->designation).c_str());
    t.SetText(kSzermagy, RegistryText(line.place->name).c_str());
  }
  if (line.stamp) {
    const PlanStampData& stamp = *line.stamp;
    char number[64], change[80];
    MakeDrawingNumber(stamp, number, sizeof number, change, sizeof change);
    t.SetText(kRajzszam, number);
    t.SetText(kValtozas, change);
    t.SetText(kRajzkod, RegistryText(stamp.drawing_code).c_str());
    t.SetText(kRajzdatum, RegistryText(stamp.date).c_str());
    // The date is set only when there is a change entry, by the same rule with which
    // MakeDrawingNumber picks the mark and the change text.
    if (const PlanChangeEntry* last = LastChangeEntry(stamp)) t.SetText(kValtdatum, RegistryText(last->date).c_str());
    t.SetText(kTervTipus, RegistryText(stamp.plan_type).c_str());
    t.SetText(kTervFajta, RegistryText(stamp.plan_kind).c_str());
    t.SetText(kTervnev, RegistryText(stamp.plan_name).c_str());
  }
  t.SetPlain(kLapszam, std::to_string(line.pageCount).c_str());
  t.SetText(kRajzfajta, KindLabelText(texts_, line.kindLabel).c_str());
  // Scale and sheet size are empty when the run did not load the page, and the field is then left
  // alone.
  if (line.scale[0]) t.SetText(kMeretarany, RegistryText(line.scale).c_str());
  if (line.sheetSize[0]) t.SetText(kLapmeret, RegistryText(line.sheetSize).c_str());
  return t.WriteRecord();
}

bool RegistryDbaseFile::Finish() { return table_.Finish(); }
void RegistryDbaseFile::Discard() { table_.Discard(); }

// ---- text ----

RegistryTextFile::RegistryTextFile(std::string path, RegistryTextOptions options)
    : path_(std::move(path)), options_(std::move(options)) {
  options_.linesPerPage = std::max(10, std::min(256, options_.linesPerPage));
}

// Defined here because the unique_ptr member needs the full AtomicFile type to delete it.
RegistryTextFile::~RegistryTextFile() = default;

bool RegistryTextFile::Flush() {
  if (failed_ || !file_) return false;
  // A failed write sets failed_, which stays set until the next Begin. The pending bytes are
  // dropped in either case, so they are not written twice.
  if (!pending_.empty() && !file_->Write(pending_.data(), pending_.size())) failed_ = true;
  pending_.clear();
  return !failed_;
}

bool RegistryTextFile::Put(const std::string& bytes) {
  if (failed_ || !open_) return false;
  pending_ += bytes;
  // True can mean that the bytes are only waiting in pending_; a write error may show first at a
  // later Put or in Finish.
  return pending_.size() < kWriteChunk || Flush();
}

bool RegistryTextFile::Begin() {
  file_ = std::make_unique<common::AtomicFile>(path_);
  failed_ = false;
  // open_ must be set before the page header is written, because Put refuses everything while it
  // is false.
  open_ = file_->Create();
  if (!open_) {
    failed_ = true;
    return false;
  }
  pageNumber_ = 0;
  lineNumber_ = 0;
  firstField_ = true;
  return WriteTextPageHeader();
}

void RegistryTextFile::ClearRegistryLine() { line_.clear(); }

void RegistryTextFile::FillTo(int column) {
  // A negative column counts as 0 and one beyond 255 as 255. The line is never shortened, so text
  // that has already passed the column is followed directly by the next text.
  const size_t to = std::min(static_cast<size_t>(std::max(0, column)), kLineLimit);
  if (line_.size() < to) line_.append(to - line_.size(), ' ');
}

void RegistryTextFile::Append(const char* text) {
  if (!text) return;
  line_ += text;
  if (line_.size() > kLineLimit) line_.resize(kLineLimit);
}

bool RegistryTextFile::WriteTextLine(int needed) {
  if (needed > 0 && lineNumber_ + needed > options_.linesPerPage - 4) {
    // The footer and the header build their own lines in line_, so the waiting text is set aside
    // and put back.
    const std::string kept = line_;
    WriteTextPageFooter();
    WriteTextPageHeader();
    line_ = kept;
  }
  // The line break goes before the text, so an empty line is just CR LF and the last line of the
  // file ends without one.
  Put("\r\n");
  if (!line_.empty()) Put("    " + line_);
  ++lineNumber_;
  if (options_.progress) {
    char text[64];
    snprintf(text, sizeof text, "%i. %s /(%i)", pageNumber_, RegistryText(options_.texts.pagesWord).c_str(), lineNumber_);
    options_.progress(text);
  }
  return !failed_;
}

bool RegistryTextFile::WriteTextPageHeader() {
  // The first header finds pageNumber_ at 0 and so writes no form feed.
  if (pageNumber_ > 0 && options_.formFeed) Put("\f");
  lineNumber_ = 0;
  ClearRegistryLine();
  WriteTextLine(1);
  ClearRegistryLine();
  const std::string title = RegistryText(options_.texts.title);
  // A 20-character title gets 51 blanks and so is centred on column 61. From 122 characters on it
  // starts at the left edge, which also keeps the unsigned subtraction from going below zero.
  if (title.size() / 2 <= 60) line_.append(61 - title.size() / 2, ' ');
  Append(title.c_str());
  WriteTextLine(-1);
  ClearRegistryLine();
  line_.assign(kUnderline, '_');
  WriteTextLine(-1);
  // Raised after the three header lines, so the progress text for those still shows the previous
  // page. The body starts with lineNumber_ at 3.
  ++pageNumber_;
  return !failed_;
}

bool RegistryTextFile::WriteTextPageFooter() {
  // A page without lines gets no footer.
  if (lineNumber_ <= 0) return !failed_;
  if (options_.linesPerPage < 256)
    while (lineNumber_ < options_.linesPerPage - 4 && !failed_) {
      ClearRegistryLine();
      WriteTextLine(-1);
    }
  ClearRegistryLine();
  line_.assign(kUnderline, '_');
  WriteTextLine(-1);
  // Each footer line ends with one company line centred on column 113.
  auto companyLine = [this](const std::string& start, const std::string& company) {
    ClearRegistryLine();
    Append(start.c_str());
    // A 12-character company name starts after column 107. A longer start text pushes it to the
    // right.
    FillTo(113 - static_cast<int>(company.size() / 2));
    Append(company.c_str());
    WriteTextLine(-1);
  };
  SYSTEMTIME now;
  GetLocalTime(&now);
  char date[64] = {0};
  DateString(date, now, 4);
  companyLine(RegistryText(options_.texts.madeOnLabel) + " " + date, options_.company);
  char page[32];
  snprintf(page, sizeof page, "-%i.-", pageNumber_);
  companyLine(std::string(61 - strlen(page) / 2, ' ') + page, options_.town);
  companyLine(options_.productText, options_.street);
  return !failed_;
}

bool RegistryTextFile::WriteTextFieldHeader(const RegistryLineContext& line) {
  // The facility lines come once, before the first field. That field needs no new page, since
  // Begin has just opened one.
  if (firstField_) {
    ClearRegistryLine();
    Append(RegistryText(options_.texts.facilityLabel).c_str());
    if (line.project) Append(RegistryText(line.project->name).c_str());
    WriteTextLine(1);
    ClearRegistryLine();
    FillTo(20);
    if (line.project) Append(RegistryText(line.project->second_name).c_str());
    WriteTextLine(1);
  } else if (options_.newPagePerField) {
    // The footer must come first: it prints pageNumber_, which the header then raises.
    WriteTextPageFooter();
    WriteTextPageHeader();
  }
  firstField_ = false;
  ClearRegistryLine();
  Append(RegistryText(options_.texts.fieldLabel).c_str());
  // The cast lets accented letters through, which may be negative as plain char; zero, control
  // characters and the blank are left out.
  if (static_cast<unsigned char>(line.fieldSign) > ' ') Append(std::string(1, line.fieldSign).c_str());
  if (line.field) Append(RegistryText(line.field->id).c_str());
  char number[128];
  if (line.fieldNumber == 255) snprintf(number, sizeof number, "  (%s)", options_.commonPlansText.c_str());
  else snprintf(number, sizeof number, "  (%2i. %s)", line.fieldNumber, options_.fieldWord.c_str());
  Append(number);
  // The field header itself takes four lines: this one, two names and a blank. Asking for 6 leaves
  // room for a kind header and one plan line below it.
  WriteTextLine(6);
  for (int second = 0; second < 2; ++second) {
    ClearRegistryLine();
    FillTo(20);
    if (line.field) Append(RegistryText(second ? line.field->second_name : line.field->name, 37).c_str());
    WriteTextLine(1);
  }
  ClearRegistryLine();
  return WriteTextLine(1);
}

bool RegistryTextFile::WriteRegistryKindHeader(int kindLabel) {
  ClearRegistryLine();
  if (kindLabel >= 0 && kindLabel < kPlanTypes) Append(RegistryText(options_.texts.kindLabels[kindLabel]).c_str());
  // Asks for two lines so that the header does not stand alone at the foot of a page. An index out
  // of range gives an empty line.
  return WriteTextLine(2);
}

// Fills the page count, scale and sheet size columns of a plan or page line.
namespace {
// Shared by plan and page lines so that their last three columns stay aligned.
void RegistryPageColumns(RegistryTextFile& file, const RegistryLineContext& line, const char* count) {
  file.FillTo(90);
  file.Append(count);
  file.FillTo(100);
  file.Append(RegistryText(line.scale).c_str());
  file.FillTo(110);
  file.Append(RegistryText(line.sheetSize).c_str());
}
}  // namespace

bool RegistryTextFile::WritePlanLine(const RegistryLineContext& line, int placeLine) {
  ClearRegistryLine();
  if (placeLine == 2) {
    char place[64] = {0};
    MakePlacePanelName(1, line.placePosition, 0, place);
    Append(place);
  }
  // Done with or without a place name, so the drawing number starts after column 18 in both forms.
  FillTo(18);
  if (line.stamp) {
    char number[64], change[80];
    MakeDrawingNumber(*line.stamp, number, sizeof number, change, sizeof change);
    Append(number);
    FillTo(47);
    Append(RegistryText(line.stamp->drawing_code).c_str());
    FillTo(73);
    Append(RegistryText(line.stamp->date).c_str());
  }
  char count[48];
  snprintf(count, sizeof count, "%4i %s", line.pageCount, RegistryText(options_.texts.pagesWord).c_str());
  RegistryPageColumns(*this, line, count);
  return WriteTextLine(1);
}

bool RegistryTextFile::WritePageLine(const RegistryLineContext& line, int page) {
  ClearRegistryLine();
  char count[32];
  // Page 2 of 12 gives "   2/12  ", with the page number under the count of the plan line.
  snprintf(count, sizeof count, "%4i/%-4i", page, line.pageCount);
  RegistryPageColumns(*this, line, count);
  return WriteTextLine(1);
}

bool RegistryTextFile::Finish() {
  if (!open_) return false;
  WriteTextPageFooter();
  // Commit runs only when the last bytes went out and no earlier write failed, since Flush returns
  // false once failed_ is set.
  const bool ok = Flush() && file_->Commit();
  open_ = false;
  if (!ok) {
    file_->Discard();
    failed_ = true;
  }
  return ok;
}

void RegistryTextFile::Discard() {
  // With open_ false, Put and a later Finish do nothing but return false.
  open_ = false;
  pending_.clear();
  if (file_) file_->Discard();
}

// ---- dispatch ----

bool RegistryOutput::WriteRegistryPlanLine(const RegistryLineContext& line, int placeLine) {
  // A dBase run without a dBase file object returns false, as does a text run without its text
  // object.
  if (kind_ == 2) return dbase_ && dbase_->WriteDbaseRecord(line, placeLine);
  if (kind_ == 3) return true;
  return text_ && text_->WritePlanLine(line, placeLine);
}

bool RegistryOutput::WriteRegistryPageLine(const RegistryLineContext& line, int page) {
  // Kind 0 counts as text, as it does for plan lines. The other kinds return true, so that a run
  // does not take the skipped page line for a failed write.
  if (kind_ != 1 && kind_ != 0) return true;
  return text_ && text_->WritePageLine(line, page);
}

}  // namespace planregistry
