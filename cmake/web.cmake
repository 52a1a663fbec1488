# The web build (emcmake): the program's layers compiled to WebAssembly with
# the web back end in place of the terminal, the page files beside it. The
# data files come ready-made from a native build (ARCWINDER_DATA_DIR), since
# the build-time tools run natively.
set(ARCWINDER_DATA_DIR "" CACHE PATH "The run directory of a native build, holding the data files")
set(ARCWINDER_WEB_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page is put together")
if(NOT EXISTS "${ARCWINDER_DATA_DIR}/ARCUS.QSL")
  message(FATAL_ERROR "ARCWINDER_DATA_DIR must name a native run directory with the data files")
endif()

# C++ exceptions are the program's failure path, so they are caught in the
# browser too (emscripten leaves them off unless asked at compile and link).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Every layer of the one table but the terminal's two; the program is the web one.
foreach(layer IN LISTS ARCWINDER_LAYERS)
  if(NOT layer MATCHES "^(graphics|terminal|app)$")
    arcwinder_layer(${layer})
  endif()
endforeach()
# The page shows pictures on its canvas; the PNG encoder, which only the
# terminal's picture presenters use, stays out (and libpng with it).
get_target_property(picture_sources pictures SOURCES)
list(FILTER picture_sources EXCLUDE REGEX ".*/png_encoder\\.cpp$")
set_property(TARGET pictures PROPERTY SOURCES ${picture_sources})

# The web back end, and the files' port, which reads the page's in-memory file
# system as it reads a disk.
arcwinder_program(arcwinder web_main.cpp shell web files)
# The data files in the page's in-memory file system, where the program looks
# for them (the current directory); the page replaces KSCRSET.CHR with the
# presentation chosen on the page.
set(embedded "SHELL:--embed-file ${CMAKE_CURRENT_SOURCE_DIR}/data/KSCRSET.CHR@/KSCRSET.CHR")
foreach(file IN ITEMS ARCUS.QSL LC.LIB KWIRE.LIB)
  list(APPEND embedded "SHELL:--embed-file ${ARCWINDER_DATA_DIR}/${file}@/${file}")
endforeach()
# The shipped coil designs, in designs/ as beside an installed program.
list(APPEND embedded "SHELL:--embed-file ${CMAKE_CURRENT_SOURCE_DIR}/data/designs@/designs")
target_link_options(arcwinder PRIVATE
  -sASYNCIFY
  # arcwinder.js only defines ArcwinderProgram; page.js starts the program
  # with it once the page is set up (and not at all where it cannot run).
  -sMODULARIZE
  -sEXPORT_NAME=ArcwinderProgram
  "SHELL:--extern-pre-js ${CMAKE_CURRENT_SOURCE_DIR}/src/web/compile_hint.js"
  "-sASYNCIFY_IMPORTS=['WaitForPageKey','SleepOnPage','YieldToPage']"
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sDYNAMIC_EXECUTION=0
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_arcwinder_key','_arcwinder_draw']"
  "-sEXPORTED_RUNTIME_METHODS=['stringToUTF8','lengthBytesUTF8','HEAPU8','UTF8ToString','FS']"
  ${embedded})
set_target_properties(arcwinder PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ARCWINDER_WEB_DIR}
                      LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/web/compile_hint.js)
# The page's files beside the program, stamped with the build's version, the
# icons, the single-file page and the compressed copies the server sends.
find_program(ARCWINDER_PYTHON3 python3 REQUIRED)
set(page_sources index.html embed.html page.js page.css sw.js manifest.webmanifest)
list(TRANSFORM page_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/src/web/)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/web_site.stamp
  COMMAND ${ARCWINDER_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_site.py
          ${CMAKE_CURRENT_SOURCE_DIR}/src/web ${ARCWINDER_WEB_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/web_site.stamp
  DEPENDS arcwinder $<TARGET_FILE:arcwinder> ${page_sources} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_site.py
  COMMENT "Putting the web page together")
add_custom_target(web_site ALL DEPENDS ${CMAKE_BINARY_DIR}/web_site.stamp)
