# Plays the Mansion with each kind of bot and checks what a run of that kind must show:
# the idle player never wakes the monster, the reckless one is caught and offered a
# revive (and ends on the game-over screen when he gives up), and a careful run is the same run
# again with the same seed.
# Each run starts from a player with nothing: the simulator keeps its data folder.
file(REMOVE_RECURSE ${DATA})

include(${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake)

function(play name)
  sim_run(out --seed 3 --data-dir ${DATA}/${name} ${ARGN})
  string(REGEX REPLACE "\"(loadMs|navmeshMs|framesPerSecond)\":[0-9.e+-]+,?" "" out "${out}")
  set(${name} "${out}" PARENT_SCOPE)
endfunction()

play(idle --bot idle --max-seconds 90)
expect(idle outcome timeout)
expect(idle chased OFF)
expect(idle bags 0)
expect(idle caughtCount 0)

play(reckless --bot reckless --revive cancel --max-seconds 900)
expect(reckless outcome caught)
expect(reckless caughtCount 1)
expect(reckless reviveOffered 1)
expect(reckless revived 0)
expect(reckless endScene Over)

play(careful --bot careful --max-seconds 150)
play(again --bot careful --max-seconds 150)
if(NOT careful STREQUAL again)
  message(FATAL_ERROR "two careful runs with the same seed differ:\n${careful}\n${again}")
endif()
string(JSON bags GET "${careful}" bags)
if(bags LESS 3)
  message(FATAL_ERROR "the careful bot found only ${bags} bags in 150 seconds:\n${careful}")
endif()

# A lost run pays half its bags on the game-over screen.
string(JSON lostBags GET "${reckless}" bags)
math(EXPR lostPay "${lostBags} / 2")
expect(reckless coinsEarned ${lostPay})
