# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the -posix compilers: std::thread).
# VESK_WINDOWS_PREFIX is where scripts/windows.sh put the parts built for Windows: taken from the
# environment when it is set there, else kept from the configure before.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
if(DEFINED ENV{VESK_WINDOWS_PREFIX})
  set(VESK_WINDOWS_PREFIX "$ENV{VESK_WINDOWS_PREFIX}" CACHE PATH "The parts built for Windows" FORCE)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${VESK_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
