# Writes the desktop entry for the program installed at PROGRAM (an absolute
# path): DESKTOP_IN with @QUILLORY_EXEC@ replaced by an Exec value that runs
# it and @QUILLORY_APP_ID@ by the application id, into DESKTOP_OUT. The
# install rules run it when installing, for the prefix of that install; the
# tests run it on its own:
#   cmake -DPROGRAM=... -DQUILLORY_APP_ID=... -DDESKTOP_IN=... -DDESKTOP_OUT=...
#         -P DesktopEntry.cmake

foreach(var PROGRAM QUILLORY_APP_ID DESKTOP_IN DESKTOP_OUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "DesktopEntry.cmake needs ${var}")
    endif()
endforeach()

# Quoting as desktop entries want it: % doubles; a path with a
# reserved character goes in double quotes, with " ` $ and \ escaped by a
# backslash; then the key file's own escapes for backslash and white space.
set(exec "${PROGRAM}")
string(REPLACE "%" "%%" exec "${exec}")
set(reserved " \t\n\r\"'\\><~|&;$*?#()`")
string(LENGTH "${reserved}" count)
math(EXPR last "${count} - 1")
set(quote OFF)
foreach(i RANGE ${last})
    string(SUBSTRING "${reserved}" ${i} 1 char)
    string(FIND "${exec}" "${char}" at)
    if(at GREATER_EQUAL 0)
        set(quote ON)
    endif()
endforeach()
if(quote)
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
string(REPLACE "\r" "\\r" exec "${exec}")

set(QUILLORY_EXEC "${exec}")
configure_file("${DESKTOP_IN}" "${DESKTOP_OUT}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
