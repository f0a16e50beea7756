#pragma once
// The root of the source tree this build was configured from, where the tests and the
// benchmarks find their fixtures, the examples and the golden files. Only tests/source_dir.cpp is
// compiled with the path itself: every other object is then the same for each checkout of the
// same commit, so a compiler cache serves one checkout's objects to another.

#include <string>

namespace zm {
extern const char kConfiguredSourceDir[];
}

// As a std::string, e.g. ZM_SOURCE_DIR + "/tests/fixtures/bench60.txt".
#define ZM_SOURCE_DIR (std::string(::zm::kConfiguredSourceDir))
