// The HTML form of the function list (see function_list_html.h).
#include "functionlist/function_list_html.h"

#include <stdio.h>
#include <string.h>

#include "common/base/module_state.h"
#include "common/xml/xml_file.h"
#include "libs/planregistry/module_version.h"
#include "libs/planregistry/registry_html.h"
#include "records/ond.h"

namespace docuvane {
namespace {

constexpr char kFixedColour[] = "#cee9ff";
constexpr char kProduct[] = "Brinvexo STROVAN V10.1";
constexpr int kListSize = 2;
constexpr int kHeadingSize = 3;

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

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

FunctionListHtml::~FunctionListHtml() {
  // A page never finished is not put in place.
  if (open_) xml::Discard();
}

// The first failed write ends the page and the run.
void FunctionListHtml::Check(int result) {
  if (failed_ || result == 0) return;
  failed_ = true;
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
}

void FunctionListHtml::Begin(const char* name, const std::string& attributes) {
  if (!failed_) Check(xml::Begin(name, attributes.c_str()));
}

void FunctionListHtml::End(const char* name) {
  if (!failed_) Check(xml::End(name, 1));
}

void FunctionListHtml::Text(const std::string& markup, bool newLine) {
  if (!failed_) Check(xml::WriteStatment(markup.c_str(), newLine ? 1 : 0));
}

void FunctionListHtml::Cell(const char* align, int width, int rowspan, int colspan, uint32_t colour, bool bold,
                            int size, const std::string& text) {
  std::string a = Attribute("valign", "middle") + Attribute("align", align);
  if (width > 0) a += Attribute("width", std::to_string(width));
  if (colour != 0) a += Attribute("bgcolor", HtmlColorText(colour));
  if (rowspan > 0) a += Attribute("rowspan", std::to_string(rowspan));
  if (colspan > 0) a += Attribute("colspan", std::to_string(colspan));
  Begin("td", a);
  if (!text.empty()) {
    const std::string shown = Escaped(text);
    if (font_) {
      const char* style = bold && size > 2 ? "ex3" : (bold || size > 2) ? "ex2" : "ex1";
      Begin("p", Attribute("class", style));
      Text(shown, false);
      if (!failed_) Check(xml::End("p", 0));
    } else {
      Begin("font", Attribute("size", std::to_string(size)));
      if (bold) {
        Begin("strong", "");
        Text(shown);
        End("strong");
      } else {
        Text(shown + "<br>");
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
  Begin("table", Attribute("width", std::to_string(width_)) + Attribute("align", "center") +
                     Attribute("cellspacing", grid ? "1" : "0") + Attribute("cellpadding", "0") +
                     Attribute("bgcolor", HtmlColorText(colour)));
  Begin("tr", "");
}

void FunctionListHtml::EndListTable() {
  End("tr");
  End("table");
}

void FunctionListHtml::FixedTable() {
  Begin("table", Attribute("width", std::to_string(width_)) + Attribute("align", "center") +
                     Attribute("cellspacing", "0") + Attribute("cellpadding", "0") + Attribute("bgcolor", kFixedColour));
  Begin("tr", "");
}

void FunctionListHtml::Spacer() {
  Begin("table", Attribute("height", "3") + Attribute("width", std::to_string(width_)) + Attribute("align", "center") +
                     Attribute("cellspacing", "0") + Attribute("cellpadding", "0") + Attribute("bgcolor", "#000080") +
                     Attribute("border", "0"));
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
  if (!failed_) Check(xml::Comment(Escaped(t).c_str()));
}

std::string FunctionListHtml::ProjectNameLine() const {
  std::string name = options_.projectName.empty() ? "   -" : options_.projectName;
  const std::string second = ListStoredText(options_.project.second_name, sizeof options_.project.second_name);
  if (!second.empty()) name += ", " + second;
  return name;
}

bool FunctionListHtml::Create() {
  const HtmlListLayout& h = settings_.html;
  width_ = ComputeListHtmlWidth(settings_);
  font_ = h.HTMFontName[0] && h.HTMFontName[0] != '-';
  Check(xml::Open(path_.c_str()));
  if (failed_) return false;
  open_ = true;
  xml::SetWriterRawText(1);
  Begin("html", "");
  Begin("head", "");
  Begin("title", "");
  Text(kFunctionListHtmlTitle, false);
  if (!failed_) Check(xml::End("title", 0));
  Begin("meta", Attribute("http-equiv", "Content-Type") + Attribute("content", "text/html; charset=windows-1250"));
  if (!failed_) Check(xml::HTMLClose("meta"));
  Begin("meta", Attribute("content", "Brinvexo STROVAN V10.0") + Attribute("name", "Functions list"));
  if (!failed_) Check(xml::HTMLClose("meta"));
  // The style classes; a font name is a setting, so it is escaped as any text.
  const int size = font_ ? h.HTMFontSize : 14;
  const std::string face = font_ ? Escaped(ListStoredText(h.HTMFontName, sizeof h.HTMFontName)) : "Times New Roman";
  Begin("style", "");
  char line[160];
  snprintf(line, sizeof line, "p.ex1 { font: %ipx %s, serif, sans-serif; }", size, face.c_str());
  Text(line);
  snprintf(line, sizeof line, "p.ex2 { font: bold %ipx %s, serif, sans-serif; }", size, face.c_str());
  Text(line);
  snprintf(line, sizeof line, "p.ex3 { font: bold %ipx %s, serif, sans-serif; }", size + 2, face.c_str());
  Text(line);
  End("style");
  End("head");
  Begin("body", Attribute("bgcolor", "#275579") + Attribute("text", "#000000"));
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
  return !failed_;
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
  Text("<br>");
}

void FunctionListHtml::DetailFrame(const std::vector<std::pair<std::string, std::string>>& rows) {
  const uint32_t fixed = 0xFFE9CE;  // #cee9ff
  FixedTable();
  Cell("center", 120, 0, 0, fixed, false, kListSize, std::string());
  Begin("td", Attribute("valign", "middle") + Attribute("align", "left"));
  Begin("table", Attribute("width", "400") + Attribute("cellspacing", "1") + Attribute("cellpadding", "1") +
                     Attribute("bgcolor", kFixedColour) + Attribute("border", "1"));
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
  Text("<br>");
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
  if (!devices && !strips) return !failed_;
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
  Text("<br>");
  return !failed_;
}

bool FunctionListHtml::Finish() {
  if (!open_) return false;
  const std::string cell = Attribute("valign", "middle") + Attribute("align", "center") + Attribute("width", "200");
  Spacer();
  FixedTable();
  Begin("td", cell);
  Begin("font", Attribute("size", "2"));
  Text(Escaped(options_.madeOnLabel + " " + options_.madeOnDate));
  Text("<br>");
  Text("<br>");
  Begin("strong", "");
  Text(kProduct);
  End("strong");
  End("font");
  End("td");
  Begin("td", Attribute("valign", "middle") + Attribute("align", "center"));
  End("td");
  Begin("td", cell);
  Begin("font", Attribute("size", "2"));
  // An empty line of the sign is a no-break space: an element holding nothing is dropped.
  auto line = [](const std::string& text) { return text.empty() ? std::string("&nbsp;") : Escaped(text); };
  Begin("strong", "");
  Text(line(options_.company));
  End("strong");
  Text("<br>");
  Text(line(options_.town));
  Text("<br>");
  Text(line(options_.street));
  End("font");
  End("td");
  EndListTable();
  Spacer();
  End("body");
  End("html");
  open_ = false;
  if (failed_) {
    xml::Discard();
    return false;
  }
  Check(xml::Close());
  return !failed_;
}

bool FunctionListHtml::FinishStopped() {
  if (!open_) return false;
  open_ = false;
  if (failed_) {
    xml::Discard();
    return false;
  }
  Check(xml::Close());
  return !failed_;
}

}  // namespace docuvane
