#include "source_dir.h"

namespace zm {
// ZM_CONFIGURED_SOURCE_DIR comes from CMakeLists.txt, on this file alone.
extern const char kConfiguredSourceDir[] = ZM_CONFIGURED_SOURCE_DIR;
}  // namespace zm
