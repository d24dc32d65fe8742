# The string table: every data/strings/*.tsv compiled into one generated
# source of the platform library by tools/stringtable. A malformed line or an
# id given twice in any of the files fails the build.
file(GLOB KELVARY_STRING_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/strings/*.tsv)
list(SORT KELVARY_STRING_FILES)
set(KELVARY_STRING_TABLE ${PROJECT_BINARY_DIR}/generated/StringTableData.cpp)
add_custom_command(
  OUTPUT ${KELVARY_STRING_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND stringtable ${KELVARY_STRING_TABLE} ${KELVARY_STRING_FILES}
  DEPENDS stringtable ${KELVARY_STRING_FILES}
  COMMENT "Compiling the string table"
  VERBATIM)
target_sources(platform PRIVATE ${KELVARY_STRING_TABLE})
