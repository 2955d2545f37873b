// The index page of a run's pictures: one HTML page beside them that shows every SVG the run
// wrote, each under the caption of the script block that drew it, so that a user opens one page
// and sees everything the run drew.
#pragma once

#include <string>
#include <vector>

#include "run_story.h"

namespace host {

// Where the index of these pictures goes: "index.html" in the deepest folder that holds them all
// (their own folder when they share one).
std::string IndexPagePath(const std::vector<RunPicture>& pictures);

// The page's HTML for an index at indexPath (a host path): the pictures are linked by their paths
// relative to the index's folder, in the order given; the first showcaseCount of them are the
// run's showcase (the page says so).
std::string IndexPageHtml(const std::string& indexPath, const std::vector<RunPicture>& pictures,
                          size_t showcaseCount = 0);

// The pictures with the run's showcase first (in the showcase's order, each once), the others after
// them in the order the run wrote them; *showcaseCount says how many came first.
std::vector<RunPicture> ShowcaseFirst(const std::vector<RunPicture>& pictures, const std::vector<std::string>& showcase,
                                      size_t* showcaseCount);

// Writes the page beside and renames it over indexPath; false with the reason in error.
bool WriteIndexPage(const std::string& indexPath, const std::vector<RunPicture>& pictures, std::string& error,
                    size_t showcaseCount = 0);

}  // namespace host
