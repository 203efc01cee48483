# Runs envoy-adjudicate on one case and compares its exit status, its report and its messages
# with the expected ones, byte for byte.
#   TOOL, MAKE_GAME, START, CASE_DIR, CASE, EXPECTED_CODE, WORK_DIR: set by the test
#   GAME:   a game file to use as it is (else one is written from START and <case>.units)
#   STDIN:  give the orders on standard input instead of as a file
#   ARGS:   run the tool with these arguments only
#   RESUME: save with --out, then check that the saved game is refused as between phases
file(MAKE_DIRECTORY ${WORK_DIR})
set(prefix ${WORK_DIR}/${CASE})

if(NOT DEFINED GAME)
  file(READ ${START} position)
  if(EXISTS ${CASE_DIR}/${CASE}.units)
    string(REGEX REPLACE "\n(unit|season) [^\n]*" "" position "${position}")
    file(READ ${CASE_DIR}/${CASE}.units units)
    string(APPEND position "\n${units}")
  endif()
  file(WRITE ${prefix}.position.txt "${position}")
  execute_process(COMMAND ${MAKE_GAME} ${prefix}.position.txt ${prefix}.game.stc
                  RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "could not write the game of ${CASE}")
  endif()
  set(GAME ${prefix}.game.stc)
endif()

set(orders ${CASE_DIR}/${CASE}.orders)
if(DEFINED ARGS)
  set(command ${TOOL} ${ARGS})
  set(input /dev/null)
else()
  set(command ${TOOL})
  if(RESUME)
    list(APPEND command --out ${prefix}.saved.stc)
  endif()
  list(APPEND command ${GAME})
  if(STDIN)
    set(input ${orders})
  else()
    list(APPEND command ${orders})
    set(input /dev/null)
  endif()
endif()

execute_process(COMMAND ${command} INPUT_FILE ${input} OUTPUT_FILE ${prefix}.out
                ERROR_FILE ${prefix}.err RESULT_VARIABLE code)
if(NOT code STREQUAL EXPECTED_CODE)
  file(READ ${prefix}.err messages)
  message(FATAL_ERROR "exit status ${code}, expected ${EXPECTED_CODE}\n${messages}")
endif()

function(expect_same actual expected)
  if(NOT EXISTS ${expected})
    file(WRITE ${prefix}.empty "")
    set(expected ${prefix}.empty)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
                  RESULT_VARIABLE different)
  if(different)
    file(READ ${actual} got)
    message(FATAL_ERROR "${actual} differs from ${expected}:\n${got}")
  endif()
endfunction()
expect_same(${prefix}.out ${CASE_DIR}/${CASE}.out)
expect_same(${prefix}.err ${CASE_DIR}/${CASE}.err)

if(RESUME)
  execute_process(COMMAND ${TOOL} ${prefix}.saved.stc INPUT_FILE /dev/null
                  OUTPUT_FILE ${prefix}.resumed.out ERROR_FILE ${prefix}.resumed.err
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "the saved game between phases was taken, exit status ${code}")
  endif()
  expect_same(${prefix}.resumed.out ${prefix}.empty-resumed)
  expect_same(${prefix}.resumed.err ${CASE_DIR}/between_phases.err)
endif()
