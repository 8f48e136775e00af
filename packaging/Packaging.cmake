# Installs the program the way desktop programs are installed (program file,
# desktop entry, theme icons, AppStream metadata) and has CPack build a Debian
# package from that.
include(GNUInstallDirs)

# The one name under which the desktop entry, the icons and the metadata
# belong together.
set(SUCHEN_APP_ID org.example.suchen_auf_vorhandensein)
set(SUCHEN_SCREENSHOT_URL "" CACHE STRING
  "Web address (https) of the published docs/screenshot.png for the AppStream metadata; none when empty")

set(SUCHEN_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
set(SUCHEN_DESKTOP_ENTRY ${CMAKE_CURRENT_LIST_DIR}/${SUCHEN_APP_ID}.desktop)
set(SUCHEN_ICON_PNG ${SUCHEN_PACKAGING_DIR}/${SUCHEN_APP_ID}.png)
set(SUCHEN_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/${SUCHEN_APP_ID}.svg)
set(SUCHEN_METAINFO ${SUCHEN_PACKAGING_DIR}/${SUCHEN_APP_ID}.metainfo.xml)
file(MAKE_DIRECTORY ${SUCHEN_PACKAGING_DIR})

# A target that writes a 32 x 32 icon to OUTPUT with a small program of the
# packaging folder, WRITER, linked to the library that draws the icon.
function(suchen_add_icon TARGET WRITER LIBRARY OUTPUT)
  add_executable(${WRITER} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${WRITER}.cpp)
  set_target_properties(${WRITER} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUCHEN_PACKAGING_DIR})
  target_link_libraries(${WRITER} PRIVATE ${LIBRARY})
  get_filename_component(name ${OUTPUT} NAME)
  add_custom_command(OUTPUT ${OUTPUT}
    COMMAND ${WRITER} ${OUTPUT}
    DEPENDS ${WRITER}
    COMMENT "Writing the 32 x 32 icon ${name}"
    VERBATIM)
  add_custom_target(${TARGET} ALL DEPENDS ${OUTPUT})
endfunction()

# The measurement series, the second program of the package, with a desktop
# entry and icons of its own; the metadata lists it as a second launchable.
set(SUCHEN_SERIES_ID ${SUCHEN_APP_ID}.messreihe)
set(SUCHEN_SERIES_DESKTOP_ENTRY ${CMAKE_CURRENT_LIST_DIR}/${SUCHEN_SERIES_ID}.desktop)
set(SUCHEN_SERIES_ICON_PNG ${SUCHEN_PACKAGING_DIR}/${SUCHEN_SERIES_ID}.png)
set(SUCHEN_SERIES_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/${SUCHEN_SERIES_ID}.svg)
suchen_add_icon(series_icon write_series_icon series_window ${SUCHEN_SERIES_ICON_PNG})

# The scan step by step, the third program, likewise with its own desktop
# entry and icons and a third launchable in the metadata.
set(SUCHEN_STEPS_ID ${SUCHEN_APP_ID}.schrittweise)
set(SUCHEN_STEPS_DESKTOP_ENTRY ${CMAKE_CURRENT_LIST_DIR}/${SUCHEN_STEPS_ID}.desktop)
set(SUCHEN_STEPS_ICON_PNG ${SUCHEN_PACKAGING_DIR}/${SUCHEN_STEPS_ID}.png)
set(SUCHEN_STEPS_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/${SUCHEN_STEPS_ID}.svg)
suchen_add_icon(steps_icon write_steps_icon steps_window ${SUCHEN_STEPS_ICON_PNG})

# The 32 x 32 theme icon is the window's icon, written by the program's own
# drawing code.
suchen_add_icon(suchen_icon write_icon window ${SUCHEN_ICON_PNG})

set(SUCHEN_SCREENSHOTS "")
if(SUCHEN_SCREENSHOT_URL)
  string(REPLACE "&" "&amp;" SUCHEN_SCREENSHOT_XML_URL "${SUCHEN_SCREENSHOT_URL}")
  string(CONFIGURE [[
  <screenshots>
    <screenshot type="default">
      <caption>The main window</caption>
      <caption xml:lang="de">Das Hauptfenster</caption>
      <image>@SUCHEN_SCREENSHOT_XML_URL@</image>
    </screenshot>
  </screenshots>]] SUCHEN_SCREENSHOTS @ONLY)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/${SUCHEN_APP_ID}.metainfo.xml.in ${SUCHEN_METAINFO} @ONLY)

install(TARGETS Suchen)
install(FILES ${SUCHEN_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SUCHEN_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${SUCHEN_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${SUCHEN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(TARGETS Messreihe)
install(FILES ${SUCHEN_SERIES_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SUCHEN_SERIES_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${SUCHEN_SERIES_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(TARGETS Schrittweise)
install(FILES ${SUCHEN_STEPS_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SUCHEN_STEPS_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${SUCHEN_STEPS_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME suchen-auf-vorhandensein)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for the linear presence search")
# Lines of the package's long description, as the package tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Suchen auf Vorhandensein shows how a linear search finds out whether a"
  "number occurs in an array of integers, and how many comparisons the"
  "answer takes. The user fills an array of 10 to 999,999 integers with"
  "random numbers, an ascending or a descending run, or one repeated value,"
  "chooses a number and tests it: the window answers JA or NEIN and shows"
  "the number of comparisons and the start, end and elapsed clock times."
  "Its second program, Messreihe, measures the best, average and worst case"
  "over many dimensions at once and draws comparisons and run times in two"
  "charts; it saves the table as CSV and as a workbook with its charts, and"
  "the charts as PNG and SVG. Its third,"
  "Schrittweise, shows one scan comparison by comparison on the same fills,"
  "with the pseudocode line being run, and ends with the same count."
  "All texts of the programs are German.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
  "Suchen auf Vorhandensein team <team@suchen.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries, Qt Charts' among them, come from dpkg-shlibdeps. What the
# programs load at run time no library link names: Qt's platform plugins, Qt's
# German translation, and the font families the main window's fonts fall to
# (Liberation Sans and Serif, DejaVu Sans Bold).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
include(CPack)
