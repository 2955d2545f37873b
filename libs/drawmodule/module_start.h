// The steps of a drawing module's start that every drawing module takes alike: its resource library
// loaded and its help named, the translation buttons.
#pragma once

namespace drawmodule {

// Names the resource library with SetSystemRcName(base) and loads it; a missing library shows
// "LoadLibrary ERROR" with its path and posts 21002 (the close) to the host main window: false.
// Else the library becomes the module's resources, the help path is named from helpName (at
// most helpSize bytes) and the result is true.
bool LoadModuleResources(const char* base, const char* helpName, char* helpPath, int helpSize);
// The translation buttons (654 and 657) follow the project's text translation switch (the first
// word of the host's display and translation settings): greyed while it is 0.
void SetTranslationButtons();
// Posts command 21002 to the host main window: the module closes.
void PostModuleClose();
// The check of the default cable type before a cable record is filled follows only a construction
// it finds: a maker's database that cannot be opened, or a type the database no longer holds,
// leaves the project's default cable type as it is.
void FollowFoundDefaultCableOnly();

}  // namespace drawmodule
