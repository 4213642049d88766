# Each window owns its widgets: no file reaches into a window for one of its
# numbered controls (`screen.Label7`, `menu->Command5`). Tests and tools find
# a control by its object name, as a player's tools would; windows offer
# methods for what others need. Run by the test Screens.EachWindowOwnsItsWidgets.
file(GLOB_RECURSE sources ${ROOT}/ui/*.cpp ${ROOT}/ui/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
     ${ROOT}/tools/*.cpp ${ROOT}/main.cpp)
set(found "")
foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "(\\.|->)(Label|Command|Text|List|Image|Combo|Table|Shape)[0-9]+[^0-9A-Za-z_\"]")
    foreach(line ${lines})
        # An object name in quotes is how a control is found, not reached into.
        string(REGEX REPLACE "\"[^\"]*\"" "" bare "${line}")
        if(bare MATCHES "(\\.|->)(Label|Command|Text|List|Image|Combo|Table|Shape)[0-9]+([^0-9A-Za-z_]|$)")
            file(RELATIVE_PATH where ${ROOT} ${source})
            string(APPEND found "${where}: ${line}\n")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "Widgets reached into from outside their window:\n${found}")
endif()
message(STATUS "Every window owns its widgets")
