# What a program in the browser carries in itself because a page has no files
# of the system: the fonts the windows fall to on Linux, in
# :/application-fonts, and Qt's German translation in :/translations, where
# the embedded qt.conf points Qt.
include(${PROJECT_SOURCE_DIR}/cmake/ApplicationFonts.cmake)

function(suchen_add_page_resources target)
  set(files "")
  set(aliases "")
  foreach(font ${SUCHEN_FONTS})
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS application-fonts/${name})
    list(APPEND files ${font})
  endforeach()
  set(translation /usr/share/qt6/translations/qtbase_de.qm)
  set_source_files_properties(${translation} PROPERTIES QT_RESOURCE_ALIAS translations/qtbase_de.qm)
  set(qt_conf ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page_qt.conf)
  set_source_files_properties(${qt_conf} PROPERTIES QT_RESOURCE_ALIAS qt/etc/qt.conf)
  qt_add_resources(${target} page_resources PREFIX / FILES ${files} ${translation} ${qt_conf})
endfunction()
