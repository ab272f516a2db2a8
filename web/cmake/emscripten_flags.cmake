# Flags shared by everything the web build makes.

# The core turns what the file system throws into a sentence for the player
# (players/data_file_checks.h), so exceptions must be caught, not abort the
# page; the flags go both to compiling and to linking. "js": Emscripten's
# JavaScript-based catching, which works everywhere. "wasm": WebAssembly's
# own exception handling (Chrome 95, Firefox 100, Safari 15.2 and later),
# smaller and faster; em++ builds the system libraries for it into EM_CACHE
# on first use.
set(DUO_WEB_EXCEPTIONS js CACHE STRING "How the web build catches C++ exceptions: js or wasm")
set_property(CACHE DUO_WEB_EXCEPTIONS PROPERTY STRINGS js wasm)
if(DUO_WEB_EXCEPTIONS STREQUAL "js")
  set(DUO_WEB_EXCEPTION_FLAGS -fexceptions)
elseif(DUO_WEB_EXCEPTIONS STREQUAL "wasm")
  set(DUO_WEB_EXCEPTION_FLAGS -fwasm-exceptions)
else()
  message(FATAL_ERROR "web: DUO_WEB_EXCEPTIONS is js or wasm, not ${DUO_WEB_EXCEPTIONS}")
endif()

# The page's code is made for the smallest download.
set(DUO_WEB_PAGE_FLAGS -Oz)

# Linking the page's module: smallest code, no eval or new Function (the
# page's Content-Security-Policy allows neither), no threads, memory that
# grows as the game needs it. app.cmake adds what is its own (exports,
# the module's name, the files beside it).
set(DUO_WEB_PAGE_LINK_FLAGS
  -Oz
  -sDYNAMIC_EXECUTION=0
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web)

# The tests are built for speed of building, not of running.
set(DUO_WEB_TEST_FLAGS -O1)

# Node.js runs what is built for it. Debian's Emscripten loads the wasm
# file with fetch() when there is one, which Node.js 18 and later have but
# which cannot read a file: turn it off.
find_program(DUO_NODE NAMES node nodejs REQUIRED)
set(DUO_NODE_COMMAND ${DUO_NODE} --no-experimental-fetch)
