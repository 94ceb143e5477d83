# A run recorded through the same recorder the desktop game uses plays back to the same
# outcome; a damaged file, one of another build and one that is no recording at all are
# each refused with one line and exit code 4, before anything plays.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})

include(${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake)

# What a run came to, as the recorded run and its replay both report it.
set(outcomeKeys outcome bags bagsToCollect runTime eyesCollected endScene coinsAfter bestTime firstWinOfTheDay frames)

# record_and_replay(<name> ARGS...): records a bot's run, replays it, compares the outcomes.
function(record_and_replay name)
  sim_run(recorded --data-dir ${DATA}/${name}-recorded --record ${DATA}/${name}.ngr ${ARGN})
  sim_run(replayed --data-dir ${DATA}/${name}-replayed --replay ${DATA}/${name}.ngr)
  foreach(key IN LISTS outcomeKeys)
    string(JSON was GET "${recorded}" ${key})
    string(JSON now GET "${replayed}" ${key})
    if(NOT was STREQUAL now)
      message(FATAL_ERROR "${name}: the replay's ${key} is ${now}, the run's was ${was}\n${recorded}\n${replayed}")
    endif()
  endforeach()
  expect(replayed replayComplete ON)
  expect(replayed replayFramesLeft 0)
endfunction()

# The dog: meat thrown, a catch and a watched revive (HUD buttons the bot presses).
record_and_replay(dog --level Mansion --difficulty Normal --enemy Dog --bot careful --seed 3 --max-seconds 300)
# Caught and given up: the level is left for the game-over screen mid-recording.
record_and_replay(lost --level Mansion --difficulty Normal --enemy Daruro --bot reckless --revive cancel --seed 3 --max-seconds 900)

# refused(<name> <piece of the line>): the replay of ${DATA}/<name>.ngr exits 4 with that line.
function(refused name wanted)
  execute_process(COMMAND ${SIM} --replay ${DATA}/${name}.ngr --data-dir ${DATA}/${name}-data
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 4 OR NOT err MATCHES "${wanted}" OR NOT out STREQUAL "")
    message(FATAL_ERROR "${name}: exit ${status}, wanted 4 with \"${wanted}\"\n${err}${out}")
  endif()
endfunction()

# Cut inside its end: three bytes short.
file(SIZE ${DATA}/dog.ngr size)
math(EXPR cut "${size} - 3")
execute_process(COMMAND head -c ${cut} ${DATA}/dog.ngr OUTPUT_FILE ${DATA}/truncated.ngr)
refused(truncated "the end is cut")
# Another build: the first character of the build id (after the magic, the format and its length).
file(COPY_FILE ${DATA}/dog.ngr ${DATA}/foreign.ngr)
execute_process(COMMAND sh -c "printf 9 | dd of=${DATA}/foreign.ngr bs=1 seek=12 conv=notrunc status=none")
refused(foreign "recorded by nightglass 9.*this is nightglass")
file(WRITE ${DATA}/garbage.ngr "{\"level\":\"Mansion\"} is no recording\n")
refused(garbage "not a recorded run")
