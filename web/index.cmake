# Writes SITE/index.html: the page's web/index.html with a preload for each
# file the first screen waits for (the module and its files, every module
# of the page), put after the page's script, so that the browser asks for
# them all at once instead of learning of each module from the one that
# imports it, and of the module only once the page's scripts run. (The
# page's script is deferred: the preloads after it do not hold it up.)
#   cmake -DSOURCE=<web/index.html> -DSITE=<folder> -DMODULES=<main.js,dom.js,...> -P index.cmake
file(READ ${SOURCE} page)
set(script "<script type=\"module\" src=\"src/main.js\"></script>")
string(FIND "${page}" "${script}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "index.cmake: ${SOURCE} has no ${script}")
endif()
set(links "")
string(REPLACE "," ";" MODULES "${MODULES}")
list(SORT MODULES)
foreach(module ${MODULES})
  # (main.js is the script itself; types.js only describes types for tsc.)
  if(NOT module STREQUAL "main.js" AND NOT module STREQUAL "types.js")
    string(APPEND links "\n<link rel=\"modulepreload\" href=\"src/${module}\">")
  endif()
endforeach()
# Then the module and its files, which the page's scripts ask for last.
string(APPEND links "\n<link rel=\"modulepreload\" href=\"duo.js\">")
string(APPEND links "\n<link rel=\"preload\" href=\"duo.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>")
string(APPEND links "\n<link rel=\"preload\" href=\"duo.data\" as=\"fetch\" crossorigin>")
# The page's script itself first.
string(REPLACE "${script}" "${script}${links}" page "${page}")
file(WRITE ${SITE}/index.html.new "${page}")
file(COPY_FILE ${SITE}/index.html.new ${SITE}/index.html ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/index.html.new)
