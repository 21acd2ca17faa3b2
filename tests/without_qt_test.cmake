# Configures the project with its tests off in a fresh folder while Qt's Test
# module cannot be found, and builds it: the program alone needs no Qt Test.
# A probe that asks for Qt Test the same way must fail, which shows the module
# really is out of reach (a Qt6Test_DIR that leads nowhere, for one, is not).
#
# Usage: cmake -DSOURCE_DIR=... -DBINARY_DIR=... [-DGENERATOR=...]
#              [-DCXX_COMPILER=...] -P without_qt_test.cmake
file(REMOVE_RECURSE ${BINARY_DIR})
set(hide_qt_test -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON)
set(common)
if(GENERATOR)
    list(APPEND common -G ${GENERATOR})
endif()
if(CXX_COMPILER)
    list(APPEND common -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
endif()

file(WRITE ${BINARY_DIR}/probe/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(QtTestProbe LANGUAGES CXX)\n"
    "find_package(Qt6 REQUIRED COMPONENTS Test)\n")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${BINARY_DIR}/probe -B ${BINARY_DIR}/probe/build
        ${common} ${hide_qt_test}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(rc EQUAL 0)
    message(FATAL_ERROR "Qt Test is still found with ${hide_qt_test}")
endif()

foreach(step
        "${CMAKE_COMMAND};-S;${SOURCE_DIR};-B;${BINARY_DIR}/build;${common};${hide_qt_test};-DQUILLORY_BUILD_TESTS=OFF;-DCMAKE_BUILD_TYPE=RelWithDebInfo"
        "${CMAKE_COMMAND};--build;${BINARY_DIR}/build;--parallel;4")
    execute_process(COMMAND ${step} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed: ${step}")
    endif()
endforeach()
if(NOT EXISTS ${BINARY_DIR}/build/window/quillory)
    message(FATAL_ERROR "no program in ${BINARY_DIR}/build/window")
endif()
