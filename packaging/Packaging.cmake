# Installs every program the way desktop programs are installed (program
# file, desktop entry, theme icons), the AppStream metadata that lists them,
# and has CPack build a Debian package from that.
include(GNUInstallDirs)

set(SUCHEN_SCREENSHOT_URL "" CACHE STRING
  "Web address (https) of the published docs/screenshot.png for the AppStream metadata; none when empty")

set(SUCHEN_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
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
  add_dependencies(all_programs ${TARGET})
endfunction()

# Each program with its desktop entry and its icons, the 32 x 32 theme icon
# being its window's icon, written by the program's own drawing code; the
# metadata lists it as a launchable.
suchen_programs(programs)
set(SUCHEN_LAUNCHABLES "")
foreach(program IN LISTS programs)
  suchen_program_value(id ${program} ID)
  suchen_program_value(short ${program} SHORT_NAME)
  suchen_program_value(writer ${program} ICON_WRITER)
  suchen_program_value(library ${program} LIBRARY)
  suchen_program_value(entry ${program} DESKTOP_ENTRY)
  suchen_program_value(svg ${program} ICON_SVG)
  set(png ${SUCHEN_PACKAGING_DIR}/${id}.png)
  suchen_add_icon(${short}_icon ${writer} ${library} ${png})
  install(TARGETS ${program})
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  list(APPEND SUCHEN_LAUNCHABLES "  <launchable type=\"desktop-id\">${id}.desktop</launchable>")
endforeach()
list(JOIN SUCHEN_LAUNCHABLES "\n" SUCHEN_LAUNCHABLES)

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
install(FILES ${SUCHEN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
