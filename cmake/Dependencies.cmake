# Every outside library comes from the system (Debian packages); nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
# cpp-httplib: the development game server (tools/server) and the tests' local servers.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
if(LANTROVE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LANTROVE_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Flags shared by every target of the project.
add_library(lantrove_options INTERFACE)
target_compile_options(lantrove_options INTERFACE -Wall -Wextra)
if(LANTROVE_WERROR)
  target_compile_options(lantrove_options INTERFACE -Werror)
endif()
# Optimised builds keep only the code and data something refers to (each function and object in
# a section of its own, the unreferenced ones dropped at link time) and store the executable's
# relative relocations packed (glibc 2.36 and later): the program's resident image is about 10%
# smaller, the relocation table a tenth of its size (docs/PERFORMANCE.md).
if(NOT LANTROVE_SANITIZE AND NOT LANTROVE_FUZZ)
  include(CheckLinkerFlag)
  target_compile_options(lantrove_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-ffunction-sections -fdata-sections>)
  target_link_options(lantrove_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:LINKER:--gc-sections>)
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" LANTROVE_PACKED_RELOCATIONS)
  if(LANTROVE_PACKED_RELOCATIONS)
    target_link_options(lantrove_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:LINKER:-z,pack-relative-relocs>)
  endif()
endif()
if(LANTROVE_FATAL_CHECKS)
  target_compile_definitions(lantrove_options INTERFACE LANTROVE_CHECKS_FATAL)
endif()
if(LANTROVE_SANITIZE)
  target_compile_options(lantrove_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lantrove_options INTERFACE -fsanitize=address,undefined)
endif()
if(LANTROVE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LANTROVE_FUZZ needs clang (libFuzzer); configure with CXX=clang++-14")
  endif()
  # The fuzzer's coverage goes only on the parsers' modules (tests/fuzz/CMakeLists.txt): clang-14
  # cannot emit it for some coroutine code of the framework ("difference across sections").
  target_compile_options(lantrove_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(lantrove_options INTERFACE -fsanitize=address,undefined)
endif()
