# The Debian package: `cpack -G DEB` in the build directory makes
# quillory_<version>_<arch>.deb from the install rules of the components
# "data" and "debian" (data/CMakeLists.txt): the program in /usr/games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillory developers")
set(CPACK_PACKAGE_CONTACT "The Quillory developers <quillory@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Eight players, A to H, have a hidden order of strength. Pick two of them\n\
to play a match, see who wins, and let the board of known ranks work out\n\
what follows. Rank all eight in fewer than 20 matches, then compare with\n\
the game's own merge sort.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quillory/quillory")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};data;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt, C++ and C runtime packages; the window's Arial maps
# to Liberation Sans, the xcb platform plugin ships in libqt6gui6, and the SVG
# icon engine that draws the theme's scalable icon at sizes the PNGs lack is a
# plugin in libqt6svg6. In a Wayland session the program runs natively with
# Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6")
# The translations are built into the program; Qt's own for the same language
# (the verdict box's button, the names of keys) come from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(GNUInstallDirs)

# The package's changelog, in Debian's format and compressed as Debian wants it.
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT changelog.gz
    COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > changelog.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
    COMMENT "Compressing the Debian changelog")
add_custom_target(quillory_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillory COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
