# Installs everything into PREFIX, as a packager would, and checks the tree:
# exactly the programs, the C library with its header and tarvex.pc, the
# SQLite extension, the Python module, desktop entry, icons, metainfo, manual
# pages, bash completion, the published examples of --self-test, the
# window's catalogs and the packages' documents, the programs
# executable, the entry's Exec= and the metainfo's binaries among them, and
# both validators content when they are installed.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(expected
    bin/tarvex
    bin/tarvex-convert
    include/tarvex.h
    lib/libtarvex.so
    lib/libtarvex.so.1
    lib/libtarvex.so.1.0.0
    lib/pkgconfig/tarvex.pc
    lib/python3/dist-packages/tarvex/__init__.py
    lib/tarvex/tarvex_print.so
    lib/tarvex/tarvex_sqlite.so
    lib/tarvex/tarvex_wayland.so
    share/applications/org.example.tarvex.desktop
    share/bash-completion/completions/tarvex-convert
    share/man/man1/tarvex-convert.1.gz
    share/man/man1/tarvex.1.gz
    share/metainfo/org.example.tarvex.metainfo.xml
    share/tarvex/published_examples.tsv)
foreach(package tarvex libtarvex1 libtarvex-dev libsqlite3-mod-tarvex python3-tarvex)
  list(APPEND expected share/doc/${package}/changelog.gz share/doc/${package}/copyright)
endforeach()
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/tarvex.png)
endforeach()
# The window's catalog of every language it speaks.
if(NOT LANGUAGES)
  message(FATAL_ERROR "no LANGUAGES given")
endif()
foreach(language ${LANGUAGES})
  list(APPEND expected share/tarvex/translations/tarvex_${language}.qm)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed tree differs\n  installed: ${installed}\n  expected:  ${expected}")
endif()

foreach(program tarvex tarvex-convert)
  execute_process(COMMAND test -x ${PREFIX}/bin/${program} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bin/${program} is not executable")
  endif()
endforeach()

foreach(size 16 32 48 64 128 256)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/tarvex.png head LIMIT 24 HEX)
  # PNG signature, then the IHDR width as a 32-bit big-endian number.
  string(SUBSTRING ${head} 0 16 signature)
  string(SUBSTRING ${head} 32 8 width)
  math(EXPR want "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" want ${want})
  string(LENGTH ${want} len)
  while(len LESS 8)
    string(PREPEND want "0")
    string(LENGTH ${want} len)
  endwhile()
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width STREQUAL want)
    message(FATAL_ERROR "hicolor ${size}x${size} icon is not a ${size} pixel PNG")
  endif()
endforeach()

set(desktop ${PREFIX}/share/applications/org.example.tarvex.desktop)
set(metainfo ${PREFIX}/share/metainfo/org.example.tarvex.metainfo.xml)
file(STRINGS ${desktop} exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_program "${exec_line}")
if(NOT EXISTS ${PREFIX}/bin/${exec_program})
  message(FATAL_ERROR "the desktop entry starts '${exec_program}', which is not installed")
endif()
file(READ ${metainfo} text)
string(REGEX MATCHALL "<binary>[^<]+</binary>" binaries "${text}")
if(NOT binaries)
  message(FATAL_ERROR "the metainfo names no binary")
endif()
foreach(entry ${binaries})
  string(REGEX REPLACE "</?binary>" "" name ${entry})
  if(NOT EXISTS ${PREFIX}/bin/${name})
    message(FATAL_ERROR "the metainfo provides '${name}', which is not installed")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../validate_desktop_files.cmake)
validate_desktop_files(${desktop} ${metainfo})
