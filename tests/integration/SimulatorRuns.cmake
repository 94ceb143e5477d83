# Runs the simulator twice with the same arguments and seed: the outputs must match apart
# from the wall-clock figures, and the level validator must pass the Mansion.
# Each run starts from a player with nothing: the simulator keeps its data folder.
file(REMOVE_RECURSE ${DATA})

foreach(run first second)
  execute_process(COMMAND ${SIM} --max-seconds 30 --seed 7 --data-dir ${DATA}/${run}
                  OUTPUT_VARIABLE out_${run} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nightglass-sim failed (${status})")
  endif()
  string(REGEX REPLACE "\"(loadMs|navmeshMs|framesPerSecond)\":[0-9.e+-]+" "" out_${run} "${out_${run}}")
endforeach()
if(NOT out_first STREQUAL out_second)
  message(FATAL_ERROR "two runs with the same seed differ:\n${out_first}\n${out_second}")
endif()
string(FIND "${out_first}" "\"level\":\"Mansion\"" found)
if(found EQUAL -1)
  message(FATAL_ERROR "unexpected output: ${out_first}")
endif()
execute_process(COMMAND ${SIM} --validate Mansion --data-dir ${DATA}/validate RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Mansion does not pass the level validator")
endif()
