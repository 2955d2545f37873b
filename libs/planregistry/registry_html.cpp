// The plan registry's HTML file.
#include "registry_html.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "common/base/module_state.h"
#include "common/xml/xml_file.h"
#include "common/xml/html_document.h"
#include "records/ond.h"
#include "module_version.h"
#include "plans_lists_settings.h"

namespace planregistry {

namespace {

// Writes the plan registry as an HTML page. Create opens the file and writes the head and header
// block, the layout pass then calls the row methods in list order, and Finish adds the footer and
// closes the file. Three flags link the rows: headerPending_ asks for the column header before the
// next section or entry row, toggle_ alternates the row colours, and volumeBar_ tells that a
// double bar was just drawn. Project texts are cut to their slot width, then escaped, then written
// through Text, which expects text that is already escaped.
std::string HtmlSlot(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// The slot may be filled to its last character without a closing zero, so it is first copied into
// a string that TextOrDash can read to its end.
std::string HtmlOrDash(const char* text, size_t width) {
  char out[128];
  const std::string t = HtmlSlot(text, width);
  TextOrDash(out, sizeof out, t.c_str());
  return out;
}

using xml::HtmlAttribute;

// A "td" with valign "middle", the alignment and, when given, the width.
std::string MiddleCell(const char* align, const char* width = nullptr) {
  return HtmlAttribute("valign", "middle") + HtmlAttribute("align", align) + (width ? HtmlAttribute("width", width) : "");
}

// A registry table cell of the column.
std::string ColumnCell(const PlansListsSettings& s, int column) {
  // The same truncated product as in ComputeRegistryTableWidth, so that the cells add up to the
  // table: a ColumnSize of 12.3 gives 49 in both places.
  return HtmlAttribute("valign", "center") + HtmlAttribute("align", "left") +
         HtmlAttribute("width", std::to_string(static_cast<int>(s.columns[column].ColumnSize * 4)));
}

// Tells whether a row may show the cells that belong to the plan and not to one change. With
// MindenValtozas on, a plan with three changes shows its names in the row marked 1 and its page
// count, scale and title in the row marked 3. With it off, each row passes both this test and
// LastChangeRow.
bool FirstChangeRow(const PlansListsSettings& s, const RegistryEntry& e) {
  return !s.MindenValtozas || e.changeRow == 0 || e.changeRow == 1;
}
bool LastChangeRow(const PlansListsSettings& s, const RegistryEntry& e) {
  return !s.MindenValtozas || e.changeRow == 0 || e.changeRow == 3;
}

}  // namespace

// Each character is looked at once, so the ampersand of an inserted entity is not escaped again.
// Other bytes pass unchanged, accented letters among them, which fits the windows-1250 charset
// that Create declares.
std::string HtmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

int ComputeRegistryTableWidth(const PlansListsSettings& settings) {
  int width = 0;
  for (int position = 1; position <= kRegistryColumns; ++position) {
    const int column = ShownRegistryColumn(settings, position);
    // A negative column means that the position shows nothing. Three columns of size 30 add up to
    // 360, which the minimum then lifts to 500.
    if (column >= 0) width += static_cast<int>(settings.columns[column].ColumnSize * 4);
  }
  return width < 500 ? 500 : width;
}

// A case that has nothing to show breaks out to the single blank at the end, which Text later
// turns into a no-break space. Place, name and change cells stay blank on the later pages of a
// per-page row, while the page, scale, size and title cells do not depend on the page number in
// that way.
std::string MakeRegistryCellText(const PlansListsSettings& s, const RegistryEntry& e, int column,
                                 const RegistryHtmlOptions& options) {
  const bool firstRow = e.pageNumber <= 1;
  const bool place = e.kind == 2 || e.kind == 3;
  const bool perPage = IsPerPageRegistryKind(e.kind, e.field);
  const bool ruleA = FirstChangeRow(s, e), ruleB = LastChangeRow(s, e);
  char text[128];
  switch (column) {
    case 0:
      if (!firstRow || !place || !ruleA) break;
      {
        std::string t;
        // The field's designation goes in front only when the place lies in another field. With
        // the default signs, designation F5 and place M1 this gives =F5+M1, and within the entry's
        // own field just +M1.
        if (e.placeField != e.field && options.fieldDesignation)
          t += std::string(1, options.fieldSign) + options.fieldDesignation(e.placeField);
        return t + options.placeSign + HtmlSlot(e.placeSign, sizeof e.placeSign);
      }
    case 1:
      if (firstRow && place && ruleA) return HtmlSlot(e.placeDescription, sizeof e.placeDescription);
      break;
    case 2: case 3: case 4: case 5: case 6: case 7: {
      if (!firstRow || !ruleA) break;
      const StampNameTexts& n = e.names;
      // The last three names are in reverse order: column 5 shows stamp6, column 6 stamp5 and
      // column 7 stamp4. The widths cap the read at the size of each slot.
      const std::string texts[6] = {HtmlSlot(n.stamp1, 25), HtmlSlot(n.stamp2, 25), HtmlSlot(n.stamp3, 16),
                                    HtmlSlot(n.stamp6, 73), HtmlSlot(n.stamp5, 73), HtmlSlot(n.stamp4, 73)};
      return texts[column - 2];
    }
    case 8: case 9: case 10:
      // No first or last row test here, because each change row carries its own change. An empty
      // mark blanks the date and the description as well.
      if (!firstRow || !e.changeMark[0]) break;
      if (column == 8) return HtmlSlot(e.changeMark, sizeof e.changeMark);
      if (column == 9) return HtmlSlot(e.changeDate, sizeof e.changeDate);
      return HtmlSlot(e.changeDescription, sizeof e.changeDescription);
    case 11:
      if (!ruleB) break;
      // Page 2 of 5 reads 2/5 for a per-page kind with LeptekLapMeret on; otherwise the cell holds
      // the page count and the word for pages.
      if (e.pageCount > 1 && s.LeptekLapMeret && perPage)
        snprintf(text, sizeof text, "%i/%i", e.pageNumber, e.pageCount);
      else
        snprintf(text, sizeof text, "%i %s", e.pageCount, options.pagesWord.c_str());
      return text;
    case 12:
      if (!ruleB) break;
      if (perPage) return HtmlSlot(e.scale, sizeof e.scale);
      // The fixed scale is for kinds below 10, so chart and attached document rows stay blank.
      if (s.MindenLapArany && e.kind < 10) return "M=1:1";
      break;
    case 13:
      if (!ruleB) break;
      // These kinds show the size stored in the entry, even when it is empty; the fixed size below
      // is not a fallback for them.
      if (e.kind == 5 || (e.kind == 4 && e.field == 255)) return HtmlSlot(e.sheetSize, sizeof e.sheetSize);
      if (s.MindenLapMeret && e.kind < 10) return "A3 420x297mm";
      break;
    case 14:
      if (ruleB) return HtmlSlot(e.title, sizeof e.title);
      break;
    default:
      break;
  }
  return " ";
}

RegistryHtmlFile::RegistryHtmlFile(std::string path, RegistryHtmlOptions options)
    : path_(std::move(path)), options_(std::move(options)) {}


// An empty text (a blank cell, an empty setting) is a no-break space: the element holding it
// would otherwise be empty.
void RegistryHtmlFile::Text(const std::string& escapedText) {
  const bool blank = escapedText.find_first_not_of(' ') == std::string::npos;
  Markup(blank ? "&nbsp;" : escapedText);
}

// The caller escapes the text; here it would be too late, since Text also lets markup such as line
// breaks through.
void RegistryHtmlFile::FontCell(const std::string& cell, const std::string& escapedText) {
  Begin("td", cell);
  Begin("font", HtmlAttribute("size", "2"));
  Text(escapedText);
  End("font");
  End("td");
}

// The coloured line is an empty table of height 3, as wide as the registry table, so width_ has to
// be set before the first call.
void RegistryHtmlFile::Bar() {
  Begin("table", HtmlAttribute("height", "3") + HtmlAttribute("width", std::to_string(width_)) +
                     HtmlAttribute("align", "center") + HtmlAttribute("cellspacing", "0") +
                     HtmlAttribute("cellpadding", "0") + HtmlAttribute("bgcolor", "#000080") +
                     HtmlAttribute("border", "0"));
  Begin("tr", "");
  Begin("td", "");
  End("td");
  End("tr");
  End("table");
}

void RegistryHtmlFile::DoubleBar() {
  Bar();
  Text("<br>");
  Bar();
}

void RegistryHtmlFile::WideTable() {
  Begin("table", HtmlAttribute("width", std::to_string(width_)) + HtmlAttribute("align", "center") +
                     HtmlAttribute("bgcolor", "#cee9ff"));
}

bool RegistryHtmlFile::Create() {
  const PlansListsSettings& s = PlansLists();
  width_ = ComputeRegistryTableWidth(s);
  toggle_ = false;
  headerPending_ = true;
  // The header block ends with a double bar, so the flag starts as true and the first volume or
  // field heading draws no second one.
  volumeBar_ = true;
  if (!OpenDocument(path_)) return false;
  const ProjectHeaderRecord& f = options_.project;
  Begin("html", "");
  Begin("head", "");
  Begin("title", "");
  Markup(kHtmlRegistryTitle, false);
  // These direct calls to the XML writer do not go through Begin and End, so they test for an
  // earlier failure themselves and hand their result to Check.
  if (!failed()) Check(xml::End("title", 0));
  Begin("meta", HtmlAttribute("http-equiv", "Content-Type") +
                    HtmlAttribute("content", "text/html; charset=windows-1250"));
  if (!failed()) Check(xml::HTMLClose("meta"));
  Begin("meta", HtmlAttribute("content", kHtmlRegistryMetaContent) + HtmlAttribute("name", "Plan Registry list"));
  if (!failed()) Check(xml::HTMLClose("meta"));
  End("head");
  Begin("body", HtmlAttribute("bgcolor", "#275579") + HtmlAttribute("text", "#000000"));
  // Comments hold no "--": a text of the project could otherwise end them early.
  auto comment = [&](const std::string& text) {
    std::string t = text;
    // Each pass removes one hyphen, so the loop ends: three hyphens become hyphen, blank, hyphen.
    // Searching from the start again also finds a pair that a replacement left behind.
    for (size_t at = t.find("--"); at != std::string::npos; at = t.find("--")) t.replace(at, 2, "- ");
    if (!failed()) Check(xml::Comment(HtmlEscaped(t).c_str()));
  };
  comment("        Project: " + options_.projectName);
  comment("           Name: " + HtmlSlot(f.name, sizeof f.name) + ", " + HtmlSlot(f.second_name, sizeof f.second_name));
  comment("       Designer: " + options_.userName);
  comment("      List time: " + options_.listTime);
  char version[64] = {0};
  GetModuleVersionText(version, sizeof version);
  comment(std::string("  Modul version: ") + version);
  Bar();
  WideTable();
  Begin("tr", "");
  Begin("td", MiddleCell("center"));
  Begin("font", HtmlAttribute("color", "#cc0000") + HtmlAttribute("size", "3"));
  Begin("strong", "");
  Text(HtmlEscaped(HtmlSlot(s.HeadLine, sizeof s.HeadLine)));
  End("strong");
  End("font");
  End("td");
  End("tr");
  End("table");
  // The facility's names.
  WideTable();
  Begin("tr", "");
  Begin("td", MiddleCell("left", "20"));
  End("td");
  FontCell(MiddleCell("left", "100"), HtmlEscaped(options_.facilityLabel));
  Begin("td", MiddleCell("left"));
  Begin("font", HtmlAttribute("size", "2"));
  Begin("strong", "");
  Text(HtmlEscaped(HtmlOrDash(f.name, sizeof f.name)));
  if (f.second_name[0]) {
    Text("<br>");
    Text(HtmlEscaped(HtmlSlot(f.second_name, sizeof f.second_name)));
  }
  End("strong");
  End("font");
  End("td");
  End("tr");
  End("table");
  // The facility's details, then the list time, each in an inner table.
  auto detailTable = [&](const std::vector<std::pair<std::string, std::string>>& rows) {
    WideTable();
    Begin("tr", "");
    Begin("td", MiddleCell("left", "20"));
    End("td");
    Begin("td", MiddleCell("left", "100"));
    End("td");
    Begin("td", MiddleCell("left"));
    Begin("table", HtmlAttribute("width", "400") + HtmlAttribute("cellspacing", "1") +
                       HtmlAttribute("cellpadding", "1") + HtmlAttribute("bgcolor", "#cee9ff") +
                       HtmlAttribute("border", "1"));
    for (const auto& row : rows) {
      Begin("tr", "");
      FontCell(MiddleCell("left", "120"), HtmlEscaped(row.first));
      FontCell(MiddleCell("left"), HtmlEscaped(row.second));
      End("tr");
    }
    End("table");
    End("td");
    End("tr");
    End("table");
  };
  std::vector<std::pair<std::string, std::string>> details = {
      {options_.projectLabel, HtmlOrDash(f.text_84, sizeof f.text_84)}};
  const char* texts[6] = {f.text_219, f.text_157, f.text_126, f.text_188, f.text_250, f.text_281};
  // The texts and detailLabels are matched by index, so both orders must change together. An empty
  // text drops its row, and the last two labels get their colon here.
  for (int i = 0; i < 6; ++i) {
    const std::string t = HtmlSlot(texts[i], 31);
    if (!t.empty()) details.push_back({options_.detailLabels[i] + (i >= 4 ? ":" : ""), t});
  }
  detailTable(details);
  detailTable({{options_.listTimeLabel, options_.listTime}});
  DoubleBar();
  // The writes above are not tested one by one; a failure among them is reported here.
  return !failed();
}

void RegistryHtmlFile::ColumnHeaderRow() {
  const PlansListsSettings& s = PlansLists();
  Begin("table", HtmlAttribute("width", std::to_string(width_)) + HtmlAttribute("align", "center") +
                     HtmlAttribute("cellspacing", "1") + HtmlAttribute("cellpadding", "1") +
                     HtmlAttribute("border", "1") + HtmlAttribute("bgcolor", "#fffcc"));
  Begin("tr", "");
  for (int position = 1; position <= kRegistryColumns; ++position) {
    const int column = ShownRegistryColumn(s, position);
    if (column < 0) continue;
    FontCell(ColumnCell(s, column), HtmlEscaped(HtmlSlot(s.columns[column].ColumnName, sizeof s.columns[column].ColumnName)));
  }
  End("tr");
  End("table");
  // The header is written once until a new bar asks for it again. Clearing volumeBar_ records that
  // rows now follow the last bar, so the next volume or field heading may draw one.
  headerPending_ = false;
  volumeBar_ = false;
}

// Mode -1 is a field heading, 2050 a volume heading, and other values a section heading. The first
// two may start a new block with a double bar, while a section heading counts as a row: it brings
// the pending column header and takes its turn in the row colours.
void RegistryHtmlFile::HeadingRow(const std::string& text, int mode) {
  const PlansListsSettings& s = PlansLists();
  std::string colour = "#cee9ff";
  if (mode == -1 || mode == 2050) {
    if (mode == -1 && s.MindenMezoUjLap && !volumeBar_) {
      DoubleBar();
      headerPending_ = true;
    }
    if (mode == 2050 && s.NexVolumeNewPage && !volumeBar_) {
      DoubleBar();
      // A field heading right after this volume heading finds the flag set and draws no bar of its
      // own, until a column header has been written.
      volumeBar_ = true;
      headerPending_ = true;
    }
    // The colours start afresh under each volume or field heading, so its first row has the same
    // colour each time.
    toggle_ = false;
  } else {
    if (headerPending_) ColumnHeaderRow();
    colour = toggle_ ? "#fffff" : "#fffee";
    toggle_ = !toggle_;
  }
  Begin("table", HtmlAttribute("width", std::to_string(width_)) + HtmlAttribute("align", "center") +
                     HtmlAttribute("bgcolor", colour));
  Begin("tr", "");
  Begin("td", MiddleCell(mode == -1 || mode == 2050 ? "center" : "left"));
  Begin("font", mode == -1 || mode == 2050 ? HtmlAttribute("color", "#cc0000") + HtmlAttribute("size", "3")
                                           : HtmlAttribute("color", "#0000cc") + HtmlAttribute("size", "2"));
  Begin("strong", "");
  Text(HtmlEscaped(text));
  End("strong");
  End("font");
  End("td");
  End("tr");
  End("table");
}

void RegistryHtmlFile::VolumeTitleRow(int, const char* title) { HeadingRow(title ? title : "", 2050); }

void RegistryHtmlFile::FieldRow(int field) {
  // Without a heading function the field's number stands as the text.
  HeadingRow(options_.fieldHeading ? options_.fieldHeading(field) : std::to_string(field), -1);
}

// 1024 just has to differ from -1 and 2050 to be treated as a section.
void RegistryHtmlFile::SectionHeaderRow(const char* text, int) { HeadingRow(text ? text : "", 1024); }

// Each entry is a table of its own, so its cells line up with the header through the equal widths
// of ColumnCell. The index and the running page are not used.
void RegistryHtmlFile::EntryRow(int, const RegistryEntry& entry, int) {
  const PlansListsSettings& s = PlansLists();
  if (headerPending_) ColumnHeaderRow();
  const std::string colour = toggle_ ? "#fffff" : "#fffee";
  toggle_ = !toggle_;
  Begin("table", HtmlAttribute("width", std::to_string(width_)) + HtmlAttribute("align", "center") +
                     HtmlAttribute("bgcolor", colour));
  Begin("tr", "");
  for (int position = 1; position <= kRegistryColumns; ++position) {
    const int column = ShownRegistryColumn(s, position);
    if (column < 0) continue;
    // The cell text is escaped after it is put together, so the signs and the page word from the
    // options are covered too.
    FontCell(ColumnCell(s, column), HtmlEscaped(MakeRegistryCellText(s, entry, column, options_)));
  }
  End("tr");
  End("table");
}

std::string RegistryLinkTarget(const std::string& target) {
  for (const char* scheme : {"mailto:", "http://", "https://"}) {
    const size_t n = strlen(scheme);
    if (target.size() > n && strncasecmp(target.c_str(), scheme, n) == 0) return target;
  }
  return std::string();
}

void RegistryHtmlFile::LinkCell(const std::string& cell, const std::string& target, const std::string& text) {
  // Without a target the text stands alone: an empty link is no link.
  const std::string href = RegistryLinkTarget(target);
  Begin("td", cell);
  // The address is escaped as well, since an ampersand in its query part would otherwise stand
  // bare in the attribute. The same test guards the closing tag, which keeps the two paired.
  if (!href.empty()) Begin("a", HtmlAttribute("href", HtmlEscaped(href)));
  Begin("font", HtmlAttribute("size", "2"));
  Text(HtmlEscaped(text));
  End("font");
  if (!href.empty()) End("a");
  End("td");
}

bool RegistryHtmlFile::Finish() {
  // Covers a file that was never created or could not be opened, so nothing is written then.
  if (!IsOpen()) return false;
  DoubleBar();
  WideTable();
  Begin("tr", "");
  // Used for the outer cells of both footer tables; two sides of 200 keep the middle column
  // centred and the tables aligned.
  const std::string cell = MiddleCell("center", "200");
  Begin("td", cell);
  Begin("font", HtmlAttribute("size", "2"));
  Text(HtmlEscaped(options_.madeOnLabel + " " + options_.madeOnDate));
  Text("<br>");
  Text("<br>");
  Begin("strong", "");
  Text(kHtmlRegistryProduct);
  End("strong");
  End("font");
  End("td");
  Begin("td", MiddleCell("center"));
  End("td");
  Begin("td", cell);
  Begin("font", HtmlAttribute("size", "2"));
  Begin("strong", "");
  Text(HtmlEscaped(options_.company));
  End("strong");
  Text("<br>");
  Text(HtmlEscaped(options_.town));
  Text("<br>");
  Text(HtmlEscaped(options_.street));
  End("font");
  End("td");
  End("tr");
  End("table");
  Bar();
  // The link table.
  const RegistryHtmlOptions::Links& links = options_.links;
  // Written even when all links are empty; the cells then hold no-break spaces.
  WideTable();
  Begin("tr", "");
  LinkCell(cell, links.mailTarget, links.mailText);
  Begin("td", MiddleCell("center"));
  Begin("font", HtmlAttribute("size", "2"));
  Begin("strong", "");
  Text(HtmlEscaped(links.name));
  End("strong");
  Text("<br>");
  Text(HtmlEscaped(links.line1));
  Text("<br>");
  Text(HtmlEscaped(links.line2));
  End("font");
  End("td");
  LinkCell(cell, links.webTarget, links.webText);
  End("tr");
  End("table");
  Bar();
  // Closes the body and html elements that Create left open around the rows.
  End("body");
  End("html");
  return CloseDocument();
}


}  // namespace planregistry
