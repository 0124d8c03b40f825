# A module is one folder of a layer built as its own static library, so a change in one folder
# rebuilds and relinks only what depends on it. A layer target (lantrove_platform, ...) bundles
# the modules of its layer.

# lantrove_module(<name> DIR <folder> [EXCLUDE <paths>...] [DEPS <targets>...]
#                 [PRIVATE_DEPS <targets>...]): DEPS are part of the module's interface, PRIVATE_DEPS
# only of its sources (their headers stay out of the files that use the module). EXCLUDE names
# paths below DIR that are not part of the module (subfolders built as modules of their own, a
# program's main file).
function(lantrove_module name)
  cmake_parse_arguments(M "" "DIR" "EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${M_DIR}/*.cpp)
  foreach(excluded ${M_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${M_DIR}/${excluded}(/|$)")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    # A precompiled header costs about as much as parsing it for seven files: only larger modules.
    list(LENGTH srcs count)
    if(LANTROVE_PCH AND count GREATER_EQUAL 8)
      target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.hpp)
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC lantrove_options ${M_DEPS})
    if(M_PRIVATE_DEPS)
      target_link_libraries(${name} PRIVATE ${M_PRIVATE_DEPS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE lantrove_options ${M_DEPS})
  endif()
endfunction()

# lantrove_test(<name> DIR <folder> DEPS <targets>...): one GoogleTest binary per test folder.
function(lantrove_test name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gtest_main GTest::gmock lantrove_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # In debug builds the tests' own code is optimised for debugging (-Og): it compiles in a third
  # less time than at the build's -O1 and runs as fast, since the time goes in the code under
  # test, which keeps the build's flags.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-Og>)
  # support/GTestInstances.hpp: gtest's helpers for the common types are compiled once, in test_support.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${PROJECT_SOURCE_DIR}/tests/support/GTestInstances.hpp)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LANTROVE_ASSETS=${PROJECT_SOURCE_DIR}/assets;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# lantrove_bench(<name> SOURCES <files>... DEPS <targets>...)
function(lantrove_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark lantrove_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
