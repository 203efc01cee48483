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

# Games that are no regular file, named in the message.
run(game_folder 1 "^Failed to open document\\. [^\n]*/folder\\.stc\n$" ${w}/folder.stc ${w}/orders.txt)
run(game_device 1 "^Failed to open document\\. /dev/zero\n$" /dev/zero ${w}/orders.txt)
run(game_pipe 1 "^Failed to open document\\. [^\n]*/pipe\\.stc\n$" ${w}/pipe.stc ${w}/orders.txt)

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

# Output that cannot be written fails the call, the record's too; a closed standard output
# fails the same way (and no file the tool opens takes its place).
execute_process(COMMAND ${TOOL} --out ${w}/spring.stc ${GAME} ${w}/orders.txt
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE code)
set(OUTPUT /dev/full)
run(record_unwritable 1 "^The record cannot be written\\.\n$" --record ${w}/spring.stc)
unset(OUTPUT)
file(SHA256 ${w}/spring.stc before)
foreach(call "--record|${w}/spring.stc" "--out|${w}/spring.stc|${w}/spring.stc|${w}/orders.txt")
  string(REPLACE "|" ";" call "${call}")
  execute_process(COMMAND sh -c "exec \"$0\" \"$@\" >&-" ${TOOL} ${call}
                  ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
  if(NOT code EQUAL 1 OR NOT err MATCHES "cannot be written\\.\n$")
    message(SEND_ERROR "closed output: exit status ${code}\n${err}")
  endif()
endforeach()
file(SHA256 ${w}/spring.stc after)
if(NOT before STREQUAL after)
  message(SEND_ERROR "closed output: the game changed")
endif()

# A save that the file-size limit cuts short fails with the system's reason and leaves no
# temporary file behind.
execute_process(COMMAND sh -c "ulimit -f 1; exec \"$0\" \"$@\"" ${TOOL} --out ${w}/out.stc ${GAME}
                        ${w}/orders.txt
                OUTPUT_FILE /dev/null ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
file(GLOB left ${w}/.envoy-* ${w}/out.stc)
if(NOT code EQUAL 1 OR NOT err MATCHES "^Failed to save document\\. [^\n]*/out\\.stc: File too large\n$"
   OR left)
  message(SEND_ERROR "file-size limit: exit status ${code}, left ${left}\n${err}")
endif()

# The rules by the menu's name are taken; others are named and refused.
run(rules_capital 0 "Next: ENENVOY Fall 1901\n$" --rules Standard ${GAME} ${w}/orders.txt)
run(rules_unknown 2 "^--rules Std: no such rules; the rules are classic and standard\nusage:"
    --rules Std ${GAME} ${w}/orders.txt)

# Text from a hostile file or command line reaches the terminal escaped and cut: terminal
# escape sequences, NUL, C1 controls, bytes of no UTF-8.
execute_process(COMMAND printf "Vie - Gal\\033[31m\\nnul\\000byte\\n\\377\\376 - Gal\\n\\302\\233csi\\n"
                OUTPUT_FILE ${w}/hostile.txt)
string(ASCII 27 esc)
string(ASCII 7 bel)
file(WRITE ${w}/spring_build.txt "Bud - Ser\n")
file(WRITE ${w}/fall_build.txt "Ser H\n")
execute_process(COMMAND ${TOOL} --out ${w}/spring_build.stc ${GAME} ${w}/spring_build.txt
                OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${TOOL} --out ${w}/builds.stc ${w}/spring_build.stc ${w}/fall_build.txt
                OUTPUT_QUIET ERROR_QUIET)
# check_escaped(<exit status> <message> <arguments>...): the message is on standard error and
# no raw control byte or byte of no UTF-8 is. (No ; or [ in the arguments: they split lists.)
function(check_escaped expected message)
  execute_process(COMMAND ${TOOL} ${ARGN} OUTPUT_QUIET ERROR_FILE ${w}/escaped.err
                  RESULT_VARIABLE code TIMEOUT 60)
  file(READ ${w}/escaped.err err)
  file(READ ${w}/escaped.err hex HEX)
  string(FIND "${err}" "${message}" at)
  if(NOT code EQUAL expected OR at EQUAL -1 OR hex MATCHES "^(..)*(00|07|1b|7f|c29b|ff|fe)")
    message(SEND_ERROR "escaped text: exit status ${code}, no '${message}' or a raw byte in\n${err}")
  endif()
endfunction()
foreach(line "1 is not an order and was left out: Vie - Gal\\x1b[31m"
             "2 is not an order and was left out: nul\\x00byte"
             "3 is not an order and was left out: \\xff\\xfe - Gal"
             "4 is not an order and was left out: \\u009bcsi")
  check_escaped(0 "Line ${line}\n" ${GAME} ${w}/hostile.txt)
endforeach()
check_escaped(1 "Answer 1 names no province or coast of the map: \\x1b(0owned\\x07\n"
              --answer "${esc}(0owned${bel}" ${w}/builds.stc)
string(REPEAT "x" 60 quoted)
check_escaped(1 "Answer 1 names no province or coast of the map: ${quoted}...\n"
              --answer ${long} ${w}/builds.stc)
check_escaped(2 "--rules \\x1b(0: no such rules" --rules "${esc}(0" ${GAME})
