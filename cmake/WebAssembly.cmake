# Compiling for the browser with emscripten. The windows' error boxes catch
# C++ exceptions, which Qt's own flags leave off: every file is compiled with
# them, and each program is linked with them (see packaging/Web.cmake).
add_compile_options(-fexceptions)
