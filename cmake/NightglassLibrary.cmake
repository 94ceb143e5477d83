# ng_library(<target> FOLDER <path> [SOURCES ...] [DEPS ...])
#
# Every engine folder and game subsystem is its own library. A library's headers are
# reachable as "<path>/Header.h" only by targets that link it: each library publishes a
# private include root holding a single link to its own folder, so an include of a layer
# that a target does not depend on (an upward include, or a sibling it never linked)
# fails to compile instead of silently working.
function(ng_library target)
  cmake_parse_arguments(NG "" "FOLDER" "SOURCES;DEPS" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/include-roots/${target}")
  get_filename_component(parent "${root}/${NG_FOLDER}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${root}/${NG_FOLDER}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${NG_FOLDER}" "${root}/${NG_FOLDER}" SYMBOLIC)
  endif()
  if(NG_SOURCES)
    add_library(${target} STATIC ${NG_SOURCES})
    target_include_directories(${target} PUBLIC "${root}")
    target_link_libraries(${target} PUBLIC ${NG_DEPS})
  else()
    # Headers only (or a folder not written yet).
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${root}")
    target_link_libraries(${target} INTERFACE ${NG_DEPS})
  endif()
endfunction()
