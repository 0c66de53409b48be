# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The -posix
# compilers are the ones whose C++ library has std::thread and std::mutex,
# which Qt needs. Both Qt for Windows (tools/windows-qt.sh) and the program
# (the `windows` preset) are built with this file. On Windows itself (an
# MSYS2 shell) the preset builds natively, with the compilers on PATH.
if(CMAKE_HOST_WIN32)
    return()
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwTriplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingwTriplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwTriplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwTriplet}-windres)

# Libraries and headers come from the MinGW sysroot and from Qt for Windows,
# named once by WEIGHT_WINDOWS_QT (tools/windows.sh sets it); programs run at
# build time are the build machine's own.
if(DEFINED ENV{WEIGHT_WINDOWS_QT})
    set(WEIGHT_WINDOWS_QT "$ENV{WEIGHT_WINDOWS_QT}" CACHE PATH "Qt built for Windows" FORCE)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WEIGHT_WINDOWS_QT)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingwTriplet} ${WEIGHT_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The build's Windows programs (its tests, the fuzz targets' seed replays)
# run under Wine, through the wine-run.sh that tests/windows writes.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# Qt for Windows runs the build machine's moc, rcc and uic, of the same
# version (Debian's qt6-base-dev-tools).
set(QT_HOST_PATH /usr CACHE PATH "Where Qt's build-machine tools are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "Where the CMake files of Qt's build-machine tools are")
