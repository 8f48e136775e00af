# The programs for 64-bit Windows. Every program becomes a program without a
# console window, with its icon and a German version resource; the
# build's program folder (bin) gets what they load at run time, so that the
# tests run there under Wine; the target windows_packages assembles the
# installed folder and makes the MSI and the portable zip from it.
set(SUCHEN_PRODUCT "Suchen auf Vorhandensein")
# The maker, as the programs' version resource and the uninstall entry name it.
set(SUCHEN_PUBLISHER "Entwicklerteam Suchen auf Vorhandensein")
set(SUCHEN_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR}/windows)
set(SUCHEN_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${SUCHEN_PACKAGING_DIR})

find_program(SUCHEN_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SUCHEN_IMAGEMAGICK convert REQUIRED)
find_program(SUCHEN_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_program(SUCHEN_STRIP x86_64-w64-mingw32-strip REQUIRED)
find_program(SUCHEN_WIXL wixl REQUIRED)
find_program(SUCHEN_MSIBUILD msibuild REQUIRED)
find_program(SUCHEN_PYTHON python3 REQUIRED)

# Where the DLLs come from besides the Windows Qt: the GCC runtime and the
# mingw tree.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE gcc_runtime OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(gcc_runtime_dir ${gcc_runtime} DIRECTORY)
set(SUCHEN_RUNTIME_DIRS ${gcc_runtime_dir} /usr/x86_64-w64-mingw32/lib /usr/x86_64-w64-mingw32/bin)

set(SUCHEN_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll
  imageformats/qsvg.dll iconengines/qsvgicon.dll)
set(SUCHEN_QT_TRANSLATION /usr/share/qt6/translations/qtbase_de.qm)
# The faces the windows fall to on Linux, for every Windows alike.
set(SUCHEN_FONTS "")
foreach(face LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic LiberationSans-BoldItalic
    LiberationSerif-Regular LiberationSerif-Bold LiberationSerif-Italic LiberationSerif-BoldItalic)
  list(APPEND SUCHEN_FONTS /usr/share/fonts/truetype/liberation/${face}.ttf)
endforeach()
foreach(face DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif DejaVuSerif-Bold)
  list(APPEND SUCHEN_FONTS /usr/share/fonts/truetype/dejavu/${face}.ttf)
endforeach()

# The program's icon and version resource, drawn from its scalable icon and
# desktop entry. Gives the Start-menu name: the German generic name, else the
# name.
function(suchen_windows_program program start_menu_name)
  suchen_program_value(entry ${program} DESKTOP_ENTRY)
  suchen_program_value(svg ${program} ICON_SVG)
  suchen_desktop_value(${entry} "Name" TITLE)
  suchen_desktop_value(${entry} "GenericName\\[de\\]" generic)
  suchen_desktop_value(${entry} "Comment\\[de\\]" DESCRIPTION)
  if(NOT DESCRIPTION)
    set(DESCRIPTION "${generic}")
  endif()
  set(menu_name "${generic}")
  if(NOT menu_name)
    set(menu_name "${TITLE}")
  endif()
  string(REPLACE ":" " -" menu_name "${menu_name}")

  set(ICON ${SUCHEN_PACKAGING_DIR}/${program}.ico)
  add_custom_command(OUTPUT ${ICON}
    COMMAND ${SUCHEN_WINDOWS_DIR}/write-icon.sh ${svg} ${ICON}
    DEPENDS ${svg} ${SUCHEN_WINDOWS_DIR}/write-icon.sh
    COMMENT "Writing the Windows icon ${program}.ico"
    VERBATIM)
  add_custom_target(${program}_icon DEPENDS ${ICON})
  set(PROGRAM ${program})
  set(resource ${SUCHEN_PACKAGING_DIR}/${program}.rc)
  configure_file(${SUCHEN_WINDOWS_DIR}/program.rc.in ${resource} @ONLY)
  target_sources(${program} PRIVATE ${resource})
  set_source_files_properties(${resource} TARGET_DIRECTORY ${program} PROPERTIES OBJECT_DEPENDS ${ICON})
  add_dependencies(${program} ${program}_icon)
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
  set(${start_menu_name} "${menu_name}" PARENT_SCOPE)
endfunction()

suchen_programs(SUCHEN_PROGRAMS)
set(SUCHEN_MENU_ENTRIES "")
foreach(target IN LISTS SUCHEN_PROGRAMS)
  suchen_windows_program(${target} menu_name)
  list(APPEND SUCHEN_MENU_ENTRIES "${target}.exe=${menu_name}")
endforeach()

# Runs the deployment script for FOLDER and the given programs.
function(suchen_deploy_command result folder programs plugins libraries)
  string(REPLACE ";" "|" libraries "${libraries}")
  string(REPLACE ";" "|" programs "${programs}")
  string(REPLACE ";" "|" plugins "${plugins}")
  string(REPLACE ";" "|" dirs "${SUCHEN_RUNTIME_DIRS}")
  string(REPLACE ";" "|" fonts "${SUCHEN_FONTS}")
  set(${result} ${CMAKE_COMMAND} -DFOLDER=${folder} -DPROGRAMS=${programs} -DPLUGINS=${plugins} -DLIBRARIES=${libraries}
    -DQT_PREFIX=${SUCHEN_WINDOWS_QT} -DRUNTIME_DIRS=${dirs} -DOBJDUMP=${SUCHEN_OBJDUMP}
    -DTRANSLATION=${SUCHEN_QT_TRANSLATION} -DFONTS=${fonts}
    -P ${SUCHEN_WINDOWS_DIR}/DeployRuntime.cmake PARENT_SCOPE)
endfunction()

# The build's program folder, where the tests run too: after the build, every
# executable there gets its DLLs; the tests need Qt Test and the offscreen
# platform.
set(executables "")
foreach(target IN LISTS SUCHEN_PROGRAMS)
  list(APPEND executables $<TARGET_FILE_NAME:${target}>)
endforeach()
suchen_deploy_command(deploy_bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} "${executables}"
  "${SUCHEN_QT_PLUGINS};platforms/qoffscreen.dll" Qt6Test.dll)
add_custom_target(windows_runtime ALL
  COMMAND ${deploy_bin}
  COMMENT "Putting the Windows runtime beside the programs"
  VERBATIM)
add_dependencies(windows_runtime ${SUCHEN_PROGRAMS})

# The installed folder: the programs, their runtime, the licence texts and
# notices, the German read-me; then the MSI and the zip.
set(SUCHEN_PACKAGE_ROOT ${SUCHEN_PACKAGING_DIR}/windows-root)
set(SUCHEN_PACKAGE_BASE ${PROJECT_BINARY_DIR}/suchen-auf-vorhandensein-${PROJECT_VERSION}-windows-x64)
set(SUCHEN_LICENCE_FILES ${PROJECT_SOURCE_DIR}/COPYING ${SUCHEN_WINDOWS_DIR}/Lizenzhinweise.txt)
set(SUCHEN_COPYRIGHT_FILES "")
foreach(package libqt6core6 libqt6charts6 libqt6svg6 gcc-mingw-w64-base mingw-w64-common libz-mingw-w64
    libxlsxwriter-dev fonts-liberation fonts-dejavu-core)
  if(EXISTS /usr/share/doc/${package}/copyright)
    list(APPEND SUCHEN_COPYRIGHT_FILES "/usr/share/doc/${package}/copyright=${package}.txt")
  endif()
endforeach()
suchen_deploy_command(deploy_package ${SUCHEN_PACKAGE_ROOT} "${executables}" "${SUCHEN_QT_PLUGINS}" "")
set(program_files "")
foreach(target IN LISTS SUCHEN_PROGRAMS)
  list(APPEND program_files $<TARGET_FILE:${target}>)
endforeach()
add_custom_target(windows_packages
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SUCHEN_PACKAGE_ROOT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SUCHEN_PACKAGE_ROOT}
  COMMAND ${CMAKE_COMMAND} -E copy ${program_files} ${SUCHEN_PACKAGE_ROOT}
  COMMAND ${deploy_package}
  COMMAND ${SUCHEN_PYTHON} ${SUCHEN_WINDOWS_DIR}/assemble.py
          --root ${SUCHEN_PACKAGE_ROOT} --base ${SUCHEN_PACKAGE_BASE}
          --version ${PROJECT_VERSION} --product ${SUCHEN_PRODUCT} --publisher ${SUCHEN_PUBLISHER}
          --readme ${SUCHEN_WINDOWS_DIR}/LIESMICH.txt --strip ${SUCHEN_STRIP} --wixl ${SUCHEN_WIXL} --msibuild ${SUCHEN_MSIBUILD}
          --licences ${SUCHEN_LICENCE_FILES} /usr/share/common-licenses/GPL-3=GPL-3.txt
                     /usr/share/common-licenses/LGPL-3=LGPL-3.txt ${SUCHEN_COPYRIGHT_FILES}
          --programs ${SUCHEN_MENU_ENTRIES}
  DEPENDS windows_runtime
  COMMENT "Making the MSI and the zip"
  VERBATIM)
