# The error box's texts on Qt Core alone: for the window, and for the fuzzer,
# which builds without the windows.
add_library(error_box_text STATIC ${CMAKE_CURRENT_LIST_DIR}/ErrorBoxText.cpp)
target_include_directories(error_box_text PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(error_box_text PUBLIC workbench Qt6::Core)
