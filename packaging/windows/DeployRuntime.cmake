# Puts beside the given programs what they load at run time on Windows: the
# DLLs they and Qt's plugins import (found through the Windows Qt and the
# mingw tree), the plugins, Qt's German translation, qt.conf and the font files
# that the windows name. Run with cmake -P and the variables
#   FOLDER   the folder of the programs
#   PROGRAMS the programs (file names in FOLDER), separated by "|"
#   PLUGINS  Qt plugins as "platforms/qwindows.dll", separated by "|"
#   LIBRARIES further Qt libraries as "Qt6Test.dll", separated by "|"
#   QT_PREFIX, RUNTIME_DIRS ("|"-separated), OBJDUMP, TRANSLATION, FONTS ("|")
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" programs "${PROGRAMS}")
string(REPLACE "|" ";" plugins "${PLUGINS}")
string(REPLACE "|" ";" runtime_dirs "${RUNTIME_DIRS}")
string(REPLACE "|" ";" fonts "${FONTS}")
string(REPLACE "|" ";" libraries "${LIBRARIES}")

set(modules "")
foreach(plugin IN LISTS plugins)
  get_filename_component(kind ${plugin} DIRECTORY)
  file(COPY ${QT_PREFIX}/plugins/${plugin} DESTINATION ${FOLDER}/${kind})
  list(APPEND modules ${FOLDER}/${plugin})
endforeach()
foreach(library IN LISTS libraries)
  file(COPY ${QT_PREFIX}/bin/${library} DESTINATION ${FOLDER})
  list(APPEND modules ${FOLDER}/${library})
endforeach()
list(TRANSFORM programs PREPEND ${FOLDER}/ OUTPUT_VARIABLE executables)

# The DLLs of one folder, by lower-case name (imports name them in any case).
set(candidates "")
foreach(folder ${QT_PREFIX}/bin ${runtime_dirs})
  file(GLOB dlls ${folder}/*.dll)
  list(APPEND candidates ${dlls})
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
# Each round copies the imports found into FOLDER and reads theirs in the next;
# what no folder holds is Windows' own.
set(copied "")
set(unread ${executables} ${modules})
while(unread)
  file(GET_RUNTIME_DEPENDENCIES
    LIBRARIES ${unread}
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR imports)
  list(APPEND imports ${resolved})
  set(unread "")
  foreach(import IN LISTS imports)
    get_filename_component(import_name ${import} NAME)
    string(TOLOWER ${import_name} import_name)
    foreach(candidate IN LISTS candidates)
      get_filename_component(name ${candidate} NAME)
      string(TOLOWER ${name} lower)
      if(lower STREQUAL import_name AND NOT lower IN_LIST copied)
        file(COPY ${candidate} DESTINATION ${FOLDER})
        list(APPEND copied ${lower})
        list(APPEND unread ${FOLDER}/${name})
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

file(COPY ${TRANSLATION} DESTINATION ${FOLDER}/translations)
file(COPY ${fonts} DESTINATION ${FOLDER}/fonts)
# Qt's folders relative to the programs, wherever they are installed.
file(WRITE ${FOLDER}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
