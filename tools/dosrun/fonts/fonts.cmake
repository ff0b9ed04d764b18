# The dosrun_font library: dosrun's glyph tables, made at build time.
# Included by dosrun's own build and by the fuzz build of its machine.
if(TARGET dosrun_font)
  return()
endif()
find_package(Python3 COMPONENTS Interpreter REQUIRED)

# The glyph tables, made from Debian's console fonts (package console-data).
# 8x8: in graphics modes the video BIOS takes 00h-7Fh from its ROM, whose
# glyphs iso01a-8x8 has, and 80h-FFh from the table a Cyrillic screen driver
# loads: alt-8x8, laid out in code page 866 except for F2h-F7h, FCh and FDh,
# which come from LatArCyrHeb-08 by their Unicode characters; FFh (no-break
# space) is blank. 8x16: cp866-8x16, code page 866 throughout.
set(console_fonts /usr/share/consolefonts /usr/share/kbd/consolefonts)
foreach(font alt-8x8 iso01a-8x8 LatArCyrHeb-08 cp866-8x16)
  string(MAKE_C_IDENTIFIER "font_${font}" var)
  find_file(${var} ${font}.psf.gz PATHS ${console_fonts} NO_DEFAULT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "dosrun needs the console font ${font}.psf.gz of Debian's "
                        "console-data package (scripts/setup installs it)")
  endif()
endforeach()
set(psf_to_cpp ${CMAKE_CURRENT_LIST_DIR}/psf_to_cpp.py)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/font_8x8.cpp
  COMMAND ${Python3_EXECUTABLE} ${psf_to_cpp} --name Font8x8
          --output ${CMAKE_CURRENT_BINARY_DIR}/font_8x8.cpp ${font_alt_8x8}
          --copy ${font_iso01a_8x8} 00-7F --take ${font_LatArCyrHeb_08} F2-F7,FC,FD --blank FF
  DEPENDS ${psf_to_cpp} ${font_alt_8x8} ${font_iso01a_8x8} ${font_LatArCyrHeb_08}
  COMMENT "Making the 8x8 CP866 glyph table")
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/font_8x16.cpp
  COMMAND ${Python3_EXECUTABLE} ${psf_to_cpp} --name Font8x16
          --output ${CMAKE_CURRENT_BINARY_DIR}/font_8x16.cpp ${font_cp866_8x16}
  DEPENDS ${psf_to_cpp} ${font_cp866_8x16}
  COMMENT "Making the 8x16 CP866 glyph table")
add_library(dosrun_font STATIC
  ${CMAKE_CURRENT_BINARY_DIR}/font_8x8.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/font_8x16.cpp
)
target_include_directories(dosrun_font PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../src)
