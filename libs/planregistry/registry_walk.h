// The field and plan walk of a registry run: the fields of the run's scope (the current field, the
// registry's selected fields or every field), and, for the text and dBase forms, each field's plans
// kind by kind in the registry's fixed order, every plan line handed to the run's output.
#pragma once

#include <functional>

#include <windows.h>

#include "libs/planregistry/registry_lines.h"

namespace planregistry {

// The existing fields of the registry's field selection (the selected field group's).
int CountSelectedRegistryFields();

// Calls visit(n) for each field n of the scope: 0 the module's current field, 1 the existing fields
// of the registry's selection, 2 every existing field, in the order of the selected field group,
// until the run's stop flag is set. The project's current field is the module's again afterwards.
void ForEachRegistryField(int scope, const std::function<void(int field)>& visit);

// What the text and dBase walk writes to.
struct RegistryWalkOutput {
  planregistry::RegistryOutput* output = nullptr;
  planregistry::RegistryTextFile* text = nullptr;  // the text form's file (field and kind headers)
  HWND progress = nullptr;                         // items 29016 (the field) and 29017
  bool selectedOnly = false;                       // registry flag bit 0
};

// The fields of the scope, each one opened, its plans listed and closed again (a field that does
// not open is skipped). WriteRegistryField is one field of it.
void WriteRegistryFields(const RegistryWalkOutput& out, int scope);
void WriteRegistryField(const RegistryWalkOutput& out, int field);

// "%i.  " with the field's number, the field sign, its designation, "  -  :" and its name.
std::string RegistryProgressFieldText(int field);

}  // namespace planregistry
