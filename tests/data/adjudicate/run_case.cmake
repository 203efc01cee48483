# Runs envoy-adjudicate on one case and compares its exit status, its report and its messages
# with the expected ones, byte for byte.
#   TOOL, MAKE_GAME, START, CASE_DIR, CASE, EXPECTED_CODE, WORK_DIR: set by the test
#   GAME:   a game file to use as it is (else one is written from START and <case>.units)
#   STDIN:  give the orders on standard input instead of as a file
#   ARGS:   run the tool with these arguments only
#   RESUME: save with --out, then check that the saved game is refused as between phases, with
#           the messages <case>.resumed.err
#   FROM:   take the units, orders and expected results of the first call from this case
#   OPTIONS: arguments put before the game in the first call, separated by |
#   ANSWERS: save with --out, then answer the saved game: the arguments ANSWER_ARGS (separated
#           by |) and --answers <case>.answers when that file exists; the call must end with
#           ANSWERS (its exit status), print nothing on standard output and <case>.answered.err
#           on standard error, and save its game only when it succeeds. A <case>.next.orders file
#           is then adjudicated on the answered game and compared with <case>.next.out and .err.
#           With a <case>.record file, --record of the answered game must print that file: the
#           history of both calls, kept in the games they wrote.
#   A <case>.saved.stc or <case>.answered.stc file is the game that call must write, byte for
#   byte: what earlier versions wrote, so that a change to the writer shows.
file(MAKE_DIRECTORY ${WORK_DIR})
set(prefix ${WORK_DIR}/${CASE})
if(NOT DEFINED FROM)
  set(FROM ${CASE})
endif()

if(NOT DEFINED GAME)
  file(READ ${START} position)
  if(EXISTS ${CASE_DIR}/${FROM}.units)
    string(REGEX REPLACE "\n(unit|season) [^\n]*" "" position "${position}")
    file(READ ${CASE_DIR}/${FROM}.units units)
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

set(orders ${CASE_DIR}/${FROM}.orders)
if(DEFINED ARGS)
  set(command ${TOOL} ${ARGS})
  set(input /dev/null)
else()
  set(command ${TOOL})
  if(RESUME OR DEFINED ANSWERS)
    list(APPEND command --out ${prefix}.saved.stc)
  endif()
  if(DEFINED OPTIONS)
    string(REPLACE "|" ";" options "${OPTIONS}")
    list(APPEND command ${options})
  endif()
  list(APPEND command ${GAME})
  if(NOT EXISTS ${orders})
    set(input /dev/null)
  elseif(STDIN)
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
  if(different AND actual MATCHES "\\.stc$")
    message(FATAL_ERROR "${actual} differs from ${expected}")
  elseif(different)
    file(READ ${actual} got)
    message(FATAL_ERROR "${actual} differs from ${expected}:\n${got}")
  endif()
endfunction()
# A message about the game names it by its path, which the expected messages write GAME.
file(READ ${prefix}.err messages)
string(REPLACE "${GAME}" "GAME" messages "${messages}")
file(WRITE ${prefix}.err "${messages}")
expect_same(${prefix}.out ${CASE_DIR}/${FROM}.out)
expect_same(${prefix}.err ${CASE_DIR}/${FROM}.err)
if(EXISTS ${CASE_DIR}/${CASE}.saved.stc)
  expect_same(${prefix}.saved.stc ${CASE_DIR}/${CASE}.saved.stc)
endif()

if(RESUME)
  execute_process(COMMAND ${TOOL} ${prefix}.saved.stc INPUT_FILE /dev/null
                  OUTPUT_FILE ${prefix}.resumed.out ERROR_FILE ${prefix}.resumed.err
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "the saved game between phases was taken, exit status ${code}")
  endif()
  expect_same(${prefix}.resumed.out ${prefix}.empty-resumed)
  expect_same(${prefix}.resumed.err ${CASE_DIR}/${CASE}.resumed.err)
endif()

if(DEFINED ANSWERS)
  set(command ${TOOL})
  if(DEFINED ANSWER_ARGS)
    string(REPLACE "|" ";" answer_args "${ANSWER_ARGS}")
    list(APPEND command ${answer_args})
  endif()
  if(EXISTS ${CASE_DIR}/${CASE}.answers)
    list(APPEND command --answers ${CASE_DIR}/${CASE}.answers)
  endif()
  file(REMOVE ${prefix}.answered.stc)
  execute_process(COMMAND ${command} --out ${prefix}.answered.stc ${prefix}.saved.stc
                  INPUT_FILE /dev/null OUTPUT_FILE ${prefix}.answered.out
                  ERROR_FILE ${prefix}.answered.err RESULT_VARIABLE code)
  if(NOT code STREQUAL ANSWERS)
    file(READ ${prefix}.answered.err messages)
    message(FATAL_ERROR "answering: exit status ${code}, expected ${ANSWERS}\n${messages}")
  endif()
  expect_same(${prefix}.answered.out ${prefix}.empty-answered)
  expect_same(${prefix}.answered.err ${CASE_DIR}/${CASE}.answered.err)
  if(EXISTS ${CASE_DIR}/${CASE}.answered.stc)
    expect_same(${prefix}.answered.stc ${CASE_DIR}/${CASE}.answered.stc)
  endif()
  if(ANSWERS EQUAL 0 AND EXISTS ${CASE_DIR}/${CASE}.record)
    execute_process(COMMAND ${TOOL} --record ${prefix}.answered.stc INPUT_FILE /dev/null
                    OUTPUT_FILE ${prefix}.record ERROR_FILE ${prefix}.record.err
                    RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "--record: exit status ${code}")
    endif()
    expect_same(${prefix}.record ${CASE_DIR}/${CASE}.record)
    expect_same(${prefix}.record.err ${prefix}.empty-record)
  endif()
  if(NOT ANSWERS EQUAL 0)
    if(EXISTS ${prefix}.answered.stc)
      message(FATAL_ERROR "a refused answer saved the game")
    endif()
  elseif(EXISTS ${CASE_DIR}/${CASE}.next.orders)
    execute_process(COMMAND ${TOOL} ${prefix}.answered.stc ${CASE_DIR}/${CASE}.next.orders
                    INPUT_FILE /dev/null OUTPUT_FILE ${prefix}.next.out
                    ERROR_FILE ${prefix}.next.err RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "the answered game was not adjudicated, exit status ${code}")
    endif()
    expect_same(${prefix}.next.out ${CASE_DIR}/${CASE}.next.out)
    expect_same(${prefix}.next.err ${CASE_DIR}/${CASE}.next.err)
  endif()
endif()
