# The standard headers that nearly every file needs, compiled once for all targets.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(dravok_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(dravok_precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <string>
  <unordered_map> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
target_compile_definitions(dravok_precompiled PRIVATE FMT_SHARED)

# Gives `target` every source file below FOLDERS, less those whose path matches EXCEPT, and links it with LINK.
function(dravok_sources target)
  cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;LINK" ${ARGN})
  list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
  if(arg_FOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
  endif()
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt ${arg_LINK})
  target_precompile_headers(${target} REUSE_FROM dravok_precompiled)
endfunction()

function(dravok_library target)
  add_library(${target} STATIC)
  dravok_sources(${target} ${ARGN})
endfunction()

function(dravok_program target)
  add_executable(${target})
  dravok_sources(${target} ${ARGN})
endfunction()
