# Installation and the Debian package. Included from the top CMakeLists.txt.

set(DUO_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(DUO_MADE ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(${DUO_PACKAGING}/app.desktop.in ${DUO_MADE}/${DUO_APP_ID}.desktop @ONLY)
configure_file(${DUO_PACKAGING}/app.metainfo.xml.in ${DUO_MADE}/${DUO_APP_ID}.metainfo.xml @ONLY)
configure_file(${DUO_PACKAGING}/algebra-duomara.6.in ${DUO_MADE}/algebra-duomara.6 @ONLY)

# Manual pages are installed compressed.
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${DUO_MADE}/algebra-duomara.6.gz
                   COMMAND ${GZIP} -9nc ${DUO_MADE}/algebra-duomara.6 > ${DUO_MADE}/algebra-duomara.6.gz
                   DEPENDS ${DUO_MADE}/algebra-duomara.6 VERBATIM)
add_custom_target(man_page ALL DEPENDS ${DUO_MADE}/algebra-duomara.6.gz)

install(TARGETS algebra-duomara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound library is the program's own, loaded by name from the program's
# folder (see src/qt/sound_loader.cpp): a private folder, not the system's.
install(TARGETS duo_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/algebra-duomara NAMELINK_SKIP)
install(FILES ${DUO_MADE}/${DUO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DUO_MADE}/${DUO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DUO_PACKAGING}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${DUO_APP_ID}.svg)
install(FILES ${DUO_MADE}/algebra-duomara.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# ./dev package: a Debian package of the installed tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME algebra-duomara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Algebra - Duomara developers <duomara@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "algebra game of functions of two variables")
set(CPACK_PACKAGE_DESCRIPTION "A game that teaches algebra through functions of two variables,
z = f(x, y). A problem shows eight columns of x, y and z; the player
finds the missing z, picks the formula behind the table, or works out
the formula and then the missing z. Every answer is judged at once and
every problem ends with a worked solution written with its own numbers.

It offers practice of 21 functions one by one, an Algebra Game of 21
levels, Ten Problem Games, Time Trials and a game for two players at one
keyboard. Every finished game is kept in a plain text file.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries follow from the program's and the sound library's links;
# the fonts its texts are set in and the audio plugins are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-comic-neue, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
include(CPack)
