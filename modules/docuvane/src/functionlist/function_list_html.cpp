// The HTML form of the function list (see function_list_html.h).
#include "functionlist/function_list_html.h"

#include <stdio.h>
#include <string.h>

#include "common/base/module_state.h"
#include "common/xml/xml_file.h"
#include "libs/planregistry/module_version.h"
#include "common/xml/html_document.h"
#include "libs/planregistry/registry_html.h"
#include "records/ond.h"

namespace docuvane {
namespace {

constexpr char kFixedColour[] = "#cee9ff";
constexpr char kProduct[] = "Brinvexo STROVAN V10.1";
constexpr int kListSize = 2;
constexpr int kHeadingSize = 3;

std::string Escaped(const std::string& text) { return planregistry::HtmlEscaped(text); }

int Shown(const FunctionListSettings& s, const ListColumn* columns, std::initializer_list<int> always) {
  int sum = 0;
  for (int i : always) sum += columns[i].width;
  if (s.IsPlaceName) sum += columns[1].width;
  return sum;
}

bool HasLines(const FunctionListField& field, bool devices) {
  for (const FunctionListPlace& p : field.places)
    if ((devices ? p.DeviceLines() : p.StripLines()) > 0) return true;
  return false;
}

}  // namespace

int ComputeListHtmlWidth(const FunctionListSettings& s) {
  const HtmlListLayout& h = s.html;
  int devices = Shown(s, h.devices, {0, 2, 4, 5}) + (s.IsSubDevice ? h.devices[3].width : 0);
  int terminals = Shown(s, h.terminals, {0, 2, 3, 4});
  const int w = devices > terminals ? devices : terminals;
  return w < 600 ? 600 : w;
}

std::string HtmlColorText(uint32_t colour) {
  char text[8];
  snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

FunctionListHtml::FunctionListHtml(std::string path, const FunctionListSettings& settings,
                                   FunctionListHtmlOptions options)
    : path_(std::move(path)), settings_(settings), options_(std::move(options)) {}


void FunctionListHtml::Cell(const char* align, int width, int rowspan, int colspan, uint32_t colour, bool bold,
                            int size, const std::string& text) {
  std::string a = xml::HtmlAttribute("valign", "middle") + xml::HtmlAttribute("align", align);
  if (width > 0) a += xml::HtmlAttribute("width", std::to_string(width));
  if (colour != 0) a += xml::HtmlAttribute("bgcolor", HtmlColorText(colour));
  if (rowspan > 0) a += xml::HtmlAttribute("rowspan", std::to_string(rowspan));
  if (colspan > 0) a += xml::HtmlAttribute("colspan", std::to_string(colspan));
  Begin("td", a);
  if (!text.empty()) {
    const std::string shown = Escaped(text);
    if (font_) {
      const char* style = bold && size > 2 ? "ex3" : (bold || size > 2) ? "ex2" : "ex1";
      Begin("p", xml::HtmlAttribute("class", style));
      Markup(shown, false);
      if (!failed()) Check(xml::End("p", 0));
    } else {
      Begin("font", xml::HtmlAttribute("size", std::to_string(size)));
      if (bold) {
        Begin("strong", "");
        Markup(shown);
        End("strong");
      } else {
        Markup(shown + "<br>");
      }
      End("font");
    }
  }
  End("td");
}

void FunctionListHtml::DataCell(int width, int rowspan, bool bold, const std::string& text, const char* align) {
  Cell(align, width, rowspan, 0, settings_.html.HTMDataColor, bold, kListSize, text);
}

void FunctionListHtml::BeginListTable(uint32_t colour) {
  const bool grid = colour == 0 && settings_.html.HTMGrid;
  Begin("table", xml::HtmlAttribute("width", std::to_string(width_)) + xml::HtmlAttribute("align", "center") +
                     xml::HtmlAttribute("cellspacing", grid ? "1" : "0") + xml::HtmlAttribute("cellpadding", "0") +
                     xml::HtmlAttribute("bgcolor", HtmlColorText(colour)));
  Begin("tr", "");
}

void FunctionListHtml::EndListTable() {
  End("tr");
  End("table");
}

void FunctionListHtml::FixedTable() {
  Begin("table", xml::HtmlAttribute("width", std::to_string(width_)) + xml::HtmlAttribute("align", "center") +
                     xml::HtmlAttribute("cellspacing", "0") + xml::HtmlAttribute("cellpadding", "0") + xml::HtmlAttribute("bgcolor", kFixedColour));
  Begin("tr", "");
}

void FunctionListHtml::Spacer() {
  Begin("table", xml::HtmlAttribute("height", "3") + xml::HtmlAttribute("width", std::to_string(width_)) + xml::HtmlAttribute("align", "center") +
                     xml::HtmlAttribute("cellspacing", "0") + xml::HtmlAttribute("cellpadding", "0") + xml::HtmlAttribute("bgcolor", "#000080") +
                     xml::HtmlAttribute("border", "0"));
  Begin("tr", "");
  Begin("td", "");
  End("td");
  End("tr");
  End("table");
}

// A comment holds no "--": a text of the project could otherwise end it early.
void FunctionListHtml::Comment(const std::string& text) {
  std::string t = text;
  for (size_t at = t.find("--"); at != std::string::npos; at = t.find("--")) t.replace(at, 2, "- ");
  if (!failed()) Check(xml::Comment(Escaped(t).c_str()));
}

// The facility's name as its project header holds it ("   -" when empty), and its second name.
std::string FunctionListHtml::ProjectNameLine() const {
  std::string name = ListStoredText(options_.project.name, sizeof options_.project.name);
  if (name.empty()) name = "   -";
  const std::string second = ListStoredText(options_.project.second_name, sizeof options_.project.second_name);
  if (!second.empty()) name += ", " + second;
  return name;
}

bool FunctionListHtml::Create() {
  const HtmlListLayout& h = settings_.html;
  width_ = ComputeListHtmlWidth(settings_);
  font_ = h.HTMFontName[0] && h.HTMFontName[0] != '-';
  if (!OpenDocument(path_)) return false;
  Begin("html", "");
  Begin("head", "");
  Begin("title", "");
  Markup(kFunctionListHtmlTitle, false);
  if (!failed()) Check(xml::End("title", 0));
  Begin("meta", xml::HtmlAttribute("http-equiv", "Content-Type") + xml::HtmlAttribute("content", "text/html; charset=windows-1250"));
  if (!failed()) Check(xml::HTMLClose("meta"));
  Begin("meta", xml::HtmlAttribute("content", "Brinvexo STROVAN V10.0") + xml::HtmlAttribute("name", "Functions list"));
  if (!failed()) Check(xml::HTMLClose("meta"));
  // The style classes; a font name is a setting, so it is escaped as any text.
  const int size = font_ ? h.HTMFontSize : 14;
  const std::string face = font_ ? Escaped(ListStoredText(h.HTMFontName, sizeof h.HTMFontName)) : "Times New Roman";
  Begin("style", "");
  char line[160];
  snprintf(line, sizeof line, "p.ex1 { font: %ipx %s, serif, sans-serif; }", size, face.c_str());
  Markup(line);
  snprintf(line, sizeof line, "p.ex2 { font: bold %ipx %s, serif, sans-serif; }", size, face.c_str());
  Markup(line);
  snprintf(line, sizeof line, "p.ex3 { font: bold %ipx %s, serif, sans-serif; }", size + 2, face.c_str());
  Markup(line);
  End("style");
  End("head");
  Begin("body", xml::HtmlAttribute("bgcolor", "#275579") + xml::HtmlAttribute("text", "#000000"));
  const ProjectHeaderRecord& p = options_.project;
  Comment("        Project: " + options_.projectName);
  Comment("           Name: " + ListStoredText(p.name, sizeof p.name) + ", " +
          ListStoredText(p.second_name, sizeof p.second_name));
  Comment("       Designer: " + options_.userName);
  Comment("      List time: " + options_.listTime);
  char version[64] = {0};
  planregistry::GetModuleVersionText(version, sizeof version);
  Comment(std::string("  Modul version: ") + version);
  if (h.HTMHeadLine) HeadLine();
  if (h.HTMMerge) ProjectData();
  return !failed();
}

void FunctionListHtml::HeadLine() {
  const HtmlListLayout& h = settings_.html;
  Spacer();
  FixedTable();
  Cell("center", 0, 0, 0, h.HTMFieldColor, true, kHeadingSize, ProjectNameLine());
  End("tr");
  Begin("tr", "");
  std::string title = ListStoredText(h.HTMHeadLineName, sizeof h.HTMHeadLineName);
  if (title.empty()) title = DefaultFunctionListTitle(settings_);
  Cell("center", width_, 0, 0, h.HTMFieldColor, true, kHeadingSize, title);
  EndListTable();
  Spacer();
  Markup("<br>");
}

void FunctionListHtml::DetailFrame(const std::vector<std::pair<std::string, std::string>>& rows) {
  const uint32_t fixed = 0xFFE9CE;  // #cee9ff
  FixedTable();
  Cell("center", 120, 0, 0, fixed, false, kListSize, std::string());
  Begin("td", xml::HtmlAttribute("valign", "middle") + xml::HtmlAttribute("align", "left"));
  Begin("table", xml::HtmlAttribute("width", "400") + xml::HtmlAttribute("cellspacing", "1") + xml::HtmlAttribute("cellpadding", "1") +
                     xml::HtmlAttribute("bgcolor", kFixedColour) + xml::HtmlAttribute("border", "1"));
  for (const auto& row : rows) {
    Begin("tr", "");
    Cell("left", 120, 0, 0, fixed, false, kListSize, row.first);
    Cell("left", 0, 0, 0, fixed, false, kListSize, row.second);
    End("tr");
  }
  End("table");
  End("td");
  EndListTable();
}

void FunctionListHtml::ProjectData() {
  const uint32_t fixed = 0xFFE9CE;
  const ProjectHeaderRecord& p = options_.project;
  Spacer();
  FixedTable();
  Cell("center", 20, 0, 0, fixed, false, kListSize, std::string());
  Cell("left", 100, 0, 0, fixed, false, kListSize, options_.facilityLabel);
  Cell("left", 0, 0, 0, fixed, true, kListSize, ProjectNameLine());
  EndListTable();
  std::string number = ListStoredText(p.text_84, sizeof p.text_84);
  std::vector<std::pair<std::string, std::string>> rows = {{options_.projectLabel, number.empty() ? "   -" : number}};
  const char* texts[6] = {p.text_219, p.text_157, p.text_126, p.text_188, p.text_250, p.text_281};
  for (int i = 0; i < 6; ++i) {
    const std::string t = ListStoredText(texts[i], 31);
    if (!t.empty()) rows.push_back({options_.detailLabels[i], t});
  }
  DetailFrame(rows);
  DetailFrame({{options_.listTimeLabel, options_.listTime}});
  Spacer();
  Markup("<br>");
}

void FunctionListHtml::ColumnHeader(const char* title, bool devices) {
  const HtmlListLayout& h = settings_.html;
  BeginListTable(0);
  Cell("center", 0, 0, 6, h.HTMHeaderColor, true, kListSize, title);
  End("tr");
  Begin("tr", "");
  const int count = devices ? kDeviceColumns : kTerminalColumns;
  int last = count - 1;
  for (int i = 0; i < count; ++i) {
    if (i == 1 && !settings_.IsPlaceName) continue;
    if (devices && i == 3 && !settings_.IsSubDevice) continue;
    const ListColumn& c = devices ? Device(i) : Terminal(i);
    Cell("center", i == last ? 0 : c.width, 0, 0, h.HTMHeaderColor, false, kListSize, ListColumnName(c));
  }
  EndListTable();
}

// Summed: each place a table of its own, the place cells spanning its lines, each device's (or
// strip's) cell spanning its own; the first line of a place continues the place's open row. The
// device section has the card column, and the widths of its own layout.
void FunctionListHtml::SummedSection(const FunctionListField& field, bool devices) {
  const ListColumn* c = devices ? settings_.html.devices : settings_.html.terminals;
  for (const FunctionListPlace& place : field.places) {
    const size_t sum = devices ? place.DeviceLines() : place.StripLines();
    if (sum == 0) continue;
    BeginListTable(0);
    DataCell(c[0].width, static_cast<int>(sum), true, field.fieldSign + place.place);
    if (settings_.IsPlaceName) DataCell(c[1].width, static_cast<int>(sum), false, place.name);
    bool rowOpen = true;
    for (const FunctionListGroup& group : devices ? place.devices : place.strips) {
      if (group.lines.empty()) continue;
      if (!rowOpen) Begin("tr", "");
      DataCell(c[2].width, static_cast<int>(group.lines.size()), true, group.designation);
      rowOpen = true;
      for (const FunctionListLine& line : group.lines) {
        if (!rowOpen) Begin("tr", "");
        PointCells(line, devices);
        rowOpen = false;
      }
    }
    End("table");
  }
}

// Flat: one table for the pass, every line a full row.
void FunctionListHtml::FlatSection(const FunctionListField& field, bool devices) {
  const ListColumn* c = devices ? settings_.html.devices : settings_.html.terminals;
  bool opened = false;
  for (const FunctionListPlace& place : field.places)
    for (const FunctionListGroup& group : devices ? place.devices : place.strips)
      for (const FunctionListLine& line : group.lines) {
        if (!opened) BeginListTable(0);
        else Begin("tr", "");
        opened = true;
        DataCell(c[0].width, 0, false, field.fieldSign + place.place);
        if (settings_.IsPlaceName) DataCell(c[1].width, 0, false, place.name);
        DataCell(c[2].width, 0, false, group.designation);
        PointCells(line, devices);
      }
  if (opened) End("table");
}

// The rest of a line's row: the card (devices, when shown), the point, the description.
void FunctionListHtml::PointCells(const FunctionListLine& line, bool devices) {
  if (devices && settings_.IsSubDevice) DataCell(Device(3).width, 0, false, line.card, "center");
  DataCell(devices ? Device(4).width : Terminal(3).width, 0, false, line.point);
  DataCell(0, 0, false, line.description);
  End("tr");
}

bool FunctionListHtml::Field(const FunctionListField& field) {
  const bool devices = settings_.Device && HasLines(field, true);
  const bool strips = settings_.Terminal && HasLines(field, false);
  if (!devices && !strips) return !failed();
  Spacer();
  BeginListTable(0);
  Cell("left", width_, 0, 0, settings_.html.HTMFieldColor, true, kHeadingSize, field.heading);
  EndListTable();
  const bool summed = settings_.html.HTMDeviceSum != 0;
  if (devices) {
    ColumnHeader("K\xe9sz\xfcl\xe9kek", true);
    if (summed) SummedSection(field, true);
    else FlatSection(field, true);
  }
  if (strips) {
    ColumnHeader("Sorkapcsok", false);
    if (summed) SummedSection(field, false);
    else FlatSection(field, false);
  }
  Spacer();
  Markup("<br>");
  return !failed();
}

bool FunctionListHtml::Finish() {
  if (!IsOpen()) return false;
  const std::string cell = xml::HtmlAttribute("valign", "middle") + xml::HtmlAttribute("align", "center") + xml::HtmlAttribute("width", "200");
  Spacer();
  FixedTable();
  Begin("td", cell);
  Begin("font", xml::HtmlAttribute("size", "2"));
  Markup(Escaped(options_.madeOnLabel + " " + options_.madeOnDate));
  Markup("<br>");
  Markup("<br>");
  Begin("strong", "");
  Markup(kProduct);
  End("strong");
  End("font");
  End("td");
  Begin("td", xml::HtmlAttribute("valign", "middle") + xml::HtmlAttribute("align", "center"));
  End("td");
  Begin("td", cell);
  Begin("font", xml::HtmlAttribute("size", "2"));
  // An empty line of the sign is a no-break space: an element holding nothing is dropped.
  auto line = [](const std::string& text) { return text.empty() ? std::string("&nbsp;") : Escaped(text); };
  Begin("strong", "");
  Markup(line(options_.company));
  End("strong");
  Markup("<br>");
  Markup(line(options_.town));
  Markup("<br>");
  Markup(line(options_.street));
  End("font");
  End("td");
  EndListTable();
  Spacer();
  End("body");
  End("html");
  return CloseDocument();
}


}  // namespace docuvane
