# scripts/balance over a small matrix: every run played, one row per level, monster and
# difficulty with the runs counted, in both tables; a refused monster stops the matrix
# with exit code 2 and no tables.
file(REMOVE_RECURSE ${DATA})

function(balance status)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NIGHTGLASS_BUILD_DIR=${BUILD} ${BALANCE} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL status)
    message(FATAL_ERROR "balance ${ARGN}: exit ${result}, wanted ${status}\n${out}${err}")
  endif()
  set(log "${err}" PARENT_SCOPE)
endfunction()

balance(0 --monsters Daruro,Dog --seeds 1-2 --jobs 2 --out ${DATA}/tables -- --max-seconds 20)
if(NOT log MATCHES "4/4 runs, [0-9]+:[0-9][0-9] elapsed")
  message(FATAL_ERROR "no progress line:\n${log}")
endif()
file(STRINGS ${DATA}/tables/balance.csv rows)
list(LENGTH rows count)
list(GET rows 0 header)
if(NOT count EQUAL 3 OR NOT header MATCHES "^level,monster,difficulty,runs,escaped with all bags,caught runs,catches,chased,mean run time,mean bags,failed$")
  message(FATAL_ERROR "balance.csv:\n${rows}")
endif()
foreach(monster Daruro Dog)
  if(NOT rows MATCHES "Mansion,${monster},Normal,2,[0-9]+,[0-9]+,[0-9]+,[0-9]+,20\\.0,[0-9.]+,0")
    message(FATAL_ERROR "no row of two runs against ${monster}:\n${rows}")
  endif()
endforeach()
file(READ ${DATA}/tables/balance.md table)
if(NOT table MATCHES "\\| Mansion \\| Dog \\| Normal \\| 2 \\|")
  message(FATAL_ERROR "balance.md:\n${table}")
endif()

balance(2 --monsters Nobody --seeds 1-3 --jobs 1 --out ${DATA}/refused)
if(NOT log MATCHES "Nobody" OR EXISTS ${DATA}/refused/balance.csv)
  message(FATAL_ERROR "a refused monster:\n${log}")
endif()
