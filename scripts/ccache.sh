# Sourced by the build scripts from the checkout's root: sets `launcher` to the cmake option that
# compiles through ccache when it is installed (scripts/install-deps.sh installs it), and makes
# the cache serve every checkout of the project, wherever it lies (CI clones afresh into a new
# folder for each run):
# - paths under the checkout are hashed relative to it (and passed so to the compiler);
# - the working folder is left out of the hash of objects with debug information, whose
#   compilation folder is then that of the checkout that first compiled them;
# - GoogleTest's precompiled header, and the files compiled with it, are cached too, and a header
#   that the build has only just written (that precompiled header) is looked up as any other.
# The one path that differs between checkouts, the source tree's, is compiled into a single small
# file (tests/source_dir.cpp). The cache's size is bounded where install-deps.sh installs ccache.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
