// A DXF file the system wrote, drawn as an SVG picture by an outside DXF reader: the run's
// pictures then show what a CAD program reading the file sees, not only what the system drew.
#pragma once

#include <string>
#include <vector>

namespace host {

// The drawer's command line: ZARVO_DXF_DRAWER (words split at blanks) when it is set, else the
// drawer of the source tree the host was built from (scripts/dxf_picture.py under Debian's
// python3, which imports ezdxf and matplotlib). The DXF and SVG paths follow its words.
std::vector<std::string> DxfDrawerCommand();

// Runs the drawer on the two files (host paths) and waits for it. False with what went wrong (the
// drawer that cannot start, or its exit code with the end of what it printed) in error.
bool DrawDxfPicture(const std::string& dxfPath, const std::string& svgPath, std::string& error);

}  // namespace host
