# The programs, each declared once in app/ with suchen_add_program. The
# Debian package, the Windows packages, the site and the tests that every
# program gets take them from suchen_programs, in the order declared, the
# main program first.

# The one name under which the main program's desktop entry, icons and
# metadata belong together; every further program's carry it with the
# program's name in lower case behind a dot.
set(SUCHEN_APP_ID org.example.suchen_auf_vorhandensein)

# Every program, and in the Linux build the icons the package installs.
add_custom_target(all_programs)

# suchen_add_program(<name> [MAIN | SHORT_NAME <short>] SOURCES <file>...
#                    LIBRARY <library> ICON_WRITER <writer> PAGE <width>x<height>)
#
# The program <name>, built from SOURCES and linked with LIBRARY, whose
# desktop entry and scalable icon lie in packaging/ (<id>.desktop, <id>.svg).
# The MAIN program is the package's own; any other has a SHORT_NAME, which
# its tests and build targets carry. ICON_WRITER is the small program of
# packaging/ that writes its 32 x 32 icon with the library's drawing code,
# PAGE the smallest page, in CSS pixels, that shows its whole window in the
# browser.
function(suchen_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "MAIN" "SHORT_NAME;LIBRARY;ICON_WRITER;PAGE" "SOURCES")
  foreach(argument SOURCES LIBRARY ICON_WRITER PAGE)
    if(NOT program_${argument})
      message(FATAL_ERROR "The program ${name} needs ${argument}")
    endif()
  endforeach()
  if(program_MAIN)
    set(id ${SUCHEN_APP_ID})
    set(prefix "")
    set(short suchen)
  elseif(program_SHORT_NAME)
    string(TOLOWER ${name} lower)
    set(id ${SUCHEN_APP_ID}.${lower})
    set(prefix ${program_SHORT_NAME}_)
    set(short ${program_SHORT_NAME})
  else()
    message(FATAL_ERROR "The program ${name} needs MAIN or SHORT_NAME")
  endif()
  set(entry ${PROJECT_SOURCE_DIR}/packaging/${id}.desktop)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/${id}.svg)
  if(NOT EXISTS ${entry} OR NOT EXISTS ${svg})
    message(FATAL_ERROR "The program ${name} needs packaging/${id}.desktop and packaging/${id}.svg")
  endif()
  suchen_desktop_value(${entry} "Name" title)

  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_LIBRARY})
  add_dependencies(all_programs ${name})
  set_target_properties(${name} PROPERTIES
    SUCHEN_ID ${id}
    SUCHEN_DESKTOP_ENTRY ${entry}
    SUCHEN_ICON_SVG ${svg}
    SUCHEN_TITLE "${title}"
    SUCHEN_SHORT_NAME ${short}
    SUCHEN_TEST_PREFIX "${prefix}"
    SUCHEN_LIBRARY ${program_LIBRARY}
    SUCHEN_ICON_WRITER ${program_ICON_WRITER}
    SUCHEN_PAGE ${program_PAGE})
  set_property(GLOBAL APPEND PROPERTY SUCHEN_PROGRAMS ${name})
endfunction()

# The programs declared, the main program first.
function(suchen_programs result)
  get_property(programs GLOBAL PROPERTY SUCHEN_PROGRAMS)
  set(${result} ${programs} PARENT_SCOPE)
endfunction()

# What the declaration of a program says: suchen_program_value(<result>
# <program> ID|DESKTOP_ENTRY|ICON_SVG|TITLE|SHORT_NAME|TEST_PREFIX|LIBRARY|ICON_WRITER|PAGE).
# TITLE is its window's title, its desktop entry's name.
function(suchen_program_value result program what)
  get_target_property(value ${program} SUCHEN_${what})
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

# A value of a desktop entry, "" where it has none.
function(suchen_desktop_value entry key result)
  file(STRINGS ${entry} lines REGEX "^${key}=" ENCODING UTF-8)
  set(value "")
  if(lines)
    list(GET lines 0 line)
    string(REGEX REPLACE "^[^=]*=" "" value "${line}")
  endif()
  set(${result} "${value}" PARENT_SCOPE)
endfunction()
