# The programs in the browser. Every program is linked with what a
# page needs (caught exceptions; asyncify, without which a nested event loop
# such as a context menu or an error box spins forever), and the target
# web_site assembles the static site, build/web/site, and its zip from the
# programs, their desktop entries and icons.
set(SUCHEN_WEB_DIR ${CMAKE_CURRENT_LIST_DIR}/web)
set(SUCHEN_SITE ${PROJECT_BINARY_DIR}/site)
set(SUCHEN_SITE_ZIP ${PROJECT_BINARY_DIR}/suchen-auf-vorhandensein-${PROJECT_VERSION}-web.zip)
find_program(SUCHEN_PYTHON python3 REQUIRED)

suchen_programs(SUCHEN_WEB_PROGRAMS)

set(programs "")
set(program_files "")
foreach(target IN LISTS SUCHEN_WEB_PROGRAMS)
  target_link_libraries(${target} PRIVATE -fexceptions -sDISABLE_EXCEPTION_CATCHING=0 -sASYNCIFY)
  # What qt_add_executable would add: the memory and the runtime functions
  # that Qt's platform calls.
  qt_finalize_target(${target})
  # The page's smallest size shows the whole window at its own size; a
  # tablet shows a smaller page zoomed out to that size.
  suchen_program_value(entry ${target} DESKTOP_ENTRY)
  suchen_program_value(svg ${target} ICON_SVG)
  suchen_program_value(page ${target} PAGE)
  list(APPEND programs "${target}|${entry}|${svg}|${page}")
  list(APPEND program_files $<TARGET_FILE_DIR:${target}>/${target}.js $<TARGET_FILE_DIR:${target}>/${target}.wasm)
endforeach()

set(SUCHEN_WEB_LICENCES ${PROJECT_SOURCE_DIR}/COPYING=COPYING.txt ${SUCHEN_WEB_DIR}/Lizenzhinweise.txt=Lizenzhinweise.txt
  /usr/share/common-licenses/GPL-3=Lizenzen/GPL-3.txt /usr/share/common-licenses/LGPL-3=Lizenzen/LGPL-3.txt)
foreach(package libqt6core6 libqt6charts6 libqt6svg6 libxlsxwriter-dev fonts-liberation fonts-dejavu-core emscripten)
  if(EXISTS /usr/share/doc/${package}/copyright)
    list(APPEND SUCHEN_WEB_LICENCES "/usr/share/doc/${package}/copyright=Lizenzen/${package}.txt")
  endif()
endforeach()

add_custom_target(web_site ALL
  COMMAND ${SUCHEN_PYTHON} ${SUCHEN_WEB_DIR}/assemble_site.py
          --site ${SUCHEN_SITE} --zip ${SUCHEN_SITE_ZIP} --pages ${SUCHEN_WEB_DIR}
          --source ${PROJECT_SOURCE_DIR} --version ${PROJECT_VERSION}
          --qtloader ${SUCHEN_WEB_QT}/plugins/platforms/qtloader.js
          --programs ${programs} --program-files ${program_files} --licences ${SUCHEN_WEB_LICENCES}
  DEPENDS ${SUCHEN_WEB_DIR}/assemble_site.py
  COMMENT "Assembling the site and its zip"
  VERBATIM)
add_dependencies(web_site ${SUCHEN_WEB_PROGRAMS})
