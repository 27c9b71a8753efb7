# Build-time generators. Included by the top-level CMakeLists after qp_machine is defined.

set(QP_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# Code page 437 glyph tables from Debian's console fonts (package console-setup-linux).
# Uni2 comes first; it draws the double box lines and a few symbols with look-alikes,
# which FullGreek (the same VGA design with more glyph slots) has of their own.
find_package(ZLIB REQUIRED)
set(QP_CONSOLE_FONT_DIR /usr/share/consolefonts CACHE PATH "Directory of the Linux console fonts")
set(QP_CONSOLE_FONTS)
foreach(name Uni2-VGA16 Uni2-VGA8 FullGreek-VGA16 FullGreek-VGA8)
  list(APPEND QP_CONSOLE_FONTS ${QP_CONSOLE_FONT_DIR}/${name}.psf.gz)
endforeach()
foreach(font ${QP_CONSOLE_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install the package console-setup-linux")
  endif()
endforeach()

add_executable(fontgen tools/fontgen.cpp)
target_link_libraries(fontgen PRIVATE ZLIB::ZLIB)

set(QP_CP437_SOURCE ${QP_GENERATED_DIR}/fonts/cp437_fonts.cpp)
set(QP_CP437_HEADER ${QP_GENERATED_DIR}/fonts/cp437.h)
add_custom_command(
  OUTPUT ${QP_CP437_SOURCE} ${QP_CP437_HEADER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QP_GENERATED_DIR}/fonts
  COMMAND fontgen ${QP_CP437_SOURCE} ${QP_CP437_HEADER} ${QP_CONSOLE_FONTS}
  DEPENDS fontgen ${QP_CONSOLE_FONTS}
  COMMENT "Generating the code page 437 fonts"
  VERBATIM)
add_custom_target(qp_cp437_fonts DEPENDS ${QP_CP437_SOURCE} ${QP_CP437_HEADER})
target_sources(qp_machine PRIVATE ${QP_CP437_SOURCE} ${QP_CP437_HEADER})
add_dependencies(qp_machine qp_cp437_fonts)

# The program directory's font files (monofont\, clrfont\) from the free TrueType fonts of
# fonts-dejavu-core, rendered with FreeType. The program finds them through the machine's
# overlay of this directory onto the home directory (--program-dir; ./run passes it).
find_package(Freetype REQUIRED)
set(QP_TTF_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Directory of the DejaVu TrueType fonts")
set(QP_DATA_DIR ${CMAKE_BINARY_DIR}/data)
add_executable(fontfiles tools/fontfiles.cpp ${QP_CP437_SOURCE})
target_include_directories(fontfiles PRIVATE ${QP_GENERATED_DIR})
target_link_libraries(fontfiles PRIVATE Freetype::Freetype)
add_dependencies(fontfiles qp_cp437_fonts)
set(QP_FONT_STAMP ${QP_DATA_DIR}/fonts.stamp)
add_custom_command(
  OUTPUT ${QP_FONT_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QP_DATA_DIR}/monofont ${QP_DATA_DIR}/clrfont
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QP_DATA_DIR}/monofont ${QP_DATA_DIR}/clrfont
  COMMAND fontfiles ${QP_DATA_DIR} ${QP_TTF_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${QP_FONT_STAMP}
  DEPENDS fontfiles
  COMMENT "Generating the monofont and clrfont files"
  VERBATIM)
add_custom_target(qp_font_files ALL DEPENDS ${QP_FONT_STAMP})

# The program directory's printer files: the printer list, the driver records and the
# module files, whose headers name the machine's native printer modules.
set(QP_PRINTER_FILES)
foreach(name PRLIST.PSF PRDRIVER.PSF PRINTER0.BIN PRINTER1.BIN PRINTER2.BIN PRINTER3.BIN)
  list(APPEND QP_PRINTER_FILES ${QP_DATA_DIR}/${name})
endforeach()
add_executable(printergen tools/printergen.cpp)
target_include_directories(printergen PRIVATE src)
add_custom_command(
  OUTPUT ${QP_PRINTER_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QP_DATA_DIR}
  COMMAND printergen ${QP_DATA_DIR}
  DEPENDS printergen
  COMMENT "Generating the printer files"
  VERBATIM)
add_custom_target(qp_printer_files ALL DEPENDS ${QP_PRINTER_FILES})
