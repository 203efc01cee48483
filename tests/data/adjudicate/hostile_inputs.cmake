# Runs envoy-adjudicate on inputs that are no game, no text or too much of it, and on command
# lines that would overwrite their own input. Each must end with its message and exit status,
# promptly, without saving anything.
#   TOOL: envoy-adjudicate   GAME: a game in its movement phase   WORK_DIR: a scratch folder
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/folder.stc)
set(w ${WORK_DIR})
execute_process(COMMAND mkfifo ${w}/pipe.stc)
file(WRITE ${w}/orders.txt "Vie - Gal\n")
file(WRITE ${w}/empty.answers "# nothing to answer\n\n")

# run(<name> <expected status> <stderr regex> <arguments>...): stdin is empty unless STDIN is
# set, standard output goes to OUTPUT (default a file), and out.stc must not appear.
function(run name expected pattern)
  if(NOT DEFINED STDIN)
    set(STDIN /dev/null)
  endif()
  if(NOT DEFINED OUTPUT)
    set(OUTPUT ${w}/${name}.out)
  endif()
  file(REMOVE ${w}/out.stc)
  execute_process(COMMAND ${TOOL} ${ARGN} INPUT_FILE ${STDIN} OUTPUT_FILE ${OUTPUT}
                  ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
  if(NOT code STREQUAL expected)
    message(SEND_ERROR "${name}: exit status ${code}, expected ${expected}\n${err}")
  endif()
  if(NOT err MATCHES "${pattern}")
    message(SEND_ERROR "${name}: messages do not match '${pattern}':\n${err}")
  endif()
  if(EXISTS ${w}/out.stc)
    message(SEND_ERROR "${name}: a game was saved")
  endif()
  set(last_err "${err}" PARENT_SCOPE)
endfunction()

# Games that are no regular file.
run(game_folder 1 "^Failed to open document\\.\n$" ${w}/folder.stc ${w}/orders.txt)
run(game_device 1 "^Failed to open document\\.\n$" /dev/zero ${w}/orders.txt)
run(game_pipe 1 "^Failed to open document\\.\n$" ${w}/pipe.stc ${w}/orders.txt)

# Orders and answers that cannot be read are not "no orders".
run(orders_folder 2 "folder.stc: cannot be read\nusage:" --out ${w}/out.stc ${GAME} ${w}/folder.stc)
run(orders_device 2 "/dev/zero: cannot be read\nusage:" --out ${w}/out.stc ${GAME} /dev/zero)
set(STDIN ${w}/folder.stc)
run(stdin_folder 2 "standard input: cannot be read\nusage:" --out ${w}/out.stc ${GAME})
unset(STDIN)
run(answers_folder 2 "folder.stc: cannot be read\nusage:" --answers ${w}/folder.stc --out ${w}/out.stc ${GAME})
run(answers_device 2 "/dev/zero: cannot be read\nusage:" --answers /dev/zero --out ${w}/out.stc ${GAME})

# --answers always means answering, even with nothing in the file: the orders on standard
# input are not adjudicated.
set(STDIN ${w}/orders.txt)
run(empty_answers 1 "^The game is in its movement phase: it takes orders, not answers\\.\n$"
    --answers ${w}/empty.answers --out ${w}/out.stc ${GAME})
unset(STDIN)
file(SIZE ${w}/empty_answers.out size)
if(NOT size EQUAL 0)
  message(SEND_ERROR "empty_answers: a season was adjudicated")
endif()

# The game is never written over the text it was made from.
run(out_is_orders 2 "orders.txt: is an input of this call" --out ${w}/orders.txt ${GAME} ${w}/orders.txt)
run(out_is_answers 2 "empty.answers: is an input of this call"
    --answers ${w}/empty.answers --out ${w}/./empty.answers ${GAME})
file(READ ${w}/orders.txt orders)
file(READ ${w}/empty.answers answers)
if(NOT orders STREQUAL "Vie - Gal\n" OR NOT answers STREQUAL "# nothing to answer\n\n")
  message(SEND_ERROR "an input was overwritten")
endif()

# A report that reaches no one is a failure, and the game is not saved as if it had.
set(OUTPUT /dev/full)
run(report_unwritable 1 "The results report cannot be written\\." --out ${w}/out.stc ${GAME} ${w}/orders.txt)
unset(OUTPUT)

# Much input: one message a reason for the first lines, then a count; a long line is quoted
# by its start only.
string(REPEAT "Vie - Gal\n" 20000 same)
string(REPEAT "nonsense\n" 20000 nonsense)
string(REPEAT "x" 100000 long)
file(WRITE ${w}/many.txt "${long}\n${same}${nonsense}")
run(many_lines 0 "" ${GAME} ${w}/many.txt)
string(REGEX MATCHALL "\n" lines "${last_err}")
list(LENGTH lines count)
if(count GREATER 30)
  message(SEND_ERROR "many_lines: ${count} messages")
endif()
string(REPEAT "x" 60 quoted)
foreach(expected
    "19989 more lines were refused for the same reason: Unit in Vie has already received an order\\."
    "Line 1 is not an order and was left out: ${quoted}\\.\\.\\.\n"
    "19991 more lines were refused for the same reason: not an order\n")
  if(NOT last_err MATCHES "${expected}")
    message(SEND_ERROR "many_lines: no '${expected}' in\n${last_err}")
  endif()
endforeach()
