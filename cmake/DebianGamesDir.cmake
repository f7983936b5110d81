# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the project is installed into its staging directory: Debian keeps the
# programs of the games section in /usr/games, so the game moves there from /usr/bin.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/ostrivan ${usr}/games/ostrivan)
file(REMOVE_RECURSE ${usr}/bin)
