# Every text of the gallery's windows lies inside its window and on the
# screen, in Russian and in English.
#     cmake -DGALLERY=... -DGAME_DIR=... -DSCRATCH=... -P fit_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/overflows.cmake)
foreach(language RU EN)
  set(dir ${SCRATCH}/${language})
  torv_fit_record(${SCRATCH}/overflows-${language}.txt)
  execute_process(COMMAND ${GALLERY} ${dir} ${GAME_DIR} /L=${language} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the gallery in /L=${language} did not show every window (exit ${rc})")
  endif()
  torv_check_fit(${SCRATCH}/overflows-${language}.txt "the gallery in /L=${language}")
endforeach()
