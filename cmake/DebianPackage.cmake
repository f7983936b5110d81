# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB`: a Debian package of what `cmake --install` puts in place, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${OSTRIVAN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Ostrivan Packing developers <ostrivan@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: pack twelve five-cell pieces into a board")
set(CPACK_PACKAGE_DESCRIPTION
    "Twelve different pieces, each made of five squares, must all fit into a board\n\
of ten columns by six rows. The pieces are dragged with the mouse, turned and\n\
mirrored, or moved with the keyboard alone. Every move can be taken back and\n\
made again, a hint lays one piece where a solution puts it, and an option\n\
counts below the board the solutions the placed pieces still allow. Finished\n\
boards are kept in a history that tells new solutions from mirrored or turned\n\
forms of known ones. The game also sets puzzles with exactly one finish (a\n\
puzzle of the day among them), times them with best times kept, and can keep\n\
the board at exit for the next start. The interface is in Japanese or English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies come from the shared libraries the executable actually links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Japanese text needs a Japanese font, English the Latin one; Qt's own buttons read Japanese
# with its translation.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, fonts-dejavu-core, qt6-translations-l10n")
# Debian keeps games in /usr/games; `cmake --install` keeps the usual bin/.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGamesDir.cmake)
include(CPack)
