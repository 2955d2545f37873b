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

// The page's HTML for an index at indexPath (a host path): a contents list at the top with a link
// to each section, the showcase pictures (host paths, in their order) first in a section of their
// own, then each block's pictures under its caption in the order the blocks wrote them. The
// pictures are linked by their paths relative to the index's folder.
std::string IndexPageHtml(const std::string& indexPath, const std::vector<RunPicture>& pictures,
                          const std::vector<std::string>& showcase = {});

// Writes the page beside and renames it over indexPath; an index page already there (of an earlier
// run on the same drive root) is kept beside it as index-<n>.html, the first n free. False with
// the reason in error.
bool WriteIndexPage(const std::string& indexPath, const std::vector<RunPicture>& pictures,
                    const std::vector<std::string>& showcase, std::string& error);

}  // namespace host
