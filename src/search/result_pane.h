// The output pane's three tabs of search results.
#pragma once

#include "frame/output_pane.h"
#include "search/results.h"

namespace vurl {

// Registers their classes, and tells the output pane how they are made.
[[nodiscard]] bool RegisterResultPanes();

// Brings the tab to the front, and puts these rows in the place of its own.
void ShowResults(OutputTab tab, SearchResults results);

}  // namespace vurl
