// The texts of the text lists: titles, the database label, the column heading forms, the month
// names and the date label, each from the plan text library where it has the id and the built-in
// default otherwise; and the fixed heading forms of the manufacturer sections.
#pragma once

namespace listora {

// The text of the id (loading the texts first); "" for an id that is not a list text.
const char* ListText(int id);
// The texts as before the first load (tests in one process).
void ForgetListTexts();

extern const char kTerminalDetailShort[];
extern const char kTerminalDetailA[];
extern const char kTerminalDetailB[];
extern const char kAccessoryA[];
extern const char kAccessoryB[];
extern const char kFunctionA[];
extern const char kFunctionB[];
extern const char kFunctionC[];

}  // namespace listora

// Loads the texts once while the module is loaded.
void LoadListTexts(void);
