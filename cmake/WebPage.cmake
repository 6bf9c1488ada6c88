# torqueyard as a web page: torqueyard.html (from platform/web/shell.html), .js, .wasm and .data,
# the last holding the built content and the fonts, unpacked into the page's memory file system.
set_target_properties(torqueyard PROPERTIES SUFFIX ".html")
set(web_shell "${PROJECT_SOURCE_DIR}/platform/web/shell.html")
# The four faces of the UI's font go into the page (the CJK font would more than double its size).
set(web_fonts "${CMAKE_BINARY_DIR}/page-fonts")
file(MAKE_DIRECTORY "${web_fonts}")
foreach(face DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique)
  file(COPY "${TY_WEB_FONTS}/${face}.ttf" DESTINATION "${web_fonts}")
endforeach()
target_link_options(torqueyard PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=8388608
  -sFETCH=1 -lidbfs.js
  # main() returns after it hands the frame loop to the browser; the game lives on.
  -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=_main,_ty_web_probe"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString"
  # The minifier of Debian's emscripten crashes on the page.
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_shell}"
  "SHELL:--preload-file ${TY_WEB_CONTENT}@/content"
  "SHELL:--preload-file ${web_fonts}@/fonts")
set_property(TARGET torqueyard APPEND PROPERTY LINK_DEPENDS "${web_shell}")
