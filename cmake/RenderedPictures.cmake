# Renders every SVG picture of `svg_dir` to PNG at 1x and 2x (name.png,
# name@2x.png) with rsvg-convert, and adds them to `target` as resources
# under the same ":/pictures/" prefix as the SVGs.
function(lexima_add_rendered_pictures target svg_dir)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(png_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  file(GLOB svgs CONFIGURE_DEPENDS ${svg_dir}/*.svg)
  set(qrc_entries "")
  set(pngs "")
  foreach(svg ${svgs})
    get_filename_component(name ${svg} NAME_WE)
    foreach(scale 1 2)
      if(scale EQUAL 1)
        set(png ${name}.png)
      else()
        set(png ${name}@${scale}x.png)
      endif()
      add_custom_command(OUTPUT ${png_dir}/${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
        COMMAND ${RSVG_CONVERT} --zoom=${scale} --output=${png_dir}/${png} ${svg}
        DEPENDS ${svg} VERBATIM)
      list(APPEND pngs ${png_dir}/${png})
      string(APPEND qrc_entries "    <file alias=\"pictures/${png}\">${png_dir}/${png}</file>\n")
    endforeach()
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/rendered_pictures.qrc)
  file(WRITE ${qrc} "<RCC>\n  <qresource prefix=\"/\">\n${qrc_entries}  </qresource>\n</RCC>\n")
  qt_add_resources(rendered_sources ${qrc} OPTIONS ${CMAKE_AUTORCC_OPTIONS})
  target_sources(${target} PRIVATE ${rendered_sources})
endfunction()
