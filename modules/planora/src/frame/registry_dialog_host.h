// The plan registry module's services for the registry engine's plan registry dialog
// "RajzjegyzekBox" (command 13755): the field the dialog starts in and the worker of its runs.
#pragma once

namespace planora {

// Hands the module's services to the registry dialog with the current field as the dialog's
// field; a step of the module start.
void BindRegistryDialog();
// The field the registry dialog works on (the project's current field when 13755 starts).
void SetRegistryDialogField(int field);
// Closes the field store when it is open.
void CloseFieldStore();

}  // namespace planora
