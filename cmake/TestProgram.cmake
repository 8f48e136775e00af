# One test program: <name>.cpp of the calling folder with any further SOURCES,
# linked with its LIBRARIES (a GoogleTest main among them), and the ctest test
# of the same name that runs it; OFFSCREEN runs it on Qt's offscreen platform.
#
#   suchen_add_test(<name> LIBRARIES <library>... [SOURCES <file>...]
#                   [INCLUDES <folder>...] [OFFSCREEN])
function(suchen_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "OFFSCREEN" "" "LIBRARIES;SOURCES;INCLUDES")
  add_executable(${name} ${name}.cpp ${test_SOURCES})
  target_link_libraries(${name} PRIVATE ${test_LIBRARIES})
  if(test_INCLUDES)
    target_include_directories(${name} PRIVATE ${test_INCLUDES})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(test_OFFSCREEN)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
