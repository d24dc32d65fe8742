# Helpers that let every source folder grow without touching a shared list:
# a folder's sources are globbed (re-globbed at build time), so adding a file
# is enough.

# kelvary_library(<name> [OBJECT] [RECURSE] DIRS <dir>... [LIBS <lib>...])
# One library from the .cpp files of the given folders (relative to the
# project root). A library with no sources yet is an interface library, so
# what links it still builds.
function(kelvary_library name)
  cmake_parse_arguments(A "OBJECT;RECURSE" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS A_DIRS)
    if(A_RECURSE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    if(A_LIBS)
      target_link_libraries(${name} INTERFACE ${A_LIBS})
    endif()
    return()
  endif()
  if(A_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
endfunction()
