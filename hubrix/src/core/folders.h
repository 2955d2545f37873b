// The system state block and the folders: defaults, "System.Sta", the folders of the host settings
// INI, the current project check and the stamp-area settings.
#pragma once

namespace hubrix {

// Fills the system state block with its defaults, reads "System.Sta" over it and moves an old
// project name to its current place.
void LoadSystemState();
// The data, centre, manufacturers and projects folders from the host settings INI (or the
// defaults under the installation root); they always win over the stored ones.
void ReadFolders();
// The current project: its store file must be there and openable, else the project is forgotten.
// A project name that is not a plain file name is refused as well. True when a project is present.
bool CheckCurrentProject();
// True while the system state names a project: the one the start found, or one a module opened.
bool HasCurrentProject();
// The page-frame (stamp area) values of the host for the GOST standard and foreign languages.
void ReadStampAreaSettings();

}  // namespace hubrix
