# The Debian package, built by scripts/package as build/tarnby-skintool_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnby-skintool)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${TARNBY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor, checker and renderer for the skins of the puzzle game Tarnby")
set(CPACK_PACKAGE_DESCRIPTION
    "Programs for the skin files (.skn) of the box-pushing puzzle game Tarnby:\n"
    " * tarnby-skintool, the editor: edit a skin as text, assign, embed and\n"
    "   export its tile strip and background, switch the transparency of each\n"
    "   tile, edit the strip's tiles and build the sixteen wall shapes from\n"
    "   four drawn wall tiles\n"
    " * tarnby-skin-check checks whole skin packs from the command line or in CI\n"
    " * tarnby-skin-render draws a skin on a level into a picture, and makes\n"
    "   the thumbnails of skins that file managers show\n"
    " * tarnby-skin-edit builds a skin's walls and edits its tiles from scripts\n")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPackage.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARNBY_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor starts sensible-browser for its help when it finds no other browser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "sensible-utils")
# Qt's own platform plugin for Wayland desktops; without it the editor runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
