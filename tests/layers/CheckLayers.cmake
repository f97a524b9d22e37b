# Fails when a file of one layer includes a header of a layer above it or beside it. The
# layers, lowest first: the model, the sounds made from it (beside the board), the board, the charts, the teacher's exports (the table, the
# PNG and the worksheet), the toolkit's controls, then side by side the window (ui) and the two
# platform toolkits, and the programs on top. The libraries
# link only downwards, but every library sees the whole source folder: this also catches an
# include of a header whose code is all inline, which no link would refuse.
#
#   cmake -DSOURCE=<the project's src folder> -P CheckLayers.cmake

set(faults "")

# The files directly in `folder` (relative to SOURCE) may include only headers whose path
# matches one of the regular expressions after it.
function(check folder)
  file(GLOB files "${SOURCE}/${folder}/*.h" "${SOURCE}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      set(allowed FALSE)
      foreach(pattern IN LISTS ARGN)
        if(header MATCHES "^${pattern}")
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        file(RELATIVE_PATH where "${SOURCE}" "${file}")
        list(APPEND faults "${where} includes ${header}")
      endif()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

set(model "model/")
set(sound "sound/")
set(board "board/")
set(chart "chart/")
set(teacher "teacher/")
set(toolkit "toolkit/")
set(window "ui/[^/]+$")

check(model ${model})
check(sound ${model} ${sound})
check(board ${model} ${board})
check(chart ${model} ${board} ${chart})
check(teacher ${model} ${board} ${chart} ${teacher})
check(toolkit ${model} ${sound} ${board} ${toolkit})
check(platform/qt ${model} ${sound} ${board} ${teacher} ${toolkit} "platform/qt/")
check(platform/web ${model} ${sound} ${board} ${teacher} ${toolkit} "platform/web/")
check(ui ${model} ${sound} ${board} ${chart} ${teacher} ${toolkit} ${window})
check(app ${model} ${sound} ${board} ${chart} ${teacher} ${toolkit} ${window} "platform/qt/" "app/[^/]+$")
check(app/web ${model} ${sound} ${board} ${chart} ${teacher} ${toolkit} ${window} "platform/web/" "app/")

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes that run against the layers:\n  ${text}")
endif()
message(STATUS "every include keeps to its layer")
