# A player's standing over a series of runs with one data folder: what a run pays is there
# at the start of the next, the best time only gets better, the menu's streak pays day by
# day, and the store sells what the balance covers and refuses the rest.
file(REMOVE_RECURSE ${DATA})

include(${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake)

function(run name)
  sim_run(out --data-dir ${DATA} ${ARGN})
  set(${name} "${out}" PARENT_SCOPE)
endfunction()

# Seven days in a row in the menu: 50 coins a day, and 300 more on the seventh.
set(days 2027-01-01 2027-01-02 2027-01-03 2027-01-04 2027-01-05 2027-01-06 2027-01-07)
foreach(day ${days})
  run(menu --menu --today ${day})
endforeach()
expect(menu streak 7)
expect(menu coins 650)
# The same day again pays nothing.
run(again --menu --today 2027-01-07)
expect(again coins 650)

# Two escapes on one day: the second starts with what the first ended with, pays no
# first-win bonus, and, slower, keeps the first one's best time.
run(first --bot careful --seed 1 --today 2027-01-07 --max-seconds 2000)
run(second --bot careful --seed 2 --today 2027-01-07 --max-seconds 2000)
string(JSON after GET "${first}" coinsAfter)
string(JSON before GET "${second}" coinsBefore)
if(NOT after EQUAL before)
  message(FATAL_ERROR "the second run starts with ${before} coins, the first ended with ${after}\n${first}\n${second}")
endif()
expect(first outcome escaped)
expect(first firstWinOfTheDay ON)
expect(first newBestTime ON)
expect(first coinsEarned 40)
expect(second outcome escaped)
expect(second firstWinOfTheDay OFF)
expect(second coinsEarned 20)
string(JSON best1 GET "${first}" bestTime)
string(JSON best2 GET "${second}" bestTime)
string(JSON time2 GET "${second}" runTime)
if(time2 GREATER best1)
  expect(second newBestTime OFF)
  expect(second bestTime ${best1})
elseif(NOT best2 EQUAL time2)
  message(FATAL_ERROR "a faster run did not become the best time\n${first}\n${second}")
endif()
# The first escape unlocked the Hospital: the store does not sell it twice.
run(hospital --buy nightglass.hospital --today 2027-01-07)
expect(hospital alreadyOwned ON)
expect(hospital bought OFF)

# The store: what the balance covers is bought, the rest refused without an error.
run(bought --buy trickortreat --today 2027-01-07)
expect(bought bought ON)
run(refused --buy CatGirl --today 2027-01-07)
expect(refused bought OFF)
run(unknown --buy no-such-product --today 2027-01-07)
expect(unknown bought OFF)
