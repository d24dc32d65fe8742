# Fails when a source file outside platform/wx includes a header of the
# toolkit or of platform/wx. Only the programs' main files (main.cpp) may,
# and what the desktop smoke programs of tests/wx share.
# Run as: cmake -DROOT=<project root> -P CheckWxIncludes.cmake

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

file(GLOB top LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
set(offenders)
foreach(entry IN LISTS top)
  # Build trees and hidden folders hold no sources of ours.
  if(entry MATCHES "^(build|\\.)" OR NOT IS_DIRECTORY ${ROOT}/${entry})
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${ROOT}
       ${ROOT}/${entry}/*.h ${ROOT}/${entry}/*.hpp ${ROOT}/${entry}/*.cpp ${ROOT}/${entry}/*.cc)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    if(source MATCHES "^(platform|tests)/wx/" OR name STREQUAL "main.cpp")
      continue()
    endif()
    file(STRINGS ${ROOT}/${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](wx/|platform/wx/)")
    if(hits)
      list(APPEND offenders "${source}: ${hits}")
    endif()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " lines)
  message(FATAL_ERROR "toolkit headers included outside platform/wx and the main files:\n  ${lines}")
endif()
message(STATUS "toolkit headers stay in platform/wx and the main files")
