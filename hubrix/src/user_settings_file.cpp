// The project user settings file "UserSettings.xml": the plan-nature state kept as XML in the
// user-settings folder (the user's default) and in the project's ".All" folder (the project's own
// copy, which overrides the default), and the central library's own read-only open of the current
// field's data file.
#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/plan_nature.h>
#include <hubrix/state_files.h>
#include <hubrix/testing.h>
#include <standin/path_map.h>
#include <tabulon.h>
#include <windows.h>

#include "common/base/xml_file.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core.h"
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

uint8_t Flag(const char* attributes, const char* name, int fallback, int highest = 1) {
  int32_t value = 0;
  xml::GetXmlIntAttribute(attributes, name, &value, fallback, 0, highest);
  return static_cast<uint8_t>(value);
}

double Real(const char* attributes, const char* name, double fallback, double lowest, double highest) {
  double value = 0;
  xml::GetXmlDoubleAttribute(attributes, name, &value, fallback, lowest, highest);
  return value;
}

void Text(const char* attributes, const char* name, char* field, int size) {
  xml::GetXmlStringAttribute(attributes, name, field, size, "");
}

void ReadPlanEntry(PlanNaturePlanEntry& entry) {
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Plan"))) {
    if (tag.closing) continue;
    if (Is(tag, "Datas")) {
      entry.set = Flag(tag.attributes, "Set", 1);
      entry.mode = Flag(tag.attributes, "Mode", 0, 2);
    } else if (Is(tag, "Layer")) {
      Text(tag.attributes, "Name", entry.layer_name, sizeof entry.layer_name);
      entry.layer_set = Flag(tag.attributes, "Set", 0, 2);
    }
  }
}

void ReadMethod(PlanNatureMethod& m, bool projectCopy) {
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Method"))) {
    if (tag.closing) continue;
    const char* a = tag.attributes;
    if (Is(tag, "CompareProject")) {
      if (projectCopy) Text(a, "Name", m.compare_project, sizeof m.compare_project);
    } else if (Is(tag, "Datas")) {
      m.mode = Flag(a, "Mode", 0, 3);
      m.wire_width = Real(a, "Wire", 2.5, 0, 10);
      m.element_width = Real(a, "Elem", 2.5, 0, 10);
      m.disposition_width = Real(a, "Dispozition", 0, 0, 10);
      m.rail = Flag(a, "Rail", 1);
      m.rail_fitting = Flag(a, "RailFitt", 1);
      m.short_cut = Flag(a, "ShortCat", 1);
      m.short_cut_fitting = Flag(a, "ShortCatFitt", 1);
      m.change = Flag(a, "Change", 0);
      m.length = Real(a, "Long", 30, 10, 100);
      m.same_device = Flag(a, "SameDevice", 1);
    } else if (Is(tag, "Execute")) {
      m.cost_code = Flag(a, "CostCode", 1);
      m.device_table = Flag(a, "DeviceTable", 0);
      m.dbase_list = Flag(a, "dDBaseList", 0);
      m.context_refresh = Flag(a, "ContextRefresh", 1);
    } else if (Is(tag, "Brush")) {
      xml::GetXmlBrushAttributes(a, &m.brush.brush, &m.brush.pie);
    } else if (Is(tag, "Line")) {
      xml::GetXmlLineAttributes(a, &m.line);
    } else if (Is(tag, "CrossLine")) {
      xml::GetXmlLineAttributes(a, &m.cross_line);
    } else if (Is(tag, "Plan")) {
      char type[32];
      Text(a, "Type", type, sizeof type);
      PlanNaturePlanEntry* entry = strcmp(type, "Circiuit") == 0      ? &m.circuit
                                   : strcmp(type, "Fitting") == 0     ? &m.fitting
                                   : strcmp(type, "Disposition") == 0 ? &m.disposition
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
      if (projectCopy) state.nature_mode = Flag(tag.attributes, "Mode", 0, 3);
    } else if (Is(tag, "Method")) {
      char type[32];
      Text(tag.attributes, "Type", type, sizeof type);
      PlanNatureMethod* m = strcmp(type, "BreakDown") == 0      ? &state.removal
                            : strcmp(type, "Construction") == 0 ? &state.construction
                                                                : nullptr;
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
  strncpy(field, text, static_cast<size_t>(size - 1));
}

void ReadChange(PlanRealization& r, const Tag& opening) {
  r.change = Flag(opening.attributes, "Set", 1);
  r.change_mode = Flag(opening.attributes, "Mode", 0);
  Text(opening.attributes, "Sign", r.change_sign, sizeof r.change_sign);
  Text(opening.attributes, "Date", r.change_date, sizeof r.change_date);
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
  r.data = Flag(opening.attributes, "Set", 1);
  if (opening.empty) return;
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Data"))) {
    if (tag.closing) continue;
    const char* a = tag.attributes;
    if (Is(tag, "Change")) {
      ReadChange(r, tag);
    } else if (Is(tag, "Delete")) {
      r.delete_marks = Flag(a, "Set", 0);
      r.delete_last = Flag(a, "Last", 1);
      KeepDeleteInvariant(r);
    } else if (Is(tag, "Code")) {
      r.code = Flag(a, "Set", 0);
      Text(a, "Code", r.code_text, sizeof r.code_text);
    } else if (Is(tag, "Nature")) {
      r.nature = Flag(a, "Set", 0);
      Text(a, "Nature", r.nature_text, sizeof r.nature_text);
    }
  }
}

void ReadRealization(PlanRealization& r) {
  Tag tag;
  while (NextTag(tag) && !(tag.closing && Is(tag, "Realization"))) {
    if (tag.closing) continue;
    const char* a = tag.attributes;
    if (Is(tag, "Plan")) {
      r.register_plan = Flag(a, "Register", 0);
      r.circuit = Flag(a, "Circiuit", 1);
      r.disposition = Flag(a, "Disposition", 1);
      r.fitting = Flag(a, "Fitting", 1);
      r.single_line = Flag(a, "SingleLine", 0);
      r.technical = Flag(a, "Technical", 0);
      r.cable_list = Flag(a, "CableList", 0);
      r.material = Flag(a, "Material", 0);
      r.places = Flag(a, "Places", 0);
    } else if (Is(tag, "SignDelete")) {
      r.sign_delete = Flag(a, "Set", 1);
      r.sign_delete_removal = Flag(a, "BreakDown", 1);
      r.sign_delete_construction = Flag(a, "Construction", 1);
      r.sign_delete_automatic = Flag(a, "Automatic", 1);
      r.sign_delete_by_hand = Flag(a, "Hand", 1);
      r.sign_delete_mark = Flag(a, "Mark", 0);
      r.sign_delete_list = Flag(a, "List", 0);
      r.sign_delete_active = Flag(a, "Activ", 0);
    } else if (Is(tag, "CostCode")) {
      r.cost_code = Flag(a, "Set", 1);
      r.cost_code_device = Flag(a, "Device", 1);
      r.cost_code_cable = Flag(a, "Cable", 1);
      r.cost_code_terminal = Flag(a, "Terminal", 1);
      r.cost_code_place_board = Flag(a, "PlaceBoard", 1);
    } else if (Is(tag, "Fixed")) {
      r.fixed = Flag(a, "Set", 1);
      r.fixed_cable = Flag(a, "Cable", 1);
      r.fixed_terminal = Flag(a, "Terminal", 1);
    } else if (Is(tag, "Data")) {
      ReadData(r, tag);
    }
  }
}

// ---- Writing ----

// The attributes of one element, in the order they are added.
class Attributes {
 public:
  Attributes() { text_[0] = 0; }
  Attributes& Int(const char* name, int value) {
    char number[16];
    snprintf(number, sizeof number, "%i", value);
    return Add(name, number);
  }
  Attributes& Real(const char* name, double value) {
    char number[32];
    snprintf(number, sizeof number, "%.2f", value);
    return Add(name, number);
  }
  // A text of a fixed field; a double quote would end the attribute's value, so it is written as
  // an apostrophe.
  Attributes& Text(const char* name, const char* field, int width) {
    char value[128] = {0};
    FieldText(field, width, value, sizeof value);
    for (char* p = value; *p; ++p)
      if (*p == '"') *p = '\'';
    return Add(name, value);
  }
  Attributes& TextIfAny(const char* name, const char* field, int width) {
    return field[0] ? Text(name, field, width) : *this;
  }
  const char* c_str() const { return text_; }

 private:
  Attributes& Add(const char* name, const char* value) {
    xml::AddAttrib(text_, name, value, sizeof text_);
    return *this;
  }
  static void FieldText(const char* field, int width, char* out, int size) {
    int n = 0;
    while (n < width && n < size - 1 && field[n]) out[n] = field[n], ++n;
    out[n] = 0;
  }
  char text_[kAttributeSize];
};

// Each step writes on only while the ones before succeeded.
struct Writer {
  bool ok = true;
  void Step(int result) { ok = ok && result == 0; }
  void Empty(const char* name, const Attributes& a) {
    if (ok) Step(xml::BeginEmpty(name, a.c_str()));
  }
  void Open(const char* name, const Attributes& a) {
    if (ok) Step(xml::Begin(name, a.c_str()));
  }
  void Close(const char* name, int newLine = 1) {
    if (ok) Step(xml::End(name, newLine));
  }
  void Content(const char* name, const char* field, int width) {
    if (!ok || !field[0]) return;
    char text[128] = {0};
    int n = 0;
    while (n < width && n < static_cast<int>(sizeof text) - 1 && field[n]) text[n] = field[n], ++n;
    Open(name, Attributes());
    if (ok) Step(xml::WriteStatment(text, 0));
    Close(name, 0);
  }
};

void WriteMethod(Writer& w, const PlanNatureMethod& m, const char* type, bool projectCopy) {
  w.Open("Method", Attributes().Text("Type", type, 32));
  if (projectCopy && m.compare_project[0])
    w.Empty("CompareProject", Attributes().Text("Name", m.compare_project, sizeof m.compare_project));
  w.Empty("Datas", Attributes()
                       .Int("Mode", m.mode)
                       .Real("Elem", m.element_width)
                       .Real("Wire", m.wire_width)
                       .Int("SameDevice", m.same_device)
                       .Real("Dispozition", m.disposition_width)
                       .Int("Rail", m.rail)
                       .Int("RailFitt", m.rail_fitting)
                       .Int("ShortCat", m.short_cut)
                       .Int("ShortCatFitt", m.short_cut_fitting)
                       .Int("Change", m.change)
                       .Real("Long", m.length));
  w.Empty("Execute", Attributes()
                         .Int("CostCode", m.cost_code)
                         .Int("DeviceTable", m.device_table)
                         .Int("dDBaseList", m.dbase_list)
                         .Int("ContextRefresh", m.context_refresh));
  if (w.ok) w.Step(xml::WriteBrushElement("Brush", m.brush.brush.BrushStyle, m.brush.brush.BrushColor,
                                          m.brush.brush.BrushType, m.brush.pie));
  if (w.ok) w.Step(xml::WriteLineElement("Line", m.line.LineStyle, m.line.LineColor, m.line.LineWidht));
  if (w.ok)
    w.Step(xml::WriteLineElement("CrossLine", m.cross_line.LineStyle, m.cross_line.LineColor, m.cross_line.LineWidht));
  const std::pair<const char*, const PlanNaturePlanEntry*> plans[3] = {
      {"Circiuit", &m.circuit}, {"Fitting", &m.fitting}, {"Disposition", &m.disposition}};
  for (const auto& [planType, plan] : plans) {
    w.Open("Plan", Attributes().Text("Type", planType, 32));
    w.Empty("Datas", Attributes().Int("Set", plan->set).Int("Mode", plan->mode));
    w.Empty("Layer", Attributes()
                         .TextIfAny("Name", plan->layer_name, sizeof plan->layer_name)
                         .Int("Set", plan->layer_set));
    w.Close("Plan");
  }
  w.Close("Method");
}

void WriteRealization(Writer& w, const PlanRealization& r) {
  w.Open("Realization", Attributes());
  w.Empty("Plan", Attributes()
                      .Int("Register", r.register_plan)
                      .Int("Circiuit", r.circuit)
                      .Int("Disposition", r.disposition)
                      .Int("Fitting", r.fitting)
                      .Int("SingleLine", r.single_line)
                      .Int("Technical", r.technical)
                      .Int("CableList", r.cable_list)
                      .Int("Material", r.material)
                      .Int("Places", r.places));
  w.Empty("SignDelete", Attributes()
                            .Int("Set", r.sign_delete)
                            .Int("BreakDown", r.sign_delete_removal)
                            .Int("Construction", r.sign_delete_construction)
                            .Int("Automatic", r.sign_delete_automatic)
                            .Int("Hand", r.sign_delete_by_hand)
                            .Int("Mark", r.sign_delete_mark)
                            .Int("List", r.sign_delete_list)
                            .Int("Activ", r.sign_delete_active));
  w.Empty("CostCode", Attributes()
                          .Int("Set", r.cost_code)
                          .Int("Device", r.cost_code_device)
                          .Int("Cable", r.cost_code_cable)
                          .Int("Terminal", r.cost_code_terminal)
                          .Int("PlaceBoard", r.cost_code_place_board));
  w.Empty("Fixed", Attributes().Int("Set", r.fixed).Int("Cable", r.fixed_cable).Int("Terminal", r.fixed_terminal));
  w.Open("Data", Attributes().Int("Set", r.data));
  w.Open("Change", Attributes()
                       .Int("Set", r.change)
                       .Int("Mode", r.change_mode)
                       .TextIfAny("Sign", r.change_sign, sizeof r.change_sign)
                       .TextIfAny("Date", r.change_date, sizeof r.change_date));
  w.Content("Description", r.change_description, sizeof r.change_description);
  w.Content("Boss", r.change_boss, sizeof r.change_boss);
  w.Content("Controller", r.change_controller, sizeof r.change_controller);
  w.Close("Change");
  w.Empty("Delete", Attributes().Int("Set", r.delete_marks).Int("Last", r.delete_last));
  w.Empty("Code", Attributes().Int("Set", r.code).TextIfAny("Code", r.code_text, sizeof r.code_text));
  w.Empty("Nature", Attributes().Int("Set", r.nature).TextIfAny("Nature", r.nature_text, sizeof r.nature_text));
  w.Close("Data");
  w.Close("Realization");
}

void ShowFieldError(HWND owner) {
  const Ond& ond = TheOnd();
  std::string text;
  if (ond.system_state)
    text.assign(ond.system_state->project_name, strnlen(ond.system_state->project_name, sizeof ond.system_state->project_name));
  const FieldHeaderRecord& h = common::Stores().fieldHeader;
  text += " - :";
  text.append(h.name, strnlen(h.name, sizeof h.name));
  StrovanBoxQuestion(owner, Resources(), 51, text.c_str(), 16, 0);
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

int OpenFieldDataFileForRead(HWND owner, int showError) {
  Ond& ond = TheOnd();
  ApplDllVezMu* host = Host();
  ond.field_store_writable = 0;
  if (host) host->plan_writable = 0;
  common::ProjectStoreState& stores = common::Stores();
  char path[MAX_PATH] = {0};
  MakeFieldFilePath("Mezo", ".Dat", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  int result = DataBaseUnitOpen(stores.fieldUnit, path, 0);
  if (result < 0) return 1;
  if (result == 0 && ond.project_version_code == 39) {
    ond.field_store_writable = 1;
    if (host) host->plan_writable = 1;
  }
  stores.fieldOpen = true;
  char signature[65] = {0};
  if (DataBaseNameRead(stores.fieldUnit, 0, 1, signature, 64) < 0) return 1;
  if (common::IsAcceptedFieldSignature(signature)) return 0;
  if (showError) ShowFieldError(owner);
  return 1;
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
  w.Open("PlanNature", Attributes());
  w.Empty("Nature", Attributes().Int("Mode", state.nature_mode));
  WriteMethod(w, state.removal, "BreakDown", projectCopy);
  WriteMethod(w, state.construction, "Construction", projectCopy);
  w.Close("PlanNature");
  WriteRealization(w, state.realisation);
  // After a failed write the writer has dropped its file and the previous one stays; otherwise the
  // new file is put in place.
  if (xml::IsXmlFileOpen()) xml::Close();
}

int HubrixOpenFieldDataFileForRead(HWND owner, int showError) { return OpenFieldDataFileForRead(owner, showError); }
