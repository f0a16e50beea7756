#pragma once
// What the load and save commands do once the file dialog has returned a path.

#include <string>

#include "text/figure_file.h"
#include "figure/app.h"

namespace zm {

// Makes `path` the current file and loads it: the reader empties the figure to the standard
// capacity, reads the file (leaving the emptied figure when it cannot be used) and rebuilds the
// labels; then the steps are recomputed as a full redraw does and the snapshot is taken.
FileStatus LoadFigure(App& app, const std::string& path);

// Makes `path` the current file, rebuilds the labels so the file holds the names shown, and
// writes the figure there.
FileStatus SaveFigure(App& app, const std::string& path);

}  // namespace zm
