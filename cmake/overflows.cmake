# The check of the texts that do not fit, for the tests' scripts: a run with
# TORV_OVERFLOWS=file in its environment writes there every text that leaves
# its window or the screen (platform/fit.h). The texts of the Russian edition
# that already do, tests/known_overflows.txt, are let pass.
#     include(.../cmake/overflows.cmake)
#     torv_fit_record(FILE)           before the run: a fresh record
#     torv_check_fit(FILE "what ran")  after it: fails on any line not known
set(TORV_KNOWN_OVERFLOWS ${CMAKE_CURRENT_LIST_DIR}/../tests/known_overflows.txt)

function(torv_fit_record file)
  file(REMOVE ${file})
  set(ENV{TORV_OVERFLOWS} ${file})
endfunction()

function(torv_check_fit file what)
  unset(ENV{TORV_OVERFLOWS})
  if(NOT EXISTS ${file})
    return()
  endif()
  file(STRINGS ${TORV_KNOWN_OVERFLOWS} known ENCODING UTF-8)
  file(STRINGS ${file} lines ENCODING UTF-8)
  set(unfit "")
  foreach(line IN LISTS lines)
    list(FIND known "${line}" at)
    if(at EQUAL -1)
      string(APPEND unfit "\n  ${line}")
    endif()
  endforeach()
  if(unfit)
    message(FATAL_ERROR "${what}: texts that do not fit:${unfit}")
  endif()
endfunction()
