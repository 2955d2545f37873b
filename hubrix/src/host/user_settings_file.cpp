// The project user settings file "UserSettings.xml": the plan-nature state kept as XML in the
// user-settings folder (the user's default) and in the project's ".All" folder (the project's own
// copy, which overrides the default), and the central library's own read-only open of the current
// field's data file.
#include <stdio.h>
#include <stddef.h>
#include <string.h>

#include <string>
#include <utility>

#include <hubrix/messages.h>
#include <hubrix/plan_nature.h>
#include <hubrix/state_files.h>
#include <hubrix/testing.h>
#include <standin/path_map.h>
#include <tabulon.h>
#include <windows.h>

#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/xml/xml_file.h"
#include "core/core.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "user_settings_file.h"

namespace hubrix {
namespace {

constexpr int kProjectCopy = 1;
constexpr int kAttributeSize = 1024;
const char kFormatComment[] = "Brinvexo STROVAN: Project UserSettings: V9.10.160830";

// ---- Reading ----

struct Tag {
  char name[64] = {};
  char attributes[kAttributeSize] = {};
  bool closing = false;
  bool empty = false;
};

// The next tag of the file (declarations and comments skipped); false at the end of the file.
bool NextTag(Tag& tag) {
  char text[kAttributeSize + 64] = {0};
  int closing = 0;
  int atEnd = xml::ReadXmlTagName(text, &closing, sizeof text);
  tag = Tag();
  tag.closing = closing != 0;
  size_t length = strlen(text);
  while (length && text[length - 1] == ' ') text[--length] = 0;
  if (length && text[length - 1] == '/') {
    tag.empty = true;
    text[--length] = 0;
  }
  size_t nameLength = strcspn(text, " ");
  if (nameLength >= sizeof tag.name) nameLength = sizeof tag.name - 1;
  memcpy(tag.name, text, nameLength);
  xml::GetAttributumChars(text + strcspn(text, " "), tag.attributes, sizeof tag.attributes);
  return !(atEnd && length == 0);
}

bool Is(const Tag& tag, const char* name) { return strcmp(tag.name, name) == 0; }

// Reads on to the closing tag of the element (its contents skipped).
void SkipElement(const Tag& opening) {
  if (opening.empty) return;
  Tag tag;
  while (NextTag(tag))
    if (tag.closing && Is(tag, opening.name)) return;
}

// ---- The attributes of the elements ----

// One attribute of an element and the field of its record that it fills. A number is stored as
// an unsigned byte ("%i") or a double ("%.2f") and limited to its range; a text is cut to its field
// and written only when it is not empty. The same list reads and writes an element, in the order
// the file carries its attributes.
enum class Value { Byte, Real, Text };
struct Attribute {
  const char* name;
  Value kind;
  size_t offset;    // of the field in its record
  double fallback;  // taken when the element is there without the attribute
  double lowest, highest;
  int width;        // of a text field
};
constexpr Attribute Byte(const char* name, size_t offset, int fallback, int highest = 1) {
  return {name, Value::Byte, offset, static_cast<double>(fallback), 0, static_cast<double>(highest), 0};
}
constexpr Attribute Real(const char* name, size_t offset, double fallback, double lowest, double highest) {
  return {name, Value::Real, offset, fallback, lowest, highest, 0};
}
constexpr Attribute Text(const char* name, size_t offset, int width) {
  return {name, Value::Text, offset, 0, 0, 0, width};
}

struct Attributes {
  const Attribute* list;
  size_t count;
};
template <size_t N>
constexpr Attributes Of(const Attribute (&list)[N]) {
  return {list, N};
}

#define AT(record, field) offsetof(record, field)
using Method = PlanNatureMethod;
using Plan = PlanNaturePlanEntry;
using Realization = PlanRealization;

const Attribute kNatureMode[] = {Byte("Mode", AT(PlanNatureState, nature_mode), 0, 3)};
const Attribute kCompareProject[] = {Text("Name", AT(Method, compare_project), sizeof(Method::compare_project))};
const Attribute kMethodDatas[] = {
    Byte("Mode", AT(Method, mode), 0, 3),
    Real("Elem", AT(Method, element_width), 2.5, 0, 10),
    Real("Wire", AT(Method, wire_width), 2.5, 0, 10),
    Byte("SameDevice", AT(Method, same_device), 1),
    Real("Dispozition", AT(Method, disposition_width), 0, 0, 10),
    Byte("Rail", AT(Method, rail), 1),
    Byte("RailFitt", AT(Method, rail_fitting), 1),
    Byte("ShortCat", AT(Method, short_cut), 1),
    Byte("ShortCatFitt", AT(Method, short_cut_fitting), 1),
    Byte("Change", AT(Method, change), 0),
    Real("Long", AT(Method, length), 30, 10, 100),
};
const Attribute kMethodExecute[] = {
    Byte("CostCode", AT(Method, cost_code), 1),
    Byte("DeviceTable", AT(Method, device_table), 0),
    Byte("dDBaseList", AT(Method, dbase_list), 0),
    Byte("ContextRefresh", AT(Method, context_refresh), 1),
};
const Attribute kPlanDatas[] = {Byte("Set", AT(Plan, set), 1), Byte("Mode", AT(Plan, mode), 0, 2)};
const Attribute kPlanLayer[] = {Text("Name", AT(Plan, layer_name), sizeof(Plan::layer_name)),
                                Byte("Set", AT(Plan, layer_set), 0, 2)};
const Attribute kRealizationPlan[] = {
    Byte("Register", AT(Realization, register_plan), 0), Byte("Circiuit", AT(Realization, circuit), 1),
    Byte("Disposition", AT(Realization, disposition), 1), Byte("Fitting", AT(Realization, fitting), 1),
    Byte("SingleLine", AT(Realization, single_line), 0), Byte("Technical", AT(Realization, technical), 0),
    Byte("CableList", AT(Realization, cable_list), 0),   Byte("Material", AT(Realization, material), 0),
    Byte("Places", AT(Realization, places), 0),
};
const Attribute kSignDelete[] = {
    Byte("Set", AT(Realization, sign_delete), 1),
    Byte("BreakDown", AT(Realization, sign_delete_removal), 1),
    Byte("Construction", AT(Realization, sign_delete_construction), 1),
    Byte("Automatic", AT(Realization, sign_delete_automatic), 1),
    Byte("Hand", AT(Realization, sign_delete_by_hand), 1),
    Byte("Mark", AT(Realization, sign_delete_mark), 0),
    Byte("List", AT(Realization, sign_delete_list), 0),
    Byte("Activ", AT(Realization, sign_delete_active), 0),
};
const Attribute kCostCode[] = {
    Byte("Set", AT(Realization, cost_code), 1),           Byte("Device", AT(Realization, cost_code_device), 1),
    Byte("Cable", AT(Realization, cost_code_cable), 1),   Byte("Terminal", AT(Realization, cost_code_terminal), 1),
    Byte("PlaceBoard", AT(Realization, cost_code_place_board), 1),
};
const Attribute kFixed[] = {Byte("Set", AT(Realization, fixed), 1), Byte("Cable", AT(Realization, fixed_cable), 1),
                            Byte("Terminal", AT(Realization, fixed_terminal), 1)};
const Attribute kData[] = {Byte("Set", AT(Realization, data), 1)};
const Attribute kChange[] = {Byte("Set", AT(Realization, change), 1), Byte("Mode", AT(Realization, change_mode), 0),
                             Text("Sign", AT(Realization, change_sign), sizeof(Realization::change_sign)),
                             Text("Date", AT(Realization, change_date), sizeof(Realization::change_date))};
const Attribute kDelete[] = {Byte("Set", AT(Realization, delete_marks), 0), Byte("Last", AT(Realization, delete_last), 1)};
const Attribute kCode[] = {Byte("Set", AT(Realization, code), 0), Text("Code", AT(Realization, code_text), sizeof(Realization::code_text))};
const Attribute kDataNature[] = {Byte("Set", AT(Realization, nature), 0),
                                 Text("Nature", AT(Realization, nature_text), sizeof(Realization::nature_text))};
#undef AT

// The elements of "Realization" that hold nothing but their attributes, in the written order.
struct FlatElement {
  const char* name;
  Attributes attributes;
};
const FlatElement kRealizationElements[] = {
    {"Plan", Of(kRealizationPlan)}, {"SignDelete", Of(kSignDelete)}, {"CostCode", Of(kCostCode)}, {"Fixed", Of(kFixed)}};

// A text of a fixed field (not necessarily terminated).
std::string FieldString(const char* field, int width) { return std::string(field, strnlen(field, static_cast<size_t>(width))); }

// ---- Reading ----

// Fills the record's fields from the element's attribute text: each field gets its default first,
// so a present element resets what it does not name.
void ReadAttributes(const char* text, Attributes attributes, void* record) {
  uint8_t* base = static_cast<uint8_t*>(record);
  for (size_t i = 0; i < attributes.count; ++i) {
    const Attribute& a = attributes.list[i];
    uint8_t* field = base + a.offset;
    if (a.kind == Value::Byte) {
      int32_t value = 0;
      xml::GetXmlIntAttribute(text, a.name, &value, static_cast<int32_t>(a.fallback), static_cast<int32_t>(a.lowest),
                              static_cast<int32_t>(a.highest));
      *field = static_cast<uint8_t>(value);
    } else if (a.kind == Value::Real) {
      double value = 0;
      xml::GetXmlDoubleAttribute(text, a.name, &value, a.fallback, a.lowest, a.highest);
      memcpy(field, &value, sizeof value);
    } else {
      xml::GetXmlStringAttribute(text, a.name, reinterpret_cast<char*>(field), a.width, "");
    }
  }
}

// The value of a text attribute that selects what an element describes ("Type").
std::string TypeOf(const Tag& tag) {
  char type[32] = {0};
  xml::GetXmlStringAttribute(tag.attributes, "Type", type, sizeof type, "");
  return type;
}

void ReadPlanEntry(PlanNaturePlanEntry& entry) {
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Plan"))) {
    if (tag.closing) continue;
    if (Is(tag, "Datas"))
      ReadAttributes(tag.attributes, Of(kPlanDatas), &entry);
    else if (Is(tag, "Layer"))
      ReadAttributes(tag.attributes, Of(kPlanLayer), &entry);
  }
}

void ReadMethod(PlanNatureMethod& m, bool projectCopy) {
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Method"))) {
    if (tag.closing) continue;
    const char* a = tag.attributes;
    if (Is(tag, "CompareProject")) {
      if (projectCopy) ReadAttributes(a, Of(kCompareProject), &m);
    } else if (Is(tag, "Datas")) {
      ReadAttributes(a, Of(kMethodDatas), &m);
    } else if (Is(tag, "Execute")) {
      ReadAttributes(a, Of(kMethodExecute), &m);
    } else if (Is(tag, "Brush")) {
      xml::GetXmlBrushAttributes(a, &m.brush.brush, &m.brush.pie);
    } else if (Is(tag, "Line")) {
      xml::GetXmlLineAttributes(a, &m.line);
    } else if (Is(tag, "CrossLine")) {
      xml::GetXmlLineAttributes(a, &m.cross_line);
    } else if (Is(tag, "Plan")) {
      std::string type = TypeOf(tag);
      PlanNaturePlanEntry* entry = type == "Circiuit"      ? &m.circuit
                                   : type == "Fitting"     ? &m.fitting
                                   : type == "Disposition" ? &m.disposition
                                                           : nullptr;
      if (entry && !tag.empty)
        ReadPlanEntry(*entry);
      else
        SkipElement(tag);
    }
  }
}

void ReadPlanNature(PlanNatureState& state, bool projectCopy) {
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "PlanNature"))) {
    if (tag.closing) continue;
    if (Is(tag, "Nature")) {
      if (projectCopy) ReadAttributes(tag.attributes, Of(kNatureMode), &state);
    } else if (Is(tag, "Method")) {
      std::string type = TypeOf(tag);
      PlanNatureMethod* m = type == "BreakDown" ? &state.removal : type == "Construction" ? &state.construction : nullptr;
      if (m && !tag.empty)
        ReadMethod(*m, projectCopy);
      else
        SkipElement(tag);
    }
  }
}

// The text of an element such as "<Boss>text</Boss>", cut to its field.
void ReadContent(char* field, int size) {
  char text[xml::kRawSize] = {0};
  int present = 0;
  xml::ReadXmlText(text, &present, sizeof text);
  memset(field, 0, static_cast<size_t>(size));
  memcpy(field, text, strnlen(text, static_cast<size_t>(size - 1)));
}

void ReadChange(PlanRealization& r, const Tag& opening) {
  ReadAttributes(opening.attributes, Of(kChange), &r);
  if (opening.empty) return;
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Change"))) {
    if (tag.closing || tag.empty) continue;
    if (Is(tag, "Description"))
      ReadContent(r.change_description, sizeof r.change_description);
    else if (Is(tag, "Boss"))
      ReadContent(r.change_boss, sizeof r.change_boss);
    else if (Is(tag, "Controller"))
      ReadContent(r.change_controller, sizeof r.change_controller);
  }
}

// "Delete" and "Change" are never both set: a change record keeps the marks.
void KeepDeleteInvariant(PlanRealization& r) {
  if (r.delete_marks == 1 && r.change == 1) r.delete_marks = 0;
}

void ReadData(PlanRealization& r, const Tag& opening) {
  ReadAttributes(opening.attributes, Of(kData), &r);
  if (opening.empty) return;
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Data"))) {
    if (tag.closing) continue;
    if (Is(tag, "Change")) {
      ReadChange(r, tag);
    } else if (Is(tag, "Delete")) {
      ReadAttributes(tag.attributes, Of(kDelete), &r);
      KeepDeleteInvariant(r);
    } else if (Is(tag, "Code")) {
      ReadAttributes(tag.attributes, Of(kCode), &r);
    } else if (Is(tag, "Nature")) {
      ReadAttributes(tag.attributes, Of(kDataNature), &r);
    }
  }
}

void ReadRealization(PlanRealization& r) {
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Realization"))) {
    if (tag.closing) continue;
    if (Is(tag, "Data")) {
      ReadData(r, tag);
      continue;
    }
    for (const FlatElement& e : kRealizationElements)
      if (Is(tag, e.name)) ReadAttributes(tag.attributes, e.attributes, &r);
  }
}

// ---- Writing ----

// The attribute text of one element, in the order the attributes are added.
class AttributeText {
 public:
  AttributeText() { text_[0] = 0; }
  // The record's fields named by the list.
  AttributeText(Attributes attributes, const void* record) : AttributeText() {
    const uint8_t* base = static_cast<const uint8_t*>(record);
    for (size_t i = 0; i < attributes.count; ++i) {
      const Attribute& a = attributes.list[i];
      const uint8_t* field = base + a.offset;
      char number[32];
      if (a.kind == Value::Byte) {
        snprintf(number, sizeof number, "%i", *field);
        Add(a.name, number);
      } else if (a.kind == Value::Real) {
        double value = 0;
        memcpy(&value, field, sizeof value);
        snprintf(number, sizeof number, "%.2f", value);
        Add(a.name, number);
      } else if (field[0]) {
        AddText(a.name, FieldString(reinterpret_cast<const char*>(field), a.width));
      }
    }
  }
  // A double quote would end the attribute's value, so it is written as an apostrophe.
  AttributeText& AddText(const char* name, std::string value) {
    for (char& c : value)
      if (c == '"') c = '\'';
    return Add(name, value.c_str());
  }
  const char* c_str() const { return text_; }

 private:
  AttributeText& Add(const char* name, const char* value) {
    xml::AddAttrib(text_, name, value, sizeof text_);
    return *this;
  }
  char text_[kAttributeSize];
};

AttributeText TypeAttribute(const char* type) { return AttributeText().AddText("Type", type); }

// Each step writes on only while the ones before succeeded.
struct Writer {
  bool ok = true;
  void Step(int result) { ok = ok && result == 0; }
  void Empty(const char* name, const AttributeText& a) {
    if (ok) Step(xml::BeginEmpty(name, a.c_str()));
  }
  void Empty(const char* name, Attributes attributes, const void* record) { Empty(name, AttributeText(attributes, record)); }
  void Open(const char* name, const AttributeText& a) {
    if (ok) Step(xml::Begin(name, a.c_str()));
  }
  void Close(const char* name, int newLine = 1) {
    if (ok) Step(xml::End(name, newLine));
  }
  // An element whose text is its content, on the line of its tags; nothing when the text is empty.
  void Content(const char* name, const char* field, int width) {
    if (!ok || !field[0]) return;
    Open(name, AttributeText());
    if (ok) Step(xml::WriteStatment(FieldString(field, width).c_str(), 0));
    Close(name, 0);
  }
};

void WriteMethod(Writer& w, const PlanNatureMethod& m, const char* type, bool projectCopy) {
  w.Open("Method", TypeAttribute(type));
  if (projectCopy && m.compare_project[0]) w.Empty("CompareProject", Of(kCompareProject), &m);
  w.Empty("Datas", Of(kMethodDatas), &m);
  w.Empty("Execute", Of(kMethodExecute), &m);
  if (w.ok) w.Step(xml::WriteBrushElement("Brush", m.brush.brush.BrushStyle, m.brush.brush.BrushColor,
                                          m.brush.brush.BrushType, m.brush.pie));
  if (w.ok) w.Step(xml::WriteLineElement("Line", m.line.LineStyle, m.line.LineColor, m.line.LineWidht));
  if (w.ok)
    w.Step(xml::WriteLineElement("CrossLine", m.cross_line.LineStyle, m.cross_line.LineColor, m.cross_line.LineWidht));
  const std::pair<const char*, const PlanNaturePlanEntry*> plans[3] = {
      {"Circiuit", &m.circuit}, {"Fitting", &m.fitting}, {"Disposition", &m.disposition}};
  for (const auto& [planType, plan] : plans) {
    w.Open("Plan", TypeAttribute(planType));
    w.Empty("Datas", Of(kPlanDatas), plan);
    w.Empty("Layer", Of(kPlanLayer), plan);
    w.Close("Plan");
  }
  w.Close("Method");
}

void WriteRealization(Writer& w, const PlanRealization& r) {
  w.Open("Realization", AttributeText());
  for (const FlatElement& e : kRealizationElements) w.Empty(e.name, e.attributes, &r);
  w.Open("Data", AttributeText(Of(kData), &r));
  w.Open("Change", AttributeText(Of(kChange), &r));
  w.Content("Description", r.change_description, sizeof r.change_description);
  w.Content("Boss", r.change_boss, sizeof r.change_boss);
  w.Content("Controller", r.change_controller, sizeof r.change_controller);
  w.Close("Change");
  w.Empty("Delete", Of(kDelete), &r);
  w.Empty("Code", Of(kCode), &r);
  w.Empty("Nature", Of(kDataNature), &r);
  w.Close("Data");
  w.Close("Realization");
}


}  // namespace

void BuildUserSettingsXmlPath(int where, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  buffer[0] = 0;
  const SystemStateBlock* s = TheOnd().system_state;
  if (where == kProjectCopy) {
    if (!s) return;
    char project[sizeof s->project_name + 1] = {0};
    memcpy(project, s->project_name, sizeof s->project_name);
    // The project name becomes part of the path: only a plain name is taken.
    if (!standin::IsPlainName(project) || strstr(project, "..")) return;
    snprintf(buffer, static_cast<size_t>(size), "%.64s%s.All\\UserSettings.xml", s->projects_folder, project);
  } else {
    InstallationPath("ZarvoWin32\\UserSettings\\UserSettings.xml", buffer, size);
  }
}


}  // namespace hubrix

using namespace hubrix;

int LoadPlanNatureState(int where, void* record) {
  if (!record) return 1;
  char path[MAX_PATH];
  BuildUserSettingsXmlPath(where, path, sizeof path);
  int write = 0;
  if (!path[0] || xml::IsXmlFileOpen() || xml::OpenRead(path, &write) != 0) return 1;
  PlanNatureState& state = *static_cast<PlanNatureState*>(record);
  bool projectCopy = where == kProjectCopy;
  Tag tag;
  while (NextTag(tag)) {
    if (tag.closing || tag.empty) continue;
    if (Is(tag, "PlanNature"))
      ReadPlanNature(state, projectCopy);
    else if (Is(tag, "Realization"))
      ReadRealization(state.realisation);
  }
  KeepDeleteInvariant(state.realisation);
  xml::Close();
  return 0;
}

void SavePlanNatureState(int where, const void* record) {
  if (!record) return;
  char path[MAX_PATH];
  BuildUserSettingsXmlPath(where, path, sizeof path);
  if (!path[0] || xml::IsXmlFileOpen() || xml::Open(path) != 0) return;
  const PlanNatureState& state = *static_cast<const PlanNatureState*>(record);
  bool projectCopy = where == kProjectCopy;
  Writer w;
  w.Step(xml::Header());
  if (w.ok) w.Step(xml::Comment(kFormatComment));
  w.Open("PlanNature", AttributeText());
  w.Empty("Nature", Of(kNatureMode), &state);
  WriteMethod(w, state.removal, "BreakDown", projectCopy);
  WriteMethod(w, state.construction, "Construction", projectCopy);
  w.Close("PlanNature");
  WriteRealization(w, state.realisation);
  // After a failed write the writer has dropped its file and the previous one stays; otherwise the
  // new file is put in place.
  if (xml::IsXmlFileOpen()) xml::Close();
}

