# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads).
# Used for the Windows Qt and its companions as well as for the programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and packages come from the mingw tree and from the cached Windows
# Qt (SUCHEN_WINDOWS_QT, a cache or environment variable), programs from the
# machine itself.
if(NOT SUCHEN_WINDOWS_QT AND DEFINED ENV{SUCHEN_WINDOWS_QT})
  set(SUCHEN_WINDOWS_QT "$ENV{SUCHEN_WINDOWS_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${SUCHEN_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
