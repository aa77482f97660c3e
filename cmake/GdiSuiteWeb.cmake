# The browser build (the `web` preset, Emscripten): where the WebAssembly builds
# of FreeType, pixman, zlib and libpng live, and the compiler options every
# target shares. scripts/web-deps builds those libraries into
# GDISUITE_WEB_DEPS from their Debian source packages.
include_guard(GLOBAL)

set(GDISUITE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "the WebAssembly builds of FreeType, pixman, zlib and libpng (scripts/web-deps)")
if(NOT EXISTS "${GDISUITE_WEB_DEPS}/lib/pkgconfig/pixman-1.pc")
  message(FATAL_ERROR "The web build needs FreeType, pixman, zlib and libpng built for WebAssembly in "
                      "${GDISUITE_WEB_DEPS}: run scripts/web-deps first (scripts/web does)")
endif()
# Only our WebAssembly libraries: never the machine's own .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${GDISUITE_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${GDISUITE_WEB_DEPS}")

# Exceptions are caught in the framework and in the automation; the message
# loops wait through Asyncify (platform/display/web), which unwinds through them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten's JavaScript tools (run at link time) need the Debian node modules.
find_path(GDISUITE_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH DOC "the folder holding Debian's node modules (node-acorn)")
if(NOT GDISUITE_NODE_MODULES)
  message(FATAL_ERROR "Emscripten's tools need node-acorn (Debian: apt-get install emscripten)")
endif()
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=${GDISUITE_NODE_MODULES})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${GDISUITE_NODE_MODULES})

# The build-time generators run under node and write the host's files.
set(GDISUITE_HOST_TOOL_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
