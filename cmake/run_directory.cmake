# The display-setting file of a run directory: the build puts the shipped one
# there and refreshes it when the shipped one changes, but a copy the user has
# changed in the run directory is kept (see place_setting.cmake).
#   arcwinder_run_setting(<target> <shipped file> <run directory>)
function(arcwinder_run_setting target shipped run_directory)
  get_filename_component(name ${shipped} NAME)
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${run_directory}
    COMMAND ${CMAKE_COMMAND} -DSHIPPED=${shipped} -DPLACED=${run_directory}/${name}
            -DRECORD=${CMAKE_CURRENT_BINARY_DIR}/placed/${name}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/place_setting.cmake
    DEPENDS ${shipped}
    COMMENT "Placing ${name} in the run directory"
    VERBATIM)
endfunction()
