# A content folder with hostile files beside the Mansion: a named pipe or a link to itself
# does not hang or crash the start, a level without a player start is refused instead of
# crashing the bot, a newcomer named Mansion does not take the shipped Mansion's place,
# each refusal is one line, and the Mansion still plays.
file(REMOVE_RECURSE ${DATA})
file(COPY ${CONTENT}/ DESTINATION ${DATA}/content)
set(levels ${DATA}/content/levels)
file(WRITE ${levels}/nobody.level "nightglass-level 1\nname Nobody\nfloor 0 height 0\n|####|\n|#..#|\n|####|\nend\n")
file(WRITE ${levels}/a_mansion.level "nightglass-level 1\nname Mansion\nfloor 0 height 0\n|####|\n|#@.#|\n|####|\nend\n")
file(CREATE_LINK loop.json ${DATA}/content/sounds/loop.json SYMBOLIC)
execute_process(COMMAND mkfifo ${levels}/pipe.level ${DATA}/content/monsters/pipe.json RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo failed (${made})")
endif()

# run(<prefix> ARGS...): <prefix>_status, <prefix>_out and <prefix>_err of one simulator run.
function(run prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NIGHTGLASS_CONTENT_DIR=${DATA}/content ${SIM} --data-dir ${DATA}/${prefix} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${prefix}_status "${status}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

function(expect_said prefix words)
  string(FIND "${${prefix}_err}" "${words}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "${prefix}: stderr does not say \"${words}\":\n${${prefix}_err}")
  endif()
endfunction()

function(expect_said_once prefix words)
  string(REGEX MATCHALL "level left out: [^\n]*${words}" lines "${${prefix}_err}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(SEND_ERROR "${prefix}: ${count} lines say \"${words}\", not one:\n${${prefix}_err}")
  endif()
endfunction()

run(nobody --level Nobody --bot careful --seed 1)
if(NOT nobody_status EQUAL 2)
  message(SEND_ERROR "a bot run of the level without a start ended with ${nobody_status}, not 2:\n${nobody_err}")
endif()
expect_said(nobody "nobody.level:1:1: the level has no player start ('@')")
expect_said(nobody "no level named \"Nobody\"")

run(validate --validate Nobody)
if(NOT validate_status EQUAL 2)
  message(SEND_ERROR "validating the level without a start ended with ${validate_status}, not 2:\n${validate_err}")
endif()

run(mansion --level Mansion --bot idle --max-seconds 5 --seed 1)
if(NOT mansion_status EQUAL 0)
  message(FATAL_ERROR "the Mansion did not play beside the hostile files (${mansion_status}):\n${mansion_err}")
endif()
expect_said_once(mansion "a_mansion.level:2:1: the name \"Mansion\" is taken by ${levels}/mansion.level")
expect_said_once(mansion "pipe.level: not a regular file \\(a named pipe\\)")
expect_said_once(mansion "nobody.level:1:1: ")
expect_said(mansion "sounds/loop.json is not a regular file (a symbolic link)")
expect_said(mansion "pipe.json: not a regular file (a named pipe)")
string(JSON polygons GET "${mansion_out}" navmeshPolygons)
if(polygons LESS 100)
  message(SEND_ERROR "the Mansion played is not the shipped one (${polygons} navigation polygons):\n${mansion_out}")
endif()
