# Writes a program's manual page (section 1) from what its --help prints, at
# build time: cmake -DPROGRAM=<executable> -DCOMMAND=<name> -DNAME=<Name>
# -DSUMMARY=<one line> -DOUTPUT=<file.1> -P GdiSuiteManPage.cmake
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${status}): ${errors}")
endif()

# Text as roff reads it literally: backslashes escaped, no line taken as a request.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The first line is the usage line; the rest is shown as --help lays it out.
string(REGEX MATCH "^Usage: [^\n]*\n" usage "${help}")
string(LENGTH "${usage}" usage_length)
string(SUBSTRING "${help}" ${usage_length} -1 body)
string(REGEX REPLACE "^Usage: [^ ]+ ([^\n]*)\n$" "\\1" synopsis "${usage}")
string(STRIP "${body}" body)
roff_text("${synopsis}" synopsis)
roff_text("${body}" body)
# The summary begins a sentence in the desktop entry; here it follows a dash.
string(SUBSTRING "${SUMMARY}" 0 1 first)
string(SUBSTRING "${SUMMARY}" 1 -1 rest)
string(TOLOWER "${first}" first)
roff_text("${first}${rest}" summary)
string(TOUPPER "${COMMAND}" title)

file(WRITE ${OUTPUT} ".TH ${title} 1 \"2026\" \"GDI Demonstration Suite 1.0\" \"User Commands\"
.SH NAME
${COMMAND} \\- ${summary}
.SH SYNOPSIS
.B ${COMMAND}
${synopsis}
.SH DESCRIPTION
${NAME} is one of the eight programs of the GDI Demonstration Suite. It ${summary}.
It opens a window on the display (X11 or Wayland), or runs headless for scripts and tests.
.SH OPTIONS
.nf
${body}
.fi
.SH FILES
.TP
.I $XDG_CONFIG_HOME/gdisuite/registry.reg
The settings of the eight programs (\\fI~/.config/gdisuite/registry.reg\\fR when
.B XDG_CONFIG_HOME
is unset).
.SH ENVIRONMENT
.TP
.B GDISUITE_REGISTRY
Another path for the settings file.
.SH SEE ALSO
The suite's README, installed in
.IR share/doc/gdisuite .
")
