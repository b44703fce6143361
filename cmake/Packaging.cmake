# The Debian package, built by scripts/package as build/tarnby-skintool_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnby-skintool)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${TARNBY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and checker for the skins of the puzzle game Tarnby")
set(CPACK_PACKAGE_DESCRIPTION
    "An editor for the skin files (.skn) of the box-pushing puzzle game\n"
    "Tarnby: edit a skin as text, assign, embed and export its tile strip\n"
    "and background, switch the transparency of each tile, and build the\n"
    "sixteen wall shapes from four drawn wall tiles.\n"
    "tarnby-skin-check checks whole skin packs from the command line or in CI;\n"
    "tarnby-skin-render draws a skin on a level, tarnby-skin-edit builds its walls.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARNBY_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor starts sensible-browser for its help when it finds no other browser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "sensible-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
