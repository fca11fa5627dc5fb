# Runs the desktop-file and AppStream validators, where installed, on an
# installed desktop entry and metainfo; any remark, pedantic ones included,
# fails the calling script.
function(validate_desktop_files desktop metainfo)
  if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out MATCHES "(error|warning|hint):")
      message(FATAL_ERROR "desktop-file-validate remarks on the installed entry:\n${out}")
    endif()
  else()
    message(STATUS "desktop-file-validate not installed; entry not validated")
  endif()
  if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --strict --pedantic --explain
                            ${metainfo}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out MATCHES "P: ")
      message(FATAL_ERROR "appstreamcli remarks on the installed metainfo:\n${out}")
    endif()
  else()
    message(STATUS "appstreamcli not installed; metainfo not validated")
  endif()
endfunction()
