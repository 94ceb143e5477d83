# What the simulator tests share: running nightglass-sim into a variable holding its JSON
# line, and checking one of its fields.

# sim_run(<variable> ARGS...): runs the simulator; a failure to run ends the test.
function(sim_run name)
  execute_process(COMMAND ${SIM} ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nightglass-sim ${ARGN} failed (${status})")
  endif()
  set(${name} "${out}" PARENT_SCOPE)
endfunction()

function(expect run key wanted)
  string(JSON value GET "${${run}}" ${key})
  if(NOT value STREQUAL wanted)
    message(FATAL_ERROR "${run}: ${key} is ${value}, not ${wanted}\n${${run}}")
  endif()
endfunction()
