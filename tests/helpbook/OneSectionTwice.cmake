# cmake -DHELPBOOK=<helpbook> -DBOOK=<a book's source folder> -DWORK=<folder> -P OneSectionTwice.cmake
#
# The book copied as it is builds. Each case then adds one entry to the
# contents that opens a section another entry opens already (the same page,
# or the same anchor of a page), and the builder must refuse the book with
# that fault alone.

function(build_book source expected_code expected_error)
  execute_process(COMMAND ${HELPBOOK} book qel ${source} ${WORK}/out
                  RESULT_VARIABLE code ERROR_VARIABLE error OUTPUT_QUIET)
  if(NOT code EQUAL expected_code OR NOT error STREQUAL expected_error)
    message(FATAL_ERROR "${source}: exit code ${code}, expected ${expected_code}; it said:\n${error}\nexpected:\n${expected_error}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(COPY ${BOOK}/ DESTINATION ${WORK}/book)
build_book(${WORK}/book 0 "")

file(READ ${WORK}/book/topics.tsv topics)
set(cases
    "-\tkeys.html\tThe Keys Again\tGetting Started\tkeys again|Moving Through a Book|keys.html"
    "-\tgettingstarted.html#printing\tPrinting Again\tGetting Started\tprinting again|Printing a Page|gettingstarted.html#printing")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 line)
  list(GET parts 1 first)
  list(GET parts 2 section)
  string(REGEX REPLACE "^[^\t]*\t[^\t]*\t([^\t]*)\t.*$" "\\1" title "${line}")
  file(WRITE ${WORK}/book/topics.tsv "${topics}${line}\n")
  build_book(${WORK}/book 1 "helpbook: the topics \"${first}\" and \"${title}\" open one section, ${section}\n")
endforeach()
