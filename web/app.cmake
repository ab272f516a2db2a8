# The page: the game's wasm module and the site around it, in
# ${CMAKE_BINARY_DIR}/site, ready to be served as static files:
#   index.html, style.css, src/*.js   the page (web/)
#   duo.js, duo.wasm, duo.data        the module and its files (the catalogues)
#   media/*.svg                       the pictures (media/)
#   sounds/*.mp3                      the sounds, encoded from media/*.wav
#   manifest.webmanifest, sw.js, precache.json, icon.svg   offline use
# Included by web/CMakeLists.txt, which makes duo_core_web and sets the
# shared flags (web/cmake/emscripten_flags.cmake) and DUO_ROOT.

set(DUO_SITE ${CMAKE_BINARY_DIR}/site)
set(DUO_WEB ${CMAKE_CURRENT_LIST_DIR})
if(NOT DEFINED DUO_ROOT)
  get_filename_component(DUO_ROOT ${DUO_WEB}/.. ABSOLUTE)
endif()

find_program(DUO_LAME lame REQUIRED)
find_program(DUO_MSGFMT msgfmt REQUIRED)

# The catalogues, into the module's own files under /locale.
set(DUO_WEB_LOCALE ${CMAKE_BINARY_DIR}/page-locale)
file(STRINGS ${DUO_ROOT}/po/LINGUAS duo_page_languages REGEX "^[a-z]")
set(duo_page_mo_files)
foreach(lang ${duo_page_languages})
  set(mo ${DUO_WEB_LOCALE}/${lang}/LC_MESSAGES/algebra-duomara.mo)
  add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${DUO_WEB_LOCALE}/${lang}/LC_MESSAGES
      COMMAND ${DUO_MSGFMT} --check --output-file=${mo} ${DUO_ROOT}/po/${lang}.po
      DEPENDS ${DUO_ROOT}/po/${lang}.po
      VERBATIM)
  list(APPEND duo_page_mo_files ${mo})
endforeach()
add_custom_target(duo_page_catalogues DEPENDS ${duo_page_mo_files})

# The module: the bridge between the page and the core (src/web).
file(GLOB DUO_WEB_SOURCES CONFIGURE_DEPENDS ${DUO_ROOT}/src/web/*.cpp)
add_executable(duo_page ${DUO_WEB_SOURCES})
set_target_properties(duo_page PROPERTIES OUTPUT_NAME duo SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${DUO_SITE})
target_include_directories(duo_page PRIVATE ${DUO_ROOT}/src/web)
target_compile_options(duo_page PRIVATE ${DUO_WEB_PAGE_FLAGS})
target_link_libraries(duo_page PRIVATE duo_core_web)
add_dependencies(duo_page duo_page_catalogues)
# Only what the page calls (web/src/main.js).
set(duo_page_exports _duo_start _duo_event _duo_key _duo_tick _duo_answer _duo_answer_save _duo_pump _duo_view
    _duo_set_zoom _duo_frame _duo_page_texts _duo_import _duo_speak _duo_file_work_kept _duo_load_file _duo_export_data_file _malloc _free)
list(JOIN duo_page_exports "," duo_page_exports)
target_link_options(duo_page PRIVATE
  ${DUO_WEB_PAGE_LINK_FLAGS}
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createDuoModule
  -sEXPORTED_FUNCTIONS=${duo_page_exports}
  -sEXPORTED_RUNTIME_METHODS=cwrap,FS,HEAPU8
  -sFORCE_FILESYSTEM=1
  --preload-file ${DUO_WEB_LOCALE}@/locale)
set_property(TARGET duo_page APPEND PROPERTY LINK_DEPENDS ${duo_page_mo_files})

# The sounds: MP3 for every browser, from the original waves.
file(GLOB duo_waves CONFIGURE_DEPENDS ${DUO_ROOT}/media/*.wav)
set(duo_page_sounds)
foreach(wav ${duo_waves})
  get_filename_component(stem ${wav} NAME_WE)
  set(mp3 ${DUO_SITE}/sounds/${stem}.mp3)
  add_custom_command(OUTPUT ${mp3}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${DUO_SITE}/sounds
      COMMAND ${DUO_LAME} --quiet --preset voice -q 2 ${wav} ${mp3}
      DEPENDS ${wav}
      VERBATIM)
  list(APPEND duo_page_sounds ${mp3})
endforeach()

# The page's own files, the pictures and the icon, copied as they are.
file(GLOB duo_page_js CONFIGURE_DEPENDS ${DUO_WEB}/src/*.js)
file(GLOB duo_media_svg CONFIGURE_DEPENDS ${DUO_ROOT}/media/*.svg)
set(duo_page_static ${DUO_WEB}/style.css ${DUO_WEB}/manifest.webmanifest ${DUO_WEB}/sw.js)
set(duo_page_copies)
foreach(file ${duo_page_static})
  get_filename_component(name ${file} NAME)
  list(APPEND duo_page_copies ${DUO_SITE}/${name})
  add_custom_command(OUTPUT ${DUO_SITE}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${DUO_SITE}/${name}
                     DEPENDS ${file} VERBATIM)
endforeach()
# index.html, with a preload for every file the first screen waits for.
set(duo_page_modules)
foreach(file ${duo_page_js})
  get_filename_component(name ${file} NAME)
  list(APPEND duo_page_modules ${name})
endforeach()
list(JOIN duo_page_modules "," duo_page_modules)
list(APPEND duo_page_copies ${DUO_SITE}/index.html)
add_custom_command(OUTPUT ${DUO_SITE}/index.html
                   COMMAND ${CMAKE_COMMAND} -DSOURCE=${DUO_WEB}/index.html -DSITE=${DUO_SITE}
                           -DMODULES=${duo_page_modules} -P ${DUO_WEB}/index.cmake
                   DEPENDS ${DUO_WEB}/index.html ${DUO_WEB}/index.cmake VERBATIM)
foreach(file ${duo_page_js})
  get_filename_component(name ${file} NAME)
  list(APPEND duo_page_copies ${DUO_SITE}/src/${name})
  add_custom_command(OUTPUT ${DUO_SITE}/src/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${DUO_SITE}/src/${name}
                     DEPENDS ${file} VERBATIM)
endforeach()
foreach(file ${duo_media_svg})
  get_filename_component(name ${file} NAME)
  list(APPEND duo_page_copies ${DUO_SITE}/media/${name})
  add_custom_command(OUTPUT ${DUO_SITE}/media/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${DUO_SITE}/media/${name}
                     DEPENDS ${file} VERBATIM)
endforeach()
list(APPEND duo_page_copies ${DUO_SITE}/icon.svg)
add_custom_command(OUTPUT ${DUO_SITE}/icon.svg
                   COMMAND ${CMAKE_COMMAND} -E copy ${DUO_ROOT}/packaging/icon.svg ${DUO_SITE}/icon.svg
                   DEPENDS ${DUO_ROOT}/packaging/icon.svg VERBATIM)

# The list of files the service worker keeps for offline use, named by a
# digest of their contents, so that a new build replaces the old cache.
add_custom_target(duo_site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${DUO_SITE} -P ${DUO_WEB}/precache.cmake
  DEPENDS duo_page ${duo_page_sounds} ${duo_page_copies}
  COMMENT "Writing the site's list of files for offline use"
  VERBATIM)
