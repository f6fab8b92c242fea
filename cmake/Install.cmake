# The installation: the program as bin/rumblor, its data in share/rumblor (found from the program's own
# place), the desktop entry, icons, AppStream metadata and the manual page; and a Debian package by CPack.
include(GNUInstallDirs)

set(RUMBLOR_INSTALL_NAME rumblor)
set(RUMBLOR_APP_ID org.example.rumblor)
set(RUMBLOR_RELEASE_DATE 2026-12-16)
# The window's class is the desktop id, so docks tie the window to its launcher (StartupWMClass).
set_property(SOURCE src/AppSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS RUMBLOR_DESKTOP_ID="${RUMBLOR_APP_ID}")
set(RUMBLOR_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${RUMBLOR_INSTALL_NAME})
option(RUMBLOR_FONT_LINK "Install the font as a link into Debian's fonts-bebas-neue instead of a copy" OFF)

install(PROGRAMS $<TARGET_FILE:rumblor> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${RUMBLOR_INSTALL_NAME})
# The program is installed under another name than it is built with, so stripping (--strip, CPack) is done
# here, as Debian strips: symbols, and the compiler's notes that a package has no use for.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${RUMBLOR_INSTALL_NAME}\")
endif()")
install(DIRECTORY ${RUMBLOR_OUTPUT_DIR}/sounds DESTINATION ${RUMBLOR_DATA_DIR} FILES_MATCHING PATTERN "*.ogg")
if(RUMBLOR_FONT_LINK)
  # The package depends on fonts-bebas-neue: its file is the game's font, under the name the game asks for.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font-link)
  # Relative, as Debian wants links inside /usr: from share/rumblor/fonts to share/fonts.
  file(CREATE_LINK ../../fonts/opentype/bebas-neue/BebasNeue-Regular.otf
       ${CMAKE_BINARY_DIR}/font-link/LeagueGothic-Italic.otf SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/font-link/LeagueGothic-Italic.otf DESTINATION ${RUMBLOR_DATA_DIR}/fonts)
else()
  install(FILES ${RUMBLOR_OUTPUT_DIR}/fonts/LeagueGothic-Italic.otf DESTINATION ${RUMBLOR_DATA_DIR}/fonts
          OPTIONAL)
endif()

# Desktop entry and AppStream metadata, under the application's id.
configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/${RUMBLOR_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${RUMBLOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${RUMBLOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${RUMBLOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the window icon's SVG, and PNGs rendered from it at build time (tools/art).
install(DIRECTORY ${RUMBLOR_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/single/WindowIcon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${RUMBLOR_INSTALL_NAME}.svg)

# The manual page for players, with the version and the release date filled in.
set(RUMBLOR_MAN_PAGE ${CMAKE_BINARY_DIR}/man/${RUMBLOR_INSTALL_NAME}.6)
configure_file(${CMAKE_SOURCE_DIR}/tools/man/rumblor.6.in ${RUMBLOR_MAN_PAGE} @ONLY)
add_custom_command(OUTPUT ${RUMBLOR_MAN_PAGE}.gz
  COMMAND gzip -9nkf ${RUMBLOR_MAN_PAGE}
  DEPENDS ${RUMBLOR_MAN_PAGE}
  VERBATIM)
add_custom_target(man_page ALL DEPENDS ${RUMBLOR_MAN_PAGE}.gz)
install(FILES ${RUMBLOR_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: "cpack -G DEB" in a build configured with RUMBLOR_FONT_LINK=ON (tools/make-deb.sh).
# Its library dependencies come from dpkg-shlibdeps; the font is Debian's, so the package needs it.
# Debian keeps games in /usr/games: the package is made with CMAKE_INSTALL_BINDIR=games (tools/make-deb.sh);
# the program still finds its data in ../share/rumblor from there.
set(RUMBLOR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${RUMBLOR_INSTALL_NAME})
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION ${RUMBLOR_DOC_DIR})
set(RUMBLOR_CHANGELOG ${CMAKE_BINARY_DIR}/desktop/changelog)
configure_file(${CMAKE_SOURCE_DIR}/debian/changelog.in ${RUMBLOR_CHANGELOG} @ONLY)
add_custom_command(OUTPUT ${RUMBLOR_CHANGELOG}.gz
  COMMAND gzip -9nkf ${RUMBLOR_CHANGELOG}
  DEPENDS ${RUMBLOR_CHANGELOG}
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${RUMBLOR_CHANGELOG}.gz)
install(FILES ${RUMBLOR_CHANGELOG}.gz DESTINATION ${RUMBLOR_DOC_DIR})

set(CPACK_PACKAGE_NAME ${RUMBLOR_INSTALL_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Rumblor! developers")
set(CPACK_PACKAGE_CONTACT "The Rumblor! developers <rumblor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down tank arena for two to four players")
set(CPACK_PACKAGE_DESCRIPTION "Each player drives a tank with a pad or the keyboard, fires bullets and lays
mines, and tries to be the last tank with armour left. Pickups switch on rule
changes for the rest of the match; the computer plays any seat nobody takes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-bebas-neue")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
