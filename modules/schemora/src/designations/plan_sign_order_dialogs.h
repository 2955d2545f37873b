// The two ordering dialogs of the designation list: "PlanSignOrderBox" renumbers the current
// code, "AllPlanSignOrderBox" every code; both with their settings and the confirmation box
// "PlanSignOrderQuestionBox".
#pragma once

#include <windows.h>

namespace schemora {

// 1 when a run changed anything (the owner's device list is then refilled).
int ShowPlanSignOrderBox(HWND owner);
int ShowAllPlanSignOrderBox(HWND owner);
// The preview of the working settings ("SR", 12, 24).
void PlanSignOrderPreview(char out[17]);

}  // namespace schemora
