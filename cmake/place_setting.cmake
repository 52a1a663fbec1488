# Puts the shipped display-setting file into the run directory without ever
# overwriting a copy the user has changed there. A record of what was last put
# there tells the two apart: the run directory's file is replaced only while it
# still equals that record.
#   cmake -DSHIPPED=data/KSCRSET.CHR -DPLACED=run/KSCRSET.CHR -DRECORD=placed/KSCRSET.CHR -P place_setting.cmake
foreach(variable SHIPPED PLACED RECORD)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "place_setting.cmake needs -D${variable}=...")
  endif()
endforeach()

function(same_content first second result)
  file(SHA256 ${first} first_hash)
  file(SHA256 ${second} second_hash)
  if(first_hash STREQUAL second_hash)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(place)
  get_filename_component(record_directory ${RECORD} DIRECTORY)
  file(MAKE_DIRECTORY ${record_directory})
  foreach(destination ${PLACED} ${RECORD})
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SHIPPED} ${destination}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "Cannot copy ${SHIPPED} to ${destination}")
    endif()
  endforeach()
endfunction()

if(NOT EXISTS ${PLACED} AND NOT IS_SYMLINK ${PLACED})
  place()
elseif(IS_DIRECTORY ${PLACED} OR IS_SYMLINK ${PLACED})
  message(STATUS "Keeping ${PLACED}: it is not the file the build put there")
elseif(EXISTS ${RECORD})
  same_content(${PLACED} ${RECORD} unchanged)
  if(unchanged)
    place()
  else()
    message(STATUS "Keeping the changed ${PLACED}")
  endif()
else()
  # A run directory from before the record was kept: its file is the build's
  # own only if it equals the shipped one.
  same_content(${PLACED} ${SHIPPED} shipped)
  if(shipped)
    place()
  else()
    message(STATUS "Keeping the changed ${PLACED}")
  endif()
endif()
