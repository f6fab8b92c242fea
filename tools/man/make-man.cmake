# Writes the manual page from the program's own "--help" text, so the two never disagree.
#   cmake -DGAME=<program> -DSCRATCH=<folder> -DVERSION=<version> -DDATE=<release date> -DOUTPUT=<rumblor.6> -P make-man.cmake
# The program runs with a scratch settings folder (asking for help writes "config.txt") and no display.
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${SCRATCH} XDG_CONFIG_HOME=${SCRATCH} DISPLAY= ${GAME} --help
  OUTPUT_VARIABLE help
  RESULT_VARIABLE result)
file(REMOVE_RECURSE ${SCRATCH})
if(NOT result EQUAL 0 OR NOT help MATCHES "Flags:")
  message(FATAL_ERROR "${GAME} --help gave no help text (exit ${result})")
endif()

# roff takes a backslash as an escape and a leading dot or quote as a request; minus signs are \-.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" lines "${help}")
set(usage "")
set(options "")
set(section "")
foreach(line IN LISTS lines)
  if(line STREQUAL "Usage:")
    set(section usage)
  elseif(line STREQUAL "Flags:")
    set(section flags)
  elseif(section STREQUAL "usage" AND NOT line STREQUAL "")
    # The usage line names the program by its title; the installed command is "rumblor".
    string(REGEX REPLACE "^[^ ]+ (.*)$" "\\1" arguments "${line}")
    roff_escape("${arguments}" arguments)
    set(usage "${arguments}")
    set(section "")
  elseif(section STREQUAL "flags" AND line MATCHES "^([^:]+):[\t ]*(.*)$")
    roff_escape("${CMAKE_MATCH_1}" names)
    roff_escape("${CMAKE_MATCH_2}" description)
    string(APPEND options ".TP\n.B ${names}\n${description}\n")
  endif()
endforeach()
if(usage STREQUAL "" OR options STREQUAL "")
  message(FATAL_ERROR "the help text of ${GAME} has no usage line or no flags")
endif()

file(WRITE ${OUTPUT} ".TH RUMBLOR 6 \"${DATE}\" \"Rumblor! ${VERSION}\" \"Games\"
.SH NAME
rumblor \\- top-down tank arena for two to four players at one computer
.SH SYNOPSIS
.B rumblor
${usage}
.SH DESCRIPTION
Each player drives a tank with a pad or the keyboard, fires bullets and lays mines, and tries to be
the last tank with armour left. Pickups switch on rule changes for the rest of the match. The options
screen, worked with the mouse, sets the number of players, the pickups, the music, the effects and
who plays each seat.
.SH OPTIONS
Values given on the first run are remembered in \\fIconfig.txt\\fR.
${options}.SH FILES
.TP
.I $XDG_CONFIG_HOME/Rumblor!/config.txt
Remembered command-line values.
.TP
.I $XDG_CONFIG_HOME/Rumblor!/keyconfig.txt
Key and pad bindings.
.TP
.I $XDG_CONFIG_HOME/Rumblor!/options.txt
The choices made on the options screen.
.TP
.I $XDG_PICTURES_DIR/Rumblor!/
Screenshots taken with PrintScreen or F12.
")
