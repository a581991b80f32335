# Runs make_pictures twice into fresh folders and fails unless both runs wrote
# the same files with the same bytes.
#   cmake -DGENERATOR=<make_pictures> -DWORK=<scratch folder> -P Reproducible.cmake
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GENERATOR} ${WORK}/${run}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make_pictures run ${run} failed: ${rc}")
  endif()
  file(GLOB_RECURSE files_${run} RELATIVE ${WORK}/${run} ${WORK}/${run}/*)
  list(SORT files_${run})
endforeach()
if(NOT files_a STREQUAL files_b)
  message(FATAL_ERROR "the two runs wrote different sets of files")
endif()
list(LENGTH files_a count)
if(count LESS 300)
  message(FATAL_ERROR "only ${count} files written")
endif()
foreach(f IN LISTS files_a)
  file(SHA256 ${WORK}/a/${f} ha)
  file(SHA256 ${WORK}/b/${f} hb)
  if(NOT ha STREQUAL hb)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
