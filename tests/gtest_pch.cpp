// The source of zm_gtest_pch (CMakeLists.txt), which precompiles GoogleTest's header for the test
// programs; a target needs a source file of its own, and this one has nothing else to do.
