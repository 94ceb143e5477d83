# The simulator walks the scene chain on one data folder, pressing the screens' buttons:
# a first start from the consent through the introduction, a won run and the results to
# the menu; then, as the same player, the menu's Play to a won run and to a lost one; and
# a run chosen by the menu's rules, where a locked monster is refused.
file(REMOVE_RECURSE ${DATA})

include(${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake)

function(walk name)
  sim_run(out --data-dir ${DATA} --flow ${ARGN})
  set(${name} "${out}" PARENT_SCOPE)
endfunction()

function(expect_scenes run)
  string(JSON count LENGTH "${${run}}" scenes)
  list(LENGTH ARGN wanted)
  if(NOT count EQUAL wanted)
    message(FATAL_ERROR "${run}: ${count} scenes, not ${wanted} (${ARGN})\n${${run}}")
  endif()
  set(i 0)
  foreach(scene ${ARGN})
    string(JSON got GET "${${run}}" scenes ${i})
    if(NOT got STREQUAL scene)
      message(FATAL_ERROR "${run}: scene ${i} is ${got}, not ${scene}\n${${run}}")
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
endfunction()

walk(first first-start)
expect(first reachedEnd ON)
expect_scenes(first Consent Intro Loading Mansion Outro PostGameAd Win MenuLoader Menu)
string(JSON outcome GET "${first}" run outcome)
if(NOT outcome STREQUAL "escaped")
  message(FATAL_ERROR "the first run did not escape\n${first}")
endif()

walk(win menu-to-win)
expect(win reachedEnd ON)
expect(win consentGivenBeforehand OFF)
expect_scenes(win Consent MenuLoader Menu PostGameAd Mansion Outro PostGameAd Win MenuLoader Menu)

walk(over menu-to-over)
expect(over reachedEnd ON)
expect_scenes(over Consent MenuLoader Menu PostGameAd Mansion PostGameAd Over MenuLoader Menu)
string(JSON outcome GET "${over}" run outcome)
if(NOT outcome STREQUAL "caught")
  message(FATAL_ERROR "the lost run was not caught\n${over}")
endif()

# A first start on a data folder that has answered the consent is no first start.
execute_process(COMMAND ${SIM} --data-dir ${DATA} --flow first-start OUTPUT_VARIABLE again RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "a second first start reached the end of its flow\n${again}")
endif()

# The menu's rules choose a run: what is owned plays, a locked monster is refused.
sim_run(chosen --data-dir ${DATA}/choice --menu-choice level=Mansion,difficulty=Hard --bot idle --max-seconds 5)
expect(chosen difficulty Hard)
execute_process(COMMAND ${SIM} --data-dir ${DATA}/choice --menu-choice enemy=Charlie ERROR_VARIABLE told RESULT_VARIABLE status)
if(NOT status EQUAL 3 OR NOT told MATCHES "Charlie is locked")
  message(FATAL_ERROR "a locked monster answered ${status}: ${told}")
endif()
