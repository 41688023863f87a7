# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads),
# linking the C and C++ run-times statically so the programs need no DLL
# beyond what Windows ships.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_lw_mingw x86_64-w64-mingw32)

set(CMAKE_C_COMPILER   ${_lw_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_lw_mingw}-g++-posix)
set(CMAKE_RC_COMPILER  ${_lw_mingw}-windres)
set(CMAKE_AR           ${_lw_mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       ${_lw_mingw}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${_lw_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Wide-character Win32 API throughout, and nothing older than Windows 10.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
