# Installation below a prefix in Debian's layout for games, and the Debian
# package (cpack). Included by the top-level CMakeLists.txt after the game and
# its pictures are defined.
#
#   <prefix>/games/drankbaronen                          the program, on the PATH
#   <prefix>/share/games/drankbaronen/                   logos/, brännare/, bilder/ (read-only)
#   <prefix>/share/applications/<id>.desktop             the menu entry
#   <prefix>/share/metainfo/<id>.metainfo.xml            the AppStream metadata
#   <prefix>/share/icons/hicolor/<size>/apps/<id>.png    the icon (and scalable/<id>.svg)
#   <prefix>/share/man/man6/drankbaronen.6.gz            the manual page
#   <prefix>/share/doc/drankbaronen/                     copyright, changelog.gz
#   <prefix>/share/lintian/overrides/drankbaronen        lintian's false alarms
#
# Nothing installed is writable by anyone but its owner, and no folder for
# saves is installed.
include(GNUInstallDirs)

set(DRANKBARONEN_HOMEPAGE "https://drankbaronen.example/" CACHE STRING
    "The game's homepage (ends in /); the AppStream screenshots are its screenshots/ (docs/screenshots/)")
set(DRANKBARONEN_MAINTAINER "Drankbaronen <drankbaronen@drankbaronen.example>" CACHE STRING
    "The Debian package's maintainer")


# The files made at build time: the AppStream metadata and the manual page
# with this version, the icon drawn at each size of the hicolor theme.
set(DRANKBARONEN_DATA_DIR ${CMAKE_BINARY_DIR}/data)
# The changelog's newest entry is this version, and its day the release day;
# its entries are the metadata's releases.
include(${CMAKE_CURRENT_LIST_DIR}/metainfo.cmake)
drankbaronen_releases_from_changelog(${CMAKE_CURRENT_SOURCE_DIR}/data/changelog.in DRANKBARONEN)
if(NOT DRANKBARONEN_NEWEST_VERSION STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "data/changelog.in begins with ${DRANKBARONEN_NEWEST_VERSION}, "
                        "but this is version ${PROJECT_VERSION}: give the version its entry")
endif()
set(DRANKBARONEN_RELEASE_DATE ${DRANKBARONEN_NEWEST_DATE})
# The screenshots the metadata shows, with their sizes.
set(DRANKBARONEN_SCREENSHOTS game-days-left end-screen dagbok topplista identity-code game-days-left-en)
list(TRANSFORM DRANKBARONEN_SCREENSHOTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/docs/screenshots/
     OUTPUT_VARIABLE DRANKBARONEN_SCREENSHOT_FILES)
list(TRANSFORM DRANKBARONEN_SCREENSHOT_FILES APPEND .png)
drankbaronen_screenshot_sizes(${DRANKBARONEN_SCREENSHOT_FILES})
set(DRANKBARONEN_DESKTOP_FILE ${CMAKE_CURRENT_SOURCE_DIR}/data/${DRANKBARONEN_APP_ID}.desktop)
set(DRANKBARONEN_METAINFO_FILE ${DRANKBARONEN_DATA_DIR}/${DRANKBARONEN_APP_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/${DRANKBARONEN_APP_ID}.metainfo.xml.in
               ${DRANKBARONEN_METAINFO_FILE} @ONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/drankbaronen.6.in
               ${DRANKBARONEN_DATA_DIR}/drankbaronen.6 @ONLY)

find_program(DRANKBARONEN_GZIP gzip REQUIRED)
set(DRANKBARONEN_MANUAL ${DRANKBARONEN_DATA_DIR}/man/drankbaronen.6.gz)
add_custom_command(
    OUTPUT ${DRANKBARONEN_MANUAL}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DRANKBARONEN_DATA_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E copy ${DRANKBARONEN_DATA_DIR}/drankbaronen.6 ${DRANKBARONEN_DATA_DIR}/man/drankbaronen.6
    COMMAND ${DRANKBARONEN_GZIP} -9nf ${DRANKBARONEN_DATA_DIR}/man/drankbaronen.6
    DEPENDS ${DRANKBARONEN_DATA_DIR}/drankbaronen.6
    COMMENT "Packing the manual page"
    VERBATIM)

set(DRANKBARONEN_ICON_SIZES 48 64 128 256)
set(DRANKBARONEN_ICON_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/assets/src/icon.svg)
set(DRANKBARONEN_ICONS)
foreach(size IN LISTS DRANKBARONEN_ICON_SIZES)
    set(icon ${DRANKBARONEN_DATA_DIR}/icons/${size}x${size}/${DRANKBARONEN_APP_ID}.png)
    add_custom_command(
        OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${DRANKBARONEN_DATA_DIR}/icons/${size}x${size}
        COMMAND ${DRANKBARONEN_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${DRANKBARONEN_ICON_SOURCE}
        DEPENDS ${DRANKBARONEN_ICON_SOURCE}
        COMMENT "Drawing the ${size}x${size} icon"
        VERBATIM)
    list(APPEND DRANKBARONEN_ICONS ${icon})
endforeach()
# The package's changelog, packed as Debian keeps it.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/changelog.in ${DRANKBARONEN_DATA_DIR}/changelog @ONLY)
set(DRANKBARONEN_CHANGELOG ${DRANKBARONEN_DATA_DIR}/doc/changelog.gz)
add_custom_command(
    OUTPUT ${DRANKBARONEN_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DRANKBARONEN_DATA_DIR}/doc
    COMMAND ${CMAKE_COMMAND} -E copy ${DRANKBARONEN_DATA_DIR}/changelog ${DRANKBARONEN_DATA_DIR}/doc/changelog
    COMMAND ${DRANKBARONEN_GZIP} -9nf ${DRANKBARONEN_DATA_DIR}/doc/changelog
    DEPENDS ${DRANKBARONEN_DATA_DIR}/changelog
    COMMENT "Packing the changelog"
    VERBATIM)

add_custom_target(drankbaronen_data ALL
    DEPENDS ${DRANKBARONEN_MANUAL} ${DRANKBARONEN_ICONS} ${DRANKBARONEN_CHANGELOG})

# Folders made on the way are rwxr-xr-x whatever the umask; files are
# rw-r--r--, the program rwxr-xr-x.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS drankbaronen RUNTIME DESTINATION ${DRANKBARONEN_INSTALL_BINDIR})
# A stripped program (the package's, or cmake --install --strip) keeps no
# compiler's notes either.
if(CMAKE_STRIP)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${DRANKBARONEN_INSTALL_BINDIR}/drankbaronen\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endif()
install(DIRECTORY "${DRANKBARONEN_GAME_DIR}/logos" "${DRANKBARONEN_GAME_DIR}/brännare"
                  "${DRANKBARONEN_GAME_DIR}/bilder"
        DESTINATION ${DRANKBARONEN_INSTALL_DATADIR})
install(FILES ${DRANKBARONEN_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DRANKBARONEN_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS DRANKBARONEN_ICON_SIZES)
    install(FILES ${DRANKBARONEN_DATA_DIR}/icons/${size}x${size}/${DRANKBARONEN_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${DRANKBARONEN_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${DRANKBARONEN_APP_ID}.svg)
install(FILES ${DRANKBARONEN_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/copyright ${DRANKBARONEN_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/drankbaronen)
# What lintian takes for a fault and is none.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME drankbaronen)

# The Debian package: cpack --preset default (tools/package.sh).
if(CMAKE_PROJECT_NAME STREQUAL PROJECT_NAME)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME drankbaronen)
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_CONTACT "${DRANKBARONEN_MAINTAINER}")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trading game: distil, sell and get rich")
    # The long description, in lines of Debian's width.
    string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
        "Drankbaronen is a single-player trading game for the desktop, in Swedish"
        "and English. You are an unemployed loser trying to get on in the"
        "home-distilling trade: buy a still, sugar, yeast and cabbage, let the"
        "mash ferment, distil it into liquor and sell it on the street or to the"
        "dealers you win along the way. Keep your money in three banks of very"
        "different honesty, and watch out for the police and the aggressive"
        "customer."
        ""
        "Every game has a code that fixes its length and all of its luck, to send"
        "to a friend; the week's game is the same for every player. The journal"
        "keeps every day of a game, the end of a game reports the worth of every"
        "day, and the high-score list and the statistics keep every game played."
        "Every control can be reached by keyboard.")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DRANKBARONEN_HOMEPAGE}")
    # The libraries come from the program (dpkg-shlibdeps); the fonts the
    # screens are shown in are named here.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
    include(CPack)
endif()
