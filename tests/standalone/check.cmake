# Configures, builds and runs the standalone puzzle program in a fresh folder.
file(REMOVE_RECURSE ${BINARY_DIR})
foreach(step
        "${CMAKE_COMMAND};-S;${SOURCE_DIR};-B;${BINARY_DIR}"
        "${CMAKE_COMMAND};--build;${BINARY_DIR}"
        "${BINARY_DIR}/puzzle_standalone")
    execute_process(COMMAND ${step} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed: ${step}")
    endif()
endforeach()
file(GLOB_RECURSE sources ${SOURCE_DIR}/../../puzzle/*)
foreach(f ${sources})
    file(STRINGS ${f} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    if(qt_includes)
        message(FATAL_ERROR "${f} includes a Qt header: ${qt_includes}")
    endif()
endforeach()
