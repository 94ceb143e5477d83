# Both executables refuse a hostile command line before they touch anything: a non-zero
# exit code and one line on stderr naming the option and the range or value it wants.
# Each case is "ARGUMENTS => WORDS OF THE LINE" (no semicolons: they split CMake lists);
# "<empty>" stands for an empty argument.

function(expect_refused exe case)
  string(FIND "${case}" " => " cut)
  string(SUBSTRING "${case}" 0 ${cut} arguments)
  math(EXPR from "${cut} + 4")
  string(SUBSTRING "${case}" ${from} -1 wanted)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  # An empty argument cannot travel in a CMake list; the cases only need it last.
  list(GET arguments -1 last)
  if(last STREQUAL "<empty>")
    list(POP_BACK arguments)
    execute_process(COMMAND ${exe} ${arguments} "" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  else()
    execute_process(COMMAND ${exe} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  get_filename_component(name ${exe} NAME)
  if(status EQUAL 0)
    message(SEND_ERROR "${name} ${case}: accepted (exit 0)\n${out}")
    return()
  endif()
  string(FIND "${err}" "${wanted}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "${name} ${case}: the refusal does not say \"${wanted}\":\n${err}")
  endif()
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(SEND_ERROR "${name} ${case}: ${count} lines instead of one:\n${err}")
  endif()
endfunction()

set(shared_cases
  "--seed -1 => --seed needs a whole number from 0 to 4294967295, not \"-1\""
  "--seed 4294967296 => from 0 to 4294967295"
  "--seed 1.5 => whole number"
  "--frames 0 => --frames needs a whole number from 1 to 100000000"
  "--frames 1e3 => whole number"
  "--frames 100000001 => from 1 to 100000000"
  "--data-dir => --data-dir needs a value"
  "--data-dir <empty> => --data-dir needs a folder, not an empty text"
  "--data-dir --seed 3 => --data-dir needs a value"
  "--trace <empty> => --trace needs an object's name"
  "--today 2027-13-01 => YYYY-MM-DD"
  "--bot clever => careful, reckless or idle"
  "--no-such-option => unknown argument \"--no-such-option\""
)

foreach(case IN LISTS shared_cases)
  expect_refused(${SIM} "${case}")
  expect_refused(${GAME} "${case}")
endforeach()

set(sim_cases
  "--step nan => --step needs a number of seconds from 0.0001 to 1, not \"nan\""
  "--step inf => from 0.0001 to 1"
  "--step -0.01 => from 0.0001 to 1"
  "--step 0 => from 0.0001 to 1"
  "--step 2 => from 0.0001 to 1"
  "--step 1e400 => from 0.0001 to 1"
  "--step 0x1p-4 => from 0.0001 to 1"
  "--max-seconds nan => --max-seconds needs a number of seconds from 0.0001 to 86400"
  "--max-seconds -inf => from 0.0001 to 86400"
  "--max-seconds 1e9 => from 0.0001 to 86400"
  "--max-seconds 86400 --step 0.0001 => --max-seconds 86400 at --step 0.0001 is 864000000 frames"
  "--difficulty Impossible => a difficulty"
  "--revive maybe => watch or cancel"
  "--level <empty> => --level needs a level's name"
)
foreach(case IN LISTS sim_cases)
  expect_refused(${SIM} "${case}")
endforeach()

set(game_cases
  "--size 0x720 => --size needs WxH"
  "--size 16385x720 => each side from 1 to 16384"
  "--size 1280x720x2 => WxH"
  "--frames nan => whole number"
  "--act eye@-1 => FRAME may be SCENE+N"
  "--act click:99999,1@3 => click:X,Y@FRAME"
  "--scene <empty> => --scene needs a scene's name"
  "--screenshot <empty> => --screenshot needs a file"
)
foreach(case IN LISTS game_cases)
  expect_refused(${GAME} "${case}")
endforeach()
