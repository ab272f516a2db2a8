# Installation. Included from the top CMakeLists.txt; the Debian package
# (debian/) installs this same tree under /usr.

set(DUO_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(DUO_MADE ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(${DUO_PACKAGING}/app.desktop.in ${DUO_MADE}/${DUO_APP_ID}.desktop @ONLY)
configure_file(${DUO_PACKAGING}/app.metainfo.xml.in ${DUO_MADE}/${DUO_APP_ID}.metainfo.xml @ONLY)
configure_file(${DUO_PACKAGING}/algebra-duomara.6.in ${DUO_MADE}/algebra-duomara.6 @ONLY)

# The desktop entry and the metadata carry their texts in every language of
# po/LINGUAS, merged in from the catalogues.
set(DUO_PO_FILES)
foreach(lang ${DUO_LANGUAGES})
  list(APPEND DUO_PO_FILES ${CMAKE_CURRENT_SOURCE_DIR}/po/${lang}.po)
endforeach()
add_custom_command(OUTPUT ${DUO_MADE}/translated/${DUO_APP_ID}.desktop
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${DUO_MADE}/translated
                   COMMAND ${MSGFMT} --desktop --template=${DUO_MADE}/${DUO_APP_ID}.desktop
                           -d ${CMAKE_CURRENT_SOURCE_DIR}/po -o ${DUO_MADE}/translated/${DUO_APP_ID}.desktop
                   DEPENDS ${DUO_MADE}/${DUO_APP_ID}.desktop ${DUO_PO_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/po/LINGUAS
                   VERBATIM)
add_custom_command(OUTPUT ${DUO_MADE}/translated/${DUO_APP_ID}.metainfo.xml
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${DUO_MADE}/translated
                   COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${CMAKE_CURRENT_SOURCE_DIR}/po
                           ${MSGFMT} --xml --template=${DUO_MADE}/${DUO_APP_ID}.metainfo.xml
                           -d ${CMAKE_CURRENT_SOURCE_DIR}/po -o ${DUO_MADE}/translated/${DUO_APP_ID}.metainfo.xml
                   DEPENDS ${DUO_MADE}/${DUO_APP_ID}.metainfo.xml ${DUO_PO_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/po/LINGUAS
                           ${CMAKE_CURRENT_SOURCE_DIR}/po/its/duomara-metainfo.its
                   VERBATIM)
add_custom_target(translated_metadata ALL DEPENDS ${DUO_MADE}/translated/${DUO_APP_ID}.desktop
                                                  ${DUO_MADE}/translated/${DUO_APP_ID}.metainfo.xml)

# Manual pages are installed compressed.
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${DUO_MADE}/algebra-duomara.6.gz
                   COMMAND ${GZIP} -9nc ${DUO_MADE}/algebra-duomara.6 > ${DUO_MADE}/algebra-duomara.6.gz
                   DEPENDS ${DUO_MADE}/algebra-duomara.6 VERBATIM)
add_custom_target(man_page ALL DEPENDS ${DUO_MADE}/algebra-duomara.6.gz)

install(TARGETS algebra-duomara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window program is run by algebra-duomara only, found from its folder
# (see src/core/shell/launch.cpp): no command on the PATH, no manual page.
install(TARGETS algebra-duomara-window RUNTIME DESTINATION ${DUO_WINDOW_INSTALL_DIR})
# The sound library is the window program's own, loaded by name from that
# program's folder (see src/qt/sound_loader.cpp): a private folder, not the
# system's.
install(TARGETS duo_sound LIBRARY DESTINATION ${DUO_SOUND_INSTALL_DIR} NAMELINK_SKIP)
install(FILES ${DUO_MADE}/translated/${DUO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DUO_MADE}/translated/${DUO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DUO_PACKAGING}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${DUO_APP_ID}.svg)
install(FILES ${DUO_MADE}/algebra-duomara.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The README carries the instructions for beginners that the Help menu says
# can be read and printed from it.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/algebra-duomara)
